/*
 * Fills the wizard's plane data from command-line options. ApplyPlane resets the data to the
 * defaults, then applies weight, wing area, counts, details, ratios and power, in that order. Each
 * value passes through InputCheck, so corrections and warnings land in notes. Values typed in
 * display units are converted to internal units before they are checked. Later steps read earlier
 * results: the clearance check divides by the wing span just set, and the allowed cell range
 * depends on the chemistry chosen just before it.
 */
#include "cli/plane_inputs.h"

#include "cli/calc_error.h"
#include "cli/input_check.h"
#include "core/formats.h"
#include "wizard/aerodynamics.h"
#include "wizard/cells.h"
#include "wizard/plane_limits.h"
#include "wizard/plane_messages.h"
#include "wizard/wizard_units.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// The value brought into `range`; a correction without a message of the
// window's own says what was used.
double clamped(InputCheck& check, ValueRange range) {
    // With range 1 to 10, a value of 12 becomes 10 and adds the note "… 1 to 10: 10". A value
    // inside the range passes unchanged and adds no note.
    const double v = check.value();
    if (v < range.min || v > range.max) {
        const double to = std::clamp(v, range.min, range.max);
        check.correct(to, "the value is brought into " + FormatDot(range.min, "0.###") + " to " +
                              FormatDot(range.max, "0.###") + ": " + FormatDot(to, "0.###"));
    }
    return check.value();
}

// A count: rounded to the nearest whole number (halves to even), its
// magnitude within `range`.
int32_t count(const std::string& option, double given, ValueRange range, InputNotes& notes) {
    InputCheck check(option, given, notes);
    check.absolute();
    // nearbyint rounds in the current mode, by default to nearest with halves to even: 2.5 gives 2
    // and 3.5 gives 4. Rounding is noted before clamping, so one value can get two notes.
    const double whole = std::nearbyint(check.value());
    if (whole != check.value()) {
        check.correct(whole, "counts are whole numbers: " + FormatDot(whole, "0"));
    }
    return static_cast<int32_t>(clamped(check, range));
}

// The entry of `list` equal to `text` but for letter case.
template <class List, class Name>
std::string listEntry(const List& list, const std::string& text, Name name) {
    for (const auto& entry : list) {
        const std::string_view n = name(entry);
        // std::equal over both ranges requires equal lengths, so a prefix of an entry never
        // matches.
        if (std::equal(n.begin(), n.end(), text.begin(), text.end(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return std::string(n);
        }
    }
    // Text with no matching entry is returned as typed.
    return text;
}

void applyWeight(AppState& s, double given, InputNotes& notes) {
    // The units' conversions are proportional: converted first, checked after.
    InputCheck check("--weight", AUWTyped(s.UnitMass, given), notes);
    check.absolute();
    if (check.value() < kAUWRange.min) {
        check.correct(kAUWRange.min, std::string(kMinAUWMessage));
    } else if (check.value() > kAUWRange.max) {
        check.correct(kAUWRange.max, std::string(kMaxAUWMessage));
    }
    s.PlaneData.AUW = check.single();
}

void applyCounts(AppState& s, const PlaneOptions& o, InputNotes& notes) {
    PlaneData& p = s.PlaneData;
    if (o.wings) {
        InputCheck check("--wings", *o.wings, notes);
        // The wing count is clamped but, unlike the other counts, not rounded.
        p.WingNb = static_cast<float>(clamped(check.absolute(), kWingNbRange));
    }
    if (o.props) {
        p.PropNb = count("--props", *o.props, kPropNbRange, notes);
    }
    if (o.blades) {
        p.BladeNb = count("--blades", *o.blades, kPlaneBladesRange, notes);
    }
    if (o.motors) {
        p.MotorNb = count("--motors", *o.motors, kPropNbRange, notes);
    }
    // One motor per propeller unless both counts are given.
    if (o.props && !o.motors) {
        p.MotorNb = p.PropNb;
    } else if (o.motors && !o.props) {
        p.PropNb = p.MotorNb;
    }
}

void applyDetails(AppState& s, const PlaneOptions& o, InputNotes& notes) {
    PlaneData& p = s.PlaneData;
    if (o.span) {
        const std::string unit(WingSpanShown(s.UnitWingLoading, s.UnitDim, 0).unit);
        // Only the span's unit label is used here. When WingSpanTyped yields nothing, the current
        // span is checked in its place.
        InputCheck check("--span", WingSpanTyped(unit, *o.span).value_or(p.WingSpan), notes);
        p.WingSpan = static_cast<float>(clamped(check.absolute(), kWingSpanRange));
    }
    if (o.czmax) {
        InputCheck check("--czmax", *o.czmax, notes);
        check.absolute();
        if (check.value() < kCzmaxRange.min) {
            check.correct(kCzmaxRange.min, std::string(kMinCzmaxMessage));
        } else if (check.value() > kCzmaxRange.max) {
            check.correct(kCzmaxRange.max, std::string(kMaxCzmaxMessage));
        }
        p.Czmax = check.single();
    }
    // A new span rechecks the stored clearance against it, so --span alone can warn about the
    // clearance, but only --clearance corrects it. Example: a ratio below kLowClearanceRatio given
    // with --clearance is raised to kLowClearanceRatio times the span.
    if (o.clearance || o.span) {
        InputCheck check(
            o.clearance ? "--clearance" : "--span",
            o.clearance ? std::abs(PropLengthTyped(s.UnitProp, *o.clearance)) : p.PropClear, notes);
        // When --span was given, p.WingSpan already holds the new span.
        const double ratio = check.value() / p.WingSpan;
        if (ratio < kLowClearanceRatio) {
            const std::string message = LowClearanceMessage("\n");
            if (o.clearance) {
                check.correct(kLowClearanceRatio * p.WingSpan, message);
            } else {
                check.warn(message);
            }
        } else if (ratio > kHighClearanceRatio) {
            check.warn(std::string(kHighClearanceMessage));
        }
        // kMaxPropClear caps the stored value without adding a note.
        p.PropClear = static_cast<float>(std::min(check.value(), kMaxPropClear));
    }
    if (o.gearRatio) {
        InputCheck check("--gear-ratio", *o.gearRatio, notes);
        check.absolute();
        // A ratio of 0 becomes 1 without a division. 0.5 becomes 2, then is clamped to
        // kGearboxRange.
        if (check.value() == 0) {
            check.correct(1, "a ratio of 0 is taken as 1");
        } else if (check.value() < 1) {
            check.correct(1 / check.value(), "a ratio below 1 is taken the other way round");
        }
        p.GB = static_cast<float>(clamped(check, kGearboxRange));
    }
}

void applyRatios(AppState& s, const PlaneOptions& o, InputNotes& notes) {
    // The level tested is the one ApplyPlane set, so the ratios are refused unless --level chose
    // kUserRatiosLevel.
    if ((o.thrustRatio || o.speedRatio) && s.PlaneData.Level != kUserRatiosLevel) {
        throw CalcError("--thrust-ratio and --speed-ratio need --level \"user basic ratios\"");
    }
    if (o.thrustRatio) {
        InputCheck check("--thrust-ratio", *o.thrustRatio, notes);
        s.ThrustRatio = clamped(check.absolute(), kThrustRatioRange);
    }
    if (o.speedRatio) {
        InputCheck check("--speed-ratio", *o.speedRatio, notes);
        s.SpeedRatio = clamped(check.absolute(), kSpeedRatioRange);
    }
}

void applyPower(AppState& s, const PlaneOptions& o, InputNotes& notes) {
    PlaneData& p = s.PlaneData;
    if (o.chemistry) {
        p.CellType =
            listEntry(kChemistries, *o.chemistry, [](const Chemistry& c) { return c.name; });
    }
    // Without --cells the mode is "auto", and Cells keeps the default plane's value.
    s.CellsMode = o.cells ? "user" : "auto";
    if (o.cells) {
        // The allowed counts depend on CellType, which --chemistry has already set just above.
        const CellRange range = CellRangeOf(p.CellType);
        p.Cells = count("--cells", *o.cells, {double(range.min), double(range.max)}, notes);
    }
    if (o.throttle) {
        InputCheck check("--throttle", *o.throttle, notes);
        // Throttle and minutes are clamped, rounded without a note, and stored as float.
        s.WotPercent =
            static_cast<float>(std::nearbyint(clamped(check.absolute(), kWotPercentRange)));
    }
    if (o.minutes) {
        InputCheck check("--minutes", *o.minutes, notes);
        s.FlightMinutes =
            static_cast<float>(std::nearbyint(clamped(check.absolute(), kFlightMinutesRange)));
    }
}

} // namespace

void ApplyPlane(AppState& s, const PlaneOptions& o, InputNotes& notes) {
    // As the wizard opens on a fresh start.
    PlaneData& p = s.PlaneData;
    // Each call starts again from DefaultPlane, so nothing from an earlier call carries over.
    // Type, level, LiPo and 75 % throttle are then set before any option is applied.
    p = s.DefaultPlane;
    s.PlaneDataReady = true;
    p.PlaneType =
        o.type ? listEntry(kPlaneTypeTable, *o.type, [](const PlaneTypeRow& r) { return r.type; })
               : "Trainer";
    p.Level =
        o.level ? listEntry(kLevels, *o.level, [](std::string_view l) { return l; }) : "medium";
    p.CellType = "LiPo";
    s.WotPercent = 75;
    s.LineBreak = "\n";
    if (o.weight) {
        applyWeight(s, *o.weight, notes);
    }
    if (o.wingArea) {
        InputCheck check("--wing-area", WingAreaTyped(s.UnitWingLoading, *o.wingArea), notes);
        p.WingArea = static_cast<float>(clamped(check.absolute(), kWingAreaRange));
    }
    applyCounts(s, o, notes);
    applyDetails(s, o, notes);
    applyRatios(s, o, notes);
    applyPower(s, o, notes);
}

} // namespace ziru
