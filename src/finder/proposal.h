#pragma once
// From the wizard's proposal to what the finder looks for: per propeller
// the static thrust, pitch speed and output power, the pack of the plane's
// chemistry, and the flight for the pack's mass.

#include "core/globals.h"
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

// The catalog the state refers to; the built-in one when it refers to none.
const Catalog& CatalogOf(const AppState& s);

// The proposal of `result` for the plane of the state, on the setup the
// main window keeps whatever motor it is given, with the list the brand
// filter gives now (as the propeller bar rebuilds it).
FinderInputs FinderInputsOfState(const AppState& s, const WizardResult& result);

} // namespace ziru
