#pragma once
// Colours and style of the plot frames.

#include "core/plot_types.h"

#include <cstdint>

namespace ziru {

inline constexpr Rgb kPlotGreen{0, 255, 0}; // grid lines and foot note
inline constexpr Rgb kPlotWhite{255, 255, 255};
inline constexpr Rgb kPlotBlack{0, 0, 0};
inline constexpr Rgb kPlotYellow{255, 255, 0};

// How a frame is drawn: the colour scheme (1: black on white, for a
// printer; otherwise yellow on black) and whether the Y labels carry one
// decimal.
struct PlotStyle {
    int16_t BlackOnWhite = 0;
    int32_t DecimalYLabels = 0;
};

struct PlotColours {
    Rgb back, fore;
};

PlotColours ColoursOf(const PlotStyle& style);

} // namespace ziru
