/*
 * Shows a PictureBox on screen: paints its surface at the widget's twips per pixel and reports
 * every resize back to the picture in twips. Markers are child widgets placed in twips over it.
 * The constructors give the picture, its surface and each marker view callbacks, and the
 * destructors clear them, so the model never calls a destroyed widget.
 */
#include "qt/picture_widget.h"

#include "qt/binders.h"
#include "qt/qt_surface.h"
#include "qt/twips.h"

#include <QPainter>

namespace ziru {

namespace {

// A small filled circle, placed in twips of its picture.
class MarkerWidget : public QWidget {
public:
    MarkerWidget(Marker& marker, QWidget* picture) : QWidget(picture), marker_(marker) {
        // Mouse events pass through the marker to the picture beneath, so right clicks and the
        // like still reach it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setObjectName(toQString(marker_.name()));
        marker_.setView([this] { sync(); });
        sync();
    }
    ~MarkerWidget() override { marker_.setView(nullptr); }

    void sync() {
        // Positions are converted with the picture's device, so markers scale with the picture's
        // metrics.
        const QPaintDevice& device = *parentWidget();
        setGeometry(twipsToPixels(marker_.left(), device), twipsToPixels(marker_.top(), device),
                    std::max(4, twipsToPixels(marker_.width(), device)),
                    std::max(4, twipsToPixels(marker_.height(), device)));
        setVisible(marker_.visible());
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Rgb c = marker_.color();
        p.setBrush(QColor(c.r, c.g, c.b));
        p.setPen(QPen(QColor(c.r, c.g, c.b).darker(150), 1));
        // The half-pixel inset keeps the one-pixel outline inside the widget instead of clipped at
        // its edges.
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    Marker& marker_;
};

} // namespace

PictureWidget::PictureWidget(PictureBox& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    // Qt does not clear the background before paintEvent.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setObjectName(toQString(picture_.name()));
    bindRightClick(picture_, *this);
    // A change to the surface only repaints, while a change to the picture's own properties goes
    // through sync.
    picture_.surface().setView([this] { update(); });
    picture_.setView([this] { sync(); });
    sync();
}

PictureWidget::~PictureWidget() {
    picture_.surface().setView(nullptr);
    picture_.setView(nullptr);
}

QSize PictureWidget::sizeHint() const {
    return QSize(twipsToPixels(picture_.designWidth(), *this),
                 twipsToPixels(picture_.designHeight(), *this));
}

QSize PictureWidget::minimumSizeHint() const {
    return sizeHint() / 2;
}

QWidget* PictureWidget::addMarker(Marker& marker) {
    return new MarkerWidget(marker, this);
}

void PictureWidget::sync() {
    setVisible(picture_.visible());
    setEnabled(picture_.enabled());
    setToolTip(QString::fromStdString(picture_.toolTip()));
    update();
}

void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintSurface(painter, picture_.surface(), twipsPerPixel(*this));
}

void PictureWidget::resizeEvent(QResizeEvent*) {
    const double tpp = twipsPerPixel(*this);
    // Reports the size in twips: with 15 twips per pixel, 300 pixels wide become 4500 twips.
    picture_.userResize(width() * tpp, height() * tpp);
}

} // namespace ziru
