#include "core/state_check.h"
#include "plot/plot_colours.h"
#include "plot/plot_frame.h"
#include "plot/plot_to_screen.h"
#include "recorded_drawing.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace ziru {
namespace {

constexpr double kCharW = HeadlessSurface::kCharWidth; // 105 twips
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
const std::string kEtaLabel = std::string("Eta %                  ") + "AX-2208/26";

// The efficiency graph of the main window for a 60 A axis.
void setEfficiencyAxes(PlotGraph& g) {
    g.XAxis.ReqMin = 0;
    g.XAxis.ReqMax = 60;
    g.XAxis.LastTick = 5;
    g.XAxis.Label = "current (A) ";
    g.YAxis.ReqMin = 0;
    g.YAxis.ReqMax = 100;
    g.YAxis.LastTick = 5;
    g.YAxis.Label = kEtaLabel;
}

double textWidth(const std::string& text) {
    return kCharW * static_cast<double>(text.size());
}

TEST(DrawPlotFrame, EfficiencyGraphOnAHeadlessSurface) {
    AppState state;
    HeadlessSurface surface(6000, 2800);
    PlotGraph& g = state.EfficiencyPlot;
    setEfficiencyAxes(g);
    DrawPlotFrame(surface, g, PlotStyle{});

    // X: 60 A / 5 intervals = 12, rounded to 10 (log10 12 = 1.079, fraction
    // below log10 sqrt 2). Y: 100 / 5 = 20, kept (fraction log10 2).
    EXPECT_EQ(g.XAxis.TickStep, 10);
    EXPECT_EQ(g.XAxis.LastTick, 6);
    EXPECT_EQ(g.YAxis.TickStep, 20);
    EXPECT_EQ(g.YAxis.LastTick, 5);
    for (int k = 0; k <= 6; ++k) {
        EXPECT_EQ(g.XAxis.Ticks[static_cast<size_t>(k)], 10.0f * static_cast<float>(k));
    }
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(g.YAxis.Ticks[static_cast<size_t>(k)], 20.0f * static_cast<float>(k));
    }
    EXPECT_EQ(g.XAxis.AxisMin, 0);
    EXPECT_EQ(g.XAxis.AxisMax, 60);
    EXPECT_EQ(g.YAxis.AxisMin, 0);
    EXPECT_EQ(g.YAxis.AxisMax, 100);

    // Line height 195; bottom margin 2 x 195 + 5 = 395; top margin 195 + 50 = 245.
    EXPECT_EQ(g.PlotLeft, 315);    // width of "100": 3 x 105
    EXPECT_EQ(g.PlotWidth, 5580);  // 6000 - 315 - 105 (half the width of "60")
    EXPECT_EQ(g.PlotHeight, 2140); // 2800 - 245 - 395 - 20
    EXPECT_EQ(g.PlotBottom, 2405); // 2140 + 245 + 20 = 2800 - 395

    const Rgb yellow = kPlotYellow;
    EXPECT_EQ(surface.BackColor(), kPlotBlack);
    EXPECT_EQ(surface.ForeColor(), yellow);
    EXPECT_EQ(surface.DrawStyle(), kDrawDot); // the last Y line, at 100

    std::vector<DrawOp> texts = recordedTexts(surface);
    std::vector<DrawOp> lines = recordedLines(surface);
    ASSERT_EQ(texts.size(), 2u + 7 + 6);
    ASSERT_EQ(lines.size(), 7u + 6);
    EXPECT_EQ(surface.Ops().size(), texts.size() + lines.size());

    // Titles: text height + 2 = 197. X title at the bottom right, 20 from the
    // edge: 6000 - 12 x 105 - 20 = 4720, 2800 - 197 = 2603. Y title at x 4,
    // 1.5 x 197 above the top of the plot (2405 - 2140 = 265): 265 - 295.5.
    EXPECT_EQ(texts[0].text, "current (A) ");
    EXPECT_EQ(texts[0].x1, 4720);
    EXPECT_EQ(texts[0].y1, 2603);
    EXPECT_EQ(texts[1].text, kEtaLabel);
    EXPECT_EQ(texts[1].x1, 4);
    EXPECT_EQ(texts[1].y1, -30.5);
    for (const DrawOp& t : texts) {
        EXPECT_EQ(t.color, yellow) << t.text;
    }

    // X grid: 5580 / 60 = 93 twips per ampere from x 315; lines from the top
    // of the plot (2405 - 21.4 x 100 = 265) down to 2405; labels centred,
    // 195 / 5 = 39 below. The label "60" ends at the right edge, 6000.
    for (size_t k = 0; k <= 6; ++k) {
        SCOPED_TRACE("X tick " + std::to_string(k));
        double px = 315 + 93 * 10 * static_cast<double>(k);
        const DrawOp& line = lines[k];
        EXPECT_EQ(line.color, kPlotGreen);
        EXPECT_EQ(line.style, k == 0 ? kDrawSolid : kDrawDot);
        EXPECT_EQ(line.x1, px);
        EXPECT_EQ(line.y1, 265);
        EXPECT_EQ(line.x2, px);
        EXPECT_EQ(line.y2, 2405);
        std::string label = std::to_string(10 * k);
        EXPECT_EQ(texts[2 + k].text, label);
        EXPECT_EQ(texts[2 + k].x1, px - textWidth(label) / 2);
        EXPECT_EQ(texts[2 + k].y1, 2444);
    }
    EXPECT_EQ(texts[8].x1 + textWidth("60"), 6000);

    // Y grid: 2140 / 100 = 21.4 twips per percent (single precision, so
    // 20 % is 427.99999 and rounds to 428); lines from the right end (5895)
    // to the left (315); labels end at 315, raised by 98 (97.5 to even);
    // the 0 label is empty.
    const double py[] = {2405, 1977, 1549, 1121, 693, 265};
    for (size_t k = 0; k <= 5; ++k) {
        SCOPED_TRACE("Y tick " + std::to_string(k));
        const DrawOp& line = lines[7 + k];
        EXPECT_EQ(line.color, kPlotGreen);
        EXPECT_EQ(line.style, k == 0 ? kDrawSolid : kDrawDot);
        EXPECT_EQ(line.x1, 5895);
        EXPECT_EQ(line.y1, py[k]);
        EXPECT_EQ(line.x2, 315);
        EXPECT_EQ(line.y2, py[k]);
        std::string label = k == 0 ? "" : std::to_string(20 * k);
        EXPECT_EQ(texts[9 + k].text, label);
        EXPECT_EQ(texts[9 + k].x1, 315 - textWidth(label));
        EXPECT_EQ(texts[9 + k].y1, py[k] - 98);
    }

    // The curves are then mapped onto the same rectangle.
    ScreenPoint p;
    PlotToScreen(30, 50, p, g);
    EXPECT_EQ(p, (ScreenPoint{3105, 1335})); // 315 + 93 x 30, 2405 - 21.4 x 50
}

TEST(DrawPlotFrame, ColoursFollowBlackOnWhite) {
    struct Case {
        const char* name;
        int16_t blackOnWhite;
        Rgb back, fore;
    };
    const Case cases[] = {
        {"yellow on black", 0, kPlotBlack, kPlotYellow},
        {"black on white", 1, kPlotWhite, kPlotBlack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotStyle style;
        style.BlackOnWhite = c.blackOnWhite;
        PlotGraph graph;
        HeadlessSurface surface(6000, 2800);
        setEfficiencyAxes(graph);
        DrawPlotFrame(surface, graph, style);
        EXPECT_EQ(ColoursOf(style).back, c.back);
        EXPECT_EQ(ColoursOf(style).fore, c.fore);
        EXPECT_EQ(surface.BackColor(), c.back);
        EXPECT_EQ(surface.ForeColor(), c.fore);
        EXPECT_EQ(recordedTexts(surface).front().color, c.fore);
    }
}

TEST(DrawPlotFrame, TitleSubTitleAndFootNote) {
    AppState state;
    HeadlessSurface surface(6000, 2800);
    PlotGraph g;
    setEfficiencyAxes(g);
    g.Title = "Title";
    g.SubTitle = "Sub";
    g.FootNote = "Note";
    DrawPlotFrame(surface, g, PlotStyle{});

    std::vector<DrawOp> texts = recordedTexts(surface);
    ASSERT_GE(texts.size(), 5u);
    EXPECT_EQ(texts[0].text, "Title"); // centred: (6000 - 525) / 2
    EXPECT_EQ(texts[0].x1, 2737.5);
    EXPECT_EQ(texts[0].y1, 0);
    EXPECT_EQ(texts[1].text, "Sub"); // on the next line
    EXPECT_EQ(texts[1].x1, 0);
    EXPECT_EQ(texts[1].y1, 195);
    EXPECT_EQ(texts[2].text, "Note"); // 2800 - 395 + 195, in green
    EXPECT_EQ(texts[2].y1, 2600);
    EXPECT_EQ(texts[2].color, kPlotGreen);
    EXPECT_EQ(texts[3].color, kPlotYellow); // the X title, back in the foreground colour

    // The subtitle takes one more line from the top: 2800 - 440 - 395 - 20.
    EXPECT_EQ(g.PlotHeight, 1945);
    EXPECT_EQ(g.PlotBottom, 2405);
    EXPECT_EQ(texts[4].y1, (2405 - 1945) - 1.5 * 197);
}

TEST(DrawPlotFrame, AxisWithoutTicksGivesAnOrderlyFrame) {
    struct Axis {
        bool isLog;
        float reqMin, reqMax;
        int request;
    };
    struct Case {
        const char* name;
        Axis x, y;
        bool xTicks, yTicks;
        std::vector<std::string> nonFinite; // put in by the case itself
    };
    const Axis amps{false, 0, 60, 5};
    const Axis percent{false, 0, 100, 5};
    const Case cases[] = {
        {"empty X range", {false, 5, 5, 5}, percent, false, true, {}},
        {"empty Y range", amps, {false, 0, 0, 5}, true, false, {}},
        {"X step wider than the range", {false, 0.1f, 0.9f, 1}, percent, false, true, {}},
        {"NaN end of Y", amps, {false, 0, kNaN, 5}, true, false, {"EfficiencyPlot.YAxis.ReqMax"}},
        {"logarithmic X from 0", {true, 0, 100, 0}, percent, false, true, {}},
        {"logarithmic Y from a negative value", amps, {true, -1, 10, 0}, true, false, {}},
        {"both empty", {false, 1, 1, 0}, {true, -5, -5, 0}, false, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        HeadlessSurface surface(6000, 2800);
        PlotGraph& g = state.EfficiencyPlot;
        setEfficiencyAxes(g);
        for (auto [axis, wanted] : {std::pair{&g.XAxis, c.x}, std::pair{&g.YAxis, c.y}}) {
            axis->IsLog = wanted.isLog;
            axis->ReqMin = wanted.reqMin;
            axis->ReqMax = wanted.reqMax;
            axis->LastTick = static_cast<int16_t>(wanted.request);
        }
        DrawPlotFrame(surface, g, PlotStyle{});

        EXPECT_EQ(g.XAxis.LastTick >= 0, c.xTicks);
        EXPECT_EQ(g.YAxis.LastTick >= 0, c.yTicks);
        size_t gridLines = (c.xTicks ? g.XAxis.LastTick + 1u : 0) + (c.yTicks ? 6u : 0);
        EXPECT_EQ(recordedLines(surface).size(), gridLines);
        EXPECT_EQ(NonFiniteFields(state), c.nonFinite);

        // Without X ticks there is no last X label to leave room for.
        EXPECT_EQ(g.PlotLeft, 315);
        EXPECT_EQ(g.PlotWidth, c.xTicks ? 5580 : 5685);
        EXPECT_EQ(g.PlotHeight, 2140);
        EXPECT_EQ(g.PlotBottom, 2405);

        for (double v : {0.0, 30.0, 1e30, -1e30, double(kNaN)}) {
            ScreenPoint p;
            PlotToScreen(v, v, p, g);
            EXPECT_LE(std::abs(p.x), 32000);
            EXPECT_LE(std::abs(p.y), 32000);
        }
    }
}

} // namespace
} // namespace ziru
