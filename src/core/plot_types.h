#pragma once
// The description of a graph and its axes, filled by the plot engine and kept
// in the program state for both graph pictures.

#include <array>
#include <cstdint>
#include <string>

namespace ziru {

// An RGB colour.
struct Rgb {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct PlotAxis {
    bool IsLog = false;
    int16_t LastTick = 0;          // in: tick request; out: index of the last tick (-1: none)
    std::array<float, 31> Ticks{}; // on a log axis, log10 of the tick values
    float TickStep = 0;
    std::string Label;
    float ReqMin = 0, ReqMax = 0;   // requested range, data units
    float AxisMin = 0, AxisMax = 0; // mapped range (log10 on a log axis)

    bool operator==(const PlotAxis&) const = default;
};

struct PlotGraph {
    std::string Title, SubTitle, FootNote;
    PlotAxis XAxis, YAxis;
    int16_t PlotLeft = 0;
    int16_t PlotBottom = 0; // y grows downwards
    int16_t PlotHeight = 0;
    int16_t PlotWidth = 0;

    bool operator==(const PlotGraph&) const = default;
};

// Surface coordinates of a mapped data point.
struct ScreenPoint {
    int16_t x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

} // namespace ziru
