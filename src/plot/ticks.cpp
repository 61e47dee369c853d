#include "plot/ticks.h"

#include "core/formats.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

namespace ziru {
namespace {

// Appends a tick unless `Ticks` is full; returns whether there is room left.
bool appendTick(PlotAxis& axis, size_t& count, double value) {
    if (count < axis.Ticks.size()) {
        axis.Ticks[count++] = static_cast<float>(value);
    }
    return count < axis.Ticks.size();
}

void finishTicks(PlotAxis& axis, size_t count) {
    axis.LastTick = static_cast<int16_t>(static_cast<int>(count) - 1);
}

void makeEmpty(PlotAxis& axis) {
    axis.LastTick = -1;
    axis.AxisMin = 0;
    axis.AxisMax = 0;
}

// The first multiple index k worth visiting when the ticks k × step below
// `bound` are skipped anyway: a range far from 0 then starts near its first
// tick instead of walking there from 0. One early, so rounding of the
// division never skips a tick.
double firstMultiple(double bound, double step) {
    return std::max(0.0, std::floor(bound / step) - 1);
}

} // namespace

double NiceStep(double x, int direction) {
    if (x == 0 || !std::isfinite(x)) {
        return x;
    }
    // Upper bounds of the fraction of log10 |x|: log10 of sqrt 2, 2, sqrt 10,
    // 5, sqrt 50 and 10.
    struct Row {
        double upTo;
        double nearest, awayFromZero, towardsZero;
    };
    static constexpr Row kRows[] = {
        {0.1505149978, 1, 2, 1}, {0.3010299957, 2, 2, 1},  {0.5, 2, 5, 2},
        {0.6989700043, 5, 5, 2}, {0.8494850022, 5, 10, 5}, {1, 10, 10, 5},
    };
    double sign = x < 0 ? -1 : 1;
    double l = Log10Abs(x);
    double e = std::floor(l);
    double f = l - e;
    double m = 1;
    if (f != 0) {
        for (const Row& row : kRows) {
            if (f <= row.upTo) {
                if (direction == 0) {
                    m = row.nearest;
                } else {
                    m = (direction > 0) == (x > 0) ? row.awayFromZero : row.towardsZero;
                }
                break;
            }
        }
    }
    return sign * m * std::pow(10.0, e);
}

void LinearTicks(PlotAxis& axis) {
    int request = axis.LastTick;
    if (axis.ReqMin > axis.ReqMax) {
        SwapValues(axis.ReqMin, axis.ReqMax);
    }
    float range = axis.ReqMax - axis.ReqMin;
    bool rangeUsable = std::isfinite(range) && range > 0;
    if (request >= 0) {
        int intervals = request == 0 ? 8 : std::min(request, 30);
        axis.TickStep = rangeUsable ? static_cast<float>(NiceStep(range / intervals, 0)) : 0;
    }
    if (!rangeUsable || !std::isfinite(axis.TickStep) || !(axis.TickStep > 0)) {
        makeEmpty(axis);
        return;
    }
    while (range / axis.TickStep > 29) {
        axis.TickStep = 2 * axis.TickStep;
    }

    // The ticks are the multiples k × step. Products give the same values as
    // adding the step k times from 0: a float step times k < 2^29 is exact in
    // double. The factor 1.0000002 admits an end that the float rounding of
    // the range or the step misses by a hair.
    double step = axis.TickStep;
    double lo = axis.ReqMin;
    double hi = axis.ReqMax;
    size_t count = 0;
    bool room = true;
    if (lo < 0) {
        for (double k = firstMultiple(-hi, step); room; ++k) {
            double t = 0.0 - k * step;
            if (!(t >= 1.0000002 * lo)) {
                break;
            }
            if (t <= hi) {
                room = appendTick(axis, count, t);
            }
        }
    }
    if (hi > 0) {
        for (double k = firstMultiple(lo, step); room; ++k) {
            double t = k * step;
            if (!(t <= 1.0000002 * hi)) {
                break;
            }
            if (t >= lo) {
                room = appendTick(axis, count, t);
            }
        }
    }
    finishTicks(axis, count);
    axis.AxisMin = axis.ReqMin;
    axis.AxisMax = axis.ReqMax;
}

void LogTicks(PlotAxis& axis) {
    int request = axis.LastTick;
    if (axis.ReqMax == 0) {
        axis.ReqMax = 1;
        if (axis.ReqMin == 0) {
            axis.ReqMin = 0.1f;
        }
    }
    if (axis.ReqMin == axis.ReqMax) {
        axis.ReqMin = 0.5f * axis.ReqMin;
        axis.ReqMax = 2 * axis.ReqMax;
    }
    auto positive = [](float v) { return std::isfinite(v) && v > 0; };
    if (!positive(axis.ReqMin) || !positive(axis.ReqMax)) {
        makeEmpty(axis);
        return;
    }
    axis.AxisMin = static_cast<float>(Log10Abs(axis.ReqMin));
    axis.AxisMax = static_cast<float>(Log10Abs(axis.ReqMax));
    int decades = static_cast<int>(std::nearbyint(double(axis.AxisMax) - axis.AxisMin));

    static constexpr double kOne[] = {1};
    static constexpr double kOneTwoFive[] = {1, 2, 5};
    static constexpr double kAllDigits[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    int perDecade = request;
    if (perDecade != 1 && perDecade != 3 && perDecade != 10) {
        perDecade = decades > 4 ? 1 : decades >= 3 ? 3 : 10;
    }
    std::span<const double> multipliers = perDecade == 1   ? std::span<const double>(kOne)
                                          : perDecade == 3 ? std::span<const double>(kOneTwoFive)
                                                           : std::span<const double>(kAllDigits);

    // The factors 0.999 and 1.001 widen the range by a hair when both ends are
    // above 1, so an end that the logarithm misses by rounding keeps its tick;
    // below 1 (negative logarithms) they narrow it instead.
    double low = axis.AxisMin;
    double high = axis.AxisMax;
    double firstDecade = std::floor(low);
    size_t count = 0;
    bool room = true;
    for (int d = 0; d <= decades && room; ++d) {
        double base = std::pow(10.0, firstDecade + d);
        for (double m : multipliers) {
            double v = Log10Abs(base * m);
            if (v > 1.001 * high) {
                break;
            }
            if ((v - 0.999 * low) * (v - 1.001 * high) <= 0) {
                room = appendTick(axis, count, v);
                if (!room) {
                    break;
                }
            }
        }
    }
    finishTicks(axis, count);
}

int tickCount(const PlotAxis& axis) {
    return std::clamp(axis.LastTick + 1, 0, static_cast<int>(axis.Ticks.size()));
}

double tickValue(const PlotAxis& axis, int index) {
    double tick = axis.Ticks[static_cast<size_t>(index)];
    return axis.IsLog ? std::pow(10.0, tick) : tick;
}

} // namespace ziru
