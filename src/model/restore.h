#pragma once
// A setup read back from a file (the settings file at a start, or a
// project): what the files keep only by position is made whole again before
// the first computation, which then keeps it (ChangeMode::Restore).

#include "core/globals.h"

namespace ziru {

// The brand filter's list, and the propeller in use at the position the file
// keeps: the library's entry there, or the generic one (as kept beside the
// file when the user edited it; otherwise sized by the first computation).
void RestoreAfterReading(AppState& s);

} // namespace ziru
