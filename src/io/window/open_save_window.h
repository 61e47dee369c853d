#pragma once
// The file window: asks for a project file, then opens or saves it.

#include "core/globals.h"
#include "io/state_file_writer.h"
#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/text_box.h"

#include <functional>
#include <string>
#include <vector>

namespace ziru {

// What the file window needs from the main window.
struct OpenSaveLinks {
    // The control positions that some lines of a project are written from.
    std::function<MainWindowControls()> controls;
    // Hides the main window while a project is read, then unloads and shows
    // it again, so that it loads the state read.
    std::function<void()> hideMain;
    std::function<void()> reloadMain;
    // What is kept beside a project in files of its own: written after the
    // project, read after it (before the main window reloads). Each returns
    // the messages for the user.
    std::function<std::vector<std::string>(const std::string& path)> projectWritten;
    std::function<std::vector<std::string>(const std::string& path)> projectRead;
};

class OpenSaveWindow {
public:
    OpenSaveWindow(AppState& state, Application& app, OpenSaveLinks links);
    OpenSaveWindow(const OpenSaveWindow&) = delete;
    OpenSaveWindow& operator=(const OpenSaveWindow&) = delete;

    // "&Open" (mode 0) and "&Save as" (mode 1) of the main window.
    void open(int32_t saveMode);

private:
    void load();
    void FileManager();
    void fileCommand();
    void WriteProject();
    void InputProject();

    AppState& s_;
    Application& app_;
    OpenSaveLinks links_;
    Window window_;
    TextBox* PathText;
    Button *FileCmd, *CancelCmd;
    std::string chosen_; // the file the dialog returned
};

} // namespace ziru
