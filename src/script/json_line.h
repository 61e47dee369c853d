#pragma once
// The JSON lines of the scenario runner: documents built with nlohmann/json
// and written on one line, with a blank after every ":" and ",". Numbers
// take the shortest form that reads back to the value stored: a double at
// double precision, a float (through JsonFloat) at single precision; JSON
// has no infinity or NaN, so such a value is written null. Strings are
// escaped by the library, and bytes that are no valid UTF-8 become U+FFFD,
// so every line stays readable by any JSON reader.

#include "core/plot_types.h"

#include <nlohmann/json.hpp>
#include <string>

namespace ziru {

// Members keep the order in which they were added.
using Json = nlohmann::ordered_json;

// A single-precision value: written as its shortest single-precision form
// ("11.1" for 11.1f, not the digits of its double expansion).
Json JsonFloat(float value);

// [r, g, b]
Json JsonColor(Rgb color);

std::string JsonLine(const Json& value);

} // namespace ziru
