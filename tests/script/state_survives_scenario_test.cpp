// What the user set comes back: after a restart in the same folder, and
// after a project is opened.

#include "scenario_fixture.h"

#include <fstream>
#include <sstream>

namespace ziru {
namespace {

using testing::flag;
using testing::JsonValue;
using testing::number;
using testing::text;
using testing::value;
using StateSurvivesScenario = testing::ScenarioTest;

// Returns the last of the lines that only() gives for the "window" key, which are the dumps.
// back() needs at least one, so every scenario using this must dump at least once.
JsonValue lastDump(const std::vector<JsonValue>& lines) {
    return StateSurvivesScenario::only(lines, "window").back();
}
// Same for the lines carrying "CurMotor", which the "state" command prints; the scenario must
// contain at least one "state".
JsonValue lastState(const std::vector<JsonValue>& lines) {
    return StateSurvivesScenario::only(lines, "CurMotor").back();
}

// Reads the file in binary mode so CR bytes reach the caller unchanged.
std::string fileText(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// Splits on LF and cuts each line at its first CR, so a file written with CR LF endings comes back
// as plain lines.
std::vector<std::string> fileLines(const std::filesystem::path& path) {
    std::vector<std::string> lines;
    std::istringstream in(fileText(path));
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line.substr(0, line.find('\r')));
    }
    return lines;
}

// Writes each line followed by end, CR LF unless given otherwise; binary mode keeps those bytes
// exactly as given on every platform.
void writeLines(const std::filesystem::path& path, const std::vector<std::string>& lines,
                const char* end = "\r\n") {
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << end;
    }
}

// The figures a user compares after coming back.
const char* const kShown[] = {"MotorCombo", "KvText",      "VbatText",  "ImaxESCText",
                              "RiESCText",  "GBratioText", "PropBrand", "PropText",
                              "PdiamText",  "PpitchText",  "NblText",   "Kpower",
                              "ImText",     "ThrustText",  "TempText",  "EtaIndicator"};

// Compares the shown text of every kShown control; the control name is streamed so a failure says
// which figure differs.
void expectSameFigures(const JsonValue& before, const JsonValue& after) {
    for (const char* control : kShown) {
        EXPECT_EQ(text(after, control), text(before, control)) << control;
    }
}

// The first run types Kv 1500 and quits. The second must show catalog entry 0 renamed "# 1
// modified", carrying the typed Kv both on screen and in the state.
TEST_F(StateSurvivesScenario, CustomMotorComesBackAtTheNextStart) {
    run("type KvText 1500\nenter KvText\nmenu QuitMnu\n", true);
    const std::vector<JsonValue> next = run("dump Main\nstate\nmenu QuitMnu\n", true);
    const JsonValue dump = lastDump(next);
    EXPECT_EQ(number(dump, "MotorCombo", "index"), 0);
    EXPECT_EQ(text(dump, "MotorCombo"), "# 1 modified");
    EXPECT_EQ(text(dump, "KvText"), "1500");
    EXPECT_EQ(value(lastState(next), {"CurMotor", "Kv"}), 1500);
    // The settings file keeps it, not the default motor.
    EXPECT_EQ(fileLines(workDir() / "Zelkari.ini").at(26), "1500");
}

// The generic propeller is chosen with OptionProp(0), and its diameter and blade count are typed.
// After a restart the option must still be on and every compared figure must match the dump taken
// just before quitting.
TEST_F(StateSurvivesScenario, GenericPropellerComesBackAsItWasEdited) {
    const JsonValue before = lastDump(run("click OptionProp(0)\ntype PdiamText 9.5\n"
                                          "enter PdiamText\ntype NblText 3\nenter NblText\n"
                                          "dump Main\nmenu QuitMnu\n",
                                          true));
    const JsonValue after = lastDump(run("dump Main\n", true));
    EXPECT_TRUE(flag(after, "OptionProp(0)", "value"));
    EXPECT_EQ(text(after, "PdiamText"), "9.5");
    EXPECT_EQ(text(after, "NblText"), "3");
    expectSameFigures(before, after);
}

TEST_F(StateSurvivesScenario, LibraryPropellerKeptByToKeepComesBackItself) {
    // A first run reads the scroll bar's lowest position with PropLock at entry 0, so the chosen
    // position low + 2 lies in range whatever the library holds: for a minimum of 1 it scrolls to
    // 3.
    const int low = number(lastDump(run("select PropLock 0\ndump Main\n")), "ScrollProp", "min");
    const std::string position = std::to_string(low + 2);
    const JsonValue before = lastDump(run("select PropLock 0\nscroll ScrollProp " + position +
                                              "\ndump Main\n"
                                              "menu QuitMnu\n",
                                          true));
    const JsonValue after = lastDump(run("dump Main\n", true));
    EXPECT_EQ(number(after, "ScrollProp", "value"), low + 2);
    // The PropLock caption expected after the restart.
    EXPECT_EQ(text(after, "PropLock"), "To keep #");
    expectSameFigures(before, after);
}

// The typed ESC limits, pack choice, voltage and generic propeller are saved to a project. A later
// run first changes both motor and propeller and then opens the project, so matching figures show
// the project's values replaced those changes.
TEST_F(StateSurvivesScenario, ProjectKeepsTheTypedEscGenericPropellerAndVoltage) {
    const std::string project = (dir / "mine.zlc").string();
    const JsonValue saved =
        lastDump(run("type ImaxESCText 60\nenter ImaxESCText\ntype RiESCText 0.005\n"
                     "enter RiESCText\nselect PackCombo 2\ntype VbatText 12\nenter VbatText\n"
                     "click OptionProp(0)\ndump Main\nfile " +
                     project + "\nmenu SaveMnu\nclick FileCmd\n"));
    // Something else first, then the project.
    const JsonValue opened = lastDump(run("select MotorCombo 30\nscroll ScrollProp 80\nfile " +
                                          project + "\nmenu OpenMnu\nclick FileCmd\ndump Main\n"));
    // The typed ESC limits and voltage must be restored exactly as typed, without reformatting.
    EXPECT_EQ(text(opened, "ImaxESCText"), "60");
    EXPECT_EQ(text(opened, "RiESCText"), "0.005");
    EXPECT_EQ(text(opened, "VbatText"), "12");
    EXPECT_EQ(text(opened, "PropBrand"), "generic");
    expectSameFigures(saved, opened);
}

// Editing Kv turns the motor into "# 1 modified"; the ESC limits typed before that edit must stay
// as typed.
TEST_F(StateSurvivesScenario, EditingAMotorConstantKeepsTheTypedEsc) {
    const JsonValue dump = lastDump(run("type ImaxESCText 60\nenter ImaxESCText\n"
                                        "type RiESCText 0.005\nenter RiESCText\n"
                                        "type KvText 1500\nenter KvText\ndump Main\n"));
    EXPECT_EQ(text(dump, "MotorCombo"), "# 1 modified");
    EXPECT_EQ(text(dump, "ImaxESCText"), "60");
    EXPECT_EQ(text(dump, "RiESCText"), "0.005");
}

// The external gearbox ratio typed in the main window returns after a restart, both on screen and
// as TotalRatio in the state.
TEST_F(StateSurvivesScenario, ExternalGearboxRatioComesBack) {
    run("type GBratioText 2.5\nenter GBratioText\nmenu QuitMnu\n", true);
    const std::vector<JsonValue> next = run("dump Main\nstate\n", true);
    EXPECT_EQ(text(lastDump(next), "GBratioText"), "2.5");
    EXPECT_EQ(value(lastState(next), {"TotalRatio"}), 2.5);
}

// front() is the state printed before any edit, holding the catalog motor. Two Kv edits make a
// custom motor, which must still have the catalog motor's Rth, TauTh and motor temperature.
TEST_F(StateSurvivesScenario, CustomMotorKeepsTheThermalDataOfItsCatalogMotor) {
    const std::vector<JsonValue> lines =
        run("state\ntype KvText 950\nenter KvText\ntype KvText 935\nenter KvText\nstate\n");
    const JsonValue catalog = StateSurvivesScenario::only(lines, "CurMotor").front();
    const JsonValue custom = lastState(lines);
    EXPECT_EQ(value(custom, {"CurMotor", "Rth"}), value(catalog, {"CurMotor", "Rth"}));
    EXPECT_EQ(value(custom, {"CurMotor", "TauTh"}), value(catalog, {"CurMotor", "TauTh"}));
    EXPECT_EQ(value(custom, {"Tmotor"}), value(catalog, {"Tmotor"}));
}

TEST_F(StateSurvivesScenario, KvOfAMotorWithItsOwnGearboxIsTypedAtTheGearbox) {
    // A project whose custom motor, in use, has a 4:1 gearbox of its own.
    const std::filesystem::path project = dir / "geared.zlc";
    run("type KvText 900\nenter KvText\nfile " + project.string() +
        "\nmenu SaveMnu\nclick FileCmd\n");
    // The saved project is edited line by line, in the order the reader expects.
    std::vector<std::string> lines = fileLines(project);
    lines.at(26) = "934"; // the custom motor's Kv
    lines.at(29) = "4";   // its own gear ratio
    writeLines(project, lines);
    // KvText shows the motor Kv divided by the motor's own ratio: 934 / 4 = 233.5, shown as 234.
    // Typing back that shown 234 leaves Kv at 934, while typing 250 gives 250 × 4 = 1000.
    const std::vector<JsonValue> opened =
        run("file " + project.string() +
            "\nmenu OpenMnu\nclick FileCmd\ndump Main\nstate\n"
            "type KvText 234\nenter KvText\nstate\ntype KvText 250\nenter KvText\nstate\n"
            "dump Main\n");
    std::vector<JsonValue> states = StateSurvivesScenario::only(opened, "CurMotor");
    // The first dump after opening must already show the divided value.
    EXPECT_EQ(text(StateSurvivesScenario::only(opened, "window").front(), "KvText"), "234");
    EXPECT_EQ(value(states.at(0), {"CurMotor", "Kv"}), 934);
    EXPECT_EQ(value(states.at(1), {"CurMotor", "Kv"}), 934); // typed as shown: unchanged
    EXPECT_EQ(value(states.at(2), {"CurMotor", "Kv"}), 1000);
    EXPECT_EQ(text(lastDump(opened), "KvText"), "250");
}

// Saves proj.zlc, then saves again under the bare name "proj" while the file exists. The question
// must name the full path with its .zlc ending.
TEST_F(StateSurvivesScenario, SavingOverAProjectAsksWhateverNameWasTyped) {
    const std::filesystem::path project = dir / "proj.zlc";
    run("file " + project.string() + "\nmenu SaveMnu\nclick FileCmd\n");
    const std::string first = fileText(project);
    // The bare name, the file exists: a question; No keeps the file.
    const std::vector<JsonValue> lines =
        run("type VbatText 20\nenter VbatText\nanswer no\nfile " + (dir / "proj").string() +
            "\nmenu SaveMnu\nclick FileCmd\n");
    // Exactly one question is expected; the "answer no" given before the save is what replies to
    // it.
    std::vector<JsonValue> questions = StateSurvivesScenario::only(lines, "question");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(questions[0].find("question")->text,
              project.string() + " already exists.\n\rDo you want to replace it?");
    // Compares everything from byte 40 on, skipping the date line at the top. After No the content
    // must be unchanged, although VbatText was set to 20.
    EXPECT_EQ(fileText(project).substr(40), first.substr(40)); // after the date line
    // Yes replaces it.
    run("type VbatText 20\nenter VbatText\nanswer yes\nfile " + (dir / "proj").string() +
        "\nmenu SaveMnu\nclick FileCmd\n");
    // After Yes the file is rewritten and the voltage line holds the typed 20.
    EXPECT_EQ(fileLines(project).at(14), "20");
}

// A small resistance is written in plain decimals. The settings file is then rewritten with LF CR
// endings and a 10 000-byte motor name.
TEST_F(StateSurvivesScenario, ReaderRefusesHugeLinesReadsLfCrAndWritesPlainDecimals) {
    run("type RibatText 0.0001\nenter RibatText\nmenu QuitMnu\n", true);
    std::vector<std::string> lines = fileLines(workDir() / "Zelkari.ini");
    EXPECT_EQ(lines.at(15), "0.0001"); // never 1e-04
    // The program's own line-break order, and a motor name of 10 000 bytes.
    lines.at(18) = "\"" + std::string(10000, 'x') + "\"";
    // "\n\r" gives the LF CR order that the reader must accept.
    writeLines(workDir() / "Zelkari.ini", lines, "\n\r");
    const std::vector<JsonValue> next = run("state\n", true);
    // Exactly one message box is expected: the one about the incompatible or corrupted file.
    EXPECT_EQ(testing::ScenarioTest::messages(next),
              std::vector<std::string>{"Zelkari.ini data file is non compatible or corrupted"});
    const JsonValue s = lastState(next);
    EXPECT_EQ(value(s, {"Ribat"}), 0.0001);
    // After the corruption message, the Ribat value from before the bad line is still in force,
    // and the first catalog motor is named "Custom/user".
    EXPECT_EQ(testing::member(s, {"MotorCatalog"}).items.at(0).find("Name")->text, "Custom/user");
}

} // namespace
} // namespace ziru
