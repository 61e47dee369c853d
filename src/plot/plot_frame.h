#pragma once
// A complete plot frame: axes, titles, grid and tick labels. The caller then
// draws its curves with PlotToScreen.

#include "core/globals.h"
#include "core/plot_types.h"
#include "toolkit/surface.h"

namespace ziru {

// Clears `surface` and draws the frame of `graph` in the colours chosen by
// `BlackOnWhite`: X title at the bottom right, Y title above the top left of
// the plot, dotted green grid with solid 0 lines, Y labels as `DecimalYLabels`
// asks. Sets the colour globals of `state` and the computed fields of both
// axes and the plot rectangle of `graph` (which may be a graph of `state`);
// may reorder or widen the requested ranges. Leaves the surface's foreground
// at `PlotForeColour` and its `DrawStyle` at that of the last grid line.
void DrawPlotFrame(Surface& surface, PlotGraph& graph, AppState& state);

} // namespace ziru
