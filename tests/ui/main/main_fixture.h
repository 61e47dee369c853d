#pragma once
// The program started without a screen, its main window shown, in a fresh
// working folder.

#include "core/state_check.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdexcept>

namespace ziru::testing {

// A fresh temporary folder, removed with its contents.
struct TempFolder {
    TempFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ziru-test-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    std::string path;
};

class RunningProgram {
public:
    RunningProgram() : app(host, dialogs), program(state, app, ProgramOptions{folder.path}) {
        program.start();
    }

    Window& main() { return *app.find("Main"); }
    template <class T>
    T& control(std::string_view name) {
        T* c = main().template find<T>(name);
        if (c == nullptr) {
            throw std::runtime_error("no control " + std::string(name));
        }
        return *c;
    }
    // The user types `text` into a field and presses Enter.
    UserResult enter(std::string_view field, std::string_view text) {
        auto& box = control<TextBox>(field);
        UserResult typed = box.userType(text);
        return typed == UserResult::Done ? box.userEnter() : typed;
    }
    void expectFiniteState() {
        std::vector<std::string> bad = NonFiniteFields(state);
        EXPECT_TRUE(bad.empty()) << bad.front();
    }

    TempFolder folder;
    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app;
    Program program;
};

class MainWindowTest : public ::testing::Test, public RunningProgram {};

} // namespace ziru::testing
