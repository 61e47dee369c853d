/*
 * Checks the motor model's functions against hand-worked numbers and limits. Each test starts from
 * the fixture's TypicalSetup state and changes only the fields it probes. Several functions both
 * return a result and leave values in the AppState, such as Vdrop, Rcircuit, PropPower, PmaxRef
 * and OptProp, and the tests read those side values too. SolveOperatingPoint is checked for
 * convergence, for both of its speed-limit exits and for its thousand-pass cap, and
 * SizeOptimumProp is checked for its rounding grid. A final randomised sweep pushes thousands of
 * inputs from the fields' ranges through every operation and requires finite numbers throughout.
 */
#include "core/motor_model.h"
#include "core/state_check.h"
#include "model_fixture.h"

#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace ziru {
namespace {

using testing::TypicalSetup;

// Relative closeness, for values computed along the same formulas.
void expectClose(double actual, double expected, double rel = 1e-12) {
    // The tolerance scales with the expected value, so an expected value of exactly zero demands
    // exact equality; the streamed text prints the expected value when the check fails.
    EXPECT_NEAR(actual, expected, std::abs(expected) * rel) << "expected " << expected;
}

// At 20 degrees the result must equal the stored Rpp, and at 45 degrees it must be 10 % above it,
// which fixes the slope at 0.1 / 25 = 0.004 per degree.
TEST(RppAtTemp, LinearInTemperatureAroundTwentyDegrees) {
    AppState s = TypicalSetup();
    expectClose(RppAtTemp(s, 20), s.CurMotor.Rpp);
    expectClose(RppAtTemp(s, 45), 1.1 * s.CurMotor.Rpp);
}

// With both voltages zero, IoAtVoltage takes Vbat and 2 × Vbat as the two points. The second
// current is the part of Io above Iesc scaled by 1.6: (0.8 − 0.5) × 1.6 + 0.5 = 0.98 A.
TEST(IoAtVoltage, SinglePointAtZeroVoltsTakesTheSupply) {
    AppState s = TypicalSetup();
    s.CurMotor.Vo = 0;
    s.CurMotor.Vo2 = 0;
    s.CurMotor.Io = 0.8f;
    s.Iesc = 0.5f;
    IoAtVoltage(s);
    EXPECT_EQ(s.CurMotor.Vo, s.Vbat);
    EXPECT_EQ(s.CurMotor.Vo2, 2 * s.Vbat);
    EXPECT_EQ(s.CurMotor.Io2, static_cast<float>((0.8f - double(0.5f)) * 1.6 + 0.5f));
    // The battery current is Io with the default 0.02 A of controller draw swapped for the 0.5 A
    // in Iesc: 0.8 + 0.5 − 0.02 = 1.28 A.
    expectClose(s.IoBat, 0.8f + 0.5 - 0.02, 1e-7);
}

TEST(IoAtVoltage, InterpolatesThroughTwoPoints) {
    AppState s = TypicalSetup();
    s.CurMotor.Io = 1.0f;
    s.CurMotor.Vo = 10;
    s.CurMotor.Io2 = 0.6f;
    s.CurMotor.Vo2 = 5;
    // At 15 V the supply lies beyond both measured points, so this case checks extrapolation along
    // the line and not only interpolation between the points.
    s.Vbat = 15;
    IoAtVoltage(s);
    // 1 + (0.6 - 1) x (15 - 10) / (5 - 10) = 1.4; with the default 20 mA ESC exactly that.
    EXPECT_EQ(s.IoBat, static_cast<float>(1.0 + (double(0.6f) - 1) * 5 / -5));
    EXPECT_EQ(s.CurMotor.Vo2, 5); // a known second point is kept
}

TEST(IoAtVoltage, NeverNegative) {
    // Far below the measured points the line, or a controller typed as drawing
    // nothing, would give a negative no-load current.
    AppState s = TypicalSetup();
    s.CurMotor.Io = 2;
    s.CurMotor.Vo = 20;
    s.CurMotor.Io2 = 0.5f;
    s.CurMotor.Vo2 = 10;
    // At 1 V, the line through (20 V, 2 A) and (10 V, 0.5 A) gives 2 − 1.5 × 1.9 = −0.85 A, which
    // must be clamped to 0.
    s.Vbat = 1;
    IoAtVoltage(s);
    EXPECT_EQ(s.IoBat, 0);

    s = TypicalSetup();
    s.CurMotor.Io = 0.01f;
    // With Vo2 equal to Vo there is no second voltage to take a slope from. Io of 0.01 A with no
    // controller draw would come to 0.01 − 0.02 = −0.01 A before the clamp.
    s.CurMotor.Vo2 = s.CurMotor.Vo;
    s.Iesc = 0;
    IoAtVoltage(s);
    EXPECT_EQ(s.IoBat, 0);
}

TEST(MotorStateAtCurrent, ColdMotorByHand) {
    AppState s = TypicalSetup();
    // 10 A of motor current at t = 0: the resistances are taken at ambient temperature throughout.
    MotorState m = MotorStateAtCurrent(s, 10, 0);
    // U = 0.99 (11.1 - (0.029778 + 0.001) x 10.02) = 10.68369 V; Vdrop = 0.2518 V;
    // E = U - (0.098 + 0.029778) x 10 - Vdrop = 9.15414 V; IoBat = 1.11 A.
    expectClose(m.Pin, 106.83691074809298, 1e-9);
    expectClose(m.Pout, 81.38026427863146, 1e-9);
    expectClose(m.Rpm, 9154.13547914313, 1e-9);
    // With no running time, the winding has had no time to heat and stays at ambient.
    EXPECT_EQ(m.Tmotor, s.Tamb);
    EXPECT_FLOAT_EQ(s.Vdrop, 0.2517778f);
    // Rcircuit is left in the state as the winding resistance at the motor temperature plus the
    // controller's RiESC.
    expectClose(s.Rcircuit, RppAtTemp(s, s.Tamb) + s.RiESC);
}

TEST(MotorStateAtCurrent, WarmMotorAfterThreePasses) {
    AppState s = TypicalSetup();
    // One second of running lets the thermal model warm the winding. The higher resistance brings
    // Pout and Rpm below the cold case's 81.38 W and 9154 rpm.
    MotorState m = MotorStateAtCurrent(s, 10, 1);
    // 60 g motor: Rth = 0.75 (50/60)^0.75, TauTh = 0.3 (60/50)^0.3.
    expectClose(m.Tmotor, 29.39858610235791, 1e-6);
    expectClose(m.Pout, 80.86849884413718, 1e-6);
    expectClose(m.Rpm, 9096.569063471838, 1e-6);
    expectClose(s.Rcircuit, 0.1335372142996431, 1e-6); // left for the next call
}

TEST(MotorStateAtCurrent, OverloadedMotorStops) {
    AppState s = TypicalSetup();
    // Through about 0.13 Ω, 500 A would drop some 64 V, far more than the 11.1 V supply. The model
    // reports a stopped motor with no output instead of a negative speed.
    MotorState m = MotorStateAtCurrent(s, 500, 0);
    EXPECT_EQ(m.Rpm, 0);
    EXPECT_EQ(m.Pout, 0);
}

TEST(MotorStateAtCurrent, NoHeatingWithoutThermalResistanceOrTime) {
    AppState s = TypicalSetup();
    // Without thermal resistance the winding cannot rise above ambient, however long it runs.
    s.CurMotor.Rth = 0;
    EXPECT_EQ(MotorStateAtCurrent(s, 10, 5).Tmotor, s.Tamb);
    s.CurMotor.TauTh = 0; // even a broken time constant cannot heat at t = 0
    EXPECT_EQ(MotorStateAtCurrent(s, 10, 0).Tmotor, s.Tamb);
}

TEST(PropLoad, ThrustPitchLimitedToSixTenthsOfTheDiameter) {
    AppState s = TypicalSetup();
    // The arguments are the two propeller factors (both 1), pitch 0.2 m, diameter 0.25 m, 6000 rpm
    // and 2 blades. The pitch is above 0.6 × 0.25 = 0.15 m, so thrust uses 0.15 while power keeps
    // the full 0.2.
    PropLoadResult steep = PropLoad(s, 1, 1, 0.2, 0.25, 6000, 2);
    // PropLoad also leaves its power in s.PropPower.
    EXPECT_EQ(s.PropPower, steep.Power);
    // A collects the factors that power and thrust share: air density, the first propeller factor,
    // D³, n² and the blade count.
    double A = s.AirDensity * 1 * std::pow(0.25, 3) * 6000.0 * 6000 * 2;
    expectClose(steep.Power, double(s.PowerConstant) * A * 0.2 * 0.25 * 6000);
    expectClose(steep.Torque, steep.Power / 6000 * 9549.3);
    // Pitch speed uses the unclipped pitch: 0.2 m × 100 rev/s = 20 m/s.
    expectClose(steep.PitchSpeed, 0.2 * 6000 / 60);
    expectClose(steep.Thrust, 0.00302 * A * 1 * 0.15);
}

TEST(PropLoad, ZeroDiameterTakesOneMillimetre) {
    AppState s = TypicalSetup();
    // A zero diameter is taken as 1 mm, and the 0.5 m pitch ends up as 1 mm too, because power and
    // pitch speed both match a 1 mm by 1 mm propeller.
    PropLoadResult zero = PropLoad(s, 1, 1, 0.5, 0, 6000, 2);
    PropLoadResult mm = PropLoad(s, 1, 1, 0.001, 0.001, 6000, 2);
    EXPECT_EQ(zero.Power, mm.Power);
    EXPECT_EQ(zero.PitchSpeed, mm.PitchSpeed);
    // At 0 rpm the torque comes out as 0, not as zero power divided by zero speed.
    EXPECT_EQ(PropLoad(s, 1, 1, 0.15, 0.25, 0, 2).Torque, 0); // standing propeller
}

TEST(PropRpm100W, AbsorbsHundredWattsInReferenceAir) {
    AppState s = TypicalSetup();
    PropRecord p = s.ZiruProp;
    double n = PropRpm100W(s, p);
    // PropRpm100W works in reference air: density 1.2341 and a power constant of 2.52e-7 ×
    // FactorPin. Setting these makes PropLoad absorb 100 W at the returned speed.
    s.AirDensity = 1.2341;
    s.PowerConstant = static_cast<float>(2.52e-7 * s.FactorPin);
    expectClose(PropLoad(s, p.Kpower, p.K2, p.Pitch, p.Diameter, n, p.Blades).Power, 100, 1e-6);
}

TEST(SolveOperatingPoint, ConvergesToAMatchedPoint) {
    AppState s = TypicalSetup();
    OperatingPoint op;
    SolveOperatingPoint(s, 0.5, op);
    EXPECT_GT(op.Passes, 1);
    EXPECT_LT(op.Passes, 1000);
    // The propeller speed and the motor speed agree within the tolerance, and
    // the current carries the propeller torque.
    EXPECT_NEAR(s.PropRpm, op.MotorRpm / s.TotalRatio, 1e-9);
    PropLoadResult atSolution =
        PropLoad(s, 1, 1, s.ZiruProp.Pitch, s.ZiruProp.Diameter, s.PropRpm, 2);
    // Power at the converged speed must agree with the reported power within 0.45 %, three times
    // 3/2000.
    EXPECT_NEAR(atSolution.Power / op.PropPower, 1, 3.0 / 2000 * 3);
    expectClose(op.Eta, s.Pout / s.Pin);
    EXPECT_GT(op.Eta, 0.6);
    EXPECT_LT(op.Eta, 0.95);
    EXPECT_GT(op.Thrust, 0);
    // After solving, Rcircuit reflects the final motor temperature, not ambient.
    expectClose(s.Rcircuit, RppAtTemp(s, s.Tmotor) + s.RiESC);
}

TEST(SolveOperatingPoint, StartAboveTheSpeedLimitLeavesTheOutputs) {
    AppState s = TypicalSetup();
    s.CurMotor.Kv = 30000; // 11.1 / 2 x 30000 = 166500 rpm at the start
    OperatingPoint op;
    // These sentinel values show whether the outputs were written at all when no pass completes.
    op.Thrust = -1;
    op.Current = -2;
    op.Eta = -3;
    SolveOperatingPoint(s, 0, op);
    EXPECT_EQ(op.Passes, 0);
    EXPECT_EQ(op.Thrust, -1);
    EXPECT_EQ(op.Current, -2);
    EXPECT_EQ(op.Eta, -3);
}

TEST(SolveOperatingPoint, StopsAtTheSpeedLimitWithTheLastCompletedPass) {
    AppState s = TypicalSetup();
    s.CurMotor.Kv = 20000; // starts at 111000 rpm and heads for about 200000
    s.ZiruProp.Diameter = 0.05f;
    s.ZiruProp.Pitch = 0.02f;
    OperatingPoint op;
    SolveOperatingPoint(s, 0, op);
    ASSERT_GT(op.Passes, 0);
    ASSERT_LT(op.Passes, 1000);
    // The speed of the last pass, recovered from its power (P ~ n^3), was
    // within the limit; the relaxed speed that followed was beyond it.
    const PropRecord& p = s.ZiruProp;
    // From PropLoad's formula, power is PowerConstant × density × factor × blades × pitch × D⁴ ×
    // n³, so this is the power per cube of speed.
    double perCube = double(s.PowerConstant) * s.AirDensity * p.Kpower * p.Blades * p.Pitch *
                     std::pow(double(p.Diameter), 4);
    double lastSpeed = std::cbrt(op.PropPower / perCube);
    EXPECT_LE(lastSpeed, 120000);
    // The solver's next speed weights the last pass four to one against s.PropRpm. That mix, and
    // not the last speed, crossed 120000 rpm and ended the loop.
    EXPECT_GT((4 * lastSpeed + s.PropRpm) / 5, 120000);
}

TEST(SolveOperatingPoint, GivesUpAfterAThousandPasses) {
    // A stiff motor on a heavy propeller overshoots: each pass swings between
    // a stalled motor and full speed, and the relaxation never settles.
    AppState s = TypicalSetup();
    s.CurMotor.Kv = 5000;
    s.CurMotor.Rpp = 2;
    s.ZiruProp.Diameter = 0.6f;
    s.ZiruProp.Pitch = 0.4f;
    OperatingPoint op;
    SolveOperatingPoint(s, 0, op);
    // Exactly 1000 passes shows the cap was hit, yet the outputs still come from the last pass and
    // must be finite.
    EXPECT_EQ(op.Passes, 1000);
    EXPECT_TRUE(std::isfinite(op.Current));
    // Eta is Pout / Pin, or 0 when the last pass drew no input power.
    expectClose(op.Eta, s.Pin == 0 ? 0 : s.Pout / s.Pin);
}

TEST(SolveOperatingPoint, NoLoadRecordDrawsTheNoLoadCurrent) {
    AppState s = TypicalSetup();
    // An empty record with a tiny propeller lets the motor turn unloaded. There must be no thrust,
    // the battery current must be the no-load current, and the efficiency must be reported as 0.
    s.ZiruProp = PropRecord{};
    s.ZiruProp.Diameter = 0.0001f;
    s.ZiruProp.Pitch = 0.0001f;
    s.ZiruProp.K2 = 1;
    OperatingPoint op;
    SolveOperatingPoint(s, 0.5, op);
    EXPECT_EQ(op.Thrust, 0);
    EXPECT_EQ(op.Current, s.IoBat);
    EXPECT_EQ(op.Eta, 0);
}

TEST(EtaMaxPoint, ClosedFormByHand) {
    AppState s = TypicalSetup();
    s.CurMotor.GearEff = 0.9f;
    // The arguments are voltage 10, resistance 0.1 and no-load current 1, in the same order the
    // random sweep passes Vbat, Rpp + RiESC and IoBat.
    EtaMaxResult r = EtaMaxPoint(s, 10, 0.1, 1);
    expectClose(r.IetaMax, 10); // sqrt(10 x 1 / 0.1)
    expectClose(r.IPmax, 50.5); // (10 + 0.1) / 0.2
    expectClose(s.PmaxRef, 10 * 50.5 / 2.1);
    expectClose(r.EtaMax, 0.81 * 0.9f); // (1 - sqrt(0.01))^2 x GearEff
}

TEST(SizeOptimumProp, RoundsToInchesOrTenths) {
    struct Case {
        const char* name;
        double targetDiameter; // m, before rounding
        float diameter, pitch; // m, after rounding to the inch grid and 4 decimals
    };
    // DPratio 1.6667: 0.2 m -> 7.87 x 4.72 in -> 8 x 5 in; 0.15 m -> 5.91 x 3.54 in -> 5.9 x 3.5
    // in.
    const Case cases[] = {{"above 7 in: whole inches", 0.2, 0.2032f, 0.127f},
                          {"below 7 in: tenths", 0.15, 0.1499f, 0.0889f},
                          {"below the grid: one step", 0.0005, 0.0025f, 0.0025f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState s = TypicalSetup();
        s.IetaGraph = 8;
        // The first run, in centimetres, gives the diameter used to rescale the density; the
        // second run, in inches, is the one checked against the inch grid.
        s.UnitProp = PropUnit::Cm;
        SizeOptimumProp(s);
        // D goes as the air density to the power -1/5: choose the density
        // that gives the target diameter before rounding.
        s.AirDensity *= std::pow(s.OptProp.Diameter / c.targetDiameter, 5);
        s.UnitProp = PropUnit::Inch;
        double rpm = SizeOptimumProp(s);
        EXPECT_FLOAT_EQ(s.OptProp.Diameter, c.diameter);
        EXPECT_FLOAT_EQ(s.OptProp.Pitch, c.pitch);
        // The optimum's 100 W speed is stored as a float and copied to OptN100W.
        EXPECT_EQ(s.OptProp.N100W, static_cast<float>(PropRpm100W(s, s.OptProp)));
        EXPECT_EQ(s.OptN100W, s.OptProp.N100W);
        EXPECT_GT(rpm, 0);
    }
}

TEST(SizeOptimumProp, MotorWithoutPowerLeavesTheOptimum) {
    AppState s = TypicalSetup();
    s.IetaGraph = 8;
    SizeOptimumProp(s);
    PropRecord before = s.OptProp;
    // At 1000 A the motor gives no power. OptProp must keep the earlier optimum, and the zero
    // DPratio must be put back to DPratioDefault.
    s.IetaGraph = 1000; // the motor stalls there
    s.DPratio = 0;
    SizeOptimumProp(s);
    EXPECT_EQ(s.OptProp, before);
    EXPECT_EQ(s.DPratio, s.DPratioDefault);
}

TEST(SmallEstimators, ValuesByHand) {
    AppState s = TypicalSetup();
    double T = 0;
    // At 0 m and 0 °C the density is the base 1.2922.
    EXPECT_DOUBLE_EQ(AirDensityAt(s, 0, T), 1.2922);
    T = 0;
    // Density falls tenfold per 18400 m, so 1.2922 × 10^(−1) = 0.12922 at 18400 m.
    EXPECT_NEAR(AirDensityAt(s, 18400, T), 0.12922, 1e-15);
    s.StdAtmosphere = true;
    T = 99;
    AirDensityAt(s, 1000, T);
    // With the standard atmosphere, AirDensityAt writes the temperature itself: 15 °C minus
    // 6.492255 at 1000 m, whatever T held before.
    EXPECT_DOUBLE_EQ(T, 15 - 6.492255);

    s.ImaxESC = 18;
    RiESCDefault(s);
    // For an 18 A controller the default resistance is 0.029778 Ω, the value used in the hand
    // calculations of the cold-motor test.
    EXPECT_NEAR(s.RiESC, 0.029778, 1e-6);

    MotorRecord fifty;
    fifty.We = 50;
    // 50 g is the reference weight: Rth is exactly 0.75 and TauTh exactly 0.3, the bases that the
    // warm-motor test scales.
    ThermalFromWeight(fifty);
    EXPECT_FLOAT_EQ(fifty.Rth, 0.75f);
    EXPECT_FLOAT_EQ(fifty.TauTh, 0.3f);
    MotorRecord weightless;
    // A record without a weight is given 50 g, and so the reference thermal values.
    ThermalFromWeight(weightless);
    EXPECT_EQ(weightless.We, 50);
    EXPECT_EQ(weightless.Rth, fifty.Rth);

    EXPECT_EQ(GBeffByRatio(1), 1);
    EXPECT_EQ(GBeffByRatio(1.5), 0.98);
    EXPECT_NEAR(GBeffByRatio(3), 0.9334, 1e-12);

    double c = 105, f = 0;
    // Mode 1 writes Fahrenheit from Celsius, 105 × 1.8 + 32 = 221; mode 2 writes Celsius from the
    // Fahrenheit already in f.
    TempConvert(c, f, 1);
    EXPECT_DOUBLE_EQ(f, 221);
    c = 0;
    TempConvert(c, f, 2);
    EXPECT_DOUBLE_EQ(c, 105);
}

// Every operation, for inputs anywhere in the ranges the main window's fields
// let through, gives finite numbers.
TEST(MotorModel, FiniteForEveryInputTheFieldsAllow) {
    std::mt19937 rng(20261212);
    auto uniform = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    // Log-uniform draws spread the trials evenly over decades, so both 10 and 100000 Kv, or 1 V
    // and 100 V, are well covered.
    auto logUniform = [&](double lo, double hi) {
        return std::exp(uniform(std::log(lo), std::log(hi)));
    };
    for (int trial = 0; trial < 3000; ++trial) {
        AppState s = TypicalSetup();
        MotorRecord& m = s.CurMotor;
        s.Vbat = static_cast<float>(logUniform(1, 100));
        m.Rpp = static_cast<float>(logUniform(0.001, 20));
        m.Io = static_cast<float>(logUniform(0.01, 40));
        m.Vo = static_cast<float>(logUniform(1, 100));
        // Every third trial has a single no-load point, with Vo2 equal to Vo.
        m.Vo2 = trial % 3 == 0 ? m.Vo : static_cast<float>(logUniform(1, 100));
        m.Io2 = static_cast<float>(logUniform(0.01, 40));
        m.Kv = static_cast<float>(logUniform(10, 100000));
        m.We = static_cast<float>(logUniform(1, 5000));
        ThermalFromWeight(m);
        // Ribat is at most 0.01 × Vbat ohms, and RiESC at most 0.1 × Vbat / ImaxESC.
        s.Ribat = static_cast<float>(uniform(0, 0.01) * s.Vbat);
        s.ImaxESC = static_cast<int32_t>(uniform(5, 400));
        s.RiESC = static_cast<float>(uniform(0, 0.1) * s.Vbat / s.ImaxESC);
        s.Iesc = static_cast<float>(uniform(0, 1));
        s.TotalRatio = logUniform(1, 20);
        m.GearEff = static_cast<float>(uniform(0.1, 1));
        PropRecord& p = s.ZiruProp;
        p.Diameter = static_cast<float>(logUniform(0.02, 1.6));
        p.Pitch = static_cast<float>(logUniform(0.0001, 2));
        // Truncating a draw below 10.99 gives 1 to 10 blades.
        p.Blades = static_cast<int32_t>(uniform(1, 10.99));
        p.Kpower = static_cast<float>(uniform(0.4, 2));
        p.K2 = static_cast<float>(uniform(0.4, 2));
        double t = logUniform(0.01, 100);

        IoAtVoltage(s);
        EtaMaxResult eta = EtaMaxPoint(s, s.Vbat, double(m.Rpp) + s.RiESC, s.IoBat);
        // The currents run from none through no-load, best efficiency and maximum power to three
        // times that, far past the maximum.
        for (double I : {0.0, s.IoBat, eta.IetaMax, eta.IPmax, 3 * eta.IPmax}) {
            MotorState state = MotorStateAtCurrent(s, I, t);
            ASSERT_TRUE(std::isfinite(state.Pin + state.Pout + state.Rpm + state.Tmotor));
        }
        OperatingPoint op;
        SolveOperatingPoint(s, t, op);
        // Copying the solver's outputs into the state lets NonFiniteFields check them along with
        // every other field.
        s.OpThrust = op.Thrust;
        s.OpCurrent = op.Current;
        s.OpTorque = op.Torque;
        s.OpEta = op.Eta;
        s.IetaGraph = uniform(0, eta.IPmax);
        s.DPratio = uniform(0.1, 10);
        SizeOptimumProp(s);
        p.N100W = static_cast<float>(PropRpm100W(s, p));
        std::vector<std::string> bad = NonFiniteFields(s);
        // The streamed bad.front() is evaluated only when the assertion fails, so it never reads
        // an empty vector.
        ASSERT_TRUE(bad.empty()) << "trial " << trial << ": " << bad.front();
        ASSERT_TRUE(std::isfinite(eta.IetaMax + eta.IPmax + eta.EtaMax)) << "trial " << trial;
    }
}

} // namespace
} // namespace ziru
