#include "core/motor_model.h"

#include "core/formats.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

constexpr double kTorquePerWatt = 9549.3; // mN.m per (W / rpm)
constexpr double kRefAirDensity = 1.2341; // kg/m3, air of the 100 W speed
constexpr double kPropPowerLaw = 2.52e-7; // propeller power law, before FactorPin
constexpr double kMaxPropRpm = 120000;
constexpr int kMaxPasses = 1000;

} // namespace

double RppAtTemp(const AppState& s, double T) {
    return s.CurMotor.Rpp * (1 + 0.004 * (T - s.Tref));
}

void IoAtVoltage(AppState& s) {
    MotorRecord& m = s.CurMotor;
    if (m.Vo2 == m.Vo) {
        // Only one no-load point known: assume a second one at twice the voltage.
        if (m.Vo == 0) {
            m.Vo = s.Vbat;
        }
        m.Vo2 = static_cast<float>(2.0 * m.Vo);
        m.Io2 = static_cast<float>((m.Io - double(s.Iesc)) * 1.6 + s.Iesc);
    }
    float x = static_cast<float>(m.Io + (double(m.Io2) - m.Io) * (double(s.Vbat) - m.Vo) /
                                            (double(m.Vo2) - m.Vo));
    // The measured no-load current includes a 20 mA controller; correct for
    // the one in use. A line extrapolated far below the measured points, or a
    // controller typed as drawing nothing, must not give a negative current.
    float escCorrection = s.Iesc - 0.02f;
    s.IoBat = std::max(0.0, double(x) + escCorrection);
}

MotorState MotorStateAtCurrent(AppState& s, double I, double t) {
    MotorState out;
    double U = s.DutyFactor * (s.Vbat - (double(s.RiESC) + s.Ribat) * (I + s.Iesc));
    s.Vdrop = static_cast<float>(s.Vbat / 50.0 + 0.1 * s.RiESC * I);
    out.Pin = U * I;
    // Share of the final temperature rise reached after t minutes.
    double heating = t == 0 ? 0.0 : 1 - std::exp(-t / s.CurMotor.TauTh);
    out.Tmotor = s.Tamb;
    s.Rcircuit = RppAtTemp(s, s.Tamb) + s.RiESC;
    double E = 0;
    for (int pass = 0; pass < 3; ++pass) {
        E = std::max(0.0, U - s.RmFactor * s.Rcircuit * I - s.Vdrop);
        out.Pout = E * (I - s.IoBat);
        // The ESC's own resistive loss does not heat the motor.
        double loss = (out.Pin - out.Pout) - s.RiESC * I * I;
        out.Tmotor = s.Tamb + s.CurMotor.Rth * loss * heating;
        s.Rcircuit = RppAtTemp(s, out.Tmotor) + s.RiESC;
    }
    out.Rpm = s.CurMotor.Kv * E;
    return out;
}

PropLoadResult PropLoad(AppState& s, double Kp, double K2, double pitch, double diameter,
                        double rpm, double blades) {
    double D = std::abs(diameter);
    double H = pitch;
    if (D == 0) {
        D = 0.001;
        H = 0.001;
    }
    double n = rpm;
    double A = s.AirDensity * Kp * D * D * D * n * n * blades;
    PropLoadResult r;
    r.Power = s.PowerConstant * A * H * D * n;
    s.PropPower = r.Power;
    r.Torque = n == 0 ? 0.0 : r.Power / n * kTorquePerWatt;
    r.PitchSpeed = H * n / 60;
    double thrustPitch = H / D > 0.6 ? 0.6 * D : H; // beyond 0.6 D the blades stall
    r.Thrust = 0.00302 * A * K2 * thrustPitch;
    return r;
}

double PropRpm100W(const AppState& s, const PropRecord& p) {
    double D = p.Diameter;
    return std::cbrt(100 / kRefAirDensity / kPropPowerLaw / s.FactorPin / p.Blades / p.Kpower /
                     p.Pitch / (D * D * D * D));
}

void SolveOperatingPoint(AppState& s, double t, OperatingPoint& out) {
    const PropRecord& prop = s.ZiruProp;
    const MotorRecord& motor = s.CurMotor;
    double kQ = motor.GearEff * kTorquePerWatt * s.TotalRatio / motor.Kv; // mN.m per A
    s.Rcircuit = static_cast<float>(double(motor.Rpp) + s.RiESC);
    double n = (s.Vbat / 2.0) * motor.Kv / s.TotalRatio;
    out.Passes = 0;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        if (n > kMaxPropRpm) {
            break;
        }
        PropLoadResult load =
            PropLoad(s, prop.Kpower, prop.K2, prop.Pitch, prop.Diameter, n, prop.Blades);
        out.PropPower = load.Power;
        out.Torque = load.Torque;
        out.Thrust = load.Thrust;
        out.Current = s.IoBat + load.Torque / kQ;
        MotorState m = MotorStateAtCurrent(s, out.Current, t);
        s.Pin = m.Pin;
        s.Pout = m.Pout;
        s.Tmotor = m.Tmotor;
        out.MotorRpm = m.Rpm;
        s.PropRpm = m.Rpm / s.TotalRatio;
        n = (4 * n + s.PropRpm) / 5; // relaxation
        ++out.Passes;
        if (std::abs(n - s.PropRpm) / n < 1.0 / 2000) {
            break;
        }
    }
    if (out.Passes > 0) {
        out.Eta = s.Pin == 0 ? 0.0 : s.Pout / s.Pin;
    }
}

EtaMaxResult EtaMaxPoint(AppState& s, double U, double R, double Io) {
    EtaMaxResult r;
    r.IetaMax = std::sqrt(U * Io / R);
    r.IPmax = (U + R * Io) / (2 * R);
    s.PmaxRef = U * r.IPmax / 2.1;
    double loss = 1 - std::sqrt(R * Io / U);
    r.EtaMax = loss * loss * s.CurMotor.GearEff;
    return r;
}

double SizeOptimumProp(AppState& s) {
    double I = 1.05 * s.IetaGraph;
    if (s.DPratio <= 0) {
        s.DPratio = s.DPratioDefault;
    }
    MotorState m = MotorStateAtCurrent(s, I, 0);
    s.PropPower = m.Pout;
    s.Pin = m.Pin;
    s.Tmotor = m.Tmotor;
    double n = m.Rpm / s.TotalRatio;
    if (!(n > 0 && s.PropPower > 0)) {
        return n; // the motor gives no power here: nothing to size
    }
    // Two blades with Kp 1; FactorPin does not enter the sizing.
    double D = std::pow(
        s.PropPower * s.DPratio / (kPropPowerLaw * 1 * 2) / (n * n * n) / s.AirDensity, 1.0 / 5);
    double H = D / s.DPratio;
    if (s.UnitProp == "inch") {
        double dIn = D / 0.0254;
        double hIn = H / 0.0254;
        if (dIn > 7) {
            dIn = std::floor(dIn + 0.5);
            hIn = std::floor(hIn + 0.5);
        } else {
            dIn = std::floor(10 * dIn + 0.5) * 0.1;
            hIn = std::floor(10 * hIn + 0.5) * 0.1;
        }
        // A very fast motor may want less than the grid's step; the smallest
        // step stands in, as a propeller of no size absorbs nothing.
        D = std::max(dIn, 0.1) * 0.0254;
        H = std::max(hIn, 0.1) * 0.0254;
    }
    s.OptProp.Diameter = static_cast<float>(std::max(FormatReadBack(D, "0.0000"), 0.0001));
    s.OptProp.Pitch = static_cast<float>(std::max(FormatReadBack(H, "0.0000"), 0.0001));
    s.OptProp.N100W = static_cast<float>(PropRpm100W(s, s.OptProp));
    s.OptN100W = s.OptProp.N100W;
    s.OptProp.Kpower = 1.0f;
    s.OptProp.Blades = 2;
    return n;
}

double AirDensityAt(const AppState& s, double h, double& T) {
    if (s.StdAtmosphere) {
        T = 15 - 0.006492255 * h;
    }
    return 1.2922 * std::pow(10.0, -h / 18400) * 273.15 / (T + 273.15);
}

void RiESCDefault(AppState& s) {
    s.RiESC = static_cast<float>(0.5 / s.ImaxESC + 0.002);
}

void ThermalFromWeight(MotorRecord& m) {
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
    return r < 1.7 ? 0.98 : 1 - 0.0333 * (r - 1);
}

void TempConvert(double& celsius, double& fahrenheit, int direction) {
    if (direction == 1) {
        fahrenheit = celsius * 1.8 + 32;
    } else {
        celsius = (fahrenheit - 32) / 1.8;
    }
}

} // namespace ziru
