#include "model/chain.h"

#include <algorithm>

namespace ziru {

namespace {

int clampTo(int value, ScrollRange r) {
    return std::clamp(value, std::min(r.min, r.max), std::max(r.min, r.max));
}

// Same size and coefficients: the propeller shown is the one the
// preselection sized, not an edited copy of it.
bool sameGeometry(const PropRecord& a, const PropRecord& b) {
    return a.Diameter == b.Diameter && a.Pitch == b.Pitch && a.Blades == b.Blades &&
           a.Kpower == b.Kpower && a.K2 == b.K2;
}

Selection reselectGeneric(const Setup& in, const Preselection& pre) {
    Selection s;
    s.source = PropKind::Generic;
    s.range = {1, 10};
    if (in.mode == ChangeMode::Auto) {
        // No generic propeller with an operating point: stay where the user was.
        int best = pre.BestGenericIdx > 0 ? pre.BestGenericIdx : in.propIdx;
        s.propIdx = static_cast<int16_t>(clampTo(best, s.range));
        s.prop = pre.generic[s.propIdx];
    } else {
        // Kept as it is, even with values typed by hand; a propeller of no
        // size (none came back with the setup) is the family's at its place.
        s.propIdx = static_cast<int16_t>(clampTo(in.propIdx, s.range));
        s.prop = in.prop.Diameter > 0 ? in.prop : pre.generic[s.propIdx];
    }
    s.scrollValue = s.propIdx;
    s.peakEff = IsBestGeneric(pre, s.prop, s.propIdx);
    return s;
}

Selection reselectLibrary(const Setup& in, const Preselection& pre, const Catalog& catalog) {
    Selection s;
    s.source = PropKind::Library;
    s.range = LibraryScrollRange(pre);
    int idx = in.propIdx;
    if (in.mode == ChangeMode::Restore) {
        // Where it was, wherever the window now lies.
        s.range.min = std::min(s.range.min, std::max(idx, 1));
        s.range.max = std::max(s.range.max, std::min(idx, int(in.library.count)));
    } else if (in.mode != ChangeMode::ToKeep) {
        if (pre.BestLibIdx > 0) {
            idx = pre.BestLibIdx;
        }
    } else if (in.prop.N100W < pre.LibMaxN100W) {
        idx = pre.LibMaxIdx; // heavier than the last suitable propeller
    } else if (in.prop.N100W > pre.LibMinN100W) {
        idx = pre.LibMinIdx; // lighter than the first suitable one
    }
    // The position never leaves the bar's range, so that the propeller shown
    // and the bar agree.
    s.propIdx = static_cast<int16_t>(clampTo(idx, s.range));
    s.prop = catalog.PropLib[in.library.index[s.propIdx]];
    s.scrollValue = s.propIdx;
    s.peakEff = pre.BestLibIdx > 0 && s.propIdx == pre.BestLibIdx;
    return s;
}

Selection noPropeller(const Catalog& catalog) {
    Selection s;
    s.source = PropKind::Dummy;
    s.prop = catalog.PropLib[0];
    return s;
}

} // namespace

bool IsBestGeneric(const Preselection& pre, const PropRecord& prop, int position) {
    return pre.BestGenericIdx > 0 && position == pre.BestGenericIdx &&
           sameGeometry(prop, pre.generic[pre.BestGenericIdx]);
}

ScrollRange LibraryScrollRange(const Preselection& pre) {
    if (pre.LibMaxIdx < pre.LibMinIdx) {
        return {0, 0};
    }
    int min = pre.LibMinIdx;
    if (pre.BestLibIdx >= 1 && pre.BestLibIdx < min) {
        min = pre.BestLibIdx;
    }
    return {min, pre.LibMaxIdx};
}

Selection Reselect(const Setup& in, const Preselection& pre, const Catalog& catalog) {
    switch (in.source) {
    case PropKind::Generic:
        return reselectGeneric(in, pre);
    case PropKind::Library:
        return reselectLibrary(in, pre, catalog);
    case PropKind::Dummy:
        break;
    }
    return noPropeller(catalog);
}

PointInputs PointInputsOf(const Setup& in) {
    PointInputs p;
    p.TimeMotOn = in.TimeMotOn;
    p.GBeff = in.GBeff;
    p.TmaxMotor = in.TmaxMotor;
    p.Imax = in.motor.Imax;
    p.ImaxESC = in.ImaxESC;
    return p;
}

Curves CurvesOf(const Setup& in, const PreparedMotor& motor) {
    CurveInputs c;
    c.GBeff = in.GBeff;
    c.TimeMotOn = in.TimeMotOn;
    c.IPmax = motor.closed.IPmax;
    c.Imax = motor.motor.Imax;
    c.closed = motor.closed;
    return ComputeCurves(motor.drive, c);
}

ChainResult RunChain(const Setup& in, const Catalog& catalog) {
    ChainResult r;
    r.motor = PrepareMotor(in);
    r.curves = CurvesOf(in, r.motor);
    r.preselection = Preselect(in, r.motor, r.curves, catalog);
    r.selection = Reselect(in, r.preselection, catalog);
    r.point = EvaluateProp(r.motor.drive, r.selection.prop, PointInputsOf(in));
    return r;
}

} // namespace ziru
