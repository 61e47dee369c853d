/*
 * Drives the toolkit's control bindings through real Qt widgets. Each test builds Window controls,
 * shows the window, finds the backing widget by object name, acts on one side and checks the
 * other. User actions on a widget must reach the control's values and handlers, and changes made
 * from code must reach the widget without firing the edit commit. Tab order, Escape, right-click
 * and modal windows are covered too.
 */
#include "qt_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTimer>
#include <QtTest/QTest>

namespace ziru {
namespace {

class Binders : public QtTest {
protected:
    // Each commit appends the field name and its text, so the tests can check both how many
    // commits ran and in what order.
    Binders() {
        frame.setCaption("Motor");
        kv.onCommit = [&] { commits.push_back("Kv " + kv.text()); };
        io.onCommit = [&] { commits.push_back("Io " + io.text()); };
    }

    // Members are built in declaration order: the window first, then the frame added to it, then
    // the fields placed in the frame's grid.
    Window window{app, "Test"};
    Frame& frame = window.add<Frame>("MotorFrame");
    TextBox& kv = window.add<TextBox>("KvText", frame, {.row = 0, .column = 1});
    TextBox& io = window.add<TextBox>("IoText", frame, {.row = 1, .column = 1});
    std::vector<std::string> commits;
};

TEST_F(Binders, EnterCommitsOnceAndMovesOnLeavingCommitsOnlyAfterAnEdit) {
    window.show();
    auto* kvEdit = widget<QLineEdit>(window, "KvText");
    auto* ioEdit = widget<QLineEdit>(window, "IoText");
    ASSERT_TRUE(kvEdit && ioEdit);
    EXPECT_EQ(widget<QGroupBox>(window, "MotorFrame")->title(), "Motor");

    kvEdit->setFocus();
    QTest::keyClicks(kvEdit, "1200");
    EXPECT_EQ(kv.text(), "1200");
    EXPECT_TRUE(commits.empty()) << "typing alone commits nothing";
    QTest::keyClick(kvEdit, Qt::Key_Return);
    EXPECT_EQ(commits, std::vector<std::string>{"Kv 1200"}) << "the move on must not commit again";
    EXPECT_EQ(host.view(window)->focusWidget(), ioEdit) << "Enter moves on to the next field";

    // A focus-out caused by another window becoming active must not commit the typed "2". The
    // first Tab focus-out commits it, and the second finds no new edit and commits nothing.
    QFocusEvent toMessageBox(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QTest::keyClicks(ioEdit, "2");
    QApplication::sendEvent(ioEdit, &toMessageBox);
    EXPECT_EQ(commits.size(), 1u) << "another window taking the focus is no leaving";
    QFocusEvent tab(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(ioEdit, &tab);
    QApplication::sendEvent(ioEdit, &tab);
    EXPECT_EQ(commits, (std::vector<std::string>{"Kv 1200", "Io 2"}));

    // Setting the text from code updates the widget and leaves edited false.
    kv.setText("1000");
    EXPECT_EQ(kvEdit->text(), "1000") << "code changes reach the widget";
    EXPECT_EQ(commits.size(), 2u) << "and do not echo back as user edits";
    EXPECT_FALSE(kv.edited());
}

TEST_F(Binders, RightClickRunsTheControlsHandlerInPlaceOfThePlatformMenu) {
    int clicks = 0;
    kv.onRightClick = [&] { ++clicks; };
    window.show();
    auto* kvEdit = widget<QLineEdit>(window, "KvText");
    auto* ioEdit = widget<QLineEdit>(window, "IoText");
    ASSERT_TRUE(kvEdit && ioEdit);
    // Only a field with an onRightClick handler gets the custom menu policy. The signal is emitted
    // directly, as a right click would emit it.
    EXPECT_EQ(kvEdit->contextMenuPolicy(), Qt::CustomContextMenu);
    EXPECT_EQ(ioEdit->contextMenuPolicy(), Qt::DefaultContextMenu) << "no handler: copy and paste";
    emit kvEdit->customContextMenuRequested(QPoint(2, 2));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Binders, GreyForResultsAndDisabledFields) {
    io.setReadOnly(true);
    window.show();
    auto* kvEdit = widget<QLineEdit>(window, "KvText");
    auto* ioEdit = widget<QLineEdit>(window, "IoText");
    const QColor editable = kvEdit->palette().color(QPalette::Base);
    // A read-only field has a different base colour from an editable one; once disabled, the
    // editable field takes the same colour as the read-only one.
    EXPECT_NE(ioEdit->palette().color(QPalette::Base), editable);
    EXPECT_TRUE(ioEdit->isReadOnly());
    kv.setEnabled(false);
    EXPECT_FALSE(kvEdit->isEnabled());
    EXPECT_EQ(kvEdit->palette().color(QPalette::Base), ioEdit->palette().color(QPalette::Base));
    EXPECT_EQ(kvEdit->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << "numbers";
    EXPECT_EQ(kvEdit->width(), ioEdit->width()) << "one field width per frame";
}

TEST_F(Binders, ListsScrollBarsOptionsAndMenusFollowBothWays) {
    ComboBox& combo = window.add<ComboBox>("PackCombo", frame, {.row = 2, .column = 1});
    HScrollBar& scroll = window.add<HScrollBar>("ScrollPack", frame, {.row = 3, .column = 1});
    OptionGroup& kind = window.addOptionGroup("OptionProp");
    kind.add(0, &frame, {.row = 4}).setCaption("generic");
    kind.add(1, &frame, {.row = 5}).setCaption("library");
    CheckBox& check = window.add<CheckBox>("ISA_Check", frame, {.row = 6});
    check.setCaption("Intl.Std Altitude");
    Label& label = window.add<Label>("PropSpeedLabel", frame, {.row = 7});
    Menu& quit = window.addMenu("QuitMnu", "&Quit");
    std::vector<std::string> events;
    combo.onClick = [&] { events.push_back("combo " + combo.text()); };
    scroll.onChange = [&] { events.push_back("scroll " + std::to_string(scroll.value())); };
    kind.onClick = [&](int i) { events.push_back("kind " + std::to_string(i)); };
    check.onClick = [&] { events.push_back("check " + std::to_string(check.value())); };
    label.onClick = [&] { events.push_back("label"); };
    quit.onClick = [&] { events.push_back("quit"); };
    for (const char* item : {"To keep V", "Auto", "LiPo 3.7 V"}) {
        combo.addItem(item);
    }
    scroll.setMin(1);
    scroll.setMax(15);
    window.show();
    // Clearing after show drops anything fired while the controls were filled and shown, so the
    // expected list starts with the first action below.
    events.clear();

    auto* comboBox = widget<QComboBox>(window, "PackCombo");
    // Setting the index from code also fires onClick, which puts "combo LiPo 3.7 V" first in the
    // expected list.
    combo.setIndex(2);
    EXPECT_EQ(comboBox->currentIndex(), 2);
    emit comboBox->activated(1); // the user picks "Auto"
    EXPECT_EQ(combo.index(), 1);
    combo.removeItem(1);
    EXPECT_EQ(comboBox->count(), 2);
    EXPECT_EQ(comboBox->currentIndex(), -1) << "removing the selection clears it";

    auto* bar = widget<QScrollBar>(window, "ScrollPack");
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    // Lowering the maximum below the value clamps it from 2 to 1, which fires onChange a second
    // time.
    scroll.setMax(1); // pulls the value back in
    EXPECT_EQ(bar->value(), 1);
    EXPECT_EQ(bar->maximum(), 1);

    auto* generic = widget<QRadioButton>(window, "OptionProp(0)");
    auto* library = widget<QRadioButton>(window, "OptionProp(1)");
    QTest::mouseClick(library, Qt::LeftButton);
    QTest::mouseClick(library, Qt::LeftButton); // on already: stays on, no action
    EXPECT_TRUE(library->isChecked());
    // Turning option 0 on from code fires onClick with 0 and turns option 1 off.
    kind[0].setValue(true);
    EXPECT_TRUE(generic->isChecked());
    EXPECT_FALSE(library->isChecked());

    QTest::mouseClick(widget<QCheckBox>(window, "ISA_Check"), Qt::LeftButton);
    QTest::mouseClick(widget<QLabel>(window, "PropSpeedLabel"), Qt::LeftButton);
    host.view(window)->findChild<QAction*>("QuitMnu")->trigger();
    quit.setEnabled(false);
    EXPECT_FALSE(host.view(window)->findChild<QAction*>("QuitMnu")->isEnabled());

    EXPECT_EQ(events,
              (std::vector<std::string>{"combo LiPo 3.7 V", "combo Auto", "scroll 2", "scroll 1",
                                        "kind 1", "kind 0", "check 1", "label", "quit"}));
}

TEST_F(Binders, TabOrderRunsDownEachColumnLeftColumnFirst) {
    // Left column: the motor frame (two grid columns of fields), then a frame
    // below it; right column: one field.
    TextBox& we = window.add<TextBox>("WeText", frame, {.row = 0, .column = 4});
    Frame& below = window.add<Frame>("SourceFrame", {.row = 1, .column = 0});
    TextBox& vbat = window.add<TextBox>("VbatText", below, {.row = 0, .column = 1});
    TextBox& right = window.add<TextBox>("ImText", {.row = 0, .column = 1});
    window.show();
    std::vector<std::string> order;
    QWidget* w = widget<QLineEdit>(window, "KvText");
    // This takes five steps along the focus chain, skipping anything that is not a line edit. The
    // order is kv and io in frame column 1, we in column 4 of the same frame, vbat in the frame
    // below, then the field in the window's right column.
    for (int i = 0; i < 5; ++i) {
        order.push_back(w->objectName().toStdString());
        do {
            w = w->nextInFocusChain();
        } while (!qobject_cast<QLineEdit*>(w));
    }
    EXPECT_EQ(order, (std::vector<std::string>{kv.name(), io.name(), we.name(), vbat.name(),
                                               right.name()}));
}

TEST_F(Binders, EscapeClosesAModalWindowOnly) {
    Window modal{app, "Prefs"};
    TextBox& field = modal.add<TextBox>("DovPText");
    window.show();
    QTest::keyClick(widget<QLineEdit>(window, "KvText"), Qt::Key_Escape);
    EXPECT_TRUE(window.visible()) << "not modal: Escape does nothing";
    // showModal blocks in its own event loop, so the Escape is queued beforehand and runs inside
    // that loop.
    QTimer::singleShot(
        0, [&] { QTest::keyClick(widget<QLineEdit>(modal, "DovPText"), Qt::Key_Escape); });
    modal.showModal();
    EXPECT_FALSE(modal.loaded());
    EXPECT_FALSE(field.edited());
}

TEST_F(Binders, ModalWindowBlocksTheCallerUntilTheUserClosesIt) {
    Window modal{app, "Prefs"};
    modal.add<Label>("Note").setCaption("modal");
    std::vector<std::string> trace;
    window.show();
    // The timer callback runs while showModal is still blocking, which puts "shown modally" in the
    // trace before "returned".
    QTimer::singleShot(0, [&] {
        trace.push_back(modal.modal() ? "shown modally" : "shown");
        EXPECT_TRUE(host.view(modal)->isVisible());
        EXPECT_EQ(host.view(modal)->windowModality(), Qt::ApplicationModal);
        host.view(modal)->close(); // the title bar's close button
    });
    modal.showModal();
    trace.push_back("returned");
    EXPECT_EQ(trace, (std::vector<std::string>{"shown modally", "returned"}));
    EXPECT_FALSE(modal.loaded());
    EXPECT_FALSE(host.view(modal)->isVisible());
}

} // namespace
} // namespace ziru
