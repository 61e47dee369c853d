/*
 * Measures text in twips and paints a surface's retained drawing operations with Qt. Measurement
 * uses font metrics built once on a 96 dpi reference image, so a width in twips comes out the same
 * on any screen. paintSurface turns each operation's twips into logical pixels with the caller's
 * scale, and snaps axis-parallel lines and filled boxes to the painter's device pixels. Both paths
 * take their font from surfaceFont, so measured widths match the painted text.
 */
#include "qt/qt_surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QLocale>
#include <cmath>

namespace ziru {

namespace {

constexpr double kReferenceDpi = 96;
// 1440 twips per inch over 96 dots gives 15 twips per reference pixel, so a text 40 pixels wide
// measures 600 twips.
constexpr double kTwipsPerReferencePixel = 1440 / kReferenceDpi;

// Text is measured on a fixed 96 dpi device: points convert to twips (20 per
// point) the same way whatever the screen, and painting scales them alike.
const QPaintDevice& referenceDevice() {
    static const QImage image = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        // Qt stores resolution per metre: 96 / 0.0254 is about 3779.5, which rounds to 3780 dots
        // per metre.
        const int dotsPerMeter = static_cast<int>(std::lround(kReferenceDpi / 0.0254));
        i.setDotsPerMeterX(dotsPerMeter);
        i.setDotsPerMeterY(dotsPerMeter);
        return i;
    }();
    return image;
}

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The centre of the device pixel nearest to `v` (logical pixels).
double snapped(double v, double ratio) {
    // Example: v = 10.3 at ratio 2 gives floor(20.6) = 20, plus 0.5, over 2 = 10.25, so a line one
    // device pixel wide covers one pixel instead of blurring across two.
    return (std::floor(v * ratio) + 0.5) / ratio;
}

// The rectangle between two corners (logical pixels) with its edges on device
// pixel edges, at least one device pixel wide and high, so that a filled box
// has sharp edges and a thin one does not vanish.
QRectF snappedBox(QPointF a, QPointF b, double ratio) {
    const QRectF r = QRectF(a, b).normalized();
    const double left = std::round(r.left() * ratio), top = std::round(r.top() * ratio);
    // Example: left edges at 3.2 and right at 3.3 with ratio 1 both round to 3; right becomes 4,
    // so the box still fills one device pixel.
    const double right = std::max(left + 1, std::round(r.right() * ratio));
    const double bottom = std::max(top + 1, std::round(r.bottom() * ratio));
    return QRectF(QPointF(left, top) / ratio, QPointF(right, bottom) / ratio);
}

} // namespace

QFont surfaceFont() {
    QFont font = QGuiApplication::font();
    font.setPointSizeF(8);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QtSurface::QtSurface() : metrics_(surfaceFont(), &referenceDevice()) {}

NumberLocale UserNumbers() {
    const QLocale user;
    auto ascii = [](const QString& s, char fallback) {
        // A separator longer than one character or outside ASCII, such as a non-breaking space,
        // falls back to the given character.
        return s.size() == 1 && s[0].unicode() < 128 ? static_cast<char>(s[0].unicode()) : fallback;
    };
    return {ascii(user.decimalPoint(), '.'), ascii(user.groupSeparator(), ',')};
}

NumberLocale QtSurface::Numbers() const {
    return UserNumbers();
}

double QtSurface::TextWidth(std::string_view text) const {
    return metrics_.horizontalAdvance(toQString(text)) * kTwipsPerReferencePixel;
}

double QtSurface::TextHeight(std::string_view) const {
    // The text is ignored: every line is one font height, converted to twips like widths.
    return metrics_.height() * kTwipsPerReferencePixel;
}

void paintSurface(QPainter& painter, const Surface& surface, double twipsPerPixel,
                  double lineWidth) {
    const double ratio = painter.device()->devicePixelRatioF();
    const QRectF area(0, 0, surface.ScaleWidth() / twipsPerPixel,
                      surface.ScaleHeight() / twipsPerPixel);
    painter.fillRect(area, toQColor(surface.BackColor()));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = surfaceFont();
    painter.setFont(font);
    // The ascent is measured on the painter's device rather than the reference one, because a text
    // operation's y is the top of its line while drawText takes the baseline.
    const double ascent = QFontMetricsF(font, painter.device()).ascent();
    QPen pen;
    pen.setWidthF(lineWidth);
    pen.setCapStyle(Qt::FlatCap);
    for (const DrawOp& op : surface.Ops()) {
        pen.setColor(toQColor(op.color));
        // Example: 1500 twips at 15 twips per pixel is 100 logical pixels.
        const double x1 = op.x1 / twipsPerPixel, y1 = op.y1 / twipsPerPixel;
        switch (op.kind) {
        case DrawOp::Kind::Line: {
            double x2 = op.x2 / twipsPerPixel, y2 = op.y2 / twipsPerPixel;
            QPointF a(x1, y1), b(x2, y2);
            // Only vertical or horizontal lines are snapped; slanted ones keep their exact ends
            // and rely on antialiasing.
            if (x1 == x2) {
                a.setX(snapped(x1, ratio));
                b.setX(a.x());
            } else if (y1 == y2) {
                a.setY(snapped(y1, ratio));
                b.setY(a.y());
            }
            pen.setStyle(op.style == kDrawDot ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(a, b);
            break;
        }
        case DrawOp::Kind::Point:
            // A point is a square 1.5 line widths across, centred on its position, so it stays
            // visible at a line width of 1.
            painter.fillRect(QRectF(x1 - 0.75 * lineWidth, y1 - 0.75 * lineWidth, 1.5 * lineWidth,
                                    1.5 * lineWidth),
                             pen.color());
            break;
        case DrawOp::Kind::Text:
            painter.setPen(pen.color());
            painter.drawText(QPointF(x1, y1 + ascent), toQString(op.text));
            break;
        case DrawOp::Kind::Box:
        case DrawOp::Kind::Ellipse: {
            const QPointF a(x1, y1), b(op.x2 / twipsPerPixel, op.y2 / twipsPerPixel);
            if (op.filled) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(pen.color());
            } else {
                // The style is reset because a dotted line drawn earlier leaves the shared pen
                // dotted.
                pen.setStyle(Qt::SolidLine);
                painter.setPen(pen);
                painter.setBrush(Qt::NoBrush);
            }
            if (op.kind == DrawOp::Kind::Ellipse) {
                painter.drawEllipse(QRectF(a, b).normalized());
            } else if (op.filled) {
                // Only filled boxes are snapped; outlines keep their exact corners.
                painter.drawRect(snappedBox(a, b, ratio));
            } else {
                painter.drawRect(QRectF(a, b).normalized());
            }
            painter.setBrush(Qt::NoBrush);
            break;
        }
        }
    }
}

} // namespace ziru
