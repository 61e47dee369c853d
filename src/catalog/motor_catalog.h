#pragma once
// The motor catalog: entry 0 is the custom motor, entries 1..MotorCount the
// maker's range, filled from the built-in table.

#include "core/globals.h"

#include <string>
#include <vector>

namespace ziru {

// Writes the catalog rows into entries 1..MotorCount, sets TotalRatio = 1 and
// estimates the thermal data of the rows that give none.
void FillMotorCatalog(AppState& s);

// The items of the motor list: refills the catalog; at the first loading of
// the main window without a custom motor from the settings file the default
// motor becomes the custom motor, listed as "Custom/user"; otherwise the
// custom motor is listed under its own name.
// Item k designates catalog entry k.
std::vector<std::string> Motor_List(AppState& s);

} // namespace ziru
