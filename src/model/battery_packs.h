#pragma once
// The battery pack list: two entries without cells ("To keep V" keeps the
// voltage as typed, "Auto" takes the motor's own test voltage), then one
// entry per cell chemistry with its typical cell voltage and the cell counts
// offered.

#include <array>
#include <cstdint>
#include <string_view>

namespace ziru {

struct BatteryPack {
    std::string_view name;
    double cellVoltage = 0; // V; 0 for the entries without cells
    int minCells = 0, maxCells = 0;

    bool hasCells() const { return cellVoltage > 0; }
};

inline constexpr int kAutoPack = 1;

inline constexpr std::array<BatteryPack, 8> kBatteryPacks{{
    {"To keep V"},
    {"Auto"},
    {"LiPo 3.7 V", 3.7, 1, 15},
    {"LiIon 3.6 V", 3.6, 1, 15},
    {"LiFe 2.9 V", 2.9, 2, 21},
    {"NiMH 1 V", 1, 4, 50},
    {"NiCd 1 V", 1, 4, 50},
    {"Alka 1.2 V", 1.2, 3, 42},
}};

// The cell count whose voltage is nearest to `Vbat`, within the pack's range.
int16_t NearestCellCount(const BatteryPack& pack, double Vbat);

// The no-load voltage of `cells` cells, as stored (single precision).
float PackVoltage(const BatteryPack& pack, int cells);

} // namespace ziru
