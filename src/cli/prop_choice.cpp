/*
 * Sets the propeller of a command on both sides of the chain. Before the chain, ChoosePropKind
 * sets PropSource. After it, ChooseProp replaces CurProp with the library name or generic size
 * that was asked for. Any values of one's own are then checked field by field through InputCheck,
 * which records warnings and corrections in the notes. A new point is evaluated and copied into
 * the state only when something was asked for; otherwise the chain's point is returned untouched.
 */
#include "cli/prop_choice.h"

#include "catalog/prop_library.h"
#include "cli/calc_error.h"
#include "cli/figures.h"
#include "cli/input_check.h"
#include "cli/lookup.h"
#include "cli/number_option.h"
#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "model/state_bridge.h"

#include <cmath>

namespace ziru {

namespace {

// Two lengths equal to the millimetre once rounded to 4 decimals.
bool sameLength(double a, double b) {
    // Both values are rounded through the 4-decimal format before comparing. For example, 0.25401
    // and 0.25449 become 0.2540 and 0.2545, a difference of 0.0005, so they count as equal.
    return std::abs(FormatReadBack(a, "0.0000") - FormatReadBack(b, "0.0000")) < 0.001;
}

void chooseLibrary(AppState& s, const std::string& name) {
    const int entry = FindProp(*s.Catalog, name);
    // Positions in the filtered list start at 1; the matching position becomes PropIdx.
    for (int k = 1; k <= s.FilteredCount; ++k) {
        if (s.FilteredProps[k] == entry) {
            s.PropIdx = static_cast<int16_t>(k);
            s.CurProp = FilteredProp(s, k);
            return;
        }
    }
    // The entry exists in the library but not in the filtered list, so the brand filter is what
    // excluded it.
    throw CalcError("\"" + PropName(s.Catalog->PropLib[entry]) + "\" is not of brand " +
                    s.BrandFilter);
}

void chooseGeneric(AppState& s, const std::string& number) {
    const std::optional<double> n = ParseOptionNumber(number);
    // Only whole sizes from 1 to 10 pass: "3.5", "0" and text that does not parse are all
    // rejected.
    if (!n || *n < 1 || *n > 10 || *n != std::floor(*n)) {
        throw CalcError("--generic takes a size from 1 to 10, not \"" + number + "\"");
    }
    s.PropIdx = static_cast<int16_t>(*n);
    s.CurProp = s.GenericProps[s.PropIdx];
}

void applyDiameter(AppState& s, double given, InputNotes& notes) {
    // The sign is dropped and the value is converted from the propeller length unit as typed.
    InputCheck v("--diameter", PropLengthTyped(s.UnitProp, std::abs(given)), notes);
    // A value equal to the current one changes nothing: no range warning is given and DPratio
    // keeps its value.
    if (sameLength(v.value(), s.CurProp.Diameter)) {
        return;
    }
    if (v.value() < kPropDiameterRange.min) {
        v.correct(kPropDiameterRange.min, Lines("warning : Propeller diameter too small",
                                                "around 2 cm (0.8 inch) will be selected"));
    } else if (v.value() > kPropDiameterRange.max) {
        v.correct(kPropDiameterRange.max, Lines("warning : Propeller diameter out of range",
                                                "around 1.60 m (63 inch) will be selected"));
    }
    // The ratio uses the clamped diameter against the current pitch; for example, 0.25 over 0.3
    // gives 0.83, below 0.9, which warns but keeps the value.
    s.DPratio = v.value() / s.CurProp.Pitch;
    if (s.DPratio < 0.9) {
        v.warn("warning : Propeller diameter seems low vs the pitch");
    } else if (s.DPratio > 10) {
        v.warn("warning : Propeller diameter seems high vs the pitch");
    }
    s.CurProp.Diameter = v.single();
}

void applyPitch(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--pitch", PropLengthTyped(s.UnitProp, std::abs(given)), notes);
    // The upper limit is checked first. A pitch below the minimum is set to the minimum and
    // returns early, skipping both the equality test and the ratio check.
    if (v.value() > kPropPitchRange.max) {
        v.correct(kPropPitchRange.max,
                  Lines("warning : Propeller pitch out of range",
                        "Pitch = " + PropLength(s, kPropPitchRange.max).text + " " +
                            PropLengthUnit(s) + " will be selected as the upper limit"));
    }
    if (v.value() < kPropPitchRange.min) {
        v.correct(kPropPitchRange.min, "warning : Propeller pitch = 0 : quasi no load test");
        s.CurProp.Pitch = static_cast<float>(kPropPitchRange.min);
        return;
    }
    // The comparison is made after clamping, so a value clamped to the current pitch changes
    // nothing.
    if (sameLength(v.value(), s.CurProp.Pitch)) {
        return;
    }
    // The diameter applied just before is already in CurProp, so the ratio check sees the new
    // diameter.
    s.DPratio = s.CurProp.Diameter / v.value();
    if (s.DPratio < 0.9) {
        v.warn("warning : Propeller pitch seems high vs the diameter");
    } else if (s.DPratio > 10) {
        v.warn("warning : Propeller pitch seems low vs the diameter");
    }
    s.CurProp.Pitch = v.single();
}

void applyBlades(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--blades", given, notes); // the sign is kept: a negative count is too low
    // Rounding is half up: 2.5 becomes 3, and -0.4 becomes 0, which the next check then raises to
    // the minimum.
    if (const double whole = std::floor(v.value() + 0.5); whole != v.value()) {
        v.correct(whole, "a whole number of blades is taken");
    }
    if (v.value() <= 0) {
        v.correct(kBladesRange.min, "warning : minimum is 1 blade");
    } else if (v.value() > kBladesRange.max) {
        v.correct(kBladesRange.max, "warning : maximum is 10 blades");
    }
    s.CurProp.Blades = static_cast<int32_t>(v.value());
}

// Kp and K2 share their limits and messages.
float coefficient(const char* option, double given, InputNotes& notes) {
    InputCheck v(option, given, notes);
    // Coefficients lose their sign before the range check, so -1.5 is taken as 1.5.
    v.absolute();
    if (v.value() < kPropCoefficientRange.min) {
        v.correct(kPropCoefficientRange.min, "warning : minimum range is K = 0.4");
    } else if (v.value() > kPropCoefficientRange.max) {
        v.correct(kPropCoefficientRange.max, "warning : maximum range is K = 2");
    }
    return v.single();
}

void applyOwnGeometry(AppState& s, const PropOptions& o, InputNotes& notes) {
    // Diameter goes before pitch so that the pitch's D/P warning is judged against the new
    // diameter.
    if (o.diameter) {
        applyDiameter(s, *o.diameter, notes);
    }
    if (o.pitch) {
        applyPitch(s, *o.pitch, notes);
    }
    if (o.blades) {
        applyBlades(s, *o.blades, notes);
    }
    if (o.kp) {
        s.CurProp.Kpower = coefficient("--kp", *o.kp, notes);
    }
    if (o.k2) {
        s.CurProp.K2 = coefficient("--k2", *o.k2, notes);
    }
}

} // namespace

void ChoosePropKind(AppState& s, const PropOptions& o) {
    // No propeller takes precedence over any generic or own-value request.
    if (o.noProp) {
        s.PropSource = PropKind::Dummy;
    } else if (o.generic || o.ownGeometry()) {
        s.PropSource = PropKind::Generic;
    } else {
        s.PropSource = PropKind::Library;
    }
}

PropPoint ChooseProp(AppState& s, const ChainResult& chain, const PropOptions& o,
                     InputNotes& notes) {
    // A library name wins over a generic size. An empty --generic selects no size, so with no own
    // values either, the chain's point is returned as it is.
    if (o.prop) {
        chooseLibrary(s, *o.prop);
    } else if (o.generic && !o.generic->empty()) {
        chooseGeneric(s, *o.generic);
    } else if (!o.ownGeometry()) {
        return chain.point; // as the chain chose it
    }
    // Own values are applied on top of whichever propeller was just chosen, library or generic
    // alike.
    applyOwnGeometry(s, o, notes);
    PropPoint point = EvaluateProp(DriveOf(s), s.CurProp, PointInputsOf(s));
    ApplyPoint(s, point);
    return point;
}

bool PeakEffLit(const AppState& s, const Preselection& pre) {
    switch (s.PropSource) {
    case PropKind::Library:
        // A best position of 0 means the preselection found none, so the flag stays off.
        return pre.BestLibIdx > 0 && s.PropIdx == pre.BestLibIdx;
    case PropKind::Generic:
        return IsBestGeneric(pre, s.CurProp, s.PropIdx);
    case PropKind::Dummy:
        break;
    }
    // The dummy kind, and any kind not handled above, is never lit.
    return false;
}

} // namespace ziru
