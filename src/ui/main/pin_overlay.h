#pragma once
// The pinned setups on the graphs: each one's curve and operating point in
// a colour of its own, with a legend that names them. The curves go under
// the window's own (drawn right after the frame), so the setup shown stays
// on top in red; the legend goes over everything.

#include "ui/main/main_context.h"

namespace ziru {

// The colour of pin `index` (0-based), readable on black and on white.
Rgb PinColor(int index);

// The efficiency after the motor-on time of every pin, with its operating
// point, on the efficiency graph's frame.
void DrawPinCurvesOnEfficiency(MainContext& m);

// The curve of the lower graph LowerGraph names, of every pin, with its
// operating point, on the lower graph's frame.
void DrawPinCurvesOnLower(MainContext& m);

// "this setup" and the pins, each in its colour, on the background colour
// in the corner of the plot where it hides the least of the curves; nothing
// without pins.
void DrawPinLegend(const MainContext& m, Surface& surface, const PlotGraph& graph);

} // namespace ziru
