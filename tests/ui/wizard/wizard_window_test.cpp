// The wizard window: what it shows on opening, how the lists, the cell
// controls and the scroll bars run the chain, the plane check, the user
// ratios mode, reopening, its menus, and random input.

#include "ui/wizard/wizard_help.h"
#include "wizard_fixture.h"

#include <algorithm>
#include <random>

namespace ziru {
namespace {

using testing::br;
using testing::WizardTest;

// Opening runs the whole chain on the default plane without any dialog. These lines are the
// reference figures other tests move from: 1000 g / 25 dm² = 40.0 g/dm², thrust ratio 0.65 × 1000
// g = 650 gf, and 1708 mAh at 75 % for 10 minutes.
TEST_F(WizardTest, OpensOnTheDefaultPlaneWithEveryFigure) {
    open();
    EXPECT_EQ(wizard.window().caption(), "Generic Plane Wizard");
    EXPECT_TRUE(state.PlaneDataReady);
    EXPECT_EQ(control<ComboBox>("TypeCombo").text(), "Trainer");
    EXPECT_EQ(control<ComboBox>("LevelCombo").text(), "medium");
    EXPECT_EQ(control<ComboBox>("CellTypeCombo").text(), "LiPo");
    EXPECT_EQ(state.PlaneData.Level, "medium");
    const std::pair<const char*, const char*> fields[] = {
        {"AUWText", "1000"},      {"WingAreaText", "25.0"},    {"WingNbText", "1"},
        {"PropNbText", "1"},      {"BladeNbText", "2"},        {"MotorNbText", "1"},
        {"WingSpanText", "1000"}, {"CzmaxText", "0.9"},        {"PropClearText", "10"},
        {"GBText", "1"},          {"ThrustRatioText", "0.65"}, {"SpeedRatioText", "2"},
        {"PropDiamText", "10"},   {"PropPitchText", "6.5"}};
    for (auto [name, shown] : fields) {
        EXPECT_EQ(text(name), shown) << name;
    }
    const std::pair<const char*, const char*> lines[] = {
        {"AUWUnit", "g"},
        {"WingAreaUnit", "dm2"},
        {"WingSpanUnit", "mm"},
        {"PropClearUnit", "inch"},
        {"PropDiamUnit", "inch"},
        {"WingLoadLine", "Wing load                40.0  g/dm2"},
        {"StallSpeedLine", "Stall speed               8.75  m/s"},
        {"CubicLoadLine", "Cubic wing load       8.0  kg/m3"},
        {"PowerRatioLine", "Power ratio                  101  W/kg"},
        {"PitchSpeedLine", "Pitch speed                17.5  m/s"},
        {"StaticThrustLine", "Static thrust                650  gf"},
        {"PowerOutLine", "Power out                   76  W"},
        {"PropRpmLine", "6327  rpm"},
        {"CellsLine", " 2S"},
        {"MotorSpeedLine", "Motor speed          6327  rpm"},
        {"CurrentLine", "Current                  13.7  A/motor"},
        {"PowerIntoLine", "Power into            101  W/motor"},
        {"MotorWeightLine", "Motor weight   40  g"},
        {"KvLine", "Kv                  1140  rpm/V"},
        {"TotalThrustLine", "Total static thrust   650  gf"},
        {"VoltageLine", "Voltage                  7.4  V"},
        {"TotalCurrentLine", "Total current          13.7  A"},
        {"TotalPowerLine", "Total power into    101  W"},
        {"WotLine", "75% / WOT"},
        {"MinutesLine", "10 minutes"},
        {"CapacityLine", "Total capacity        1708  mAh"},
        {"ClosestLabel", "Zelkari to be defined"},
    };
    for (auto [name, shown] : lines) {
        EXPECT_EQ(line(name), shown) << name;
    }
    EXPECT_EQ(control<Frame>("ClosestFrame").caption(),
              "Closest couple Zelkari motor reference  + propeller >> Main");
    // At the default level the ratios come from the table. The thrust ratio field is read-only,
    // and the cell count is automatic with its bar disabled.
    EXPECT_TRUE(control<TextBox>("ThrustRatioText").readOnly());
    EXPECT_EQ(control<CheckBox>("AutoCheck").value(), 1);
    const auto& cells = control<HScrollBar>("CellsScroll");
    EXPECT_FALSE(cells.enabled());
    EXPECT_EQ(cells.value(), 2);
    EXPECT_EQ(cells.max(), 15);
    EXPECT_EQ(control<HScrollBar>("WotScroll").value(), 75);
    EXPECT_EQ(control<HScrollBar>("MinutesScroll").value(), 10);
    EXPECT_TRUE(control<Button>("SearchCmd").enabled());
    // Accept and discard stay disabled, and the found list is empty, until a search runs.
    EXPECT_FALSE(control<Button>("AcceptCmd").enabled());
    EXPECT_FALSE(control<Button>("DiscardCmd").enabled());
    EXPECT_EQ(control<ComboBox>("FoundCombo").count(), 0);
    EXPECT_TRUE(dialogs.records().empty());
}

TEST_F(WizardTest, UnitsOfThePreferencesAreShown) {
    // Units are set before open(), since the fields are filled in them on opening. 1000 g shows as
    // 35.27 oz, a 1 m span as 3.281 foot (per-square-foot wing loading), and a 10 inch clearance
    // as 25.4 cm.
    state.UnitMass = MassUnit::Ounce;
    state.UnitWingLoading = WingLoadingUnit::OuncePerFoot2;
    state.UnitProp = PropUnit::Cm;
    state.UnitSpeed = SpeedUnit::KmPerHour;
    open();
    EXPECT_EQ(text("AUWText"), "35.27");
    EXPECT_EQ(line("AUWUnit"), "oz");
    EXPECT_EQ(text("WingAreaText"), "2.691");
    EXPECT_EQ(line("WingAreaUnit"), "foot2");
    EXPECT_EQ(text("WingSpanText"), "3.281");
    EXPECT_EQ(line("WingSpanUnit"), "foot");
    EXPECT_EQ(text("PropClearText"), "25.4");
    EXPECT_EQ(line("PropDiamUnit"), "cm");
    EXPECT_EQ(line("StallSpeedLine"), "Stall speed               31.5  km/h");
    // Typed in those units, stored in the working ones.
    enter("WingSpanText", "4");
    // 4 ft typed is stored as 4 / 3.28083 m.
    EXPECT_NEAR(state.PlaneData.WingSpan, 4 / 3.28083, 1e-6);
    enter("PropClearText", "30");
    // 30 cm typed is stored as 0.3 m.
    EXPECT_NEAR(state.PlaneData.PropClear, 0.3, 1e-7);
}

// Each list reruns the chain from its own step. The plane type sets the speed ratio, so the pitch
// speed grows about 1.5 times (17.5 to 26.26 m/s) for ratio 2 to 3. The level then scales both
// ratios, and the cell type changes the bar's range and the voltage.
TEST_F(WizardTest, ListsRunTheChainFromTheirStep) {
    open();
    control<ComboBox>("TypeCombo").userSelect(8); // Racer: speed ratio 3
    EXPECT_EQ(state.PlaneData.PlaneType, "Racer");
    EXPECT_EQ(text("SpeedRatioText"), "3");
    EXPECT_EQ(line("PitchSpeedLine"), "Pitch speed                26.26  m/s");
    control<ComboBox>("LevelCombo").userSelect(2); // powerful
    EXPECT_EQ(text("SpeedRatioText"), "3.6");
    EXPECT_EQ(text("ThrustRatioText"), "1.08");
    control<ComboBox>("CellTypeCombo").userSelect(3); // Nixx
    EXPECT_EQ(state.PlaneData.CellType, "Nixx");
    const auto& cells = control<HScrollBar>("CellsScroll");
    EXPECT_EQ(cells.min(), 5);
    EXPECT_EQ(cells.max(), 50);
    EXPECT_EQ(cells.value(), state.PlaneData.Cells);
    EXPECT_EQ(line("CellsLine"), " " + std::to_string(state.PlaneData.Cells) + "S");
    // Voltage equals the cell count: 1.0 V per cell for this chemistry.
    EXPECT_NEAR(wizard.result().Voltage, state.PlaneData.Cells * 1.0, 1e-12);
}

TEST_F(WizardTest, UserRatiosModeHandsTheRatiosToTheUser) {
    open();
    // Level index 3 hands the ratios to the user. Their labels turn red, the type list is
    // disabled, and the ratio fields accept typing.
    control<ComboBox>("LevelCombo").userSelect(3);
    EXPECT_EQ(control<Label>("ThrustRatioLabel").foreColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(control<Label>("SpeedRatioLabel").foreColor(), (Rgb{255, 0, 0}));
    EXPECT_EQ(control<Label>("LevelLabel").foreColor(), (Rgb{0, 0, 192}));
    EXPECT_FALSE(control<ComboBox>("TypeCombo").enabled());
    EXPECT_FALSE(control<Label>("TypeLabel").enabled());
    EXPECT_EQ(text("ThrustRatioText"), "0.65"); // the last type row's ratios stay
    ASSERT_EQ(enter("ThrustRatioText", "1"), UserResult::Done);
    EXPECT_EQ(line("StaticThrustLine"), "Static thrust                1000  gf");
    // 5 is capped at 3.
    enter("ThrustRatioText", "5");
    EXPECT_EQ(state.ThrustRatio, 3);
    // 1 is raised to 1.5.
    enter("SpeedRatioText", "1");
    EXPECT_EQ(state.SpeedRatio, 1.5);
    // -7 is taken as 7 and then capped at 6.
    enter("SpeedRatioText", "-7");
    EXPECT_EQ(state.SpeedRatio, 6);
    EXPECT_EQ(state.MotorPowerRatio, 2.5);

    // Back at a table level, the ratios return to the table row and their fields are locked again.
    control<ComboBox>("LevelCombo").userSelect(1); // the table again
    EXPECT_EQ(state.ThrustRatio, 0.65);
    EXPECT_TRUE(control<TextBox>("ThrustRatioText").readOnly());
    EXPECT_EQ(control<Label>("ThrustRatioLabel").foreColor(), (Rgb{0, 0, 192}));
    EXPECT_EQ(control<Label>("LevelLabel").foreColor(), (Rgb{255, 0, 0}));
    EXPECT_TRUE(control<ComboBox>("TypeCombo").enabled());
    // Enter in a read-only ratio field changes nothing.
    control<TextBox>("ThrustRatioText").userEnter();
    EXPECT_EQ(state.ThrustRatio, 0.65);
}

TEST_F(WizardTest, CellCountAutomaticOrByTheScrollBar) {
    open();
    auto& automatic = control<CheckBox>("AutoCheck");
    auto& cells = control<HScrollBar>("CellsScroll");
    // Unchecking Auto hands the count to the bar without changing it. The bar then drives the
    // voltage: 4 × 3.7 V = 14.8 V.
    automatic.userClick();
    EXPECT_EQ(state.CellsMode, "user");
    EXPECT_TRUE(cells.enabled());
    EXPECT_EQ(state.PlaneData.Cells, 2); // the last automatic count stays
    ASSERT_EQ(cells.userScroll(4), UserResult::Done);
    EXPECT_EQ(state.PlaneData.Cells, 4);
    EXPECT_EQ(line("VoltageLine"), "Voltage                  14.8  V");
    EXPECT_EQ(line("CellsLine"), " 4S");
    // A chemistry whose range starts higher moves the count with the bar.
    control<ComboBox>("CellTypeCombo").userSelect(4); // Alka 5..46
    // The count of 4 is below the new minimum and rises to 5, giving 5 × 1.1 V = 5.5 V.
    EXPECT_EQ(cells.value(), 5);
    EXPECT_EQ(state.PlaneData.Cells, 5);
    EXPECT_EQ(line("VoltageLine"), "Voltage                  5.5  V");
    // Back in automatic mode the bar is disabled again and the count is recomputed.
    automatic.userClick();
    EXPECT_EQ(state.CellsMode, "auto");
    EXPECT_FALSE(cells.enabled());
    EXPECT_EQ(state.PlaneData.Cells, 7); // 7.4 V of 1.1 V cells
    EXPECT_EQ(cells.value(), 7);
}

// Capacity scales with minutes and throttle. 1708 mAh at 10 minutes roughly doubles to 3417 at 20,
// and 3417 × 100 / 75 gives 4556 at full throttle.
TEST_F(WizardTest, ThrottleAndMinutesSetTheCapacity) {
    open();
    control<HScrollBar>("MinutesScroll").userScroll(20);
    EXPECT_EQ(state.FlightMinutes, 20);
    EXPECT_EQ(line("MinutesLine"), "20 minutes");
    EXPECT_EQ(line("CapacityLine"), "Total capacity        3417  mAh");
    control<HScrollBar>("WotScroll").userScroll(100);
    EXPECT_EQ(state.WotPercent, 100);
    EXPECT_EQ(line("WotLine"), "100% / WOT");
    EXPECT_EQ(line("CapacityLine"), "Total capacity        4556  mAh");
}

// A doubt raises one message box and marks the field and the wing-load line dark red, with a
// tooltip on the field. While the doubt lasts, later entries in any field add no box. The marks
// clear once the plane is fine, and a fresh doubt boxes again.
TEST_F(WizardTest, PlaneCheckBoxesOnceAndMarksWhileItLasts) {
    open();
    enter("AUWText", "2500");
    const std::string heavy = "Plane seems heavy for a trainer (weight > 2000g)" + br +
                              "Please check the All Up Weight value" + br +
                              "Wing load seems high, please check AUW and wing area";
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{heavy});
    EXPECT_EQ(control<TextBox>("AUWText").foreColor(), (Rgb{192, 0, 0}));
    EXPECT_EQ(control<Label>("WingLoadLine").foreColor(), (Rgb{192, 0, 0}));
    EXPECT_NE(control<TextBox>("AUWText").toolTip().find("heavy for a trainer"), std::string::npos);
    enter("AUWText", "2600"); // the same doubt: no second box
    enter("CzmaxText", "1.2");
    EXPECT_EQ(dialogs.messages().size(), 1u);
    enter("AUWText", "1000");
    EXPECT_EQ(control<TextBox>("AUWText").foreColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(control<Label>("WingLoadLine").foreColor(), (Rgb{0, 0, 0}));
    EXPECT_EQ(control<TextBox>("AUWText").toolTip(), "");
    enter("AUWText", "2500"); // a new start boxes again
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

TEST_F(WizardTest, IndoorWingLoadMessageBeginsWithALineBreak) {
    open();
    // The type change alone already raises one box; the indoor wing-load message must then come
    // second and start with the separator.
    control<ComboBox>("TypeCombo").userSelect(5); // 3D Indoor at 1000 g: heavy and loaded
    ASSERT_EQ(dialogs.messages().size(), 1u);
    enter("AUWText", "400");
    enter("WingAreaText", "10");
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages().back(),
              br + "Wing load seems high to fly indoor (ratio 2.00 / commonly used wing load)" +
                  br + "Please check also the wing area");
}

TEST_F(WizardTest, WarningsOffSilencesTheChecksButNotTheQuestions) {
    // Range clamping still applies (0 g becomes 10 g, Czmax 9 becomes 2), but no message is shown.
    // Only the propeller/motor question appears, answered by the queued No.
    state.WarningsOff = 1;
    open();
    enter("AUWText", "2500");
    enter("AUWText", "0");
    enter("CzmaxText", "9");
    dialogs.queueAnswer(false);
    enter("PropNbText", "2");
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].kind, DialogRecord::Kind::Question);
    EXPECT_EQ(state.PlaneData.AUW, 10);
    EXPECT_EQ(state.PlaneData.Czmax, 2);
}

// Opening never shows a box, even for a doubtful plane, and reopening puts
// every list, box and bar back where the plane left them.
TEST_F(WizardTest, ReopeningShowsThePlaneAsLeft) {
    // Every list, box and bar is moved away from its default before closing, so reopening must
    // restore each from the state. Only the throttle returns to its starting value.
    open();
    enter("AUWText", "2500");
    control<ComboBox>("TypeCombo").userSelect(8);     // Racer
    control<ComboBox>("LevelCombo").userSelect(2);    // powerful
    control<ComboBox>("CellTypeCombo").userSelect(2); // LiFe
    control<CheckBox>("AutoCheck").userClick();
    control<HScrollBar>("CellsScroll").userScroll(6);
    control<HScrollBar>("MinutesScroll").userScroll(25);
    control<HScrollBar>("WotScroll").userScroll(40);
    enter("WingNbText", "2");
    const WizardResult before = wizard.result();
    close();
    dialogs.clear();
    open();
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_EQ(control<ComboBox>("TypeCombo").text(), "Racer");
    EXPECT_EQ(control<ComboBox>("LevelCombo").text(), "powerful");
    EXPECT_EQ(control<ComboBox>("CellTypeCombo").text(), "LiFe");
    EXPECT_EQ(control<CheckBox>("AutoCheck").value(), 0);
    EXPECT_TRUE(control<HScrollBar>("CellsScroll").enabled());
    EXPECT_EQ(control<HScrollBar>("CellsScroll").value(), 6);
    // The LiFe range reaches 16 cells, against 15 for LiPo at start-up.
    EXPECT_EQ(control<HScrollBar>("CellsScroll").max(), 16);
    EXPECT_EQ(control<HScrollBar>("MinutesScroll").value(), 25);
    EXPECT_EQ(control<HScrollBar>("WotScroll").value(), 75); // the throttle starts at 75 %
    EXPECT_EQ(state.WotPercent, 75);
    EXPECT_EQ(text("AUWText"), "2500");
    EXPECT_EQ(text("WingNbText"), "2");
    // The same Kv shows that reopening recomputes the same result as before closing.
    EXPECT_EQ(wizard.result().Kv, before.Kv);
    EXPECT_EQ(line("CellsLine"), " 6S");
}

// Default plane and cell type texts not found in the lists fall back to Trainer and LiPo, and the
// level to medium.
TEST_F(WizardTest, FirstOpeningSelectsTheDefaultsForUnknownTexts) {
    InitPlaneDefaults(state);
    state.DefaultPlane.PlaneType = "Glider";
    state.DefaultPlane.CellType = "Lead";
    open();
    EXPECT_EQ(state.PlaneData.PlaneType, "Trainer");
    EXPECT_EQ(state.PlaneData.Level, "medium");
    EXPECT_EQ(state.PlaneData.CellType, "LiPo");
}

TEST_F(WizardTest, HelpShowsThirteenLines) {
    std::vector<std::tuple<std::string, double, double>> shown;
    WizardLinks links;
    // The injected link records what the Help menu asks to show: caption, height and width.
    links.showHelp = [&](const std::string& caption, double height, double width) {
        shown.emplace_back(caption, height, width);
    };
    wizard.setLinks(links);
    open();
    control<Menu>("HelpMnu").userClick();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(std::get<0>(shown[0]), "Help (wizard step 1)");
    EXPECT_EQ(state.HelpText, WizardHelpText(br));
    const std::string& help = state.HelpText;
    EXPECT_EQ(help.rfind("Step1 : red labels" + br, 0), 0u);
    EXPECT_NE(help.find(br + "Define the propeller clearance " + br), std::string::npos);
    EXPECT_EQ(help.substr(help.rfind(br)),
              br + "Go to the 'Preferences' menu for choosing the units");
    size_t breaks = 0;
    // Counts each occurrence of the two-character separator. Starting the next search at at + 1
    // cannot double-count, since "\n\r" cannot overlap itself.
    for (size_t at = help.find(br); at != std::string::npos; at = help.find(br, at + 1)) {
        ++breaks;
    }
    // 12 breaks separate 13 lines.
    EXPECT_EQ(breaks, 12u);
}

TEST_F(WizardTest, BackFromThePreferencesEverythingIsInTheNewUnits) {
    WizardLinks links;
    // The link changes units and air density while the wizard stays open. After the menu returns,
    // fields and lines are rewritten (2500 g is 88.18 oz), and the chain reruns with the thinner
    // air.
    links.showPreferences = [&] {
        state.UnitMass = MassUnit::Ounce;
        state.UnitThrust = ThrustUnit::OunceForce;
        state.AirDensity = 1.0;
    };
    wizard.setLinks(links);
    open();
    enter("AUWText", "2500");
    dialogs.clear();
    control<Menu>("PrefMnu").userClick();
    EXPECT_EQ(text("AUWText"), "88.18");
    EXPECT_EQ(line("StaticThrustLine"), "Static thrust                57.3  ozf");
    EXPECT_GT(wizard.result().Vstall, 8.75 * 1.1); // thinner air
    EXPECT_TRUE(dialogs.records().empty());        // the same doubt as before
}

// Closing leaves the gearbox, its 0.9001 efficiency, the 0.254 m (10 inch) diameter and the motor
// weight in the state.
TEST_F(WizardTest, ClosingLeavesThePlaneAndTheResultsInTheState) {
    open();
    enter("GBText", "4");
    // The power into the motors includes the gearbox loss, as voltage times
    // current does: 101 W / 0.9001.
    EXPECT_EQ(line("TotalPowerLine"), "Total power into    112  W");
    EXPECT_EQ(line("PowerIntoLine"), "Power into            112  W/motor");
    close();
    EXPECT_FALSE(wizard.window().loaded());
    EXPECT_EQ(state.PlaneData.GB, 4);
    EXPECT_NEAR(state.PlaneData.GBeff, 0.9001f, 1e-6);
    EXPECT_EQ(state.PlaneData.PropDiam, 0.254f);
    EXPECT_GT(state.PlaneData.MotorWeight, 0);
}

// Anything typed into any field, with lists, boxes and bars moved between:
// no crash, no number that is not finite in the state, every figure finite
// and positive and every input within its range.
TEST_F(WizardTest, RandomInputNeverBreaksTheFigures) {
    // Keeps check boxes from appearing during the 3000 trials.
    state.WarningsOff = 1;
    open();
    const char* fields[] = {"AUWText",       "WingAreaText", "WingNbText",      "PropNbText",
                            "BladeNbText",   "MotorNbText",  "WingSpanText",    "CzmaxText",
                            "PropClearText", "GBText",       "ThrustRatioText", "SpeedRatioText"};
    // Pieces cover empty text, signs, separators, overflow and underflow, control characters,
    // spaces, nan and inf, and values around float and 32-bit int limits. Zero to three of them
    // are joined per entry.
    const char* pieces[] = {
        "",           "0",          "-0",     "1",        "12.5",   "1,5",
        "1e308",      "-1e308",     "1e-308", "abc",      "1e3x",   "9999999999999999999999",
        ",",          ".",          "-",      "\x01\x02", "\t",     " 3 ",
        "1e38",       "4e38",       "nan",    "inf",      "0.0001", "0.0322",
        "2147483648", "-2147483648"};
    const char* lists[] = {"TypeCombo", "LevelCombo", "CellTypeCombo"};
    // A fixed seed, so a failing trial repeats with the same inputs.
    std::mt19937 rng(15);
    auto any = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    for (int trial = 0; trial < 3000; ++trial) {
        // Trials cycle in fives: one picks a random list entry, one toggles Auto and moves all
        // three bars, and three type into a random field.
        switch (trial % 5) {
        case 0: {
            auto& list = control<ComboBox>(lists[any(3)]);
            list.userSelect(static_cast<int>(any(list.items().size())));
            break;
        }
        case 1:
            control<CheckBox>("AutoCheck").userClick();
            // The bar values may fall outside a bar's range: 0..50 cells, 1..60 minutes, 10..100 %
            // throttle.
            control<HScrollBar>("CellsScroll").userScroll(static_cast<int>(any(51)));
            control<HScrollBar>("MinutesScroll").userScroll(static_cast<int>(1 + any(60)));
            control<HScrollBar>("WotScroll").userScroll(static_cast<int>(10 + any(91)));
            break;
        default: {
            std::string typed;
            for (size_t i = any(4); i > 0; --i) {
                typed += pieces[any(std::size(pieces))];
            }
            // Every 101st trial that types replaces the text with 5000 sevens, far beyond the
            // range of a double.
            if (trial % 101 == 0) {
                typed = std::string(5000, '7');
            }
            enter(fields[any(std::size(fields))], typed);
        }
        }
        // Checked after every action, so the first trial that breaks the state is the one
        // reported.
        const std::vector<std::string> bad = NonFiniteFields(state);
        ASSERT_TRUE(bad.empty()) << "trial " << trial << ": " << bad.front();
        const WizardResult& r = wizard.result();
        const double figures[] = {r.WingLoad,  r.Vstall,        r.PropPowerOut, r.PropDiam,
                                  r.PropPitch, r.WizardPropRpm, r.MotorWeight,  r.Voltage,
                                  r.Kv,        r.TotalCurrent,  r.Capacity,     r.PowerIntoMotors};
        for (double figure : figures) {
            // Each figure must be finite and strictly above zero.
            ASSERT_TRUE(std::isfinite(figure) && figure > 0) << "trial " << trial;
        }
        const PlaneData& p = state.PlaneData;
        // The same ranges the field table enforces, held after any mix of actions.
        ASSERT_TRUE(p.AUW >= 10 && p.AUW <= 40000) << p.AUW;
        ASSERT_TRUE(p.GB >= 1 && p.GB <= 12) << p.GB;
        ASSERT_TRUE(p.PropClear > 0 && p.PropClear <= 5) << p.PropClear;
        ASSERT_TRUE(p.PropNb >= 1 && p.PropNb <= 8 && p.MotorNb >= 1 && p.MotorNb <= 8);
        ASSERT_TRUE(p.BladeNb >= 2 && p.BladeNb <= 5);
        // Whatever the figures, these lines must never show a minus sign, nan or inf.
        for (const char* name : {"KvLine", "CapacityLine", "CurrentLine", "WingLoadLine"}) {
            const std::string& shown = line(name);
            ASSERT_EQ(shown.find_first_of("-"), std::string::npos) << shown;
            ASSERT_EQ(shown.find("nan"), std::string::npos) << shown;
            ASSERT_EQ(shown.find("inf"), std::string::npos) << shown;
        }
    }
}

} // namespace
// A search fills the found list with kFoundCount setups, selects the first item, copies it to the
// tooltip and enables Accept. The label counts, out of 10, the setups that meet the proposal.
TEST_F(WizardTest, SearchListsTheClosestCatalogSetups) {
    open();
    control<Button>("SearchCmd").userClick();
    const auto& list = control<ComboBox>("FoundCombo");
    const std::vector<FoundSetup>& found = wizard.found();
    ASSERT_EQ(list.count(), kFoundCount);
    EXPECT_EQ(list.index(), 0);
    EXPECT_EQ(list.items()[0].substr(0, 3), "1. ");
    EXPECT_EQ(list.toolTip(), list.items()[0]);
    EXPECT_TRUE(control<Button>("AcceptCmd").enabled());
    const auto meeting =
        std::count_if(found.begin(), found.end(), [](const FoundSetup& f) { return f.meets(); });
    EXPECT_EQ(line("ClosestLabel"), std::to_string(meeting) + " of 10 meet the proposal");
    // Items and found entries share indexes, so item k must describe found[k]; only setups that do
    // not meet the proposal carry " : ".
    for (int k = 0; k < list.count(); ++k) {
        // A near-miss says why.
        const bool reason = list.items()[k].find(" : ") != std::string::npos;
        EXPECT_EQ(reason, !found[k].meets()) << list.items()[k];
    }
}

} // namespace ziru
