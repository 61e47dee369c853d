#pragma once
// The program started without a screen, its main window shown.

#include "core/state_check.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/program.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

namespace ziru::testing {

class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest() : app(host, dialogs), program(state, app, ProgramOptions{folder.path}) {}
    ~MainWindowTest() override { std::filesystem::remove_all(folder.path); }

    void SetUp() override { program.start(); }

    // A fresh working folder, where the settings file goes.
    struct Folder {
        Folder() {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "ziru-test-XXXXXX").string();
            path = mkdtemp(pattern.data());
        }
        std::string path;
    } folder;

    Window& main() { return *app.find("Main"); }
    template <class T>
    T& control(std::string_view name) {
        T* c = main().find<T>(name);
        if (c == nullptr) {
            ADD_FAILURE() << "no control " << name;
            throw std::runtime_error("no control");
        }
        return *c;
    }
    // The user types `text` into a field and presses Enter.
    void enter(std::string_view field, std::string_view text) {
        auto& box = control<TextBox>(field);
        ASSERT_EQ(box.userType(text), UserResult::Done);
        ASSERT_EQ(box.userEnter(), UserResult::Done);
    }
    void expectFiniteState() {
        std::vector<std::string> bad = NonFiniteFields(state);
        EXPECT_TRUE(bad.empty()) << bad.front();
    }

    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app;
    Program program;
};

} // namespace ziru::testing
