#pragma once
// The documented operations of the motor model on the program state: each
// reads its inputs from AppState, runs the pure physics of core/drive.h and
// writes its results where the windows expect them.

#include "core/drive.h"
#include "core/globals.h"

namespace ziru {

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

// What the physics reads of the state: the motor in use, supply, ESC,
// gearbox, air and model factors.
Drive DriveOf(const AppState& s);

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
// The default resistance (ohm) of an ESC rated `ImaxESC` A, as stored.
float RiESCFor(int32_t ImaxESC);

// Completes Rth and TauTh of a motor from its weight (a zero weight becomes 50 g).
void ThermalFromWeight(MotorRecord& motor);

// Estimated efficiency of a gearbox of ratio r.
double GBeffByRatio(double r);

// Direction 1: fahrenheit from celsius; any other: celsius from fahrenheit.
void TempConvert(double& celsius, double& fahrenheit, int direction);

} // namespace ziru
