#pragma once
// The motor's curves against current, as the main window's graphs draw
// them: efficiency, output and input power, temperature, motor and
// propeller speed at the samples of the current axis (sample i at
// GraphImax x i / 200), from the no-load current to where the scan after
// the motor-on time stopped; the samples the lower graph draws are marked.

#include "cli/report.h"
#include "core/globals.h"
#include "model/curves.h"

namespace ziru {

Report CurveReport(const AppState& s, const Curves& curves);

} // namespace ziru
