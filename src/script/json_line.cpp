/*
 * Writes nlohmann/json documents on one line by walking them by hand. Objects and arrays get ", "
 * and ": " separators, doubles go through std::to_chars for their shortest form, and every other
 * scalar is written by the library. JsonFloat rounds a float through its shortest decimal, so the
 * double it stores prints with single-precision digits.
 */
#include "script/json_line.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ziru {

namespace {

void appendShortest(std::string& out, double value) {
    // Infinity and NaN have no JSON form, so they are written as null.
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 32> buffer;
    // to_chars ignores the process locale, which main takes from the environment, so a
    // comma-decimal locale still yields "2.5".
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

// A string, number, boolean or null as the library writes it.
void appendScalar(std::string& out, const Json& value) {
    // Indent -1 gives the compact form, false keeps non-ASCII text as UTF-8, and replace turns
    // invalid bytes into U+FFFD instead of throwing.
    out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void append(std::string& out, const Json& value) {
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        const char* separator = "";
        for (const auto& [key, member] : value.items()) {
            out += separator;
            separator = ", ";
            // Keys are wrapped in a Json so they are escaped exactly as string values are.
            appendScalar(out, Json(key));
            out += ": ";
            append(out, member);
        }
        out += '}';
        return;
    }
    case Json::value_t::array: {
        out += '[';
        const char* separator = "";
        for (const Json& item : value) {
            out += separator;
            separator = ", ";
            append(out, item);
        }
        out += ']';
        return;
    }
    // Only doubles take the shortest-form path; integers such as 3 fall to the default case and
    // keep the library's form.
    case Json::value_t::number_float:
        appendShortest(out, value.get<double>());
        return;
    default:
        appendScalar(out, value);
    }
}

} // namespace

Json JsonFloat(float value) {
    if (!std::isfinite(value)) {
        return static_cast<double>(value);
    }
    // The double nearest to the float's shortest decimal form has that same
    // shortest form.
    std::array<char, 32> buffer;
    // For 11.1f this writes "11.1", which reads back as the double 11.1 and so prints as 11.1
    // instead of the longer digits of the float's exact value.
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    double nearest = 0;
    std::from_chars(buffer.data(), written.ptr, nearest);
    return nearest;
}

Json JsonColor(Rgb color) {
    return Json::array({color.r, color.g, color.b});
}

std::string JsonLine(const Json& value) {
    std::string out;
    append(out, value);
    return out;
}

} // namespace ziru
