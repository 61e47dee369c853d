#pragma once
// Finds the numbers of the program state that are not finite, so that tests
// of every layer can check that no input ever leaves a NaN or an infinity.

#include "core/globals.h"

#include <string>
#include <vector>

namespace ziru {

// The paths ("CurMotor.Kv", "PropLib[3].N100W") of every NaN or infinite value.
std::vector<std::string> NonFiniteFields(const AppState& s);

} // namespace ziru
