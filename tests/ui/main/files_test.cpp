/*
 * Tests saving and opening projects through the Open/Save window, recovery from a cut project
 * file, and the settings file that carries state from one start to the next. The settings file
 * also marks a changed release. Helpers drive the menus with queued file paths and check that the
 * file dialog title and the OpenSave window agree on the action. Results are compared through
 * state fields and a map of every shown text and caption, so a reopened project must restore both
 * the model and the display.
 */
#include "main_fixture.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace ziru {
namespace {

using testing::MainWindowTest;
using testing::RunningProgram;

// Every text and caption the main window shows, by control.
std::map<std::string, std::string> shownTexts(Window& window) {
    // Only properties named text or caption are kept, keyed by control name; if a control has
    // both, the later one in properties() wins.
    std::map<std::string, std::string> texts;
    for (Control* c : window.controls()) {
        for (const Property& p : c->properties()) {
            if (p.name == "text" || p.name == "caption") {
                texts[c->name()] = std::get<std::string>(p.value);
            }
        }
    }
    return texts;
}

// The title of the last file dialog.
std::string lastFileDialogTitle(const RecordingDialogs& dialogs) {
    // Keeps the text of the last file record, which is the dialog title; empty if no file box was
    // shown.
    std::string title;
    for (const DialogRecord& r : dialogs.records()) {
        if (r.kind == DialogRecord::Kind::File) {
            title = r.text;
        }
    }
    return title;
}

void saveProject(RunningProgram& p, const std::string& path) {
    // The queued path answers the file dialog that the menu opens; the OpenSave window then shows
    // that path, and FileCmd saves and hides the window.
    p.dialogs.queueFile(path);
    ASSERT_EQ(p.control<Menu>("SaveMnu").userClick(), UserResult::Done);
    EXPECT_EQ(lastFileDialogTitle(p.dialogs), "Save");
    Window* files = p.app.find("OpenSave");
    ASSERT_TRUE(files->visible());
    EXPECT_EQ(files->find<Button>("FileCmd")->caption(), "Save");
    EXPECT_EQ(files->find<TextBox>("PathText")->text(), path);
    ASSERT_EQ(files->find<Button>("FileCmd")->userClick(), UserResult::Done);
    EXPECT_FALSE(files->visible());
}

void openProject(RunningProgram& p, const std::string& path) {
    p.dialogs.queueFile(path);
    // Same steps as saving, with the Open title and caption; FileCmd loads the file.
    ASSERT_EQ(p.control<Menu>("OpenMnu").userClick(), UserResult::Done);
    EXPECT_EQ(lastFileDialogTitle(p.dialogs), "Open");
    Window* files = p.app.find("OpenSave");
    EXPECT_EQ(files->find<Button>("FileCmd")->caption(), "Open");
    ASSERT_EQ(files->find<Button>("FileCmd")->userClick(), UserResult::Done);
}

TEST_F(MainWindowTest, ProjectReopensAsItWasSaved) {
    // A configuration away from every default.
    control<ComboBox>("MotorCombo").userSelect(30);
    // Entering a Kv turns the choice into the custom motor, entry 0 of the catalog, which is
    // selected again before saving.
    enter("KvText", "1234"); // now the custom motor
    control<ComboBox>("PackCombo").userSelect(2);
    control<HScrollBar>("ScrollPack").userScroll(4);
    enter("ImaxESCText", "60");
    enter("GBratioText", "2.5");
    enter("TimeMotOnText", "1.5");
    control<OptionButton>("LowerOption(2)").userClick();
    control<OptionButton>("OptionProp(0)").userClick();
    control<HScrollBar>("ScrollProp").userScroll(7);
    state.UnitTemp = TempUnit::Fahrenheit;
    state.Language = "German";
    control<ComboBox>("MotorCombo").userSelect(0);
    std::string path = folder.path + "/setup.zlc";
    saveProject(*this, path);
    // The state copy and the shown texts taken right after saving are what opening must bring
    // back.
    AppState saved = state;
    std::map<std::string, std::string> shown = shownTexts(main());

    // Something else entirely, then the project again.
    control<ComboBox>("MotorCombo").userSelect(5);
    control<ComboBox>("PackCombo").userSelect(1);
    enter("GBratioText", "1");
    state.UnitTemp = TempUnit::Celsius;
    // Clearing the records means the later check sees only messages raised by opening.
    dialogs.clear();
    openProject(*this, path);
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_TRUE(main().visible());
    EXPECT_EQ(state.MotorCatalog[0], saved.MotorCatalog[0]);
    EXPECT_EQ(state.CurMotor.Kv, saved.CurMotor.Kv);
    EXPECT_EQ(state.Vbat, saved.Vbat);
    EXPECT_EQ(state.ImaxESC, saved.ImaxESC);
    EXPECT_EQ(state.RiESC, saved.RiESC);
    EXPECT_EQ(state.GBratio, 2.5f);
    EXPECT_EQ(state.TotalRatio, saved.TotalRatio);
    EXPECT_EQ(state.TimeMotOn, 1.5f);
    EXPECT_EQ(LabelOf(state.LowerGraph), "Temp");
    EXPECT_EQ(LabelOf(state.PropSource), "generic");
    EXPECT_EQ(LabelOf(state.UnitTemp), "F");
    EXPECT_EQ(state.AirTempCaption, "Luft Temperatur"); // the project's language applies at once
    EXPECT_TRUE(control<OptionButton>("LowerOption(2)").value());
    EXPECT_TRUE(control<OptionButton>("OptionProp(0)").value());
    // The window shows what it showed before saving.
    std::map<std::string, std::string> reopened = shownTexts(main());
    // The air temperature label is left out because the language takes effect on opening, so its
    // caption differs from the one shown before saving.
    reopened.erase("AirTempLabel");
    shown.erase("AirTempLabel");
    EXPECT_EQ(reopened, shown);
    expectFiniteState();
}

TEST_F(MainWindowTest, CancelledFileDialogDoesNothing) {
    // An empty queued path stands for a cancelled dialog: FileCmd then leaves the window open, and
    // only Cancel hides it.
    dialogs.queueFile("");
    control<Menu>("OpenMnu").userClick();
    Window* files = app.find("OpenSave");
    files->find<Button>("FileCmd")->userClick();
    EXPECT_TRUE(files->visible());
    files->find<Button>("CancelCmd")->userClick();
    EXPECT_FALSE(files->visible());
}

TEST_F(MainWindowTest, DamagedProjectShowsOneMessageAndKeepsTheRest) {
    std::string path = folder.path + "/cut.zlc";
    saveProject(*this, path);
    std::ifstream in(path, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // Each search starts past the previous pair, so cut ends just after the twentieth "\r\n", and
    // the rewritten file keeps only the first twenty lines.
    size_t cut = 0;
    for (int line = 0; line < 20; ++line) {
        cut = text.find("\r\n", cut) + 2;
    }
    std::ofstream(path, std::ios::binary) << text.substr(0, cut);
    dialogs.clear();
    openProject(*this, path);
    // The cut file gives exactly one compatibility message, and the window stays usable with
    // finite state.
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"This data file is non compatible or corrupted"});
    EXPECT_TRUE(main().visible());
    expectFiniteState();
}

TEST(SettingsFile, TheNextStartComesBackToTheLastState) {
    testing::TempFolder shared;
    {
        AppState state;
        HeadlessHost host;
        RecordingDialogs dialogs;
        Application app(host, dialogs);
        Program program(state, app, ProgramOptions{shared.path});
        program.start();
        EXPECT_TRUE(dialogs.records().empty()); // no settings file yet: no message
        Window& main = *app.find("Main");
        main.find<ComboBox>("PackCombo")->userSelect(0);
        main.find<ComboBox>("MotorCombo")->userSelect(17);
        auto& vbat = *main.find<TextBox>("VbatText");
        vbat.userType("14.8");
        vbat.userEnter();
        main.find<OptionButton>("LowerOption(1)")->userClick();
        main.find<Menu>("QuitMnu")->userClick();
    }
    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    Program program(state, app, ProgramOptions{shared.path});
    program.start();
    // With a settings file of the same release, the second start shows no box either.
    EXPECT_TRUE(dialogs.records().empty());
    EXPECT_EQ(state.MotorIndex, 17);
    EXPECT_EQ(app.find("Main")->find<ComboBox>("MotorCombo")->index(), 17);
    EXPECT_EQ(state.PackIndex, 0);
    EXPECT_EQ(state.Vbat, 14.8f);
    EXPECT_EQ(LabelOf(state.LowerGraph), "rpm");
}

TEST(SettingsFile, ANewReleaseIsAnnouncedOnce) {
    testing::TempFolder shared;
    {
        RunningProgram first;
        (void)first;
    }
    std::filesystem::path ini = std::filesystem::path(shared.path) / "Zelkari.ini";
    {
        AppState state;
        HeadlessHost host;
        RecordingDialogs dialogs;
        Application app(host, dialogs);
        Program program(state, app, ProgramOptions{shared.path});
        program.start();
    }
    std::ifstream in(ini, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // The settings file must start with the quoted release string and "\r\n"; rfind at 0 tests it
    // as a prefix.
    ASSERT_EQ(text.rfind("\"Zelkari_Ziru v3.19\"\r\n", 0), 0u);
    // Only the first line is replaced by an older release and the rest is kept, so the next start
    // shows just the release message.
    std::ofstream(ini, std::ios::binary)
        << "\"Zelkari_Ziru v2.00\"" << text.substr(text.find("\r\n"));
    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    Program program(state, app, ProgramOptions{shared.path});
    program.start();
    EXPECT_EQ(dialogs.messages(),
              std::vector<std::string>{"New release, previous savings could be changed"});
}

} // namespace
} // namespace ziru
