/*
 * Draws one grid line per tick of each axis. The line spans the other axis between its mapped
 * range ends, and PlotToScreen places it. gridMark decides for each tick whether the line is solid
 * and whether its label is printed. Ticks and axis ends of a logarithmic axis are held as log10
 * values. They are turned back into data values first, because PlotToScreen takes the logarithm
 * itself. The label position is set even for a tick whose label is not printed.
 */
#include "plot/grid.h"

#include "core/formats.h"
#include "plot/plot_colours.h"
#include "plot/plot_to_screen.h"
#include "plot/ticks.h"

#include <cmath>
#include <string>

namespace ziru {
namespace {

// style is the DrawStyle of the line; labelled says whether the tick's text is printed.
struct GridMark {
    int style;
    bool labelled;
};

// Line style and label choice of tick `k`.
GridMark gridMark(const PlotAxis& axis, int k, int style) {
    double v = axis.Ticks[static_cast<size_t>(k)];
    if (!axis.IsLog) {
        // On a linear axis every tick is labelled. Only the 0 tick switches to solid, and never
        // when the lines are invisible.
        return {v == 0 && style != kDrawInvisible ? kDrawSolid : style, true};
    }
    // f is the fractional part of the tick's log10; it is 0 on a decade. Example: a tick at 20 is
    // stored as 1.30103, so f is 0.30103. That falls inside (0.3, 0.302), so the tick is labelled.
    double f = v - std::floor(v);
    if ((f == 0 || k == 0 || k == axis.LastTick) && style != kDrawInvisible) {
        return {kDrawSolid, true};
    }
    // The 2 and the 5 of a decade: log10 2 = 0.30103, log10 5 = 0.69897.
    return {style, (0.698 < f && f < 0.7) || (0.3 < f && f < 0.302)};
}

// An end of the mapped range in data units.
double rangeEnd(const PlotAxis& axis, float end) {
    // Example: on a log axis an AxisMin of -1 gives the data value 0.1.
    return axis.IsLog ? std::pow(10.0, end) : end;
}

void drawGridLine(Surface& surface, const ScreenPoint& from, const ScreenPoint& to, int style) {
    surface.DrawStyle(style);
    surface.Line(from.x, from.y, to.x, to.y, kPlotGreen);
}

} // namespace

void DrawXGrid(Surface& surface, const PlotGraph& graph, int style) {
    const PlotAxis& axis = graph.XAxis;
    double yLow = rangeEnd(graph.YAxis, graph.YAxis.AxisMin);
    double yHigh = rangeEnd(graph.YAxis, graph.YAxis.AxisMax);
    // Labels sit a fifth of a text height below the bottom end of the line.
    double labelDrop = surface.TextHeight("A") / 5;
    for (int k = 0; k < tickCount(axis); ++k) {
        GridMark mark = gridMark(axis, k, style);
        double v = tickValue(axis, k);
        std::string text = AutoFormat(v, surface.Numbers());
        ScreenPoint p1, p2;
        PlotToScreen(v, yLow, p1, graph);
        PlotToScreen(v, yHigh, p2, graph);
        // The line runs from the top point p2 to the bottom point p1.
        drawGridLine(surface, p2, p1, mark.style);
        surface.CurrentX(p1.x - surface.TextWidth(text) / 2);
        surface.CurrentY(p1.y + labelDrop);
        if (mark.labelled) {
            surface.Print(text);
        }
    }
}

void DrawYGrid(Surface& surface, const PlotGraph& graph, int style, int32_t decimalYLabels) {
    const PlotAxis& axis = graph.YAxis;
    double xLow = rangeEnd(graph.XAxis, graph.XAxis.AxisMin);
    double xHigh = rangeEnd(graph.XAxis, graph.XAxis.AxisMax);
    // Half a text height, rounded, so each label is centred vertically on its line.
    double halfH = std::nearbyint(surface.TextHeight("0") / 2);
    for (int k = 0; k < tickCount(axis); ++k) {
        GridMark mark = gridMark(axis, k, style);
        double v = tickValue(axis, k);
        // "####" shows 0 as an empty text, so the corner carries only the X label 0.
        std::string text =
            FormatNumber(v, v == 0 || decimalYLabels == 0 ? "####" : "#0.0", surface.Numbers());
        ScreenPoint p1, p2;
        PlotToScreen(xLow, v, p1, graph);
        PlotToScreen(xHigh, v, p2, graph);
        drawGridLine(surface, p2, p1, mark.style);
        // The label ends at the left end of the line, because its full width is subtracted.
        surface.CurrentX(p1.x - surface.TextWidth(text));
        surface.CurrentY(p1.y - halfH);
        if (mark.labelled) {
            surface.Print(text);
        }
    }
}

} // namespace ziru
