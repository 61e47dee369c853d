#pragma once
// The program state as the desktop program has it at a fresh start, and
// the recomputation the main window runs after every change.

#include "core/globals.h"
#include "model/chain.h"

#include <memory>

namespace ziru {

// The defaults, the catalog and the default motor chosen with the pack list
// on "Auto", as the main window's first loading leaves them before it
// computes. No settings file is read.
std::unique_ptr<AppState> FreshState();

// The chain on the state, its results copied back as the main window
// copies them.
ChainResult Recompute(AppState& s, ChangeMode mode);

} // namespace ziru
