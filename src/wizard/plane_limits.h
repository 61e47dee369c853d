#pragma once
// The ranges of the plane the wizard sizes, shared by the wizard's fields
// and anything else that builds a plane: inside them every quotient of the
// sizing chain has a positive divisor.

#include "core/limits.h"

namespace ziru {

inline constexpr ValueRange kAUWRange{10, 40000};    // g
inline constexpr ValueRange kWingAreaRange{1, 1000}; // dm2, one wing
inline constexpr ValueRange kCzmaxRange{0.4, 2};     // lift coefficient
inline constexpr ValueRange kWingNbRange{1, 7};      // fractions allowed
inline constexpr ValueRange kThrustRatioRange{0.3, 3};
inline constexpr ValueRange kSpeedRatioRange{1.5, 6};
inline constexpr ValueRange kGearboxRange{1, 12};    // motor turns per propeller turn
inline constexpr ValueRange kPlaneBladesRange{2, 5}; // per propeller
inline constexpr ValueRange kPropNbRange{1, 8};      // also the number of motors
inline constexpr ValueRange kWingSpanRange{0.1, 5};  // m
inline constexpr ValueRange kFlightMinutesRange{1, 60};
inline constexpr ValueRange kWotPercentRange{10, 100};

// Propeller clearance against the span: below the first ratio it is raised
// to it; above the second it is kept, with a warning. It never exceeds the
// largest span.
inline constexpr double kLowClearanceRatio = 0.125;
inline constexpr double kHighClearanceRatio = 0.333;
inline constexpr double kMaxPropClear = kWingSpanRange.max; // m

} // namespace ziru
