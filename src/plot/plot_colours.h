#pragma once
// Colours of the plot frames.

#include "core/globals.h"
#include "core/plot_types.h"

namespace ziru {

inline constexpr Rgb kPlotGreen{0, 255, 0}; // grid lines and foot note
inline constexpr Rgb kPlotWhite{255, 255, 255};
inline constexpr Rgb kPlotBlack{0, 0, 0};
inline constexpr Rgb kPlotYellow{255, 255, 0};

// Sets `PlotBackColour` and `PlotForeColour` from `BlackOnWhite`: black on
// white, or yellow on black.
void SetPlotColours(AppState& state);

} // namespace ziru
