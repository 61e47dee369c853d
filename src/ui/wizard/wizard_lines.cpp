/*
 * Produces the texts the wizard displays. The unit choices are copied out of AppState, the plane's
 * inputs are rewritten as field texts with their unit captions, and each result group becomes
 * lines built by line(). The wizard_units Shown helpers convert a stored value into the user's
 * unit and give its label, and the FormatDot patterns set the digits. Each caption has its own pad
 * width.
 */
#include "ui/wizard/wizard_lines.h"

#include "core/formats.h"
#include "wizard/wizard_units.h"

namespace ziru {

namespace {

// `caption` followed by blanks up to `width` characters.
std::string padded(std::string caption, size_t width) {
    // A caption longer than `width` is left whole, with no blank added.
    if (caption.size() < width) {
        caption.append(width - caption.size(), ' ');
    }
    return caption;
}

std::string line(const char* caption, size_t width, const Shown& figure) {
    // "Power out" at width 28 gets 19 blanks, then the figure, two blanks and "W".
    return padded(caption, width) + figure.text() + "  " + std::string(figure.unit);
}

std::string line(const char* caption, size_t width, double value, const char* pattern,
                 const char* unit) {
    // Wraps a value already in its final unit, so no conversion happens.
    return line(caption, width, Shown{value, pattern, unit});
}

// A count or ratio as the field shows it: fractions kept, to a thousandth.
std::string plainNumber(double value) {
    // Shows up to three decimals.
    return FormatDot(value, "#0.###");
}

} // namespace

WizardUnits WizardUnitsOf(const AppState& s) {
    // Positional, so the order must follow the WizardUnits members: mass, wing loading, dim, prop,
    // speed, thrust, power loading.
    return {s.UnitMass,  s.UnitWingLoading, s.UnitDim,         s.UnitProp,
            s.UnitSpeed, s.UnitThrust,      s.UnitPowerLoading};
}

InputTexts InputTextsOf(const PlaneData& p, const WizardUnits& u) {
    InputTexts t;
    const Shown auw = AUWShown(u.mass, p.AUW);
    t.AUW = auw.text();
    t.AUWUnit = auw.unit;
    const Shown area = WingAreaShown(u.wingLoading, p.WingArea);
    t.WingArea = area.text();
    t.WingAreaUnit = area.unit;
    t.WingNb = plainNumber(p.WingNb);
    // The integer counts use to_string. WingNb and GB are floats and go through plainNumber.
    t.PropNb = std::to_string(p.PropNb);
    t.BladeNb = std::to_string(p.BladeNb);
    t.MotorNb = std::to_string(p.MotorNb);
    // The span's unit depends on both the wing-loading unit and the dimension unit.
    const Shown span = WingSpanShown(u.wingLoading, u.dim, p.WingSpan);
    t.WingSpan = span.text();
    t.WingSpanUnit = span.unit;
    t.Czmax = FormatDot(p.Czmax, "0.0#");
    const Shown clearance = PropSizeShown(u.prop, p.PropClear);
    t.PropClear = clearance.text();
    t.PropClearUnit = clearance.unit;
    t.GB = plainNumber(p.GB);
    return t;
}

PlaneLines PlaneLinesOf(const WizardResult& r, const WizardUnits& u) {
    PlaneLines l;
    l.WingLoad = line("Wing load", 25, WingLoadShown(u.wingLoading, r.WingLoad));
    l.CubicLoad = line("Cubic wing load", 22, CubicLoadShown(u.wingLoading, r.CubicWingLoad));
    l.StallSpeed = line("Stall speed", 26, WizardSpeedShown(u.speed, r.Vstall));
    return l;
}

PropLines PropLinesOf(const WizardResult& r, const WizardUnits& u) {
    PropLines l;
    // The ratios go into text boxes bare, with two decimals and no caption or unit.
    l.SpeedRatio = FormatDot(r.ratios.SpeedRatio, "0.##");
    l.ThrustRatio = FormatDot(r.ratios.ThrustRatio, "0.##");
    l.PowerRatio = line("Power ratio", 29, PowerLoadingShown(u.powerLoading, r.PowerRatio));
    l.PitchSpeed = line("Pitch speed", 27, WizardSpeedShown(u.speed, r.PitchSpeed));
    l.StaticThrust = line("Static thrust", 29, WizardThrustShown(u.thrust, r.PropThrust));
    l.PowerOut = line("Power out", 28, r.PropPowerOut, "#####", "W");
    l.PropDiam = PropSizeShown(u.prop, r.PropDiam).text();
    l.PropPitch = PropSizeShown(u.prop, r.PropPitch).text();
    // Diameter and pitch share this one unit label.
    l.PropUnit = LabelOf(u.prop);
    // The rpm has no caption; only the figure and "rpm" are shown.
    l.PropRpm = FormatDot(r.WizardPropRpm, "####0") + "  rpm";
    return l;
}

MotorLines MotorLinesOf(const WizardResult& r, const WizardUnits& u) {
    MotorLines l;
    // A count of 4 shows as "4S".
    l.Cells = NumberToText(r.Cells) + "S";
    l.PowerInto = line("Power into", 22, r.MotorPowerIn, "#####", "W/motor");
    l.MotorWeight = line("Motor weight", 15, r.MotorWeight, "####", "g");
    l.Kv = line("Kv", 20, r.Kv, "###0", "rpm/V");
    l.MotorSpeed = line("Motor speed", 21, r.WizardMotorRpm, "####0", "rpm");
    l.Current = line("Current", 25, r.MotorCurrent, "##0.0", "A/motor");
    l.TotalPower = line("Total power into", 20, r.PowerIntoMotors, "###0", "W");
    l.TotalCurrent = line("Total current", 23, r.TotalCurrent, "##0.0", "A");
    l.Voltage = line("Voltage", 25, r.Voltage, "##0.0", "V");
    l.TotalThrust = line("Total static thrust", 22, WizardThrustShown(u.thrust, r.TotalThrust));
    return l;
}

FlightLines FlightLinesOf(const WizardResult& r, float wotPercent, float flightMinutes) {
    FlightLines l;
    // The throttle and minutes come from the caller's state, not from the result.
    l.Minutes = FormatDot(flightMinutes, "##0") + " minutes";
    l.Wot = FormatDot(wotPercent, "##0") + "% / WOT";
    l.Capacity = line("Total capacity", 22, r.Capacity, "####0", "mAh");
    return l;
}

} // namespace ziru
