/*
 * Connects the shared AppState to the model's value-based calculations. DriveOf copies the current
 * motor's constants and the program-wide supply, ambient and model factors into a Drive. Each
 * wrapper passes that snapshot to the matching calculation and writes selected results back into
 * the state; results stored in float fields such as Vdrop and the optimum propeller are rounded to
 * single precision there. The remaining functions derive defaults: ESC resistance from its current
 * rating, thermal constants from motor weight, gearbox efficiency from ratio, and a temperature
 * conversion.
 */
#include "core/motor_model.h"

#include <cmath>

namespace ziru {

Drive DriveOf(const AppState& s) {
    const MotorRecord& m = s.CurMotor;
    Drive d;
    d.Kv = m.Kv;
    d.Rpp = m.Rpp;
    d.Rth = m.Rth;
    d.TauTh = m.TauTh;
    d.GearEff = m.GearEff;
    d.Vbat = s.Vbat;
    d.Ribat = s.Ribat;
    d.RiESC = s.RiESC;
    d.Iesc = s.Iesc;
    d.TotalRatio = s.TotalRatio;
    d.IoBat = s.IoBat;
    d.Tamb = s.Tamb;
    d.Tref = s.Tref;
    d.AirDensity = s.AirDensity;
    d.DutyFactor = s.DutyFactor;
    d.RmFactor = s.RmFactor;
    d.PowerConstant = s.PowerConstant;
    d.FactorPin = s.FactorPin;
    return d;
}

double RppAtTemp(const AppState& s, double T) {
    return RppAt(DriveOf(s), T);
}

void IoAtVoltage(AppState& s) {
    s.IoBat = IoAtVoltage(s.CurMotor, s.Vbat, s.Iesc);
}

MotorState MotorStateAtCurrent(AppState& s, double I, double t) {
    Drive d = DriveOf(s);
    MotorState m = MotorAt(d, I, HeatingShare(d, t));
    s.Vdrop = static_cast<float>(m.Vdrop);
    s.Rcircuit = m.Rcircuit;
    return m;
}

PropLoadResult PropLoad(AppState& s, double Kp, double K2, double pitch, double diameter,
                        double rpm, double blades) {
    PropLoadResult r = PropLoadAt(DriveOf(s), Kp, K2, pitch, diameter, rpm, blades);
    s.PropPower = r.Power;
    return r;
}

double PropRpm100W(const AppState& s, const PropRecord& p) {
    return PropRpm100W(s.FactorPin, p);
}

void SolveOperatingPoint(AppState& s, double t, OperatingPoint& out) {
    // Preset to the motor's Rpp plus the ESC resistance, rounded to float, so Rcircuit still holds
    // that value when no operating point is found and the function returns early.
    s.Rcircuit = static_cast<float>(double(s.CurMotor.Rpp) + s.RiESC);
    Solution sol = Solve(DriveOf(s), s.ZiruProp, t);
    out.Passes = sol.Passes;
    // With no pass, out keeps its other fields and no other state result changes.
    if (sol.Passes == 0) {
        return;
    }
    out.MotorRpm = sol.MotorRpm;
    out.Thrust = sol.Thrust;
    out.Current = sol.Current;
    out.Torque = sol.Torque;
    out.PropPower = sol.PropPower;
    out.Eta = sol.Eta;
    s.PropPower = sol.PropPower;
    s.Pin = sol.motor.Pin;
    s.Pout = sol.motor.Pout;
    s.Tmotor = sol.motor.Tmotor;
    s.Vdrop = static_cast<float>(sol.motor.Vdrop);
    s.Rcircuit = sol.motor.Rcircuit;
    s.PropRpm = sol.PropRpm;
}

EtaMaxResult EtaMaxPoint(AppState& s, double U, double R, double Io) {
    EtaMaxResult r = EtaMaxAt(U, R, Io, s.CurMotor.GearEff);
    s.PmaxRef = r.PmaxRef;
    return r;
}

double SizeOptimumProp(AppState& s) {
    // A zero or negative ratio is replaced by the preference default before sizing.
    if (s.DPratio <= 0) {
        s.DPratio = s.DPratioDefault;
    }
    OptimumSizing o = SizeOptimum(DriveOf(s), s.IetaGraph, s.DPratio, s.UnitProp);
    s.PropPower = o.motor.Pout;
    s.Pin = o.motor.Pin;
    s.Tmotor = o.motor.Tmotor;
    s.Vdrop = static_cast<float>(o.motor.Vdrop);
    s.Rcircuit = o.motor.Rcircuit;
    // Motor results are stored either way; the optimum propeller changes only when sizing
    // succeeded, always with two blades and Kpower 1.
    if (o.sized) {
        s.OptProp.Diameter = static_cast<float>(o.Diameter);
        s.OptProp.Pitch = static_cast<float>(o.Pitch);
        s.OptProp.N100W = static_cast<float>(o.N100W);
        s.OptN100W = s.OptProp.N100W;
        s.OptProp.Kpower = 1.0f;
        s.OptProp.Blades = 2;
    }
    return o.PropRpm;
}

double AirDensityAt(const AppState& s, double h, double& T) {
    // T is in-out: under the standard atmosphere it is overwritten with the standard temperature
    // at h, otherwise the caller's value is used.
    if (s.StdAtmosphere) {
        T = StdAtmosphereTemp(h);
    }
    return AirDensityAt(h, T);
}

void RiESCDefault(AppState& s) {
    s.RiESC = RiESCFor(s.ImaxESC);
}

float RiESCFor(int32_t ImaxESC) {
    // An 18 A ESC gives 0.5 / 18 + 0.002, about 0.0298 ohm.
    return static_cast<float>(0.5 / ImaxESC + 0.002);
}

void ThermalFromWeight(MotorRecord& m) {
    // A zero weight is replaced by 50 in the record itself, which gives Rth 0.75 and TauTh 0.3;
    // 100 g gives about 0.446 and 0.369.
    if (m.We == 0) {
        m.We = 50;
    }
    m.Rth = static_cast<float>(0.75 * std::pow(50.0 / m.We, 0.75));
    m.TauTh = static_cast<float>(0.3 * std::pow(m.We / 50.0, 0.3));
}

double GBeffByRatio(double r) {
    if (r == 1) {
        return 1;
    }
    // Ratios below 1.7 other than 1 give 0.98. Above that, efficiency falls by 0.0333 per unit of
    // ratio, so 4 gives 0.9001.
    return r < 1.7 ? 0.98 : 1 - 0.0333 * (r - 1);
}

void TempConvert(double& celsius, double& fahrenheit, int direction) {
    // Direction 1 converts Celsius to Fahrenheit (100 gives 212); any other value converts back.
    if (direction == 1) {
        fahrenheit = celsius * 1.8 + 32;
    } else {
        celsius = (fahrenheit - 32) / 1.8;
    }
}

} // namespace ziru
