// How the desktop windows hold up in use: figures shown whole or visibly
// elided, controls that keep their place, lists sized by the layout, Tab
// stops and option groups as on every desktop, and the main window on a
// laptop screen.

#include "qt_fixture.h"
#include "ui/main/program.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QtTest/QTest>
#include <filesystem>
#include <unistd.h>

namespace ziru {
namespace {

// Lets pending layouts and Qt's own timers (such as a list's resize timer) run out.
void settle() {
    QElapsedTimer clock;
    clock.start();
    // Runs for 60 ms in slices of at most 10 ms, so timers that fall due a little after the
    // current events also fire.
    while (clock.elapsed() < 60) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
}

class DesktopLayout : public QtTest {
protected:
    Window window{app, "Test"};
    // The frame is added when the fixture is built, so every test places its controls into it.
    Frame& frame = window.add<Frame>("MotorFrame");
};

TEST_F(DesktopLayout, AFigureIsShownWholeOrElidedWithTheWholeValueInItsTooltip) {
    TextBox& rpm = window.add<TextBox>("Motrpm", frame, {.row = 0, .column = 1});
    rpm.setReadOnly(true);
    TextBox& kv = window.add<TextBox>("KvText", frame, {.row = 1, .column = 1});
    kv.setToolTip("No load Kv");
    window.show();
    auto* rpmEdit = widget<QLineEdit>(window, "Motrpm");
    auto* kvEdit = widget<QLineEdit>(window, "KvText");

    // The read-only field shows each of these, of up to ten characters with a sign and a point,
    // unchanged.
    for (const char* whole : {"605301386", "99999.994", "-12345.678"}) {
        rpm.setText(whole);
        EXPECT_EQ(rpmEdit->text().toStdString(), whole) << "a field shows eight digits whole";
    }
    // Sixteen digits do not fit. The shown text keeps the start and ends with the ellipsis U+2026,
    // and the tooltip puts the whole value above the field's own tooltip.
    kv.setText("6053013861234567");
    EXPECT_TRUE(kvEdit->text().endsWith(QChar(0x2026))) << kvEdit->text().toStdString();
    EXPECT_TRUE(kvEdit->text().startsWith("6053"));
    EXPECT_EQ(kvEdit->toolTip().toStdString(), "6053013861234567\nNo load Kv");
    // Focusing the field for editing brings back the full text. A value that fits again drops the
    // value line from the tooltip.
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(kvEdit, &in);
    EXPECT_EQ(kvEdit->text().toStdString(), "6053013861234567") << "editing sees the whole text";
    kv.setText("12");
    EXPECT_EQ(kvEdit->toolTip().toStdString(), "No load Kv");
}

TEST_F(DesktopLayout, NothingMovesWhenAControlAppearsOrGoesOrAValueGrows) {
    TextBox& vbat = window.add<TextBox>("VbatText", frame, {.row = 0, .column = 1});
    ComboBox& pack = window.add<ComboBox>("PackCombo", frame, {.row = 1, .column = 0});
    HScrollBar& cells = window.add<HScrollBar>("ScrollPack", frame, {.row = 1, .column = 1});
    Label& count = window.add<Label>("PackNb", frame, {.row = 1, .column = 2});
    TextBox& ri = window.add<TextBox>("RibatText", frame, {.row = 2, .column = 1});
    cells.setVisible(false);
    for (const char* item : {"Auto", "LiPo 3.7 V, a name longer than the field", "NiMH 1.2 V"}) {
        pack.addItem(item);
    }
    // A large window gives the layout room to spare, so the checks concern placement rather than
    // space running out.
    window.resize(9000, 3000); // room to spare, as in a real window
    window.show();
    settle();
    // Where each control is, and how big the fields and the list are.
    auto places = [&] {
        std::vector<QRect> rects;
        for (const char* name : {"VbatText", "PackCombo", "RibatText"}) {
            rects.push_back(host.view(window)->findChild<QWidget*>(name)->geometry());
        }
        rects.emplace_back(host.view(window)->findChild<QWidget*>("PackNb")->pos(), QSize());
        return rects;
    };
    const std::vector<QRect> before = places();

    // Showing the scroll bar, a caption, longer values and a long list entry must leave every
    // recorded place as it was, and so must hiding the bar again.
    cells.setVisible(true);
    count.setCaption("3 S");
    vbat.setText("99999.994");
    ri.setText("0.0015");
    pack.setIndex(1);
    settle();
    EXPECT_EQ(places(), before);
    cells.setVisible(false);
    settle();
    EXPECT_EQ(places(), before);
}

TEST_F(DesktopLayout, AListKeepsTheWidthTheLayoutGaveItWhateverItsEntriesAndTheClock) {
    window.add<Label>("KvLabel", frame, {.row = 0, .column = 0}).setCaption("Kv, no-load speed");
    window.add<TextBox>("KvText", frame, {.row = 0, .column = 1});
    window.add<Label>("KvUnit", frame, {.row = 0, .column = 2}).setCaption("rpm/V");
    // columnSpan 3 puts the list under the label, field and unit, so the layout gives it more than
    // its size hint.
    ComboBox& motors = window.add<ComboBox>("MotorCombo", frame, {.row = 1, .columnSpan = 3});
    motors.addItem("ZK2814-12");
    window.show();
    settle();
    auto* list = widget<QComboBox>(window, "MotorCombo");
    const QRect spanned = list->geometry();
    EXPECT_GT(spanned.width(), list->sizeHint().width()) << "it spans the three columns";

    // Clearing and refilling, then settling so the list's resize timer runs, must not change the
    // width the span gave it.
    motors.clear(); // refilled, as a new motor list is
    for (const char* item : {"custom", "ZK2814-12", "ZK2810-9"}) {
        motors.addItem(item);
    }
    settle();
    EXPECT_EQ(list->geometry(), spanned);
}

TEST_F(DesktopLayout, ResultsAreNoTabStopAndAnOptionGroupIsOneWithArrowKeysInside) {
    TextBox& kv = window.add<TextBox>("KvText", frame, {.row = 0, .column = 1});
    TextBox& result = window.add<TextBox>("ImText", frame, {.row = 1, .column = 1});
    result.setReadOnly(true);
    OptionGroup& kind = window.addOptionGroup("OptionProp");
    for (int i = 0; i < 3; ++i) {
        kind.add(i, &frame, {.row = 2, .column = 2 * i}).setCaption("kind");
    }
    kind[2].setEnabled(false);
    std::vector<int> chosen;
    kind.onClick = [&](int i) { chosen.push_back(i); };
    window.show();

    EXPECT_TRUE(widget<QLineEdit>(window, kv.name().c_str())->focusPolicy() & Qt::TabFocus);
    auto* resultEdit = widget<QLineEdit>(window, "ImText");
    // A read-only result field is left out of Tab order but can still be clicked into.
    EXPECT_FALSE(resultEdit->focusPolicy() & Qt::TabFocus);
    EXPECT_TRUE(resultEdit->focusPolicy() & Qt::ClickFocus) << "still selectable and copyable";

    // Collects which radio buttons of the group currently take Tab focus.
    auto tabStops = [&] {
        std::vector<std::string> stops;
        for (int i = 0; i < 3; ++i) {
            if (widget<QRadioButton>(window, indexedName("OptionProp", i).c_str())->focusPolicy() &
                Qt::TabFocus) {
                stops.push_back(kind[i].name());
            }
        }
        return stops;
    };
    // Only one button of the group is a Tab stop: the first while none is on, otherwise the one
    // that is on.
    EXPECT_EQ(tabStops(), std::vector<std::string>{"OptionProp(0)"}) << "none on: the first";
    kind[1].setValue(true);
    EXPECT_EQ(tabStops(), std::vector<std::string>{"OptionProp(1)"}) << "the one that is on";

    auto* second = widget<QRadioButton>(window, "OptionProp(1)");
    // Right from 1 skips the disabled 2 and wraps to 0, and Up from 0 wraps backwards past 2 to 1.
    // setValue from code also fired onClick, hence the leading 1 in chosen.
    QTest::keyClick(second, Qt::Key_Right); // past the disabled one, round to the first
    EXPECT_EQ(kind.selected(), 0);
    QTest::keyClick(widget<QRadioButton>(window, "OptionProp(0)"), Qt::Key_Up);
    EXPECT_EQ(kind.selected(), 1);
    EXPECT_EQ(chosen, (std::vector<int>{1, 0, 1}));
}

// The program's main window as it opens, in a folder of its own.
class MainWindowOnScreen : public QtTest {
protected:
    MainWindowOnScreen() {
        std::filesystem::create_directories(folder);
        program.start();
        main = host.view(*app.find("Main"));
    }
    ~MainWindowOnScreen() override { std::filesystem::remove_all(folder); }

    // The process id in the name keeps concurrent runs apart; the folder is created before start
    // and removed with the fixture.
    std::string folder = ::testing::TempDir() + "ziru_main_on_screen_" + std::to_string(getpid());
    AppState state;
    // Declared after folder, which it is built from, since members are constructed in declaration
    // order.
    Program program{state, app, ProgramOptions{folder}};
    QWidget* main = nullptr;
};

TEST_F(MainWindowOnScreen, FitsALaptopScreenWithItsTaskBarGraphsTakingTheRoomFiguresWhole) {
    // 1280 x 720 less a task bar and a title bar.
    const QSize small(1280, 650);
    EXPECT_LE(main->minimumSizeHint().width(), small.width());
    EXPECT_LE(main->minimumSizeHint().height(), small.height());

    // Widening from 1280 to 1366 adds 86 pixels, and the graph must take all of them.
    main->resize(small);
    QCoreApplication::processEvents();
    const QSize upper = main->findChild<QWidget*>("EtaI_Pict")->size();
    main->resize(1366, 698); // 1366 x 768 less a task bar and a title bar
    QCoreApplication::processEvents();
    const QSize wider = main->findChild<QWidget*>("EtaI_Pict")->size();
    EXPECT_EQ(wider.width() - upper.width(), 86) << "the graphs take the room the window gains";
    EXPECT_GE(wider.height(), 240);

    // At laptop size no field may show an elided figure.
    for (QLineEdit* field : main->findChildren<QLineEdit*>()) {
        EXPECT_FALSE(field->text().contains(QChar(0x2026))) << field->objectName().toStdString();
    }
}

TEST_F(MainWindowOnScreen, ChoosingAPackMovesNothing) {
    main->resize(1366, 698);
    settle();
    auto places = [&] {
        std::vector<std::pair<std::string, QRect>> all;
        // Lists every named, visible widget that takes mouse input, with its place in the main
        // window. The two lists are compared by index, which relies on the same child order before
        // and after.
        for (QWidget* w : main->findChildren<QWidget*>()) {
            // The cell count appears; the graphs' markers follow the
            // operating point, which moves.
            const QString name = w->objectName();
            if (!name.isEmpty() && name != "ScrollPack" && name != "PackNb" &&
                w->isVisibleTo(main) && !w->testAttribute(Qt::WA_TransparentForMouseEvents)) {
                all.emplace_back(w->objectName().toStdString(),
                                 QRect(w->mapTo(main, QPoint(0, 0)), w->size()));
            }
        }
        return all;
    };
    const auto before = places();
    Window& window = *app.find("Main");
    // Picking item 2, a LiPo pack, makes the cell-count scroll bar appear.
    ASSERT_EQ(window.find("PackCombo")->userSelect(2), UserResult::Done); // LiPo: cells appear
    ASSERT_TRUE(window.find("ScrollPack")->visible());
    settle();
    const auto after = places();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i], before[i]) << after[i].first << " moved";
    }
}

TEST_F(MainWindowOnScreen, TabRunsFrameByFrameThroughWhatCanBeTyped) {
    // Walks the focus chain from one named widget to another, listing each visible, enabled widget
    // that takes Tab focus, with both ends included when they qualify.
    auto tabStops = [&](const char* from, const char* to) {
        std::vector<std::string> stops;
        QWidget* w = main->findChild<QWidget*>(from);
        for (;; w = w->nextInFocusChain()) {
            if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(main) && w->isEnabled()) {
                stops.push_back(w->objectName().toStdString());
            }
            if (w->objectName() == to) {
                return stops;
            }
        }
    };
    // A library propeller: its figures are results, and so is the catalog
    // motor's weight and rating.
    EXPECT_EQ(
        tabStops("MotorCombo", "HorizShift(1)"),
        (std::vector<std::string>{
            "MotorCombo",    "MechCmd",      "Pict",           "RppText",       "IoText",
            "VoText",        "KvText",       "VbatText",       "RibatText",     "PackCombo",
            "ImaxESCText",   "RiESCText",    "IescText",       "GBratioText",   "GBeffText",
            "OptionProp(1)", "ScrollProp",   "Poptimum",       "PropLock",      "TimeMotOnText",
            "MorePerfsCmd",  "PropSpeedCmd", "LowerOption(0)", "HorizShift(0)", "HorizShift(1)"}));
    // Switching to a generic propeller turns its figures into typed fields, which then join the
    // Tab order between the option and PropLock.
    app.find("Main")->find("OptionProp(0)")->userClick(); // a generic propeller, typed
    EXPECT_EQ(tabStops("OptionProp(0)", "PropLock"),
              (std::vector<std::string>{"OptionProp(0)", "ScrollProp", "PdiamText", "NblText",
                                        "K2text", "Poptimum", "PpitchText", "Kpower", "PropLock"}));
}

TEST_F(MainWindowOnScreen, AHelpWindowFitsItsTextWithoutWrappingAMidPhrase) {
    for (const char* entry : {"GeneHelp", "ParaHelp", "Temperature", "UncertaintiesMnu"}) {
        SCOPED_TRACE(entry);
        bool looked = false;
        // Queued before the click: the help window is examined and closed before userClick
        // returns, and looked shows that the callback ran.
        QTimer::singleShot(0, [&] {
            settle(); // the window laid out at its size
            QWidget* help = host.view(*app.find("MainHelp"));
            auto* text = help->findChild<QPlainTextEdit*>("HelpTextBox");
            ASSERT_TRUE(text);
            // Every paragraph must lay out as a single line, so no phrase wraps.
            for (QTextBlock line = text->document()->begin(); line.isValid(); line = line.next()) {
                EXPECT_EQ(line.layout()->lineCount(), 1) << line.text().toStdString();
            }
            EXPECT_EQ(text->verticalScrollBar()->maximum(), 0) << "every line in sight";
            // The window must stay shrinkable: its minimum width is less than the width it opened
            // at.
            EXPECT_LT(help->minimumSizeHint().width(), help->width()) << "it can be made smaller";
            looked = true;
            help->close();
        });
        ASSERT_EQ(app.find("Main")->find(entry)->userClick(), UserResult::Done);
        EXPECT_TRUE(looked);
    }
}

} // namespace
} // namespace ziru
