// ziru-calc open against the main window opening the same project.

#include "calc_fixture.h"

namespace ziru {
namespace {

// One project to save: a label for traces, and the script commands to run before saving.
struct SavedSetup {
    const char* name;
    const char* scenario; // what the user did before saving
};

// The scenarios cover a custom motor, a kept library propeller, a fixed voltage with a gearbox,
// and typed ESC values.
const SavedSetup kProjects[] = {
    {"custom motor on LiPo cells, generic propeller, long run",
     "select MotorCombo 41\ntype KvText 1600\nenter KvText\nselect PackCombo 2\n"
     "scroll ScrollPack 4\nclick OptionProp(0)\ntype TimeMotOnText 1.5\nenter TimeMotOnText\n"},
    {"library propeller kept by \"To keep #\" on a NiMH pack",
     "select MotorCombo 30\nselect PropLock 0\nscroll ScrollProp 60\nselect PackCombo 5\n"},
    {"fixed voltage, gearbox, no propeller",
     "select PackCombo 0\ntype VbatText 7.4\nenter VbatText\ntype GBratioText 3\n"
     "enter GBratioText\nclick OptionProp(2)\n"},
    {"typed ESC, a voltage off the cells, an edited generic propeller",
     "select MotorCombo 12\ntype ImaxESCText 60\nenter ImaxESCText\ntype RiESCText 0.005\n"
     "enter RiESCText\nselect PackCombo 2\ntype VbatText 12\nenter VbatText\n"
     "click OptionProp(0)\ntype PdiamText 9.5\nenter PdiamText\n"},
};

// Each project is saved from the main window, reopened there, dumped, and compared with what open
// prints as CSV.
TEST_F(CalcTest, OpenShowsWhatTheMainWindowShowsAfterOpeningTheProject) {
    for (const SavedSetup& row : kProjects) {
        SCOPED_TRACE(row.name);
        // The same path is reused, so each save overwrites the last.
        const std::string project = (dir / "project.zlc").string();
        script(std::string(row.scenario) + "file " + project + "\nmenu SaveMnu\nclick FileCmd\n");
        const Json dump =
            lastDump(script("file " + project + "\nmenu OpenMnu\nclick FileCmd\ndump Main\n"));
        ProcessResult r = calc({"open", project, "--csv"});
        ASSERT_EQ(r.status, 0) << r.err;
        expectFiguresOfTheWindow(r.out, dump);
    }
}

TEST_F(CalcTest, OpenReportsTheDamageOfACutProject) {
    const std::string project = (dir / "cut.zlc").string();
    script("select MotorCombo 12\nfile " + project + "\nmenu SaveMnu\nclick FileCmd\n");
    std::string text = read(project);
    size_t at = 0;
    // Advances past twenty CRLF line ends, so the file keeps only its first twenty lines.
    for (int line = 0; line < 20; ++line) {
        at = text.find("\r\n", at) + 2;
    }
    // Rewrites the project in binary with the cut text, keeping its CRLF ends.
    std::ofstream(project, std::ios::binary) << text.substr(0, at);

    // Exit status 2 marks an input that was corrected; JSON is still printed.
    Json doc = calcJson({"open", project}, 2);
    ASSERT_FALSE(doc["inputNotes"].empty());
    // The note names the file itself as the option that was corrected.
    EXPECT_EQ(doc["inputNotes"][0]["option"], project);
    EXPECT_TRUE(doc["inputNotes"][0]["corrected"]);
    // What the file held is used; the rest keeps the fresh start's values.
    EXPECT_EQ(doc["motor"]["number"], 1);
    EXPECT_FALSE(doc["performance"]["current"]["value"].is_null());
    ProcessResult r = calc({"open", project});
    EXPECT_EQ(r.status, 2);
    // On stderr the message is prefixed with the program name and the file path.
    EXPECT_NE(r.err.find("ziru-calc: " + project + ": "), std::string::npos) << r.err;
}

// Saved from a fresh window, the project shows propeller diameter in inches and thrust in
// grams-force; --units imperial switches thrust to ounce-force.
TEST_F(CalcTest, OpenShowsTheProjectsUnitsUnlessOthersAreAsked) {
    const std::string project = (dir / "units.zlc").string();
    script("file " + project + "\nmenu SaveMnu\nclick FileCmd\n");
    Json program = calcJson({"open", project});
    Json imperial = calcJson({"open", project, "--units", "imperial"});
    EXPECT_EQ(program["propeller"]["diameter"]["unit"], "inch");
    EXPECT_EQ(program["performance"]["thrust"]["unit"], "gf");
    EXPECT_EQ(imperial["performance"]["thrust"]["unit"], "ozf");
    EXPECT_EQ(imperial["unitSystem"], "imperial");
}

} // namespace
} // namespace ziru
