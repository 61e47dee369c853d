#pragma once
// Pinning the setup the window shows, and unpinning: the graphs and the
// compare table follow.

#include "compare/figures.h"
#include "ui/main/main_context.h"

#include <vector>

namespace ziru {

// The setup the window shows, with its propeller as it is.
Setup ShownSetup(const AppState& s);

// The figures the window shows, in the order of the compare table.
std::vector<Figure> ShownFigures(const MainContext& m);

// Pins the setup shown; a message when four are pinned already.
void PinShownSetup(MainContext& m);

// Unpins pin `index` (0-based); nothing when there is no such pin.
void UnpinSetup(MainContext& m, int index);

// Replaces every pin (a project brought its own).
void ReplacePins(MainContext& m, PinList pins);

// Both graphs again with the pins over them, and the markers.
void RedrawGraphs(MainContext& m);

} // namespace ziru
