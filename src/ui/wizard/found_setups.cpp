/*
 * Formats one line of the wizard's list of found setups. The motor and the propeller are looked up
 * by index in the catalog. Thrust, pitch speed and mass are shown in the wizard's units, and a
 * setup whose meets() is false gets its shortfalls appended.
 */
#include "ui/wizard/found_setups.h"

#include "catalog/catalog.h"
#include "core/formats.h"
#include "wizard/wizard_units.h"

namespace ziru {

namespace {

// Joins the value's text and its unit with a space.
std::string shown(const Shown& s) {
    return s.text() + " " + std::string(s.unit);
}

} // namespace

std::string FoundSetupLine(const FoundSetup& f, int rank, const Catalog& catalog,
                           const WizardUnits& units) {
    const PropRecord& prop = catalog.PropLib[f.propEntry];
    const PropPoint& p = f.point;
    std::string line = FormatDot(rank, "#0") + ". " + catalog.MotorCatalog[f.motor].Name + "  " +
                       FormatDot(f.cells, "#0") + "S  " + prop.Brand + " " + prop.Reference;
    line += "  " + shown(WizardThrustShown(units.thrust, p.OpThrust));
    line += "  " + shown(WizardSpeedShown(units.speed, f.PitchSpeed));
    line += "  " + FormatDot(p.PropPower, "###0") + " W";
    // OpEta is a fraction: 0.82 shows as 82 %.
    line += "  " + FormatDot(100 * p.OpEta, "#0") + " %";
    line += "  " + FormatDot(p.OpCurrent, "##0.0") + " A";
    // The mass shown is the motor's plus the pack's.
    line += "  " + shown(AUWShown(units.mass, f.MotorMass + f.PackMass));
    if (!f.meets()) {
        line += " : " + ShortfallText(f.shortfalls);
    }
    return line;
}

} // namespace ziru
