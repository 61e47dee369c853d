#pragma once
// What the checks of the given values had to say: the warnings and
// corrections the windows' fields make, for the value of one option.

#include <string>
#include <vector>

namespace ziru {

struct InputNote {
    std::string option;     // as typed: "--kv"
    std::string message;    // the window's own text; lines joined by "\n"
    bool corrected = false; // the value used is not the value given
};

using InputNotes = std::vector<InputNote>;

} // namespace ziru
