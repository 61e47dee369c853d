/*
 * Drives the scenario runner through a demo program and through windows built by hand. Each script
 * line clicks, types, selects, scrolls, answers a question or dumps a window, and the runner
 * prints one JSON line for each dump, message or question. The runner stops at the first line it
 * cannot carry out and reports that line's number, its text and a message. Table-driven tests
 * build a fresh program for every row, so a modal window opened by one row cannot reach the next.
 */
#include "script/demo_fixture.h"
#include "script/json_reader.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

using testing::JsonValue;
using testing::readJson;

// Parses each printed line on its own. A line that does not parse fails the test but still adds an
// empty JsonValue, so the size and index checks that follow keep counting every printed line.
std::vector<JsonValue> jsonLines(const std::string& output) {
    std::vector<JsonValue> lines;
    std::istringstream in(output);
    std::string line;
    while (std::getline(in, line)) {
        auto json = readJson(line);
        EXPECT_TRUE(json.has_value()) << line;
        lines.push_back(json.value_or(JsonValue{}));
    }
    return lines;
}

// A control's property in a dump line.
std::string property(const JsonValue& dump, std::string_view control, std::string_view name) {
    // A missing control or property gives "(none)" instead of throwing, so a failing EXPECT_EQ
    // shows that text and the test goes on to its other checks.
    const JsonValue* c = dump.find("controls")->find(control);
    return c && c->find(name) ? c->find(name)->text : "(none)";
}

// One script that must fail: `line` is the 1-based number of the first line the runner refuses,
// and `message` is its exact error text.
struct FailingScenario {
    const char* name;
    std::string scenario;
    int line;
    std::string message;
};

const FailingScenario kFailing[] = {
    {"unknown command, after a comment", "# first\ndump\nclik MessageCmd\ndump\n", 3,
     "unknown command \"clik\""},
    {"unknown control", "click NoSuchCmd\n", 1, "window \"Demo\" has no control \"NoSuchCmd\""},
    {"unknown window", "click Props.OkCmd\n", 1, "there is no window \"Props\""},
    {"window not shown", "type DemoDialog.NoteText hello\n", 1,
     "window \"DemoDialog\" is not shown"},
    {"no entry", "select RangeCombo 3\n", 1, "Demo.RangeCombo has no entry 3 (entries 0..2)"},
    {"no entry below 0", "select Demo.RangeCombo -1\n", 1,
     "Demo.RangeCombo has no entry -1 (entries 0..2)"},
    {"outside the scroll range", "scroll MarkScroll 101\n", 1,
     "101 lies outside the range of Demo.MarkScroll (0..100)"},
    {"type into a check box", "type MarkCheck 1\n", 1,
     "Demo.MarkCheck is a CheckBox: \"type\" does not apply to it"},
    {"click a frame", "click InputFrame\n", 1,
     "Demo.InputFrame is a Frame: \"click\" does not apply to it"},
    {"select in a scroll bar", "select MarkScroll 1\n", 1,
     "Demo.MarkScroll is a HScrollBar: \"select\" does not apply to it"},
    {"click a menu entry", "click GreetMnu\n", 1, "Demo.GreetMnu is a menu entry: use \"menu\""},
    {"menu on a button", "menu MessageCmd\n", 1, "Demo.MessageCmd is a Button, no menu entry"},
    {"under a modal window", "click ModalCmd\nclick Demo.MessageCmd\n", 2,
     "window \"Demo\" is under a modal window"},
    {"activate under a modal window", "click ModalCmd\nactivate Demo\n", 2,
     "window \"Demo\" is under a modal window"},
    {"activate a hidden window", "activate DemoDialog\n", 1, "window \"DemoDialog\" is not shown"},
    {"error inside a modal window", "click ModalCmd\ntype NoteText a\nclick CancelCmd\n", 3,
     "window \"DemoDialog\" has no control \"CancelCmd\""},
    {"nothing shown", "menu CloseMnu\n\ndump\n", 3, "no window is shown"},
    {"dump of no window", "dump Props\n", 1, "there is no window \"Props\""},
};

TEST(ScenarioRunner, NamesTheFirstLineThatCannotBeCarriedOut) {
    for (const FailingScenario& row : kFailing) {
        SCOPED_TRACE(row.name);
        DemoProgram program;
        // The closing `state` shows whether anything ran after the failing line.
        const ScenarioOutcome outcome = runOnDemo(program, row.scenario + "state\n");
        EXPECT_FALSE(outcome.ok);
        ASSERT_TRUE(outcome.error.has_value());
        EXPECT_EQ(outcome.error->line, row.line);
        EXPECT_EQ(outcome.error->message, row.message);
        std::istringstream lines(row.scenario);
        std::string text;
        for (int i = 0; i < row.line; ++i) {
            std::getline(lines, text);
        }
        EXPECT_EQ(outcome.error->text, text);
        // Nothing printed a state line: the runner stopped at the failing line and did not carry
        // out the closing `state`.
        EXPECT_EQ(outcome.output.find("\"MotorCatalog\""), std::string::npos);
    }
}

// The fields of ScriptError go in the order line, text, message, and the description puts the file
// name and line number in front as "file:line:".
TEST(ScenarioRunner, DescribesAnErrorWithItsSourceLineAndText) {
    EXPECT_EQ(describeError({7, "clik X", "unknown command \"clik\""}, "demo.txt"),
              "demo.txt:7: cannot carry out \"clik X\": unknown command \"clik\"");
}

// An unqualified line acts on the topmost window. The first dump therefore shows DemoDialog while
// it is open, and the second shows Demo once OkCmd has closed it.
TEST(ScenarioRunner, RunsTheLinesAfterAModalWindowOpensInsideIt) {
    DemoProgram program;
    const ScenarioOutcome outcome = runOnDemo(program, "click ModalCmd\n"
                                                       "dump\n"
                                                       "type NoteText  two words\n"
                                                       "click OkCmd\n"
                                                       "dump\n");
    ASSERT_TRUE(outcome.ok) << outcome.error->message;
    const std::vector<JsonValue> lines = jsonLines(outcome.output);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].find("window")->text, "DemoDialog");
    EXPECT_EQ(lines[1].find("window")->text, "Demo");
    // Only the one space after the control name separates it from the text, so the second space is
    // kept as part of the typed text.
    EXPECT_EQ(property(lines[1], "NoteLabel", "caption"), "Note:  two words");
    EXPECT_FALSE(program.demo.dialog().window().visible());
}

// A modal window still open when the script ends is unloaded. Its unsent note never reaches
// NoteLabel, and Demo is topmost again.
TEST(ScenarioRunner, AModalWindowStillOpenAtTheEndIsClosed) {
    DemoProgram program;
    const ScenarioOutcome outcome = runOnDemo(program, "click ModalCmd\ntype NoteText unsent\n");
    EXPECT_TRUE(outcome.ok);
    EXPECT_FALSE(program.demo.dialog().window().loaded());
    EXPECT_EQ(program.demo.window().find<Label>("NoteLabel")->caption(), "");
    EXPECT_EQ(program.app.topmost(), &program.demo.window());
}

// "answer yes" queues a reply that the next question takes. The second AskCmd finds no reply
// queued, so five lines come out: message, question answered yes, dump, question answered no, and
// the menu's message.
TEST(ScenarioRunner, PrintsMessagesAndQuestionsWhenTheyAppear) {
    DemoProgram program;
    const ScenarioOutcome outcome = runOnDemo(program, "click MessageCmd\n"
                                                       "answer yes\n"
                                                       "type ValueText 7.5\n"
                                                       "click AskCmd\n"
                                                       "dump\n"
                                                       "click AskCmd\n"
                                                       "menu GreetMnu\n");
    ASSERT_TRUE(outcome.ok) << outcome.error->message;
    const std::vector<JsonValue> lines = jsonLines(outcome.output);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].find("message")->text, "Demonstration message\n\ron two lines");
    EXPECT_EQ(lines[1].find("question")->text, "Clear the voltage?");
    EXPECT_EQ(lines[1].find("answer")->text, "yes");
    EXPECT_EQ(property(lines[2], "AnswerLabel", "caption"), "Answer: yes");
    // The yes answer cleared the 7.5 typed just before, as the question asks.
    EXPECT_EQ(property(lines[2], "ValueText", "text"), "");
    // No answer queued: the question is answered No, and says so.
    EXPECT_EQ(lines[3].find("answer")->text, "no");
    EXPECT_EQ(lines[4].find("message")->text, "Hello from the demonstration window");
}

TEST(ScenarioRunner, SaysWhyAControlTakesNoInput) {
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    auto state = std::make_unique<AppState>();
    Window window(app, "Main");
    window.add<TextBox>("IoText").setReadOnly(true);
    window.add<Button>("MechCmd").setEnabled(false);
    Frame& frame = window.add<Frame>("GearboxFrame");
    frame.setVisible(false);
    window.add<TextBox>("GBratioText", frame);
    Menu& menu = window.addMenu("FilesMnu", "&Files");
    menu.setEnabled(false);
    menu.add("OpenMnu", "&Open");
    app.show(window);
    const struct {
        const char* line;
        const char* message;
    } rows[] = {
        {"type IoText 2", "Main.IoText is read-only"},
        {"click MechCmd", "Main.MechCmd is disabled"},
        {"enter Main.GBratioText", "Main.GBratioText lies in GearboxFrame, which is hidden"},
        {"menu OpenMnu", "Main.OpenMnu lies in FilesMnu, which is disabled"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.line);
        std::istringstream in(row.line);
        std::ostringstream out;
        ScenarioRunner runner(ScriptTarget{app, host, dialogs, *state}, in, out);
        EXPECT_FALSE(runner.run());
        EXPECT_EQ(runner.error(), (ScriptError{1, row.line, row.message}));
    }
}

// A window whose menu ends the program, as the Quit entry of a program does.
TEST(ScenarioRunner, EndsWithTheProgram) {
    // After QuitMnu calls app.quit, the lines that follow may only be comments or blank lines. Any
    // command that comes later fails, and its message names the line where the program ended.
    struct Row {
        const char* name;
        std::string scenario;
        bool ok;
    };
    const Row rows[] = {
        {"only comments after the end", "menu QuitMnu\n\n# done\n", true},
        {"a command after the end", "menu QuitMnu\n# then\nstate\n", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HeadlessHost host;
        RecordingDialogs dialogs;
        Application app(host, dialogs);
        auto state = std::make_unique<AppState>();
        Window window(app, "Main");
        window.addMenu("QuitMnu", "&Quit").onClick = [&] { app.quit(); };
        std::istringstream in(row.scenario);
        std::ostringstream out;
        ScenarioRunner runner(ScriptTarget{app, host, dialogs, *state}, in, out);
        app.show(window);
        EXPECT_EQ(runner.run(), row.ok);
        // Neither script prints anything: the menu shows no message and the `state` line is
        // refused before it runs.
        EXPECT_EQ(out.str(), "");
        if (!row.ok) {
            EXPECT_EQ(runner.error(), (ScriptError{3, "state", "the program ended at line 1"}));
        }
    }
}

} // namespace
} // namespace ziru
