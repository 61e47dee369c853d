#pragma once
// The speed controller suggested for a newly chosen motor.

#include "core/globals.h"

namespace ziru {

// ImaxESC = the first standard rating strictly above the motor's Imax (400 A
// from 200 A on), then RiESC from it.
void ChangeImaxESC(AppState& s);

} // namespace ziru
