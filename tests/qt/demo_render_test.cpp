/*
 * Shows the demo window and grabs it once into an image with no field focused. Pixels of given
 * colours are then counted to check that the plot, its marker, the frame captions, a label and an
 * empty field are actually drawn. A further test checks that the picture's drawing surface matches
 * the widget's shown size in twips, and that the graph is laid out again after a resize.
 */
#include "qt_fixture.h"
#include "ui/demo/demo_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace ziru {
namespace {

// Pixels of `area` (logical pixels of the window) in `image`, by colour test.
int countPixels(const QImage& image, QRect area, const std::function<bool(QColor)>& test) {
    // Areas are in logical pixels, while the grabbed image has devicePixelRatio device pixels per
    // logical pixel, so the rectangle is scaled first. The loops include the right and bottom
    // edges.
    const double ratio = image.devicePixelRatio();
    const QRect device(
        QPoint(static_cast<int>(area.left() * ratio), static_cast<int>(area.top() * ratio)),
        area.size() * ratio);
    int n = 0;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            n += test(image.pixelColor(x, y));
        }
    }
    return n;
}

bool near(QColor c, int r, int g, int b) {
    // Each channel may differ by up to 59, so antialiased or blended pixels near the colour still
    // count.
    return std::abs(c.red() - r) < 60 && std::abs(c.green() - g) < 60 &&
           std::abs(c.blue() - b) < 60;
}

class DemoRender : public QtTest {
protected:
    DemoRender() {
        demo.window().show();
        view = host.view(demo.window());
        // Events are processed before and after clearing the focus, so the window is laid out and
        // the removed cursor repainted before the grab.
        QCoreApplication::processEvents();
        // The first field takes the focus, and its text cursor blinks; the
        // picture is of the window at rest.
        if (QWidget* focused = QApplication::focusWidget()) {
            focused->clearFocus();
        }
        QCoreApplication::processEvents();
        image = view->grab().toImage();
        image.save("demo_render.png"); // to look at
    }

    QRect areaOf(const QWidget* w) const { return QRect(w->mapTo(view, QPoint(0, 0)), w->size()); }

    AppState state;
    DemoWindow demo{app, state};
    QWidget* view = nullptr;
    QImage image;
};

TEST_F(DemoRender, PlotFrameCurveAndMarkerAreVisible) {
    auto* picture = view->findChild<QWidget*>("PlotPict");
    ASSERT_TRUE(picture);
    const QRect plot = areaOf(picture);
    const int pixels = plot.width() * plot.height();
    const double ratio = image.devicePixelRatio();
    // Dividing by the ratio squared turns device pixels back into logical ones, so the thresholds
    // hold on high-density screens.
    auto count = [&](int r, int g, int b) {
        return countPixels(image, plot, [&](QColor c) { return near(c, r, g, b); }) /
               (ratio * ratio);
    };
    EXPECT_GT(count(0, 0, 0), pixels / 2) << "black background";
    EXPECT_GT(count(0, 255, 0), plot.width()) << "green grid";
    EXPECT_GT(count(255, 255, 0), 100) << "yellow titles and tick labels";
    EXPECT_GT(count(255, 0, 0), plot.width() / 2) << "red curve";

    auto* marker = view->findChild<QWidget*>("PlotMark");
    ASSERT_TRUE(marker);
    EXPECT_TRUE(marker->isVisible());
    EXPECT_GT(countPixels(image, areaOf(marker), [](QColor c) { return near(c, 255, 0, 0); }), 4);
}

TEST_F(DemoRender, PictureRedrawsAtTheSizeItIsShownAt) {
    const PictureBox& pict = *demo.window().find<PictureBox>("PlotPict");
    auto* widget = view->findChild<QWidget*>("PlotPict");
    // There are 1440 twips per inch, divided by the dots per inch; at 96 dpi a pixel is 15 twips.
    const double twipsPerPixel = 1440.0 / widget->logicalDpiX();
    EXPECT_DOUBLE_EQ(pict.surface().ScaleWidth(), widget->width() * twipsPerPixel);
    EXPECT_DOUBLE_EQ(pict.surface().ScaleHeight(), widget->height() * twipsPerPixel);
    const PlotGraph& g = demo.graph();
    const double right = g.PlotLeft + g.PlotWidth;
    EXPECT_GT(right, 0.9 * pict.surface().ScaleWidth()) << "laid out for the shown width";
    EXPECT_LE(right, pict.surface().ScaleWidth());
    EXPECT_LE(g.PlotBottom, pict.surface().ScaleHeight());

    // The window grows by 150 by 90 pixels, and the plot's right edge must then move by more than
    // 100 twips.
    view->resize(view->width() + 150, view->height() + 90);
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(pict.surface().ScaleWidth(), widget->width() * twipsPerPixel);
    EXPECT_GT(demo.graph().PlotLeft + demo.graph().PlotWidth, right + 100)
        << "the picture takes the extra width and redraws";
}

TEST_F(DemoRender, FramesTextAndFieldsAreVisible) {
    auto dark = [](QColor c) { return c.lightness() < 110; };
    const QList<QGroupBox*> frames = view->findChildren<QGroupBox*>();
    ASSERT_EQ(frames.size(), 3);
    for (const QGroupBox* frame : frames) {
        SCOPED_TRACE(frame->title().toStdString());
        EXPECT_FALSE(frame->title().isEmpty());
        const QRect title(frame->mapTo(view, QPoint(0, 0)),
                          QSize(frame->width(), frame->fontMetrics().height() + 4));
        EXPECT_GT(countPixels(image, title, dark), 20) << "the caption is drawn";
    }
    auto* label = view->findChild<QLabel*>("ValueLabel");
    EXPECT_GT(countPixels(image, areaOf(label), dark), 20);
    auto* field = view->findChild<QLineEdit*>("ValueText");
    // The area is inset by 4 pixels to leave out the border, and every pixel inside must be near
    // white.
    const QRect inside = areaOf(field).adjusted(4, 4, -4, -4);
    EXPECT_EQ(countPixels(image, inside, [](QColor c) { return c.lightness() < 250; }), 0)
        << "an empty editable field is white";
    EXPECT_EQ(view->windowTitle(), "Toolkit demonstration");
}

} // namespace
} // namespace ziru
