#pragma once
// What the 58-line files have no line for, "key=value" one per line, in
// small files of their own: beside the settings file, the user's preferences
// (whether warnings are shown, the graphs' background) and the rest of the
// setup; beside a project ("NAME.zlc.setup"), the rest of its setup. The
// rest of a setup is the external gearbox's efficiency, the weight the
// custom motor adds (an integrated ESC) and the generic propeller in use,
// which the user may have edited (read into CurProp).
// Older readers of the 58-line files know nothing of these and lose nothing.

#include "core/globals.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// The file beside the settings file: MakerName followed by ".prefs".
std::string UserPrefsFile(const AppState& s);

// The rest of the setup, as text.
std::string SetupExtrasText(const AppState& s);

// The file's text for the state: the preferences, then the rest of the setup.
std::string UserPrefsText(const AppState& s);

// Takes the values from `text`. Unknown keys, switches other than 0 and 1
// and numbers outside their field's range are passed over: the value stays
// as it was.
void ReadUserPrefsText(std::string_view text, AppState& s);

// Reads the file of `folder`, when there is one.
void ReadUserPrefs(const std::filesystem::path& folder, AppState& s);

// Writes the file of `folder`. A failed write keeps the previous file and
// returns the message for the user.
std::vector<std::string> WriteUserPrefs(const std::filesystem::path& folder, const AppState& s);

// The file beside a project that holds the rest of its setup.
std::filesystem::path ProjectExtrasPath(const std::filesystem::path& project);

// Reads the rest of a project's setup, when the project has it.
void ReadProjectExtras(const std::filesystem::path& project, AppState& s);

std::vector<std::string> WriteProjectExtras(const std::filesystem::path& project,
                                            const AppState& s);

} // namespace ziru
