#pragma once
// The texts of the "&Help" menu, each with the caption and size of the help
// window that shows it.

#include "core/globals.h"

#include <string>
#include <vector>

namespace ziru {

struct HelpEntry {
    const char* menu;     // registered name of the menu entry
    const char* caption;  // of the help window
    double height, width; // twips
    std::string (*text)(const AppState&);
};

// The eight entries, in menu order.
const std::vector<HelpEntry>& HelpEntries();

std::string GeneralHelpText(const AppState& s);
std::string ParametersHelpText(const AppState& s);
std::string CustomHelpText(const AppState& s);
std::string TemperatureHelpText(const AppState& s);
std::string ResultsHelpText(const AppState& s);
std::string PreferencesHelpText(const AppState& s);
std::string UncertaintiesHelpText(const AppState& s);

} // namespace ziru
