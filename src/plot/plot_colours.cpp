#include "plot/plot_colours.h"

namespace ziru {

void SetPlotColours(AppState& state) {
    if (state.BlackOnWhite != 0) {
        state.PlotBackColour = kPlotWhite;
        state.PlotForeColour = kPlotBlack;
    } else {
        state.PlotBackColour = kPlotBlack;
        state.PlotForeColour = kPlotYellow;
    }
}

} // namespace ziru
