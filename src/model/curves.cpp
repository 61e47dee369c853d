#include "model/curves.h"

#include "model/setup.h"

#include <algorithm>
#include <cmath>

namespace ziru {

double SampleCurrent(const Curves& c, double IoBat, int i) {
    double I = c.GraphImax * i / 200.0;
    return I < IoBat ? IoBat : I;
}

Curves ComputeCurves(const Drive& d, const CurveInputs& in) {
    Curves c;
    // The current axis ends at maximum output power, or at three times the
    // rated current when that is smaller.
    c.GraphImax = static_cast<float>(in.IPmax > 3.0 * in.Imax ? 3.0 * in.Imax : in.IPmax);
    c.EtaMax = in.closed.EtaMax;
    c.IetaMax = in.closed.IetaMax;
    auto efficiency = [&](const MotorState& m) {
        return ShaftEfficiency(in.GBeff, d.GearEff, m.Pin, m.Pout);
    };

    c.CurveFirst = static_cast<int32_t>(std::floor(50 * d.IoBat / c.GraphImax));
    if (!(c.CurveFirst >= 0 && c.CurveFirst <= 200)) {
        c.CurveFirst = 0; // an empty current axis: draw from the origin
    }
    MotorState reference = MotorAt(d, 0, 0);
    const double rpm0 = reference.Rpm;
    c.CurvePout[0] = reference.Pout;
    c.last = reference;

    // Cold motor: a very short run, on a grid of 100 steps.
    c.EtaMax = 0;
    for (int i = c.CurveFirst; i <= 100; ++i) {
        double I = std::max(c.GraphImax * i / 100.0, d.IoBat);
        MotorState state = MotorAt(d, I, 0);
        double eta = efficiency(state);
        // Beyond where the motor's state makes sense the cold curve ends.
        if (!(eta >= 0 && eta <= 1) || Collapsed(d, state)) {
            break;
        }
        c.last = state;
        c.CurvePout[i] = c.last.Pout;
        if (eta >= c.EtaMax && eta < 0.99) {
            c.EtaMax = eta;
            c.IetaMax = I;
        }
        c.cold.add({I, 100 * eta, false});
    }

    // After the motor-on time: the sample tables, and the end of the range
    // worth running (the lower graph stops there).
    const double heating = HeatingShare(d, in.TimeMotOn);
    double previousEta = 0;
    bool endFound = false;
    c.CurveLast = 200;
    c.reached = c.CurveFirst;
    for (int i = c.CurveFirst; i <= 200; ++i) {
        double I = SampleCurrent(c, d.IoBat, i);
        MotorState state = MotorAt(d, I, heating);
        double eta = efficiency(state);
        if (!(eta >= 0 && eta <= 1) || Collapsed(d, state)) {
            // Beyond where the motor's state makes sense: the curves end
            // at the last sample that does.
            if (!endFound) {
                c.CurveLast = std::max(c.CurveFirst, i - 1);
            }
            break;
        }
        c.reached = i;
        if (I == d.IoBat) {
            c.CurveFirst = i; // ends as the last sample at the no-load current
        }
        c.last = state;
        c.CurvePout[i] = c.last.Pout;
        c.CurveTemp[i] = c.last.Tmotor;
        c.CurveEta[i] = eta;
        c.CurveRpmProp[i] = c.last.Rpm / d.TotalRatio;
        c.CurveRpmMotor[i] = c.last.Rpm;
        if (eta >= c.EtaMaxWarm) {
            c.EtaMaxWarm = eta;
            c.IetaGraph = I;
        }
        if (i >= 21 && eta < previousEta) {
            if (!endFound && eta < 0.505) {
                endFound = true;
                c.CurveLast = i;
            }
            if (!endFound && c.CurvePout[i] <= c.CurvePout[i - 1]) {
                endFound = true;
                c.CurveLast = i;
            }
            if (eta < 0.01) {
                break;
            }
        }
        bool joined = i != c.CurveFirst && (eta > 0.5 || eta > previousEta);
        if (joined) {
            c.IetaLineEnd = I;
        }
        c.warm.add({I, 100 * eta, joined});
        previousEta = eta;
    }

    // Speed drop against the no-load speed, where it stays above the efficiency.
    if (rpm0 > 0) {
        for (int i = c.CurveFirst; i <= c.reached; i += 2) {
            double ratio = c.CurveRpmMotor[i] / rpm0;
            if (ratio < c.CurveEta[i]) {
                break;
            }
            c.speedDrop.add({c.GraphImax * i / 200.0, 100 * ratio, false});
        }
    }
    return c;
}

} // namespace ziru
