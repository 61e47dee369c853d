#pragma once
// Twips (1/1440 inch), the toolkit's unit, and the logical pixels of a screen.

#include <QPaintDevice>
#include <cmath>

namespace ziru {

inline double twipsPerPixel(const QPaintDevice& device) {
    return 1440.0 / device.logicalDpiX();
}

inline int twipsToPixels(double twips, const QPaintDevice& device) {
    return static_cast<int>(std::lround(twips / twipsPerPixel(device)));
}

} // namespace ziru
