#pragma once
// The propeller in use and the figures of its operating point; the five
// propeller fields; the blade-tip speed and the propeller help text.

#include "ui/main/main_context.h"

namespace ziru {

// Shows CurProp and the operating point of the last solve.
void DisplayProp(MainContext& m);

// The propeller fields, committed by Enter or on leaving them after an edit.
void PdiamCommitted(MainContext& m);
void PpitchCommitted(MainContext& m);
void NblCommitted(MainContext& m);
void KpowerCommitted(MainContext& m);
void K2Committed(MainContext& m);

// Speed of sound (m/s) in air at T degC.
double SpeedOfSound(double T);

// The blade-tip speed message of the "Prop. speed" button; the speed of
// sound in the user's number form.
std::string BladeTipSpeedText(const AppState& s, NumberLocale user = {});

// The help text of the propellers.
std::string PropellerHelpText(const AppState& s);

} // namespace ziru
