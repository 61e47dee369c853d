/*
 * Builders for report cells. Each cell pairs the typed value that JSON writes with the text that
 * text output prints. Number reads its value back from that formatted text, so both show the same
 * rounded figure.
 */
#include "cli/report.h"

#include "core/formats.h"

namespace ziru {

Cell Number(double value, std::string_view pattern) {
    std::string text = FormatFigure(value, pattern);
    return {ParseLeadingNumber(text), text};
}

Cell Whole(long long value) {
    return {static_cast<double>(value), std::to_string(value)};
}

Cell Text(std::string text) {
    return {text, text};
}

Cell Flag(bool value) {
    return {value, value ? "yes" : "no"};
}

Cell Missing() {
    return {std::monostate{}, "n.a."};
}

} // namespace ziru
