#pragma once
// The controls of the propeller window, created and laid out once.

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace ziru {

struct PropsControls {
    explicit PropsControls(Window& window);

    Menu *CloseMnu, *PrefMnu;

    ComboBox* PropsCombo;
    Label* PropNbref;

    // Calculator: the speed and the propeller's figures at it
    Frame* CalcFrame;
    HScrollBar* RpmScroll;
    TextBox *RpmTxt, *PowerTxt, *ThrustTxt, *TorqTxt, *PspdTxt, *TipSpdTxt;
    Label *ThrLabl, *TorqLabl, *PsLabl, *TipSpdLbl;

    // Parameters: the load law's coefficients
    Frame* ParamFrame;
    TextBox *Kpower, *K2text, *N100WText;

    // Physical data
    Frame* PhysFrame;
    TextBox *PdiamTxt, *PpitchTxt, *NblTxt, *HubTxt, *BoreTxt, *ChordTxt, *BlareaTxt;
    Label *InchLabel0, *InchLabel1, *CatLabel, *MatLabel;
};

} // namespace ziru
