#pragma once
// The controls of the preferences window, created and laid out once.

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace ziru {

struct PrefsControls {
    explicit PrefsControls(Window& window);

    Menu* CloseMenu;

    // Temperature and altitude
    Frame *TempFrame, *AltFrame;
    OptionGroup* TunitOption;
    TextBox* TambText;
    CheckBox* ISA_Check;
    OptionGroup* ZOption;
    TextBox* ZText;
    Label* AirDLabel;

    // Units of the motor, the plane and the propeller's results
    Frame *GeneralFrame, *PropResultsFrame;
    OptionGroup *WeOption, *MdimOption;
    OptionGroup *SpeedOption, *TorcOption, *ThrustOption;

    // Propeller
    Frame* PropFrame;
    OptionGroup* PdimOption;
    ComboBox* PropFilterCombo;
    TextBox* DovPText;

    // Plane wizard
    Frame* WizardFrame;
    ComboBox *P_WCombo, *WLCombo;

    // Graphs and warnings
    Frame *BackgroundFrame, *WarningFrame;
    OptionGroup *BlackOption, *WarningOption;
};

} // namespace ziru
