#pragma once
// The pieces every JSON line of the scenario runner is made of: strings with
// their escapes, numbers in their shortest exact form, colours.

#include "core/plot_types.h"

#include <string>
#include <string_view>

namespace ziru {

// `text` as a JSON string: quotes, backslashes and control characters escaped,
// UTF-8 passed through; a byte that is no part of valid UTF-8 becomes U+FFFD,
// so that every line stays readable by any JSON reader.
void appendJsonString(std::string& out, std::string_view text);
std::string jsonString(std::string_view text);

// The shortest decimal that reads back to the same stored value: a float is
// written at single precision, a double at double precision. JSON has no
// infinity or NaN; such a value is written as null.
void appendJsonNumber(std::string& out, float value);
void appendJsonNumber(std::string& out, double value);

// [r, g, b]
void appendJsonColor(std::string& out, Rgb color);

} // namespace ziru
