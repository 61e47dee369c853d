/*
 * Feeds scenario lines to executeCommand one at a time and keeps the first failure. The same read
 * loop runs at top level from run() and nested inside the host's modal loop while a modal window
 * is shown. Both share the stream, the line counter and the error.
 */
#include "script/scenario_runner.h"

#include "script/dialog_json.h"

#include <exception>

namespace ziru {

namespace {

std::string_view withoutLineEnd(std::string_view line) {
    // Drops the carriage return of a CRLF line so error messages quote the line as written.
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    return line;
}

} // namespace

std::string describeError(const ScriptError& error, std::string_view source) {
    return std::string(source) + ":" + std::to_string(error.line) + ": cannot carry out \"" +
           error.text + "\": " + error.message;
}

ScenarioRunner::ScenarioRunner(const ScriptTarget& target, std::istream& in, std::ostream& out)
    : target_(target), in_(in), out_(out) {
    // The nested loop stops as soon as the window is hidden, which hands control back to the code
    // that showed it.
    target_.host.setModalLoop(
        [this](Window& window) { runUntil([&window] { return !window.visible(); }); });
    target_.dialogs.onShown = [this](const DialogRecord& record) {
        if (const std::optional<std::string> line = dialogJson(record)) {
            out_ << *line << '\n' << std::flush;
        }
    };
}

ScenarioRunner::~ScenarioRunner() {
    // Cleared so the host and the dialogs never call back into a destroyed runner.
    target_.host.setModalLoop(nullptr);
    target_.dialogs.onShown = nullptr;
}

bool ScenarioRunner::run() {
    // A done test that is never true runs until the end of input, an error or the end of the
    // program.
    runUntil([] { return false; });
    if (!error_ && ended()) {
        refuseRemainingLines();
    }
    return !error_;
}

void ScenarioRunner::runUntil(const std::function<bool()>& done) {
    std::string line;
    // done() is tested before getline, so no line is read and then dropped right after a modal
    // window closes.
    while (!error_ && !ended() && !done() && std::getline(in_, line)) {
        ++lineNumber_;
        runLine(line);
    }
}

void ScenarioRunner::runLine(const std::string& line) {
    const ParsedLine parsed = parseLine(line);
    if (!parsed.ok()) {
        fail(line, parsed.error);
        return;
    }
    if (!parsed.command) {
        return;
    }
    try {
        std::string why = executeCommand(*parsed.command, target_, out_);
        if (!why.empty()) {
            fail(line, std::move(why));
        }
    } catch (const std::exception& e) {
        // An exception from the program is reported as the failure of the line that triggered it.
        fail(line, std::string("the program failed: ") + e.what());
    }
}

void ScenarioRunner::refuseRemainingLines() {
    const int lastLine = lineNumber_;
    std::string line;
    while (std::getline(in_, line)) {
        ++lineNumber_;
        const ParsedLine parsed = parseLine(line);
        if (!parsed.ok() || parsed.command) {
            // lastLine is 0 only when the program ended before any line ran.
            fail(line, lastLine > 0 ? "the program ended at line " + std::to_string(lastLine)
                                    : std::string("the program ended at start-up"));
            return;
        }
    }
}

void ScenarioRunner::fail(std::string_view line, std::string message) {
    // Only the first failure is kept, and runUntil stops on it, so enclosing nested loops unwind
    // as well.
    if (!error_) {
        error_ = ScriptError{lineNumber_, std::string(withoutLineEnd(line)), std::move(message)};
    }
}

} // namespace ziru
