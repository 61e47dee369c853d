#include "ui/wizard/found_setups.h"

#include "catalog/catalog.h"
#include "core/formats.h"
#include "model/state_bridge.h"
#include "ui/wizard/wizard_units.h"
#include "wizard/wizard_state.h"

namespace ziru {

namespace {

std::string shown(const Shown& s) {
    return s.text() + " " + std::string(s.unit);
}

} // namespace

const Catalog& CatalogOf(const AppState& s) {
    return s.Catalog ? *s.Catalog : BuiltInCatalog();
}

FinderInputs FinderInputsOfState(const AppState& s, const WizardResult& result) {
    Setup base = SetupOf(s, ChangeMode::ToKeep);
    // The list as the brand filter gives it now, as the propeller bar
    // rebuilds it.
    FilterByBrand(CatalogOf(s), s.BrandFilter, base.library);
    return FinderInputsOf(WizardInputsOf(s), result, base);
}

std::string FoundSetupLine(const FoundSetup& f, int rank, const Catalog& catalog,
                           const WizardUnits& units) {
    const PropRecord& prop = catalog.PropLib[f.propEntry];
    const PropPoint& p = f.point;
    std::string line = FormatDot(rank, "#0") + ". " + catalog.MotorCatalog[f.motor].Name + "  " +
                       FormatDot(f.cells, "#0") + "S  " + prop.Brand + " " + prop.Reference;
    line += "  " + shown(WizardThrustShown(units.thrust, p.OpThrust));
    line += "  " + shown(WizardSpeedShown(units.speed, f.PitchSpeed));
    line += "  " + FormatDot(p.PropPower, "###0") + " W";
    line += "  " + FormatDot(100 * p.OpEta, "#0") + " %";
    line += "  " + FormatDot(p.OpCurrent, "##0.0") + " A";
    line += "  " + shown(AUWShown(units.mass, f.MotorMass + f.PackMass));
    if (!f.meets()) {
        line += " : " + ShortfallText(f.shortfalls);
    }
    return line;
}

} // namespace ziru
