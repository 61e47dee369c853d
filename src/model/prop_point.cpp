/*
 * Turns the cold and warm solves of one propeller into an operating point. FaultOf classifies each
 * solution, EvaluateProp copies the warm figures and derives supply power, ESC voltage and marker
 * efficiencies, and JudgeLimits sets the warning flags from them. The string functions give the
 * texts shown for faults and warnings.
 */
#include "model/prop_point.h"

#include "core/formats.h"
#include "model/setup.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// NaN compares false with every bound, so the range checks in FaultOf alone would let it pass.
bool finite(const Solution& s) {
    const MotorState& m = s.motor;
    for (double v : {s.MotorRpm, s.Thrust, s.Current, s.Torque, s.PropPower, s.Eta, s.PropRpm,
                     m.Pin, m.Pout, m.Tmotor, m.E}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string FaultMessage(PointFault fault) {
    switch (fault) {
    case PointFault::Overspeed:
        return "The propeller would turn faster than 120000 rpm: lower Kv or voltage";
    case PointFault::Stall:
        return "The motor stalls: the propeller is too large for this motor and supply";
    case PointFault::Impossible:
        return "No operating point: the motor cannot turn on this supply, check Rm, Io, the "
               "ESC consumption and the voltage";
    case PointFault::None:
        break;
    }
    return {};
}

std::string HotMotorWarning(std::string_view br) {
    const std::string b(br);
    return "Motor temperature seems too high, reduce :" + b + "the propeller size" + b +
           "or the Time motor ON" + b + "or the source voltage (or number of battery cells)";
}

std::string BatteryDropWarning() {
    return "Battery voltage drop seems important, check its internal resistance";
}

std::string OverImaxWarning(double Imax) {
    return "Current above the motor's Imax (" + FormatDot(Imax, "###0.#") + " A)";
}

std::string OverImaxEscWarning(double ImaxESC) {
    return "Current above the ESC's Imax (" + FormatDot(ImaxESC, "###0.#") + " A)";
}

PointFault FaultOf(const Solution& s) {
    if (!s.converged) {
        // Stopped at the speed limit, unless the supply collapsed on the way
        // there (a propeller far too large drives the model out of its range).
        bool overspeed = s.Passes < kMaxSolverPasses && !s.collapsed && s.motor.E > 0;
        // A solve that ran no pass counts as overspeed; one that used every pass or lost its
        // back-EMF is a stall.
        return s.Passes == 0 || overspeed ? PointFault::Overspeed : PointFault::Stall;
    }
    if (s.motor.E <= 0 || s.collapsed) {
        return PointFault::Stall;
    }
    // Stall is decided first, so a stalled motor reports Stall even when its figures are also out
    // of range.
    if (!finite(s) || s.Eta < 0 || s.Eta > 1 || s.Current < 0 || s.motor.Pin < 0) {
        return PointFault::Impossible;
    }
    return PointFault::None;
}

double EtaRatioPercent(const PropPoint& p, double EtaMaxWarm) {
    // warmMarkerEta is a percent and EtaMaxWarm a fraction, so the ratio is already a percent: 72
    // over 0.8 gives 90.
    return EtaMaxWarm > 0 ? std::min(p.warmMarkerEta / EtaMaxWarm, 100.0) : 0;
}

bool MotorTurns(const Drive& d) {
    return MotorAt(d, d.IoBat, 0).E > 0;
}

PropPoint EvaluateProp(const Drive& d, const PropRecord& prop, const PointInputs& in) {
    PropPoint p;
    p.cold = Solve(d, prop, 0);
    p.warm = Solve(d, prop, in.TimeMotOn);
    // The cold fault wins; the warm one is read only when the cold solve is clean, and a motor
    // that cannot turn overrides both.
    p.fault = FaultOf(p.cold);
    if (p.fault == PointFault::None) {
        p.fault = FaultOf(p.warm);
    }
    if (!MotorTurns(d)) {
        p.fault = PointFault::Impossible;
    }
    p.noLoad = prop.Pitch < kNoLoadPitch;
    p.Tmotor = d.Tamb;
    if (!p.valid()) {
        return p;
    }
    const Solution& w = p.warm;
    p.OpCurrent = w.Current;
    p.PropRpm = w.PropRpm;
    p.MotorRpm = w.MotorRpm;
    p.Pout = w.motor.Pout;
    p.Tmotor = w.motor.Tmotor;
    if (!p.noLoad) {
        p.OpThrust = w.Thrust;
        p.OpTorque = w.Torque;
        p.PropPower = w.PropPower;
        p.OpEta = w.Eta;
    }
    p.Pin = p.OpCurrent * d.Vbat;
    // The battery drops under the motor current plus the ESC's own draw: 11.1 V, 0.05 ohm, 20.02 A
    // gives about 10.1 V.
    p.EscVoltage = d.Vbat - d.Ribat * (p.OpCurrent + d.Iesc);
    p.coldMarkerEta =
        100 * ShaftEfficiency(in.GBeff, d.GearEff, p.cold.motor.Pin, p.cold.motor.Pout);
    p.warmMarkerEta = 100 * ShaftEfficiency(in.GBeff, d.GearEff, w.motor.Pin, w.motor.Pout);

    p.batteryDrop = (d.Vbat - p.EscVoltage) / d.Vbat > 0.1;
    JudgeLimits(p, in);
    return p;
}

void JudgeLimits(PropPoint& p, const PointInputs& in) {
    p.hot = p.Tmotor > in.TmaxMotor;
    // A rating of 0 turns its check off, so the flag then stays false.
    p.overImax = in.Imax > 0 && p.OpCurrent > in.Imax;
    p.overImaxESC = in.ImaxESC > 0 && p.OpCurrent > in.ImaxESC;
}

} // namespace ziru
