#pragma once
// The two graphs against motor current: efficiency above (cold and after the
// motor-on time, with the speed drop) and, below, output and input power,
// motor temperature or propeller speed; and the operating-point markers.
// They draw what the model computed (the window's curves and the sample
// tables of the state); nothing here computes.

#include "ui/main/main_context.h"

namespace ziru {

// The efficiency graph of the window's curves. Must run before any lower
// graph, whose current axis it sets.
void Graph_Eta_I(MainContext& m);

// The lower graph that LowerGraph names.
void Graph_Lower(MainContext& m);
void Graph_W_I(MainContext& m);
void Graph_TC_I(MainContext& m);
void Graph_rpm_I(MainContext& m);

// The markers of the operating point shown (m.point): cold and warm on the
// efficiency graph, warm on the lower graph; hidden when there is no point.
void PlaceMarkers(MainContext& m);

// Puts the markers back on graphs redrawn at a new size.
void ReplaceMarkers(MainContext& m);

} // namespace ziru
