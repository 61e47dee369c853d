#pragma once
// Reads the 58-line text of a project file or of the settings file into the
// program state.

#include "core/globals.h"
#include "io/state_file_layout.h"

#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// Reads the lines in order into the state and returns the messages for the
// user. A line that cannot be read (missing, not of its kind, not finite, or
// a value the program never holds) gives its value's documented default
// (never a 0 the program cannot work with, nor a value of the setup the file
// replaces), and the damage is reported once, after the other messages. A settings file whose
// title is not AppTitle is reported as a new release; its values are read
// all the same.
std::vector<std::string> ReadStateText(std::string_view text, AppState& s, StateFileKind kind);

// The message for a file that could not be read whole.
std::string DamagedFileMessage(const AppState& s, StateFileKind kind);

} // namespace ziru
