#include "ui/main/source_pack.h"

#include "core/formats.h"
#include "model/battery_packs.h"
#include "ui/main/motor_source.h"

namespace ziru {

namespace {

void showCellCount(MainContext& m) {
    m.c.PackNb->setCaption(FormatDot(m.s.PackCellCount, "#0") + " S");
}

} // namespace

void PackComboClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    m.packBusy = true;
    s.PackIndex = c.PackCombo->index();
    if (s.PackIndex <= kAutoPack) { // no cells
        c.PackNb->setVisible(false);
        c.ScrollPack->setVisible(false);
        m.packBusy = false;
        return;
    }
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    s.PackCellVoltage = pack.cellVoltage;
    c.ScrollPack->setMin(pack.minCells);
    c.ScrollPack->setMax(pack.maxCells);
    c.ScrollPack->setVisible(true);
    c.PackNb->setVisible(true);
    s.PackCellCount = NearestCellCount(pack, s.Vbat);
    c.ScrollPack->setValue(s.PackCellCount);
    s.Vbat = PackVoltage(pack, s.PackCellCount);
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
