#include "ui/main/source_pack.h"

#include "core/formats.h"
#include "ui/main/motor_source.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

struct Pack {
    double cellVoltage; // V
    int minCells, maxCells;
};

// Entries 2..7 of the list; entries 0 ("To keep V") and 1 ("Auto") have no cells.
constexpr Pack kPacks[] = {{3.7, 1, 15}, {3.6, 1, 15}, {2.9, 2, 21},
                           {1, 4, 50},   {1, 4, 50},   {1.2, 3, 42}};

void showCellCount(MainContext& m) {
    m.c.PackNb->setCaption(FormatDot(m.s.PackCellCount, "#0") + " S");
}

} // namespace

void PackComboClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    m.packBusy = true;
    s.PackIndex = c.PackCombo->index();
    if (s.PackIndex < 2) {
        c.PackNb->setVisible(false);
        c.ScrollPack->setVisible(false);
        m.packBusy = false;
        return;
    }
    const Pack& pack = kPacks[s.PackIndex - 2];
    s.PackCellVoltage = pack.cellVoltage;
    double cells = std::floor(s.Vbat / s.PackCellVoltage + 0.5);
    c.ScrollPack->setMin(pack.minCells);
    c.ScrollPack->setMax(pack.maxCells);
    c.ScrollPack->setVisible(true);
    c.PackNb->setVisible(true);
    s.PackCellCount = static_cast<int16_t>(std::clamp<double>(cells, pack.minCells, pack.maxCells));
    c.ScrollPack->setValue(s.PackCellCount);
    s.Vbat = static_cast<float>(s.PackCellVoltage * s.PackCellCount);
    showCellCount(m);
    m.packBusy = false;
    Change_Motor_Source(m);
}

void ScrollPackChanged(MainContext& m) {
    AppState& s = m.s;
    if (m.packBusy) {
        return;
    }
    s.PackCellCount = static_cast<int16_t>(m.c.ScrollPack->value());
    s.Vbat = static_cast<float>(s.PackCellVoltage * s.PackCellCount);
    showCellCount(m);
    Change_Motor_Source(m);
}

} // namespace ziru
