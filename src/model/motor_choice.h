#pragma once
// A motor chosen from the motor list, as the program state takes it: the
// motor in use becomes a copy of the entry, with what a new motor brings
// along (thermal data, the "Auto" pack voltage, a speed controller).

#include "core/globals.h"

namespace ziru {

// Who chooses the motor: the user, whose choice brings along what suits the
// new motor (an ESC rating, the default diameter-to-pitch ratio); the
// program (the custom motor made from an edit, a redraw), which keeps the
// user's ESC and ratio; a setup read back from a file, which keeps its
// voltage too.
enum class MotorChosenBy { User, Program, Restore };

// Entry `index` of MotorCatalog (0: the custom motor) becomes the motor in
// use. Nothing is recomputed: the caller runs the chain afterwards.
void ChooseMotor(AppState& s, int index, MotorChosenBy by = MotorChosenBy::User);

} // namespace ziru
