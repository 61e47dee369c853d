// Keeping and comparing setups as a user does it: pin, unpin, the compare
// table, the pins saved with a project, the figures exported and copied,
// and a figure in the other unit system.

#include "scenario_fixture.h"

#include <fstream>
#include <sstream>

namespace ziru {
namespace {

using testing::flag;
using testing::JsonValue;
using testing::text;
using CompareScenario = testing::ScenarioTest;

// Keeps the "window" dumps of one window in output order, so front() is the first dump of that
// window and back() is the last.
std::vector<JsonValue> dumpsOf(const std::vector<JsonValue>& lines, const std::string& window) {
    std::vector<JsonValue> found;
    for (const JsonValue& line : CompareScenario::only(lines, "window")) {
        if (line.find("window")->text == window) {
            found.push_back(line);
        }
    }
    return found;
}

std::string fileText(const std::filesystem::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

// The first line of `table` that starts with `name`, split at runs of blanks.
std::vector<std::string> rowOf(const std::string& table, const std::string& name) {
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        // The name must be followed by two blanks. A name such as "Battery voltage" stays one cell
        // while the rest of the line is split, so "Thrust  gf  120 ..." gives {"Thrust", "gf",
        // "120", ...}.
        if (line.rfind(name + "  ", 0) == 0) {
            std::vector<std::string> cells{name};
            std::istringstream rest(line.substr(name.size()));
            for (std::string word; rest >> word;) {
                cells.push_back(word);
            }
            return cells;
        }
    }
    // No matching row gives an empty vector, which the size checks report.
    return {};
}

// Three pins: the starting setup, then 14.8 V, then 7.4 V.
const char* const kThreeSetups = "menu PinMnu\n"
                                 "type VbatText 14.8\nenter VbatText\nmenu PinMnu\n"
                                 "type VbatText 7.4\nenter VbatText\nmenu PinMnu\n";

TEST_F(CompareScenario, PinnedSetupsSideBySideAndUnpinned) {
    const std::vector<JsonValue> lines =
        run(std::string("dump Main\n") + kThreeSetups + "menu CompareMnu\ndump Compare\n" +
            "click Compare.UnpinCmd(1)\ndump Compare\n");
    const JsonValue first = dumpsOf(lines, "Main").front();
    const std::vector<JsonValue> compare = dumpsOf(lines, "Compare");
    ASSERT_EQ(compare.size(), 2u);

    const std::string three = text(compare[0], "CompareText");
    EXPECT_NE(three.find("#1  "), std::string::npos);
    // Each pinned setup's heading ends in its battery voltage, 12.0 V being the starting value.
    EXPECT_NE(three.find(" / 12.0 V\n"), std::string::npos);
    EXPECT_NE(three.find(" / 14.8 V\n"), std::string::npos);
    EXPECT_NE(three.find(" / 7.4 V\n"), std::string::npos);
    // The first pin holds the figures the window showed when it was pinned.
    const std::vector<std::string> thrust = rowOf(three, "Thrust");
    // Cells are the name, the unit, then the figures, so thrust[2] is the first pin's value.
    ASSERT_GE(thrust.size(), 7u) << three;
    EXPECT_EQ(thrust[1], "gf");
    EXPECT_EQ(thrust[2], text(first, "ThrustText"));
    // +2.8 is 14.8 − 12.0, the second setup's voltage against the first's.
    EXPECT_EQ(rowOf(three, "Battery voltage").at(5), "+2.8");
    // Unpin buttons are numbered from 0, so with three pins (2) shows and (3) is hidden.
    EXPECT_TRUE(flag(compare[0], "UnpinCmd(2)", "visible"));
    EXPECT_FALSE(flag(compare[0], "UnpinCmd(3)", "visible"));

    // Unpinning index 1 removes the 14.8 V setup. The 7.4 V one moves up to #2 and only two unpin
    // buttons remain.
    const std::string two = text(compare[1], "CompareText");
    EXPECT_EQ(two.find(" / 14.8 V\n"), std::string::npos);
    EXPECT_NE(two.find("#2  "), std::string::npos);
    EXPECT_NE(two.find(" / 7.4 V\n"), std::string::npos);
    EXPECT_FALSE(flag(compare[1], "UnpinCmd(2)", "visible"));
}

TEST_F(CompareScenario, AFifthPinIsRefusedWithAMessage) {
    const std::vector<JsonValue> lines = run(
        std::string(kThreeSetups) + "menu PinMnu\nmenu PinMnu\nmenu CompareMnu\ndump Compare\n");
    const std::vector<std::string> messages = CompareScenario::messages(lines);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "At most 4 setups can be pinned.\n\rUnpin one in the compare window "
                           "first.");
    EXPECT_TRUE(flag(dumpsOf(lines, "Compare").back(), "UnpinCmd(3)", "visible"));
}

TEST_F(CompareScenario, NoPinsNothingToExport) {
    const JsonValue compare = dumpsOf(run("menu CompareMnu\ndump Compare\n"), "Compare").back();
    // With nothing pinned, the table opens with this line, export is off and no unpin button
    // shows.
    EXPECT_EQ(text(compare, "CompareText").rfind("No setup is pinned.", 0), 0u);
    EXPECT_FALSE(flag(compare, "ExportCompareCmd", "enabled"));
    EXPECT_FALSE(flag(compare, "UnpinCmd(0)", "visible"));
}

TEST_F(CompareScenario, PinsComeBackWithTheProject) {
    const std::string project = (dir / "plane.zlc").string();
    // Saving writes the pins beside the project as project + ".pins", in JSON with its own format
    // tag.
    run(std::string(kThreeSetups) + "file " + project + "\nmenu SaveMnu\nclick FileCmd\n");
    const std::string pins = fileText(project + ".pins");
    EXPECT_NE(pins.find("\"format\": \"ziru-pins\""), std::string::npos);
    // The project itself is the 58-line file older readers know.
    const std::string lines58 = fileText(project);
    EXPECT_EQ(std::count(lines58.begin(), lines58.end(), '\n'), 58);

    // A later run opens the project and gets all three pins back, numbered up to #3.
    const JsonValue opened = dumpsOf(run("file " + project +
                                         "\nmenu OpenMnu\nclick FileCmd\nmenu CompareMnu\n"
                                         "dump Compare\n"),
                                     "Compare")
                                 .back();
    const std::string table = text(opened, "CompareText");
    EXPECT_NE(table.find("#3  "), std::string::npos);
    EXPECT_NE(table.find(" / 14.8 V\n"), std::string::npos);

    // Saved again without pins: none come back.
    run("file " + project +
        "\nmenu OpenMnu\nclick FileCmd\nmenu CompareMnu\n"
        "click Compare.UnpinCmd(0)\nclick Compare.UnpinCmd(0)\nclick Compare.UnpinCmd(0)\n"
        "menu Compare.CloseMnu\nanswer yes\nfile " +
        project + "\nmenu SaveMnu\nclick FileCmd\n");
    EXPECT_FALSE(std::filesystem::exists(project + ".pins"));
}

// One pin at 12 V is saved, then the pins file is replaced with damaged bytes before each open.
TEST_F(CompareScenario, ADamagedPinsFileNeverStopsTheProject) {
    const std::string project = (dir / "plane.zlc").string();
    run("type VbatText 12\nenter VbatText\nmenu PinMnu\nfile " + project +
        "\nmenu SaveMnu\nclick FileCmd\n");
    struct Row {
        const char* name;
        std::string pins;
        const char* message;
    };
    const Row rows[] = {
        {"cut short", fileText(project + ".pins").substr(0, 100),
         "The pinned setups of this project could not be read: the pins file is damaged."},
        {"huge", std::string(400 * 1024, '{'), "is unreadable or too large"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // run opens it.
        std::ofstream(project + ".pins", std::ios::binary) << row.pins;
        const std::vector<JsonValue> lines =
            run("file " + project +
                "\nmenu OpenMnu\nclick FileCmd\ndump Main\nmenu CompareMnu\n"
                "dump Compare\n");
        const std::vector<std::string> messages = CompareScenario::messages(lines);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_NE(messages[0].find(row.message), std::string::npos) << messages[0];
        // Whatever the pins file holds, only one message appears, the project's own value 12 still
        // loads, and the compare table is empty.
        EXPECT_EQ(text(dumpsOf(lines, "Main").back(), "VbatText"), "12");
        EXPECT_EQ(text(dumpsOf(lines, "Compare").back(), "CompareText").rfind("No setup", 0), 0u);
    }
}

TEST_F(CompareScenario, FiguresToAFileAndToTheClipboard) {
    // Exporting to "figures" writes "figures.csv", with ".csv" added to the chosen name.
    const std::string csv = (dir / "figures.csv").string();
    const std::vector<JsonValue> lines =
        run("dump Main\nfile " + (dir / "figures").string() +
            "\nmenu ExportFiguresMnu\nmenu CopyFiguresMnu\nclipboard\n");
    const JsonValue main = dumpsOf(lines, "Main").front();
    const std::string file = fileText(csv);
    // The CSV uses CRLF line ends after a figure,value,unit header.
    EXPECT_EQ(file.rfind("figure,value,unit\r\n", 0), 0u);
    EXPECT_NE(file.find("\r\nBattery voltage,12,V\r\n"), std::string::npos);
    const std::string copied =
        CompareScenario::only(lines, "clipboard").back().find("clipboard")->text;
    const std::vector<std::string> thrust = rowOf(copied, "Thrust");
    // The copied row is name, value, unit. This is the reverse of the compare table, which puts
    // the unit before the value.
    ASSERT_EQ(thrust.size(), 3u) << copied;
    EXPECT_EQ(thrust[1], text(main, "ThrustText"));
    EXPECT_EQ(thrust[2], "gf");
}

TEST_F(CompareScenario, RightClickShowsAFigureInTheOtherUnitSystem) {
    const std::vector<JsonValue> lines =
        run("dump Main\nrightclick ThrustText\nrightclick ImText\nrightclick AltitudeValue\n");
    const std::string thrust = text(dumpsOf(lines, "Main").front(), "ThrustText");
    const std::vector<std::string> messages = CompareScenario::messages(lines);
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].rfind("Thrust  " + thrust + " gf  =  ", 0), 0u) << messages[0];
    EXPECT_NE(messages[0].find(" ozf"), std::string::npos);
    EXPECT_NE(messages[1].find("(the same in both unit systems)"), std::string::npos);
    // 100 m is 328 ft after rounding (100 / 0.3048 = 328.08).
    EXPECT_EQ(messages[2], "Altitude  100 m  =  328 ft");
}

TEST_F(CompareScenario, GraphsWithoutADisplayAreRefusedPlainly) {
    const std::vector<JsonValue> lines =
        run("file " + (dir / "graphs.jpg").string() + "\nmenu ExportGraphsMnu\n" + "file " +
            (dir / "graphs.pdf").string() + "\nmenu ExportGraphsMnu\nmenu PinMnu\n" +
            "rightclick EtaI_Pict\nmenu PopPinMnu\nmenu CompareMnu\n" + "dump Compare\n");
    const std::vector<std::string> messages = CompareScenario::messages(lines);
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[0].find("please end the file name with .png, .svg or .pdf"),
              std::string::npos);
    EXPECT_NE(messages[1].find("desktop program only"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "graphs.pdf"));
    // A pin from the menu and one from the graph's pop-up menu make #2, so the refused exports do
    // not block pinning.
    EXPECT_NE(text(dumpsOf(lines, "Compare").back(), "CompareText").find("#2  "),
              std::string::npos);
}

} // namespace
} // namespace ziru
