#pragma once
// One line of a scenario as a command, before anything is run:
//
//   type NAME TEXT...    enter NAME    leave NAME    select NAME INDEX
//   scroll NAME VALUE    click NAME    menu NAME     activate WINDOW
//   answer yes|no        file PATH     dump [WINDOW] state
//   rightclick NAME      clipboard
//
// Words are separated by blanks. A control NAME may carry its window as
// `Window.NAME`; without it the command acts on the topmost window. A line
// whose first non-blank character is `#` is a comment. `type` takes the rest
// of the line after the name and the one blank behind it, exactly as written
// (it may be empty); `file` takes the rest of the line after the command,
// without its outer blanks (empty = cancel the dialog).

#include <optional>
#include <string>
#include <string_view>

namespace ziru {

enum class Verb {
    Type,
    Enter,
    Leave,
    Select,
    Scroll,
    Click,
    Menu,
    Activate,
    Answer,
    File,
    Dump,
    State,
    RightClick,
    Clipboard
};

struct Command {
    Verb verb = Verb::State;
    std::string window;  // the `Window.` prefix, or the window of activate and dump; "" = topmost
    std::string control; // the control's registered name
    std::string text;    // type: the text; file: the path
    int number = 0;      // select: the entry index; scroll: the value
    bool yes = false;    // answer

    bool operator==(const Command&) const = default;
};

struct ParsedLine {
    std::optional<Command> command; // none for a blank line or a comment
    std::string error;              // not empty when the line is no valid command

    bool ok() const { return error.empty(); }
};

ParsedLine parseLine(std::string_view line);

// The command's own word: "type", "click", ...
std::string_view verbWord(Verb verb);

} // namespace ziru
