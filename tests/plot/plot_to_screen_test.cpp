/*
 * Checks PlotToScreen, which maps a data point into a graph's plot rectangle, with X growing
 * rightwards from PlotLeft and Y growing upwards from PlotBottom. Each case goes through
 * expectMapped against its own PlotGraph. The cases cover linear and logarithmic axes, points
 * outside the rectangle, clamping to ±32000, rounding of halves, and empty, NaN or infinite axes
 * and data.
 */
#include "plot/plot_to_screen.h"

#include <gtest/gtest.h>
#include <limits>

namespace ziru {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A plot rectangle from (100, 100) to (1100, 1100) for X 0..10 and Y 0..100.
PlotGraph squareGraph() {
    PlotGraph g;
    g.PlotLeft = 100;
    g.PlotBottom = 1100;
    g.PlotWidth = 1000;
    g.PlotHeight = 1000;
    g.XAxis.AxisMin = 0;
    g.XAxis.AxisMax = 10;
    g.YAxis.AxisMin = 0;
    g.YAxis.AxisMax = 100;
    return g;
}

struct Case {
    const char* name;
    double x, y;
    int16_t sx, sy;
};

void expectMapped(const PlotGraph& graph, const Case& c) {
    SCOPED_TRACE(c.name);
    // Starting at -1, -1, which no case expects, makes a call that leaves the point unwritten
    // fail.
    ScreenPoint p{-1, -1};
    PlotToScreen(c.x, c.y, p, graph);
    EXPECT_EQ(p.x, c.sx);
    EXPECT_EQ(p.y, c.sy);
}

TEST(PlotToScreen, MapsWithoutClippingAndClampsFarPoints) {
    // On the square graph x maps to 100 + x * 100 and y to 1100 - y * 10. So 319 gives 32000, and
    // -3090 gives 1100 + 30900 = 32000, both exactly at the clamp.
    const Case cases[] = {
        {"origin at the bottom left", 0, 0, 100, 1100},
        {"maxima at the top right", 10, 100, 1100, 100},
        {"middle", 5, 50, 600, 600},
        {"twice the maxima lies beyond the rectangle", 20, 200, 2100, -900},
        {"below the minima", -1, -10, 0, 1200},
        {"far right and far up clamped", 1e6, 1e6, 32000, -32000},
        {"far left and far down clamped", -1e6, -1e6, -32000, 32000},
        {"exactly at the limit", 319, -3090, 32000, 32000},
        {"infinite values clamped", kInf, -kInf, 32000, 32000},
    };
    for (const Case& c : cases) {
        expectMapped(squareGraph(), c);
    }
}

TEST(PlotToScreen, RoundsHalvesToEvenWithASinglePrecisionScale) {
    // 100 units for 0..200: half a unit per data unit.
    PlotGraph halves;
    halves.PlotWidth = 100;
    halves.PlotHeight = 100;
    halves.XAxis.AxisMax = 200;
    halves.YAxis.AxisMax = 200;
    // Each data unit is half a screen unit from 0, so x = 3 lands on 1.5 and rounds to 2, while x
    // = 5 lands on 2.5 and rounds down to the even 2.
    const Case halfCases[] = {
        {"0.5 to 0", 1, 0, 0, 0},   {"1.5 to 2", 3, 0, 2, 0},     {"2.5 to 2", 5, 0, 2, 0},
        {"-0.5 to 0", -1, 0, 0, 0}, {"y: -0.5 to 0", 0, 1, 0, 0},
    };
    for (const Case& c : halfCases) {
        expectMapped(halves, c);
    }

    // 1000 / 3 is 333.33334 in single precision: 0.0015 maps to 0.5000000153,
    // which rounds up, where the double scale would give 0.5 and round to 0.
    PlotGraph thirds;
    thirds.PlotWidth = 1000;
    thirds.PlotHeight = 1000;
    thirds.XAxis.AxisMax = 3;
    thirds.YAxis.AxisMax = 3;
    expectMapped(thirds, {"single precision scale", 0.0015, 0, 1, 0});
}

TEST(PlotToScreen, LogarithmicAxes) {
    PlotGraph g;
    g.PlotLeft = 300;
    g.PlotBottom = 2000;
    g.PlotWidth = 3000;
    g.PlotHeight = 1000;
    g.XAxis.IsLog = true;
    g.XAxis.AxisMin = 0; // 1
    g.XAxis.AxisMax = 3; // 1000
    g.YAxis.IsLog = true;
    g.YAxis.AxisMin = -1; // 0.1
    g.YAxis.AxisMax = 1;  // 10
    // X spans log10 0..3 over 3000 from 300, so 100 (log 2) gives 300 + 2000 = 2300. Y spans -1..1
    // over 1000 up from 2000, so 1 (log 0) gives 1500. Negative values use their magnitude, and 0
    // has a log of minus infinity, which is clamped.
    const Case cases[] = {
        {"decades", 100, 1, 2300, 1500},
        {"ends", 1, 0.1, 300, 2000},
        {"negative values map by their magnitude", -1000, -10, 3300, 1000},
        {"log of 0 is far left and far down", 0, 0, -32000, 32000},
    };
    for (const Case& c : cases) {
        expectMapped(g, c);
    }
}

TEST(PlotToScreen, EmptyAxisOrNaNMapsOntoTheStartOfTheAxis) {
    PlotGraph empty = squareGraph();
    empty.XAxis.AxisMin = empty.XAxis.AxisMax = 0;
    empty.YAxis.AxisMin = empty.YAxis.AxisMax = 5;
    // Both axes have zero length, so every X lands on PlotLeft and every Y on PlotBottom, even an
    // infinite one.
    const Case cases[] = {
        {"inside", 5, 5, 100, 1100},
        {"far", 1e30, -1e30, 100, 1100},
        {"infinite", kInf, kInf, 100, 1100},
    };
    for (const Case& c : cases) {
        expectMapped(empty, c);
    }

    PlotGraph nanAxis = squareGraph();
    nanAxis.XAxis.AxisMax = std::numeric_limits<float>::quiet_NaN();
    // Only the X axis is broken here: X falls back to PlotLeft while Y still maps 50 to 600.
    expectMapped(nanAxis, {"NaN end of the X axis", 5, 50, 100, 600});
    expectMapped(squareGraph(), {"NaN data", kNaN, kNaN, 100, 1100});
}

} // namespace
} // namespace ziru
