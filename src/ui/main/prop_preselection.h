#pragma once
// After every motor or source change: the most efficient generic and library
// propellers for this motor, and the window of library propellers that suit it.

#include "core/globals.h"

namespace ziru {

// Sizes the optimum propeller, derives the ten generic propellers from it and
// finds the most efficient one (BestGenericIdx).
void GenericPreselected(AppState& s);

// Walks the filtered library in its order of increasing load: BestLibIdx, and
// the window LibMinIdx..LibMaxIdx ending at the first propeller that
// overloads the motor.
void LibraryPreselected(AppState& s);

} // namespace ziru
