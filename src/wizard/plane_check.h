#pragma once
// The plausibility check of a plane: its weight for its type, its wing
// loading. The result is the message to show (empty when all is plausible)
// and which figures it concerns.

#include "core/records.h"

#include <string>

namespace ziru {

struct PlaneCheck {
    std::string message;   // lines joined by the line break given
    bool weight = false;   // the all-up weight is high for the type
    bool wingLoad = false; // the wing loading is implausible

    bool operator==(const PlaneCheck&) const = default;
};

// `wingLoad` in g/dm2.
PlaneCheck CheckPlane(const PlaneData& plane, double wingLoad, const std::string& lineBreak);

} // namespace ziru
