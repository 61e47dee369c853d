#include "core/drive.h"

#include "core/formats.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

constexpr double kTorquePerWatt = 9549.3; // mN.m per (W / rpm)
constexpr double kRefAirDensity = 1.2341; // kg/m3, air of the 100 W speed
constexpr double kPropPowerLaw = 2.52e-7; // propeller power law, before FactorPin

} // namespace

double RppAt(const Drive& d, double T) {
    return d.Rpp * (1 + 0.004 * (T - d.Tref));
}

double HeatingShare(const Drive& d, double t) {
    return t == 0 ? 0.0 : 1 - std::exp(-t / d.TauTh);
}

MotorState MotorAt(const Drive& d, double I, double heating) {
    MotorState m;
    double U = d.DutyFactor * (d.Vbat - (d.RiESC + d.Ribat) * (I + d.Iesc));
    m.Vdrop = static_cast<float>(d.Vbat / 50.0 + 0.1 * d.RiESC * I);
    m.Pin = U * I;
    m.Tmotor = d.Tamb;
    m.Rcircuit = RppAt(d, d.Tamb) + d.RiESC;
    for (int pass = 0; pass < 3; ++pass) {
        m.E = std::max(0.0, U - d.RmFactor * m.Rcircuit * I - m.Vdrop);
        m.Pout = m.E * (I - d.IoBat);
        // The ESC's own resistive loss does not heat the motor.
        double loss = (m.Pin - m.Pout) - d.RiESC * I * I;
        m.Tmotor = d.Tamb + d.Rth * loss * heating;
        m.Rcircuit = RppAt(d, m.Tmotor) + d.RiESC;
    }
    m.Rpm = d.Kv * m.E;
    return m;
}

PropLoadResult PropLoadAt(const Drive& d, double Kp, double K2, double pitch, double diameter,
                          double n, double blades) {
    double D = std::abs(diameter);
    double H = pitch;
    if (D == 0) {
        D = 0.001;
        H = 0.001;
    }
    double A = d.AirDensity * Kp * D * D * D * n * n * blades;
    PropLoadResult r;
    r.Power = d.PowerConstant * A * H * D * n;
    r.Torque = n == 0 ? 0.0 : r.Power / n * kTorquePerWatt;
    r.PitchSpeed = H * n / 60;
    double thrustPitch = H / D > 0.6 ? 0.6 * D : H; // beyond 0.6 D the blades stall
    r.Thrust = 0.00302 * A * K2 * thrustPitch;
    return r;
}

double PropRpm100W(double factorPin, const PropRecord& p) {
    double D = p.Diameter;
    return std::cbrt(100 / kRefAirDensity / kPropPowerLaw / factorPin / p.Blades / p.Kpower /
                     p.Pitch / (D * D * D * D));
}

Solution Solve(const Drive& d, const PropRecord& prop, double t) {
    Solution out;
    double kQ = d.GearEff * kTorquePerWatt * d.TotalRatio / d.Kv; // mN.m per A
    double heating = HeatingShare(d, t);
    double n = (d.Vbat / 2.0) * d.Kv / d.TotalRatio;
    for (int pass = 0; pass < kMaxSolverPasses; ++pass) {
        if (n > kMaxPropRpm) {
            break;
        }
        PropLoadResult load =
            PropLoadAt(d, prop.Kpower, prop.K2, prop.Pitch, prop.Diameter, n, prop.Blades);
        out.PropPower = load.Power;
        out.Torque = load.Torque;
        out.Thrust = load.Thrust;
        out.Current = d.IoBat + load.Torque / kQ;
        out.motor = MotorAt(d, out.Current, heating);
        out.MotorRpm = out.motor.Rpm;
        out.PropRpm = out.motor.Rpm / d.TotalRatio;
        n = (4 * n + out.PropRpm) / 5; // relaxation
        ++out.Passes;
        if (std::abs(n - out.PropRpm) / n < 1.0 / 2000) {
            out.converged = true;
            break;
        }
    }
    if (out.Passes > 0) {
        out.Eta = out.motor.Pin == 0 ? 0.0 : out.motor.Pout / out.motor.Pin;
    }
    return out;
}

double IoAtVoltage(MotorRecord& m, float Vbat, float Iesc) {
    if (m.Vo2 == m.Vo) {
        // Only one no-load point known: assume a second one at twice the voltage.
        if (m.Vo == 0) {
            m.Vo = Vbat;
        }
        m.Vo2 = static_cast<float>(2.0 * m.Vo);
        m.Io2 = static_cast<float>((m.Io - double(Iesc)) * 1.6 + Iesc);
    }
    float x = static_cast<float>(m.Io + (double(m.Io2) - m.Io) * (double(Vbat) - m.Vo) /
                                            (double(m.Vo2) - m.Vo));
    // The measured no-load current includes a 20 mA controller; correct for
    // the one in use. A line extrapolated far below the measured points, or a
    // controller typed as drawing nothing, must not give a negative current.
    float escCorrection = Iesc - 0.02f;
    return std::max(0.0, double(x) + escCorrection);
}

EtaMaxResult EtaMaxAt(double U, double R, double Io, double gearEff) {
    EtaMaxResult r;
    r.IetaMax = std::sqrt(U * Io / R);
    r.IPmax = (U + R * Io) / (2 * R);
    r.PmaxRef = U * r.IPmax / 2.1;
    double loss = 1 - std::sqrt(R * Io / U);
    r.EtaMax = loss * loss * gearEff;
    return r;
}

OptimumSizing SizeOptimum(const Drive& d, double IetaGraph, double DPratio, PropUnit unit) {
    OptimumSizing o;
    o.motor = MotorAt(d, 1.05 * IetaGraph, 0);
    double power = o.motor.Pout;
    double n = o.motor.Rpm / d.TotalRatio;
    o.PropRpm = n;
    if (!(n > 0 && power > 0)) {
        return o; // the motor gives no power here: nothing to size
    }
    // Two blades with Kp 1; FactorPin does not enter the sizing.
    double D =
        std::pow(power * DPratio / (kPropPowerLaw * 1 * 2) / (n * n * n) / d.AirDensity, 1.0 / 5);
    double H = D / DPratio;
    if (unit == PropUnit::Inch) {
        double dIn = D / kMetresPerInch;
        double hIn = H / kMetresPerInch;
        if (dIn > 7) {
            dIn = std::floor(dIn + 0.5);
            hIn = std::floor(hIn + 0.5);
        } else {
            dIn = std::floor(10 * dIn + 0.5) * 0.1;
            hIn = std::floor(10 * hIn + 0.5) * 0.1;
        }
        // A very fast motor may want less than the grid's step; the smallest
        // step stands in, as a propeller of no size absorbs nothing.
        D = std::max(dIn, 0.1) * kMetresPerInch;
        H = std::max(hIn, 0.1) * kMetresPerInch;
    }
    PropRecord p;
    p.Diameter = static_cast<float>(std::max(FormatReadBack(D, "0.0000"), 0.0001));
    p.Pitch = static_cast<float>(std::max(FormatReadBack(H, "0.0000"), 0.0001));
    p.Blades = 2;
    p.Kpower = 1;
    o.sized = true;
    o.Diameter = p.Diameter;
    o.Pitch = p.Pitch;
    o.N100W = static_cast<float>(PropRpm100W(d.FactorPin, p));
    return o;
}

double StdAtmosphereTemp(double h) {
    return 15 - 0.006492255 * h;
}

double AirDensityAt(double h, double T) {
    return 1.2922 * std::pow(10.0, -h / 18400) * 273.15 / (T + 273.15);
}

} // namespace ziru
