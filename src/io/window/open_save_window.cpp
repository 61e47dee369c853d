/*
 * A file window with a path box and one button captioned Save or Open after ProjectSaveMode. open
 * stores the mode and shows the window, and loading it runs the file dialog at once. The dialog's
 * result is kept in chosen_ and shown, and the button then writes or reads that file, shows each
 * message and unloads the window. Reading hides the main window first, sets ProjectReload and
 * reloads the main window last.
 */
#include "io/window/open_save_window.h"

#include "io/calendar_date.h"
#include "io/project_file.h"

#include <filesystem>

namespace ziru {

OpenSaveWindow::OpenSaveWindow(AppState& state, Application& app, OpenSaveLinks links)
    : s_(state), app_(app), links_(std::move(links)), window_(app, "OpenSave") {
    window_.setCaption("Open-Save");
    window_.resize(5400, 1500);
    PathText = &window_.add<TextBox>("PathText", Place{0, 0, 1, 2, true});
    PathText->setAlign(Align::Left);
    FileCmd = &window_.add<Button>("FileCmd", Place{1, 0});
    CancelCmd = &window_.add<Button>("CancelCmd", Place{1, 0});
    CancelCmd->setCaption("Cancel");
    FileCmd->onClick = [this] { fileCommand(); };
    CancelCmd->onClick = [this] { app_.unload(window_); };
    window_.onLoad = [this] { load(); };
}

void OpenSaveWindow::open(int32_t saveMode) {
    s_.ProjectSaveMode = saveMode;
    app_.show(window_);
}

void OpenSaveWindow::load() {
    // The caption follows the mode that open stored, so open must come before the window loads.
    FileCmd->setCaption(s_.ProjectSaveMode != 0 ? "Save" : "Open");
    FileManager();
}

void OpenSaveWindow::FileManager() {
    FileMode mode = s_.ProjectSaveMode != 0 ? FileMode::Save : FileMode::Open;
    chosen_ = app_.dialogs().chooseFile(mode, "all (*.zlc)|*.zlc",
                                        mode == FileMode::Save ? "Save" : "Open");
    if (mode == FileMode::Save && !chosen_.empty()) {
        // A name typed without its extension still makes a project file;
        // whatever was typed, an existing file is replaced only when the
        // user says so.
        if (std::filesystem::path(chosen_).extension().empty()) {
            // ".zlc" is added only when there is no extension: "plane.v2" keeps ".v2".
            chosen_ += ".zlc";
        }
        std::error_code error;
        // With the error_code form, a path that cannot be checked counts as not existing instead
        // of throwing.
        if (std::filesystem::exists(chosen_, error) &&
            !app_.dialogs().ask(chosen_ + " already exists." + s_.LineBreak +
                                "Do you want to replace it?")) {
            // Refusing clears the choice, so the button then does nothing.
            chosen_.clear();
        }
    }
    PathText->setText(chosen_);
}

void OpenSaveWindow::fileCommand() {
    // Nothing happens after a cancelled dialog or a refused replacement.
    if (chosen_.empty()) {
        return;
    }
    if (s_.ProjectSaveMode != 0) {
        WriteProject();
    } else {
        InputProject();
    }
}

void OpenSaveWindow::WriteProject() {
    PathText->setText(chosen_);
    std::vector<std::string> messages = ziru::WriteProject(chosen_, s_, links_.controls(), Today());
    // The files kept beside the project are written only when the project itself gave no message.
    if (messages.empty() && links_.projectWritten) {
        messages = links_.projectWritten(chosen_);
    }
    for (const std::string& message : messages) {
        app_.dialogs().message(message);
    }
    app_.unload(window_);
}

void OpenSaveWindow::InputProject() {
    links_.hideMain();
    PathText->setText(chosen_);
    for (const std::string& message : ziru::InputProject(chosen_, s_)) {
        app_.dialogs().message(message);
    }
    // projectRead runs even when the project read reported damage.
    if (links_.projectRead) {
        for (const std::string& message : links_.projectRead(chosen_)) {
            app_.dialogs().message(message);
        }
    }
    // The flag is set before the main window reloads, so that reload sees the state just read.
    s_.ProjectReload = true;
    app_.unload(window_);
    links_.reloadMain();
}

} // namespace ziru
