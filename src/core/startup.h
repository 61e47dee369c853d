#pragma once
// Start-up: the defaults of the program state and the first steps of the
// program entry. The steps that need a window or a table of a higher layer
// are passed in by the caller, at the place where they run.

#include "core/globals.h"

#include <functional>

namespace ziru {

// The ten display-unit labels at their defaults.
void InitUnitLabels(AppState& s);

// Maker word, title, catalog size, default motor, temperature limit and the
// help text of the motor list.
void InitCatalogTexts(AppState& s);

// The wizard's default plane and design ratios; PlaneDataReady = false.
void InitPlaneDefaults(AppState& s);

// The defaults of the program state, set at the first loading of the main
// window. `fillPropLibrary` fills the propeller library and its brand
// filter, at its place in the sequence.
void InitGlobals(AppState& s, const std::function<void(AppState&)>& fillPropLibrary);

// The program entry: constants, the default plane, then `showMainWindow`,
// whose loading does everything else.
void SubMain(AppState& s, const std::function<void(AppState&)>& showMainWindow);

} // namespace ziru
