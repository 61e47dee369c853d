/*
 * Turns one scenario line into a Command. parseLine drops a trailing CR, takes the first word,
 * skips blank and '#' lines, and looks the word up in the verb table. The entry's operand kind
 * decides how parseOperands reads the rest, and commands that name a control go on to
 * parseControlOperands. A failure comes back as a ParsedLine with no command and a message,
 * usually the table's usage text. verbWord reads the same table the other way.
 */
#include "script/script_command.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ziru {

namespace {

// Only space and tab count as blanks, so any other whitespace stays part of a word.
constexpr std::string_view kBlanks = " \t";

// What each command expects after its own word.
enum class Operands {
    ControlName,
    ControlAndText,
    ControlAndNumber,
    Window,
    OptionalWindow,
    YesNo,
    Path,
    None
};

struct VerbInfo {
    std::string_view word;
    Verb verb;
    Operands operands;
    std::string_view usage;
};

// parseLine and verbWord both search this table front to back, so the first matching entry wins.
constexpr std::array<VerbInfo, 14> kVerbs{{
    {"type", Verb::Type, Operands::ControlAndText, "type NAME TEXT"},
    {"enter", Verb::Enter, Operands::ControlName, "enter NAME"},
    {"leave", Verb::Leave, Operands::ControlName, "leave NAME"},
    {"select", Verb::Select, Operands::ControlAndNumber, "select NAME INDEX"},
    {"scroll", Verb::Scroll, Operands::ControlAndNumber, "scroll NAME VALUE"},
    {"click", Verb::Click, Operands::ControlName, "click NAME"},
    {"menu", Verb::Menu, Operands::ControlName, "menu NAME"},
    {"activate", Verb::Activate, Operands::Window, "activate WINDOW"},
    {"answer", Verb::Answer, Operands::YesNo, "answer yes|no"},
    {"file", Verb::File, Operands::Path, "file PATH"},
    {"dump", Verb::Dump, Operands::OptionalWindow, "dump [WINDOW]"},
    {"state", Verb::State, Operands::None, "state"},
    {"rightclick", Verb::RightClick, Operands::ControlName, "rightclick NAME"},
    {"clipboard", Verb::Clipboard, Operands::None, "clipboard"},
}};

// Splits off the first word; `rest` keeps everything behind it, blanks included.
std::string_view takeWord(std::string_view& rest) {
    // For rest "  click  Ok" the word is "click" and rest becomes "  Ok". An empty or all-blank
    // rest gives an empty word and leaves rest empty.
    const size_t start = rest.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        rest = {};
        return {};
    }
    rest.remove_prefix(start);
    // find_first_of gives npos when the word runs to the end. The min turns that into the size, so
    // remove_prefix below never gets npos.
    const size_t end = std::min(rest.find_first_of(kBlanks), rest.size());
    const std::string_view word = rest.substr(0, end);
    rest.remove_prefix(end);
    return word;
}

std::string_view trimmed(std::string_view text) {
    const size_t start = text.find_first_not_of(kBlanks);
    if (start == std::string_view::npos) {
        return {};
    }
    // find_last_not_of cannot give npos here, because start already found a non-blank, so the
    // length is at least one.
    return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

ParsedLine failure(std::string message) {
    return {std::nullopt, std::move(message)};
}

ParsedLine usageError(const VerbInfo& info) {
    return failure("expected \"" + std::string(info.usage) + "\"");
}

// "Window.Name" or "Name"; false when a part is empty.
bool splitControlName(std::string_view word, Command& command) {
    const size_t dot = word.find('.');
    if (dot == std::string_view::npos) {
        command.control = word;
        return true;
    }
    command.window = word.substr(0, dot);
    command.control = word.substr(dot + 1);
    return !command.window.empty() && !command.control.empty();
}

std::optional<int> wholeNumber(std::string_view word) {
    int value = 0;
    // from_chars accepts a leading minus but no plus or blanks. The ptr check rejects trailing
    // characters such as "12x", and a value too big for int fails through ec.
    const auto result = std::from_chars(word.data(), word.data() + word.size(), value);
    if (result.ec != std::errc() || result.ptr != word.data() + word.size()) {
        return std::nullopt;
    }
    return value;
}

// The operands of the commands that act on a control: NAME, then the text or
// number some of them take.
ParsedLine parseControlOperands(const VerbInfo& info, std::string_view rest, Command command) {
    const std::string_view name = takeWord(rest);
    if (name.empty()) {
        return usageError(info);
    }
    if (!splitControlName(name, command)) {
        return failure("\"" + std::string(name) + "\" is no control name (WINDOW.NAME or NAME)");
    }
    if (info.operands == Operands::ControlAndText) {
        // rest starts with the blank that ended the name, so only that one character is dropped:
        // "type A  hi" gives text " hi".
        command.text = rest.empty() ? rest : rest.substr(1);
    } else if (info.operands == Operands::ControlAndNumber) {
        const std::string_view word = takeWord(rest);
        // A second word after the number, as in "select L 2 3", is a usage error.
        if (word.empty() || !trimmed(rest).empty()) {
            return usageError(info);
        }
        const std::optional<int> number = wholeNumber(word);
        if (!number) {
            return failure("\"" + std::string(word) + "\" is no whole number");
        }
        command.number = *number;
    } else if (!trimmed(rest).empty()) {
        return usageError(info);
    }
    return {std::move(command), {}};
}

ParsedLine parseOperands(const VerbInfo& info, std::string_view rest) {
    Command command;
    command.verb = info.verb;
    switch (info.operands) {
    case Operands::None:
        if (!trimmed(rest).empty()) {
            return usageError(info);
        }
        break;
    case Operands::Path:
        command.text = trimmed(rest);
        break;
    case Operands::YesNo:
        // Only exact lower-case "yes" or "no" is accepted; "Yes" is a usage error.
        command.yes = trimmed(rest) == "yes";
        if (!command.yes && trimmed(rest) != "no") {
            return usageError(info);
        }
        break;
    case Operands::Window:
    case Operands::OptionalWindow:
        command.window = takeWord(rest);
        // dump may leave out the window and activate may not; neither takes a second word.
        if ((command.window.empty() && info.operands == Operands::Window) ||
            !trimmed(rest).empty()) {
            return usageError(info);
        }
        break;
    default:
        return parseControlOperands(info, rest, std::move(command));
    }
    return {std::move(command), {}};
}

} // namespace

ParsedLine parseLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1); // a file written with CR LF line ends
    }
    std::string_view rest = line;
    const std::string_view word = takeWord(rest);
    // Blank lines and comments return neither a command nor an error, so ok() is true with no
    // command.
    if (word.empty() || word.front() == '#') {
        return {};
    }
    for (const VerbInfo& info : kVerbs) {
        if (info.word == word) {
            return parseOperands(info, rest);
        }
    }
    return failure("unknown command \"" + std::string(word) + "\"");
}

std::string_view verbWord(Verb verb) {
    for (const VerbInfo& info : kVerbs) {
        if (info.verb == verb) {
            return info.word;
        }
    }
    return {};
}

} // namespace ziru
