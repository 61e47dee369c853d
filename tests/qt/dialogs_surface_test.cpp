/*
 * Checks the Qt layer's file filters, message boxes and drawing surface. qtFileFilter turns a
 * filter of description|patterns pairs into Qt's "Description (patterns)" entries joined by ";;".
 * QtDialogs' message and ask block in a modal box, so whenShown must be armed before each call:
 * its zero-delay timer fires from inside the box's event loop and answers the box. QtSurface
 * measures text in twips, and paintSurface draws what a surface holds onto a QPainter at a given
 * number of twips per pixel.
 */
#include "qt/qt_dialogs.h"
#include "qt/qt_surface.h"
#include "qt_fixture.h"

#include <QAbstractButton>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace ziru {
namespace {

TEST(QtFileFilter, AsThePlatformWritesIt) {
    struct Case {
        const char* name;
        const char* filter;
        const char* qt;
    };
    const Case cases[] = {
        {"project files", "all (*.zlc)|*.zlc", "all (*.zlc)"},
        {"description without its patterns", "Projects|*.zlc;*.ZLC", "Projects (*.zlc *.ZLC)"},
        {"two entries", "all (*.zlc)|*.zlc|All|*.*", "all (*.zlc);;All (*.*)"},
        {"no filter", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(qtFileFilter(c.filter).toStdString(), c.qt);
    }
}

class QtDialogsTest : public QtTest {
protected:
    // Runs `answer` on the message box as soon as it is shown.
    void whenShown(std::function<void(QMessageBox&)> answer) {
        // The callback is queued, and it runs once the modal box's own event loop processes
        // events, when the box is the active modal widget.
        QTimer::singleShot(0, [answer] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_TRUE(box);
            answer(*box);
        });
    }

    QtDialogs qtDialogs;
};

TEST_F(QtDialogsTest, MessageShowsLineBreaksWithTheDefaultTitle) {
    QString text, title;
    whenShown([&](QMessageBox& box) {
        text = box.text();
        title = box.windowTitle();
        EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
        box.accept();
    });
    // The "\n\r" pair comes out as the single "\n" that the next check expects.
    qtDialogs.message("warning : Vbat < 1 V , seems very low\n\rVbat = 1 V will be selected");
    EXPECT_EQ(text, "warning : Vbat < 1 V , seems very low\nVbat = 1 V will be selected");
    EXPECT_TRUE(title.isEmpty()) << "the platform's default title";
}

TEST_F(QtDialogsTest, QuestionAnswersYesOrNo) {
    for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        // Each pass arms a new answer before ask blocks, because a single-shot timer serves only
        // one box.
        whenShown([button](QMessageBox& box) { box.button(button)->click(); });
        EXPECT_EQ(qtDialogs.ask("Clear the voltage?"), expected);
    }
}

TEST_F(QtDialogsTest, SurfaceMeasuresTextInTwipsOfItsFont) {
    QtSurface surface;
    const double one = surface.TextWidth("0");
    EXPECT_GT(one, 60);
    // At 20 twips a point, a digit about 5 points wide is about 100 twips, inside the 60 to 150
    // window.
    EXPECT_LT(one, 150) << "a digit of an 8 point font: about 5 points, 100 twips";
    EXPECT_NEAR(surface.TextWidth("100"), 3 * surface.TextWidth("1"), 1e-6 * one)
        << "digits of one width";
    EXPECT_GT(surface.TextWidth("current (A)"), surface.TextWidth("Eta %"));
    EXPECT_GT(surface.TextHeight("A"), 160);
    // The bounds of 160 to 260 twips are 8 to 13 points.
    EXPECT_LT(surface.TextHeight("A"), 260) << "one line of an 8 point font";
}

TEST_F(QtDialogsTest, SurfacePaintsBoxesAndEllipsesSolidOrOutlined) {
    QtSurface surface;
    surface.Resize(1500, 1500); // 100 pixels at 15 twips a pixel
    surface.BackColor({255, 255, 255});
    surface.Box(0, 0, 750, 750, {255, 0, 0}, true);
    // The corners come right one first and span x 800..1400 and y 100..700 twips, which is pixels
    // 53..93 and 6..46.
    surface.Box(1400, 100, 800, 700, {0, 0, 0}, false);
    // The bounding box is pixels 50..100, so the centre is (75, 75) and the corner near (52, 52)
    // lies outside the curve.
    surface.Ellipse(750, 750, 1500, 1500, {0, 0, 255}, true);
    QImage image(100, 100, QImage::Format_ARGB32);
    QPainter painter(&image);
    paintSurface(painter, surface, 15);
    painter.end();
    EXPECT_EQ(image.pixelColor(25, 25), QColor(255, 0, 0));
    EXPECT_EQ(image.pixelColor(75, 75), QColor(0, 0, 255)) << "the middle of the ellipse";
    EXPECT_EQ(image.pixelColor(52, 52), QColor(255, 255, 255)) << "not its box's corner";
    EXPECT_EQ(image.pixelColor(75, 25), QColor(255, 255, 255)) << "an outline leaves the inside";
    // The top edge at y 100 twips falls on pixel row 6 (100 / 15 = 6.67).
    EXPECT_LT(image.pixelColor(75, 6).lightness(), 200) << "and draws the edge";
}

} // namespace
} // namespace ziru
