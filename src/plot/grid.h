#pragma once
// Grid lines and tick labels of a laid-out plot, in green.

#include "core/plot_types.h"
#include "toolkit/surface.h"

#include <cstdint>

namespace ziru {

// One vertical line per X tick across the plot, its label centred under the
// bottom end. `style` is the `DrawStyle` of the lines (0 solid, 2 dotted,
// 5 invisible); the 0 line of a linear axis and the decade lines and both
// ends of a logarithmic axis are solid. A logarithmic axis labels only its
// decades, ends, 2s and 5s.
void DrawXGrid(Surface& surface, const PlotGraph& graph, int style);

// One horizontal line per Y tick across the plot, its label ending at the
// left end, vertically centred. Labels are whole numbers, or with one decimal
// when `decimalYLabels` is nonzero; the 0 tick has an empty label.
void DrawYGrid(Surface& surface, const PlotGraph& graph, int style, int32_t decimalYLabels);

} // namespace ziru
