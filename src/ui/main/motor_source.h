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

// The chain with the propeller in use kept as it is (its position and any
// value typed into it), for a change that concerns the motor alone.
void RecomputeKeepingPropeller(MainContext& m);

// The chain with the given change mode, its results copied into the state,
// drawn and shown.
void RunChainShown(MainContext& m, ChangeMode mode);

// Turns the motor in use into the custom motor (list entry 0) and selects it.
void SaveCustom(MainContext& m);

// While the custom motor is in use, what is changed of the motor in use (a
// field, its second no-load point) is the custom motor's, which the files keep.
void KeepCustomMotor(AppState& s);

// Selects a motor of the list as the program, not the user: the motor loads
// and everything is recomputed, but the user's ESC rating and
// diameter-to-pitch ratio stay.
void SelectMotorByProgram(MainContext& m, int index);

// The custom motor in use got a new name or style elsewhere: list entry 0
// takes the name in place and the chain runs, without the motor choice's
// resets of the ESC values, the diameter-to-pitch ratio and the "Auto"
// voltage.
void CustomMotorChanged(MainContext& m);

// The working folder as the path label shows it, ending in the platform's
// separator; a long one shortened in the middle.
std::string PathLabelText(const std::string& folder, char separator);

} // namespace ziru
