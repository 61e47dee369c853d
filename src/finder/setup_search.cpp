#include "finder/setup_search.h"

#include "core/motor_model.h"
#include "model/battery_packs.h"
#include "model/esc_rating.h"

#include <algorithm>

namespace ziru {

namespace {

unsigned shortfallsOf(const FoundSetup& s, const PropRecord& prop, const FinderTarget& target) {
    const PropPoint& p = s.point;
    unsigned bits = 0;
    if (p.OpThrust < target.Thrust) {
        bits |= kThrustShort;
    }
    if (s.PitchSpeed < target.PitchSpeed) {
        bits |= kPitchSpeedShort;
    }
    if (p.overImax) {
        bits |= kOverMotorImax;
    }
    if (p.overImaxESC) {
        bits |= kOverEscImax;
    }
    if (p.hot) {
        bits |= kTooHot;
    }
    if (target.MaxDiameter > 0 && prop.Diameter > target.MaxDiameter) {
        bits |= kTooLarge;
    }
    return bits;
}

// A propeller the main window keeps where the finder puts it: inside the
// window of suitable propellers, and not lighter or heavier than its ends
// (the list is not strictly ordered by load), so that the recomputation
// that follows keeps it with the "To keep #" mode.
bool keptAt(const Preselection& pre, const PropRecord& prop, int position) {
    if (position < pre.LibMinIdx || position > pre.LibMaxIdx) {
        return false;
    }
    const bool minFound = pre.LibMinN100W > 0;
    return prop.N100W >= pre.LibMaxN100W && (!minFound || prop.N100W <= pre.LibMinN100W);
}

FoundSetup foundSetup(const FinderInputs& in, const Setup& setup, int motor, int cells,
                      int position, int entry) {
    FoundSetup f;
    f.motor = motor;
    f.pack = in.pack;
    f.cells = cells;
    f.position = position;
    f.propEntry = entry;
    f.Vbat = setup.Vbat;
    f.ImaxESC = setup.ImaxESC;
    f.MotorMass = double(setup.motor.We) + setup.motor.AddWeight;
    return f;
}

// The figures the ranking reads, from the point after the motor-on time, as
// the full point has them.
PropPoint provisionalPoint(const Solution& warm, const PointInputs& in) {
    PropPoint p;
    p.warm = warm;
    p.OpThrust = warm.Thrust;
    p.OpCurrent = warm.Current;
    p.PropPower = warm.PropPower;
    p.OpEta = warm.Eta;
    p.PropRpm = warm.PropRpm;
    p.Tmotor = warm.motor.Tmotor;
    JudgeLimits(p, in);
    return p;
}

// Pitch speed, pack mass and shortfalls from the point.
void describe(FoundSetup& f, const PropRecord& prop, const FinderInputs& in) {
    f.PitchSpeed = double(prop.Pitch) * f.point.PropRpm / 60;
    f.PackMass = PackMassFor(in.pack, f.cells, f.point.OpCurrent, in.FlightMinutes, in.WotPercent);
    f.shortfalls = shortfallsOf(f, prop, in.target);
}

} // namespace

void TopSetups::offer(const FoundSetup& setup) {
    auto at = std::upper_bound(
        setups_.begin(), setups_.end(), setup,
        [this](const FoundSetup& a, const FoundSetup& b) { return RanksBefore(a, b, target_); });
    if (static_cast<size_t>(at - setups_.begin()) >= size_) {
        return;
    }
    setups_.insert(at, setup);
    if (setups_.size() > size_) {
        setups_.pop_back();
    }
}

bool TopSetups::admits(const FoundSetup& setup) const {
    return setups_.size() < size_ || RanksBefore(setup, setups_.back(), target_);
}

Setup SetupFor(const FinderInputs& in, const Catalog& catalog, int motor, int cells) {
    Setup s = in.base;
    s.motor = catalog.MotorCatalog[motor];
    if (s.motor.Rth == 0) {
        ThermalFromWeight(s.motor);
    }
    s.Vbat = PackVoltage(kBatteryPacks[in.pack], cells);
    if (s.TimeMotOn == 0) {
        s.TimeMotOn = 0.5f;
    }
    s.DPratio = s.DPratioDefault;
    s.ImaxESC = EscRatingAbove(s.motor.Imax);
    s.RiESC = RiESCFor(s.ImaxESC);
    s.source = PropKind::Library;
    s.mode = ChangeMode::ToKeep;
    // Ends of the window as this search finds them, not as they were.
    s.LibMinN100W = 0;
    s.LibMaxN100W = 0;
    return s;
}

bool Tolerates(const PreparedMotor& p) {
    return MotorTurns(p.drive) && (p.motor.Imax <= 0 || p.closed.IetaMax <= p.motor.Imax) &&
           p.drive.Kv * p.drive.Vbat / p.TotalRatio < kMaxPropRpm;
}

int SearchMotorPack(const FinderInputs& in, const Catalog& catalog, int motor, int cells,
                    TopSetups& top) {
    const Setup setup = SetupFor(in, catalog, motor, cells);
    const PreparedMotor prepared = PrepareMotor(setup);
    if (!Tolerates(prepared)) {
        return 0;
    }
    const Curves curves = CurvesOf(setup, prepared);
    // Only the library window is needed, and of the generic family only the
    // optimum it compares with.
    Preselection pre;
    pre.optimum = SizeOptimum(prepared.drive, curves.IetaGraph, setup.DPratio, setup.UnitProp);
    thread_local std::vector<Solution> walked(kPropSlots);
    LibraryPreselected(setup, prepared, curves, catalog, pre, walked);
    const PointInputs pointInputs = PointInputsOf(setup);
    int ranked = 0;
    for (int position = pre.LibMinIdx; position <= pre.LibMaxIdx; ++position) {
        const int entry = setup.library.index[position];
        const PropRecord& prop = catalog.PropLib[entry];
        const Solution& warm = walked[position];
        if (!keptAt(pre, prop, position) || FaultOf(warm) != PointFault::None ||
            prop.Pitch < kNoLoadPitch) {
            continue;
        }
        ++ranked;
        // The walk solved the point after the motor-on time, which is all
        // the ranking reads: the full point only for a setup that enters
        // the list.
        FoundSetup f = foundSetup(in, setup, motor, cells, position, entry);
        f.point = provisionalPoint(warm, pointInputs);
        describe(f, prop, in);
        if (!top.admits(f)) {
            continue;
        }
        f.point = EvaluateProp(prepared.drive, prop, pointInputs);
        if (f.point.valid()) {
            describe(f, prop, in);
            top.offer(f);
        }
    }
    return ranked;
}

} // namespace ziru
