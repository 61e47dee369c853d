#pragma once
// Runs a scenario line by line against a headless application and prints
// the JSON lines it asks for, with every message box as it appears.
//
// A modal window blocks its caller as on the desktop: while it is shown, the
// runner goes on with the scenario inside the host's modal loop, so the
// following lines act on it, until one of them closes it. When the program
// asks to end, the scenario ends with it; a command after that point is an
// error.

#include "script/script_actions.h"

#include <functional>
#include <istream>
#include <optional>
#include <ostream>
#include <string>

namespace ziru {

// The first line that could not be carried out.
struct ScriptError {
    int line = 0;        // 1 = the first line of the scenario
    std::string text;    // the line as written
    std::string message; // why

    bool operator==(const ScriptError&) const = default;
};

// `source:LINE: cannot carry out "TEXT": MESSAGE`
std::string describeError(const ScriptError& error, std::string_view source);

class ScenarioRunner {
public:
    // Takes over the host's modal loop and the dialogs' notice, so that a
    // modal window or message box shown before run() (at start-up) already
    // follows the scenario.
    ScenarioRunner(const ScriptTarget& target, std::istream& in, std::ostream& out);
    ~ScenarioRunner();
    ScenarioRunner(const ScenarioRunner&) = delete;
    ScenarioRunner& operator=(const ScenarioRunner&) = delete;

    // Runs the lines not run yet; true when every line was carried out.
    bool run();
    const std::optional<ScriptError>& error() const { return error_; }

private:
    // Runs lines until `done`, the end of the scenario, an error or the end
    // of the program.
    void runUntil(const std::function<bool()>& done);
    void runLine(const std::string& line);
    // After the program ended: only blank lines and comments may follow.
    void refuseRemainingLines();
    void fail(std::string_view line, std::string message);
    bool ended() const { return target_.app.quitRequested(); }

    ScriptTarget target_;
    std::istream& in_;
    std::ostream& out_;
    int lineNumber_ = 0;
    std::optional<ScriptError> error_;
};

} // namespace ziru
