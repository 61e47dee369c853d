#pragma once
// The setup finder's answer for a plane: what the wizard proposes per
// propeller, what was searched, and the best ten setups with their
// figures, a near-miss with the reason it misses the proposal.

#include "cli/report.h"
#include "core/globals.h"
#include "finder/finder_job.h"
#include "finder/proposal.h"
#include "wizard/sizing.h"

namespace ziru {

Report FindReport(const AppState& s, const WizardResult& proposal, const FinderInputs& in,
                  const FinderResult& found);

} // namespace ziru
