#pragma once
// The speed controller suggested for a newly chosen motor.

#include "core/globals.h"

namespace ziru {

// The first standard rating (A) strictly above a motor's Imax (A); 400 A
// from 200 A on.
int32_t EscRatingAbove(double Imax);

// ImaxESC = the rating above the motor's Imax, then RiESC from it.
void ChangeImaxESC(AppState& s);

} // namespace ziru
