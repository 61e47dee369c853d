/*
 * Builds the plane check. The type's weight tests run first, then the wing-loading bounds that
 * apply to every type. Each line added also sets the matching flag, so the caller can tell which
 * figure the message concerns.
 */
#include "wizard/plane_check.h"

#include "core/formats.h"

namespace ziru {

namespace {

constexpr const char* kCheckWeight = "Please check the All Up Weight value";

// Indoor planes: a weight limit and a wing-load limit. The wing-load line
// follows a line break even when it is the first line.
void checkIndoor(const PlaneData& plane, double wingLoad, const std::string& br, PlaneCheck& c) {
    // The indoor weight limit is 500 g. A 650 g plane gives ratio 1.30 and the weight message.
    const double weightRatio = plane.AUW / 500.0;
    if (weightRatio > 1) {
        c.message = "Plane seems heavy to fly indoor (ratio " + FormatDot(weightRatio, "0.00") +
                    " / commonly used weight limit)" + br + kCheckWeight;
        c.weight = true;
    }
    const double loadRatio = wingLoad / 20;
    if (loadRatio > 1) {
        c.message += br + "Wing load seems high to fly indoor (ratio " +
                     FormatDot(loadRatio, "0.00") + " / commonly used wing load)" + br +
                     "Please check also the wing area";
        c.wingLoad = true;
    }
}

// Types are compared by exact text. Any type other than the five named here gets no weight test.
void checkWeightForType(const PlaneData& plane, double wingLoad, const std::string& br,
                        PlaneCheck& c) {
    const std::string& type = plane.PlaneType;
    if (type == "Hand launching") {
        const double ratio = plane.AUW / 3000.0;
        if (ratio > 1) {
            c.message = "Plane seems heavy to be handlaunched (ratio " + FormatDot(ratio, "0.00") +
                        " / commonly used limit)" + br + kCheckWeight;
            c.weight = true;
        }
    } else if (type == "Parkflyer" || type == "Trainer") {
        // Only a weight over 2000 g fails; 2000 g itself passes.
        if (plane.AUW / 2000.0 > 1) {
            const char* kind = type == "Parkflyer" ? "a parkflyer" : "a trainer";
            c.message = std::string("Plane seems heavy for ") + kind + " (weight > 2000g)" + br +
                        kCheckWeight;
            c.weight = true;
        }
    } else if (type == "Slow Indoor" || type == "3D Indoor") {
        checkIndoor(plane, wingLoad, br, c);
    }
}

} // namespace

// The two general bounds cannot both fire, since 10 < 60. Each is appended after a line break, so
// a message without a type line starts with the break. An indoor plane at 70 g/dm2 gets both
// lines: the indoor one (ratio 3.50) and the general "seems high" one.
PlaneCheck CheckPlane(const PlaneData& plane, double wingLoad, const std::string& lineBreak) {
    PlaneCheck c;
    checkWeightForType(plane, wingLoad, lineBreak, c);
    if (wingLoad < 10) {
        c.message += lineBreak + "Wing load seems very low, please check AUW and wing area";
        c.wingLoad = true;
    }
    if (wingLoad > 60) {
        c.message += lineBreak + "Wing load seems high, please check AUW and wing area";
        c.wingLoad = true;
    }
    return c;
}

} // namespace ziru
