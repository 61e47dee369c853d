#include "script/script_options.h"

namespace ziru {

// Scans the arguments once, left to right. The help flags set help, --dir takes the next argument
// as its folder, and any other word starting with a dash is refused. The single remaining word is
// the scenario file, and a lone "-" also counts as the file.
std::optional<ScriptOptions> parseScriptOptions(std::span<const std::string_view> args,
                                                std::string& error) {
    ScriptOptions options;
    bool haveFile = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--dir") {
            if (i + 1 == args.size() || args[i + 1].empty()) {
                error = "--dir needs a folder";
                return std::nullopt;
            }
            options.dir = std::string(args[++i]);
        } else if (arg.size() > 1 && arg.front() == '-') {
            error = "unknown option " + std::string(arg);
            return std::nullopt;
        } else if (haveFile) {
            error = "only one scenario file can be run";
            return std::nullopt;
        } else {
            options.file = arg;
            haveFile = true;
        }
    }
    // Help without a file is accepted so that the caller can still print the usage.
    if (!haveFile && !options.help) {
        error = "no scenario file given";
        return std::nullopt;
    }
    return options;
}

} // namespace ziru
