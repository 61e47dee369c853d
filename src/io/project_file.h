#pragma once
// Project files (".zlc"): the whole working state in the 58-line layout, so
// that a configuration can be saved and reopened exactly.

#include "core/globals.h"
#include "io/calendar_date.h"
#include "io/state_file_writer.h"

#include <filesystem>
#include <string>
#include <vector>

namespace ziru {

// Reads the project at `path` into the state, with the rest of its setup
// from the file beside it when there is one; returns the messages for the
// user. The caller then reloads the main window, which keeps what was read.
std::vector<std::string> InputProject(const std::filesystem::path& path, AppState& s);

// Writes the state as a project at `path`, and the rest of its setup beside it. A failed write
// keeps the file that was there and returns the message for the user.
std::vector<std::string> WriteProject(const std::filesystem::path& path, const AppState& s,
                                      const MainWindowControls& controls, const CalendarDate& date);

} // namespace ziru
