#pragma once
// A motor chosen from the motor list, as the program state takes it: the
// motor in use becomes a copy of the entry, with what a new motor brings
// along (thermal data, the "Auto" pack voltage, a speed controller).

#include "core/globals.h"

namespace ziru {

// Entry `index` of MotorCatalog (0: the custom motor) becomes the motor in
// use. Nothing is recomputed: the caller runs the chain afterwards.
void ChooseMotor(AppState& s, int index);

} // namespace ziru
