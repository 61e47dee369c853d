#pragma once
// The display units of a command's output and of the values it is given
// (propeller sizes, weight, temperature, altitude), as one choice.

#include "core/globals.h"

#include <string>
#include <string_view>

namespace ziru {

enum class UnitSystem {
    Program,  // the program's own: the defaults (propellers in inches, the rest
              // metric), or the units a project was saved with
    Metric,   // cm, mm, m/s, g, gf, mN.m, degC, m
    Imperial, // inch, inch, mph, oz, ozf, ozf.in, degF, ft
};

// "metric" or "imperial".
UnitSystem UnitSystemNamed(std::string_view name);
std::string_view UnitSystemName(UnitSystem system);

// Sets the display units of the state; Program leaves them as they are.
void ApplyUnitSystem(AppState& s, UnitSystem system);

// The temperature unit as shown: "°C" or "°F".
std::string TempUnitShown(TempUnit unit);

} // namespace ziru
