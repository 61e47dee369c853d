#pragma once
// Carries out one scenario command against a headless application, as the
// user would: through the controls' user actions, the application's
// activation and the answer queues of the dialogs.

#include "core/globals.h"
#include "script/script_command.h"
#include "toolkit/application.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"

#include <ostream>
#include <string>

namespace ziru {

// What a scenario drives.
struct ScriptTarget {
    Application& app;
    HeadlessHost& host;
    RecordingDialogs& dialogs;
    const AppState& state;
};

// Runs `command`; `dump` and `state` print their line to `out`. Returns why
// the command could not be carried out, empty when it was.
std::string executeCommand(const Command& command, const ScriptTarget& target, std::ostream& out);

} // namespace ziru
