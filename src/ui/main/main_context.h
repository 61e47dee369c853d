#pragma once
// What the main window's operations work on: the program state, the window's
// controls and the door to the user.

#include "core/globals.h"
#include "io/state_file_writer.h"
#include "toolkit/dialogs.h"
#include "ui/main/main_controls.h"

#include <functional>
#include <string>

namespace ziru {

// Data coordinates of the operating-point markers, kept so that a graph
// redrawn at a new size can put them back.
struct MarkerData {
    double coldX = 0, coldY = 0;
    double warmX = 0, warmY = 0;
    double lowerX = 0, lowerY = 0;
    bool lowerPlaced = false;
};

struct MainContext {
    AppState& s;
    MainControls& c;
    Dialogs& dialogs;
    // The program's working folder, where the settings file lives.
    std::string workDir;
    MarkerData markers;
    // The last write of the settings file failed (and was reported).
    bool settingsWriteFailed = false;

    // A warning box, unless warnings are switched off.
    void warn(const std::string& text) const {
        if (s.WarningsOff == 0) {
            dialogs.message(text);
        }
    }
    // Two lines joined by LineBreak.
    std::string lines(const std::string& first, const std::string& second) const {
        return first + s.LineBreak + second;
    }
};

} // namespace ziru
