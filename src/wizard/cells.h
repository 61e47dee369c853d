#pragma once
// Battery chemistries of the wizard and the automatic choice of the cell
// count from the suggested motor.

#include <array>
#include <cstdint>
#include <string_view>

namespace ziru {

struct Chemistry {
    std::string_view name;
    double cellVoltage; // V, nominal
    int32_t minCells, maxCells;
};

// In the order of the chemistry list. The cell ranges hold every count the
// automatic choice can give with that chemistry.
inline constexpr std::array<Chemistry, 5> kChemistries{{
    {"LiPo", 3.7, 2, 15},
    {"LiIon", 3.6, 2, 15},
    {"LiFe", 2.9, 2, 16},
    {"Nixx", 1, 5, 50},
    {"Alka", 1.1, 5, 46},
}};

// The chemistry named exactly `name`; nullptr for any other text.
const Chemistry* FindChemistry(std::string_view name);

struct CellRange {
    int32_t min, max;
};
// The chemistry's cell range; LiPo's for any other text.
CellRange CellRangeOf(std::string_view chemistry);

// Target pack voltage (V) for a motor of `motorMass` g turning at
// `motorRpm`: the higher the speed of a motor of a given mass, the higher
// the voltage. A mass or speed exactly at a band limit counts in the lower
// band.
double TargetVoltage(double motorMass, double motorRpm);

// The cell count nearest to the target voltage (halves up), within `range`.
int32_t AutoVoltage(double motorMass, double motorRpm, double cellVoltage, CellRange range);

} // namespace ziru
