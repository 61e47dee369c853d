/*
 * Implements the wizard's closed formulas and looks up a plane type's design ratios, scaled by its
 * flying level.
 */
#include "wizard/aerodynamics.h"

#include <cmath>

namespace ziru {

namespace {

double levelFactor(std::string_view level) {
    if (level == "cool") {
        return 0.9;
    }
    if (level == "powerful") {
        return 1.2;
    }
    return 1;
}

} // namespace

double WingLoading(double weight, double area, double& cubic) {
    cubic = weight / std::pow(area, 1.5);
    return weight / area;
}

double StallSpeed(double wingLoad, double czmax, double airDensity) {
    return 1.453 * std::sqrt(wingLoad / (airDensity * czmax));
}

double PropOutputPower(double thrust, double speed) {
    return thrust * speed / 150;
}

void SetPlaneTypeRatios(const PlaneData& plane, DesignRatios& ratios) {
    // Resetting first gives an unlisted type the defaults instead of the caller's ratios, and the
    // level still scales them. An unlisted "cool" plane, for example, gets speed 1.8 and thrust
    // 0.54, with the motor power ratio left at 2.5.
    ratios = DesignRatios{};
    for (const PlaneTypeRow& row : kPlaneTypeTable) {
        if (row.type == plane.PlaneType) {
            ratios = row.ratios;
            break;
        }
    }
    const double factor = levelFactor(plane.Level);
    ratios.SpeedRatio *= factor;
    ratios.ThrustRatio *= factor;
}

} // namespace ziru
