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

bool Collapsed(const Drive& d, const MotorState& m) {
    // A few parts per million below ambient are rounding, not cooling.
    return !(m.Tmotor >= d.Tamb - 1e-6 * (1 + std::abs(d.Tamb)) && m.Rcircuit > 0);
}

double HeatingShare(const Drive& d, double t) {
    return t == 0 ? 0.0 : 1 - std::exp(-t / d.TauTh);
}

namespace {

// What every evaluation of the motor at one drive and one time shares,
// computed once: the same operations on the same values as MotorAt writes
// them, so the results are identical.
struct MotorConstants {
    explicit MotorConstants(const Drive& d, double heating)
        : d(d), heating(heating), supplyR(d.RiESC + d.Ribat), dropPerVolt(d.Vbat / 50.0),
          dropPerAmp(0.1 * d.RiESC), coldR(RppAt(d, d.Tamb) + d.RiESC) {}

    const Drive& d;
    double heating;
    double supplyR;     // ohm, ESC and supply in series
    double dropPerVolt; // V, the voltage part of Vdrop
    double dropPerAmp;  // V/A, the current part of Vdrop
    double coldR;       // ohm, winding at ambient plus the ESC
};

MotorState motorAt(const MotorConstants& k, double I) {
    const Drive& d = k.d;
    MotorState m;
    double U = d.DutyFactor * (d.Vbat - k.supplyR * (I + d.Iesc));
    m.Vdrop = static_cast<float>(k.dropPerVolt + k.dropPerAmp * I);
    m.Pin = U * I;
    m.Tmotor = d.Tamb;
    m.Rcircuit = k.coldR;
    for (int pass = 0; pass < 3; ++pass) {
        m.E = std::max(0.0, U - d.RmFactor * m.Rcircuit * I - m.Vdrop);
        m.Pout = m.E * (I - d.IoBat);
        // The ESC's own resistive loss does not heat the motor.
        double loss = (m.Pin - m.Pout) - d.RiESC * I * I;
        m.Tmotor = d.Tamb + d.Rth * loss * k.heating;
        double R = RppAt(d, m.Tmotor) + d.RiESC;
        bool settled = R == m.Rcircuit; // the next passes would repeat this one
        m.Rcircuit = R;
        if (settled) {
            break;
        }
    }
    m.Rpm = d.Kv * m.E;
    return m;
}

} // namespace

MotorState MotorAt(const Drive& d, double I, double heating) {
    return motorAt(MotorConstants(d, heating), I);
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

namespace {

// One relaxation pass of the solver at propeller speed n: the load, the
// current, the motor there, and the next speed. False once converged.
bool solverPass(const MotorConstants& motor, double kQ, const PropRecord& prop, double& n,
                Solution& out) {
    const Drive& d = motor.d;
    PropLoadResult load =
        PropLoadAt(d, prop.Kpower, prop.K2, prop.Pitch, prop.Diameter, n, prop.Blades);
    out.PropPower = load.Power;
    out.Torque = load.Torque;
    out.Thrust = load.Thrust;
    out.Current = d.IoBat + load.Torque / kQ;
    out.motor = motorAt(motor, out.Current);
    out.collapsed = out.collapsed || Collapsed(d, out.motor);
    out.MotorRpm = out.motor.Rpm;
    out.PropRpm = out.motor.Rpm / d.TotalRatio;
    n = (4 * n + out.PropRpm) / 5; // relaxation
    ++out.Passes;
    out.converged = std::abs(n - out.PropRpm) / n < 1.0 / 2000;
    return !out.converged;
}

double torquePerAmp(const Drive& d) {
    return d.GearEff * kTorquePerWatt * d.TotalRatio / d.Kv; // mN.m per A
}

double startSpeed(const Drive& d) {
    return (d.Vbat / 2.0) * d.Kv / d.TotalRatio;
}

void finish(Solution& out) {
    if (out.Passes > 0) {
        out.Eta = out.motor.Pin == 0 ? 0.0 : out.motor.Pout / out.motor.Pin;
    }
}

} // namespace

Solution Solve(const Drive& d, const PropRecord& prop, double t) {
    Solution out;
    const MotorConstants motor(d, HeatingShare(d, t));
    const double kQ = torquePerAmp(d);
    double n = startSpeed(d);
    for (int pass = 0; pass < kMaxSolverPasses; ++pass) {
        if (n > kMaxPropRpm || !solverPass(motor, kQ, prop, n, out)) {
            break;
        }
    }
    finish(out);
    return out;
}

namespace {

constexpr size_t kLanes = 8;

// Up to kLanes propellers solved side by side, one relaxation pass of each
// at a time, every step of a pass written across the lanes: the steps of
// different propellers do not depend on each other, so the processor
// overlaps them. Each lane does exactly the operations of Solve, in the same
// order, on the same values.
class Lanes {
public:
    Lanes(const MotorConstants& motor, double kQ) : m_(motor), d_(motor.d), kQ_(kQ) {}

    void solve(std::span<const PropRecord* const> props, std::span<Solution> out) {
        count_ = props.size();
        // Lanes beyond the count repeat the first propeller, so that every
        // step runs over all lanes alike; their results are not kept.
        for (size_t l = 0; l < kLanes; ++l) {
            load(l, *props[l < count_ ? l : 0]);
            running_[l] = l < count_;
        }
        for (size_t l = 0; l < count_; ++l) {
            out[l] = Solution{};
        }
        for (int pass = 0; pass < kMaxSolverPasses && anyRunning(); ++pass) {
            propLoad();
            motorState();
            relax(out);
        }
        for (size_t l = 0; l < count_; ++l) {
            finish(out[l]);
        }
    }

private:
    void load(size_t l, const PropRecord& p) {
        // The load law's factors that do not depend on the speed.
        double D = std::abs(double(p.Diameter));
        double H = p.Pitch;
        if (D == 0) {
            D = 0.001;
            H = 0.001;
        }
        areaFactor_[l] = d_.AirDensity * p.Kpower * D * D * D;
        blades_[l] = p.Blades;
        pitch_[l] = H;
        diameter_[l] = D;
        k2_[l] = p.K2;
        thrustPitch_[l] = H / D > 0.6 ? 0.6 * D : H;
        n_[l] = startSpeed(d_);
    }

    bool anyRunning() {
        bool any = false;
        for (size_t l = 0; l < count_; ++l) {
            running_[l] = running_[l] && n_[l] <= kMaxPropRpm;
            any = any || running_[l];
        }
        return any;
    }

    void propLoad() {
        for (size_t l = 0; l < kLanes; ++l) {
            double n = n_[l];
            double A = areaFactor_[l] * n * n * blades_[l];
            power_[l] = d_.PowerConstant * A * pitch_[l] * diameter_[l] * n;
            torque_[l] = n == 0 ? 0.0 : power_[l] / n * kTorquePerWatt;
            thrust_[l] = 0.00302 * A * k2_[l] * thrustPitch_[l];
            current_[l] = d_.IoBat + torque_[l] / kQ_;
        }
    }

    void motorState() {
        for (size_t l = 0; l < kLanes; ++l) {
            double I = current_[l];
            U_[l] = d_.DutyFactor * (d_.Vbat - m_.supplyR * (I + d_.Iesc));
            vdrop_[l] = static_cast<float>(m_.dropPerVolt + m_.dropPerAmp * I);
            pin_[l] = U_[l] * I;
            tmotor_[l] = d_.Tamb;
            rc_[l] = m_.coldR;
        }
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t l = 0; l < kLanes; ++l) {
                double I = current_[l];
                E_[l] = std::max(0.0, U_[l] - d_.RmFactor * rc_[l] * I - vdrop_[l]);
                pout_[l] = E_[l] * (I - d_.IoBat);
                double loss = (pin_[l] - pout_[l]) - d_.RiESC * I * I;
                tmotor_[l] = d_.Tamb + d_.Rth * loss * m_.heating;
                rc_[l] = RppAt(d_, tmotor_[l]) + d_.RiESC;
            }
        }
    }

    void relax(std::span<Solution> out) {
        for (size_t l = 0; l < count_; ++l) {
            if (!running_[l]) {
                continue;
            }
            Solution& o = out[l];
            o.PropPower = power_[l];
            o.Torque = torque_[l];
            o.Thrust = thrust_[l];
            o.Current = current_[l];
            MotorState& ms = o.motor;
            ms.Pin = pin_[l];
            ms.Pout = pout_[l];
            ms.E = E_[l];
            ms.Tmotor = tmotor_[l];
            ms.Vdrop = vdrop_[l];
            ms.Rcircuit = rc_[l];
            ms.Rpm = d_.Kv * E_[l];
            o.collapsed = o.collapsed || Collapsed(d_, ms);
            o.MotorRpm = ms.Rpm;
            o.PropRpm = ms.Rpm / d_.TotalRatio;
            double n = (4 * n_[l] + o.PropRpm) / 5; // relaxation
            n_[l] = n;
            ++o.Passes;
            o.converged = std::abs(n - o.PropRpm) / n < 1.0 / 2000;
            running_[l] = !o.converged;
        }
    }

    const MotorConstants& m_;
    const Drive& d_;
    double kQ_;
    size_t count_ = 0;
    bool running_[kLanes] = {};
    double n_[kLanes] = {};
    double areaFactor_[kLanes] = {}, blades_[kLanes] = {}, pitch_[kLanes] = {};
    double diameter_[kLanes] = {}, k2_[kLanes] = {}, thrustPitch_[kLanes] = {};
    double power_[kLanes] = {}, torque_[kLanes] = {}, thrust_[kLanes] = {};
    double current_[kLanes] = {};
    double U_[kLanes] = {}, vdrop_[kLanes] = {}, pin_[kLanes] = {}, pout_[kLanes] = {};
    double E_[kLanes] = {}, tmotor_[kLanes] = {}, rc_[kLanes] = {};
};

} // namespace

void SolveMany(const Drive& d, std::span<const PropRecord* const> props, double t,
               std::span<Solution> out) {
    const MotorConstants motor(d, HeatingShare(d, t));
    Lanes lanes(motor, torquePerAmp(d));
    for (size_t base = 0; base < props.size(); base += kLanes) {
        const size_t count = std::min(kLanes, props.size() - base);
        lanes.solve(props.subspan(base, count), out.subspan(base, count));
    }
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
    if (!(R * Io < U)) {
        // The no-load current alone takes the whole supply across the
        // winding: the motor does not turn, and has no efficiency.
        r.IetaMax = 0;
        r.EtaMax = 0;
    }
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
