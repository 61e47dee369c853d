#pragma once
// The motor choice and the recomputation chain every change of the main
// window ends in.

#include "ui/main/main_context.h"

namespace ziru {

// Fills the battery pack list.
void SourcePolitics(MainContext& m);

// A motor chosen in the motor list: loads it, suggests its ESC, recomputes.
void MotorListClicked(MainContext& m);

// The recomputation chain: no-load current, efficiency figures, both graphs,
// motor panel, propeller preselection and re-selection, operating point, and
// the settings file.
void Change_Motor_Source(MainContext& m);

// Turns the motor in use into the custom motor (list entry 0) and selects it.
void SaveCustom(MainContext& m);

// The custom motor in use got a new name or style elsewhere: list entry 0
// takes the name in place and the chain runs, without the motor choice's
// resets of the ESC values, the diameter-to-pitch ratio and the "Auto"
// voltage.
void CustomMotorChanged(MainContext& m);

// The working folder as the path label shows it, ending in the platform's
// separator; a long one shortened in the middle.
std::string PathLabelText(const std::string& folder, char separator);

} // namespace ziru
