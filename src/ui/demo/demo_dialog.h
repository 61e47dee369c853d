#pragma once
// A small modal window of the demonstration: a note to type and an OK button
// that hands it back to the demonstration window.

#include "toolkit/application.h"
#include "toolkit/controls.h"

#include <functional>

namespace ziru {

class DemoDialog {
public:
    explicit DemoDialog(Application& app);

    Window& window() { return window_; }

    // Called with the note when OK is clicked.
    std::function<void(const std::string&)> onAccept;

private:
    Window window_;
    TextBox& NoteText;
    Button& OkCmd;
    Menu& CloseMnu;
};

} // namespace ziru
