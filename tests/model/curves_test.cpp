// The curves against current: the axis, the samples and the range worth
// running.

#include "model/curves.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// A typical outrunner on 3S, no-load current 1 A at the supply.
Drive typicalDrive() {
    Drive d;
    d.Kv = 1000;
    d.Rpp = 0.1;
    d.Rth = 0.654;
    d.TauTh = 0.32;
    d.Vbat = 11.1;
    d.Ribat = 0.001;
    d.RiESC = 0.029778;
    d.Iesc = 0.02;
    d.IoBat = 1;
    d.AirDensity = 1.2;
    return d;
}

CurveInputs inputs(double IPmax, double Imax) {
    CurveInputs in;
    in.TimeMotOn = 0.5;
    in.IPmax = IPmax;
    in.Imax = Imax;
    return in;
}

TEST(ComputeCurves, AxisEndsAtMaximumPowerOrThreeTimesTheRating) {
    EXPECT_EQ(ComputeCurves(typicalDrive(), inputs(90, 20)).GraphImax, 60);
    EXPECT_EQ(ComputeCurves(typicalDrive(), inputs(50, 20)).GraphImax, 50);
}

TEST(ComputeCurves, LowerGraphStartsAtTheNoLoadCurrent) {
    Curves c = ComputeCurves(typicalDrive(), inputs(50, 20));
    // 50 x 1 / 50 = 1; samples 1 to 4 all lie at 1 A, sample 4 exactly.
    EXPECT_EQ(c.CurveFirst, 4);
    EXPECT_GT(c.EtaMaxWarm, 0);
    EXPECT_GE(c.IetaGraph, 1);
    EXPECT_LE(c.CurveLast, 200);
    EXPECT_GT(c.CurveLast, c.CurveFirst);
    EXPECT_EQ(SampleCurrent(c, 1, 2), 1);
    EXPECT_EQ(SampleCurrent(c, 1, 100), 25);
}

TEST(ComputeCurves, ColdMaximumNeverAtNinetyNinePercent) {
    Curves c = ComputeCurves(typicalDrive(), inputs(50, 20));
    EXPECT_GT(c.EtaMax, 0.5);
    EXPECT_LT(c.EtaMax, 0.99);
    for (const CurvePoint& p : c.cold) {
        EXPECT_LE(p.percent, 100 * c.EtaMax + 1e-9);
    }
    // The warm curve is drawn as a line up to IetaLineEnd.
    EXPECT_GT(c.IetaLineEnd, c.IetaGraph);
    EXPECT_FALSE(c.warm.points[0].joined);
}

} // namespace
} // namespace ziru
