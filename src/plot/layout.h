#pragma once
// Placement of the plot rectangle on a surface.

#include "core/plot_types.h"
#include "toolkit/surface.h"

namespace ziru {

// Prints the optional title, subtitle and foot note and sets `PlotLeft`,
// `PlotBottom`, `PlotWidth` and `PlotHeight` of `graph` from the surface size
// and its text metrics: room for a three-digit Y label on the left, half the
// last X label on the right, two text lines below and one above. Expects the
// surface just cleared and the ticks of both axes chosen; leaves the
// foreground at `foreColour`.
void LayoutPlot(Surface& surface, PlotGraph& graph, Rgb foreColour);

} // namespace ziru
