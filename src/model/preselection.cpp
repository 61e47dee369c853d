#include "model/preselection.h"

#include "model/prop_point.h"

#include <algorithm>
#include <span>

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

void GenericPreselected(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                        Preselection& out) {
    out.DPratio = in.DPratio > 0 ? in.DPratio : in.DPratioDefault;
    out.optimum = SizeOptimum(motor.drive, curves.IetaGraph, out.DPratio, in.UnitProp);
    out.generic = in.generic;
    std::array<const PropRecord*, 10> family;
    for (int k = 1; k <= 10; ++k) {
        PropRecord& p = out.generic[k];
        // An optimum that could not be sized (a motor without power) leaves
        // the family as it was.
        if (out.optimum.sized) {
            p.Diameter = static_cast<float>(genericDiameter(k, out.optimum.Diameter));
            p.Pitch = static_cast<float>(p.Diameter / out.DPratio);
            p.Kpower = 1;
            p.N100W = static_cast<float>(PropRpm100W(in.FactorPin, p));
        }
        family[k - 1] = &p;
    }
    std::array<Solution, 10> solutions;
    SolveMany(motor.drive, family, in.TimeMotOn, solutions);
    double best = 0;
    for (int k = 1; k <= 10; ++k) {
        const Solution& solution = solutions[k - 1];
        if (FaultOf(solution) == PointFault::None && solution.Eta > best) {
            best = solution.Eta;
            out.BestGenericIdx = static_cast<int16_t>(k);
        }
    }
}

void LibraryPreselected(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                        const Catalog& catalog, Preselection& out, std::span<Solution> walked) {
    const FilteredList& list = in.library;
    out.LibMaxIdx = list.count;
    out.LibMinIdx = 1;
    out.LibMinN100W = in.LibMinN100W;
    out.LibMaxN100W = in.LibMaxN100W;
    const double optimumN100W = out.optimum.sized ? out.optimum.N100W : 0;
    double best = 0;
    // Solved a few at a time, ahead of the walk; the walk may stop before
    // using the last ones.
    constexpr int kAhead = 8;
    std::array<const PropRecord*, kAhead> ahead;
    std::array<Solution, kAhead> solutions;
    for (int i = 1; i <= list.count; ++i) {
        const PropRecord& p = catalog.PropLib[list.index[i]];
        const int slot = (i - 1) % kAhead;
        if (slot == 0) {
            int count = std::min(kAhead, list.count - i + 1);
            for (int k = 0; k < count; ++k) {
                ahead[k] = &catalog.PropLib[list.index[i + k]];
            }
            SolveMany(motor.drive, std::span(ahead.data(), count), in.TimeMotOn,
                      std::span(solutions.data(), count));
        }
        const Solution& solution = solutions[slot];
        if (static_cast<size_t>(i) < walked.size()) {
            walked[i] = solution;
        }
        const PointFault fault = FaultOf(solution);
        if (fault == PointFault::None && solution.Eta > best) {
            best = solution.Eta;
            out.BestLibIdx = static_cast<int16_t>(i);
        }
        // Needing more than 1.5 times the optimum's speed to absorb 100 W:
        // too light for this motor.
        if (double(p.N100W) / optimumN100W > 1.5) {
            out.LibMinIdx = static_cast<int16_t>(i);
            out.LibMinN100W = p.N100W;
        }
        // The first propeller that overloads the motor ends the window: past
        // the end of the efficiency curve, too hot, or more than it can turn.
        bool overloads = fault == PointFault::None ? solution.Current > curves.IetaLineEnd ||
                                                         solution.motor.Tmotor > in.TmaxMotor
                                                   : fault != PointFault::Overspeed;
        if (overloads) {
            out.LibMaxIdx = static_cast<int16_t>(i);
            out.LibMaxN100W = p.N100W;
            break;
        }
    }
}

Preselection Preselect(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                       const Catalog& catalog) {
    Preselection out;
    GenericPreselected(in, motor, curves, out);
    LibraryPreselected(in, motor, curves, catalog, out);
    return out;
}

} // namespace ziru
