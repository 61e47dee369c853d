/*
 * Maps data values to surface coordinates. Each axis's plot length is divided by its
 * AxisMin..AxisMax span to give a scale. A log axis takes log10 of the absolute value before
 * scaling. Y is measured upwards from PlotBottom, because screen y grows downwards.
 */
#include "plot/plot_to_screen.h"

#include "core/formats.h"

#include <cmath>

namespace ziru {
namespace {

constexpr double kCoordinateLimit = 32000;

// Surface units per data unit, kept in single precision; 0 for an axis
// without a usable span.
double axisScale(double length, const PlotAxis& axis) {
    // A zero span gives an infinite or NaN scale, which becomes 0. Example: with PlotWidth 400 and
    // a span of 0 to 8, the scale is 50, so x = 2 lands at PlotLeft + 100.
    float scale = static_cast<float>(length / (double(axis.AxisMax) - axis.AxisMin));
    return std::isfinite(scale) ? scale : 0.0;
}

double axisValue(double value, const PlotAxis& axis) {
    return axis.IsLog ? Log10Abs(value) : value;
}

// A NaN coordinate falls back to the axis start, and the result is clamped to ±32000 so it fits in
// int16_t.
int16_t toCoordinate(double value, double fallback) {
    if (std::isnan(value)) {
        value = fallback;
    }
    if (value < -kCoordinateLimit) {
        return static_cast<int16_t>(-kCoordinateLimit);
    }
    if (value > kCoordinateLimit) {
        return static_cast<int16_t>(kCoordinateLimit);
    }
    return static_cast<int16_t>(std::nearbyint(value));
}

} // namespace

void PlotToScreen(double x, double y, ScreenPoint& point, const PlotGraph& graph) {
    double sx = axisScale(graph.PlotWidth, graph.XAxis);
    double sy = axisScale(graph.PlotHeight, graph.YAxis);
    double px = sx * (axisValue(x, graph.XAxis) - graph.XAxis.AxisMin) + graph.PlotLeft;
    double py = graph.PlotBottom - sy * (axisValue(y, graph.YAxis) - graph.YAxis.AxisMin);
    point.x = toCoordinate(px, graph.PlotLeft);
    point.y = toCoordinate(py, graph.PlotBottom);
}

} // namespace ziru
