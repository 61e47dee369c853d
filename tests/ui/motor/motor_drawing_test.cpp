/*
 * Tests the motor drawing. DrawnShape turns given sizes into drawable ones, and DrawMotor records
 * boxes and other operations on a HeadlessSurface. The tests read those recorded operations back
 * to measure what was drawn. Every catalog motor, and odd or non-finite shapes of three families,
 * must stay inside the surface. Proportions are checked by taking the tallest box in the can
 * colour as the bell, which gives the scale for measuring the shaft and hub. A surface with no
 * size gets no operations at all.
 */
#include "catalog/catalog.h"
#include "ui/motor/motor_drawing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace ziru {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// LookOf's result is dereferenced unchecked, so this is only for names that have a look.
const MotorLook& lookOf(const char* name) {
    return *LookOf(name);
}

// The filled box of `color` starting at `left` (any start when nullopt)
// that is the highest of them.
std::optional<DrawOp> tallestBox(const Surface& s, Rgb color, std::optional<double> left = {}) {
    // Strict > keeps the first of equally tall boxes. left matches within 1e-6, and no match
    // leaves the result empty.
    std::optional<DrawOp> found;
    for (const DrawOp& op : s.Ops()) {
        if (op.kind == DrawOp::Kind::Box && op.filled && op.color == color &&
            (!left || std::abs(op.x1 - *left) < 1e-6) &&
            (!found || op.y2 - op.y1 > found->y2 - found->y1)) {
            found = op;
        }
    }
    return found;
}

TEST(MotorDrawing, MissingOrAbsurdSizesTakePlausibleOnes) {
    struct Case {
        const char* name;
        MotorShape given, drawn;
    };
    // The expected sizes read as bounds set by the diameter. With no sizes, 1, 1 and 0.12 are
    // drawn. A length of 30 alone gives diameter 30 and a shaft of 0.12 × 30 = 3.6. A huge custom
    // motor of diameter 28 is drawn 280 long (10×), with a 14 shaft (0.5×) 56 long (2×). A shaft
    // length of -1 is kept as given.
    const Case cases[] = {
        {"a catalog outrunner", {35, 26, 4, 14}, {35, 26, 4, 14}},
        {"a prop saver keeps its mark", {28, 12, 3.17, -1}, {28, 12, 3.17, -1}},
        {"no sizes at all", {0, 0, 0, 0}, {1, 1, 0.12, -1}},
        {"only a length", {0, 30, 0, 10}, {30, 30, 3.6, 10}},
        {"not numbers", {kNaN, kInf, -5, kNaN}, {1, 1, 0.12, -1}},
        {"a custom motor typed huge", {28, 1e6, 1e6, 1e6}, {28, 280, 14, 56}},
        {"a needle shaft on a flat can", {50, 1, 0.01, 5}, {50, 5, 1.5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MotorShape m = DrawnShape(c.given);
        EXPECT_DOUBLE_EQ(m.diameter, c.drawn.diameter);
        EXPECT_DOUBLE_EQ(m.length, c.drawn.length);
        // The shaft diameter is compared with a tolerance because a product such as 0.12 × 30 need
        // not be exact in binary.
        EXPECT_NEAR(m.shaftDiameter, c.drawn.shaftDiameter, 1e-12);
        EXPECT_DOUBLE_EQ(m.shaftLength, c.drawn.shaftLength);
    }
}

TEST(MotorDrawing, EveryCatalogMotorAndOddShapesStayInsideThePicture) {
    HeadlessSurface s(6000, 2700);
    auto check = [&s](const MotorLook& look, const MotorShape& shape) {
        DrawMotor(s, look, shape);
        ASSERT_GT(s.Ops().size(), 20u);
        for (const DrawOp& op : s.Ops()) {
            for (double x : {op.x1, op.x2}) {
                // ASSERT inside the lambda returns only from the lambda, so checking goes on with
                // the next shape.
                ASSERT_TRUE(x >= 0 && x <= s.ScaleWidth()) << x;
            }
            for (double y : {op.y1, op.y2}) {
                ASSERT_TRUE(y >= 0 && y <= s.ScaleHeight()) << y;
            }
        }
    };
    const Catalog& catalog = BuiltInCatalog();
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        const MotorRecord& motor = catalog.MotorCatalog[static_cast<size_t>(i)];
        SCOPED_TRACE(motor.Name);
        check(*LookOf(motor.Name), ShapeOf(motor));
    }
    // Each family is also drawn with all-zero sizes, non-finite and negative sizes, and sizes from
    // 1e-3 to 1e6.
    for (const char* family : {"ZK2212-10", "ZK2208-14E", "ZK3650-9S"}) {
        SCOPED_TRACE(family);
        check(lookOf(family), {0, 0, 0, 0});
        check(lookOf(family), {kNaN, -3, kInf, 0});
        check(lookOf(family), {1e6, 1e-3, 1e6, 1e6});
    }
}

TEST(MotorDrawing, BellAndShaftShowTheMotorsProportions) {
    const MotorLook& look = lookOf("ZK2212-10");
    // A wide picture: the height sets the scale whatever the lengths.
    HeadlessSurface s(60000, 2700);
    auto bellAspect = [&](const MotorShape& shape) {
        DrawMotor(s, look, shape);
        std::optional<DrawOp> bell = tallestBox(s, look.can);
        EXPECT_TRUE(bell);
        return bell ? (bell->x2 - bell->x1) / (bell->y2 - bell->y1) : 0;
    };
    // Doubling the length from 12 to 24 must double the bell's width-to-height ratio.
    EXPECT_NEAR(bellAspect({28, 24, 3.17, 10}), 2 * bellAspect({28, 12, 3.17, 10}), 1e-9);

    DrawMotor(s, look, {28, 24, 3.17, 10});
    const DrawOp bell = *tallestBox(s, look.can);
    // The bell's height stands for the 28 mm diameter, so dividing by 28 converts drawn units to
    // millimetres.
    const double scale = (bell.y2 - bell.y1) / 28; // twips per mm
    const DrawOp ring = *tallestBox(s, look.band);
    // The shaft starts at the front ring; the steel of its cylinder is the
    // only box there as high as its diameter.
    std::optional<DrawOp> shaft;
    // The shaft is the filled box that begins at the front ring's right edge and is 3.17 mm high
    // at that scale. If several match, the last one is kept.
    for (const DrawOp& op : s.Ops()) {
        if (op.kind == DrawOp::Kind::Box && op.filled && std::abs(op.x1 - ring.x2) < 1e-6 &&
            std::abs((op.y2 - op.y1) - 3.17 * scale) < 1e-6) {
            shaft = op;
        }
    }
    ASSERT_TRUE(shaft);
    EXPECT_NEAR((shaft->x2 - shaft->x1) / scale, 10, 1e-9);

    // A prop saver instead: a hub far wider than the shaft.
    DrawMotor(s, look, {28, 24, 3.17, -1});
    const DrawOp front = *tallestBox(s, look.band);
    std::optional<DrawOp> hub = tallestBox(s, shaft->color, front.x2);
    ASSERT_TRUE(hub);
    // With shaft length -1, the hub in the shaft's colour must be 0.42 × 28 = 11.76 mm high.
    EXPECT_NEAR((hub->y2 - hub->y1) / scale, 0.42 * 28, 1e-9);
}

TEST(MotorDrawing, NoRoomDrawsNothing) {
    HeadlessSurface s(0, 0);
    DrawMotor(s, lookOf("ZK2212-10"), {28, 24, 3.17, 10});
    EXPECT_TRUE(s.Ops().empty());
}

} // namespace
} // namespace ziru
