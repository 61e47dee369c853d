#include "ui/main/pin_overlay.h"

#include "model/curves.h"
#include "plot/plot_to_screen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ziru {

namespace {

constexpr std::array<Rgb, kMaxPins> kPinColors{{
    {255, 140, 0},   // orange
    {60, 140, 255},  // blue
    {230, 80, 200},  // pink
    {150, 150, 150}, // grey
}};
constexpr Rgb kOwnColor{255, 0, 0};  // the window's own curves
constexpr double kMarkerSize = 120;  // twips, as the window's markers
constexpr double kLegendMargin = 60; // twips from the plot's edges

struct LegendBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool holds(double x, double y) const {
        return x >= left && x <= right && y >= top && y <= bottom;
    }
};

// How much of what was drawn so far lies in `box`: the curves' points and
// short segments, markers and texts (the grid's and the axes' long lines do
// not count).
int curvePartsIn(const Surface& surface, const PlotGraph& graph, const LegendBox& box) {
    const double longest = std::min(graph.PlotWidth, graph.PlotHeight) / 4.0;
    int parts = 0;
    for (const DrawOp& op : surface.Ops()) {
        const bool shortLine =
            op.kind == DrawOp::Kind::Line && std::hypot(op.x2 - op.x1, op.y2 - op.y1) < longest;
        if ((shortLine || op.kind != DrawOp::Kind::Line) &&
            (box.holds(op.x1, op.y1) || box.holds(op.x2, op.y2))) {
            ++parts;
        }
    }
    return parts;
}

// The corner of the plot where a box of this size hides the least of the
// curves; where they tie, the first of bottom right, top right, top left
// and bottom left.
LegendBox quietestCorner(const Surface& surface, const PlotGraph& graph, double width,
                         double height) {
    const double left = graph.PlotLeft + kLegendMargin;
    const double right = graph.PlotLeft + graph.PlotWidth - kLegendMargin;
    const double top = graph.PlotBottom - graph.PlotHeight + kLegendMargin;
    const double bottom = graph.PlotBottom - kLegendMargin;
    const LegendBox corners[] = {
        {right - width, bottom - height, right, bottom}, // bottom right
        {right - width, top, right, top + height},       // top right
        {left, top, left + width, top + height},         // top left
        {left, bottom - height, left + width, bottom},   // bottom left
    };
    const LegendBox* best = &corners[0];
    int fewest = curvePartsIn(surface, graph, *best);
    for (const LegendBox& box : corners) {
        const int parts = curvePartsIn(surface, graph, box);
        if (parts < fewest) {
            best = &box;
            fewest = parts;
        }
    }
    return *best;
}

// `text`, cut short with "..." where it is wider than `width`; whole UTF-8
// characters only.
std::string fitted(const Surface& surface, std::string text, double width) {
    if (surface.TextWidth(text) <= width) {
        return text;
    }
    while (!text.empty() && surface.TextWidth(text + "...") > width) {
        text.pop_back();
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) {
            text.pop_back();
        }
        if (!text.empty() && (static_cast<unsigned char>(text.back()) & 0x80) != 0) {
            text.pop_back(); // the lead byte of the character just cut
        }
    }
    return text + "...";
}

void marker(Surface& surface, const PlotGraph& graph, double x, double y, Rgb color) {
    ScreenPoint p;
    PlotToScreen(x, y, p, graph);
    const double h = kMarkerSize / 2;
    surface.Ellipse(p.x - h, p.y - h, p.x + h, p.y + h, color, true);
}

// The pin's sample curve first..last of `value(i)`, stopping before the
// first value above `top`.
template <class Value>
void sampleCurve(Surface& surface, const PlotGraph& graph, const PinnedSetup& pin, Rgb color,
                 Value value, double top) {
    const Curves& c = pin.curves;
    ScreenPoint previous, point;
    for (int i = c.CurveFirst; i <= c.CurveLast; ++i) {
        const double v = value(i);
        if (!std::isfinite(v) || v > top) {
            break;
        }
        PlotToScreen(SampleCurrent(c, pin.motor.IoBat, i), v, point, graph);
        if (i == c.CurveFirst) {
            surface.PSet(point.x, point.y, color);
        } else {
            surface.Line(previous.x, previous.y, point.x, point.y, color);
        }
        previous = point;
    }
}

} // namespace

Rgb PinColor(int index) {
    return kPinColors[static_cast<size_t>(index) % kPinColors.size()];
}

void DrawPinLegend(const MainContext& m, Surface& surface, const PlotGraph& graph) {
    const std::vector<PinnedSetup>& pins = m.pins.pins();
    if (pins.empty()) {
        return;
    }
    std::vector<std::pair<std::string, Rgb>> lines{{"this setup", kOwnColor}};
    for (size_t i = 0; i < pins.size(); ++i) {
        lines.emplace_back("#" + std::to_string(i + 1) + " " + pins[i].label,
                           PinColor(static_cast<int>(i)));
    }
    const double pad = 45; // twips
    // A narrow graph shows the start of each name.
    const double widest = graph.PlotWidth - 2 * kLegendMargin - 2 * pad;
    double width = 0;
    for (auto& line : lines) {
        line.first = fitted(surface, line.first, widest);
        width = std::max(width, surface.TextWidth(line.first));
    }
    const double lineHeight = surface.TextHeight("A");
    const LegendBox box = quietestCorner(surface, graph, width + 2 * pad,
                                         lineHeight * static_cast<double>(lines.size()) + 2 * pad);
    // On the background colour, so that no curve crosses the names.
    surface.Box(box.left, box.top, box.right, box.bottom, surface.BackColor(), true);
    const Rgb fore = surface.ForeColor();
    double y = box.top + pad;
    for (const auto& [text, color] : lines) {
        surface.ForeColor(color);
        surface.CurrentX(box.left + pad);
        surface.CurrentY(y);
        surface.Print(text);
        y += lineHeight;
    }
    surface.ForeColor(fore);
}

void DrawPinCurvesOnEfficiency(MainContext& m) {
    if (m.pins.empty()) {
        return;
    }
    Surface& surface = m.c.EtaI_Pict->surface();
    const PlotGraph& graph = m.s.EfficiencyPlot;
    const std::vector<PinnedSetup>& pins = m.pins.pins();
    for (size_t i = 0; i < pins.size(); ++i) {
        const PinnedSetup& pin = pins[i];
        const Rgb color = PinColor(static_cast<int>(i));
        ScreenPoint point, previous;
        for (const CurvePoint& p : pin.curves.warm) {
            PlotToScreen(p.I, p.percent, point, graph);
            if (p.joined) {
                surface.Line(previous.x, previous.y, point.x, point.y, color);
            } else {
                surface.PSet(point.x, point.y, color);
            }
            previous = point;
        }
        if (pin.point.valid()) {
            marker(surface, graph, pin.point.OpCurrent, pin.point.warmMarkerEta, color);
        }
    }
}

void DrawPinCurvesOnLower(MainContext& m) {
    if (m.pins.empty()) {
        return;
    }
    const AppState& s = m.s;
    Surface& surface = m.c.Wpict->surface();
    const PlotGraph& graph = s.LowerPlot;
    const double scale = s.PmaxRef >= 1000 ? 1000 : 1; // the power graph's W or kW
    const std::vector<PinnedSetup>& pins = m.pins.pins();
    for (size_t i = 0; i < pins.size(); ++i) {
        const PinnedSetup& pin = pins[i];
        const Curves& c = pin.curves;
        const PropPoint& p = pin.point;
        const Rgb color = PinColor(static_cast<int>(i));
        double markerY = 0;
        switch (s.LowerGraph) {
        case LowerGraphKind::PowerIO:
            sampleCurve(
                surface, graph, pin, color, [&](int k) { return c.CurvePout[k] / scale; },
                INFINITY);
            markerY = p.Pout / scale;
            break;
        case LowerGraphKind::Temp:
            sampleCurve(
                surface, graph, pin, color, [&](int k) { return c.CurveTemp[k]; }, 150);
            markerY = p.Tmotor;
            break;
        case LowerGraphKind::Rpm:
            sampleCurve(
                surface, graph, pin, color, [&](int k) { return c.CurveRpmProp[k] / 1000; },
                INFINITY);
            markerY = p.PropRpm / 1000;
            break;
        }
        if (p.valid()) {
            marker(surface, graph, p.OpCurrent, markerY, color);
        }
    }
}

} // namespace ziru
