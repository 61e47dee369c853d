/*
 * Converts between a pack's voltage and its cell count.
 */
#include "model/battery_packs.h"

#include <algorithm>
#include <cmath>

namespace ziru {

int16_t NearestCellCount(const BatteryPack& pack, double Vbat) {
    // Rounds half up, then clamps: LiPo, 11.2 V gives 3.03, so 3 cells.
    double cells = std::floor(Vbat / pack.cellVoltage + 0.5);
    return static_cast<int16_t>(std::clamp<double>(cells, pack.minCells, pack.maxCells));
}

float PackVoltage(const BatteryPack& pack, int cells) {
    return static_cast<float>(pack.cellVoltage * cells);
}

} // namespace ziru
