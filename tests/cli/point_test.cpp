// ziru-calc point against the main window: the same setup typed into the
// window (through ziru-script) and given on the command line shows the same
// figures, digit for digit; then the checks of the values given, and the
// errors.

#include "calc_fixture.h"

#include <algorithm>

namespace ziru {
namespace {

// One setup described two ways: args follows "point --csv" on the command line, and scenario is
// the ziru-script text played in the main window before "dump Main". The first row leaves both
// empty, so the two sets of defaults are compared.
struct SameSetup {
    const char* name;
    std::vector<std::string> args; // ziru-calc point
    const char* scenario;          // the same, typed into the main window
};

// The motor row selects combo entry 41, which is ZK2810-9: the edited-motor test below reports
// that motor as number 41. Each row's scenario must reach the same state as its args, or the
// figures differ.
const SameSetup kSetups[] = {
    {"fresh start", {}, ""},
    {"motor, LiPo cells, generic propeller",
     {"--motor", "ZK2810-9", "--chemistry", "lipo", "--cells", "4", "--generic"},
     "select MotorCombo 41\nselect PackCombo 2\nscroll ScrollPack 4\nclick OptionProp(0)\n"},
    {"a generic size of its own",
     {"--motor", "15", "--generic", "7", "--blades", "3", "--kp", "1.2"},
     "select MotorCombo 15\nclick OptionProp(0)\nscroll ScrollProp 7\n"
     "type NblText 3\nenter NblText\ntype Kpower 1.2\nenter Kpower\n"},
    {"library propeller by name", {"--prop", "Align 10x6"}, "scroll ScrollProp 141\n"},
    {"custom motor from edited constants",
     {"--voltage", "11.1", "--kv", "1200", "--rm", "0.05", "--esc-current", "40", "--gear-ratio",
      "2", "--gear-eff", "95", "--time", "2"},
     // The time first: in the window it redraws the curves and the point but
     // chooses no propeller until the next change.
     "type TimeMotOnText 2\nenter TimeMotOnText\n"
     "select PackCombo 0\ntype VbatText 11.1\nenter VbatText\ntype KvText 1200\nenter KvText\n"
     "type RppText 0.05\nenter RppText\ntype ImaxESCText 40\nenter ImaxESCText\n"
     "type GBratioText 2\nenter GBratioText\ntype GBeffText 95\nenter GBeffText\n"},
    {"hot motor",
     {"--voltage", "20", "--time", "5", "--generic", "10"},
     "click OptionProp(0)\ntype TimeMotOnText 5\nenter TimeMotOnText\n"
     "select PackCombo 0\ntype VbatText 20\nenter VbatText\nscroll ScrollProp 10\n"},
    {"no propeller", {"--no-prop"}, "click OptionProp(2)\n"},
};

// For each setup, the CSV printed by ziru-calc must match the last dump of the window after the
// scenario has been played. ASSERT inside the loop ends the whole test at the first setup that
// fails to run, and SCOPED_TRACE names that setup.
TEST_F(CalcTest, PointShowsTheFiguresOfTheMainWindowDigitForDigit) {
    for (const SameSetup& row : kSetups) {
        SCOPED_TRACE(row.name);
        // The subcommand and --csv come first so that the row's options are parsed as options of
        // point.
        std::vector<std::string> args = {"point", "--csv"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        ProcessResult r = calc(args);
        ASSERT_EQ(r.status, 0) << r.err;
        // "dump Main" is appended after the scenario, so the dump is taken once every typed step
        // has been applied.
        expectFiguresOfTheWindow(r.out,
                                 lastDump(script(std::string(row.scenario) + "dump Main\n")));
    }
}

// The same situations that make the window warn must put the same text, word for word, into the
// JSON "warnings" array. A run with all defaults must give no warning and no input note.
TEST_F(CalcTest, PointWarnsAsTheMainWindowWarns) {
    Json hot = calcJson({"point", "--voltage", "20", "--time", "5", "--generic", "10"});
    // The emptiness check comes first so that element 0 is only read when it exists.
    ASSERT_FALSE(hot["warnings"].empty());
    EXPECT_EQ(hot["warnings"][0],
              "Motor temperature seems too high, reduce :\nthe propeller size\n"
              "or the Time motor ON\nor the source voltage (or number of battery cells)");
    // 0.12 is also the resistance that the "--ri 1" row in kChecked ends up using, and even that
    // value gives exactly one voltage-drop warning.
    Json sagging = calcJson({"point", "--ri", "0.12"});
    ASSERT_EQ(sagging["warnings"].size(), 1u);
    EXPECT_EQ(sagging["warnings"][0],
              "Battery voltage drop seems important, check its internal resistance");
    // A motor too fast for any propeller: no operating point, no figure.
    Json racing = calcJson({"point", "--kv", "100000"});
    ASSERT_EQ(racing["warnings"].size(), 1u);
    EXPECT_EQ(racing["warnings"][0],
              "The propeller would turn faster than 120000 rpm: lower Kv or voltage");
    // When there is no operating point the value is null, but the unit is still "A", so readers of
    // the JSON always find a unit.
    EXPECT_TRUE(racing["performance"]["current"]["value"].is_null());
    EXPECT_EQ(racing["performance"]["current"]["unit"], "A");
    Json quiet = calcJson({"point"});
    EXPECT_TRUE(quiet["warnings"].empty());
    EXPECT_TRUE(quiet["inputNotes"].empty());
}

// One value that the point subcommand checks: the args follow "point", and the test looks for an
// input note naming option whose message starts with message.
struct Checked {
    const char* name;
    std::vector<std::string> args;
    const char* option;
    const char* message; // its first line
    // True when the value was changed before use. A corrected row also makes the test pass 2 to
    // calcJson instead of 0.
    bool corrected;
    // A slash path from the JSON root, so "motor/Kv" is read as /motor/Kv.
    const char* figure; // group/quantity
    // The number the computation actually used after the check, for example 4 for a gear ratio
    // given as 0.25.
    double used;
};

// The two Kv rows show that the same warning can come with or without a correction: Kv 5 is raised
// to 10, while Kv 50 is kept. A diameter of "0,5" is read with the comma as a decimal point and
// then raised to 0.79. A voltage of -12 is used as 12.
const Checked kChecked[] = {
    {"Kv below the floor",
     {"--kv", "5"},
     "--kv",
     "warning : Kv < 100 rpm/V seems very low",
     true,
     "motor/Kv",
     10},
    {"low Kv kept",
     {"--kv", "50"},
     "--kv",
     "warning : Kv < 100 rpm/V seems very low",
     false,
     "motor/Kv",
     50},
    {"negative voltage",
     {"--voltage", "-12"},
     "--voltage",
     "the value is taken without its sign",
     true,
     "supply/voltage",
     12},
    {"voltage above the physical ceiling",
     {"--voltage", "600"},
     "--voltage",
     "warning : Vbat > 60 V , seems high and dangerous\nVbat = 500 V will be selected as the "
     "upper limit",
     true,
     "supply/voltage",
     500},
    {"pitch out of range",
     {"--pitch", "300"},
     "--pitch",
     "warning : Propeller pitch out of range\nPitch = 196.85 inch will be selected",
     true,
     "propeller/pitch",
     196.85},
    {"ESC below 5 A",
     {"--esc-current", "2"},
     "--esc-current",
     "warning : Imax ESC is down limited at 5A",
     true,
     "esc/maxCurrent",
     5},
    {"gear ratio below 1",
     {"--gear-ratio", "0.25"},
     "--gear-ratio",
     "warning : Gearbox ratio < 1 is not considered",
     true,
     "gearbox/ratio",
     4},
    {"gearbox efficiency above 100 %",
     {"--gear-eff", "150"},
     "--gear-eff",
     "warning : Gearbox efficiency > 100% is not considered",
     true,
     "gearbox/efficiency",
     100},
    {"too many cells",
     {"--cells", "20"},
     "--cells",
     "LiPo 3.7 V packs have 1 to 15 cells",
     true,
     "supply/cells",
     15},
    {"supply resistance too high",
     {"--ri", "1"},
     "--ri",
     "warning : Ri source seems very high, it will be decreased",
     true,
     "supply/resistance",
     0.12},
    {"blades",
     {"--blades", "12"},
     "--blades",
     "warning : maximum is 10 blades",
     true,
     "propeller/blades",
     10},
    {"Kp",
     {"--kp", "0.3"},
     "--kp",
     "warning : minimum range is K = 0.4",
     true,
     "propeller/Kp",
     0.4},
    {"comma as decimal point",
     {"--diameter", "0,5"},
     "--diameter",
     "warning : Propeller diameter too small",
     true,
     "propeller/diameter",
     0.79},
    {"air too hot",
     {"--temperature", "80"},
     "--temperature",
     "the air temperature is limited to -50 to 60 °C",
     true,
     "air/temperature",
     60},
    {"motor-on time of 0",
     {"--time", "0"},
     "--time",
     "a motor-on time of 0 is taken as 0.01",
     true,
     "performance/motorOnTime",
     0.01},
};

// Each row is run twice: once for JSON, where the note, its corrected flag and the used value are
// checked, and once for plain output, where standard error must carry the same message.
TEST_F(CalcTest, PointChecksEachValueAsTheWindowFieldDoes) {
    for (const Checked& row : kChecked) {
        SCOPED_TRACE(row.name);
        std::vector<std::string> args = {"point"};
        args.insert(args.end(), row.args.begin(), row.args.end());
        Json doc = calcJson(args, row.corrected ? 2 : 0);
        const Json& notes = doc["inputNotes"];
        // rfind(message, 0) can only match at position 0, so this is a starts-with test on the
        // note's message.
        auto note = std::find_if(notes.begin(), notes.end(), [&](const Json& n) {
            return n["option"] == row.option &&
                   n["message"].get<std::string>().rfind(row.message, 0) == 0;
        });
        ASSERT_NE(note, notes.end()) << notes;
        EXPECT_EQ((*note)["corrected"], row.corrected);
        // Adding "/" turns "propeller/pitch" into a JSON pointer that walks to
        // doc["propeller"]["pitch"].
        const Json& figure = doc[Json::json_pointer(std::string("/") + row.figure)];
        // A figure may be an object holding a value and a unit, or a plain number; both are read
        // as a double.
        const Json& value = figure.is_object() ? figure["value"] : figure;
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so a used value such as 196.85
        // only has to match to within rounding.
        EXPECT_DOUBLE_EQ(value.get<double>(), row.used);
        // The same on standard error, for a person.
        ProcessResult r = calc(args);
        // For a single-line message find returns npos, and substr(0, npos) keeps the whole
        // message.
        const std::string firstLine =
            std::string(row.message).substr(0, std::string(row.message).find('\n'));
        // Each note reaches the person as one line, "ziru-calc: <option>: <first line of the
        // message>".
        EXPECT_NE(r.err.find(std::string("ziru-calc: ") + row.option + ": " + firstLine),
                  std::string::npos)
            << r.err;
    }
}

// Changing Kv on catalog motor ZK2810-9 (number 41) turns it into the custom motor, number 0,
// named "# 41 modified". The --io change in the second run still leaves it as catalog motor 41.
TEST_F(CalcTest, EditedCatalogMotorBecomesTheCustomMotor) {
    Json edited = calcJson({"point", "--motor", "ZK2810-9", "--kv", "1200"});
    EXPECT_EQ(edited["motor"]["number"], 0);
    EXPECT_EQ(edited["motor"]["name"], "# 41 modified");
    // Within 1 % it stays the catalog motor.
    Json kept = calcJson({"point", "--motor", "ZK2810-9", "--io", "1.235"});
    EXPECT_EQ(kept["motor"]["number"], 41);
}

// The same physical inputs are given in both unit systems: 1000 m is about 3280.83 ft and 100 g is
// about 3.527 oz. The imperial altitude is shown rounded to 3281 ft. The air density must come out
// identical, so the conversion back lands on the same altitude. Current has no imperial form, so
// its whole object must be equal in both runs.
TEST_F(CalcTest, ImperialUnitsForWhatIsShownAndTyped) {
    Json metric = calcJson({"point", "--altitude", "1000", "--weight", "100", "--units", "metric"});
    Json imperial =
        calcJson({"point", "--altitude", "3280.83", "--weight", "3.527", "--units", "imperial"});
    EXPECT_EQ(metric["unitSystem"], "metric");
    EXPECT_EQ(imperial["air"]["altitude"]["unit"], "ft");
    EXPECT_EQ(imperial["air"]["altitude"]["value"], 3281);
    EXPECT_EQ(imperial["air"]["density"], metric["air"]["density"]);
    EXPECT_EQ(imperial["motor"]["weight"]["unit"], "oz");
    EXPECT_EQ(imperial["performance"]["thrust"]["unit"], "ozf");
    EXPECT_EQ(imperial["performance"]["temperature"]["unit"], "°F");
    EXPECT_EQ(metric["propeller"]["diameter"]["unit"], "cm");
    EXPECT_EQ(metric["performance"]["current"], imperial["performance"]["current"]);
}

// A command line that must be refused. args is the full command line including the subcommand, and
// message is a piece of text that must appear on standard error.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* message;
};

// Unknown names get the closest known name as a suggestion. A bare size such as "9x6" that matches
// propellers of several brands is refused rather than picking one. --voltage together with --cells
// is refused. The brand row runs the props subcommand rather than point.
const Refused kRefused[] = {
    {"unknown motor",
     {"point", "--motor", "ZK2814-13"},
     "unknown motor \"ZK2814-13\"; did you mean \"ZK2814-12\""},
    {"motor number beyond the catalog", {"point", "--motor", "200"}, "no motor number 200"},
    {"unknown propeller",
     {"point", "--prop", "APC 10x7"},
     "unknown propeller \"APC 10x7\"; did you mean \"APC 10x7 E\""},
    {"reference of several brands", {"point", "--prop", "9x6"}, "names several propellers"},
    {"propeller outside the brand",
     {"point", "--prop", "Align 10x6", "--brand", "APC"},
     "is not of brand APC"},
    {"unknown brand", {"props", "--brand", "apcc"}, "unknown brand \"apcc\"; did you mean \"APC\""},
    {"generic size", {"point", "--generic", "11"}, "--generic takes a size from 1 to 10"},
    {"unknown units", {"point", "--units", "nautical"}, "--units"},
    {"unknown option", {"point", "--volts", "12"}, "--volts"},
    {"not a number", {"point", "--kv", "12abc"}, "\"12abc\" is not a number"},
    {"voltage and cells", {"point", "--voltage", "12", "--cells", "3"}, "excludes"},
    {"no subcommand", {}, "subcommand"},
    {"missing project", {"open", "nowhere.zlc"}, "cannot read \"nowhere.zlc\""},
};

// A refusal means exit status 1, nothing at all on standard output (the first 200 characters are
// shown if there is any), and the row's text somewhere on standard error.
TEST_F(CalcTest, RefusesWhatItCannotComputeWithAMessage) {
    for (const Refused& row : kRefused) {
        SCOPED_TRACE(row.name);
        ProcessResult r = calc(row.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_TRUE(r.out.empty()) << r.out.substr(0, 200);
        EXPECT_NE(r.err.find(row.message), std::string::npos) << r.err;
    }
}

// Every subcommand's --help exits 0 and lists the --units, --json and --csv options. The top-level
// help must name the propellers subcommand.
TEST_F(CalcTest, HelpOfEverySubcommand) {
    for (const char* sub : {"point", "props", "curve", "open", "motors", "propellers"}) {
        SCOPED_TRACE(sub);
        ProcessResult r = calc({sub, "--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("--units"), std::string::npos);
        EXPECT_NE(r.out.find("--json"), std::string::npos);
        EXPECT_NE(r.out.find("--csv"), std::string::npos);
    }
    ProcessResult all = calc({"--help"});
    EXPECT_EQ(all.status, 0);
    EXPECT_NE(all.out.find("propellers"), std::string::npos);
}

} // namespace
} // namespace ziru
