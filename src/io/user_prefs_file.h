#pragma once
// The user's preferences that the 58-line files have no line for (whether
// warnings are shown, the graphs' background), in a small file of their own
// beside the settings file: one "key=value" per line.

#include "core/globals.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// The file's name: MakerName followed by ".prefs".
std::string UserPrefsFile(const AppState& s);

// The file's text for the state.
std::string UserPrefsText(const AppState& s);

// Takes the preferences from `text`. Unknown keys, and values other than 0
// and 1, are passed over: the preference keeps its value.
void ReadUserPrefsText(std::string_view text, AppState& s);

// Reads the file of `folder`, when there is one.
void ReadUserPrefs(const std::filesystem::path& folder, AppState& s);

// Writes the file of `folder`. A failed write keeps the previous file and
// returns the message for the user.
std::vector<std::string> WriteUserPrefs(const std::filesystem::path& folder, const AppState& s);

} // namespace ziru
