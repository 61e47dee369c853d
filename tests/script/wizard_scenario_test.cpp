// The plane wizard driven by ziru-script from the main window's menu, as a
// user would: its figures, the plane check, the count question, its help,
// and the way back to the main window.

#include "script/json_reader.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;
using testing::JsonValue;

// Runs `scenario` in a fresh program; the JSON lines it printed.
std::vector<JsonValue> run(const std::string& scenario) {
    // Each test gets its own folder named after the running test. It is cleared first so leftovers
    // from an earlier run cannot change the result.
    const fs::path dir =
        fs::path(::testing::TempDir()) /
        ("ziru_wizard_scenario_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "scenario.txt", std::ios::binary) << scenario;
    // Runs the script executable on the scenario file through the shell. Paths sit in single
    // quotes so blanks in them survive, and stdout is redirected to a file that is read back
    // afterwards.
    const std::string command = std::string("'") + ZIRU_SCRIPT_EXE + "' '" +
                                (dir / "scenario.txt").string() + "' >'" + (dir / "out").string() +
                                "'";
    // std::system returns a wait status; WIFEXITED and WEXITSTATUS decode it, so both a crash and
    // a nonzero exit fail the test.
    const int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << scenario;
    std::ifstream out(dir / "out", std::ios::binary);
    std::vector<JsonValue> lines;
    // Every output line must be one JSON value. An unreadable line is reported by its first 200
    // characters and left out of the result.
    for (std::string line; std::getline(out, line);) {
        std::optional<JsonValue> value = testing::readJson(line);
        EXPECT_TRUE(value.has_value()) << line.substr(0, 200);
        if (value) {
            lines.push_back(*value);
        }
    }
    // Removed again so the temporary folder does not fill up across tests.
    fs::remove_all(dir);
    return lines;
}

// The text or caption of a control in a dump.
std::string shown(const JsonValue& dump, const char* control) {
    // Throws when the control is missing, so the test fails naming it instead of dereferencing
    // null.
    const JsonValue* c = dump.find("controls")->find(control);
    if (c == nullptr) {
        throw std::runtime_error(std::string("no ") + control);
    }
    // Uses "text" when the control has it and falls back to "caption", as labels carry only a
    // caption.
    return (c->find("text") ? c->find("text") : c->find("caption"))->text;
}

TEST(WizardScenario, FromTheMenuThroughAPlaneAndBack) {
    const std::vector<JsonValue> lines = run("menu WizardGenericMnu\n"
                                             "dump\n"
                                             "type AUWText 2500\n"
                                             "enter AUWText\n"
                                             "answer yes\n"
                                             "type PropNbText 2\n"
                                             "leave PropNbText\n"
                                             "scroll MinutesScroll 5\n"
                                             "dump\n"
                                             "menu HelpMnu\n"
                                             "dump\n"
                                             "menu CloseMenu\n"
                                             "menu CloseMnu\n"
                                             "dump\n");
    // Six lines in order: the wizard dump, the message raised by entering 2500 g, the motor count
    // question with the prepared answer, the dump after the edits, the help window and the main
    // window.
    ASSERT_EQ(lines.size(), 6u);
    const JsonValue& opened = lines[0];
    EXPECT_EQ(opened.find("window")->text, "Wizard");
    EXPECT_EQ(opened.find("caption")->text, "Generic Plane Wizard");
    EXPECT_EQ(shown(opened, "KvLine"), "Kv                  1147  rpm/V"); // air at 100 m, 15 C
    EXPECT_EQ(shown(opened, "CellsLine"), " 2S");

    EXPECT_EQ(lines[1].find("message")->text,
              "Plane seems heavy for a trainer (weight > 2000g)\n\r"
              "Please check the All Up Weight value\n\r"
              "Wing load seems high, please check AUW and wing area");
    // The "answer yes" given before the propeller count is typed is what replies to this question,
    // which appears on leaving PropNbText.
    EXPECT_EQ(lines[2].find("question")->text,
              "Want you to set the number of motors = the number of propellers = 2 ?");
    EXPECT_EQ(lines[2].find("answer")->text, "yes");

    const JsonValue& changed = lines[3];
    EXPECT_EQ(shown(changed, "AUWText"), "2500");
    EXPECT_EQ(shown(changed, "MotorNbText"), "2");
    EXPECT_EQ(shown(changed, "MinutesLine"), "5 minutes");
    // Static thrust for two motors after the edits.
    EXPECT_EQ(shown(changed, "StaticThrustLine"), "Static thrust                813  gf");

    const JsonValue& help = lines[4];
    EXPECT_EQ(help.find("window")->text, "MainHelp");
    EXPECT_EQ(help.find("caption")->text, "Help (wizard step 1)");
    EXPECT_EQ(shown(help, "HelpTextBox").rfind("Step1 : red labels", 0), 0u);

    EXPECT_EQ(lines[5].find("window")->text, "Main");
}

// The figures of a listed setup: "N. MOTOR  CS  PROPELLER  T gf  V m/s  P W ...".
struct Listed {
    // Filled by listed() from one entry of the FoundCombo list.
    std::string motor, propeller;
    int cells = 0;
    long thrust = 0; // gf
};

// Parses an entry such as "1. M1  3S  APC 10x5  812 gf ...". The motor runs from after ". " to the
// first double blank, giving "M1". The cell count lies between that blank and "S  ", giving 3. The
// propeller runs from there to the last double blank before " gf", giving "APC 10x5", and the
// thrust sits between that blank and " gf", giving 812. Motor names therefore must not contain a
// double blank.
Listed listed(const std::string& item) {
    Listed l;
    const size_t motor = item.find(". ") + 2;
    const size_t cells = item.find("  ", motor);
    l.motor = item.substr(motor, cells - motor);
    const size_t s = item.find("S  ", cells);
    l.cells = std::stoi(item.substr(cells + 2, s - cells - 2));
    const size_t gf = item.find(" gf");
    // rfind from " gf" takes the last double blank before the thrust, so a propeller name may
    // itself contain double blanks.
    const size_t thrust = item.rfind("  ", gf) + 2;
    l.propeller = item.substr(s + 3, thrust - 2 - (s + 3));
    l.thrust = std::stol(item.substr(thrust, gf - thrust));
    return l;
}

// For each plane the generic wizard's fields are set and the wizard is closed. The library wizard
// then lists ten setups, and the accepted entry must become the main window's motor, cell count,
// propeller and operating thrust.
TEST(WizardScenario, LibraryListsSetupsAndAcceptTakesOneToTheMainWindow) {
    struct Plane {
        const char* name;
        const char* typed; // the wizard's fields, as typed
        int entry;         // of the list, accepted
    };
    const Plane planes[] = {
        {"default trainer", "", 0},
        {"heavier sport", "select TypeCombo 3\ntype AUWText 1600\nenter AUWText\n", 2},
        {"small parkflyer on LiFe",
         "select TypeCombo 1\ntype AUWText 350\nenter AUWText\ntype WingAreaText 15\n"
         "enter WingAreaText\nselect CellTypeCombo 2\n",
         5},
    };
    for (const Plane& plane : planes) {
        SCOPED_TRACE(plane.name);
        const std::vector<JsonValue> lines =
            run(std::string("menu WizardGenericMnu\n") + plane.typed +
                "menu CloseMnu\n"
                "menu WizardLibraryMnu\n"
                "select FoundCombo " +
                std::to_string(plane.entry) +
                "\nclick AcceptCmd\n"
                "dump\n"
                "menu CloseMnu\n"
                "state\n");
        ASSERT_GE(lines.size(), 2u);
        // The dump taken after AcceptCmd is next to last and the state is last; ASSERT_GE guards
        // both indexes.
        const JsonValue& wizard = lines[lines.size() - 2];
        const JsonValue& state = lines.back();
        const JsonValue& list = *wizard.find("controls")->find("FoundCombo")->find("items");
        ASSERT_EQ(list.items.size(), 10u);
        const Listed l = listed(list.items[plane.entry].text);
        EXPECT_EQ(state.find("CurMotor")->find("Name")->text, l.motor);
        EXPECT_EQ(std::stoi(state.find("PackCellCount")->text), l.cells);
        const JsonValue& prop = *state.find("CurProp");
        EXPECT_EQ(prop.find("Brand")->text + " " + prop.find("Reference")->text, l.propeller);
        // OpThrust is rounded to whole gf to compare with the integer shown in the list.
        EXPECT_EQ(std::lround(std::stod(state.find("OpThrust")->text)), l.thrust);
        // The label names the accepted motor and propeller and points to the main window.
        EXPECT_EQ(shown(wizard, "ClosestLabel"), l.motor + " + " + l.propeller + " >> Main");
    }
}

} // namespace
} // namespace ziru
