#pragma once
// The operating point as the main window shows it after a computation:
// the motor panel, supply, ESC, gearbox, air, the short-time peak
// efficiency, the propeller and the performances at full throttle, with
// the warnings the window would show.

#include "cli/report.h"
#include "core/globals.h"
#include "model/chain.h"

namespace ziru {

// `point` is the operating point of CurProp, `pre` the preselection of the
// chain that found the propellers.
Report PointReport(const AppState& s, const PropPoint& point, const Preselection& pre);

} // namespace ziru
