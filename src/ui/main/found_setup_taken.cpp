#include "ui/main/found_setup_taken.h"

#include "catalog/prop_library.h"
#include "model/battery_packs.h"
#include "ui/main/motor_source.h"
#include "ui/main/prop_selection.h"
#include "ui/main/source_pack.h"

namespace ziru {

namespace {

constexpr int kToKeepMode = 0; // "To keep #"
constexpr int kLibraryOption = 1;

void choosePack(MainContext& m, const FoundSetup& f) {
    MainControls& c = m.c;
    c.PackCombo->setIndex(f.pack);
    c.ScrollPack->setValue(f.cells);
    // The same count already on the bar with a voltage typed off it: the
    // bar's own action sets the pack's voltage.
    if (m.s.Vbat != PackVoltage(kBatteryPacks[f.pack], f.cells)) {
        ScrollPackChanged(m);
    }
}

void chooseMotor(MainContext& m, const FoundSetup& f) {
    ComboBox& list = *m.c.MotorCombo;
    if (list.index() == f.motor) {
        // Chosen again: the list runs its action as for a new choice.
        list.onClick();
    } else {
        list.setIndex(f.motor);
    }
}

} // namespace

void TakeFoundSetup(MainContext& m, const FoundSetup& f) {
    MainControls& c = m.c;
    c.PropLock->setIndex(kToKeepMode);
    choosePack(m, f);
    chooseMotor(m, f);
    (*c.OptionProp)[kLibraryOption].setValue(true);
    // The whole window of suitable propellers, as choosing the library
    // shows it, then the propeller found.
    FilterProps(m.s);
    SetScrollRange(*c.ScrollProp, LibraryScrollRange(m.s));
    if (c.ScrollProp->value() == f.position) {
        ScrollPropChanged(m);
    } else {
        c.ScrollProp->setValue(f.position);
    }
}

} // namespace ziru
