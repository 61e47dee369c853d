#pragma once
// The motor's constants given on the command line, checked as the motor
// fields of the main window check them. A change of more than 1 % turns a
// catalog motor into the custom motor ("# N modified"), as it does there.

#include "cli/input_notes.h"
#include "cli/setup_options.h"
#include "core/globals.h"

namespace ziru {

void ApplyMotorConstants(AppState& s, const SetupOptions& o, InputNotes& notes);

} // namespace ziru
