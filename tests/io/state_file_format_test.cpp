/*
 * Tests the text format of project and settings files through WriteStateText and ReadStateText;
 * the only disk access is one stored reference file. Expected states are built line by line.
 * withLines copies chosen lines' values from a source, such as a randomized otherState or
 * DocumentedDefaults, into a base state. This makes each test state exactly which lines come from
 * the file and which take defaults. differences then reports any field that does not match bit for
 * bit. The cases cover exact output, the lines where settings differ from projects, truncated and
 * damaged lines, lenient parsing, other line ends, release titles, and texts that hold quotes or
 * line breaks.
 */
#include "io/documented_defaults.h"
#include "io/state_file_fixture.h"
#include "io/state_file_reader.h"
#include "io/state_file_writer.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <numeric>
#include <random>
#include <sstream>

namespace ziru {
namespace {

using test::differences;
using test::fileLines;
using test::fileText;
using test::knownState;
using test::kSaveDay;
using test::lineOf;

// The reader's messages are compared verbatim, so these texts must match it exactly.
const std::string kDamagedProject = "This data file is non compatible or corrupted";
const std::string kDamagedSettings = "Zelkari.ini data file is non compatible or corrupted";
const std::string kNewRelease = "New release, previous savings could be changed";

// Opens the file in binary mode so the CR LF ends in the reference data reach the comparison
// unchanged.
std::string readDataFile(const std::string& name) {
    std::ifstream in(std::string(ZIRU_IO_TEST_DATA) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The controls are taken from the state itself, so the project text depends on the state alone.
std::string projectText(const AppState& s) {
    return WriteStateText(s, StateFileKind::Project, test::controlsShowing(s), kSaveDay);
}

// A state that differs from the known one in the file's values.
AppState otherState(unsigned seed) {
    // The same seed gives the same state, so a failing case can be reproduced.
    AppState s = knownState();
    std::mt19937 rng(seed);
    test::randomizeLines(s, StateFileKind::Project, rng);
    return s;
}

// `base` with the values of `lines` (1-based) taken from `source`.
AppState withLines(AppState base, const AppState& source, StateFileKind kind,
                   const std::vector<int>& lines) {
    // Lines are numbered from 1 while the layout is indexed from 0, hence line - 1.
    for (int line : lines) {
        test::copyLineValue(LayoutOf(kind)[line - 1], source, base);
    }
    return base;
}

std::vector<int> linesExcept(int skipped) {
    std::vector<int> lines;
    for (int line = 1; line <= kStateFileLines; ++line) {
        if (line != skipped) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<int> allLines() {
    // No line is numbered 0, so nothing is left out.
    return linesExcept(0);
}

TEST(StateFileFormat, KnownProjectIsWrittenExactly) {
    std::string text = projectText(knownState());
    // Compared byte for byte with the stored file, so any change in formatting or rounding shows
    // up here.
    EXPECT_EQ(text, readDataFile("known_state.zlc"));

    std::vector<std::string> lines = fileLines(text);
    EXPECT_EQ(lines.size(), 58u);
    EXPECT_EQ(fileText(lines), text) << "every line, the last included, ends with CR LF";
    // The first LF comes right after the first CR, so no bare LF appears before a CR LF.
    EXPECT_EQ(text.find('\n'), text.find("\r\n") + 1);
    // The second line holds the save date in quotes, with the month first.
    EXPECT_EQ(lines[1], "\"03-07-2024\"");
}

TEST(StateFileFormat, SettingsDifferOnlyWhereTheirLinesDo) {
    AppState s = knownState();
    // Controls away from the state show which source each line is taken from.
    MainWindowControls controls{7, 9, 0};
    std::vector<std::string> project =
        fileLines(WriteStateText(s, StateFileKind::Project, controls, kSaveDay));
    std::vector<std::string> settings =
        fileLines(WriteStateText(s, StateFileKind::Settings, controls, kSaveDay));
    ASSERT_EQ(settings.size(), 58u);
    struct Row {
        int line;
        std::string project, settings;
    } rows[] = {
        {39, "2.5", "4"}, // GBratio, then the custom motor's own ratio
        {41, "0", "7"},   // MotorIndex, then the motor list's selection
        {45, "9", "9"},   // the propeller scroll bar in both
        {50, "0", "1"},   // the change-mode list, then PropLockMode
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.line);
        EXPECT_EQ(project[row.line - 1], row.project);
        EXPECT_EQ(settings[row.line - 1], row.settings);
    }
    for (int line = 1; line <= 58; ++line) {
        if (line != 39 && line != 41 && line != 50) {
            EXPECT_EQ(project[line - 1], settings[line - 1]) << "line " << line;
        }
    }
}

TEST(StateFileFormat, TruncatedProjectTakesDefaultsForWhatIsMissingAndWarnsOnce) {
    AppState before = knownState();
    AppState saved = otherState(1);
    std::vector<std::string> lines = fileLines(projectText(saved));
    lines.resize(20);

    AppState s = before;
    EXPECT_EQ(ReadStateText(fileText(lines), s, StateFileKind::Project),
              std::vector<std::string>{kDamagedProject});
    std::vector<int> first20(20), rest(38);
    std::iota(first20.begin(), first20.end(), 1);
    std::iota(rest.begin(), rest.end(), 21);
    AppState expected = withLines(before, saved, StateFileKind::Project, first20);
    expected = withLines(expected, DocumentedDefaults(), StateFileKind::Project, rest);
    EXPECT_EQ(differences(s, expected), std::vector<std::string>{});
    EXPECT_EQ(s.UnitTemp, saved.UnitTemp);
    EXPECT_EQ(s.MotorCatalog[0].Name, saved.MotorCatalog[0].Name);
    EXPECT_EQ(s.MotorCatalog[0].Style, saved.MotorCatalog[0].Style);
    EXPECT_EQ(s.MotorCatalog[0].Kv, DocumentedDefaults().MotorCatalog[0].Kv); // never 0
}

// A damaged line gives its value's documented default; every other line is
// read, and the damage is reported once.
TEST(StateFileFormat, UnreadableLinesTakeTheDocumentedDefault) {
    struct Row {
        const char* name;
        StateFileKind kind;
        const char* value; // documented name of the line's value
        std::string text;
    } rows[] = {
        {"Kv zero would stall the model", StateFileKind::Project, "Kv", "0"},
        {"Kv not a number", StateFileKind::Project, "Kv", "nan"},
        {"Vbat infinite", StateFileKind::Project, "Vbat", "inf"},
        {"Altitude beyond double", StateFileKind::Project, "Altitude", "1e999"},
        {"Tamb above the field's limit", StateFileKind::Project, "Tamb", "60.5"},
        {"Rpp below the field's limit", StateFileKind::Project, "Rpp", "0.0005"},
        {"Vo zero", StateFileKind::Settings, "Vo", "0"},
        {"gearbox efficiency zero", StateFileKind::Project, "GearEff", "0"},
        {"gearbox ratio zero", StateFileKind::Project, "GBratio", "0"},
        {"ESC current zero", StateFileKind::Project, "ImaxESC", "0"},
        {"total ratio zero", StateFileKind::Settings, "TotalRatio", "0"},
        {"single beyond its range", StateFileKind::Project, "Spare", "1e39"},
        {"unknown temperature unit", StateFileKind::Project, "UnitTemp", "\"K\""},
        {"unit in the wrong case", StateFileKind::Settings, "UnitMass", "\"G\""},
        {"text where a number is expected", StateFileKind::Project, "Ribat", "\"abc\""},
        {"number with a unit in a project", StateFileKind::Project, "Vbat", "12.6 V"},
        {"settings voltage without a number", StateFileKind::Settings, "Vbat", "\"abc\""},
        {"empty number line", StateFileKind::Project, "Iesc", ""},
        {"unknown propeller source", StateFileKind::Project, "PropSource", "\"propeller\""},
        {"unknown lower graph", StateFileKind::Settings, "LowerGraph", "\"power\""},
        {"negative list index", StateFileKind::Project, "PackIndex", "-1"},
        {"index past the pack list", StateFileKind::Project, "PackIndex", "8"},
        {"index past 16 bits", StateFileKind::Project, "LibMinIdx", "70000"},
        {"negative motor index", StateFileKind::Settings, "MotorIndex", "-3"},
        {"unknown edit code", StateFileKind::Project, "MotorEdited", "4"},
        {"change mode past the list", StateFileKind::Project, "PropLockMode", "2"},
        {"boolean in words", StateFileKind::Project, "StdAtmosphere", "yes"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppState before = knownState();
        AppState saved = otherState(2);
        // The layout gives the line that holds this value, so a row names a value instead of a
        // fixed line number.
        int line = lineOf(row.kind, row.value);
        std::vector<std::string> lines =
            fileLines(WriteStateText(saved, row.kind, test::controlsShowing(saved), kSaveDay));
        lines[line - 1] = row.text;

        AppState s = before;
        s.AppTitle = saved.AppTitle; // the settings title matches: no release message
        std::vector<std::string> expectedMessages{
            row.kind == StateFileKind::Project ? kDamagedProject : kDamagedSettings};
        EXPECT_EQ(ReadStateText(fileText(lines), s, row.kind), expectedMessages);
        // Every line but the damaged one comes from the file, and the damaged line takes its
        // documented default.
        AppState expected = withLines(before, saved, row.kind, linesExcept(line));
        expected = withLines(expected, DocumentedDefaults(), row.kind, {line});
        expected.AppTitle = saved.AppTitle;
        EXPECT_EQ(differences(s, expected), std::vector<std::string>{});
    }
}

// Values that a reading takes in, adjusted or read leniently.
TEST(StateFileFormat, LenientLinesAreTakenIn) {
    struct Row {
        const char* name;
        StateFileKind kind;
        const char* value;
        std::string text;
        std::function<void(const AppState&)> check;
    } rows[] = {
        {"project motor index past the catalog", StateFileKind::Project, "MotorIndex", "200",
         [](const AppState& s) { EXPECT_EQ(s.MotorIndex, s.MotorCount); }},
        {"settings motor index past the catalog", StateFileKind::Settings, "MotorIndex", "200",
         [](const AppState& s) { EXPECT_EQ(s.MotorIndex, s.MotorCount); }},
        {"settings voltage with a unit", StateFileKind::Settings, "Vbat", "12.6 V",
         [](const AppState& s) { EXPECT_EQ(s.Vbat, 12.6f); }},
        {"settings voltage in quotes", StateFileKind::Settings, "Vbat", "\"7.4\"",
         [](const AppState& s) { EXPECT_EQ(s.Vbat, 7.4f); }},
        {"text without quotes", StateFileKind::Project, "Language", "German",
         [](const AppState& s) { EXPECT_EQ(s.Language, "German"); }},
        {"text without its closing quote", StateFileKind::Project, "Name", "\"Big one",
         [](const AppState& s) { EXPECT_EQ(s.MotorCatalog[0].Name, "Big one"); }},
        {"number with a sign and an exponent", StateFileKind::Project, "Tamb", " +1.5E1 ",
         [](const AppState& s) { EXPECT_EQ(s.Tamb, 15); }},
        {"integer written with decimals", StateFileKind::Project, "ImaxESC", "40.0",
         [](const AppState& s) { EXPECT_EQ(s.ImaxESC, 40); }},
    };
    // Each row changes one line of knownState's own text. A read with no message plus the row's
    // check then isolates the lenient parse.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AppState s = knownState();
        std::vector<std::string> lines =
            fileLines(WriteStateText(s, row.kind, test::controlsShowing(s), kSaveDay));
        lines[lineOf(row.kind, row.value) - 1] = row.text;
        // These lines are accepted, so no damage is reported.
        EXPECT_EQ(ReadStateText(fileText(lines), s, row.kind), std::vector<std::string>{});
        row.check(s);
    }
}

TEST(StateFileFormat, LineEndsOtherThanCrLfAreRead) {
    AppState saved = otherState(3);
    std::string crlf = projectText(saved);
    // Files with only LF or only CR ends must load like the CR LF file, with no message.
    for (const char* end : {"\n", "\r"}) {
        std::string text;
        for (const std::string& line : fileLines(crlf)) {
            text += line + end;
        }
        AppState s = knownState();
        EXPECT_EQ(ReadStateText(text, s, StateFileKind::Project), std::vector<std::string>{});
        EXPECT_EQ(
            differences(s, withLines(knownState(), saved, StateFileKind::Project, allLines())),
            std::vector<std::string>{});
    }
}

TEST(StateFileFormat, AnotherTitleInTheSettingsIsANewReleaseAndLoadsAll) {
    AppState saved = otherState(4);
    // This title differs from the running state's title, so a settings read warns of a new release
    // but still loads every line.
    saved.AppTitle = "Zelkari_Ziru v3.07";
    std::string text =
        WriteStateText(saved, StateFileKind::Settings, test::controlsShowing(saved), kSaveDay);
    AppState before = knownState();
    AppState s = before;
    EXPECT_EQ(ReadStateText(text, s, StateFileKind::Settings),
              std::vector<std::string>{kNewRelease});
    AppState expected = withLines(before, saved, StateFileKind::Settings, allLines());
    // A settings read loads every line but keeps the running program's title.
    expected.AppTitle = before.AppTitle;
    EXPECT_EQ(differences(s, expected), std::vector<std::string>{});

    // A project's title is read back, never compared.
    s = before;
    EXPECT_EQ(ReadStateText(projectText(saved), s, StateFileKind::Project),
              std::vector<std::string>{});
    EXPECT_EQ(s.AppTitle, "Zelkari_Ziru v3.07");
}

TEST(StateFileFormat, SettingsRestoreTheTotalRatioButNotTheExternalGearbox) {
    AppState saved = knownState();
    saved.GBratio = 3;
    saved.TotalRatio = 3;
    std::string text =
        WriteStateText(saved, StateFileKind::Settings, test::controlsShowing(saved), kSaveDay);
    AppState s = test::startedState();
    ReadStateText(text, s, StateFileKind::Settings);
    // The external gearbox ratio falls back to 1 instead of the saved 3, while the total ratio of
    // 3 is taken.
    EXPECT_EQ(s.GBratio, 1.0f);
    EXPECT_EQ(s.TotalRatio, 3);
    EXPECT_EQ(s.MotorCatalog[0].GearRatio, saved.MotorCatalog[0].GearRatio);
}

TEST(StateFileFormat, QuotesAndLineBreaksInTextsCannotShiftLaterLines) {
    AppState saved = knownState();
    // Double quotes and a CR LF inside texts would close the quoted value early or split the line.
    saved.MotorCatalog[0].Name = "12\" \"special\"";
    saved.MotorCatalog[0].Style = "two\r\nlines";
    std::string text = projectText(saved);
    std::vector<std::string> lines = fileLines(text);
    ASSERT_EQ(lines.size(), 58u);
    EXPECT_EQ(lines[18], "\"12' 'special'\"");
    EXPECT_EQ(lines[19], "\"two  lines\"");

    AppState s = test::startedState();
    EXPECT_EQ(ReadStateText(text, s, StateFileKind::Project), std::vector<std::string>{});
    EXPECT_EQ(s.MotorCatalog[0].Name, "12' 'special'");
    EXPECT_EQ(s.MotorCatalog[0].Style, "two  lines");
    // TauTh follows the style line and StdAtmosphere comes near the end. Their correct values show
    // that no later line moved.
    EXPECT_EQ(s.MotorCatalog[0].TauTh, saved.MotorCatalog[0].TauTh);
    EXPECT_EQ(s.StdAtmosphere, true);
}

} // namespace
} // namespace ziru
