/*
 * Ranks found setups, turns their shortfall bits into text and estimates the pack mass a setup
 * needs.
 */
#include "finder/found_setup.h"

#include "model/battery_packs.h"

#include <array>
#include <cmath>
#include <tuple>

namespace ziru {

namespace {

// Usual energy per mass of a pack, Wh/kg, by entry of the pack list.
constexpr std::array<double, kBatteryPacks.size()> kSpecificEnergy{0, 0, 150, 200, 100, 60, 45, 80};

double totalMass(const FoundSetup& s) {
    return s.MotorMass + s.PackMass;
}

} // namespace

bool RanksBefore(const FoundSetup& a, const FoundSetup& b, const FinderTarget& target) {
    // A setup that meets the target always ranks before one that does not. After that, the setup
    // closer to the target power wins, then the more efficient one, then the lighter one.
    if (a.meets() != b.meets()) {
        return a.meets();
    }
    const double gapA = std::abs(a.point.PropPower - target.Power);
    const double gapB = std::abs(b.point.PropPower - target.Power);
    if (gapA != gapB) {
        return gapA < gapB;
    }
    if (a.point.OpEta != b.point.OpEta) {
        return a.point.OpEta > b.point.OpEta;
    }
    if (totalMass(a) != totalMass(b)) {
        return totalMass(a) < totalMass(b);
    }
    // This last tie-break gives equal setups a fixed order by motor, cells and position.
    return std::tie(a.motor, a.cells, a.position) < std::tie(b.motor, b.cells, b.position);
}

std::string ShortfallText(unsigned shortfalls) {
    static constexpr std::pair<unsigned, const char*> kReasons[] = {
        {kThrustShort, "static thrust below the proposal's"},
        {kPitchSpeedShort, "pitch speed below the proposal's"},
        {kOverMotorImax, "current above the motor's Imax"},
        {kOverEscImax, "current above the ESC's Imax"},
        {kTooHot, "motor too hot"},
        {kTooLarge, "propeller above the clearance"},
    };
    std::string text;
    // Reasons are joined with commas in the table's order; zero gives an empty text, and bits
    // absent from the table are ignored.
    for (const auto& [bit, reason] : kReasons) {
        if (shortfalls & bit) {
            text += (text.empty() ? "" : ", ") + std::string(reason);
        }
    }
    return text;
}

double PackMassFor(int pack, int cells, double current, double minutes, double wotPercent) {
    const double specificEnergy = kSpecificEnergy[pack];
    // A pack entry with no usual energy gives a mass of zero.
    if (specificEnergy <= 0) {
        return 0;
    }
    // Current in A times minutes over 60 gives Ah. Multiplying by 1000 for mAh and by wotPercent
    // over 100 gives the divisor 6, so 50 %, 20 A and 10 min give about 1667 mAh.
    const double capacity = wotPercent * current * minutes / 6;                      // mAh
    const double energy = capacity / 1000 * PackVoltage(kBatteryPacks[pack], cells); // Wh
    return energy / specificEnergy * 1000;
}

} // namespace ziru
