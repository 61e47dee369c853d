#pragma once
// What the main window's operations work on: the program state, the window's
// controls, the door to the user, and what the window keeps for itself
// (what it drew, its busy flags, the warnings it has shown).

#include "compare/pin_list.h"
#include "core/globals.h"
#include "io/state_file_writer.h"
#include "model/chain.h"
#include "toolkit/dialogs.h"
#include "ui/main/lasting_warnings.h"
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
    MainContext(AppState& state, MainControls& controls, Dialogs& door, std::string folder)
        : s(state), c(controls), dialogs(door), workDir(std::move(folder)) {}

    AppState& s;
    MainControls& c;
    Dialogs& dialogs;
    // The program's working folder, where the settings file lives.
    std::string workDir;
    // Asks for the settings file to be written soon; the window coalesces
    // the requests of a burst of changes into one write.
    std::function<void()> settingsChanged;

    MarkerData markers;
    Curves curves;   // the curves the efficiency graph shows
    PropPoint point; // the operating point shown
    // The lower graph's Y labels carry one decimal (a power graph in kW);
    // the other lower graphs keep what the last one drawn set.
    int32_t decimalYLabels = 0;
    // A kind button is being processed: scroll changes only re-mark.
    bool propBusy = false;
    // The pack list is being processed: the cell scroll bar does nothing.
    bool packBusy = false;
    // The window brings back the setup of a file (settings or project): the
    // lists' actions keep what was read instead of applying the defaults of
    // a user's choice.
    bool restoring = false;
    // The program, not the user, selects in the motor list: the ESC rating
    // and the diameter-to-pitch ratio the user set stay.
    bool programChoosesMotor = false;
    LastingWarnings lasting;
    // The setups pinned to compare with, drawn over the graphs.
    PinList pins;
    // The pins changed: whatever shows them follows.
    std::function<void()> pinsChanged;
    // The last write of the settings file failed (and was reported).
    bool settingsWriteFailed = false;

    // A warning box, unless warnings are switched off.
    void warn(const std::string& text) const {
        if (s.WarningsOff == 0) {
            dialogs.message(text);
        }
    }
    // A lasting warning: a box when it starts or changes, unless warnings
    // are switched off.
    void warnWhile(LastingWarning which, bool holds, const std::string& text) {
        if (lasting.update(which, holds, text)) {
            warn(text);
        }
    }
    // Two lines joined by LineBreak.
    std::string lines(const std::string& first, const std::string& second) const {
        return first + s.LineBreak + second;
    }
};

} // namespace ziru
