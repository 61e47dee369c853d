#pragma once
// Mapping of data values to the surface coordinates of a drawn plot frame.

#include "core/plot_types.h"

namespace ziru {

// Writes into `point` the surface coordinates of the data point (x, y) of
// `graph`, valid after `DrawPlotFrame` has laid `graph` out on a surface of
// the same size. Points outside the plot rectangle are not clipped; each
// coordinate is clamped to +-32000 and otherwise rounded half to even.
// An axis with a zero or non-finite span maps every value onto its start
// (`PlotLeft`, `PlotBottom`), and so does a NaN data value.
void PlotToScreen(double x, double y, ScreenPoint& point, const PlotGraph& graph);

} // namespace ziru
