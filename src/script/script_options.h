#pragma once
// The command line of ziru-script:  ziru-script [--dir DIR] FILE
// FILE "-" reads the scenario from standard input.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ziru {

inline constexpr std::string_view kScriptUsage = "usage: ziru-script [--dir DIR] FILE\n"
                                                 "  FILE      the scenario, - for standard input\n"
                                                 "  --dir DIR the program's working folder "
                                                 "(default: a fresh empty temporary folder)\n";

struct ScriptOptions {
    std::string file;
    std::optional<std::string> dir;
    bool help = false;
};

// nullopt after setting `error` when the arguments (without the program's
// own name) are not understood.
std::optional<ScriptOptions> parseScriptOptions(std::span<const std::string_view> args,
                                                std::string& error);

} // namespace ziru
