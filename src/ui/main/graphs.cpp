/*
 * Draws the efficiency graph from the precomputed curves, and one of three lower graphs chosen by
 * LowerGraph from state tables sampled at 0 to 200 across 0 to GraphImax. Each graph sets the
 * requested axis ranges on a PlotGraph kept in AppState, draws the frame, and maps values to the
 * screen with PlotToScreen against that same graph. PlaceMarkers stores the operating point in
 * plot units in m.markers. ReplaceMarkers maps those stored values to the screen, so the markers
 * can be placed again from them without recomputing the point.
 */
#include "ui/main/graphs.h"

#include "model/curves.h"
#include "plot/plot_frame.h"
#include "plot/plot_to_screen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace ziru {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// The Y-label decimals come from m.decimalYLabels as last set by a graph function.
PlotStyle styleOf(const MainContext& m) {
    return {m.s.BlackOnWhite, m.decimalYLabels};
}

// Current of sample i of the tables, never below the no-load current.
double sampleCurrent(const AppState& s, int i) {
    // With GraphImax 40, sample 50 is 10 A. Sample 0 gives 0 A, which is raised to IoBat (say 1.2
    // A), so the first samples sit at the no-load current.
    double I = s.GraphImax * i / 200.0;
    return I < s.IoBat ? s.IoBat : I;
}

// Draws `value(i)` for the samples first..last as one connected curve,
// stopping before the first sample whose value lies above `top`. Returns the
// last sample drawn.
template <class Value>
int drawCurve(const AppState& s, Surface& surface, Rgb color, int first, int last, Value value,
              double top = INFINITY) {
    ScreenPoint previous, point;
    // Stays first - 1 when the very first value is above top, meaning nothing was drawn.
    int drawn = first - 1;
    for (int i = first; i <= last; ++i) {
        double v = value(i);
        // The loop stops instead of skipping, so the curve stays one connected piece and does not
        // come back in after leaving the plot.
        if (v > top) {
            break;
        }
        PlotToScreen(sampleCurrent(s, i), v, point, s.LowerPlot);
        // The first sample is a dot because a line needs a previous point; a curve of one sample
        // still shows.
        if (i == first) {
            surface.PSet(point.x, point.y, color);
        } else {
            surface.Line(previous.x, previous.y, point.x, point.y, color);
        }
        previous = point;
        drawn = i;
    }
    return drawn;
}

// The last sample a lower graph draws: where the curves end, or further up
// to the operating point when it lies beyond (as far as the scan reached),
// so that the marker always sits on its curve.
int lowerLast(const MainContext& m) {
    const AppState& s = m.s;
    // No point, or no positive range (the negated test also catches NaN): the curves end where
    // they do.
    if (!m.point.valid() || !(s.GraphImax > 0)) {
        return s.CurveLast;
    }
    // With OpCurrent 25 and GraphImax 40, 200 * 25 / 40 gives 125. The ceil makes the sample reach
    // at least the operating current, the clamp keeps it within 0..200, min stops at what the scan
    // reached, and max never shortens the curves.
    const double sample = std::ceil(200 * s.OpCurrent / s.GraphImax);
    const int operating = static_cast<int>(std::clamp(sample, 0.0, 200.0));
    return std::max(s.CurveLast, std::min(m.curves.reached, operating));
}

// The frame every lower graph shares, with its own Y range and title.
Surface& lowerFrame(MainContext& m, const char* toolTip, double yMax, std::string yLabel) {
    AppState& s = m.s;
    m.c.Wpict->setToolTip(toolTip);
    // Each lower graph shares the X range and label of the efficiency graph but has its own Y
    // range and title.
    PlotAxis& x = s.LowerPlot.XAxis;
    x.ReqMin = 0;
    x.ReqMax = s.GraphImax;
    x.Label = s.EfficiencyPlot.XAxis.Label;
    x.LastTick = 5;
    PlotAxis& y = s.LowerPlot.YAxis;
    y.ReqMin = 0;
    y.ReqMax = static_cast<float>(yMax);
    y.Label = std::move(yLabel);
    y.LastTick = 3;
    Surface& surface = m.c.Wpict->surface();
    surface.AutoRedraw(true);
    DrawPlotFrame(surface, s.LowerPlot, styleOf(m));
    surface.DrawStyle(kDrawSolid);
    return surface;
}

void placeMarker(Marker& marker, const PlotGraph& graph, double x, double y) {
    ScreenPoint point;
    PlotToScreen(x, y, point, graph);
    marker.move(point.x - 60.0, point.y - 60.0);
}

// The speed-drop curve's name, just above the curve where the plot has room
// for it: the curve falls to the right and the efficiency curves stay
// below it, so the text clears every curve.
void labelSpeedDrop(Surface& surface, const PlotGraph& graph,
                    const std::vector<ScreenPoint>& curve) {
    const std::string label = "rpm / rpmo (%)";
    const double height = surface.TextHeight(label);
    ScreenPoint top;
    PlotToScreen(0, graph.YAxis.ReqMax, top, graph);
    for (const ScreenPoint& p : curve) {
        // Screen y grows downward, so the label's top is 1.75 text heights above the point. The
        // points are tried in curve order and the first whose label stays below the plot's top
        // gets it; if none fits, no label is printed.
        const double y = p.y - height * 1.75;
        if (y >= top.y) {
            surface.ForeColor(kMagenta);
            surface.CurrentX(p.x);
            surface.CurrentY(y);
            surface.Print(label);
            return;
        }
    }
}

} // namespace

void Graph_Eta_I(MainContext& m) {
    AppState& s = m.s;
    const Curves& curves = m.curves;
    PlotGraph& graph = s.EfficiencyPlot;
    graph.XAxis.ReqMin = 0;
    graph.XAxis.ReqMax = curves.GraphImax;
    graph.XAxis.LastTick = 5;
    graph.XAxis.Label = "current (A) ";
    graph.YAxis.ReqMin = 0;
    graph.YAxis.ReqMax = 100;
    graph.YAxis.LastTick = 5;
    graph.YAxis.Label = "Eta %                  " + s.CurMotor.Name;
    m.decimalYLabels = 0;
    Surface& surface = m.c.EtaI_Pict->surface();
    surface.AutoRedraw(true);
    DrawPlotFrame(surface, graph, styleOf(m));
    surface.DrawStyle(kDrawSolid);

    ScreenPoint point, previous;
    // Cold points are black when BlackOnWhite is 1 and cyan otherwise.
    const Rgb cold = s.BlackOnWhite == 1 ? kBlack : kCyan;
    for (const CurvePoint& p : curves.cold) {
        PlotToScreen(p.I, p.percent, point, graph);
        surface.PSet(point.x, point.y, cold);
    }
    for (const CurvePoint& p : curves.warm) {
        PlotToScreen(p.I, p.percent, point, graph);
        // Only warm points flagged joined are linked to the previous one; an unjoined point starts
        // a new run as a dot.
        if (p.joined) {
            surface.Line(previous.x, previous.y, point.x, point.y, kRed);
        } else {
            surface.PSet(point.x, point.y, kRed);
        }
        previous = point;
    }
    std::vector<ScreenPoint> speedDrop;
    for (const CurvePoint& p : curves.speedDrop) {
        PlotToScreen(p.I, p.percent, point, graph);
        surface.PSet(point.x, point.y, kMagenta);
        speedDrop.push_back(point);
    }
    labelSpeedDrop(surface, graph, speedDrop);
}

void Graph_Lower(MainContext& m) {
    // A LowerGraph value outside these three cases draws nothing.
    switch (m.s.LowerGraph) {
    case LowerGraphKind::PowerIO:
        Graph_W_I(m);
        break;
    case LowerGraphKind::Temp:
        Graph_TC_I(m);
        break;
    case LowerGraphKind::Rpm:
        Graph_rpm_I(m);
        break;
    }
}

void Graph_W_I(MainContext& m) {
    AppState& s = m.s;
    // Above 1 kW of reference power the axis counts in kW with one decimal: a PmaxRef of 2500
    // gives a top of 2.5.
    bool kilowatts = s.PmaxRef >= 1000;
    double scale = kilowatts ? 1000 : 1;
    m.decimalYLabels = kilowatts ? 1 : 0;
    std::string label = kilowatts ? "kW (out power)" : "W (out power)";
    Surface& surface = lowerFrame(m, "Green curve : Power In, Red : Power Out", s.PmaxRef / scale,
                                  label + "     " + s.CurMotor.Name);
    drawCurve(s, surface, kRed, s.CurveFirst, lowerLast(m),
              [&](int i) { return s.CurvePout[i] / scale; });
    // Input power is current times Vbat, and it is cut at the Y top; the output curve is drawn
    // without that cut.
    drawCurve(
        s, surface, kGreen, s.CurveFirst, lowerLast(m),
        [&](int i) { return sampleCurrent(s, i) * s.Vbat / scale; }, s.LowerPlot.YAxis.ReqMax);
}

void Graph_TC_I(MainContext& m) {
    AppState& s = m.s;
    // 150 degC, or as far up as the operating point lies.
    const double top = m.point.valid() && s.Tmotor > 150 ? 50 * std::ceil(s.Tmotor / 50) : 150;
    Surface& surface = lowerFrame(m, "Temperatures : copper (red) / ambient (green)", top,
                                  "Temp. °C             " + s.CurMotor.Name);
    // The ambient line ends where the copper curve stopped, so both cover the same currents.
    int last = drawCurve(
        s, surface, kRed, s.CurveFirst, lowerLast(m), [&](int i) { return s.CurveTemp[i]; }, top);
    drawCurve(s, surface, kGreen, s.CurveFirst, last, [&](int) { return s.Tamb; });
}

void Graph_rpm_I(MainContext& m) {
    AppState& s = m.s;
    // The top is the no-load propeller speed in thousands: 11.1 V at Kv 1000 through a ratio of 1
    // gives 11.1.
    double noLoadKrpm = s.Vbat * s.CurMotor.Kv / s.TotalRatio / 1000;
    Surface& surface = lowerFrame(m, "Propeller speed rpm (red)", noLoadKrpm,
                                  "rpm/1000              " + s.CurMotor.Name);
    drawCurve(s, surface, kRed, s.CurveFirst, lowerLast(m),
              [&](int i) { return s.CurveRpmProp[i] / 1000; });
}

void PlaceMarkers(MainContext& m) {
    AppState& s = m.s;
    MarkerData& d = m.markers;
    const PropPoint& p = m.point;
    for (Marker* marker : {m.c.P_Mark0, m.c.P_Mark, m.c.W_mark}) {
        marker->setVisible(p.valid());
        if (!p.valid()) {
            marker->move(0, 0); // no point: nothing of an earlier one stays
        }
    }
    if (!p.valid()) {
        // The reset clears lowerPlaced, so ReplaceMarkers leaves the lower marker alone.
        d = MarkerData{};
        return;
    }
    d.coldX = p.cold.Current;
    d.coldY = p.coldMarkerEta;
    d.warmX = s.OpCurrent;
    d.warmY = p.warmMarkerEta;
    switch (s.LowerGraph) {
    case LowerGraphKind::PowerIO:
        // Uses the same PmaxRef test as Graph_W_I, so the marker is in the units of the axis
        // drawn.
        d.lowerY = s.PmaxRef >= 1000 ? s.Pout / 1000 : s.Pout;
        break;
    case LowerGraphKind::Temp:
        d.lowerY = s.Tmotor;
        break;
    case LowerGraphKind::Rpm:
        d.lowerY = s.PropRpm / 1000;
        break;
    }
    d.lowerX = s.OpCurrent;
    d.lowerPlaced = true;
    ReplaceMarkers(m);
}

// Works only from the stored plot values, placed against the axes that the graphs last set.
void ReplaceMarkers(MainContext& m) {
    AppState& s = m.s;
    const MarkerData& d = m.markers;
    placeMarker(*m.c.P_Mark0, s.EfficiencyPlot, d.coldX, d.coldY);
    placeMarker(*m.c.P_Mark, s.EfficiencyPlot, d.warmX, d.warmY);
    // The lower marker is placed only after PlaceMarkers has stored a value for it.
    if (d.lowerPlaced) {
        placeMarker(*m.c.W_mark, s.LowerPlot, d.lowerX, d.lowerY);
    }
}

} // namespace ziru
