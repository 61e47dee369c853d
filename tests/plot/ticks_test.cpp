/*
 * Checks the tick computations on a PlotAxis. NiceStep rounds a value to 1, 2 or 5 times a power
 * of ten; LinearTicks turns a requested range into a step and the whole multiples of it; LogTicks
 * picks decades and their multipliers and stores them as log10 values. Each call reads ReqMin and
 * ReqMax, plus a request held in LastTick and, for linear axes, TickStep. It writes back the
 * ticks, LastTick as the index of the last stored tick (-1 for none), TickStep, and AxisMin and
 * AxisMax. Ticks come back as floats, so comparisons allow for single precision.
 */
#include "plot/ticks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <vector>

namespace ziru {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// The stored ticks of an axis, as doubles.
std::vector<double> ticksOf(const PlotAxis& axis) {
    std::vector<double> out;
    // LastTick is inclusive, so a LastTick of -1 gives an empty list.
    for (int k = 0; k <= axis.LastTick; ++k) {
        out.push_back(axis.Ticks[static_cast<size_t>(k)]);
    }
    return out;
}

// Ticks are single-precision stores: equal to the expected values within the
// float resolution, relative to the largest magnitude on the axis.
void expectTicks(const std::vector<double>& actual, const std::vector<double>& expected,
                 double scale) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        // The tolerance scales with the caller's scale: for a range of 0..37 each tick may be off
        // by 3.7e-5.
        EXPECT_NEAR(actual[i], expected[i], 1e-6 * scale) << "tick " << i;
    }
}

PlotAxis linearAxis(float reqMin, float reqMax, int request, float callerStep = 0) {
    PlotAxis axis;
    axis.ReqMin = reqMin;
    axis.ReqMax = reqMax;
    // Before the call, LastTick holds the request: 0 asks for eight intervals, -1 asks for
    // callerStep as the step, and larger values ask for that many intervals, up to 30.
    axis.LastTick = static_cast<int16_t>(request);
    axis.TickStep = callerStep;
    return axis;
}

TEST(NiceStep, RoundsToOneTwoFiveTimesAPowerOfTen) {
    struct Case {
        const char* name;
        double x;
        int direction;
        double expected;
    };
    // With direction 0 the mantissa goes to the nearest of 1, 2, 5 and 10, cut at sqrt 2, sqrt 10
    // and sqrt 50. For example, 4.625 lies between 3.16 and 7.07 and becomes 5. Directions act on
    // the signed value, so -7.5 rounded upwards becomes -5.
    const Case cases[] = {
        {"small value, fraction in the row up to 0.5", 0.0031, 0, 0.002},
        {"above sqrt 50 goes to 10", 7.5, 0, 10},
        {"upwards", 7.5, +1, 10},
        {"downwards", 7.5, -1, 5},
        {"negative value upwards goes towards zero", -7.5, +1, -5},
        {"negative value downwards goes away from zero", -7.5, -1, -10},
        {"negative value to the nearest", -7.5, 0, -10},
        {"power of ten computed as 2.9999999999999996 stays", 1000, 0, 1000},
        {"exact power of ten", 0.1, 0, 0.1},
        {"eight intervals of 37", 4.625, 0, 5},
        {"below sqrt 2 goes to 1", 1.4, 0, 1},
        {"above sqrt 2 goes to 2", 1.5, 0, 2},
        {"below sqrt 10 goes to 2", 3.1, 0, 2},
        {"above sqrt 10 goes to 5", 3.2, 0, 5},
        {"2 upwards stays", 2, +1, 2},
        {"1.2 downwards", 1.2, -1, 1},
        {"zero has nothing to round", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(NiceStep(c.x, c.direction), c.expected, 1e-12 * std::abs(c.expected));
    }
    EXPECT_EQ(NiceStep(std::numeric_limits<double>::infinity(), 0),
              std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(NiceStep(std::numeric_limits<double>::quiet_NaN(), 0)));
}

TEST(LinearTicks, WholeMultiplesOfTheStepInsideTheRange) {
    struct Case {
        const char* name;
        float reqMin, reqMax;
        int request;
        float callerStep;
        float step;
        std::vector<double> ticks;
    };
    // For 0..37 with request 0, each of eight intervals is 4.625 wide, which rounds to a step of
    // 5; 35 is the last multiple inside, so 37 gets no tick. A caller's step of 1 on 0..100 gives
    // 100 intervals, 2 gives 50 and 4 gives 25, the first of these within 29.
    const Case cases[] = {
        {"request 0 gives 8 intervals; 37 carries no line",
         0,
         37,
         0,
         0,
         5,
         {0, 5, 10, 15, 20, 25, 30, 35}},
        {"the end 100 kept by the factor 1.0000002", 0, 100, 5, 0, 20, {0, 20, 40, 60, 80, 100}},
        {"three intervals", 0, 150, 3, 0, 50, {0, 50, 100, 150}},
        {"both signs: 0 from each pass",
         -100,
         100,
         8,
         0,
         20,
         {0, -20, -40, -60, -80, -100, 0, 20, 40, 60, 80, 100}},
        {"caller's step 1 doubled twice to stay within 29 intervals",
         0,
         100,
         -1,
         1,
         4,
         {0,  4,  8,  12, 16, 20, 24, 28, 32, 36, 40, 44, 48,
          52, 56, 60, 64, 68, 72, 76, 80, 84, 88, 92, 96, 100}},
        {"caller's step kept", 0, 10, -1, 2.5f, 2.5f, {0, 2.5, 5, 7.5, 10}},
        {"more than 30 intervals asked for is 30", 0, 29, 99, 0, 1, {0,  1,  2,  3,  4,  5,  6,  7,
                                                                     8,  9,  10, 11, 12, 13, 14, 15,
                                                                     16, 17, 18, 19, 20, 21, 22, 23,
                                                                     24, 25, 26, 27, 28, 29}},
        {"30 intervals exceed 29: step doubled",
         0,
         30,
         30,
         0,
         2,
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30}},
        {"range away from 0", 0.25f, 1.3f, 5, 0, 0.2f, {0.4, 0.6, 0.8, 1.0, 1.2}},
        {"negative range", -37, -2, 0, 0, 5, {-5, -10, -15, -20, -25, -30, -35}},
        {"range far from 0",
         1e6f,
         1000008,
         0,
         0,
         1,
         {1e6, 1000001, 1000002, 1000003, 1000004, 1000005, 1000006, 1000007, 1000008}},
        {"a step wider than the range leaves no tick", 0.1f, 0.9f, 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis = linearAxis(c.reqMin, c.reqMax, c.request, c.callerStep);
        LinearTicks(axis);
        EXPECT_FLOAT_EQ(axis.TickStep, c.step);
        // Ticks are listed from 0 outwards, the negative side first. A range crossing 0 therefore
        // stores 0 twice, and -37..-2 runs from -5 down to -35.
        expectTicks(ticksOf(axis), c.ticks, std::max(std::abs(c.reqMin), std::abs(c.reqMax)));
        EXPECT_EQ(axis.AxisMin, c.reqMin);
        EXPECT_EQ(axis.AxisMax, c.reqMax);
    }
}

TEST(LinearTicks, ReversedRangeIsSwappedInTheRecord) {
    // The range 10..0 is swapped to 0..10 in ReqMin and ReqMax too. Then 10 / 8 = 1.25 rounds to a
    // step of 1, giving eleven ticks, so LastTick is 10.
    PlotAxis axis = linearAxis(10, 0, 0);
    LinearTicks(axis);
    EXPECT_EQ(axis.ReqMin, 0);
    EXPECT_EQ(axis.ReqMax, 10);
    EXPECT_EQ(axis.AxisMin, 0);
    EXPECT_EQ(axis.AxisMax, 10);
    EXPECT_EQ(axis.TickStep, 1);
    EXPECT_EQ(axis.LastTick, 10);
}

TEST(LinearTicks, UnusableRangeOrStepGivesAnEmptyAxis) {
    struct Case {
        const char* name;
        float reqMin, reqMax;
        int request;
        float callerStep;
    };
    const Case cases[] = {
        {"empty range", 5, 5, 5, 0},
        {"empty range at 0", 0, 0, 0, 0},
        {"NaN end", 0, kNaN, 5, 0},
        {"infinite end", -kInf, 10, 5, 0},
        {"range beyond the float range", -3e38f, 3e38f, 5, 0},
        {"caller's step 0", 0, 100, -1, 0},
        {"caller's step negative", -10, 100, -1, -2},
        {"caller's step NaN", 0, 100, -1, kNaN},
        {"step below the float range", 0, 1e-44f, 30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis = linearAxis(c.reqMin, c.reqMax, c.request, c.callerStep);
        LinearTicks(axis);
        // Every failure leaves no tick and a 0..0 span, the same empty-axis state whatever the
        // cause.
        EXPECT_EQ(axis.LastTick, -1);
        EXPECT_EQ(axis.AxisMin, 0);
        EXPECT_EQ(axis.AxisMax, 0);
        // With request -1 the step is the caller's own, possibly NaN, so it is checked for being
        // finite only when the code computed it.
        if (c.request >= 0) {
            EXPECT_TRUE(std::isfinite(axis.TickStep));
        }
    }
}

TEST(Ticks, NeverMoreThanTheThirtyOneSlots) {
    // A range of one float step far from 0: the end factor 1.0000002 reaches
    // dozens of steps beyond it.
    PlotAxis linear = linearAxis(1e8f, 100000008, 30);
    // A LastTick of 30 means all 31 slots are filled and no more ticks are counted.
    LinearTicks(linear);
    EXPECT_EQ(linear.LastTick, 30);

    // Sixty decades with one tick each.
    PlotAxis log;
    log.IsLog = true;
    log.ReqMin = 1e-30f;
    log.ReqMax = 1e30f;
    LogTicks(log);
    EXPECT_EQ(log.LastTick, 30);
}

TEST(LogTicks, DecadesWithTheirMultipliers) {
    struct Case {
        const char* name;
        float reqMin, reqMax;
        int request;
        std::vector<double> values; // tick values, stored as their log10
    };
    // A span of up to three decades with request 0 gets 1, 2 and 5 in each decade, while wider
    // spans get decades only. Request 1 asks for decades only, and request 3 asks for 1, 2 and 5.
    // Within one decade every digit is a tick, and 10 is stored twice.
    const Case cases[] = {
        {"three decades: 1, 2, 5", 1, 1000, 0, {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
        {"five decades: decades only", 5, 500000, 0, {10, 100, 1000, 10000, 100000}},
        {"requested 1, 2, 5 on two decades", 1, 100, 3, {1, 2, 5, 10, 20, 50, 100}},
        {"requested decades only", 1, 1000, 1, {1, 10, 100, 1000}},
        {"one decade: every digit", 2, 20, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis;
        axis.IsLog = true;
        axis.ReqMin = c.reqMin;
        axis.ReqMax = c.reqMax;
        axis.LastTick = static_cast<int16_t>(c.request);
        LogTicks(axis);
        std::vector<double> logs;
        for (double v : c.values) {
            logs.push_back(std::log10(v));
        }
        // Ticks are log10 values, so a scale of 10 allows 1e-5 in log units, and tickValue must
        // turn them back into the listed values.
        expectTicks(ticksOf(axis), logs, 10);
        EXPECT_NEAR(axis.AxisMin, std::log10(c.reqMin), 1e-6);
        EXPECT_NEAR(axis.AxisMax, std::log10(c.reqMax), 1e-6);
        for (int k = 0; k <= axis.LastTick; ++k) {
            EXPECT_NEAR(tickValue(axis, k), c.values[static_cast<size_t>(k)],
                        1e-6 * c.values[static_cast<size_t>(k)]);
        }
    }
}

TEST(LogTicks, ZeroOrEmptyRequestIsWidened) {
    struct Case {
        const char* name;
        float reqMin, reqMax;
        float newMin, newMax;
    };
    // An empty or zero request is widened first: 0..0 becomes 0.1..1, a zero maximum becomes 1
    // with the minimum kept, and 10..10 becomes 5..20, half and twice the value.
    const Case cases[] = {
        {"both 0", 0, 0, 0.1f, 1},
        {"maximum 0", 0.01f, 0, 0.01f, 1},
        {"empty range", 10, 10, 5, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis;
        axis.IsLog = true;
        axis.ReqMin = c.reqMin;
        axis.ReqMax = c.reqMax;
        LogTicks(axis);
        EXPECT_EQ(axis.ReqMin, c.newMin);
        EXPECT_EQ(axis.ReqMax, c.newMax);
        EXPECT_NEAR(axis.AxisMin, std::log10(c.newMin), 1e-6);
        EXPECT_NEAR(axis.AxisMax, std::log10(c.newMax), 1e-6);
        EXPECT_GE(axis.LastTick, 0);
    }
}

TEST(LogTicks, EndThatIsNotPositiveGivesAnEmptyAxis) {
    struct Case {
        const char* name;
        float reqMin, reqMax;
    };
    // Unlike 0..0 and a zero maximum, which are widened, a zero minimum with a positive maximum
    // gives an empty axis.
    const Case cases[] = {
        {"log of 0", 0, 100}, {"negative minimum", -10, 100}, {"negative maximum", 1, -100},
        {"NaN", kNaN, 100},   {"infinite", 1, kInf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlotAxis axis;
        axis.IsLog = true;
        axis.ReqMin = c.reqMin;
        axis.ReqMax = c.reqMax;
        LogTicks(axis);
        EXPECT_EQ(axis.LastTick, -1);
        EXPECT_EQ(axis.AxisMin, 0);
        EXPECT_EQ(axis.AxisMax, 0);
    }
}

} // namespace
} // namespace ziru
