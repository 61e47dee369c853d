#pragma once
// The wizard's side of the setup finder: what it looks for, from the
// proposal on show and the main window's setup, and the line that shows
// each setup found.

#include "core/globals.h"
#include "finder/proposal.h"
#include "ui/wizard/wizard_lines.h"

#include <string>

namespace ziru {

// The catalog the state refers to; the built-in one when it refers to none.
const Catalog& CatalogOf(const AppState& s);

// The proposal of `result` for the plane of the state, on the setup the
// main window keeps whatever motor it is given.
FinderInputs FinderInputsOfState(const AppState& s, const WizardResult& result);

// "3. NAME  3S  BRAND REFERENCE  820 gf  17.5 m/s  95 W  82 %  14.2 A  245 g",
// followed by why it misses the proposal, if it does.
std::string FoundSetupLine(const FoundSetup& f, int rank, const Catalog& catalog,
                           const WizardUnits& units);

} // namespace ziru
