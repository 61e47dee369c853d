#pragma once
// The setup options applied to a program state as a user filling in the
// main window would: each value goes through the checks of its field
// (absolute value, limits, rounding to what the field stores) and every
// warning and correction is noted. Nothing is recomputed here.
//
// Order: the motor, the supply (a voltage, or cells), the motor's
// constants (a change of more than 1 % makes it the custom motor), the ESC,
// the supply's resistance, the gearbox, the motor-on time, the air, the
// brand filter. With neither a voltage nor cells the supply is "Auto": the
// motor's own test voltage.

#include "cli/input_notes.h"
#include "cli/setup_options.h"
#include "core/globals.h"

namespace ziru {

// Throws CalcError for an unknown motor or brand.
void ApplySetup(AppState& s, const SetupOptions& o, InputNotes& notes);

} // namespace ziru
