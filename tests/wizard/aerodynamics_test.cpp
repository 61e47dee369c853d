// The closed formulas and the design ratios of each type and level.

#include "core/startup.h"
#include "wizard/aerodynamics.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(Aerodynamics, RatiosByTypeAndLevel) {
    struct Row {
        const char* type;
        const char* level;
        DesignRatios expected;
    };
    const Row rows[] = {
        {"Trainer", "medium", {2, 0.65, 2.5}},
        {"Trainer", "cool", {1.8, 0.585, 2.5}},
        {"Trainer", "powerful", {2.4, 0.78, 2.5}},
        {"e-Jet", "powerful", {6, 1.2, 2.6}},
        {"3D Indoor", "cool", {1.71, 1.8, 3}},
        {"Racer", "medium", {3, 0.9, 2.8}},
        {"Flat bottomed", "medium", {2, 0.6, 2.5}},
        {"trainer", "medium", {2, 0.6, 2.5}},          // the type is compared exactly
        {"Trainer", "Medium", {2, 0.65, 2.5}},         // the stored default level
        {"Sport", "user basic ratios", {2, 0.6, 2.6}}, // not a scaling level
        {"Big RC aircraft", "", {2.1, 0.6, 2.8}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.type) + " / " + row.level);
        PlaneData plane;
        plane.PlaneType = row.type;
        plane.Level = row.level;
        DesignRatios r{9, 9, 9};
        SetPlaneTypeRatios(plane, r);
        EXPECT_NEAR(r.SpeedRatio, row.expected.SpeedRatio, 1e-12);
        EXPECT_NEAR(r.ThrustRatio, row.expected.ThrustRatio, 1e-12);
        EXPECT_EQ(r.MotorPowerRatio, row.expected.MotorPowerRatio);
    }
}

// Every row of the table scaled by every level stays inside the ranges the
// user may type, so the two ways of setting the ratios meet.
TEST(Aerodynamics, TableRatiosLieInTheTypedRanges) {
    for (const PlaneTypeRow& row : kPlaneTypeTable) {
        for (std::string_view level : kLevels) {
            PlaneData plane;
            plane.PlaneType = row.type;
            plane.Level = level;
            DesignRatios r;
            SetPlaneTypeRatios(plane, r);
            EXPECT_GE(r.SpeedRatio, 1.5) << row.type << " " << level;
            EXPECT_LE(r.SpeedRatio, 6 + 1e-9) << row.type << " " << level;
            EXPECT_GE(r.ThrustRatio, 0.3) << row.type << " " << level;
            EXPECT_LE(r.ThrustRatio, 3) << row.type << " " << level;
        }
    }
}

TEST(Aerodynamics, StartUpRatiosAreTheUnknownTypeRow) {
    AppState s;
    InitPlaneDefaults(s);
    const DesignRatios unknown;
    EXPECT_EQ(s.SpeedRatio, unknown.SpeedRatio);
    EXPECT_EQ(s.ThrustRatio, unknown.ThrustRatio);
    EXPECT_EQ(s.MotorPowerRatio, unknown.MotorPowerRatio);
}

TEST(Aerodynamics, LoadingsStallSpeedAndOutputPower) {
    double cubic = 0;
    EXPECT_DOUBLE_EQ(WingLoading(1000, 25, cubic), 40);
    EXPECT_DOUBLE_EQ(cubic, 8);
    EXPECT_DOUBLE_EQ(WingLoading(2000, 100, cubic), 20);
    EXPECT_DOUBLE_EQ(cubic, 2);
    EXPECT_NEAR(StallSpeed(40, 0.9, 1.225), 1.453 * std::sqrt(40 / 1.1025), 1e-12);
    EXPECT_NEAR(StallSpeed(40, 0.9, 1.225), 8.752, 1e-3);
    // Thinner air, higher stall speed.
    EXPECT_GT(StallSpeed(40, 0.9, 1.0), StallSpeed(40, 0.9, 1.225));
    EXPECT_NEAR(PropOutputPower(1000, 20), 133.333, 1e-3);
}

} // namespace
} // namespace ziru
