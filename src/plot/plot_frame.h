#pragma once
// A complete plot frame: axes, titles, grid and tick labels. The caller then
// draws its curves with PlotToScreen.

#include "core/plot_types.h"
#include "plot/plot_colours.h"
#include "toolkit/surface.h"

namespace ziru {

// Clears `surface` and draws the frame of `graph` in the colours of
// `style`: X title at the bottom right, Y title above the top left of the
// plot, dotted green grid with solid 0 lines, Y labels as `DecimalYLabels`
// asks. Sets the computed fields of both axes and the plot rectangle of
// `graph`; may reorder or widen the requested ranges. Leaves the surface's
// foreground at the style's fore colour and its `DrawStyle` at that of the
// last grid line.
void DrawPlotFrame(Surface& surface, PlotGraph& graph, const PlotStyle& style);

} // namespace ziru
