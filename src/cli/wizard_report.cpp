/*
 * Turns the wizard's result for a plane into a Report of seven groups of items, plus warnings.
 * Each group builder reads the plane data and display units from the state, the sizing figures
 * from the WizardResult, or both. Quantities with a unit choice go through a *Shown helper that
 * yields value, unit and pattern together. Figures in a fixed unit carry a literal unit and
 * pattern. WizardReport joins ProposalGroups and PlaneCheckWarnings, which do not depend on each
 * other.
 */
#include "cli/wizard_report.h"

#include "wizard/wizard_units.h"

#include <sstream>

namespace ziru {

namespace {

// Builds an item from a converted value, so its unit label and format pattern always come from the
// same conversion as its number.
Item shownItem(std::string key, std::string label, const Shown& shown) {
    return {std::move(key), std::move(label), std::string(shown.unit),
            Number(shown.value, shown.pattern)};
}

Group planeGroup(const AppState& s) {
    const PlaneData& p = s.PlaneData;
    // Each item is key, label, unit and value; an empty unit marks a figure without one. Counts of
    // propellers, blades and motors are whole numbers, while the wing count keeps up to three
    // decimals. The cell-count mode reads "auto" for any CellsMode other than exactly "user".
    return {
        "plane",
        "Plane",
        {
            {"type", "Type", "", Text(p.PlaneType)},
            {"level", "User/pilot", "", Text(p.Level)},
            shownItem("weight", "All up weight", AUWShown(s.UnitMass, p.AUW)),
            shownItem("wingArea", "Per wing area", WingAreaShown(s.UnitWingLoading, p.WingArea)),
            {"wings", "Nb of wings", "", Number(p.WingNb, "0.###")},
            {"propellers", "Nb of propellers", "", Whole(p.PropNb)},
            {"blades", "Nb of blades/prop", "", Whole(p.BladeNb)},
            {"motors", "Nb of motors", "", Whole(p.MotorNb)},
            shownItem("span", "Wing span", WingSpanShown(s.UnitWingLoading, s.UnitDim, p.WingSpan)),
            {"czmax", "Cz max", "", Number(p.Czmax, "0.0#")},
            shownItem("clearance", "Prop clearance", PropSizeShown(s.UnitProp, p.PropClear)),
            {"gearRatio", "GB ratio", "", Number(p.GB, "#0.###")},
            {"chemistry", "Cells", "", Text(p.CellType)},
            {"cellsMode", "Cell count", "", Text(s.CellsMode == "user" ? "user" : "auto")},
        }};
}

// The loadings and stall speed come from the result, but their units follow the state's
// wing-loading and speed choices, so the same result reads differently after a unit switch.
Group loadsGroup(const AppState& s, const WizardResult& r) {
    return {"loads",
            "Intermediate data",
            {
                shownItem("wingLoad", "Wing load", WingLoadShown(s.UnitWingLoading, r.WingLoad)),
                shownItem("cubicWingLoad", "Cubic wing load",
                          CubicLoadShown(s.UnitWingLoading, r.CubicWingLoad)),
                shownItem("stallSpeed", "Stall speed", WizardSpeedShown(s.UnitSpeed, r.Vstall)),
            }};
}

// The thrust and speed ratios have no unit and show at most two decimals; only the power ratio is
// converted, through the power-loading choice.
Group ratiosGroup(const AppState& s, const WizardResult& r) {
    return {"ratios",
            "Basic total ratios",
            {
                {"thrustRatio", "Thrust/weight", "", Number(r.ratios.ThrustRatio, "0.##")},
                {"speedRatio", "Pitch/stall speed", "", Number(r.ratios.SpeedRatio, "0.##")},
                shownItem("powerRatio", "Power ratio",
                          PowerLoadingShown(s.UnitPowerLoading, r.PowerRatio)),
            }};
}

// Power out and prop speed have fixed units and carry literal labels; "#####" shows the power as a
// whole number. The other four items are converted.
Group propellerGroup(const AppState& s, const WizardResult& r) {
    return {"perPropeller",
            "Per propeller WOT",
            {
                shownItem("pitchSpeed", "Pitch speed", WizardSpeedShown(s.UnitSpeed, r.PitchSpeed)),
                shownItem("staticThrust", "Static thrust",
                          WizardThrustShown(s.UnitThrust, r.PropThrust)),
                {"powerOut", "Power out", "W", Number(r.PropPowerOut, "#####")},
                shownItem("diameter", "Prop. diam.", PropSizeShown(s.UnitProp, r.PropDiam)),
                shownItem("pitch", "Prop. pitch", PropSizeShown(s.UnitProp, r.PropPitch)),
                {"propRpm", "Prop speed", "rpm", Number(r.WizardPropRpm, "####0")},
            }};
}

// Takes no state because every per-motor figure has a fixed unit; the motor weight is in grams
// even when the mass unit is ounces.
Group motorGroup(const WizardResult& r) {
    return {"perMotor",
            "Per motor WOT",
            {
                {"cells", "Cells", "", Whole(r.Cells)},
                {"motorRpm", "Motor speed", "rpm", Number(r.WizardMotorRpm, "####0")},
                {"current", "Current", "A/motor", Number(r.MotorCurrent, "##0.0")},
                {"powerInto", "Power into", "W/motor", Number(r.MotorPowerIn, "#####")},
                {"motorWeight", "Motor weight", "g", Number(r.MotorWeight, "####")},
                {"kv", "Kv", "rpm/V", Number(r.Kv, "###0")},
            }};
}

// Only the total thrust follows a unit choice; voltage, current and power are always V, A and W.
Group totalGroup(const AppState& s, const WizardResult& r) {
    return {"total",
            "Total props-motors WOT",
            {
                shownItem("staticThrust", "Total static thrust",
                          WizardThrustShown(s.UnitThrust, r.TotalThrust)),
                {"voltage", "Voltage", "V", Number(r.Voltage, "##0.0")},
                {"current", "Total current", "A", Number(r.TotalCurrent, "##0.0")},
                {"powerInto", "Total power into", "W", Number(r.PowerIntoMotors, "###0")},
            }};
}

// Flight time and throttle are read from the state, and the capacity from the result.
Group flightGroup(const AppState& s, const WizardResult& r) {
    return {"flight",
            "Flight duration",
            {
                {"minutes", "Flight time", "min", Number(s.FlightMinutes, "##0")},
                {"throttle", "Throttle", "% WOT", Number(s.WotPercent, "##0")},
                {"capacity", "Total capacity", "mAh", Number(r.Capacity, "####0")},
            }};
}

} // namespace

// The order of this list is the order in which the report lists the groups.
std::vector<Group> ProposalGroups(const AppState& s, const WizardResult& r) {
    return {planeGroup(s), loadsGroup(s, r), ratiosGroup(s, r), propellerGroup(s, r),
            motorGroup(r), totalGroup(s, r), flightGroup(s, r)};
}

// Splits the check's message at line ends and drops empty lines, so "a\n\nb\n" gives two warnings
// and an empty message gives none.
std::vector<std::string> PlaneCheckWarnings(const WizardResult& r) {
    std::vector<std::string> lines;
    std::istringstream message(r.check.message);
    for (std::string line; std::getline(message, line);) {
        if (!line.empty()) {
            lines.push_back(line);
        }
    }
    return lines;
}

Report WizardReport(const AppState& s, const WizardResult& r) {
    Report report;
    report.groups = ProposalGroups(s, r);
    report.warnings = PlaneCheckWarnings(r);
    return report;
}

} // namespace ziru
