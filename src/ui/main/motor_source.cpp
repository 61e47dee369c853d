#include "ui/main/motor_source.h"

#include "core/formats.h"
#include "core/motor_model.h"
#include "model/state_bridge.h"
#include "ui/main/esc_rating.h"
#include "ui/main/graphs.h"
#include "ui/main/motor_display.h"
#include "ui/main/prop_selection.h"

#include <filesystem>

namespace ziru {

void SourcePolitics(MainContext& m) {
    for (const char* pack : {"To keep V", "Auto", "LiPo 3.7 V", "LiIon 3.6 V", "LiFe 2.9 V",
                             "NiMH 1 V", "NiCd 1 V", "Alka 1.2 V"}) {
        m.c.PackCombo->addItem(pack);
    }
}

void MotorListClicked(MainContext& m) {
    AppState& s = m.s;
    MainControls& c = m.c;
    s.MotorIndex = c.MotorCombo->index();
    c.MechCmd->setCaption(s.MotorIndex != 0 ? "More" : "Edit");
    s.CurMotor = s.MotorCatalog[s.MotorIndex];
    if (s.CurMotor.Rth == 0) {
        ThermalFromWeight(s.CurMotor); // no thermal data: estimated from the weight
    }
    if (s.PackIndex == 1 && !m.restoring) { // "Auto": the motor's own test voltage
        s.Vbat = s.CurMotor.Vo;
    }
    if (s.TimeMotOn == 0) {
        s.TimeMotOn = 0.5f;
    }
    // A motor with its own gearbox takes no external one.
    bool ownGearbox = s.CurMotor.GearRatio > 1;
    c.GBratioText->setEnabled(!ownGearbox);
    c.GBeffText->setEnabled(!ownGearbox);
    // Only the user's choice of a motor resets what suits the motor; a
    // setup read back or a motor the program selects keeps the user's.
    if (!m.restoring && !m.programChoosesMotor) {
        s.DPratio = s.DPratioDefault;
        ChangeImaxESC(s);
    }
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
    ChainResult r = RunChain(SetupOf(s, mode), *s.Catalog);
    ApplyChain(s, r);
    KeepCustomMotor(s);
    m.curves = r.curves;
    m.point = r.point;
    Graph_Eta_I(m);
    Graph_Lower(m);
    DisplayGeneralMotor(m);
    ShowSelection(m, r.selection);
    ShowPoint(m);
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
        name = "#" + NumberToText(list.index()) + " modified";
    } else {
        name = list.text().empty() ? "Custom/user" : list.text();
    }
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
    m.programChoosesMotor = true;
    m.c.MotorCombo->setIndex(index);
    m.programChoosesMotor = false;
}

std::string PathLabelText(const std::string& folder, char separator) {
    if (folder.size() >= 128) {
        return folder.substr(0, 100) + "..." + folder.substr(folder.size() - 20) + separator;
    }
    return folder + separator;
}

} // namespace ziru
