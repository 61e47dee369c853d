/*
 * Tests the headless surface, which keeps each drawing call as an op until the next Cls and tracks
 * pen position, style and colours without a screen. The ops list is what the tests inspect in
 * place of pixels.
 */
#include "toolkit/surface.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(HeadlessSurface, KeepsWhatIsDrawnSinceTheLastClear) {
    HeadlessSurface s(6000, 2800);
    int views = 0;
    s.setView([&] { ++views; });
    s.BackColor({0, 0, 0});
    s.ForeColor({255, 255, 0});
    s.PSet(10, 10, {1, 1, 1});
    // Cls drops the earlier PSet op and returns the position to the origin.
    s.Cls();
    EXPECT_TRUE(s.Ops().empty());
    EXPECT_EQ(s.CurrentX(), 0);

    s.DrawStyle(kDrawInvisible);
    s.Line(0, 0, 100, 50, {0, 255, 0});
    EXPECT_TRUE(s.Ops().empty()) << "an invisible line draws nothing";
    EXPECT_EQ(s.CurrentX(), 100) << "but moves the position";
    s.DrawStyle(kDrawDot);
    s.Line(0, 0, 100, 50, {0, 255, 0});
    // The offset is taken from the dotted line's end (100,50), giving 80 and 55.
    s.PSetRelative(-20, 5, {0, 0, 0});
    s.Print("Eta %");
    ASSERT_EQ(s.Ops().size(), 3u);
    EXPECT_EQ(s.Ops()[0].style, kDrawDot);
    EXPECT_EQ(s.Ops()[1].x1, 80);
    EXPECT_EQ(s.Ops()[1].y1, 55);
    EXPECT_EQ(s.Ops()[2].text, "Eta %");
    // Text takes the ForeColor set earlier, not a colour passed with the call.
    EXPECT_EQ(s.Ops()[2].color, (Rgb{255, 255, 0}));
    EXPECT_EQ(s.CurrentX(), 0);
    // After printing, X returns to 0 and Y moves down one text line of 195.
    EXPECT_EQ(s.CurrentY(), 55 + 195) << "print moves to the next line";
    // "°C" is two characters but three UTF-8 bytes, so 210 means two character widths.
    EXPECT_EQ(s.TextWidth("°C"), 210) << "characters, not bytes";
    // The view callback runs after drawing calls, at least five times here.
    EXPECT_GE(views, 5);
}

TEST(HeadlessSurface, KeepsBoxesAndEllipsesFilledOrOutlined) {
    HeadlessSurface s(2000, 1000);
    s.Box(100, 200, 300, 400, {10, 20, 30}, true);
    s.Ellipse(300, 400, 100, 200, {40, 50, 60}, false);
    ASSERT_EQ(s.Ops().size(), 2u);
    EXPECT_EQ(s.Ops()[0].kind, DrawOp::Kind::Box);
    EXPECT_TRUE(s.Ops()[0].filled);
    EXPECT_EQ(s.Ops()[1].kind, DrawOp::Kind::Ellipse);
    EXPECT_FALSE(s.Ops()[1].filled);
    // The ellipse keeps its corners unsorted, and the position ends at its second corner,
    // (100,200).
    EXPECT_EQ(s.Ops()[1].x2, 100) << "corners kept as given";
    EXPECT_EQ(s.CurrentX(), 100);
    EXPECT_EQ(s.CurrentY(), 200);
}

} // namespace
} // namespace ziru
