#include "ui/main/graphs.h"

#include "core/motor_model.h"
#include "plot/plot_frame.h"
#include "plot/plot_to_screen.h"

#include <cmath>

namespace ziru {

namespace {

constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kBlack{0, 0, 0};

// Efficiency as a fraction at the propeller shaft.
double shaftEfficiency(const AppState& s, double pin, double pout) {
    return pin == 0 ? 0.0 : s.GBeff * s.CurMotor.GearEff * pout / pin;
}

// Current of sample i of the tables, never below the no-load current.
double sampleCurrent(const AppState& s, int i) {
    double I = s.GraphImax * i / 200.0;
    return I < s.IoBat ? s.IoBat : I;
}

void plotPoint(Surface& surface, AppState& s, const PlotGraph& graph, double x, double y,
               Rgb color) {
    PlotToScreen(x, y, s.GraphPoint, graph);
    surface.PSet(s.GraphPoint.x, s.GraphPoint.y, color);
}

// Draws `value(i)` for the samples first..last as one connected curve,
// stopping before the first sample whose value lies above `top`. Returns the
// last sample drawn.
template <class Value>
int drawCurve(AppState& s, Surface& surface, Rgb color, int first, int last, Value value,
              double top = INFINITY) {
    ScreenPoint previous;
    int drawn = first - 1;
    for (int i = first; i <= last; ++i) {
        double v = value(i);
        if (v > top) {
            break;
        }
        PlotToScreen(sampleCurrent(s, i), v, s.GraphPoint, s.LowerPlot);
        if (i == first) {
            surface.PSet(s.GraphPoint.x, s.GraphPoint.y, color);
        } else {
            surface.Line(previous.x, previous.y, s.GraphPoint.x, s.GraphPoint.y, color);
        }
        previous = s.GraphPoint;
        drawn = i;
    }
    return drawn;
}

// The frame every lower graph shares, with its own Y range and title.
Surface& lowerFrame(MainContext& m, const char* toolTip, double yMax, std::string yLabel) {
    AppState& s = m.s;
    m.c.Wpict->setToolTip(toolTip);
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
    DrawPlotFrame(surface, s.LowerPlot, s);
    surface.DrawStyle(kDrawSolid);
    return surface;
}

void placeMarker(AppState& s, Marker& marker, const PlotGraph& graph, double x, double y) {
    PlotToScreen(x, y, s.MarkerPoint, graph);
    marker.move(s.MarkerPoint.x - 60.0, s.MarkerPoint.y - 60.0);
}

} // namespace

double ShaftEfficiencyPercent(const AppState& s, double pin, double pout) {
    return 100 * shaftEfficiency(s, pin, pout);
}

void Graph_Eta_I(MainContext& m) {
    AppState& s = m.s;
    const MotorRecord& motor = s.CurMotor;
    // The current axis ends at maximum output power, or at three times the
    // rated current when that is smaller.
    s.GraphImax = static_cast<float>(s.IPmax > 3.0 * motor.Imax ? 3.0 * motor.Imax : s.IPmax);
    PlotGraph& graph = s.EfficiencyPlot;
    graph.XAxis.ReqMin = 0;
    graph.XAxis.ReqMax = s.GraphImax;
    graph.XAxis.LastTick = 5;
    graph.XAxis.Label = "current (A) ";
    graph.YAxis.ReqMin = 0;
    graph.YAxis.ReqMax = 100;
    graph.YAxis.LastTick = 5;
    graph.YAxis.Label = "Eta %                  " + motor.Name;
    s.DecimalYLabels = 0;
    Surface& surface = m.c.EtaI_Pict->surface();
    surface.AutoRedraw(true);
    DrawPlotFrame(surface, graph, s);
    surface.DrawStyle(kDrawSolid);
    const Rgb cold = s.BlackOnWhite == 1 ? kBlack : kCyan;

    s.CurveFirst = static_cast<int32_t>(std::floor(50 * s.IoBat / s.GraphImax));
    if (!(s.CurveFirst >= 0 && s.CurveFirst <= 200)) {
        s.CurveFirst = 0; // an empty current axis: draw from the origin
    }
    MotorState reference = MotorStateAtCurrent(s, 0, 0);
    const double rpm0 = reference.Rpm;
    s.CurvePout[0] = reference.Pout;

    // Cold motor: a very short run, on a grid of 100 steps.
    s.EtaMax = 0;
    for (int i = s.CurveFirst; i <= 100; ++i) {
        double I = std::max(s.GraphImax * i / 100.0, s.IoBat);
        MotorState state = MotorStateAtCurrent(s, I, 0);
        s.CurvePout[i] = state.Pout;
        double eta = shaftEfficiency(s, state.Pin, state.Pout);
        if (eta < 0) {
            break;
        }
        if (eta >= s.EtaMax && eta < 0.99) {
            s.EtaMax = eta;
            s.IetaMax = I;
        }
        plotPoint(surface, s, graph, I, 100 * eta, cold);
    }

    // After the motor-on time: the sample tables, and the end of the range
    // worth running (the lower graph stops there).
    double previousEta = 0;
    bool endFound = false;
    s.EtaMaxWarm = 0;
    s.CurveLast = 200;
    ScreenPoint previousPoint;
    for (int i = s.CurveFirst; i <= 200; ++i) {
        double I = sampleCurrent(s, i);
        if (I == s.IoBat) {
            s.CurveFirst = i; // ends as the last sample at the no-load current
        }
        MotorState state = MotorStateAtCurrent(s, I, s.TimeMotOn);
        s.CurvePout[i] = state.Pout;
        s.CurveTemp[i] = state.Tmotor;
        s.CurveEta[i] = shaftEfficiency(s, state.Pin, state.Pout);
        s.CurveRpmProp[i] = state.Rpm / s.TotalRatio;
        s.CurveRpmMotor[i] = state.Rpm;
        double eta = s.CurveEta[i];
        if (eta >= s.EtaMaxWarm) {
            s.EtaMaxWarm = eta;
            s.IetaGraph = I;
        }
        if (i >= 21 && eta < previousEta) {
            if (!endFound && eta < 0.505) {
                endFound = true;
                s.CurveLast = i;
            }
            if (!endFound && s.CurvePout[i] <= s.CurvePout[i - 1]) {
                endFound = true;
                s.CurveLast = i;
            }
            if (eta < 0.01) {
                break;
            }
        }
        PlotToScreen(I, 100 * eta, s.GraphPoint, graph);
        if (i != s.CurveFirst && (eta > 0.5 || eta > previousEta)) {
            surface.Line(previousPoint.x, previousPoint.y, s.GraphPoint.x, s.GraphPoint.y, kRed);
            s.IetaLineEnd = I;
        } else {
            surface.PSet(s.GraphPoint.x, s.GraphPoint.y, kRed);
        }
        previousPoint = s.GraphPoint;
        previousEta = eta;
    }

    // Speed drop against the no-load speed, where it stays above the efficiency.
    if (rpm0 <= 0) {
        return;
    }
    bool first = true;
    for (int i = s.CurveFirst; i <= 200; i += 2) {
        double ratio = s.CurveRpmMotor[i] / rpm0;
        if (ratio < s.CurveEta[i]) {
            break;
        }
        plotPoint(surface, s, graph, s.GraphImax * i / 200.0, 100 * ratio, kMagenta);
        if (first) {
            surface.ForeColor(kMagenta);
            surface.Print("rpm / rpmo (%)");
            first = false;
        }
    }
}

void Graph_Lower(MainContext& m) {
    const std::string& which = m.s.LowerGraph;
    if (which == "PowerIO") {
        Graph_W_I(m);
    } else if (which == "Temp") {
        Graph_TC_I(m);
    } else if (which == "rpm") {
        Graph_rpm_I(m);
    }
}

void Graph_W_I(MainContext& m) {
    AppState& s = m.s;
    bool kilowatts = s.PmaxRef >= 1000;
    double scale = kilowatts ? 1000 : 1;
    s.DecimalYLabels = kilowatts ? 1 : 0;
    std::string label = kilowatts ? "kW (out power)" : "W (out power)";
    Surface& surface = lowerFrame(m, "Green curve : Power In, Red : Power Out", s.PmaxRef / scale,
                                  label + "     " + s.CurMotor.Name);
    drawCurve(s, surface, kRed, s.CurveFirst, s.CurveLast,
              [&](int i) { return s.CurvePout[i] / scale; });
    drawCurve(
        s, surface, kGreen, s.CurveFirst, s.CurveLast,
        [&](int i) { return sampleCurrent(s, i) * s.Vbat / scale; }, s.LowerPlot.YAxis.ReqMax);
}

void Graph_TC_I(MainContext& m) {
    AppState& s = m.s;
    Surface& surface = lowerFrame(m, "Temperatures : copper (red) / ambient (green)", 150,
                                  "Temp. °C             " + s.CurMotor.Name);
    int last = drawCurve(
        s, surface, kRed, s.CurveFirst, s.CurveLast, [&](int i) { return s.CurveTemp[i]; }, 150);
    drawCurve(s, surface, kGreen, s.CurveFirst, last, [&](int) { return s.Tamb; });
}

void Graph_rpm_I(MainContext& m) {
    AppState& s = m.s;
    double noLoadKrpm = s.Vbat * s.CurMotor.Kv / s.TotalRatio / 1000;
    Surface& surface = lowerFrame(m, "Propeller speed rpm (red)", noLoadKrpm,
                                  "rpm/1000              " + s.CurMotor.Name);
    drawCurve(s, surface, kRed, s.CurveFirst, s.CurveLast,
              [&](int i) { return s.CurveRpmProp[i] / 1000; });
}

void PlaceColdMarker(MainContext& m, double shaftEfficiency) {
    m.markers.coldX = m.s.OpCurrent;
    m.markers.coldY = shaftEfficiency;
    placeMarker(m.s, *m.c.P_Mark0, m.s.EfficiencyPlot, m.markers.coldX, m.markers.coldY);
}

void PlaceWarmMarkers(MainContext& m, double shaftEfficiency) {
    AppState& s = m.s;
    MarkerData& d = m.markers;
    d.warmX = s.OpCurrent;
    d.warmY = shaftEfficiency;
    placeMarker(s, *m.c.P_Mark, s.EfficiencyPlot, d.warmX, d.warmY);
    if (s.LowerGraph == "PowerIO") {
        d.lowerY = s.PmaxRef >= 1000 ? s.Pout / 1000 : s.Pout;
    } else if (s.LowerGraph == "Temp") {
        d.lowerY = s.Tmotor;
    } else if (s.LowerGraph == "rpm") {
        d.lowerY = s.PropRpm / 1000;
    } else {
        return; // the marker stays where it is
    }
    d.lowerX = s.OpCurrent;
    d.lowerPlaced = true;
    placeMarker(s, *m.c.W_mark, s.LowerPlot, d.lowerX, d.lowerY);
}

void ReplaceMarkers(MainContext& m) {
    AppState& s = m.s;
    const MarkerData& d = m.markers;
    placeMarker(s, *m.c.P_Mark0, s.EfficiencyPlot, d.coldX, d.coldY);
    placeMarker(s, *m.c.P_Mark, s.EfficiencyPlot, d.warmX, d.warmY);
    if (d.lowerPlaced) {
        placeMarker(s, *m.c.W_mark, s.LowerPlot, d.lowerX, d.lowerY);
    }
}

} // namespace ziru
