#pragma once
// The program state as one JSON line: every field under its documented name,
// records as nested objects, arrays as lists, colours as [r, g, b].

#include "core/globals.h"

#include <string>

namespace ziru {

std::string stateJson(const AppState& state);

} // namespace ziru
