#pragma once
// The closed formulas of the plane wizard and the design ratios of each
// aircraft type. Working units: grams, dm2, m/s, gram-force, watts, kg/m3.

#include "core/records.h"

#include <array>
#include <string_view>

namespace ziru {

// The three ratios a plane is sized from.
struct DesignRatios {
    double SpeedRatio = 2;        // propeller pitch speed / stall speed
    double ThrustRatio = 0.6;     // total static thrust / all-up weight
    double MotorPowerRatio = 2.5; // W of input power per g of motor mass

    bool operator==(const DesignRatios&) const = default;
};

struct PlaneTypeRow {
    std::string_view type;
    DesignRatios ratios; // at the level "medium"
};

// The aircraft types, in the order of the type list; a type not in the
// table takes DesignRatios{} (2, 0.6, 2.5).
inline constexpr std::array<PlaneTypeRow, 12> kPlaneTypeTable{{
    {"Hand launching", {1.8, 0.6, 2.5}},
    {"Parkflyer", {2, 0.5, 2.5}},
    {"Trainer", {2, 0.65, 2.5}},
    {"Sport", {2, 0.6, 2.6}},
    {"Slow Indoor", {1.8, 0.5, 2.5}},
    {"3D Indoor", {1.9, 2, 3}},
    {"3D Outdoor", {2.2, 2, 3}},
    {"e-Glider", {2.1, 0.6, 3}},
    {"Racer", {3, 0.9, 2.8}},
    {"Hot Liner", {2.6, 0.9, 2.5}},
    {"e-Jet", {5, 1, 2.6}},
    {"Big RC aircraft", {2.1, 0.6, 2.8}},
}};

// The flying levels of the level list, in list order. With the last one the
// user types the speed and thrust ratios.
inline constexpr std::array<std::string_view, 4> kLevels{"cool", "medium", "powerful",
                                                         "user basic ratios"};
inline constexpr std::string_view kUserRatiosLevel = kLevels[3];

// Wing loading (g/dm2) of `weight` g on `area` dm2; `cubic` receives
// weight / area^1.5 (g/dm3).
double WingLoading(double weight, double area, double& cubic);

// Stall speed (m/s) at `wingLoad` g/dm2 with the lift coefficient `czmax`
// in air of `airDensity` kg/m3. The constant 1.453 is the program's own
// (a plain SI derivation gives 1.40).
double StallSpeed(double wingLoad, double czmax, double airDensity);

// Mechanical output power (W) of a propeller giving `thrust` gf of static
// thrust with a pitch speed of `speed` m/s.
double PropOutputPower(double thrust, double speed);

// The ratios of the plane's type (exact text; any other: DesignRatios{}), the speed
// and thrust ratios scaled by its flying level ("cool" x 0.9, "powerful"
// x 1.2, anything else unscaled).
void SetPlaneTypeRatios(const PlaneData& plane, DesignRatios& ratios);

} // namespace ziru
