#pragma once
// The line of the wizard's list that shows a setup found.

#include "core/globals.h"
#include "finder/proposal.h"
#include "ui/wizard/wizard_lines.h"

#include <string>

namespace ziru {

// "3. NAME  3S  BRAND REFERENCE  820 gf  17.5 m/s  95 W  82 %  14.2 A  245 g",
// followed by why it misses the proposal, if it does.
std::string FoundSetupLine(const FoundSetup& f, int rank, const Catalog& catalog,
                           const WizardUnits& units);

} // namespace ziru
