#pragma once
// The demonstration window in a headless application, and a scenario run
// against it through the runner.

#include "script/scenario_runner.h"
#include "ui/demo/demo_window.h"

#include <memory>
#include <sstream>

namespace ziru {

struct DemoProgram {
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app{host, dialogs};
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    DemoWindow demo{app, *state};
};

struct ScenarioOutcome {
    bool ok = false;
    std::string output; // the printed JSON lines
    std::optional<ScriptError> error;
};

// Shows the demonstration window, then runs `scenario`.
inline ScenarioOutcome runOnDemo(DemoProgram& program, const std::string& scenario) {
    std::istringstream in(scenario);
    std::ostringstream out;
    ScenarioRunner runner(ScriptTarget{program.app, program.host, program.dialogs, *program.state},
                          in, out);
    program.app.show(program.demo.window());
    ScenarioOutcome outcome;
    outcome.ok = runner.run();
    outcome.output = out.str();
    outcome.error = runner.error();
    return outcome;
}

} // namespace ziru
