#pragma once
// The controls of the plane wizard, created and laid out once: the inputs
// of step 1 on the left, the propeller figures in the middle, the motor,
// totals and flight duration on the right, the closest-couple frame below.

#include "toolkit/controls.h"
#include "toolkit/window.h"

namespace ziru {

struct WizardControls {
    explicit WizardControls(Window& window);

    // Menus
    Menu *CloseMnu, *PrefMnu, *HelpMnu;

    // Plane basics (step 1)
    Frame* BasicsFrame;
    Label *TypeLabel, *LevelLabel;
    ComboBox *TypeCombo, *LevelCombo;
    TextBox *AUWText, *WingAreaText, *WingNbText, *PropNbText, *BladeNbText, *MotorNbText;
    Label *AUWUnit, *WingAreaUnit;

    // Plane details and constraints (step 1)
    Frame *DetailsFrame, *ConstraintsFrame;
    TextBox *WingSpanText, *CzmaxText, *PropClearText, *GBText;
    Label *WingSpanUnit, *PropClearUnit;
    Button *PlaneMoreCmd, *CommentsCmd;

    // Intermediate data and basic ratios (step 2)
    Frame *IntermediateFrame, *RatiosFrame;
    Label *WingLoadLine, *StallSpeedLine, *CubicLoadLine;
    Label *ThrustRatioLabel, *SpeedRatioLabel, *PowerRatioLine;
    TextBox *ThrustRatioText, *SpeedRatioText;

    // Per propeller (step 2)
    Frame* PerPropFrame;
    Label *PitchSpeedLine, *StaticThrustLine, *PowerOutLine, *PropRpmLine;
    TextBox *PropDiamText, *PropPitchText;
    Label *PropDiamUnit, *PropPitchUnit;
    Button* PropSpeedCmd;

    // Per motor (step 3)
    Frame* PerMotorFrame;
    CheckBox* AutoCheck;
    ComboBox* CellTypeCombo;
    HScrollBar* CellsScroll;
    Label *CellsLine, *MotorSpeedLine, *CurrentLine, *PowerIntoLine, *MotorWeightLine, *KvLine;

    // Totals (step 4)
    Frame* TotalFrame;
    Label *TotalThrustLine, *VoltageLine, *TotalCurrentLine, *TotalPowerLine;

    // Flight duration (step 5)
    Frame* FlightFrame;
    HScrollBar *WotScroll, *MinutesScroll;
    Label *WotLine, *MinutesLine, *CapacityLine;

    // The closest catalog motor and propeller: the setups found, best first
    Frame* ClosestFrame;
    Label* ClosestLabel;
    Button *SearchCmd, *AcceptCmd, *DiscardCmd;
    ComboBox* FoundCombo;
};

} // namespace ziru
