#pragma once
// The operating point of the propeller in ZiruProp, solved into the result
// variables the main window shows.

#include "core/globals.h"

namespace ziru {

// SolveOperatingPoint after t minutes, with OpThrust, OpCurrent, OpTorque,
// PropPower and OpEta as its outputs (kept when no pass runs). Returns the
// motor rpm of the solution.
double SolveIntoResults(AppState& s, double t);

} // namespace ziru
