/*
 * Tests control events in the toolkit. It covers when a TextBox commits, when combo boxes, check
 * boxes, option buttons and scroll bars run their actions, and which UserResult a user action
 * returns on a control the user cannot reach. It also covers picture resizing and how controls are
 * registered by name. Every test starts with the fixture window shown, because user actions on a
 * window that is not shown are refused.
 */
#include "toolkit_fixture.h"

namespace ziru {
namespace {

class ControlEvents : public ToolkitTest {
protected:
    // Shows the window first; without it every user action below would return Unavailable.
    void SetUp() override { window.show(); }
};

// Enter always commits and clears the edit mark. Leaving commits only after userType has marked
// the field edited, and setText from code sets no mark.
TEST_F(ControlEvents, TextCommitsOnEnterAlwaysAndOnLeaveOnlyAfterAnEdit) {
    TextBox& field = window.add<TextBox>("KvText");
    std::vector<std::string> commits;
    field.onCommit = [&] { commits.push_back(field.text()); };

    field.setText("1000"); // from code: not an edit
    field.userLeave();
    EXPECT_TRUE(commits.empty()) << "leaving an unedited field must not commit";

    field.userEnter();
    EXPECT_EQ(commits, std::vector<std::string>{"1000"}) << "Enter commits even without an edit";

    field.userType("1200");
    EXPECT_TRUE(field.edited());
    field.userLeave();
    field.userLeave();
    EXPECT_EQ(commits, (std::vector<std::string>{"1000", "1200"}))
        << "a second leave without a new edit must not commit again";

    field.userType("1300");
    field.userEnter();
    field.userLeave();
    EXPECT_EQ(commits.size(), 3u) << "Enter clears the edit mark, so leaving afterwards is quiet";
}

// The handler leaves the field from inside the commit; the count must stay at 1.
TEST_F(ControlEvents, CommitHandlerThatMovesTheFocusCommitsOnce) {
    TextBox& field = window.add<TextBox>("VbatText");
    int commits = 0;
    // A handler showing a message box takes the focus away from the field.
    field.onCommit = [&] {
        ++commits;
        field.userLeave();
    };
    field.userType("12");
    field.userEnter();
    EXPECT_EQ(commits, 1);
}

TEST_F(ControlEvents, RightClickRunsItsHandlerWhereTheUserCanAct) {
    TextBox& field = window.add<TextBox>("ThrustText");
    EXPECT_EQ(field.userRightClick(), UserResult::NotApplicable) << "no handler: the platform's";
    int clicks = 0;
    field.onRightClick = [&] { ++clicks; };
    EXPECT_EQ(field.userRightClick(), UserResult::Done);
    field.setEnabled(false);
    // A disabled field refuses the right-click and its handler does not run, so clicks stays 1.
    EXPECT_EQ(field.userRightClick(), UserResult::Unavailable);
    EXPECT_EQ(clicks, 1);
}

// Unavailable covers a disabled parent frame, a hidden control, typing into a read-only field and
// a window that is not shown. Enter on a read-only field still gives Done, and selecting an index
// on a text box gives NotApplicable.
TEST_F(ControlEvents, UserActionsAreRefusedWhereTheUserCannotAct) {
    Frame& frame = window.add<Frame>("SourceFrame");
    TextBox& field = window.add<TextBox>("RibatText", frame);
    TextBox& display = window.add<TextBox>("ImText");
    display.setReadOnly(true);
    Button& button = window.add<Button>("MechCmd");

    frame.setEnabled(false);
    EXPECT_EQ(field.userType("1"), UserResult::Unavailable) << "inside a disabled frame";
    frame.setEnabled(true);
    button.setVisible(false);
    EXPECT_EQ(button.userClick(), UserResult::Unavailable) << "hidden";
    EXPECT_EQ(display.userType("5"), UserResult::Unavailable) << "read-only";
    EXPECT_EQ(display.userEnter(), UserResult::Done);
    EXPECT_EQ(field.userSelect(0), UserResult::NotApplicable);
    window.hide();
    EXPECT_EQ(field.userType("1"), UserResult::Unavailable) << "window not shown";
}

class ComboEvents : public ControlEvents {
protected:
    void SetUp() override {
        ControlEvents::SetUp();
        for (const char* item : {"To keep V", "Auto", "LiPo 3.7 V", "LiIon 3.6 V"}) {
            combo.addItem(item);
        }
        combo.onClick = [&] { clicks.push_back(combo.index()); };
    }

    // Added while the fixture is built, before SetUp shows the window; SetUp then adds the four
    // entries.
    ComboBox& combo = window.add<ComboBox>("PackCombo");
    std::vector<int> clicks;
};

// setIndex returns true for any valid index, even an unchanged one, but runs the action only on a
// change. An index out of range returns false and keeps the selection: 4 is one past the last of
// the four entries.
TEST_F(ComboEvents, CodeSetIndexRunsTheActionOnceAndOnlyOnChange) {
    EXPECT_TRUE(combo.setIndex(2));
    EXPECT_TRUE(combo.setIndex(2));
    EXPECT_EQ(clicks, std::vector<int>{2});
    EXPECT_EQ(combo.text(), "LiPo 3.7 V");
    EXPECT_FALSE(combo.setIndex(4)) << "past the last entry";
    EXPECT_FALSE(combo.setIndex(-2));
    EXPECT_EQ(combo.index(), 2);
    EXPECT_EQ(clicks.size(), 1u);
}

// The user choosing the entry already shown runs the action again, unlike setIndex from code.
TEST_F(ComboEvents, UserChoosingTheShownEntryRunsTheActionAgain) {
    combo.userSelect(1);
    combo.userSelect(1);
    EXPECT_EQ(clicks, (std::vector<int>{1, 1}));
    EXPECT_EQ(combo.userSelect(4), UserResult::OutOfRange);
}

TEST_F(ComboEvents, RemovingAndInsertingKeepOrClearTheSelection) {
    struct Case {
        const char* name;
        int selected;
        std::function<void(ComboBox&)> edit;
        int index;
        const char* text;
    };
    // Removing the selected entry clears the selection to -1 with empty text. Removing before it
    // shifts the index down (2 to 1), and inserting at or before it shifts the index up (0 to 1).
    // An index past the end is ignored, and no edit runs the action.
    const Case cases[] = {
        {"remove the selected entry", 2, [](ComboBox& c) { c.removeItem(2); }, -1, ""},
        {"remove before the selection", 2, [](ComboBox& c) { c.removeItem(0); }, 1, "LiPo 3.7 V"},
        {"remove after the selection", 2, [](ComboBox& c) { c.removeItem(3); }, 2, "LiPo 3.7 V"},
        {"insert at the selection", 0, [](ComboBox& c) { c.insertItem(0, "# 12 modified"); }, 1,
         "To keep V"},
        {"insert past the end is ignored", 1, [](ComboBox& c) { c.insertItem(9, "x"); }, 1, "Auto"},
        {"rename the selected entry", 0, [](ComboBox& c) { c.setItem(0, "No name"); }, 0,
         "No name"},
        {"rename past the end is ignored", 1, [](ComboBox& c) { c.setItem(4, "x"); }, 1, "Auto"},
        {"clear", 3, [](ComboBox& c) { c.clear(); }, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the same four entries.
        combo.clear();
        for (const char* item : {"To keep V", "Auto", "LiPo 3.7 V", "LiIon 3.6 V"}) {
            combo.addItem(item);
        }
        combo.setIndex(c.selected);
        clicks.clear();
        c.edit(combo);
        EXPECT_EQ(combo.index(), c.index);
        EXPECT_EQ(combo.text(), c.text);
        EXPECT_TRUE(clicks.empty()) << "editing the entries runs no action";
    }
}

// Removing the selected entry 0 leaves the index at -1, so setIndex(0) is a change and runs the
// action exactly once.
TEST_F(ComboEvents, ReplacingTheSelectedFirstEntryThenSelectingItRunsTheAction) {
    // The custom motor's rename: remove entry 0, insert the new name, select 0.
    combo.setIndex(0);
    clicks.clear();
    combo.removeItem(0);
    combo.insertItem(0, "# 12 modified");
    combo.setIndex(0);
    EXPECT_EQ(clicks, std::vector<int>{0});
    EXPECT_EQ(combo.text(), "# 12 modified");
}

// Trace: setValue(1) turns it on and runs the action with 1; the second setValue(1) changes
// nothing; userClick turns it off and runs with 0; setValue(0) changes nothing; setValue(5) turns
// it on again and runs with 1.
TEST_F(ControlEvents, CheckBoxRunsItsActionOnEveryChange) {
    CheckBox& box = window.add<CheckBox>("ISA_Check");
    std::vector<int> clicks;
    box.onClick = [&] { clicks.push_back(box.value()); };
    box.setValue(1);
    box.setValue(1);
    box.userClick();
    box.setValue(0);
    box.setValue(5); // any nonzero value checks
    EXPECT_EQ(clicks, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(box.value(), 1);
}

// The group runs its action with the button's index only when a button turns on. Turning on clears
// the other buttons of the same group only, and members are found by name as "OptionProp(1)".
TEST_F(ControlEvents, OptionGroupIsExclusiveAndActsWhenAButtonTurnsOn) {
    OptionGroup& kind = window.addOptionGroup("OptionProp");
    for (int i = 0; i < 3; ++i) {
        kind.add(i, nullptr, {.row = i});
    }
    OptionGroup& other = window.addOptionGroup("LowerOption");
    other.add(0, nullptr, {});
    other[0].setValue(true);
    std::vector<int> clicks;
    kind.onClick = [&](int index) { clicks.push_back(index); };

    kind[1].setValue(true);
    kind[2].userClick();
    kind[2].userClick(); // already on
    kind[2].setValue(true);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2}));
    EXPECT_FALSE(kind[0].value());
    EXPECT_FALSE(kind[1].value()) << "turning one on turns the others of its group off";
    EXPECT_TRUE(kind[2].value());
    EXPECT_TRUE(other[0].value()) << "another group is untouched";
    EXPECT_EQ(kind.selected(), 2);

    kind[2].setValue(false);
    EXPECT_EQ(kind.selected(), -1);
    EXPECT_EQ(clicks.size(), 2u) << "turning off runs nothing";
    EXPECT_EQ(window.find("OptionProp(1)"), &kind[1]);
}

// Each change from off to on runs the action, so two of the four calls count.
TEST_F(ControlEvents, LoneOptionButtonActsWhenTurnedOnByCode) {
    OptionButton& peak = window.add<OptionButton>("Poptimum");
    int clicks = 0;
    peak.onClick = [&] { ++clicks; };
    peak.setValue(true);
    peak.setValue(true);
    peak.setValue(false);
    peak.setValue(true);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ControlEvents, ScrollValueStaysInsideItsRange) {
    HScrollBar& scroll = window.add<HScrollBar>("ScrollProp");
    std::vector<int> changes;
    scroll.onChange = [&] { changes.push_back(scroll.value()); };
    scroll.setMin(1);
    scroll.setMax(10);
    changes.clear();

    struct Step {
        const char* name;
        std::function<void(HScrollBar&)> act;
        int value;
        bool runs;
    };
    // Trace from range 1..10: 4 is kept; 15 is clamped to 10; max 7 pulls it to 7; max 20 keeps 7;
    // min 9 pushes it to 9. With max 0 below min 9 the value stays 9; then -3 is clamped to 0, and
    // min 0 leaves the range 0..0 with no change.
    const Step steps[] = {
        {"inside the range", [](HScrollBar& s) { s.setValue(4); }, 4, true},
        {"the same value again", [](HScrollBar& s) { s.setValue(4); }, 4, false},
        {"above the range goes to max", [](HScrollBar& s) { s.setValue(15); }, 10, true},
        {"lower max pulls the value in", [](HScrollBar& s) { s.setMax(7); }, 7, true},
        {"higher max keeps the value", [](HScrollBar& s) { s.setMax(20); }, 7, false},
        {"raised min pushes the value up", [](HScrollBar& s) { s.setMin(9); }, 9, true},
        {"min above max runs backwards", [](HScrollBar& s) { s.setMax(0); }, 9, false},
        {"below a backwards range", [](HScrollBar& s) { s.setValue(-3); }, 0, true},
        {"an empty range 0..0", [](HScrollBar& s) { s.setMin(0); }, 0, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        changes.clear();
        s.act(scroll);
        EXPECT_EQ(scroll.value(), s.value);
        EXPECT_EQ(changes.size(), s.runs ? 1u : 0u);
    }
    // In the range 0..0 a user scroll to 1 returns OutOfRange instead of being clamped.
    EXPECT_EQ(scroll.userScroll(1), UserResult::OutOfRange);
}

// A resize to the current size runs nothing. A new size updates the surface and runs onResize
// once, and TextWidth gives a fixed metric headless, 315 for "100".
TEST_F(ControlEvents, PictureResizesItsSurfaceAndTellsTheOwner) {
    PictureBox& pict = window.add<PictureBox>("EtaI_Pict");
    pict.setSize(6000, 2800);
    std::vector<double> widths;
    pict.onResize = [&] { widths.push_back(pict.surface().ScaleWidth()); };
    pict.userResize(6000, 2800);
    pict.userResize(7500, 3000);
    EXPECT_EQ(widths, std::vector<double>{7500});
    EXPECT_EQ(pict.surface().ScaleHeight(), 3000);
    EXPECT_EQ(pict.surface().TextWidth("100"), 315) << "the headless metric";
}

// Controls are listed in the order added, menus and submenus included. A number given at creation
// makes an indexed name, a duplicate name throws logic_error, and find<T> returns null for the
// wrong kind. A Label has six properties, caption first and backColor last.
TEST_F(ControlEvents, EveryControlIsRegisteredUnderItsNameWithItsProperties) {
    Frame& frame = window.add<Frame>("PropFrame");
    frame.setCaption("Propeller");
    frame.setToolTip("generic or from propellers library");
    // The index 1 registers the button as "HorizShift(1)".
    window.add<Button>("HorizShift", 1, nullptr).setCaption("-->");
    Label& label = window.add<Label>("warninglabel", frame, {.row = 2});
    label.setBackColor({0, 192, 0});
    Menu& files = window.addMenu("FilesMnu", "&Files");
    files.add("OpenMnu", "&Open");
    EXPECT_THROW(window.add<Label>("warninglabel"), std::logic_error);

    std::vector<std::string> names;
    for (const Control* c : window.controls()) {
        // kind() gives the type name used in the expected list, such as "Frame" or "Menu".
        names.push_back(c->name() + ":" + std::string(c->kind()));
    }
    EXPECT_EQ(names,
              (std::vector<std::string>{"PropFrame:Frame", "HorizShift(1):Button",
                                        "warninglabel:Label", "FilesMnu:Menu", "OpenMnu:Menu"}));
    EXPECT_EQ(window.find<Label>("warninglabel")->parent(), &frame);
    EXPECT_EQ(window.find<Frame>("warninglabel"), nullptr) << "wrong kind";

    const std::vector<Property> props = label.properties();
    ASSERT_EQ(props.size(), 6u);
    EXPECT_EQ(props[0].name, "caption");
    EXPECT_EQ(props.back().name, "backColor");
    EXPECT_EQ(std::get<Rgb>(props.back().value), (Rgb{0, 192, 0}));
}

} // namespace
} // namespace ziru
