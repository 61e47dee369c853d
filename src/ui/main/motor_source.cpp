/*
 * Handles the motor choice and the recomputation chain that follows it. A motor picked in the list
 * goes through ChooseMotor and then Change_Motor_Source, which calls RunChainShown in a mode taken
 * from the restore flag or from the controls. RunChainShown runs the chain on a setup built from
 * the state and writes the result back. It keeps catalog entry 0 equal to the motor in use when
 * that entry is chosen, then redraws the graphs, motor panel, selection and point, calls the
 * settings hook and refreshes the path label. The custom motor lives at catalog entry 0, which
 * SaveCustom and CustomMotorChanged rename before the chain runs again.
 */
#include "ui/main/motor_source.h"

#include "core/formats.h"
#include "model/battery_packs.h"
#include "model/motor_choice.h"
#include "model/state_bridge.h"
#include "ui/main/graphs.h"
#include "ui/main/motor_display.h"
#include "ui/main/prop_selection.h"

#include <filesystem>

namespace ziru {

void SourcePolitics(MainContext& m) {
    for (const BatteryPack& pack : kBatteryPacks) {
        m.c.PackCombo->addItem(std::string(pack.name));
    }
}

void MotorListClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    // The chooser is Restore while restoring, else Program while SelectMotorByProgram is setting
    // the index, else User; restoring wins when both flags are up.
    ChooseMotor(s, c.MotorCombo->index(),
                m.restoring            ? MotorChosenBy::Restore
                : m.programChoosesMotor ? MotorChosenBy::Program
                                        : MotorChosenBy::User);
    c.MechCmd->setCaption(s.MotorIndex != 0 ? "More" : "Edit");
    // A motor with its own gearbox takes no external one.
    bool ownGearbox = s.CurMotor.GearRatio > 1;
    c.GBratioText->setEnabled(!ownGearbox);
    c.GBeffText->setEnabled(!ownGearbox);
    Change_Motor_Source(m);
}

void Change_Motor_Source(MainContext& m) {
    RunChainShown(m, m.restoring ? ChangeMode::Restore : ChangeModeOf(m.c));
}

void RecomputeKeepingPropeller(MainContext& m) {
    RunChainShown(m, ChangeMode::Restore);
}

void RunChainShown(MainContext& m, ChangeMode mode) {
    AppState& s = m.s;
    MainControls& c = m.c;
    // ApplyChain writes the result into the state before anything is shown, so every display below
    // reads the new values.
    ChainResult r = RunChain(SetupOf(s, mode), *s.Catalog);
    ApplyChain(s, r);
    // Only while entry 0 is in use does the catalog's custom slot take the recomputed motor.
    KeepCustomMotor(s);
    m.curves = r.curves;
    m.point = r.point;
    Graph_Eta_I(m);
    Graph_Lower(m);
    DisplayGeneralMotor(m);
    ShowSelection(m, r.selection);
    ShowPoint(m);
    // The hook is optional; without one, nothing more happens here.
    if (m.settingsChanged) {
        m.settingsChanged();
    }
    c.LabelPath->setCaption(
        PathLabelText(m.workDir, static_cast<char>(std::filesystem::path::preferred_separator)));
}

void SaveCustom(MainContext& m) {
    AppState& s = m.s;
    ComboBox& list = *m.c.MotorCombo;
    std::string name;
    if (list.index() != 0) {
        // A catalog motor becomes a named copy, e.g. list index 3 gives "#3 modified".
        name = "#" + NumberToText(list.index()) + " modified";
    } else {
        name = list.text().empty() ? "Custom/user" : list.text();
    }
    // The motor in use is copied into slot 0 before the list entry is replaced, so selecting entry
    // 0 below loads the new custom motor.
    s.MotorCatalog[0] = s.CurMotor;
    s.MotorCatalog[0].Name = name;
    list.removeItem(0);
    list.insertItem(0, name);
    SelectMotorByProgram(m, 0);
}

void CustomMotorChanged(MainContext& m) {
    m.c.MotorCombo->setItem(0, m.s.MotorCatalog[0].Name);
    Change_Motor_Source(m);
}

void KeepCustomMotor(AppState& s) {
    if (s.MotorIndex == 0) {
        s.MotorCatalog[0] = s.CurMotor;
    }
}

void SelectMotorByProgram(MainContext& m, int index) {
    // The flag is up only for the duration of setIndex, so a list handler run inside it sees the
    // program as the chooser.
    m.programChoosesMotor = true;
    m.c.MotorCombo->setIndex(index);
    m.programChoosesMotor = false;
}

std::string PathLabelText(const std::string& folder, char separator) {
    // Folders of 128 characters or more keep their first 100 and last 20 characters, e.g. 150
    // characters become 100 + "..." + 20, then the separator.
    if (folder.size() >= 128) {
        return folder.substr(0, 100) + "..." + folder.substr(folder.size() - 20) + separator;
    }
    return folder + separator;
}

} // namespace ziru
