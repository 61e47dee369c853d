/*
 * Turns the wizard's proposal and the plane's settings into the finder's inputs.
 * FinderInputsOfState takes the main window's kept setup, narrows its propeller list to the brand
 * filter, and passes it to FinderInputsOf. That function copies the proposal's per-propeller
 * figures into the target and maps the plane's cell type to a pack entry.
 */
#include "finder/proposal.h"

#include "model/battery_packs.h"
#include "model/state_bridge.h"
#include "wizard/wizard_state.h"

namespace ziru {

int PackOfCellType(std::string_view cellType) {
    static constexpr std::pair<std::string_view, std::string_view> kPacks[] = {
        {"LiPo", "LiPo 3.7 V"}, {"LiIon", "LiIon 3.6 V"}, {"LiFe", "LiFe 2.9 V"},
        {"Nixx", "NiMH 1 V"},   {"Alka", "Alka 1.2 V"},
    };
    // Text matching none of the five chemistries keeps LiPo's pack name; a match replaces it, so
    // "LiFe" gives "LiFe 2.9 V".
    std::string_view name = kPacks[0].second;
    for (const auto& [chemistry, pack] : kPacks) {
        if (chemistry == cellType) {
            name = pack;
        }
    }
    for (size_t k = 0; k < kBatteryPacks.size(); ++k) {
        if (kBatteryPacks[k].name == name) {
            return static_cast<int>(k);
        }
    }
    // Reached only when the chosen name is absent from kBatteryPacks.
    return 2;
}

FinderInputs FinderInputsOf(const WizardInputs& wizard, const WizardResult& proposal,
                            const Setup& base) {
    FinderInputs in;
    in.target.Thrust = proposal.PropThrust;
    in.target.PitchSpeed = proposal.PitchSpeed;
    in.target.Power = proposal.PropPowerOut;
    // A propeller the airframe cannot take is no answer, however it flies.
    in.target.MaxDiameter = wizard.plane.PropClear;
    in.base = base;
    in.pack = PackOfCellType(wizard.plane.CellType);
    in.FlightMinutes = wizard.FlightMinutes;
    in.WotPercent = wizard.WotPercent;
    return in;
}

const Catalog& CatalogOf(const AppState& s) {
    return s.Catalog ? *s.Catalog : BuiltInCatalog();
}

FinderInputs FinderInputsOfState(const AppState& s, const WizardResult& result) {
    Setup base = SetupOf(s, ChangeMode::ToKeep);
    // The filter rewrites base.library after SetupOf, so the finder walks the list the brand
    // filter gives now.
    FilterByBrand(CatalogOf(s), s.BrandFilter, base.library);
    return FinderInputsOf(WizardInputsOf(s), result, base);
}

} // namespace ziru
