#include "ui/main/prop_preselection.h"

#include "core/motor_model.h"
#include "ui/main/operating_point.h"

#include <array>

namespace ziru {

namespace {

// Diameter of each generic propeller against the optimum's, a geometric
// series of ratio about 1.0466 around it.
double genericDiameter(int k, double d0) {
    switch (k) {
    case 1:
        return d0 / 1.2;
    case 2:
        return d0 / 1.1;
    case 3:
        return d0 / 1.0466;
    case 4:
        return d0;
    case 5:
        return d0 * 1.0466;
    case 6:
        return d0 * 1.0954;
    case 7:
        return d0 * 1.1465;
    case 8:
        return d0 * 1.2;
    case 9:
        return d0 * 1.256;
    default:
        return d0 * 1.3145;
    }
}

} // namespace

void GenericPreselected(AppState& s) {
    s.PropRpm = SizeOptimumProp(s);
    double d0 = s.OptProp.Diameter;
    double best = 0;
    for (int k = 1; k <= 10; ++k) {
        PropRecord& p = s.GenericProps[k];
        // An optimum that could not be sized (a motor without power) leaves
        // the family as it was.
        if (d0 > 0) {
            p.Diameter = static_cast<float>(genericDiameter(k, d0));
            p.Pitch = static_cast<float>(p.Diameter / s.DPratio);
            p.Kpower = 1;
            p.N100W = static_cast<float>(PropRpm100W(s, p));
        }
        s.ZiruProp = p;
        SolveIntoResults(s, s.TimeMotOn);
        if (s.OpEta > best) {
            best = s.OpEta;
            s.BestGenericIdx = static_cast<int16_t>(k);
        }
    }
}

void LibraryPreselected(AppState& s) {
    s.LibMaxIdx = s.FilteredCount;
    s.LibMinIdx = 1;
    double best = 0;
    for (int i = 1; i <= s.FilteredCount; ++i) {
        const PropRecord& p = s.FilteredProps[i];
        s.ZiruProp = p;
        SolveIntoResults(s, s.TimeMotOn);
        if (s.OpEta > best) {
            best = s.OpEta;
            s.BestLibIdx = static_cast<int16_t>(i);
        }
        // Needing more than 1.5 times the optimum's speed to absorb 100 W:
        // too light for this motor.
        if (double(p.N100W) / s.OptProp.N100W > 1.5) {
            s.LibMinIdx = static_cast<int16_t>(i);
            s.LibMinN100W = p.N100W;
        }
        // The first propeller that overloads the motor ends the window.
        if (s.OpCurrent > s.IetaLineEnd || s.Tmotor > s.TmaxMotor) {
            s.LibMaxIdx = static_cast<int16_t>(i);
            s.LibMaxN100W = p.N100W;
            break;
        }
    }
}

} // namespace ziru
