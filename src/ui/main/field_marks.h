#pragma once
// Marks on the figures a warning condition concerns: while it holds, the
// field is coloured and its tooltip says why, so the user sees the limit
// they pass without a box on every recomputation.

#include "ui/main/main_context.h"

namespace ziru {

// The mark colour, light amber: black figures stay readable on it.
inline constexpr Rgb kWarningMark{255, 200, 120};

// Marks the temperature (a hot motor), the voltage (a sagging battery) and
// the current (above the motor's or the ESC's Imax) of the point shown, and
// clears the marks of conditions that no longer hold.
void ShowMarks(MainContext& m);

} // namespace ziru
