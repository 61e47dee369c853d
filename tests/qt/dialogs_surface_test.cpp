#include "qt/qt_dialogs.h"
#include "qt/qt_surface.h"
#include "qt_fixture.h"

#include <QAbstractButton>
#include <QMessageBox>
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
    qtDialogs.message("warning : Vbat < 1 V , seems very low\n\rVbat = 1 V will be selected");
    EXPECT_EQ(text, "warning : Vbat < 1 V , seems very low\nVbat = 1 V will be selected");
    EXPECT_TRUE(title.isEmpty()) << "the platform's default title";
}

TEST_F(QtDialogsTest, QuestionAnswersYesOrNo) {
    for (auto [button, expected] : {std::pair{QMessageBox::Yes, true}, {QMessageBox::No, false}}) {
        whenShown([button](QMessageBox& box) { box.button(button)->click(); });
        EXPECT_EQ(qtDialogs.ask("Clear the voltage?"), expected);
    }
}

TEST_F(QtDialogsTest, SurfaceMeasuresTextInTwipsOfItsFont) {
    QtSurface surface;
    const double one = surface.TextWidth("0");
    EXPECT_GT(one, 60);
    EXPECT_LT(one, 150) << "a digit of an 8 point font: about 5 points, 100 twips";
    EXPECT_NEAR(surface.TextWidth("100"), 3 * surface.TextWidth("1"), 1e-6 * one)
        << "digits of one width";
    EXPECT_GT(surface.TextWidth("current (A)"), surface.TextWidth("Eta %"));
    EXPECT_GT(surface.TextHeight("A"), 160);
    EXPECT_LT(surface.TextHeight("A"), 260) << "one line of an 8 point font";
}

} // namespace
} // namespace ziru
