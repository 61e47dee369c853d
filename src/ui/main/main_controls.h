#pragma once
// The controls of the main window, created and laid out once; the handlers
// reach them through these pointers.

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace ziru {

struct MainControls {
    // Creates every control of `window` in its frame and place.
    explicit MainControls(Window& window);

    // Menus
    Menu *FilesMnu, *OpenMnu, *SaveMnu;
    Menu *WizardMnu, *WizardLibraryMnu, *WizardGenericMnu;
    Menu *PrefMnu, *PropsMnu, *PropListMnu;
    Menu *MnuLang, *MnuCzech, *MnuGerman, *MnuEnglish, *MnuFrench, *MnuRussian;
    Menu *HelpMnu, *GeneHelp, *ParaHelp, *Customize, *PropHelp, *Temperature, *ResultsMnu,
        *PrefHelp, *UncertaintiesMnu;
    Menu *AboutMnu, *AboutBoxMnu, *DealersMnu;
    Menu* QuitMnu;

    // Motor
    Frame* MotorFrame;
    ComboBox* MotorCombo;
    Button *MechCmd, *Pict;
    TextBox *RppText, *IoText, *VoText, *KvText, *ImaxText, *TimaxText, *WeText;
    Label *KvLabel, *WeUnitLabel, *MotorIndexLabel, *PeakEffLabel;

    // Battery or power supply
    Frame* SourceFrame;
    TextBox *VbatText, *RibatText;
    ComboBox* PackCombo;
    HScrollBar* ScrollPack;
    Label* PackNb;

    // ESC and gearbox
    Frame *EscFrame, *GearboxFrame;
    TextBox *ImaxESCText, *RiESCText, *IescText, *GBratioText, *GBeffText;

    // Air data
    Frame* AirDataFrame;
    Label *AirTempLabel, *AirTempValue, *AirTempUnit;
    Label *AltitudeLabel, *AltitudeValue, *AltitudeUnit;
    Label *DensityLabel, *DensityValue, *DensityUnit;

    // Peak efficiency of the motor
    Frame* PeakEffFrame;
    Label *PeakEtaValue, *PeakCurrentValue, *PeakPinValue, *PeakPoutValue;

    // Propeller
    Frame* PropFrame;
    OptionGroup* OptionProp;
    HScrollBar* ScrollProp;
    Label *ScanLabel, *PropBrand, *PropText;
    TextBox *PdiamText, *PpitchText, *NblText, *Kpower, *K2text, *N100WText;
    Label *InchLabel0, *InchLabel1;
    Frame* FramePeakeff;
    OptionButton* Poptimum;
    ComboBox* PropLock;

    // Performances
    Frame* PerfFrame;
    TextBox *ImText, *VmotText, *PinPText, *POutPText, *Motrpm, *PrpmText, *ThrustText,
        *PitchSpmsText, *TorqueText, *PeffText, *TimeMotOnText, *TempText;
    Label *ThrLabel, *PSLabel, *TorqLabel, *TempLabel;
    Button *PropSpeedCmd, *MorePerfsCmd;
    Label* EtaIndicator;

    // Graphs
    PictureBox *EtaI_Pict, *Wpict;
    Marker *P_Mark0, *P_Mark, *W_mark;
    Frame* LowerFrame;
    OptionGroup* LowerOption;
    Button *HorizShift0, *HorizShift1;

    // Footer
    Label *LabelPath, *warninglabel;
};

} // namespace ziru
