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

// The cell count nearest to the voltage, within the pack's range, on the bar
// and its label.
void showCellsOfVoltage(MainContext& m) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollPack;
    double cells = std::floor(s.Vbat / s.PackCellVoltage + 0.5);
    s.PackCellCount = static_cast<int16_t>(std::clamp<double>(cells, bar.min(), bar.max()));
    bar.setValue(s.PackCellCount);
    showCellCount(m);
}

} // namespace

void PackComboClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    m.packBusy = true;
    s.PackIndex = c.PackCombo->index();
    if (s.PackIndex < 2) {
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
    const Pack& pack = kPacks[s.PackIndex - 2];
    s.PackCellVoltage = pack.cellVoltage;
    c.ScrollPack->setMin(pack.minCells);
    c.ScrollPack->setMax(pack.maxCells);
    c.ScrollPack->setVisible(true);
    c.PackNb->setVisible(true);
    showCellsOfVoltage(m);
    // A setup read back keeps its voltage, even one typed off the cells'.
    if (!m.restoring) {
        s.Vbat = static_cast<float>(s.PackCellVoltage * s.PackCellCount);
    }
    m.packBusy = false;
    Change_Motor_Source(m);
}

void VoltageTyped(MainContext& m) {
    if (m.s.PackIndex >= 2) {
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
    s.Vbat = static_cast<float>(s.PackCellVoltage * s.PackCellCount);
    showCellCount(m);
    Change_Motor_Source(m);
}

} // namespace ziru
