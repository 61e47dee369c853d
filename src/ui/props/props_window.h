#pragma once
// The propeller window: a free-standing propeller calculator. The user
// picks a library propeller from the filtered list, or edits a custom one,
// chooses a speed, and reads the absorbed power, static thrust, torque,
// pitch speed and blade-tip speed with the propeller's data. Not modal; it
// changes nothing of the main window's propeller.

#include "catalog/catalog.h"
#include "core/globals.h"
#include "toolkit/application.h"
#include "ui/props/props_controls.h"

#include <functional>
#include <map>
#include <string>

namespace ziru {

struct PropsLinks {
    // The preferences window, shown modally.
    std::function<void()> showPreferences;
};

class PropsWindow {
public:
    PropsWindow(AppState& state, Application& app);
    PropsWindow(const PropsWindow&) = delete;
    PropsWindow& operator=(const PropsWindow&) = delete;

    void setLinks(PropsLinks links);

    // Loads the window when it is not open yet, and brings it to the front.
    void show();

    // Shows the propeller's data (its blade area computed first).
    void ShowPropData();
    // The power, torque and thrust at PropsRpm.
    void ComputePropLoad();
    // Shows PropsRpm and the figures at it.
    void ShowPropResults();

private:
    void load();
    void activated();
    void connectFields();
    // ShowPropData, ComputePropLoad, ShowPropResults.
    void refresh();
    // The list from the brand filter's list, at `position` (or the first
    // entry, or "Custom" when the list is empty).
    void fillList(int position);
    // The library entry at `position` (1..) of the list as shown.
    const PropRecord& libraryEntry(int position) const;
    void listClicked();

    void rpmTyped();
    void diameterTyped();
    void pitchTyped();
    void bladesTyped();
    void kpowerTyped();
    void k2Typed();

    // Writes a field's text and remembers it.
    void showText(TextBox& field, std::string text);
    // Still the text last written: Enter there changes nothing.
    bool untouched(const TextBox& field) const;
    void warn(const std::string& text) const;

    AppState& s_;
    Application& app_;
    Window window_;
    PropsControls c_;
    PropsLinks links_;
    PropRecord prop_;     // the propeller being calculated
    FilteredList listed_; // the filtered list the entries were made from
    std::map<const TextBox*, std::string> shown_;
};

} // namespace ziru
