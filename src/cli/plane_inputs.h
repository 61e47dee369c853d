#pragma once
// The plane options applied to a program state as a user filling in the
// wizard would: the wizard's defaults and list choices first, then each
// value through the rule of its field (absolute value, units, limits,
// rounding of the counts), every warning and correction noted.

#include "cli/input_notes.h"
#include "cli/plane_options.h"
#include "core/globals.h"

namespace ziru {

// Throws CalcError for ratios given without the level that takes them.
void ApplyPlane(AppState& s, const PlaneOptions& o, InputNotes& notes);

} // namespace ziru
