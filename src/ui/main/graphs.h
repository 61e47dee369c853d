#pragma once
// The two graphs against motor current: efficiency above (cold and after the
// motor-on time, with the speed drop) and, below, output and input power,
// motor temperature or propeller speed; and the operating-point markers.

#include "ui/main/main_context.h"

namespace ziru {

// Fills the sample tables and the efficiency figures, and draws the
// efficiency graph. Must run before any lower graph.
void Graph_Eta_I(MainContext& m);

// The lower graph that LowerGraph names ("PowerIO", "Temp" or "rpm").
void Graph_Lower(MainContext& m);
void Graph_W_I(MainContext& m);
void Graph_TC_I(MainContext& m);
void Graph_rpm_I(MainContext& m);

// The markers of the operating point: `coldEta` and the current solution
// after the motor-on time (Pin, Pout, Tmotor, PropRpm, OpCurrent).
void PlaceColdMarker(MainContext& m, double shaftEfficiency);
void PlaceWarmMarkers(MainContext& m, double shaftEfficiency);

// Puts the markers back on graphs redrawn at a new size.
void ReplaceMarkers(MainContext& m);

// Efficiency at the propeller shaft of a motor state, in percent: gearbox
// losses included, 0 without input power.
double ShaftEfficiencyPercent(const AppState& s, double pin, double pout);

} // namespace ziru
