#pragma once
// The operating point of the propeller in ZiruProp, solved into the result
// variables the main window shows.

#include "core/globals.h"

namespace ziru {

// SolveOperatingPoint after t minutes, with OpThrust, OpCurrent, OpTorque,
// PropPower and `eta` as its outputs (kept when no pass runs). Returns the
// motor rpm of the solution.
double SolveIntoResults(AppState& s, double t, double& eta);

// The same with OpEta as the efficiency.
inline double SolveIntoResults(AppState& s, double t) {
    return SolveIntoResults(s, t, s.OpEta);
}

} // namespace ziru
