// Setups a user easily types that the model cannot answer: the window says
// why instead of showing figures no power train can reach.

#include "core/formats.h"
#include "scenario_fixture.h"

#include <algorithm>
#include <fstream>

namespace ziru {
namespace {

using testing::JsonValue;
using MainWindowScenario = testing::ScenarioTest;
using testing::number;
using testing::property;
using testing::text;
using testing::value;

const char* const kFigures[] = {"ImText",     "VmotText", "PinPText",   "POutPText",
                                "Motrpm",     "PrpmText", "ThrustText", "PitchSpmsText",
                                "TorqueText", "PeffText", "TempText"};

// No figure at all, every marker hidden, the indicator without a percentage.
void expectNoPoint(const JsonValue& dump) {
    for (const char* figure : kFigures) {
        EXPECT_EQ(text(dump, figure), "n.a.") << figure;
    }
    for (const char* marker : {"P_Mark0", "P_Mark", "W_mark"}) {
        EXPECT_FALSE(property(dump, marker, "visible").boolean) << marker;
    }
    EXPECT_EQ(text(dump, "EtaIndicator").find('%'), std::string::npos);
}

bool contains(const std::vector<std::string>& texts, const std::string& text) {
    return std::ranges::find(texts, text) != texts.end();
}

const std::string kStall = "The motor stalls: the propeller is too large for this motor and supply";
const std::string kOverspeed =
    "The propeller would turn faster than 120000 rpm: lower Kv or voltage";

TEST_F(MainWindowScenario, PropellerTooLargeStallsTheMotor) {
    for (const char* inches : {"26", "27"}) {
        SCOPED_TRACE(inches);
        std::vector<JsonValue> lines = run(std::string("click OptionProp(0)\ntype PdiamText ") +
                                           inches + "\nenter PdiamText\ndump Main\n");
        expectNoPoint(only(lines, "window").at(0));
        EXPECT_TRUE(contains(messages(lines), kStall));
    }
    // Back to a propeller the motor turns: figures again, markers shown.
    std::vector<JsonValue> lines = run("click OptionProp(0)\ntype PdiamText 27\nenter PdiamText\n"
                                       "type PdiamText 9\nenter PdiamText\ndump Main\n");
    const JsonValue dump = only(lines, "window").at(0);
    EXPECT_NE(text(dump, "ImText"), "n.a.");
    EXPECT_TRUE(property(dump, "P_Mark", "visible").boolean);
}

TEST_F(MainWindowScenario, ResistanceTheMotorCannotTurnAgainst) {
    for (const char* ohms : {"10", "11"}) {
        SCOPED_TRACE(ohms);
        std::vector<JsonValue> lines = run(std::string("select PackCombo 0\ntype VbatText 12\n"
                                                       "enter VbatText\ntype RppText ") +
                                           ohms + "\nenter RppText\ndump Main\n");
        const JsonValue dump = only(lines, "window").at(0);
        expectNoPoint(dump);
        EXPECT_EQ(text(dump, "PeakEffLabel"), "Peakeff  0.0% (computed)");
        EXPECT_EQ(messages(lines).back(),
                  "No operating point: the motor cannot turn on this supply, check Rm, Io, the "
                  "ESC consumption and the voltage");
    }
}

TEST_F(MainWindowScenario, ValuesKeptAfterAWarningStopAtTheirCeiling) {
    std::vector<JsonValue> lines =
        run("type IescText 1e308\nenter IescText\nstate\n"
            "type IescText 20\nenter IescText\ntype VbatText 1e308\nenter VbatText\nstate\n"
            "click OptionProp(0)\ntype PpitchText 1e308\nenter PpitchText\nstate\ndump Main\n");
    std::vector<JsonValue> states = only(lines, "CurMotor");
    std::vector<std::string> texts = messages(lines);
    EXPECT_EQ(value(states.at(0), {"Iesc"}), 10);
    EXPECT_TRUE(contains(texts, "warning : controler(ESC) current consumption seems very high\n\r"
                                "Own current = 10000 mA will be selected as the upper limit"));
    EXPECT_EQ(value(states.at(1), {"Vbat"}), 500);
    EXPECT_TRUE(contains(texts, "warning : Vbat > 60 V , seems high and dangerous\n\r"
                                "Vbat = 500 V will be selected as the upper limit"));
    EXPECT_FLOAT_EQ(value(states.at(2), {"CurProp", "Pitch"}), 5);
    EXPECT_TRUE(contains(texts, "warning : Propeller pitch out of range\n\r"
                                "Pitch = 196.85 inch will be selected as the upper limit"));
    // No figure of thirty digits: every one fits its field's pattern.
    const JsonValue dump = only(lines, "window").at(0);
    for (const char* figure : kFigures) {
        EXPECT_LE(text(dump, figure).size(), 9u) << figure << " " << text(dump, figure);
    }
}

TEST_F(MainWindowScenario, MotorTooFastForTheSolverShowsNoFiguresOfAnother) {
    std::vector<JsonValue> lines =
        run("state\ntype KvText 25000\nenter KvText\nstate\ndump Main\n");
    std::vector<JsonValue> states = only(lines, "CurMotor");
    expectNoPoint(only(lines, "window").at(0));
    EXPECT_TRUE(contains(messages(lines), kOverspeed));
    // "Auto" finds no propeller with a point: it stays where it was instead
    // of jumping to the first of the library.
    EXPECT_EQ(value(states.at(1), {"PropIdx"}), value(states.at(0), {"PropIdx"}));
    EXPECT_EQ(value(states.at(1), {"OpCurrent"}), 0);
}

TEST_F(MainWindowScenario, RefusedSettingsVoltageTakesTheDefaultNotZero) {
    // A settings file as the program writes it, with the voltage damaged and
    // the pack list on "To keep V", which keeps whatever voltage there is.
    std::vector<JsonValue> first = run("select PackCombo 0\nmenu QuitMnu\n", /*keepFolder=*/true);
    std::vector<std::string> lines;
    {
        std::ifstream in(dir / "work" / "Zelkari.ini", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
    }
    ASSERT_EQ(lines.size(), 58u);
    lines[14] = "\"abc\"\r";
    {
        std::ofstream out(dir / "work" / "Zelkari.ini", std::ios::binary);
        for (const std::string& line : lines) {
            out << line << '\n';
        }
    }
    std::vector<JsonValue> second = run("state\ndump Main\nmenu QuitMnu\n", true);
    EXPECT_TRUE(contains(messages(second), "Zelkari.ini data file is non compatible or corrupted"));
    const JsonValue s = only(second, "CurMotor").at(0);
    EXPECT_EQ(value(s, {"Vbat"}), 12); // the default motor's own test voltage
    EXPECT_EQ(text(only(second, "window").at(0), "PeakEffLabel").find("Inf"), std::string::npos);
    // Written back sound: the next start has no damage to report.
    std::vector<JsonValue> third = run("state\n", true);
    EXPECT_TRUE(messages(third).empty());
    EXPECT_EQ(value(only(third, "CurMotor").at(0), {"Vbat"}), 12);
}

TEST_F(MainWindowScenario, PropellerPanelFollowsTheKindAndThePeakEffButton) {
    std::vector<JsonValue> lines = run(
        // Generic, then no propeller: nothing to edit, nothing infinite.
        "click OptionProp(0)\nclick OptionProp(2)\ndump Main\n"
        // An edited generic propeller at the best position: "peak eff" off;
        // clicking it brings back the propeller the preselection sized.
        "click OptionProp(0)\ntype PdiamText 12\nenter PdiamText\ndump Main\n"
        "click Poptimum\ndump Main\n");
    std::vector<JsonValue> dumps = only(lines, "window");
    for (const char* field : {"PdiamText", "PpitchText", "NblText", "Kpower", "K2text"}) {
        EXPECT_FALSE(property(dumps[0], field, "enabled").boolean) << field;
    }
    EXPECT_EQ(text(dumps[0], "N100WText"), "n.a.");
    EXPECT_FALSE(property(dumps[1], "Poptimum", "value").boolean);
    EXPECT_EQ(text(dumps[1], "PdiamText"), "12");
    EXPECT_TRUE(property(dumps[2], "Poptimum", "value").boolean);
    EXPECT_NE(text(dumps[2], "PdiamText"), "12");
}

TEST_F(MainWindowScenario, HotMotorLimitIsLiftedAtTheNextPreselection) {
    std::vector<JsonValue> lines =
        run("click OptionProp(0)\ntype TimeMotOnText 5\nenter TimeMotOnText\n"
            "select PackCombo 0\ntype VbatText 20\nenter VbatText\n"
            "scroll ScrollProp 10\ndump Main\n"
            "type VbatText 11\nenter VbatText\ndump Main\n");
    std::vector<JsonValue> dumps = only(lines, "window");
    EXPECT_EQ(number(dumps[0], "ScrollProp", "max"), number(dumps[0], "ScrollProp", "value"));
    EXPECT_EQ(number(dumps[1], "ScrollProp", "max"), 10);
}

} // namespace
} // namespace ziru
