// What the user set survives a restart and a project: the main window after
// a new start in the same folder, or after the project is opened in another
// one, shows exactly what it showed, and the state holds the same values for
// every value the files hold.

#include "io/calendar_date.h"
#include "io/state_file_writer.h"
#include "main_fixture.h"
#include "ui/main/settings.h"

#include <random>

namespace ziru {
namespace {

using testing::TempFolder;

// The program started in `folder`, as one start of it on a computer.
struct Started {
    // Members are built in declaration order, so state, host and dialogs exist before app and
    // program receive them. Reordering the fields would pass unbuilt objects. The program starts
    // in the constructor, so a Started is already running.
    explicit Started(const std::string& folder)
        : app(host, dialogs), program(state, app, ProgramOptions{folder}) {
        program.start();
    }
    Window& main() { return *app.find("Main"); }
    template <class T>
    T& control(const std::string& name) {
        return *main().find<T>(name);
    }
    // The restart test relies on this quit to leave the settings in the folder for the next start.
    void quit() { control<Menu>("QuitMnu").userClick(); }

    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app;
    Program program;
};

// Every property of every control of the main window, as text.
std::map<std::string, std::string> shown(Window& window) {
    // Each property is keyed "control.property", so two windows can be compared as maps of text.
    std::map<std::string, std::string> all;
    for (Control* c : window.controls()) {
        for (const Property& p : c->properties()) {
            std::string text = std::visit(
                [](const auto& v) -> std::string {
                    using T = std::decay_t<decltype(v)>;
                    // A list becomes its items, each followed by "|", so {"a","b"} gives "a|b|". A
                    // colour becomes "r,g,b". Every other alternative goes through std::to_string,
                    // so those alternatives must be numbers.
                    if constexpr (std::is_same_v<T, std::string>) {
                        return v;
                    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
                        std::string joined;
                        for (const std::string& item : v) {
                            joined += item + "|";
                        }
                        return joined;
                    } else if constexpr (std::is_same_v<T, Rgb>) {
                        return std::to_string(v.r) + "," + std::to_string(v.g) + "," +
                               std::to_string(v.b);
                    } else {
                        return std::to_string(v);
                    }
                },
                p.value);
            all[c->name() + "." + p.name] = text;
        }
    }
    return all;
}

// The values the files hold, as a file of the kind writes them.
std::string heldValues(Started& p, StateFileKind kind) {
    // A fixed date makes two renderings differ only through the state and the controls.
    return WriteStateText(p.state, kind, FileControls(p.program.mainWindow().controls()),
                          CalendarDate{2026, 12, 12});
}

const char* const kFields[] = {
    "RppText",       "IoText",      "VoText",     "KvText",   "WeText",      "VbatText",
    "RibatText",     "ImaxESCText", "RiESCText",  "IescText", "GBratioText", "GBeffText",
    "TimeMotOnText", "PdiamText",   "PpitchText", "NblText",  "Kpower",      "K2text"};
// The typed texts are all numbers, one with a comma decimal.
const char* const kTexts[] = {"0,8", "3",  "12", "12.6", "1500", "60", "0.005", "97",
                              "2.5", "11", "45", "1.5",  "0.02", "7",  "4",     "0.9"};

// Like the walk of the main window tests, but pick(9) also adds the PropLock list (index 0 or 1)
// and the LowerOption(0) to LowerOption(2) buttons, each drawn once in nine.
void randomAction(Started& p, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(9)) {
    case 0:
    case 1:
    case 2: {
        auto& box = p.control<TextBox>(kFields[pick(std::size(kFields))]);
        if (box.takesInput()) {
            box.userType(kTexts[pick(std::size(kTexts))]);
            box.userEnter();
        }
        break;
    }
    case 3:
        p.control<ComboBox>("MotorCombo").userSelect(pick(122));
        break;
    case 4:
        p.control<ComboBox>("PackCombo").userSelect(pick(8));
        break;
    case 5: {
        auto& bar = p.control<HScrollBar>(pick(2) ? "ScrollProp" : "ScrollPack");
        // Keeps the argument of pick at 1 or more, so no modulo by zero.
        if (bar.takesInput() && bar.max() >= bar.min()) {
            bar.userScroll(bar.min() + pick(bar.max() - bar.min() + 1));
        }
        break;
    }
    case 6:
        p.control<OptionButton>("OptionProp(" + std::to_string(pick(3)) + ")").userClick();
        break;
    case 7:
        p.control<ComboBox>("PropLock").userSelect(pick(2));
        break;
    default:
        p.control<OptionButton>("LowerOption(" + std::to_string(pick(3)) + ")").userClick();
        break;
    }
}

TEST(StateSurvives, RestartShowsTheSameWindowAndValues) {
    std::mt19937 rng(2026);
    for (int trial = 0; trial < 80; ++trial) {
        SCOPED_TRACE(trial);
        // A fresh folder for each trial keeps settings from carrying over between trials.
        TempFolder folder;
        std::map<std::string, std::string> before;
        std::string values;
        {
            Started first(folder.path);
            first.state.WarningsOff = 1;
            for (int step = 0; step < 12; ++step) {
                randomAction(first, rng);
            }
            before = shown(first.main());
            values = heldValues(first, StateFileKind::Settings);
            first.quit();
        }
        Started next(folder.path);
        // The restarted state must render the same settings text as before quitting.
        EXPECT_EQ(heldValues(next, StateFileKind::Settings), values);
        std::map<std::string, std::string> after = shown(next.main());
        // Only names shown before are checked. A name missing after the restart reads as an empty
        // text through operator[] and fails.
        for (const auto& [name, text] : before) {
            EXPECT_EQ(after[name], text) << name;
        }
        // Stops at the first failing trial, so later trials do not repeat its failures.
        if (HasFailure()) {
            return;
        }
    }
}

TEST(StateSurvives, ProjectOpensElsewhereAsItWasSaved) {
    std::mt19937 rng(1219);
    TempFolder projects;
    for (int trial = 0; trial < 60; ++trial) {
        SCOPED_TRACE(trial);
        // Each trial saves a project file of its own into the shared projects folder.
        const std::string path = projects.path + "/setup" + std::to_string(trial) + ".zlc";
        std::map<std::string, std::string> before;
        std::string values;
        {
            TempFolder folder;
            Started first(folder.path);
            first.state.WarningsOff = 1;
            for (int step = 0; step < 12; ++step) {
                randomAction(first, rng);
            }
            before = shown(first.main());
            values = heldValues(first, StateFileKind::Project);
            // The queued path answers the file dialog. The Save menu shows the OpenSave window,
            // and its FileCmd button performs the save.
            first.dialogs.queueFile(path);
            first.control<Menu>("SaveMnu").userClick();
            first.app.find("OpenSave")->find<Button>("FileCmd")->userClick();
        }
        // Opening in a different folder keeps the first program's settings file from supplying any
        // value, so everything compared must come from the project.
        TempFolder elsewhere;
        Started next(elsewhere.path);
        next.state.WarningsOff = 1;
        next.dialogs.queueFile(path);
        next.control<Menu>("OpenMnu").userClick();
        next.app.find("OpenSave")->find<Button>("FileCmd")->userClick();
        // The opened project must render the same project text as the state that saved it.
        EXPECT_EQ(heldValues(next, StateFileKind::Project), values);
        std::map<std::string, std::string> after = shown(next.main());
        for (const auto& [name, text] : before) {
            // The path label shows the working folder, which differs.
            if (name.starts_with("LabelPath")) {
                continue;
            }
            EXPECT_EQ(after[name], text) << name;
        }
        if (HasFailure()) {
            return;
        }
    }
}

} // namespace
} // namespace ziru
