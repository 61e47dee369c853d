/*
 * Drives the main window as a user would and checks the state and the shown texts. It covers the
 * fresh-start defaults and an operating point compared with the model computed apart from the
 * window. It also covers motor, pack and propeller choices with their auto and keep policies, and
 * hot-motor warnings with the scroll-bar limit they set. The rest covers returning from another
 * window, the lower-graph options, the blade-tip message, path shortening and lower curves that
 * reach their marker. Each test uses the fixture's program, whose recorded dialogs show which
 * messages appeared.
 */
#include "catalog/prop_library.h"
#include "core/formats.h"
#include "core/motor_model.h"
#include "core/startup.h"
#include "main_fixture.h"
#include "ui/main/motor_source.h"

namespace ziru {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, FreshStartShowsTheFirstCatalogMotorOnItsOwnVoltage) {
    EXPECT_EQ(main().caption(), "Zelkari_Ziru v3.19");
    auto& motors = control<ComboBox>("MotorCombo");
    // The list holds the "Custom/user" entry at index 0 followed by the catalog motors, whose last
    // index is 121.
    EXPECT_EQ(motors.count(), 122);
    EXPECT_EQ(motors.items()[0], "Custom/user");
    EXPECT_EQ(motors.index(), 1);
    EXPECT_EQ(state.CurMotor.Name, state.MotorCatalog[1].Name);
    EXPECT_EQ(control<ComboBox>("PackCombo").text(), "Auto");
    // The auto pack sets the source voltage to the selected motor's Vo.
    EXPECT_EQ(state.Vbat, state.MotorCatalog[1].Vo);
    EXPECT_EQ(control<ComboBox>("PropLock").text(), "Auto");
    EXPECT_EQ(LabelOf(state.PropSource), "library");
    EXPECT_EQ(state.PropIdx, state.BestLibIdx);
    EXPECT_EQ(state.CurProp, FilteredProp(state, state.BestLibIdx));
    EXPECT_TRUE(control<OptionButton>("Poptimum").value());
    EXPECT_TRUE(control<OptionButton>("OptionProp(1)").value());
    EXPECT_GT(state.OpThrust, 0);
    // A fresh start must show no dialog at all.
    EXPECT_TRUE(dialogs.records().empty());
    expectFiniteState();
}

} // namespace
} // namespace ziru

namespace ziru {
namespace {

using testing::MainWindowTest;

// The operating point on screen is the model's, computed apart from the
// window for the same inputs, digit for digit as formatted.
TEST_F(MainWindowTest, OperatingPointShownEqualsTheModel) {
    // The motors checked include the first and the last catalog entries.
    for (int motor : {1, 12, 60, 121}) {
        SCOPED_TRACE(motor);
        control<ComboBox>("MotorCombo").setIndex(motor);
        // The model is built from scratch with the window's motor, ESC current and propeller. Vbat
        // is set to the motor's Vo as the auto pack does, and the total ratio is 1, so only the
        // computation path differs from the window's.
        AppState model;
        SubMain(model, nullptr);
        InitGlobals(model, nullptr);
        model.CurMotor = state.MotorCatalog[motor];
        model.Vbat = model.CurMotor.Vo;
        model.ImaxESC = state.ImaxESC;
        RiESCDefault(model);
        model.TotalRatio = 1;
        IoAtVoltage(model);
        model.ZiruProp = state.CurProp;
        OperatingPoint op;
        SolveOperatingPoint(model, state.TimeMotOn, op);
        // Comparing formatted strings means both paths must round to the same shown digits.
        EXPECT_EQ(control<TextBox>("ImText").text(), FormatDot(op.Current, "##.###"));
        EXPECT_EQ(control<TextBox>("PrpmText").text(), FormatDot(model.PropRpm, "####0"));
        EXPECT_EQ(control<TextBox>("ThrustText").text(), FormatDot(op.Thrust, "####0"));
        EXPECT_EQ(control<TextBox>("TorqueText").text(),
                  FormatDot(op.Torque, op.Torque < 1000 ? "###0.#" : "####0"));
        EXPECT_EQ(control<TextBox>("PeffText").text(), FormatDot(100 * op.Eta, "###0.#"));
        EXPECT_EQ(control<TextBox>("POutPText").text(), FormatDot(model.Pout, "###0.#"));
        EXPECT_EQ(control<TextBox>("TempText").text(), FormatDot(model.Tmotor, "##0.#"));
        EXPECT_EQ(control<TextBox>("VmotText").text(),
                  FormatDot(model.Vbat - model.Ribat * (op.Current + model.Iesc), "##.###"));
        expectFiniteState();
    }
}

TEST_F(MainWindowTest, MotorChoiceWithAutoPackAndAutoPropeller) {
    auto& motors = control<ComboBox>("MotorCombo");
    ASSERT_EQ(motors.userSelect(40), UserResult::Done);
    EXPECT_EQ(state.MotorIndex, 40);
    EXPECT_EQ(state.CurMotor, state.MotorCatalog[40]);
    EXPECT_EQ(state.Vbat, state.MotorCatalog[40].Vo);
    // With a catalog motor the ESC rating is expected to exceed the motor's maximum current.
    EXPECT_GT(state.ImaxESC, state.CurMotor.Imax);
    EXPECT_EQ(control<Button>("MechCmd").caption(), "More");
    EXPECT_EQ(state.CurProp, FilteredProp(state, state.BestLibIdx));
    EXPECT_TRUE(control<OptionButton>("Poptimum").value());
    auto& bar = control<HScrollBar>("ScrollProp");
    EXPECT_EQ(bar.value(), state.BestLibIdx);
    // The label shows min>value<max with three digits each; for example min 1, value 37 and max
    // 120 give "001>037<120".
    EXPECT_EQ(control<Label>("ScanLabel").caption(), FormatDot(bar.min(), "000") + ">" +
                                                         FormatDot(bar.value(), "000") + "<" +
                                                         FormatDot(bar.max(), "000"));
    ASSERT_EQ(motors.userSelect(0), UserResult::Done);
    EXPECT_EQ(control<Button>("MechCmd").caption(), "Edit");
    EXPECT_TRUE(control<TextBox>("WeText").enabled());
}

TEST_F(MainWindowTest, PackListSetsTheVoltageFromTheCellCount) {
    state.Vbat = 11.1f;
    auto& packs = control<ComboBox>("PackCombo");
    // "To keep V" hides the cell-count bar.
    control<ComboBox>("PackCombo").userSelect(0); // "To keep V"
    EXPECT_FALSE(control<HScrollBar>("ScrollPack").visible());
    // The voltage is set again before LiPo is chosen, so the cell count is derived from 11.1 V:
    // 11.1 / 3.7 = 3 cells.
    state.Vbat = 11.1f;
    ASSERT_EQ(packs.userSelect(2), UserResult::Done); // LiPo 3.7 V
    auto& cells = control<HScrollBar>("ScrollPack");
    EXPECT_TRUE(cells.visible());
    EXPECT_EQ(cells.value(), 3);
    EXPECT_EQ(state.Vbat, 11.1f);
    EXPECT_EQ(control<Label>("PackNb").caption(), "3 S");
    ASSERT_EQ(cells.userScroll(4), UserResult::Done);
    // Four cells give 4 * 3.7 = 14.8 V, shown as "14.8".
    EXPECT_EQ(state.Vbat, static_cast<float>(3.7 * 4));
    EXPECT_EQ(control<TextBox>("VbatText").text(), "14.8");
    // A motor choice keeps the pack's voltage.
    control<ComboBox>("MotorCombo").userSelect(20);
    EXPECT_EQ(state.Vbat, static_cast<float>(3.7 * 4));
    // Too many cells for the voltage are brought into the pack's range.
    state.Vbat = 100;
    packs.userSelect(2);
    // 100 V would need about 27 cells, so the count is clamped to 15, and 15 * 3.7 = 55.5 V.
    EXPECT_EQ(cells.value(), 15);
    EXPECT_EQ(state.Vbat, 55.5f);
}

// The generic propellers are indexed 1 to 10. The dummy propeller leaves the propeller figures at
// "n.a." and thrust and efficiency at zero, and clears "peak eff". Returning to the library
// restores its best propeller and locks the diameter field again.
TEST_F(MainWindowTest, KindButtonsLandOnTheMostEfficientPropeller) {
    auto& bar = control<HScrollBar>("ScrollProp");
    ASSERT_EQ(control<OptionButton>("OptionProp(0)").userClick(), UserResult::Done);
    EXPECT_EQ(LabelOf(state.PropSource), "generic");
    EXPECT_EQ(bar.min(), 1);
    EXPECT_EQ(bar.max(), 10);
    EXPECT_EQ(bar.value(), state.BestGenericIdx);
    EXPECT_EQ(state.CurProp, state.GenericProps[state.BestGenericIdx]);
    EXPECT_TRUE(control<OptionButton>("Poptimum").value());
    EXPECT_TRUE(control<TextBox>("PdiamText").enabled());

    ASSERT_EQ(control<OptionButton>("OptionProp(2)").userClick(), UserResult::Done);
    EXPECT_EQ(LabelOf(state.PropSource), "dummy");
    EXPECT_EQ(state.CurProp.Reference, "no load");
    EXPECT_EQ(control<TextBox>("Kpower").text(), "n.a.");
    EXPECT_EQ(control<TextBox>("K2text").text(), "n.a.");
    EXPECT_EQ(control<TextBox>("N100WText").text(), "n.a.");
    EXPECT_EQ(control<TextBox>("ThrustText").text(), "0");
    EXPECT_EQ(state.OpEta, 0);
    EXPECT_EQ(control<Label>("EtaIndicator").caption(), " 0 % / etamax");
    EXPECT_FALSE(control<OptionButton>("Poptimum").value());

    ASSERT_EQ(control<OptionButton>("OptionProp(1)").userClick(), UserResult::Done);
    EXPECT_EQ(state.CurProp, FilteredProp(state, state.BestLibIdx));
    EXPECT_FALSE(control<TextBox>("PdiamText").enabled());
    expectFiniteState();
}

TEST_F(MainWindowTest, ScrollingThroughTheLibrary) {
    auto& bar = control<HScrollBar>("ScrollProp");
    // Picks an index other than the current one: min + 1 when the bar sits at min, otherwise min.
    int other = bar.value() == bar.min() ? bar.min() + 1 : bar.min();
    ASSERT_EQ(bar.userScroll(other), UserResult::Done);
    EXPECT_EQ(state.PropIdx, other);
    EXPECT_EQ(state.CurProp, FilteredProp(state, other));
    EXPECT_FALSE(control<OptionButton>("Poptimum").value());
    // "peak eff" brings the best one back.
    ASSERT_EQ(control<OptionButton>("Poptimum").userClick(), UserResult::Done);
    EXPECT_EQ(bar.value(), state.BestLibIdx);
    EXPECT_EQ(state.CurProp, FilteredProp(state, state.BestLibIdx));
}

TEST_F(MainWindowTest, ToKeepPolicyKeepsAPropellerInsideTheWindow) {
    // Entry 0 of PropLock is the keep policy under test.
    ASSERT_EQ(control<ComboBox>("PropLock").userSelect(0), UserResult::Done);
    auto& bar = control<HScrollBar>("ScrollProp");
    // The midpoint between the window start and the current value is a propeller inside the
    // library window.
    int kept = (bar.min() + bar.value()) / 2;
    bar.userScroll(kept);
    PropRecord before = state.CurProp;
    // A slightly different voltage moves the window a little, not the propeller.
    control<ComboBox>("PackCombo").userSelect(0);
    state.Vbat *= 1.02f;
    control<ComboBox>("MotorCombo").userSelect(control<ComboBox>("MotorCombo").index());
    // The kept index must still lie inside the shifted window for the next checks to mean
    // anything.
    ASSERT_GE(kept, state.LibMinIdx);
    EXPECT_EQ(state.CurProp, before);
    EXPECT_EQ(bar.value(), kept);

    // A much stronger motor: the light propeller is below the window and moves
    // to its start.
    control<ComboBox>("MotorCombo").userSelect(100);
    // The move to the window start is checked only when this condition holds; in every case the
    // shown propeller must match the bar.
    if (before.N100W > state.LibMinN100W) {
        EXPECT_EQ(state.PropIdx, state.LibMinIdx);
    }
    EXPECT_EQ(state.CurProp, FilteredProp(state, bar.value()));
}

// A large generic propeller run for 30 s at 80 degC ambient overheats the motor. The warning
// appears, the bar's maximum drops to a propeller that is still too hot, and a recomputation warns
// only once. With warnings off, scrolling shows nothing.
TEST_F(MainWindowTest, HotMotorWarnsAndLimitsTheScrollBar) {
    control<OptionButton>("OptionProp(0)").userClick();
    auto& bar = control<HScrollBar>("ScrollProp");
    state.TimeMotOn = 30;
    state.Tamb = 80; // a hot day in a closed cowling
    dialogs.clear();
    bar.userScroll(10); // the largest generic propeller, long run
    ASSERT_GT(state.Tmotor, state.TmaxMotor);
    EXPECT_EQ(bar.max(), 10);
    ASSERT_FALSE(dialogs.messages().empty());
    const std::string& br = state.LineBreak;
    EXPECT_EQ(dialogs.messages().back(), "Motor temperature seems too high, reduce :" + br +
                                             "the propeller size" + br + "or the Time motor ON" +
                                             br +
                                             "or the source voltage (or number of battery cells)");
    bar.userScroll(9);
    if (state.Tmotor > state.TmaxMotor) {
        // After scrolling to 9 with the motor still too hot, the bar can no longer go past 9.
        EXPECT_EQ(bar.max(), 9);
    }
    // A recomputation warns once, for the propeller in use only.
    dialogs.clear();
    control<ComboBox>("MotorCombo").userSelect(state.MotorIndex);
    EXPECT_EQ(dialogs.messages().size(), state.Tmotor > state.TmaxMotor ? 1u : 0u);
    state.WarningsOff = 1;
    dialogs.clear();
    bar.userScroll(8);
    EXPECT_TRUE(dialogs.messages().empty());
}

// Starts at 1 to skip the custom entry. Each catalog motor must select its best library propeller
// silently and draw less than 1.5 times its Imax.
TEST_F(MainWindowTest, EveryCatalogMotorRunsWithoutWarningOnItsBestPropeller) {
    auto& motors = control<ComboBox>("MotorCombo");
    for (int i = 1; i < motors.count(); ++i) {
        SCOPED_TRACE(motors.items()[i]);
        dialogs.clear();
        motors.userSelect(i);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(state.CurProp, FilteredProp(state, state.BestLibIdx));
        EXPECT_LT(state.OpCurrent, state.CurMotor.Imax * 1.5);
    }
    expectFiniteState();
}

// Values written straight into the state before returning must survive the recomputation, and the
// window must show them. Closing a message box is not a return, so the thrust label keeps "ozf"
// after the unit changes.
TEST_F(MainWindowTest, ReturnToTheWindowRecomputesWithoutUndoingTheUsersValues) {
    Window other(app, "Other");
    app.show(other);
    state.ImaxESC = 60;
    state.RiESC = 0.05f;
    state.DPratio = 2.5;
    state.UnitThrust = ThrustUnit::OunceForce;
    app.unload(other); // back to the main window
    EXPECT_EQ(state.ImaxESC, 60);
    EXPECT_EQ(state.RiESC, 0.05f);
    EXPECT_DOUBLE_EQ(state.DPratio, 2.5);
    EXPECT_EQ(control<Label>("ThrLabel").caption(), "ozf");
    EXPECT_EQ(control<TextBox>("ImaxESCText").text(), "60");
    // A message box closing is no return: nothing is recomputed.
    state.UnitThrust = ThrustUnit::GramForce;
    dialogs.message("hello");
    EXPECT_EQ(control<Label>("ThrLabel").caption(), "ozf");
}

TEST_F(MainWindowTest, LowerGraphChoice) {
    // Clicking 2, 1 and 0 in turn changes the selection each time and ends on 0, whose tooltip is
    // checked last.
    for (int i : {2, 1, 0}) {
        ASSERT_EQ(control<OptionButton>("LowerOption(" + std::to_string(i) + ")").userClick(),
                  UserResult::Done);
        const char* names[] = {"PowerIO", "rpm", "Temp"};
        EXPECT_EQ(LabelOf(state.LowerGraph), names[i]);
    }
    EXPECT_EQ(control<PictureBox>("Wpict").toolTip(), "Green curve : Power In, Red : Power Out");
}

TEST_F(MainWindowTest, BladeTipSpeedMessage) {
    dialogs.clear();
    control<Button>("PropSpeedCmd").userClick();
    ASSERT_EQ(dialogs.messages().size(), 1u);
    const std::string text = dialogs.messages()[0];
    const std::string& br = state.LineBreak;
    // Tip speed is pi * diameter * rpm / 60; for example, diameter 0.25 at 6000 rpm gives about
    // 78.5.
    double tip = state.CurProp.Diameter * 3.14159265 * state.PropRpm / 60;
    // rfind at position 0 only matches at the start, so the message must begin with this text.
    EXPECT_EQ(text.rfind("Blade tip speed (Ve several units)" + br +
                             "Ve = " + FormatDot(tip, "####.0") + " m/s" + br,
                         0),
              0u);
    EXPECT_NE(text.find(" mach" + br + br + "Note : mach 1 = 340.0 m/s"), std::string::npos);
}

// The 150-character folder keeps its first 100 and last 20 characters, "..." replaces the 30 in
// between, and a separator is appended. A short path only gets the separator.
TEST(PathLabelText, LongFoldersAreShortenedInTheMiddle) {
    std::string folder(150, 'a');
    folder.replace(100, 30, std::string(30, 'b'));
    EXPECT_EQ(PathLabelText(folder, '\\'),
              std::string(100, 'a') + "..." + std::string(20, 'a') + "\\");
    EXPECT_EQ(PathLabelText("/home/pilot", '/'), "/home/pilot/");
}

// However far the operating point lies (a propeller far too large, the
// motor above 150 degC), each lower graph's red curve runs at least up to
// its marker.
TEST_F(MainWindowTest, LowerGraphsReachTheirMarker) {
    // A generic propeller of diameter 18 run for 30 s drives the operating point far out, with the
    // motor above 150 degC.
    control<OptionButton>("OptionProp(0)").userClick();
    state.TimeMotOn = 30;
    auto& diameter = control<TextBox>("PdiamText");
    diameter.userType("18");
    diameter.userEnter();
    ASSERT_GT(state.Tmotor, 150);
    for (int kind = 0; kind < 3; ++kind) {
        SCOPED_TRACE(kind);
        control<OptionButton>("LowerOption(" + std::to_string(kind) + ")").userClick();
        const Marker& marker = control<Marker>("W_mark");
        double rightmost = 0;
        for (const DrawOp& op : control<PictureBox>("Wpict").surface().Ops()) {
            // Takes the largest end x of the red line segments, which is where the red curve
            // stops.
            if (op.kind == DrawOp::Kind::Line && op.color == Rgb{255, 0, 0}) {
                rightmost = std::max(rightmost, op.x2);
            }
        }
        // The curve must reach the marker's horizontal centre, left plus half the width, within
        // one unit.
        EXPECT_GE(rightmost, marker.left() + marker.width() / 2 - 1);
        EXPECT_GE(marker.top(), 0); // inside the graph, not above it
    }
}

} // namespace
} // namespace ziru
