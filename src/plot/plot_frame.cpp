/*
 * Clears the surface in the style's colours, chooses ticks for both axes, lays out the plot
 * rectangle, prints the axis titles and draws both dotted grids. The ticks must come before
 * LayoutPlot, because it measures the last X label. The layout must come before the grids, because
 * PlotToScreen needs the rectangle.
 */
#include "plot/plot_frame.h"

#include "plot/grid.h"
#include "plot/layout.h"
#include "plot/plot_colours.h"
#include "plot/ticks.h"

#include <cmath>

namespace ziru {
namespace {

void chooseTicks(PlotAxis& axis) {
    if (axis.IsLog) {
        LogTicks(axis);
    } else {
        LinearTicks(axis);
    }
}

} // namespace

void DrawPlotFrame(Surface& surface, PlotGraph& graph, const PlotStyle& style) {
    PlotColours colours = ColoursOf(style);
    surface.BackColor(colours.back);
    surface.ForeColor(colours.fore);
    surface.Cls();
    double labelH = std::nearbyint(surface.TextHeight("A") + 2);

    chooseTicks(graph.XAxis);
    chooseTicks(graph.YAxis);
    LayoutPlot(surface, graph, colours.fore);

    surface.CurrentX(surface.ScaleWidth() - surface.TextWidth(graph.XAxis.Label) - 20);
    surface.CurrentY(surface.ScaleHeight() - labelH);
    surface.Print(graph.XAxis.Label);
    surface.CurrentX(4);
    // PlotBottom minus PlotHeight is the top of the plot. The Y title is placed one and a half
    // label heights above it.
    surface.CurrentY((graph.PlotBottom - graph.PlotHeight) - 1.5 * labelH);
    surface.Print(graph.YAxis.Label);

    DrawXGrid(surface, graph, kDrawDot);
    DrawYGrid(surface, graph, kDrawDot, style.DecimalYLabels);
}

} // namespace ziru
