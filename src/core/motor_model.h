#pragma once
// The physics of the power train: a brushless motor fed from a battery through
// an ESC, optionally through a gearbox, driving a propeller.
//
// Units: V, A, ohm, W, m (propeller sizes), rpm, mN.m, gf, m/s, degC,
// minutes, kg/m3, g. Every computation is in double; a value stored into a
// single-precision variable of the state is rounded as it is stored.

#include "core/globals.h"

namespace ziru {

// The motor after running t minutes at a given current.
struct MotorState {
    double Pin = 0;    // W, U x I at the motor side of the ESC
    double Pout = 0;   // W, shaft power (negative below the no-load current)
    double Rpm = 0;    // motor rpm
    double Tmotor = 0; // degC, copper temperature
};

// The propeller at a given speed.
struct PropLoadResult {
    double Power = 0;      // W
    double Torque = 0;     // mN.m
    double PitchSpeed = 0; // m/s
    double Thrust = 0;     // gf
};

// The outputs of SolveOperatingPoint; a pass that does not run leaves them
// as the caller set them.
struct OperatingPoint {
    double MotorRpm = 0;
    double Thrust = 0;    // gf
    double Current = 0;   // A
    double Torque = 0;    // mN.m at the propeller
    double PropPower = 0; // W
    double Eta = 0;       // Pout / Pin, a fraction
    int Passes = 0;       // relaxation passes completed by the last solve
};

struct EtaMaxResult {
    double IetaMax = 0; // A, current of best efficiency
    double IPmax = 0;   // A, current of maximum output power
    double EtaMax = 0;  // fraction
};

// Winding resistance at temperature T (degC).
double RppAtTemp(const AppState& s, double T);

// Sets IoBat, the no-load current at Vbat; completes the second no-load point
// of CurMotor when only one is known.
void IoAtVoltage(AppState& s);

// The motor at current I (A) after t minutes; updates Vdrop and Rcircuit.
MotorState MotorStateAtCurrent(AppState& s, double I, double t);

// The propeller load law; the power is also stored in PropPower.
PropLoadResult PropLoad(AppState& s, double Kp, double K2, double pitch, double diameter,
                        double rpm, double blades);

// The speed (rpm) at which the propeller absorbs 100 W in reference air.
double PropRpm100W(const AppState& s, const PropRecord& prop);

// The matched operating point of the motor with ZiruProp after t minutes.
// Writes Rcircuit, PropRpm, Pin, Pout, Tmotor and `out`.
void SolveOperatingPoint(AppState& s, double t, OperatingPoint& out);

// The closed-form efficiency maximum for supply U, resistance R and no-load
// current Io; also writes PmaxRef.
EtaMaxResult EtaMaxPoint(AppState& s, double U, double R, double Io);

// Sizes OptProp (two blades, Kp 1) for a current 5 % above IetaGraph and
// returns its rpm. Writes PropPower, Pin, Tmotor, OptN100W and may reset DPratio.
double SizeOptimumProp(AppState& s);

// Air density (kg/m3) at altitude h (m) and temperature T (degC); with the
// standard atmosphere on, T is overwritten with its standard value.
double AirDensityAt(const AppState& s, double h, double& T);

// RiESC from ImaxESC.
void RiESCDefault(AppState& s);

// Completes Rth and TauTh of a motor from its weight (a zero weight becomes 50 g).
void ThermalFromWeight(MotorRecord& motor);

// Estimated efficiency of a gearbox of ratio r.
double GBeffByRatio(double r);

// Direction 1: fahrenheit from celsius; any other: celsius from fahrenheit.
void TempConvert(double& celsius, double& fahrenheit, int direction);

} // namespace ziru
