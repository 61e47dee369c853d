#pragma once
// The settings file: the last working state, kept between runs in the
// program's working folder in the 58-line layout of projects.

#include "core/globals.h"
#include "io/calendar_date.h"
#include "io/state_file_writer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ziru {

// The settings file's name: MakerName followed by ".ini".
std::string SettingsFile(const AppState& s);

// Reads the settings file of `folder` into the state; returns the messages
// for the user. A missing file (the first start) leaves the defaults as they
// are, without a message.
std::vector<std::string> InputIni(const std::filesystem::path& folder, AppState& s);

// Writes the settings file of `folder` from the state. A failed write keeps
// the previous file and returns the message for the user.
std::vector<std::string> WriteIni(const std::filesystem::path& folder, const AppState& s,
                                  const MainWindowControls& controls, const CalendarDate& date);

} // namespace ziru
