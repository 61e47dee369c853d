#pragma once
// Numbers on the command line: the whole text is the number, with a point
// or a comma as decimal separator (as the windows' fields take it), read
// without the process locale.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace ziru {

// nullopt when `text` is not a finite number as a whole.
std::optional<double> ParseOptionNumber(std::string_view text);

// An option `name` that reads one number into `target`; `unit` names what
// it is measured in, for the help.
CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, std::optional<double>& target,
                             const std::string& description, const std::string& unit);

} // namespace ziru
