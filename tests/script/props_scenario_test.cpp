// The propeller window driven by ziru-script: opening on the main window's
// propeller, the speed on its grid, the custom propeller in the window's own
// limits, and the list and figures following the preferences.

#include "core/formats.h"
#include "script/scenario_fixture.h"

#include <algorithm>

namespace ziru {
namespace {

using testing::flag;
using testing::JsonValue;
using testing::member;
using testing::number;
using testing::property;
using testing::text;
using testing::value;

// An empty subclass of the script fixture, naming this suite.
class PropsScenario : public testing::ScenarioTest {};

// Collects the text of each entry of a control's items property, in list order.
std::vector<std::string> items(const JsonValue& dump, const std::string& control) {
    std::vector<std::string> texts;
    for (const JsonValue& item : property(dump, control, "items").items) {
        texts.push_back(item.text);
    }
    return texts;
}

TEST_F(PropsScenario, OpensOnTheMainWindowsPropellerAtItsSpeed) {
    // The script prints a state and dumps Main, then opens and dumps the propeller window with its
    // own state. After closing, Main switches to OptionProp(0) and the window is opened again.
    const std::vector<JsonValue> lines = run("state\ndump Main\nmenu PropsMnu\ndump Props\nstate\n"
                                             "menu CloseMnu\nclick Main.OptionProp(0)\n"
                                             "menu PropsMnu\ndump Props\n");
    const JsonValue main = only(lines, "window").at(0);
    const JsonValue props = only(lines, "window").at(1);
    const JsonValue before = only(lines, "CurMotor").at(0);
    const JsonValue s = only(lines, "CurMotor").at(1);
    EXPECT_EQ(props.find("caption")->text, "Propeller calculator ( 296 props)");
    // The list has one more entry than the 296 in the caption, because position 0 is the "Custom"
    // entry. Library index n therefore sits at list position n, which is why the index equals
    // PropIdx.
    EXPECT_EQ(items(props, "PropsCombo").size(), 297u);
    EXPECT_EQ(number(props, "PropsCombo", "index"), value(before, {"PropIdx"}));
    // The entry text is the brand and the propeller name joined by two spaces, as Main shows them.
    EXPECT_EQ(text(props, "PropsCombo"), text(main, "PropBrand") + "  " + text(main, "PropText"));
    EXPECT_EQ(text(props, "PropNbref"), "# " + FormatDot(value(before, {"PropIdx"}), "0"));
    EXPECT_EQ(text(props, "N100WText"), text(main, "N100WText"));
    // The main window's speed on the scroll bar's grid of 2 rpm.
    EXPECT_NEAR(value(s, {"PropsRpm"}), value(before, {"PropRpm"}), 1);
    EXPECT_EQ(number(props, "RpmScroll", "value") * 2, value(s, {"PropsRpm"}));
    EXPECT_EQ(text(props, "RpmTxt"), FormatDot(value(s, {"PropsRpm"}), "####0"));
    EXPECT_EQ(text(props, "PowerTxt"), FormatDot(value(s, {"PropsPower"}), "####0.#"));
    EXPECT_EQ(text(props, "ThrustTxt"), FormatDot(value(s, {"PropsThrust"}), "####0"));
    EXPECT_EQ(text(props, "TorqTxt"), FormatDot(value(s, {"PropsTorque"}), "###0.#"));
    const double rpm = value(s, {"PropsRpm"});
    // Pitch speed is rpm × pitch / 60 and tip speed π × diameter × rpm / 60, both per second.
    EXPECT_EQ(text(props, "PspdTxt"),
              FormatDot(rpm * value(s, {"CurProp", "Pitch"}) / 60, "###0.#"));
    EXPECT_EQ(text(props, "TipSpdTxt"),
              FormatDot(value(s, {"CurProp", "Diameter"}) * 3.14159265 * rpm / 60, "###0.#"));
    // A library propeller's data cannot be edited.
    for (const char* field : {"PdiamTxt", "PpitchTxt", "NblTxt", "Kpower", "K2text", "HubTxt"}) {
        EXPECT_FALSE(flag(props, field, "enabled")) << field;
    }
    // A generic propeller in the main window: the list starts at its first entry.
    EXPECT_EQ(number(only(lines, "window").at(2), "PropsCombo", "index"), 1);
}

TEST_F(PropsScenario, SpeedFollowsTheScrollBarsGridWithinItsRange) {
    // Each typed speed is halved onto the bar and redisplayed as twice the position.
    const std::vector<JsonValue> lines =
        run("menu PropsMnu\n"
            "type RpmTxt 12345\nenter RpmTxt\ndump\n"      // 6172.5: to the even position
            "type RpmTxt 12344,9\nenter RpmTxt\ndump\n"    // the same position
            "type RpmTxt 30\nenter RpmTxt\ndump\n"         // below the range
            "type RpmTxt 60000\nenter RpmTxt\ndump\n"      // above it
            "enter RpmTxt\nscroll RpmScroll 100\ndump\n"); // untouched, then the bar
    EXPECT_EQ(messages(lines),
              (std::vector<std::string>{"warning : minimum range is rpm = 60",
                                        "warning : maximum range is rpm = 50000"}));
    const std::vector<JsonValue> dumps = only(lines, "window");
    // Pairs of bar value and shown text: 12344.9 / 2 = 6172.45 lands on the same 6172, and 30 rpm
    // goes to the floor of 60 at position 30. 60000 goes to the ceiling of 50000 at position
    // 25000, and position 100 shows 200.
    const std::pair<int, const char*> expected[] = {
        {6172, "12344"}, {6172, "12344"}, {30, "60"}, {25000, "50000"}, {100, "200"}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(number(dumps.at(i), "RpmScroll", "value"), expected[i].first) << i;
        EXPECT_EQ(text(dumps.at(i), "RpmTxt"), expected[i].second) << i;
    }
    // The allowed range is also given in the field's tooltip.
    EXPECT_EQ(property(dumps.at(0), "RpmTxt", "tooltip").text, "Range 60 upto 50000 rpm");

    // A main window turning faster than the bar reaches: the window opens at
    // its top. With warnings off, a correction is silent.
    const std::vector<JsonValue> fast = run("click OptionProp(2)\ntype KvText 5000\nenter KvText\n"
                                            "menu PropsMnu\nstate\ndump Props\n"
                                            "menu PrefMnu\nclick WarningOption(1)\nmenu CloseMenu\n"
                                            "type RpmTxt 30\nenter RpmTxt\ndump Props\n");
    EXPECT_GT(value(only(fast, "CurMotor").at(0), {"PropRpm"}), 50000);
    EXPECT_EQ(number(only(fast, "window").at(0), "RpmScroll", "value"), 25000);
    EXPECT_EQ(text(only(fast, "window").at(0), "RpmTxt"), "50000");
    EXPECT_TRUE(messages(fast).empty());
    EXPECT_EQ(text(only(fast, "window").at(1), "RpmTxt"), "60");
}

TEST_F(PropsScenario, CustomPropellerKeepsTheWindowsLimitsAndLeavesTheMainWindowAlone) {
    // Selecting position 296 and then 0 makes Custom copy propeller 296, and each later line tries
    // a limit. Main is activated between two dumps to check that its recomputing leaves the custom
    // propeller alone.
    const std::vector<JsonValue> lines =
        run("menu PropsMnu\nselect PropsCombo 296\nselect PropsCombo 0\ndump\n"
            "enter PdiamTxt\nenter Kpower\nstate\n" // untouched: nothing
            "type Kpower 1.7\nenter Kpower\ntype K2text 1.7\nenter K2text\n"
            "type NblTxt 0\nenter NblTxt\ntype NblTxt 12\nenter NblTxt\n"
            "type PdiamTxt 60\nenter PdiamTxt\n"
            "type PpitchTxt 0\nenter PpitchTxt\ndump\n"
            "type PdiamTxt 20\nenter PdiamTxt\nstate\n"
            "activate Main\nactivate Props\ndump\n"
            "type PpitchTxt 30\nenter PpitchTxt\ntype PdiamTxt 5\nenter PdiamTxt\n");
    const std::vector<JsonValue> dumps = only(lines, "window");
    const std::vector<JsonValue> states = only(lines, "CurMotor");
    const std::string br = "\n\r";
    // The messages come in typing order; K2text takes 1.7 without one, as the "1.7" shown below
    // proves.
    EXPECT_EQ(messages(lines), (std::vector<std::string>{
                                   "warning : maximum range is K = 1.5",
                                   "warning : minimum is 1 blade", "warning : maximum is 10 blades",
                                   "warning : Propeller diameter out of range" + br +
                                       "around 1.25 m (49.2 inch) will be selected",
                                   "warning : Propeller pitch = 0 : quasi no load " + br,
                                   "warning : Propeller diameter seems high vs the pitch" + br,
                                   "warning : Propeller pitch seems high vs the diameter" + br,
                                   "warning : Propeller diameter seems low vs the pitch" + br}));

    // "Custom" starts as the propeller shown last, its five fields open.
    EXPECT_EQ(text(dumps.at(0), "PdiamTxt"), "51.2");
    for (const char* field : {"PdiamTxt", "PpitchTxt", "NblTxt", "Kpower", "K2text"}) {
        EXPECT_TRUE(flag(dumps.at(0), field, "enabled")) << field;
    }
    for (const char* field : {"HubTxt", "BoreTxt", "ChordTxt", "BlareaTxt"}) {
        EXPECT_FALSE(flag(dumps.at(0), field, "enabled")) << field;
    }
    // 1.3 m shows as 51.2 because 1.3 / 0.0254 = 51.18 inch; likewise 1.25 m shows as 49.2.
    EXPECT_EQ(value(states.at(0), {"ZiruProp", "Diameter"}), 1.3);
    EXPECT_EQ(text(dumps.at(1), "Kpower"), "1.5");
    EXPECT_EQ(text(dumps.at(1), "K2text"), "1.7");
    EXPECT_EQ(text(dumps.at(1), "NblTxt"), "10");
    EXPECT_EQ(text(dumps.at(1), "PdiamTxt"), "49.2");
    // The no-load test: nothing absorbed, no speed for 100 W.
    EXPECT_EQ(text(dumps.at(1), "N100WText"), "n.a.");
    for (const char* figure : {"PowerTxt", "ThrustTxt", "TorqTxt"}) {
        EXPECT_EQ(text(dumps.at(1), figure), "0") << figure;
    }
    // The window's ratios are its own.
    EXPECT_EQ(value(states.at(1), {"DPratio"}), 1.6667);
    // The main window computed meanwhile: the custom propeller is still here.
    EXPECT_EQ(text(dumps.at(2), "PdiamTxt"), "20");
    EXPECT_EQ(text(dumps.at(2), "PpitchTxt"), "0");
}

TEST_F(PropsScenario, ListAndFiguresFollowThePreferencesOpenedFromTheWindow) {
    const std::vector<JsonValue> lines =
        run("menu PropsMnu\nselect PropsCombo 141\ndump\n"
            "menu PrefMnu\ntype ZText 3000\nclick PdimOption(1)\nclick SpeedOption(1)\n"
            "click ThrustOption(1)\nclick TorcOption(1)\nmenu CloseMenu\ndump Props\nstate\n"
            "menu PrefMnu\nselect PropFilterCombo 5\nmenu CloseMenu\ndump Props\n"
            "menu PrefMnu\nselect PropFilterCombo 2\nmenu CloseMenu\ndump Props\n");
    const std::vector<JsonValue> dumps = only(lines, "window");
    const JsonValue& all = dumps.at(0);
    const JsonValue& thinAir = dumps.at(1);
    const JsonValue& align = dumps.at(2);
    const JsonValue& gws = dumps.at(3);
    const JsonValue s = only(lines, "CurMotor").at(0);
    EXPECT_EQ(text(all, "PropsCombo"), "Align  10x6");

    // Back to the front, the window computes again in the new air and units.
    const double thinner = value(s, {"AirDensity"}) / 1.2097; // 3000 m against 100 m
    // Power scales with air density, so the figure at 3000 m is the earlier one times the density
    // ratio, within 0.1 for the one decimal shown.
    EXPECT_NEAR(std::stod(text(thinAir, "PowerTxt")), std::stod(text(all, "PowerTxt")) * thinner,
                0.1);
    // Thrust is shown in ounces-force: the stored value divided by 28.34952.
    EXPECT_EQ(text(thinAir, "ThrustTxt"),
              FormatDot(value(s, {"PropsThrust"}) / 28.34952, "###0.#"));
    // 10 inch × 2.54 = 25.4 cm.
    EXPECT_EQ(text(thinAir, "PdiamTxt"), "25.4");
    EXPECT_EQ(text(thinAir, "InchLabel(0)"), "cm");
    EXPECT_EQ(text(thinAir, "PsLabl"), "km/h");
    EXPECT_EQ(text(thinAir, "ThrLabl"), "ozf");
    EXPECT_EQ(text(thinAir, "TorqLabl"), "ozf.in");

    // The Align list, on the same propeller.
    EXPECT_EQ(align.find("caption")->text, "Propeller calculator ( 5 props)");
    const std::vector<std::string> aligned = items(align, "PropsCombo");
    // Five propellers plus the Custom entry, with every later entry starting with the brand and
    // two spaces.
    ASSERT_EQ(aligned.size(), 6u);
    EXPECT_TRUE(std::all_of(aligned.begin() + 1, aligned.end(),
                            [](const std::string& item) { return item.rfind("Align  ", 0) == 0; }));
    EXPECT_EQ(text(align, "PropsCombo"), "Align  10x6");
    // PropNbref shows the position in the filtered list, which here is the combo index.
    EXPECT_EQ(text(align, "PropNbref"),
              "# " + std::to_string(number(align, "PropsCombo", "index")));
    // Same propeller in the same air, so the same power.
    EXPECT_EQ(text(align, "PowerTxt"), text(thinAir, "PowerTxt"));

    // A list without that propeller starts at its first entry.
    EXPECT_EQ(gws.find("caption")->text, "Propeller calculator ( 41 props)");
    // The GWS list has no Align 10x6, so the window falls back to position 1.
    EXPECT_EQ(number(gws, "PropsCombo", "index"), 1);
    EXPECT_EQ(text(gws, "PropsCombo").rfind("GWS  ", 0), 0u);
}

} // namespace
} // namespace ziru
