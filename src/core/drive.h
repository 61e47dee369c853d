#pragma once
// The physics of the power train as pure functions: a brushless motor fed
// from a battery through an ESC, optionally through a gearbox, driving a
// propeller. Everything a computation reads is passed in (a Drive, a
// propeller record, a current, a time) and everything it computes is handed
// back, so any number of computations may run side by side on one catalog.
//
// Units: V, A, ohm, W, m (propeller sizes), rpm, mN.m, gf, m/s, degC,
// minutes, kg/m3, g. Every computation is in double; a value the program
// keeps in single precision is rounded where it would be stored.

#include "core/records.h"
#include "core/units.h"

#include <span>

namespace ziru {

// The motor in use on its supply, ESC and gearbox, in its air: what the
// motor and propeller laws read. Single-precision inputs are held exactly.
struct Drive {
    // Motor
    double Kv = 0;      // rpm/V
    double Rpp = 0;     // ohm at Tref
    double Rth = 0;     // degC/W
    double TauTh = 0;   // minutes
    double GearEff = 1; // built-in gearbox
    // Supply, ESC, gearbox
    double Vbat = 0;  // V
    double Ribat = 0; // ohm
    double RiESC = 0; // ohm
    double Iesc = 0;  // A
    double TotalRatio = 1;
    double IoBat = 0; // A, no-load current at Vbat
    // Air and model factors
    double Tamb = 15, Tref = 20; // degC
    double AirDensity = 1.2;     // kg/m3
    double DutyFactor = 0.99, RmFactor = 1;
    double PowerConstant = 1.9656e-7, FactorPin = 0.78;
};

// The motor after running at a current for a while.
struct MotorState {
    double Pin = 0;      // W, U x I at the motor side of the ESC
    double Pout = 0;     // W, shaft power (negative below the no-load current)
    double Rpm = 0;      // motor rpm
    double Tmotor = 0;   // degC, copper temperature
    double E = 0;        // V, back-EMF (0: the motor cannot turn)
    double Vdrop = 0;    // V, fixed voltage loss (single precision)
    double Rcircuit = 0; // ohm, winding at Tmotor plus the ESC, for a next evaluation
};

// The propeller at a given speed.
struct PropLoadResult {
    double Power = 0;      // W
    double Torque = 0;     // mN.m
    double PitchSpeed = 0; // m/s
    double Thrust = 0;     // gf
};

// The matched operating point of a motor and a propeller.
struct Solution {
    double MotorRpm = 0;
    double Thrust = 0;    // gf
    double Current = 0;   // A
    double Torque = 0;    // mN.m at the propeller
    double PropPower = 0; // W
    double Eta = 0;       // Pout / Pin, a fraction
    MotorState motor;     // the motor at the last pass
    double PropRpm = 0;   // rpm
    int Passes = 0;       // relaxation passes completed; 0 when the start speed is too high
    bool converged = false;
    // Some pass found the motor colder than the air or its winding without
    // resistance: the supply collapsed under a load the motor cannot turn.
    bool collapsed = false;
};

struct EtaMaxResult {
    double IetaMax = 0; // A, current of best efficiency
    double IPmax = 0;   // A, current of maximum output power
    double EtaMax = 0;  // fraction
    double PmaxRef = 0; // W, reference maximum output power
};

// The optimum two-blade propeller with Kp 1 for a motor.
struct OptimumSizing {
    bool sized = false;  // false: the motor gives no power at the sizing current
    double Diameter = 0; // m, rounded as stored
    double Pitch = 0;    // m
    double N100W = 0;    // rpm (single precision)
    double PropRpm = 0;  // rpm of the propeller at the sizing current
    MotorState motor;    // the motor at the sizing current, cold
};

inline constexpr double kMaxPropRpm = 120000; // the solver stops beyond this speed
inline constexpr int kMaxSolverPasses = 1000;

// Winding resistance at temperature T (degC).
double RppAt(const Drive& d, double T);

// A motor state no real motor reaches: colder than the air, or a winding
// without resistance (the supply has collapsed).
bool Collapsed(const Drive& d, const MotorState& m);

// Share of the final temperature rise reached after t minutes.
double HeatingShare(const Drive& d, double t);

// The motor at current I (A) with the given heating share.
MotorState MotorAt(const Drive& d, double I, double heating);

// The propeller load law at n rpm, in the air of `d`.
PropLoadResult PropLoadAt(const Drive& d, double Kp, double K2, double pitch, double diameter,
                          double n, double blades);

// The speed (rpm) at which a propeller absorbs 100 W in reference air.
double PropRpm100W(double factorPin, const PropRecord& prop);

// The operating point of the motor with `prop` after t minutes.
Solution Solve(const Drive& d, const PropRecord& prop, double t);

// The operating points of several propellers on one drive, each exactly as
// Solve gives it; faster than one Solve after the other.
void SolveMany(const Drive& d, std::span<const PropRecord* const> props, double t,
               std::span<Solution> out);

// No-load current at `Vbat`, with the ESC's own consumption; completes the
// second no-load point of `motor` when only one is known.
double IoAtVoltage(MotorRecord& motor, float Vbat, float Iesc);

// The closed-form efficiency maximum for supply U, resistance R and
// no-load current Io.
EtaMaxResult EtaMaxAt(double U, double R, double Io, double gearEff);

// Sizes the optimum propeller for a current 5 % above `IetaGraph` with the
// diameter-to-pitch ratio `DPratio` (> 0), rounded to the grid of `unit`.
OptimumSizing SizeOptimum(const Drive& d, double IetaGraph, double DPratio, PropUnit unit);

// Air density (kg/m3) at altitude h (m) and temperature T (degC).
double AirDensityAt(double h, double T);
// The standard atmosphere's temperature at altitude h (m).
double StdAtmosphereTemp(double h);

} // namespace ziru
