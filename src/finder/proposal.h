#pragma once
// From the wizard's proposal to what the finder looks for: per propeller
// the static thrust, pitch speed and output power, the pack of the plane's
// chemistry, and the flight for the pack's mass.

#include "finder/setup_search.h"
#include "wizard/sizing.h"

#include <string_view>

namespace ziru {

// The entry of the battery pack list for a chemistry of the wizard:
// "Nixx" is the nickel pack of 1 V a cell; any other text LiPo's.
int PackOfCellType(std::string_view cellType);

// `base`: the main window's setup, whose motor and pack the finder replaces.
FinderInputs FinderInputsOf(const WizardInputs& wizard, const WizardResult& proposal,
                            const Setup& base);

} // namespace ziru
