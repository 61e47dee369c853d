#pragma once
// A command that cannot be carried out: an unknown motor, propeller or
// brand, an option that does not fit the others, a file that cannot be
// read. The message is for standard error; nothing is computed.

#include <stdexcept>
#include <string>

namespace ziru {

struct CalcError : std::runtime_error {
    explicit CalcError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace ziru
