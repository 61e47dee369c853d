#include "plot/layout.h"

#include "core/formats.h"
#include "plot/plot_colours.h"
#include "plot/ticks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ziru {
namespace {

// Rounded half to even into a 16-bit field, saturating at its limits.
int16_t toInt16(double value) {
    constexpr double kLow = std::numeric_limits<int16_t>::min();
    constexpr double kHigh = std::numeric_limits<int16_t>::max();
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int16_t>(std::clamp(std::nearbyint(value), kLow, kHigh));
}

} // namespace

void LayoutPlot(Surface& surface, PlotGraph& graph, Rgb foreColour) {
    double lineH = std::nearbyint(surface.TextHeight("A"));
    double w100 = std::nearbyint(surface.TextWidth("100"));
    double bottomMargin = 2 * lineH + 5;
    double topMargin = lineH + 50;
    graph.PlotLeft = toInt16(w100);

    if (!graph.Title.empty()) {
        surface.CurrentX((surface.ScaleWidth() - surface.TextWidth(graph.Title)) * 0.5);
        surface.Print(graph.Title);
    }
    if (!graph.SubTitle.empty()) {
        topMargin += lineH;
        surface.Print(graph.SubTitle);
    }
    if (!graph.FootNote.empty()) {
        surface.CurrentY(surface.ScaleHeight() - bottomMargin + lineH);
        surface.ForeColor(kPlotGreen);
        surface.Print(graph.FootNote);
    }
    surface.ForeColor(foreColour);

    // Room for half the last X label beyond the right end of the plot; an
    // axis without ticks has no such label.
    const PlotAxis& x = graph.XAxis;
    double halfLast = 0;
    if (int count = tickCount(x); count > 0) {
        halfLast = std::nearbyint(
            surface.TextWidth(AutoFormat(tickValue(x, count - 1), surface.Numbers())) / 2);
    }
    graph.PlotWidth = toInt16(surface.ScaleWidth() - graph.PlotLeft - halfLast);
    graph.PlotHeight = toInt16(surface.ScaleHeight() - topMargin - bottomMargin - 20);
    graph.PlotBottom = toInt16(graph.PlotHeight + topMargin + 20);
}

} // namespace ziru
