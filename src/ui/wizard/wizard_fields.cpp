/*
 * Turns each committed wizard text field into a stored plane value. The text is parsed with ','
 * read as '.' and its sign dropped, converted from the user's unit by the wizard_units helpers,
 * brought into its range and written into w.s.PlaneData, or into w.s for the two ratios. Weight
 * and Czmax outside their range show a message naming the limit crossed, while the other fields
 * are clamped silently. The propeller and motor counts may offer to make the other count equal,
 * and clearance and span are checked against each other from both fields. Recalculation is left to
 * the caller.
 */
#include "ui/wizard/wizard_fields.h"

#include "core/formats.h"
#include "wizard/plane_limits.h"
#include "wizard/plane_messages.h"
#include "wizard/wizard_units.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace ziru {

namespace {

// The magnitude of a real-valued field; no number reads as 0.
double typedMagnitude(const TextBox& field) {
    // Commas become dots first, so "1,5" reads as 1.5. The absolute value turns "-3" into 3.
    return std::abs(ParseLeadingNumber(ReplaceChar(field.text(), ',', '.')));
}

float clampedTo(double value, ValueRange range) {
    // Clamps in double against the range bounds and only then narrows to the float the plane
    // stores, so a value below range.min is stored as range.min.
    return static_cast<float>(std::clamp(value, range.min, range.max));
}

// A count field: the whole text a number, rounded (ties to even), its
// magnitude within `range`. Text that is no number keeps `current`.
int32_t typedCount(const TextBox& field, ValueRange range, int32_t current) {
    // Empty when the whole text is not a whole number. Keeping `current` then means a typo leaves
    // the count as it was instead of resetting it.
    const std::optional<int32_t> typed = LocaleWholeNumber(field.text());
    if (!typed) {
        return current;
    }
    // Widened to double to compare with the range's double bounds, so "-3" becomes 3 before
    // clamping.
    const double magnitude = std::abs(static_cast<double>(*typed));
    return static_cast<int32_t>(std::clamp(magnitude, range.min, range.max));
}

// How clearance `c` (m) suits span `s` (m).
enum class ClearanceFit { Fine, Low, High };
// Compares the ratio, not the raw clearance. With c = 0.1 and s = 1 the figure tested is 0.1,
// against kLowClearanceRatio first and kHighClearanceRatio second.
ClearanceFit clearanceFit(double c, double s) {
    if (c / s < kLowClearanceRatio) {
        return ClearanceFit::Low;
    }
    return c / s > kHighClearanceRatio ? ClearanceFit::High : ClearanceFit::Fine;
}

void warnClearance(const WizardContext& w, ClearanceFit fit) {
    // Fine shows nothing; the low message takes the state's line break.
    if (fit == ClearanceFit::Low) {
        w.warn(LowClearanceMessage(w.s.LineBreak));
    } else if (fit == ClearanceFit::High) {
        w.warn(std::string(kHighClearanceMessage));
    }
}

} // namespace

void AUWCommitted(WizardContext& w) {
    // The typed figure is read in the user's mass unit and converted to grams before the range
    // test. The limits therefore apply in grams whatever unit is shown.
    double grams = AUWTyped(w.s.UnitMass, typedMagnitude(*w.c.AUWText));
    if (grams < kAUWRange.min) {
        grams = kAUWRange.min;
        w.warn(std::string(kMinAUWMessage));
    } else if (grams > kAUWRange.max) {
        grams = kAUWRange.max;
        w.warn(std::string(kMaxAUWMessage));
    }
    w.s.PlaneData.AUW = static_cast<float>(grams);
}

void WingAreaCommitted(WizardContext& w) {
    // The area unit follows the wing-loading unit the user chose, and the result is in dm².
    const double dm2 = WingAreaTyped(w.s.UnitWingLoading, typedMagnitude(*w.c.WingAreaText));
    w.s.PlaneData.WingArea = clampedTo(dm2, kWingAreaRange);
}

void WingNbCommitted(WizardContext& w) {
    // Stored as a float, so a fractional wing count survives.
    w.s.PlaneData.WingNb = clampedTo(typedMagnitude(*w.c.WingNbText), kWingNbRange);
}

void PropNbCommitted(WizardContext& w) {
    PlaneData& p = w.s.PlaneData;
    const int32_t before = p.PropNb;
    // The old count is passed in so that text which is no number keeps it.
    p.PropNb = typedCount(*w.c.PropNbText, kPropNbRange, before);
    // Asked whatever the warnings setting, once per change of the count.
    if (p.PropNb != before && p.PropNb != p.MotorNb &&
        w.dialogs.ask("Want you to set the number of motors = the number of propellers =" +
                      NumberToText(p.PropNb) + " ?")) {
        // Both counts use kPropNbRange, so the copied value is always in range for the other
        // field.
        p.MotorNb = p.PropNb;
    }
}

void MotorNbCommitted(WizardContext& w) {
    PlaneData& p = w.s.PlaneData;
    const int32_t before = p.MotorNb;
    p.MotorNb = typedCount(*w.c.MotorNbText, kPropNbRange, before);
    if (p.MotorNb != before && p.MotorNb != p.PropNb &&
        w.dialogs.ask("Want you to set the number of propellers = the number of motors =" +
                      NumberToText(p.MotorNb) + " ?")) {
        p.PropNb = p.MotorNb;
    }
}

void BladeNbCommitted(WizardContext& w) {
    PlaneData& p = w.s.PlaneData;
    // The blade count asks nothing about the other counts.
    p.BladeNb = typedCount(*w.c.BladeNbText, kPlaneBladesRange, p.BladeNb);
}

void WingSpanCommitted(WizardContext& w) {
    PlaneData& p = w.s.PlaneData;
    const std::optional<double> metres =
        WingSpanTyped(w.c.WingSpanUnit->caption(), typedMagnitude(*w.c.WingSpanText));
    // An empty span from the conversion leaves the stored span and skips the clearance check.
    if (!metres) {
        return;
    }
    p.WingSpan = clampedTo(*metres, kWingSpanRange);
    // The clearance the user typed stays; only say when it no longer fits.
    warnClearance(w, clearanceFit(p.PropClear, p.WingSpan));
}

void CzmaxCommitted(WizardContext& w) {
    // Czmax has no unit, so the magnitude is tested as typed.
    double czmax = typedMagnitude(*w.c.CzmaxText);
    if (czmax < kCzmaxRange.min) {
        czmax = kCzmaxRange.min;
        w.warn(std::string(kMinCzmaxMessage));
    } else if (czmax > kCzmaxRange.max) {
        czmax = kCzmaxRange.max;
        w.warn(std::string(kMaxCzmaxMessage));
    }
    w.s.PlaneData.Czmax = static_cast<float>(czmax);
}

void PropClearCommitted(WizardContext& w) {
    PlaneData& p = w.s.PlaneData;
    double clearance = PropLengthTyped(w.s.UnitProp, typedMagnitude(*w.c.PropClearText));
    const ClearanceFit fit = clearanceFit(clearance, p.WingSpan);
    if (fit == ClearanceFit::Low) {
        // A low clearance is raised to the lowest fitting value. With a 2 m span it becomes 2 ×
        // kLowClearanceRatio. A high one is kept as typed.
        clearance = kLowClearanceRatio * p.WingSpan;
    }
    // Uses the fit of the typed value, so the low warning still appears after the raise.
    warnClearance(w, fit);
    // The cap applies after the low correction, so kMaxPropClear wins over it.
    p.PropClear = static_cast<float>(std::min(clearance, kMaxPropClear));
}

void GBCommitted(WizardContext& w) {
    double ratio = typedMagnitude(*w.c.GBText);
    if (ratio == 0) {
        // An empty field, or text that is no number, means a ratio of 1.
        ratio = 1;
    } else if (ratio < 1) {
        // 0.25 is read as 4.
        ratio = 1 / ratio; // a reduction typed the other way round
    }
    w.s.PlaneData.GB = clampedTo(ratio, kGearboxRange);
}

void ThrustRatioCommitted(WizardContext& w) {
    // A read-only field is not stored, because the level sets the ratios then. The caller still
    // reruns from the propeller step.
    if (!w.c.ThrustRatioText->readOnly()) {
        w.s.ThrustRatio = std::clamp(typedMagnitude(*w.c.ThrustRatioText), kThrustRatioRange.min,
                                     kThrustRatioRange.max);
    }
}

void SpeedRatioCommitted(WizardContext& w) {
    if (!w.c.SpeedRatioText->readOnly()) {
        w.s.SpeedRatio = std::clamp(typedMagnitude(*w.c.SpeedRatioText), kSpeedRatioRange.min,
                                    kSpeedRatioRange.max);
    }
}

} // namespace ziru
