// One click on a scroll bar's arrow is one step, also when the step opens a
// warning box that holds the mouse longer than the bar's auto-repeat delay.

#include "core/globals.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_host.h"
#include "qt_fixture.h"
#include "toolkit/application.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace ziru {
namespace {

// Closes every message box once it has been open for `holdMs`, counting them.
class BoxCloser {
public:
    BoxCloser() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start();
    }
    int holdMs = 0;
    int closed = 0;

private:
    void poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != open_) {
            open_ = box;
            since_.start();
        }
        if (box && since_.elapsed() >= holdMs) {
            box->done(QMessageBox::Ok);
            open_ = nullptr;
            ++closed;
        }
    }
    QTimer timer_;
    QMessageBox* open_ = nullptr;
    QElapsedTimer since_;
};

class ScrollRepeat : public ::testing::Test {
protected:
    ScrollRepeat() { program.start(); }

    Window& main() { return program.mainWindow().window(); }
    HScrollBar& bar(const char* name) { return *main().find<HScrollBar>(name); }

    // A value of `name` from which one step up starts a warning (a box), with
    // the bar left there and that warning ended; -1 when there is none.
    int stepIntoWarning(const char* name) {
        HScrollBar& b = bar(name);
        closer.holdMs = 0;
        for (int v = b.min(); v < b.max(); ++v) {
            b.userScroll(v);
            flush();
            const int before = closer.closed;
            b.userScroll(v + 1);
            flush();
            if (closer.closed > before) {
                b.userScroll(v); // back to before the warning started
                flush();
                return closer.closed == before + 1 ? v : -1;
            }
        }
        return -1;
    }

    // Presses the bar's right arrow, keeps the button down well past the
    // auto-repeat delay while the box is open and after, then lets go.
    void clickRightArrow(const char* name) {
        auto* widget = host.view(main())->findChild<QScrollBar*>(name);
        ASSERT_NE(widget, nullptr);
        const QPoint arrow(widget->width() - widget->height() / 2, widget->height() / 2);
        closer.holdMs = 800;
        QTest::mousePress(widget, Qt::LeftButton, {}, arrow);
        QTest::qWait(800);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, arrow);
        flush();
    }

    static void flush() { QCoreApplication::processEvents(); }

    QTemporaryDir folder;
    QtHost host;
    QtDialogs dialogs;
    Application app{host, dialogs};
    AppState state;
    BoxCloser closer;
    Program program{state, app, {folder.path().toStdString()}};
};

TEST_F(ScrollRepeat, OneArrowClickIsOneStepAndOneBox) {
    // A weak supply and a long run: larger propellers and more cells soon
    // sag the battery or heat the motor.
    main().find<OptionButton>("OptionProp(0)")->userClick(); // generic propeller
    main().find<ComboBox>("PackCombo")->userSelect(2);
    state.Ribat = 0.12f;
    state.TimeMotOn = 10;

    for (const char* name : {"ScrollProp", "ScrollPack"}) {
        SCOPED_TRACE(name);
        const int from = stepIntoWarning(name);
        ASSERT_GE(from, 0) << "no step into a warning";
        const int boxes = closer.closed;
        clickRightArrow(name);
        EXPECT_EQ(bar(name).value(), from + 1);
        EXPECT_EQ(closer.closed - boxes, 1);
    }
}

} // namespace
} // namespace ziru
