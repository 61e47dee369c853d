/*
 * Gives white on black when BlackOnWhite is nonzero, otherwise yellow on black.
 */
#include "plot/plot_colours.h"

namespace ziru {

PlotColours ColoursOf(const PlotStyle& style) {
    if (style.BlackOnWhite != 0) {
        return {kPlotWhite, kPlotBlack};
    }
    return {kPlotBlack, kPlotYellow};
}

} // namespace ziru
