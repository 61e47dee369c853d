/*
 * Checks the graph functions of the main window against a running program. Each function sets axis
 * limits and labels in the shared state and draws onto picture surfaces, which record every draw
 * operation. Markers are placed from the plot-to-screen mapping of the operating point. The tests
 * call a graph function or drive a control, then inspect the state, the context's decimal count or
 * the recorded operations.
 */
#include "main_fixture.h"
#include "plot/plot_to_screen.h"
#include "ui/main/graphs.h"

namespace ziru {
namespace {

using testing::MainWindowTest;

class GraphsTest : public MainWindowTest {
protected:
    // The graph functions take the main window's context, reached here through the fixture's
    // program.
    MainContext& context() { return program.mainWindow().context(); }
};

TEST_F(GraphsTest, LowerGraphSharesTheCurrentAxis) {
    Graph_Lower(context());
    EXPECT_EQ(state.LowerPlot.XAxis.ReqMax, state.GraphImax);
    EXPECT_EQ(state.EfficiencyPlot.XAxis.ReqMax, state.GraphImax);
    EXPECT_EQ(state.LowerPlot.XAxis.Label, "current (A) ");
}

TEST_F(GraphsTest, PowerGraphInKilowattsFromAThousandWatts) {
    struct Case {
        double pmax;
        float yMax;
        const char* label;
        int32_t decimals;
    };
    // The two cases sit on either side of the switch at 1000: 999 stays in watts with y max 999
    // and no decimals, and 1000 becomes 1 kW with one decimal.
    const Case cases[] = {{999, 999, "W (out power)", 0}, {1000, 1, "kW (out power)", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        state.PmaxRef = c.pmax;
        Graph_W_I(context());
        EXPECT_EQ(state.LowerPlot.YAxis.ReqMax, c.yMax);
        EXPECT_EQ(state.LowerPlot.YAxis.Label,
                  c.label + std::string("     ") + state.CurMotor.Name);
        EXPECT_EQ(context().decimalYLabels, c.decimals);
    }
    // The temperature graph keeps the decimals the power graph left.
    Graph_TC_I(context());
    EXPECT_EQ(context().decimalYLabels, 1);
    EXPECT_EQ(state.LowerPlot.YAxis.ReqMax, 150);
    EXPECT_EQ(control<PictureBox>("Wpict").toolTip(),
              "Temperatures : copper (red) / ambient (green)");
}

TEST_F(GraphsTest, MarkersSitCentredOnTheOperatingPoint) {
    ScreenPoint p;
    PlotToScreen(state.OpCurrent, 100 * state.OpEta, p, state.EfficiencyPlot);
    auto& warm = control<Marker>("P_Mark");
    // The test expects each marker's top-left corner 60 units up and left of the operating point's
    // screen position.
    EXPECT_EQ(warm.left(), p.x - 60);
    EXPECT_EQ(warm.top(), p.y - 60);
    PlotToScreen(state.OpCurrent, state.Pout, p, state.LowerPlot);
    EXPECT_EQ(control<Marker>("W_mark").left(), p.x - 60);
    EXPECT_EQ(control<Marker>("W_mark").top(), p.y - 60);
    // After a resize the graphs are redrawn and the markers follow.
    control<PictureBox>("EtaI_Pict").userResize(12000, 6000);
    // The point is mapped again after the resize, because the plot's screen mapping changes with
    // the picture's new size.
    PlotToScreen(state.OpCurrent, 100 * state.OpEta, p, state.EfficiencyPlot);
    EXPECT_EQ(warm.left(), p.x - 60);
    EXPECT_EQ(control<PictureBox>("EtaI_Pict").surface().ScaleWidth(), 12000);
}

TEST_F(GraphsTest, CurvesAreDrawnOnBothPictures) {
    const Surface& upper = control<PictureBox>("EtaI_Pict").surface();
    const Surface& lower = control<PictureBox>("Wpict").surface();
    // Counts only non-text operations in one colour, so labels printed in a curve's colour do not
    // add to a curve's count.
    auto count = [](const Surface& surface, Rgb color) {
        int n = 0;
        for (const DrawOp& op : surface.Ops()) {
            n += op.color == color && op.kind != DrawOp::Kind::Text;
        }
        return n;
    };
    // The thresholds are lower bounds on segment counts, so a finer curve still passes.
    EXPECT_GT(count(upper, Rgb{0, 255, 255}), 20); // cold efficiency
    EXPECT_GT(count(upper, Rgb{255, 0, 0}), 50);   // after the motor-on time
    EXPECT_GT(count(upper, Rgb{255, 0, 255}), 5);  // speed drop
    EXPECT_GT(count(lower, Rgb{255, 0, 0}), 50);   // output power
    EXPECT_GT(count(lower, Rgb{0, 255, 0}), 50);   // input power and grid
    bool titled = false;
    for (const DrawOp& op : upper.Ops()) {
        // The upper graph must carry the speed-drop axis title somewhere among its text
        // operations.
        titled = titled || op.text == "rpm / rpmo (%)";
    }
    EXPECT_TRUE(titled);
}

} // namespace
} // namespace ziru
