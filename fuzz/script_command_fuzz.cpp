// libFuzzer target: the scenario runner's reading of a line. Any line is a
// command, a comment or blank, or an error with a message; a command read
// from a one-line text is written back as the line it stands for and must
// read back to the very same command.

#include "fuzz_check.h"
#include "script/script_command.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using namespace ziru;

void check(bool condition, const char* what) {
    require(condition, "script_command_fuzz", what);
}

std::string controlName(const Command& c) {
    return c.window.empty() ? c.control : c.window + "." + c.control;
}

// The line a user would write for `c`.
std::string lineOf(const Command& c) {
    std::string line(verbWord(c.verb));
    switch (c.verb) {
    case Verb::Type:
        return line + " " + controlName(c) + " " + c.text;
    case Verb::Select:
    case Verb::Scroll:
        return line + " " + controlName(c) + " " + std::to_string(c.number);
    case Verb::Enter:
    case Verb::Leave:
    case Verb::Click:
    case Verb::Menu:
    case Verb::RightClick:
        return line + " " + controlName(c);
    case Verb::Activate:
    case Verb::Dump:
        return line + " " + c.window;
    case Verb::Answer:
        return line + (c.yes ? " yes" : " no");
    case Verb::File:
        return line + " " + c.text;
    case Verb::State:
    case Verb::Clipboard:
        return line;
    }
    return line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const ParsedLine parsed = parseLine(line);
    check(parsed.ok() || !parsed.command, "a line is both a command and an error");
    if (!parsed.command) {
        return 0;
    }
    check(!verbWord(parsed.command->verb).empty(), "a command has no word");
    // A line of a file holds no line break; the runner splits there.
    if (line.find_first_of("\r\n") != std::string_view::npos) {
        return 0;
    }
    const ParsedLine again = parseLine(lineOf(*parsed.command));
    check(again.command == parsed.command, "a command written back reads as another");
    return 0;
}
