#include "finder/proposal.h"

#include "model/battery_packs.h"

namespace ziru {

int PackOfCellType(std::string_view cellType) {
    static constexpr std::pair<std::string_view, std::string_view> kPacks[] = {
        {"LiPo", "LiPo 3.7 V"}, {"LiIon", "LiIon 3.6 V"}, {"LiFe", "LiFe 2.9 V"},
        {"Nixx", "NiMH 1 V"},   {"Alka", "Alka 1.2 V"},
    };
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
    return 2;
}

FinderInputs FinderInputsOf(const WizardInputs& wizard, const WizardResult& proposal,
                            const Setup& base) {
    FinderInputs in;
    in.target.Thrust = proposal.PropThrust;
    in.target.PitchSpeed = proposal.PitchSpeed;
    in.target.Power = proposal.PropPowerOut;
    in.base = base;
    in.pack = PackOfCellType(wizard.plane.CellType);
    in.FlightMinutes = wizard.FlightMinutes;
    in.WotPercent = wizard.WotPercent;
    return in;
}

} // namespace ziru
