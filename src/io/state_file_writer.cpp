#include "io/state_file_writer.h"

#include <charconv>
#include <type_traits>

namespace ziru {
namespace {

// A double quote would end the text early and a line break would start a
// new line, shifting every later value: store them as a single quote and a
// blank.
std::string quotedText(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') {
            out += '\'';
        } else if (c == '\r' || c == '\n') {
            out += ' ';
        } else {
            out += c;
        }
    }
    return out + '"';
}

// Shortest plain decimal form (never an exponent) that reads back to the
// same value of its type.
template <class T>
std::string numberText(T value) {
    char buffer[400]; // the longest double in plain form has 309 digits before the point
    std::to_chars_result result;
    if constexpr (std::is_floating_point_v<T>) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    } else {
        result = std::to_chars(buffer, buffer + sizeof buffer, value);
    }
    return std::string(buffer, result.ptr);
}

std::string valueText(const LineTarget& target, const AppState& s) {
    return std::visit(
        [&](const auto& t) -> std::string {
            using Target = std::decay_t<decltype(t)>;
            if constexpr (std::is_same_v<Target, std::monostate>) {
                return quotedText("");
            } else if constexpr (std::is_same_v<Target, StateRef<std::string>>) {
                return quotedText(t.get(s));
            } else if constexpr (std::is_same_v<Target, LabelRef>) {
                return quotedText(t.get(s));
            } else if constexpr (std::is_same_v<Target, StateRef<bool>>) {
                return t.get(s) ? "#TRUE#" : "#FALSE#";
            } else {
                return numberText(t.get(s));
            }
        },
        target);
}

std::string lineText(const LineSpec& row, const AppState& s, const MainWindowControls& controls,
                     const CalendarDate& date) {
    switch (row.source) {
    case LineSource::Today:
        return quotedText(FileDateText(date));
    case LineSource::MotorListIndex:
        return numberText(controls.motorListIndex);
    case LineSource::ScrollPropValue:
        return numberText(controls.scrollPropValue);
    case LineSource::PropLockIndex:
        return numberText(controls.propLockIndex);
    case LineSource::Idle:
        return "0";
    case LineSource::Target:
        break;
    }
    return valueText(row.target, s);
}

} // namespace

std::string WriteStateText(const AppState& s, StateFileKind kind,
                           const MainWindowControls& controls, const CalendarDate& date) {
    std::string text;
    for (const LineSpec& row : LayoutOf(kind)) {
        text += lineText(row, s, controls, date) + "\r\n";
    }
    return text;
}

} // namespace ziru
