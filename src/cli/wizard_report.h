#pragma once
// The wizard's proposal for a plane as its window shows it: the plane as
// used, the loadings and stall speed, the ratios, the figures per
// propeller, per motor and in total, and the battery for the flight, with
// the plane check's doubts as warnings.

#include "cli/report.h"
#include "core/globals.h"
#include "wizard/sizing.h"

namespace ziru {

// The groups of the proposal; `r` is the chain's result for the state's plane.
std::vector<Group> ProposalGroups(const AppState& s, const WizardResult& r);

// The plane check's message, one warning per line.
std::vector<std::string> PlaneCheckWarnings(const WizardResult& r);

Report WizardReport(const AppState& s, const WizardResult& r);

} // namespace ziru
