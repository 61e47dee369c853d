#include "ui/main/source_pack.h"

#include "core/formats.h"
#include "model/battery_packs.h"
#include "ui/main/motor_source.h"

namespace ziru {

namespace {

void showCellCount(MainContext& m) {
    m.c.PackNb->setCaption(FormatDot(m.s.PackCellCount, "#0") + " S");
}

// The cell count nearest to the voltage, within the pack's range, on the bar
// and its label.
void showCellsOfVoltage(MainContext& m) {
    AppState& s = m.s;
    s.PackCellCount = NearestCellCount(kBatteryPacks[s.PackIndex], s.Vbat);
    m.c.ScrollPack->setValue(s.PackCellCount);
    showCellCount(m);
}

} // namespace

void PackComboClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    m.packBusy = true;
    s.PackIndex = c.PackCombo->index();
    if (s.PackIndex <= kAutoPack) {
        // No cells: the count and its bar are hidden, and hold nothing of
        // the pack chosen before.
        c.PackNb->setVisible(false);
        c.PackNb->setCaption("");
        c.ScrollPack->setVisible(false);
        c.ScrollPack->setMin(0);
        c.ScrollPack->setValue(0);
        c.ScrollPack->setMax(kScrollBarDefaultMax);
        m.packBusy = false;
        return;
    }
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    s.PackCellVoltage = pack.cellVoltage;
    c.ScrollPack->setMin(pack.minCells);
    c.ScrollPack->setMax(pack.maxCells);
    c.ScrollPack->setVisible(true);
    c.PackNb->setVisible(true);
    showCellsOfVoltage(m);
    // A setup read back keeps its voltage, even one typed off the cells'.
    if (!m.restoring) {
        s.Vbat = PackVoltage(pack, s.PackCellCount);
    }
    m.packBusy = false;
    Change_Motor_Source(m);
}

void VoltageTyped(MainContext& m) {
    if (kBatteryPacks[m.s.PackIndex].hasCells()) {
        m.packBusy = true;
        showCellsOfVoltage(m);
        m.packBusy = false;
    }
}

void ScrollPackChanged(MainContext& m) {
    AppState& s = m.s;
    if (m.packBusy) {
        return;
    }
    s.PackCellCount = static_cast<int16_t>(m.c.ScrollPack->value());
    s.Vbat = PackVoltage(kBatteryPacks[s.PackIndex], s.PackCellCount);
    showCellCount(m);
    Change_Motor_Source(m);
}

} // namespace ziru
