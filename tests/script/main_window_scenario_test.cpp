// The main window driven end to end by ziru-script, as a user would drive it,
// checked through what the runner prints.

#include "core/formats.h"
#include "scenario_fixture.h"

namespace ziru {
namespace {

using testing::JsonValue;
using MainWindowScenario = testing::ScenarioTest;
using testing::number;
using testing::property;
using testing::text;
using testing::value;

// The .at(0) calls throw when the run printed no dump or no state, so the test fails there instead
// of reading an empty value.
TEST_F(MainWindowScenario, FreshStartShowsTheFirstMotorAndTheBestPropeller) {
    std::vector<JsonValue> lines = run("dump Main\nstate\n");
    EXPECT_TRUE(only(lines, "message").empty());
    const JsonValue dump = only(lines, "window").at(0);
    const JsonValue s = only(lines, "CurMotor").at(0);
    EXPECT_EQ(number(dump, "MotorCombo", "index"), 1);
    EXPECT_EQ(number(dump, "PackCombo", "index"), 1);
    EXPECT_EQ(text(dump, "PackCombo"), "Auto");
    EXPECT_EQ(value(s, {"Vbat"}), value(s, {"CurMotor", "Vo"}));
    EXPECT_EQ(property(dump, "Poptimum", "value").boolean, true);
    EXPECT_EQ(value(s, {"PropIdx"}), value(s, {"BestLibIdx"}));
    // Every figure shown with its pattern.
    struct Shown {
        const char* control;
        std::initializer_list<const char*> global;
        const char* pattern;
        double scale = 1;
    };
    const Shown shown[] = {
        {"VbatText", {"Vbat"}, "##.###"},
        {"RibatText", {"Ribat"}, "#0.####"},
        {"ImaxESCText", {"ImaxESC"}, "###0"},
        {"RiESCText", {"RiESC"}, "#0.####"},
        {"IescText", {"Iesc"}, "#0.###", 1000},
        {"RppText", {"CurMotor", "Rpp"}, "#0.000#"},
        {"IoText", {"IoBat"}, "#0.000"},
        {"VoText", {"Vbat"}, "#0.000"},
        {"ImaxText", {"CurMotor", "Imax"}, "#0.###"},
        {"TimaxText", {"CurMotor", "Timax"}, "##0.0#"},
        {"GBratioText", {"GBratio"}, "#0.###"},
        {"GBeffText", {"GBeff"}, "##0.#", 100},
        {"ImText", {"OpCurrent"}, "##.###"},
        {"PrpmText", {"PropRpm"}, "####0"},
        {"ThrustText", {"OpThrust"}, "####0"},
        {"PeffText", {"OpEta"}, "###0.#", 100},
        {"PinPText", {"Pin"}, "###0.#"},
        {"POutPText", {"Pout"}, "###0.#"},
        {"TempText", {"Tmotor"}, "##0.#"},
        {"TimeMotOnText", {"TimeMotOn"}, "##0.0#"},
        {"N100WText", {"CurProp", "N100W"}, "#####0"},
        {"PeakEtaValue", {"EtaMax"}, "##0.#", 100},
        {"PeakCurrentValue", {"IetaMax"}, "#0.###"},
        {"DensityValue", {"AirDensity"}, "0.####"},
    };
    for (const Shown& f : shown) {
        SCOPED_TRACE(f.control);
        // FormatDot formats with a point whatever the locale, so the text must match the state
        // value to the digits the pattern allows.
        EXPECT_EQ(text(dump, f.control), FormatDot(value(s, f.global) * f.scale, f.pattern));
    }
    // The diameter is divided by 0.0254 before it is compared: 0.254 would show as "10".
    EXPECT_EQ(text(dump, "PdiamText"),
              FormatDot(value(s, {"CurProp", "Diameter"}) / 0.0254, "##0.##"));
    // ScanLabel shows min>value<max, each with three digits: min 1, value 4 and max 10 give
    // "001>004<010".
    EXPECT_EQ(text(dump, "ScanLabel"), FormatDot(number(dump, "ScrollProp", "min"), "000") + ">" +
                                           FormatDot(number(dump, "ScrollProp", "value"), "000") +
                                           "<" +
                                           FormatDot(number(dump, "ScrollProp", "max"), "000"));
}

// A first run finds the propeller range and the best index for motor 40. The second run then
// scrolls to the midpoint between the two: for low 1 and best 6 that gives kept = 3, by integer
// division.
TEST_F(MainWindowScenario, ChainFromMotorToPropellerToPack) {
    const std::string motor = "select MotorCombo 40\n";
    const JsonValue first = only(run(motor + "dump Main\n"), "window").at(0);
    int low = number(first, "ScrollProp", "min");
    int best = number(first, "ScrollProp", "value");
    int kept = (low + best) / 2;
    // The voltage is raised by 2% and formatted the way VbatText is typed, so the change shows in
    // dumps[1].
    const std::string slightlyMore = FormatDot(std::stod(text(first, "VbatText")) * 1.02, "#0.###");

    std::vector<JsonValue> lines = run(motor +
                                       "select PropLock 0\n" // "To keep #"
                                       "scroll ScrollProp " +
                                       std::to_string(kept) +
                                       "\ndump Main\n"
                                       "select PackCombo 0\n"
                                       "type VbatText " +
                                       slightlyMore + "\nenter VbatText\ndump Main\n" +
                                       "select PackCombo 2\nscroll ScrollPack 4\ndump Main\n"
                                       "click OptionProp(0)\ndump Main\n"
                                       "click OptionProp(2)\ndump Main\n"
                                       "click OptionProp(1)\ndump Main\n");
    std::vector<JsonValue> dumps = only(lines, "window");
    // The six dumps are: after the scroll, after the voltage, the 4S pack, and option buttons 0, 2
    // and 1.
    ASSERT_EQ(dumps.size(), 6u);
    // "To keep #": a small change of voltage keeps the propeller chosen.
    EXPECT_EQ(number(dumps[0], "ScrollProp", "value"), kept);
    EXPECT_FALSE(property(dumps[0], "Poptimum", "value").boolean);
    EXPECT_EQ(text(dumps[1], "PropText"), text(dumps[0], "PropText"));
    EXPECT_NE(text(dumps[1], "VbatText"), text(dumps[0], "VbatText"));
    // Four LiPo cells.
    EXPECT_EQ(text(dumps[2], "VbatText"), "14.8");
    EXPECT_EQ(text(dumps[2], "PackNb"), "4 S");
    // Generic, no load, and back to the library's best.
    EXPECT_EQ(text(dumps[3], "PropBrand"), "generic");
    EXPECT_EQ(number(dumps[3], "ScrollProp", "min"), 1);
    EXPECT_EQ(number(dumps[3], "ScrollProp", "max"), 10);
    EXPECT_TRUE(property(dumps[3], "Poptimum", "value").boolean);
    // With option 2 the figures that cannot be computed show "n.a." and the thrust shows 0.
    EXPECT_EQ(text(dumps[4], "Kpower"), "n.a.");
    EXPECT_EQ(text(dumps[4], "N100WText"), "n.a.");
    EXPECT_EQ(text(dumps[4], "ThrustText"), "0");
    EXPECT_EQ(text(dumps[4], "EtaIndicator"), " 0 % / etamax");
    EXPECT_TRUE(property(dumps[5], "Poptimum", "value").boolean);
}

// Generic propellers, five minutes on and 20 V on a 3S motor, then the largest propeller: together
// these must raise the temperature warning.
TEST_F(MainWindowScenario, HotMotorWarnsWithTheThreeRemedies) {
    std::vector<JsonValue> lines =
        run("click OptionProp(0)\ntype TimeMotOnText 5\nenter TimeMotOnText\n"
            "select PackCombo 0\ntype VbatText 20\nenter VbatText\n" // a 3S motor on 5S
            "scroll ScrollProp 10\ndump Main\n");
    std::vector<JsonValue> messages = only(lines, "message");
    ASSERT_FALSE(messages.empty());
    // The last message must name the three remedies, with its lines separated by "\n\r".
    EXPECT_EQ(messages.back().find("message")->text,
              "Motor temperature seems too high, reduce :\n\rthe propeller size\n\r"
              "or the Time motor ON\n\ror the source voltage (or number of battery cells)");
    const JsonValue dump = only(lines, "window").back();
    // The dump must show the scroll bar at its maximum, the position scrolled to.
    EXPECT_EQ(number(dump, "ScrollProp", "max"), number(dump, "ScrollProp", "value"));
}

} // namespace
} // namespace ziru
