// The pins over the graphs, and the graphs as they go to a file or a
// printer: what the window shows, markers and pins included.

#include "main_fixture.h"
#include "ui/main/graph_export.h"
#include "ui/main/pin_actions.h"
#include "ui/main/pin_overlay.h"

#include <algorithm>

namespace ziru {
namespace {

using testing::MainWindowTest;

class CompareGraphsTest : public MainWindowTest {
protected:
    // The main window's shared context holds the pins and is what the pin, redraw and export
    // functions take.
    MainContext& context() { return program.mainWindow().context(); }

    // Counts ops of one colour and kind, so each pin's curves and marker can be told apart by its
    // pin colour.
    static size_t countOps(const std::vector<DrawOp>& ops, Rgb color, DrawOp::Kind kind) {
        return static_cast<size_t>(std::count_if(ops.begin(), ops.end(), [&](const DrawOp& op) {
            return op.color == color && op.kind == kind;
        }));
    }
    static bool hasText(const std::vector<DrawOp>& ops, const std::string& text, Rgb color) {
        return std::any_of(ops.begin(), ops.end(), [&](const DrawOp& op) {
            return op.kind == DrawOp::Kind::Text && op.text == text && op.color == color;
        });
    }
};

TEST_F(CompareGraphsTest, PinnedSetupsAreDrawnInTheirColoursWithALegend) {
    // The first pin takes the default setup; setting Vbat to 16 before the second pin makes the
    // two pinned setups differ.
    PinShownSetup(context());
    ASSERT_EQ(enter("VbatText", "16"), UserResult::Done);
    PinShownSetup(context());
    const std::vector<PinnedSetup>& pins = context().pins.pins();
    ASSERT_EQ(pins.size(), 2u);
    const LowerGraphKind kinds[] = {LowerGraphKind::PowerIO, LowerGraphKind::Temp,
                                    LowerGraphKind::Rpm};
    // For each lower graph kind, both pictures must show each pin as many lines, exactly one
    // ellipse for its marker, and a legend "#n label" in its colour, plus a red "this setup"
    // entry.
    for (LowerGraphKind kind : kinds) {
        SCOPED_TRACE(std::string(LabelOf(kind)));
        state.LowerGraph = kind;
        RedrawGraphs(context());
        for (const Surface* graph : {&control<PictureBox>("EtaI_Pict").surface(),
                                     &control<PictureBox>("Wpict").surface()}) {
            const std::vector<DrawOp>& ops = graph->Ops();
            for (int i = 0; i < 2; ++i) {
                EXPECT_GT(countOps(ops, PinColor(i), DrawOp::Kind::Line), 10u);
                EXPECT_EQ(countOps(ops, PinColor(i), DrawOp::Kind::Ellipse), 1u);
                EXPECT_TRUE(hasText(
                    ops, "#" + std::to_string(i + 1) + " " + pins[static_cast<size_t>(i)].label,
                    PinColor(i)));
            }
            EXPECT_TRUE(hasText(ops, "this setup", Rgb{255, 0, 0}));
        }
    }
    // Unpinning index 0 twice removes both pins, since the second pin moves down to index 0; with
    // none left, no pin lines or legend remain.
    UnpinSetup(context(), 0);
    UnpinSetup(context(), 0);
    const std::vector<DrawOp>& ops = control<PictureBox>("EtaI_Pict").surface().Ops();
    EXPECT_EQ(countOps(ops, PinColor(0), DrawOp::Kind::Line), 0u);
    EXPECT_FALSE(hasText(ops, "this setup", Rgb{255, 0, 0}));
}

TEST_F(CompareGraphsTest, AGraphCopyHoldsTheDrawingAndTheShownMarkers) {
    const PictureBox& picture = control<PictureBox>("EtaI_Pict");
    const Marker& cold = control<Marker>("P_Mark0");
    const Marker& warm = control<Marker>("P_Mark");
    ASSERT_TRUE(cold.visible());
    // Both markers are visible, so the copy is the picture's ops followed by one filled ellipse
    // per marker; the last one is the warm marker, spanning its left to its top plus height.
    const std::unique_ptr<Surface> copy = GraphCopy(picture, {&cold, &warm});
    EXPECT_EQ(copy->ScaleWidth(), picture.surface().ScaleWidth());
    EXPECT_EQ(copy->BackColor(), picture.surface().BackColor());
    const std::vector<DrawOp>& ops = copy->Ops();
    ASSERT_EQ(ops.size(), picture.surface().Ops().size() + 2);
    EXPECT_TRUE(
        std::equal(picture.surface().Ops().begin(), picture.surface().Ops().end(), ops.begin()));
    const DrawOp& mark = ops.back();
    EXPECT_EQ(mark.kind, DrawOp::Kind::Ellipse);
    EXPECT_TRUE(mark.filled);
    EXPECT_EQ(mark.color, warm.color());
    EXPECT_EQ(mark.x1, warm.left());
    EXPECT_EQ(mark.y2, warm.top() + warm.height());
}

TEST_F(CompareGraphsTest, BothGraphsGoToTheFileAndThePrinterInOneStack) {
    // The queued path has no extension, so the export adds ".png".
    dialogs.queueFile(folder.path + "/graphs");
    ExportGraphs(context(), host);
    PrintGraphs(context(), host);
    const std::vector<PictureRequest>& requests = host.pictureRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, folder.path + "/graphs.png"); // PNG unless named otherwise
    EXPECT_FALSE(requests[0].print);
    EXPECT_TRUE(requests[1].print);
    // A print request names the current motor instead of a file.
    EXPECT_EQ(requests[1].target, state.CurMotor.Name);
    for (const PictureRequest& r : requests) {
        ASSERT_EQ(r.pictures.size(), 2u);
        // Each request holds the upper then the lower graph at the pictures' scale sizes, and the
        // lower one ends with its marker ellipse.
        EXPECT_EQ(r.sizes[0].first, control<PictureBox>("EtaI_Pict").surface().ScaleWidth());
        EXPECT_EQ(r.sizes[1].second, control<PictureBox>("Wpict").surface().ScaleHeight());
        EXPECT_EQ(r.pictures[1].back().kind, DrawOp::Kind::Ellipse); // the lower marker
    }
    // Refused without a screen, and said so.
    EXPECT_EQ(dialogs.messages().size(), 2u);
}

} // namespace
} // namespace ziru
