#pragma once
// The propeller of a command: its kind before the chain runs; after it, the
// propeller asked for (a library propeller, a generic size, or a generic
// propeller with values of one's own, checked as the main window's
// propeller fields check them) and its operating point.

#include "cli/input_notes.h"
#include "cli/setup_options.h"
#include "core/globals.h"
#include "model/chain.h"

namespace ziru {

// Library, unless a generic propeller or none is asked for.
void ChoosePropKind(AppState& s, const PropOptions& o);

// The propeller in use after the chain, as asked, with its point copied
// into the state. Throws CalcError for an unknown propeller, one outside
// the brand filter, or a generic number outside 1..10.
PropPoint ChooseProp(AppState& s, const ChainResult& chain, const PropOptions& o,
                     InputNotes& notes);

// "peak eff": the most efficient propeller of its list is in use, unchanged.
bool PeakEffLit(const AppState& s, const Preselection& pre);

} // namespace ziru
