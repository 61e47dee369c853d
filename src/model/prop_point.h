#pragma once
// The operating point of one propeller on the prepared motor: solved cold
// (a very short run) and after the motor-on time, checked for physical
// sense, with the figures the windows show and the warning conditions they
// raise.

#include "core/drive.h"

#include <string>
#include <string_view>

namespace ziru {

// Why a solve gives no operating point.
enum class PointFault {
    None,
    Overspeed,  // the propeller would turn faster than the solver's limit
    Stall,      // the motor cannot turn the propeller
    Impossible, // the figures leave the model's range (efficiency above 1, ...)
};

// The message that tells the user why, and what to change.
std::string FaultMessage(PointFault fault);

// The texts of the warning conditions of a point; `br` ends each line but
// the last.
std::string HotMotorWarning(std::string_view br);
std::string BatteryDropWarning();
std::string OverImaxWarning(double Imax);       // A, the motor's rating
std::string OverImaxEscWarning(double ImaxESC); // A, the ESC's rating

// Why a solution gives no operating point, if it does not.
PointFault FaultOf(const Solution& s);

// Whether the motor turns at all on its supply: its back-EMF at no load.
bool MotorTurns(const Drive& d);

// A pitch below this (m) absorbs nothing: no propeller.
inline constexpr double kNoLoadPitch = 0.0002;

struct PointInputs {
    double TimeMotOn = 0.5; // minutes
    double GBeff = 1;       // external gearbox efficiency
    double TmaxMotor = 105; // degC
    double Imax = 0;        // A, the motor's rating
    double ImaxESC = 0;     // A, the ESC's rating
};

struct PropPoint {
    Solution cold, warm;
    PointFault fault = PointFault::None; // of either solve; None: the figures below hold
    bool noLoad = false;                 // no propeller, or a pitch of 0: nothing is absorbed

    // After the motor-on time; 0 (Tmotor: ambient) when there is no point.
    double OpThrust = 0;   // gf
    double OpCurrent = 0;  // A
    double OpTorque = 0;   // mN.m
    double PropPower = 0;  // W
    double OpEta = 0;      // fraction
    double PropRpm = 0;    // rpm
    double MotorRpm = 0;   // rpm
    double Pin = 0;        // W drawn from the supply, OpCurrent x Vbat
    double Pout = 0;       // W at the motor shaft
    double Tmotor = 0;     // degC
    double EscVoltage = 0; // V at the ESC input
    // Marker heights: efficiency at the propeller shaft, %, cold and warm.
    double coldMarkerEta = 0, warmMarkerEta = 0;

    // Warning conditions
    bool hot = false;         // Tmotor above TmaxMotor
    bool batteryDrop = false; // more than 10 % of the voltage lost in the supply
    bool overImax = false;    // current above the motor's rating
    bool overImaxESC = false; // current above the ESC's rating

    bool valid() const { return fault == PointFault::None; }
};

PropPoint EvaluateProp(const Drive& d, const PropRecord& prop, const PointInputs& in);

// The limits the point's temperature and current pass (hot, overImax,
// overImaxESC), from its Tmotor and OpCurrent.
void JudgeLimits(PropPoint& p, const PointInputs& in);

// The point's efficiency against the best of the curve after the motor-on
// time, in percent: like with like, both at the propeller shaft (gearbox
// losses included). The point may sit between two samples of the curve and
// beat their best by a hair: never above 100.
double EtaRatioPercent(const PropPoint& p, double EtaMaxWarm);

} // namespace ziru
