#pragma once
// Between the program state and the sizing chain: the wizard's plane and
// settings in, the figures the program keeps (the proposed propeller, motor
// mass, gearbox efficiency, cell count and the ratios in use) back.

#include "core/globals.h"
#include "wizard/sizing.h"

namespace ziru {

WizardInputs WizardInputsOf(const AppState& s);

void StoreWizardResult(AppState& s, const WizardResult& r);

} // namespace ziru
