#pragma once
// The preferences window: display units, ambient air, the graphs'
// background, warnings, the propeller brand filter and the optimum
// propeller's diameter-to-pitch ratio. Shown modally; every choice writes
// its global at once, and the window keeps no state of its own beyond what
// its fields show.

#include "core/globals.h"
#include "toolkit/application.h"
#include "ui/prefs/prefs_controls.h"

#include <functional>
#include <string>

namespace ziru {

// What the window reaches outside itself.
struct PrefsLinks {
    // The main window goes to its optimum propeller, sized with the new ratio.
    std::function<void()> selectOptimum;
    // The motor dimensions window is closed, to be rebuilt in a new unit.
    std::function<void()> closeMotorDimensions;
};

class PreferencesWindow {
public:
    // `workDir`: where the user's preferences file lives.
    PreferencesWindow(AppState& state, Application& app, std::string workDir);
    PreferencesWindow(const PreferencesWindow&) = delete;
    PreferencesWindow& operator=(const PreferencesWindow&) = delete;

    void setLinks(PrefsLinks links);

    // Loads the window from the globals and shows it modally.
    void show();

    // The temperature and altitude fields from the globals.
    void DisplayT();
    void DisplayZ();
    // Recomputes the air density and shows the air.
    void DisplayAirD();

private:
    void load();
    void loadUnitOptions();
    void loadLists();
    void connectUnits();
    void connectOthers();
    void connectFields();

    void temperatureTyped(const std::string& text);
    void altitudeTyped(const std::string& text);
    // The ratio steps; a text still as shown changes nothing.
    void ratioTyped(const std::string& text);
    void showRatio();
    void closeMenu();
    void saveUserPrefs();
    void warn(const std::string& text) const;

    AppState& s_;
    Application& app_;
    std::string workDir_;
    Window window_;
    PrefsControls c_;
    PrefsLinks links_;
    std::string shownRatio_; // what the ratio field was last set to
};

} // namespace ziru
