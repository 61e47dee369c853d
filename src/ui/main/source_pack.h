#pragma once
// The battery pack list and its cell-count scroll bar.

#include "ui/main/main_context.h"

namespace ziru {

// A pack chosen: the cell count that best matches the present voltage, and
// the pack's voltage from it.
void PackComboClicked(MainContext& m);

// The cell count changed.
void ScrollPackChanged(MainContext& m);

// A voltage typed with a pack chosen: the cell count shown follows it (the
// voltage stays as typed).
void VoltageTyped(MainContext& m);

} // namespace ziru
