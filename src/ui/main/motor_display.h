#pragma once
// The panel that describes the power train without its propeller: air data,
// source, ESC and gearbox fields, motor fields and figures of merit, peak
// efficiency; and the efficiency indicator of the operating point.

#include "ui/main/main_context.h"

namespace ziru {

void DisplayGeneralMotor(MainContext& m);

// Colours the indicator by the operating point's efficiency against the best
// of the efficiency curve.
void DisplayRatioEtamax(MainContext& m);

} // namespace ziru
