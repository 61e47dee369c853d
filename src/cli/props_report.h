#pragma once
// One setup against every propeller of the (brand-filtered) library: each
// propeller's operating point, ranked by efficiency as the main window's
// preselection ranks them, with the window of suitable propellers marked.

#include "cli/report.h"
#include "core/globals.h"
#include "model/chain.h"

namespace ziru {

enum class PropsOrder { Rank, Library };

struct PropsListing {
    PropsOrder order = PropsOrder::Rank;
    bool suitableOnly = false;
};

Report PropsReport(const AppState& s, const ChainResult& chain, PropsListing listing);

} // namespace ziru
