/*
 * Tests the grid drawing on a headless surface that records each line and text it is given. Each
 * case uses the same 2000 x 2000 twip rectangle, fills the ticks with LinearTicks, LogTicks or by
 * hand, draws the X and/or Y grid, then compares the recorded lines and texts in drawing order:
 * style, colour, end points, label text and label position.
 */
#include "plot/grid.h"
#include "plot/plot_colours.h"
#include "plot/ticks.h"
#include "recorded_drawing.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ziru {
namespace {

// Labels are placed by their character count times this width, so the expected positions are
// computed from it.
constexpr double kCharW = HeadlessSurface::kCharWidth;

// A plot rectangle 2000 x 2000 twips with its bottom left at (315, 2405).
PlotGraph squareGraph() {
    PlotGraph g;
    g.PlotLeft = 315;
    g.PlotBottom = 2405;
    g.PlotWidth = 2000;
    g.PlotHeight = 2000;
    return g;
}

TEST(DrawGrid, ZeroLinesSolidOthersDottedOnBothSigns) {
    HeadlessSurface surface(6000, 2800);
    PlotGraph g = squareGraph();
    // Both axes get ticks from -100 to 100; 200 units over 2000 twips is 10 twips per unit.
    for (PlotAxis* axis : {&g.XAxis, &g.YAxis}) {
        axis->ReqMin = -100;
        axis->ReqMax = 100;
        axis->LastTick = 8;
        LinearTicks(*axis);
    }
    // The X grid is drawn first, so the first 12 lines and texts are X ticks and the next 12 are Y
    // ticks.
    DrawXGrid(surface, g, kDrawDot);
    // The last argument 0 asks for whole-number Y labels.
    DrawYGrid(surface, g, kDrawDot, 0);

    // 10 twips per unit on both axes; the tick 0 comes once from each pass.
    const double values[] = {0, -20, -40, -60, -80, -100, 0, 20, 40, 60, 80, 100};
    std::vector<DrawOp> lines = recordedLines(surface);
    std::vector<DrawOp> texts = recordedTexts(surface);
    ASSERT_EQ(lines.size(), 24u);
    ASSERT_EQ(texts.size(), 24u);
    for (size_t k = 0; k < 12; ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        double v = values[k];
        // Only the line at 0 is solid.
        int style = v == 0 ? kDrawSolid : kDrawDot;
        // -100 lands on the left edge at 315, 100 on the right edge at 2315.
        double px = 315 + 10 * (v + 100);
        // Y grows upward on the plot but downward on the surface: -100 lands at the bottom, 2405,
        // and 100 at the top, 405.
        double py = 2405 - 10 * (v + 100);

        // Vertical line from the top down, label centred 39 (195 / 5) below.
        const DrawOp& xLine = lines[k];
        EXPECT_EQ(xLine.style, style);
        EXPECT_EQ(xLine.color, kPlotGreen);
        EXPECT_EQ(xLine.x1, px);
        EXPECT_EQ(xLine.y1, 405);
        EXPECT_EQ(xLine.x2, px);
        EXPECT_EQ(xLine.y2, 2405);
        std::string xText = v == 0 ? "0" : std::to_string(static_cast<int>(v));
        EXPECT_EQ(texts[k].text, xText);
        // Centred on the line: the start is half the text width to the left.
        EXPECT_EQ(texts[k].x1, px - kCharW * static_cast<double>(xText.size()) / 2);
        EXPECT_EQ(texts[k].y1, 2405 + 39);

        // Horizontal line from the right, label ending at the left edge and
        // raised by half the text height (97.5 rounded to even: 98).
        const DrawOp& yLine = lines[12 + k];
        EXPECT_EQ(yLine.style, style);
        EXPECT_EQ(yLine.color, kPlotGreen);
        EXPECT_EQ(yLine.x1, 2315);
        EXPECT_EQ(yLine.y1, py);
        EXPECT_EQ(yLine.x2, 315);
        EXPECT_EQ(yLine.y2, py);
        // The Y label at 0 is an empty text, still recorded as a text operation.
        std::string yText = v == 0 ? "" : std::to_string(static_cast<int>(v));
        EXPECT_EQ(texts[12 + k].text, yText);
        EXPECT_EQ(texts[12 + k].x1, 315 - kCharW * static_cast<double>(yText.size()));
        EXPECT_EQ(texts[12 + k].y1, py - 98);
    }
    // The surface keeps the style of the last line drawn, the dotted Y line at 100.
    EXPECT_EQ(surface.DrawStyle(), kDrawDot);
}

TEST(DrawGrid, InvisibleStyleHidesEvenTheZeroLineButKeepsLabels) {
    HeadlessSurface surface(6000, 2800);
    PlotGraph g = squareGraph();
    g.XAxis.ReqMin = -100;
    g.XAxis.ReqMax = 100;
    g.XAxis.LastTick = 8;
    LinearTicks(g.XAxis);
    g.YAxis.AxisMax = 1;
    DrawXGrid(surface, g, kDrawInvisible);
    // With the invisible style no line is recorded, not even the solid one at 0, yet all 12 labels
    // are.
    EXPECT_TRUE(recordedLines(surface).empty());
    EXPECT_EQ(recordedTexts(surface).size(), 12u);
    EXPECT_EQ(surface.DrawStyle(), kDrawInvisible);
}

TEST(DrawGrid, YLabelsWholeOrWithOneDecimal) {
    struct Case {
        const char* name;
        float value;
        int32_t decimalYLabels;
        const char* text;
    };
    const Case cases[] = {
        {"zero is empty", 0, 0, ""},
        {"zero is empty with decimals too", 0, 1, ""},
        {"one decimal", 2.5f, 1, "2.5"},
        {"one decimal on a whole value", 2, 1, "2.0"},
        {"whole", 2, 0, "2"},
        {"whole, half rounded away from zero", 7.5f, 0, "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessSurface surface(6000, 2800);
        PlotGraph g = squareGraph();
        g.XAxis.AxisMax = 10;
        g.YAxis.AxisMax = 10;
        // LastTick 0 with Ticks[0] set by hand gives a single Y tick.
        g.YAxis.LastTick = 0;
        g.YAxis.Ticks[0] = c.value;
        DrawYGrid(surface, g, kDrawDot, c.decimalYLabels);
        std::vector<DrawOp> texts = recordedTexts(surface);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, c.text);
        // 200 twips per unit; the label ends at the left edge.
        EXPECT_EQ(texts[0].x1, 315 - kCharW * static_cast<double>(std::string(c.text).size()));
        // For 2.5: 2405 - 500 - 98 = 1807.
        EXPECT_EQ(texts[0].y1, 2405 - 200 * c.value - 98);
    }
}

TEST(DrawGrid, LogarithmicAxisLabelsDecadesTwosAndFives) {
    HeadlessSurface surface(6000, 2800);
    PlotGraph g = squareGraph();
    g.XAxis.IsLog = true;
    g.XAxis.ReqMin = 1;
    g.XAxis.ReqMax = 100;
    g.XAxis.LastTick = 10;
    // Two decades over 2000 twips, 1000 twips per decade.
    LogTicks(g.XAxis);
    g.YAxis.AxisMax = 1;
    DrawXGrid(surface, g, kDrawDot);

    // Every digit of two decades; 10 and 100 each end one decade and start
    // the next.
    struct Tick {
        const char* label; // empty: no label
        bool solid;
    };
    const Tick expected[] = {
        {"1", true}, {"2", false},  {"", false},   {"", false},  {"5", false}, {"", false},
        {"", false}, {"", false},   {"", false},   {"10", true}, {"10", true}, {"20", false},
        {"", false}, {"", false},   {"50", false}, {"", false},  {"", false},  {"", false},
        {"", false}, {"100", true}, {"100", true},
    };
    std::vector<DrawOp> lines = recordedLines(surface);
    // Ten ticks for each of the two decades, plus 100 once more as the start of the next: 21
    // lines.
    ASSERT_EQ(lines.size(), std::size(expected));
    std::vector<std::string> labels;
    for (size_t k = 0; k < std::size(expected); ++k) {
        SCOPED_TRACE("tick " + std::to_string(k));
        EXPECT_EQ(lines[k].style, expected[k].solid ? kDrawSolid : kDrawDot);
        // Unlabelled ticks record no text at all, so the printed labels are compared with only the
        // non-empty ones.
        if (*expected[k].label != '\0') {
            labels.push_back(expected[k].label);
        }
    }
    std::vector<std::string> printed;
    for (const DrawOp& t : recordedTexts(surface)) {
        printed.push_back(t.text);
    }
    EXPECT_EQ(printed, labels);
    // 1000 twips per decade from the left edge.
    EXPECT_EQ(lines[4].x1, 315 + 699);
    // The last tick, 100, is on the right edge, 315 + 2000.
    EXPECT_EQ(lines[20].x1, 2315);
}

} // namespace
} // namespace ziru
