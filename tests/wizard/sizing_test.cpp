// The sizing chain: the default plane's figures, each step's rules, the
// entry points, and any plane within the ranges giving finite, positive
// figures.

#include "wizard/cells.h"
#include "wizard/plane_limits.h"
#include "wizard/sizing.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace ziru {
namespace {

// The start-up default plane, with the level as the wizard's list stores it.
WizardInputs defaultInputs() {
    WizardInputs in;
    PlaneData& p = in.plane;
    p.AUW = 1000;
    p.CellType = "LiPo";
    p.Cells = 2;
    // Trainer at medium sets speed, thrust and motor power ratios of 2, 0.65 and 2.5, from which
    // the expected figures below are traced.
    p.PlaneType = "Trainer";
    p.Level = "medium";
    p.PropClear = 0.254f;
    p.PropNb = 1;
    p.BladeNb = 2;
    p.MotorNb = 1;
    p.GB = 1;
    // 1000 g over an area of 25 gives the wing load of 40, and 40 over the root of 25 gives the
    // cubic load of 8.
    p.WingArea = 25;
    p.WingNb = 1;
    p.WingSpan = 1;
    p.Czmax = 0.9f;
    return in;
}

// The tolerance scales with the expected value: relative 1e-3 on 1140 allows about 1.14, and an
// expected zero allows no difference.
void expectNear(double actual, double expected, double relative, const char* what) {
    EXPECT_NEAR(actual, expected, std::abs(expected) * relative) << what;
}

TEST(Sizing, DefaultPlaneFigures) {
    const WizardResult r = SizePowerSystem(defaultInputs());
    EXPECT_EQ(r.TotalWingArea, 25);
    EXPECT_EQ(r.WingLoad, 40);
    EXPECT_DOUBLE_EQ(r.CubicWingLoad, 8);
    expectNear(r.Vstall, 8.752, 1e-3, "stall speed");
    // Traced: pitch speed is twice the stall speed, thrust is 1000 × 0.65 = 650, output power is
    // 650 × 17.504 / 150 ≈ 75.85, power in is 75.85 / 0.75 ≈ 101.13, and motor mass is 101.13 /
    // 2.5 ≈ 40.45.
    expectNear(r.PitchSpeed, 17.504, 1e-3, "pitch speed");
    EXPECT_DOUBLE_EQ(r.PropThrust, 650);
    EXPECT_EQ(r.PropDiam, 0.254f); // 0.2795 m from the area, held to the clearance
    expectNear(r.PropPowerOut, 75.85, 1e-3, "output power");
    expectNear(r.WizardPropRpm, 6327, 1e-3, "propeller speed");
    // 60 × 17.504 / 6327 ≈ 0.166, the distance per turn at pitch speed.
    expectNear(r.PropPitch, 0.166, 2e-3, "pitch");
    expectNear(r.TotalPowerIn, 101.13, 1e-3, "power into the motors");
    expectNear(r.PowerRatio, 101.13, 1e-3, "power ratio");
    EXPECT_EQ(r.check.message, "");
    EXPECT_EQ(r.GBeff, 1);
    expectNear(r.MotorWeight, 40.45, 1e-3, "motor mass");
    EXPECT_EQ(r.WizardMotorRpm, r.WizardPropRpm);
    EXPECT_EQ(r.Cells, 2);
    EXPECT_NEAR(r.Voltage, 7.4, 1e-12);
    // Kv is 6327 / 7.4 / 0.75 ≈ 1140, current is 101.13 / 7.4 ≈ 13.67, and capacity is 75 × 13.67
    // × 10 / 6 ≈ 1708.
    expectNear(r.Kv, 1140, 1e-3, "Kv");
    expectNear(r.MotorCurrent, 13.67, 1e-3, "current");
    expectNear(r.TotalCurrent, 13.67, 1e-3, "total current");
    expectNear(r.Capacity, 1708, 1e-3, "capacity at 75 % for 10 minutes");
    EXPECT_DOUBLE_EQ(r.TotalThrust, 650);
    EXPECT_EQ(r.PowerIntoMotors, r.TotalPowerIn);
}

TEST(Sizing, DiameterFromTheAreaUpToTheClearance) {
    WizardInputs in = defaultInputs();
    in.plane.PropClear = 0.5f;
    // With room to spare, the diameter is 0.0559 times the root of the area per propeller: 0.0559
    // × 5 = 0.2795.
    EXPECT_NEAR(SizePowerSystem(in).PropDiam, 0.2795, 1e-6);
    in.plane.PropNb = 2; // each propeller serves half the area
    EXPECT_NEAR(SizePowerSystem(in).PropDiam, 0.0559 * std::sqrt(12.5), 1e-6);
    in.plane.PropClear = 0.1f;
    EXPECT_EQ(SizePowerSystem(in).PropDiam, 0.1f);
}

TEST(Sizing, GearboxEfficiencyAndItsLoss) {
    struct Row {
        float gb, eff;
    };
    // Efficiency is 1 at direct drive and falls as the ratio grows, to about 0.63 at 12.
    for (Row row : {Row{1, 1}, Row{1.5f, 0.98f}, Row{4, 0.9001f}, Row{12, 0.6337f}}) {
        WizardInputs in = defaultInputs();
        in.plane.GB = row.gb;
        const WizardResult r = SizePowerSystem(in);
        EXPECT_NEAR(r.GBeff, row.eff, 1e-6) << row.gb;
        // The motor turns gb times faster than the propeller.
        EXPECT_NEAR(r.WizardMotorRpm, row.gb * r.WizardPropRpm, 1e-2);
        // The motor mass leaves the loss out; the power into the motors and
        // the current include it, so that voltage x current is that power.
        EXPECT_NEAR(r.MotorWeight, r.TotalPowerIn / 2.5, 1e-3);
        EXPECT_NEAR(r.MotorPowerIn, r.TotalPowerIn / r.GBeff, 1e-3);
        EXPECT_NEAR(r.PowerIntoMotors, r.Voltage * r.TotalCurrent, 1e-3 * r.PowerIntoMotors);
    }
}

TEST(Sizing, SeveralMotorsShareThePower) {
    WizardInputs in = defaultInputs();
    in.plane.PropNb = 2;
    in.plane.MotorNb = 2;
    const WizardResult r = SizePowerSystem(in);
    // Thrust splits over the propellers, 650 / 2 = 325 each, while the power per motor halves and
    // the current adds up over both motors.
    EXPECT_EQ(r.PropThrust, 325);
    EXPECT_EQ(r.TotalThrust, 650);
    EXPECT_NEAR(r.MotorPowerIn, r.TotalPowerIn / 2, 1e-3);
    EXPECT_NEAR(r.TotalCurrent, 2 * r.MotorCurrent, 1e-4);
    EXPECT_NEAR(r.PowerIntoMotors, r.TotalPowerIn, 1e-3);
}

TEST(Sizing, UserRatiosReplaceTheTypeTable) {
    WizardInputs in = defaultInputs();
    in.plane.Level = "user basic ratios";
    in.ratios = {3, 1, 2.8};
    const WizardResult r = SizePowerSystem(in);
    // At this level the given ratios pass through unchanged: thrust is 1000 × 1 = 1000, pitch
    // speed is three times the stall speed, and motor mass is the power over 2.8.
    EXPECT_EQ(r.ratios, in.ratios);
    EXPECT_EQ(r.PropThrust, 1000);
    EXPECT_NEAR(r.PitchSpeed, 3 * r.Vstall, 1e-12);
    EXPECT_NEAR(r.MotorWeight, r.TotalPowerIn / 2.8, 1e-3);

    in.plane.Level = "powerful"; // the table again, whatever was given
    EXPECT_NEAR(SizePowerSystem(in).ratios.SpeedRatio, 2.4, 1e-12);
}

TEST(Sizing, CellsAutomaticOrTheUsersWithinTheRange) {
    WizardInputs in = defaultInputs();
    in.autoCells = false;
    in.plane.Cells = 4;
    // A count within the range is kept: 4 LiPo cells at 3.7 V give 14.8 V, and Kv follows that
    // voltage.
    WizardResult r = SizePowerSystem(in);
    EXPECT_EQ(r.Cells, 4);
    EXPECT_NEAR(r.Voltage, 14.8, 1e-12);
    EXPECT_NEAR(r.Kv, r.WizardMotorRpm / 14.8 / 0.75, 1e-9);
    in.plane.Cells = 40; // beyond LiPo's range
    // Outside the range the count is clamped to LiPo's maximum.
    EXPECT_EQ(SizePowerSystem(in).Cells, 15);
    in.plane.CellType = "Nixx";
    in.plane.Cells = 0;
    // Nixx, at 1 V per cell, lifts 0 to its minimum of 5; chosen automatically it is 7.4 / 1 +
    // 0.5, so 7, and LiFe gives 3.
    r = SizePowerSystem(in);
    EXPECT_EQ(r.Cells, 5);
    EXPECT_EQ(r.CellVoltage, 1);
    in.autoCells = true;
    EXPECT_EQ(SizePowerSystem(in).Cells, 7);
    in.plane.CellType = "LiFe";
    EXPECT_EQ(SizePowerSystem(in).Cells, 3);
}

TEST(Sizing, UnknownChemistryKeepsTheLastCellVoltage) {
    WizardInputs in = defaultInputs();
    in.plane.CellType = "LiFe";
    WizardResult r = SizePowerSystem(in);
    in.plane.CellType = "Lead";
    // UpdateMotorData works on the LiFe run's result, and the unknown name leaves its 2.9 V per
    // cell in place.
    UpdateMotorData(in, r);
    EXPECT_EQ(r.CellVoltage, 2.9);
    EXPECT_EQ(SizePowerSystem(in).CellVoltage, 3.7); // a fresh run starts from LiPo's
}

// A later entry runs only its own steps, on what the earlier ones left.
TEST(Sizing, EntryPointsRunFromTheirStep) {
    WizardInputs in = defaultInputs();
    WizardResult r = SizePowerSystem(in);
    in.WotPercent = 100;
    in.FlightMinutes = 6;
    in.plane.AUW = 2000; // not read by the flight step
    // Only the capacity is redone: 100 × current × 6 / 6 is 100 times the current, and the wing
    // load still reflects 1000 g.
    FlightDuration(in, r);
    EXPECT_NEAR(r.Capacity, 100.0 * r.TotalCurrent, 1e-9);
    EXPECT_EQ(r.WingLoad, 40);

    in = defaultInputs();
    r = SizePowerSystem(in);
    in.plane.Level = "user basic ratios";
    in.ratios.ThrustRatio = 1.3;
    // Running from the propeller step with a thrust ratio of 1.3 gives 1300 and the same current
    // as a full run of the changed inputs.
    UpdatePropData(in, r);
    EXPECT_EQ(r.PropThrust, 1300);
    EXPECT_NEAR(r.TotalCurrent, SizePowerSystem(in).TotalCurrent, 1e-6);
}

TEST(Sizing, CapacityIsPercentTimesAmperesTimesMinutesOverSix) {
    WizardInputs in = defaultInputs();
    WizardResult r;
    r.TotalCurrent = 20;
    in.WotPercent = 75;
    in.FlightMinutes = 10;
    FlightDuration(in, r);
    // 75 × 20 × 10 / 6 = 2500.
    EXPECT_EQ(r.Capacity, 2500);
}

TEST(Sizing, PropellerSpeedAbsorbsThePower) {
    // The inputs are the default plane's output power, pitch speed, blade count, diameter and air
    // density, so the speed must match the 6327 found there.
    const PropSpeed s = PropRpmForPower(75.85, 17.504, 2, 0.9, 0.254, 1.225, 1.9656e-7);
    EXPECT_NEAR(s.rpm, 6327, 1);
    // The pitch is the distance per turn that moves at pitch speed at this rpm.
    EXPECT_NEAR(s.pitch, 60 * 17.504 / s.rpm, 1e-12);
    // The propeller law at that speed: P = C k rho B D^4 n^2 V 60, V the pitch speed.
    const double power = 1.9656e-7 * 0.9 * 1.225 * 2 * std::pow(0.254, 4) * s.rpm * s.rpm *
                         (s.pitch * s.rpm / 60) * 60;
    EXPECT_NEAR(power, 75.85, 1e-6);
}

// Any plane inside the ranges, any ratios, cells, throttle and air: every
// figure finite and positive, the cell count within its chemistry's range.
TEST(Sizing, EveryPlaneInsideTheRangesGivesPhysicalFigures) {
    // Fixed seed, so a reported trial number points to the same plane on every run.
    std::mt19937 rng(15);
    auto pick = [&](ValueRange range) {
        // Limits themselves come up often: they are where faults hide.
        switch (rng() % 4) {
        case 0:
            return range.min;
        case 1:
            return range.max;
        default:
            return std::uniform_real_distribution<double>(range.min, range.max)(rng);
        }
    };
    const char* types[] = {"Trainer", "e-Jet", "3D Indoor", "Hand launching", "unknown"};
    const char* levels[] = {"cool", "medium", "powerful", "user basic ratios"};
    const char* chemistries[] = {"LiPo", "LiIon", "LiFe", "Nixx", "Alka"};
    for (int trial = 0; trial < 20000; ++trial) {
        WizardInputs in = defaultInputs();
        PlaneData& p = in.plane;
        p.AUW = float(pick(kAUWRange));
        p.WingArea = float(pick(kWingAreaRange));
        p.WingNb = float(pick(kWingNbRange));
        p.Czmax = float(pick(kCzmaxRange));
        p.GB = float(pick(kGearboxRange));
        p.PropNb = int32_t(pick(kPropNbRange));
        p.MotorNb = int32_t(pick(kPropNbRange));
        p.BladeNb = int32_t(pick(kPlaneBladesRange));
        p.WingSpan = float(pick(kWingSpanRange));
        // The clearance never falls below kLowClearanceRatio of the span, whatever the random
        // pick.
        p.PropClear = float(std::max(kLowClearanceRatio * p.WingSpan, pick({0, kMaxPropClear})));
        p.PlaneType = types[rng() % 5];
        p.Level = levels[rng() % 4];
        p.CellType = chemistries[rng() % 5];
        // Counts up to 59 pass LiPo's 15 and Nixx's 50, so the clamp is exercised when cells are
        // not automatic.
        p.Cells = int32_t(rng() % 60);
        // The motor power ratio is 2.5, 2.75 or 3.
        in.ratios = {pick(kSpeedRatioRange), pick(kThrustRatioRange), 2.5 + rng() % 3 * 0.25};
        in.autoCells = rng() % 2;
        in.WotPercent = float(pick(kWotPercentRange));
        in.FlightMinutes = float(pick(kFlightMinutesRange));
        // Air density runs from 0.4 to 1.39 in steps of 0.01.
        in.AirDensity = 0.4 + rng() % 100 * 0.01;
        const WizardResult r = SizePowerSystem(in);
        const double figures[] = {r.WingLoad,
                                  r.CubicWingLoad,
                                  r.Vstall,
                                  r.PitchSpeed,
                                  r.PropThrust,
                                  r.PropPowerOut,
                                  r.PropDiam,
                                  r.PropPitch,
                                  r.WizardPropRpm,
                                  r.TotalPowerIn,
                                  r.PowerRatio,
                                  r.GBeff,
                                  r.MotorPowerIn,
                                  r.MotorWeight,
                                  r.WizardMotorRpm,
                                  r.Voltage,
                                  r.Kv,
                                  r.MotorCurrent,
                                  r.TotalCurrent,
                                  r.PowerIntoMotors,
                                  r.TotalThrust,
                                  r.Capacity};
        for (double figure : figures) {
            // ASSERT stops at the first bad figure and names the trial.
            ASSERT_TRUE(std::isfinite(figure) && figure > 0) << "trial " << trial;
        }
        ASSERT_LE(r.GBeff, 1);
        // Gearbox efficiency may not exceed 1, and the diameter may not exceed the clearance.
        ASSERT_LE(r.PropDiam, p.PropClear);
        const CellRange range = CellRangeOf(p.CellType);
        ASSERT_GE(r.Cells, range.min);
        ASSERT_LE(r.Cells, range.max);
    }
}

} // namespace
} // namespace ziru
