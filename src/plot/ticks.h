#pragma once
// Tick positions of a plot axis.
//
// An axis that cannot carry ticks (an empty or non-finite range on a linear
// axis, a step that is not a positive finite number, an end of a logarithmic
// axis that is not a positive finite number) gets none: `LastTick` = -1 and a
// zero span `AxisMin` = `AxisMax` = 0, which `PlotToScreen` maps onto the
// start of the axis. The frame is then drawn without a grid for that axis.
// Every axis keeps at most 31 ticks (the size of `Ticks`); the rest are dropped.

#include "core/plot_types.h"

namespace ziru {

// Exchanges two values in place.
inline void SwapValues(float& a, float& b) {
    float t = a;
    a = b;
    b = t;
}

// `x` rounded to m × 10^e with m in {1, 2, 5, 10}: to the nearest such value
// in logarithmic terms when `direction` is 0, away from zero when it has the
// sign of `x`, towards zero otherwise. 0 and non-finite values come back as
// they are.
double NiceStep(double x, int direction);

// Ticks of a linear axis on the whole multiples of `TickStep` inside the
// requested range. `LastTick` on input is the request: 0 for 8 intervals,
// 1..30 for that many (more is taken as 30), negative to keep the caller's
// `TickStep`. Swaps `ReqMin` and `ReqMax` when they are reversed.
void LinearTicks(PlotAxis& axis);

// Ticks of a decimal logarithmic axis, stored as log10 of the tick values.
// `LastTick` on input selects the multipliers per decade: 1 for {1}, 3 for
// {1, 2, 5}, 10 for {1, 2, ..., 10}, anything else lets the decade count
// decide. An empty range is widened around its value (0 becomes 0.1..1).
void LogTicks(PlotAxis& axis);

// Number of ticks of an axis after LinearTicks or LogTicks (0..31).
int tickCount(const PlotAxis& axis);

// The data value of tick `index`: the tick itself on a linear axis, 10 raised
// to it on a logarithmic one.
double tickValue(const PlotAxis& axis, int index);

} // namespace ziru
