// The preferences window driven by ziru-script: every choice, the air
// fields, the ratio of the optimum propeller, and what the main window and
// the next start make of them.

#include "core/drive.h"
#include "core/formats.h"
#include "script/scenario_fixture.h"

#include <cmath>

namespace ziru {
namespace {

using testing::flag;
using testing::JsonValue;
using testing::member;
using testing::number;
using testing::property;
using testing::text;
using testing::value;

// An empty subclass of the script fixture, giving these tests their own suite name.
class PreferencesScenario : public testing::ScenarioTest {};

// The non-default choice of every group and list, then the window opened again.
const std::string kEveryChoice = "menu PrefMnu\n"
                                 "click TunitOption(1)\nclick ZOption(1)\nclick WeOption(1)\n"
                                 "click MdimOption(0)\nclick SpeedOption(2)\nclick TorcOption(1)\n"
                                 "click ThrustOption(1)\nclick PdimOption(1)\n"
                                 "select WLCombo 2\nselect P_WCombo 1\nselect PropFilterCombo 3\n"
                                 "click BlackOption(1)\nclick WarningOption(1)\n"
                                 "menu CloseMenu\nstate\ndump Main\nmenu PrefMnu\ndump\n";

// kEveryChoice prints one state after closing, then dumps Main and the reopened window, so window
// 0 is Main and window 1 the preferences.
TEST_F(PreferencesScenario, EveryChoiceReachesTheMainWindowAndTheNextStart) {
    const std::vector<JsonValue> lines = run(kEveryChoice, true);
    const JsonValue s = only(lines, "CurMotor").at(0);
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"UnitTemp", "F"},
        {"UnitAlt", "ft"},
        {"UnitMass", "oz"},
        {"UnitDim", "inch"},
        {"UnitSpeed", "mph"},
        {"UnitTorque", "ozf.in"},
        {"UnitThrust", "ozf"},
        {"UnitProp", "cm"},
        {"UnitWingLoading", "oz/foot2"},
        {"UnitPowerLoading", "W/lb"},
        {"BrandFilter", "Graupner"}};
    // Each option maps to one label in the state, such as TunitOption(1) to "F" and ZOption(1) to
    // "ft".
    for (const auto& [global, label] : labels) {
        EXPECT_EQ(member(s, {global}).text, label) << global;
    }
    EXPECT_EQ(value(s, {"BlackOnWhite"}), 1);
    EXPECT_EQ(value(s, {"WarningsOff"}), 1);
    // The count of propellers left after PropFilterCombo 3 picks the brand expected in
    // BrandFilter.
    EXPECT_EQ(value(s, {"FilteredCount"}), 57);

    // The main window's displays, at its refresh on coming back to the front.
    const JsonValue main = only(lines, "window").at(0);
    // The air values are the same air in new units: 59 °F is 15 °C (15 × 9/5 + 32), and 328 ft is
    // 328 / 3.28083 ≈ 99.97 m.
    const std::vector<std::pair<const char*, const char*>> shown = {
        {"ThrLabel", "ozf"},      {"PSLabel", "mph"},     {"TorqLabel", "ozf.in"},
        {"AirTempUnit", "°F"},    {"AirTempValue", "59"}, {"AltitudeUnit", "ft"},
        {"AltitudeValue", "328"}, {"WeUnitLabel", "oz"},  {"InchLabel(0)", "cm"},
        {"warninglabel", ""}};
    for (const auto& [control, caption] : shown) {
        EXPECT_EQ(text(main, control), caption) << control;
    }
    EXPECT_EQ(property(main, "EtaI_Pict", "backColor").items.at(0).text, "255");

    // Opened again, the window shows every choice.
    const JsonValue prefs = only(lines, "window").at(1);
    for (const char* option : {"TunitOption(1)", "ZOption(1)", "WeOption(1)", "MdimOption(0)",
                               "SpeedOption(2)", "TorcOption(1)", "ThrustOption(1)",
                               "PdimOption(1)", "BlackOption(1)", "WarningOption(1)"}) {
        // flag reads each option's value property, and every non-default option must be the
        // selected one.
        EXPECT_TRUE(flag(prefs, option, "value")) << option;
    }
    EXPECT_EQ(number(prefs, "WLCombo", "index"), 2);
    EXPECT_EQ(number(prefs, "P_WCombo", "index"), 1);
    EXPECT_EQ(text(prefs, "PropFilterCombo"), "Graupner");

    // The next start keeps them: the units in the settings file, the rest in
    // the preferences file.
    const JsonValue next = only(run("state\n", true), "CurMotor").at(0);
    for (const auto& [global, label] : labels) {
        EXPECT_EQ(member(next, {global}).text, label) << global;
    }
    EXPECT_EQ(value(next, {"BlackOnWhite"}), 1);
    EXPECT_EQ(value(next, {"WarningsOff"}), 1);
}

// Fahrenheit is chosen before typing, so 68 and 200 are read as °F, and each unit switch
// redisplays the stored value. -500 is typed after returning to metres, "20,5" is committed by
// leaving the field, and ISA_Check is clicked at 1000 m.
TEST_F(PreferencesScenario, AirFieldsConvertBothWaysAndStayInRange) {
    const std::vector<JsonValue> lines = run("menu PrefMnu\n"
                                             "click TunitOption(1)\ntype TambText 68\n"
                                             "enter TambText\nstate\n"
                                             "type TambText 200\nenter TambText\nstate\ndump\n"
                                             "click TunitOption(0)\ndump\n"
                                             "click ZOption(1)\ntype ZText 40000\n"
                                             "enter ZText\nstate\ndump\n"
                                             "click ZOption(0)\ntype ZText -500\nenter ZText\n"
                                             "type TambText 20,5\nleave TambText\nstate\n"
                                             "type ZText 1000\nenter ZText\n"
                                             "click ISA_Check\nstate\ndump\n");
    const std::vector<JsonValue> states = only(lines, "CurMotor");
    const std::vector<JsonValue> dumps = only(lines, "window");
    EXPECT_TRUE(only(lines, "message").empty()) << "the air is corrected silently";
    // 68 °F = (68 − 32) × 5/9 = 20 °C, compared with a tolerance since the conversion is in
    // floating point.
    EXPECT_NEAR(value(states.at(0), {"Tamb"}), 20, 1e-12);
    // 200 °F is about 93 °C, above the 60 °C ceiling. In Fahrenheit the ceiling reads 140 (60 ×
    // 9/5 + 32), in Celsius 60.
    EXPECT_EQ(value(states.at(1), {"Tamb"}), 60);
    EXPECT_EQ(text(dumps.at(0), "TambText"), "140");
    EXPECT_EQ(text(dumps.at(1), "TambText"), "60");
    // 40000 ft is capped at 32808 ft and stored in metres as 32808 / 3.28083 ≈ 10000 m.
    EXPECT_NEAR(value(states.at(2), {"Altitude"}), 32808 / 3.28083, 1e-9);
    EXPECT_EQ(text(dumps.at(2), "ZText"), "32808");
    // −500 m is raised to the −200 m floor, and 20.5 shows the decimal comma read as a point.
    EXPECT_EQ(value(states.at(3), {"Altitude"}), -200);
    EXPECT_EQ(value(states.at(3), {"Tamb"}), 20.5);

    // The standard atmosphere at 1000 m: the temperature follows the altitude.
    const JsonValue& isa = states.at(4);
    // Sea level 15 °C minus the drop expected at 1000 m gives about 8.51 °C, shown to one decimal
    // as "8.5".
    const double T = 15 - 6.492255;
    EXPECT_EQ(member(isa, {"StdAtmosphere"}).boolean, true);
    EXPECT_NEAR(value(isa, {"Tamb"}), T, 1e-12);
    EXPECT_NEAR(value(isa, {"AirDensity"}), AirDensityAt(1000, T), 1e-12);
    EXPECT_EQ(text(dumps.at(3), "TambText"), "8.5");
    // With the standard atmosphere on, the temperature field is disabled, since the temperature is
    // derived from the altitude.
    EXPECT_FALSE(flag(dumps.at(3), "TambText", "enabled"));
    EXPECT_EQ(text(dumps.at(3), "AirDLabel"), "Air density             " +
                                                  FormatDot(AirDensityAt(1000, T), "0.####") +
                                                  "     kg/m3");
}

// TambText and ZText are typed but never committed. If closing checked the altitude before reading
// the temperature, the density would use the old temperature and miss AirDensityAt(2000, 25).
TEST_F(PreferencesScenario, ClosingReadsEveryFieldBeforeCheckingAny) {
    // Neither field committed: closing takes both, the temperature too.
    const std::vector<JsonValue> lines =
        run("menu PrefMnu\ntype TambText 25\ntype ZText 2000\nmenu CloseMenu\nstate\ndump Main\n");
    const JsonValue s = only(lines, "CurMotor").at(0);
    EXPECT_EQ(value(s, {"Tamb"}), 25);
    EXPECT_EQ(value(s, {"Altitude"}), 2000);
    EXPECT_NEAR(value(s, {"AirDensity"}), AirDensityAt(2000, 25), 1e-12);
    const JsonValue main = only(lines, "window").at(0);
    EXPECT_EQ(text(main, "AirTempValue"), "25");
    EXPECT_EQ(text(main, "AltitudeValue"), "2000");
}

TEST_F(PreferencesScenario, AnUntouchedRatioLeavesTheMainWindowsPropeller) {
    // "To keep #" with a library propeller other than the best one.
    const JsonValue before = only(run("dump Main\n"), "window").at(0);
    // Three scroll positions below the current one, so the kept library propeller differs from the
    // one Main showed first.
    const int kept = number(before, "ScrollProp", "value") - 3;
    const std::string keep = "select PropLock 0\nscroll ScrollProp " + std::to_string(kept) + "\n";
    const std::vector<JsonValue> lines =
        run(keep + "dump Main\nmenu PrefMnu\nclick ThrustOption(1)\nenter DovPText\n"
                   "menu CloseMenu\ndump Main\nstate\n");
    const std::vector<JsonValue> dumps = only(lines, "window");
    EXPECT_TRUE(flag(dumps.at(1), "OptionProp(1)", "value"));
    EXPECT_EQ(number(dumps.at(1), "ScrollProp", "value"), kept);
    EXPECT_EQ(text(dumps.at(1), "PropText"), text(dumps.at(0), "PropText"));
    EXPECT_EQ(text(dumps.at(1), "ThrLabel"), "ozf");
    const JsonValue s = only(lines, "CurMotor").at(0);
    // 1.6667 stays both as the ratio in use and as its default.
    EXPECT_EQ(value(s, {"DPratio"}), 1.6667);
    EXPECT_EQ(value(s, {"DPratioDefault"}), 1.6667);
}

TEST_F(PreferencesScenario, ANewRatioSwitchesToTheOptimumAndOutlivesMotorsAndStarts) {
    // "1,3" is typed but not committed, so closing reads it; the state after MotorCombo 5 shows
    // whether a motor choice resets the ratio.
    const std::vector<JsonValue> lines = run("select PropLock 0\nmenu PrefMnu\n"
                                             "type DovPText 1,3\nmenu CloseMenu\n"
                                             "dump Main\nstate\nselect MotorCombo 5\nstate\n",
                                             true);
    const JsonValue main = only(lines, "window").at(0);
    // A changed ratio moves Main to the generic propeller option with the optimum selected.
    EXPECT_TRUE(flag(main, "OptionProp(0)", "value"));
    EXPECT_TRUE(flag(main, "Poptimum", "value"));
    const std::vector<JsonValue> states = only(lines, "CurMotor");
    const JsonValue& s = states.at(0);
    EXPECT_EQ(value(s, {"DPratio"}), 1.3);
    EXPECT_EQ(value(s, {"DPratioDefault"}), 1.3);
    EXPECT_EQ(member(s, {"PropSource"}).text, "generic");
    // The most efficient generic propeller, sized with the new ratio.
    const double D = value(s, {"CurProp", "Diameter"});
    // Generic pitch is diameter / 1.3, so for a diameter of 13 the pitch is 10.
    EXPECT_NEAR(value(s, {"CurProp", "Pitch"}), D / 1.3, 1e-6);
    EXPECT_EQ(value(s, {"PropIdx"}), value(s, {"BestGenericIdx"}));
    EXPECT_EQ(value(states.at(1), {"DPratio"}), 1.3) << "a motor choice keeps the ratio";

    // A third run starts from the files written above: the ratio and its text "1.3" survive the
    // restart.
    const std::vector<JsonValue> next = run("state\nmenu PrefMnu\ndump\n", true);
    EXPECT_EQ(value(only(next, "CurMotor").at(0), {"DPratio"}), 1.3);
    EXPECT_EQ(text(only(next, "window").at(0), "DovPText"), "1.3");
}

TEST_F(PreferencesScenario, RatioCorrectionsAreAnnouncedUnlessWarningsAreOff) {
    // Four corrections: 0.5 is raised to 0.9 with a warning, 1.23456 is rounded to 1.235, −1.5
    // becomes 1.5, and after warnings are turned off, 3 is lowered to 2.3.
    const std::vector<JsonValue> lines = run("menu PrefMnu\n"
                                             "type DovPText 0.5\nenter DovPText\nstate\n"
                                             "type DovPText 1.23456\nenter DovPText\nstate\n"
                                             "type DovPText -1.5\nenter DovPText\nstate\n"
                                             "click WarningOption(1)\n"
                                             "type DovPText 3\nenter DovPText\nstate\ndump\n");
    // Only the first correction is announced: the rounding and the sign change are silent, and the
    // last one is silenced by WarningsOff.
    EXPECT_EQ(messages(lines),
              std::vector<std::string>{"warning : Propeller diam/pitch too small\n\r"
                                       "0.9 will be selected"});
    const std::vector<JsonValue> states = only(lines, "CurMotor");
    const double stored[] = {0.9, 1.235, 1.5, 2.3};
    for (size_t i = 0; i < std::size(stored); ++i) {
        EXPECT_EQ(value(states.at(i), {"DPratio"}), stored[i]);
        EXPECT_EQ(value(states.at(i), {"DPratioDefault"}), stored[i]);
    }
    // The dump after the last state shows the corrected 2.3, not the typed 3.
    EXPECT_EQ(text(only(lines, "window").at(0), "DovPText"), "2.3");
}

} // namespace
} // namespace ziru
