/*
 * Reads command-line numbers and registers options that store them. ParseOptionNumber turns commas
 * into points and drops one leading plus sign. It accepts the text only when from_chars consumes
 * all of it and the result is finite. AddNumberOption stores that result through a CLI11 callback
 * or raises a validation error.
 */
#include "cli/number_option.h"

#include "core/formats.h"

#include <charconv>
#include <cmath>

namespace ziru {

std::optional<double> ParseOptionNumber(std::string_view text) {
    // "+1,5" becomes "1.5" and reads as 1.5. "1,5V" fails because characters are left over, and
    // "1.000,5" fails after the first point-separated part.
    std::string number = ReplaceChar(text, ',', '.');
    std::string_view digits = number;
    if (digits.starts_with('+')) {
        digits.remove_prefix(1);
    }
    double value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || result.ec != std::errc() || result.ptr != digits.data() + digits.size() ||
        !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

CLI::Option* AddNumberOption(CLI::App& app, const std::string& name, std::optional<double>& target,
                             const std::string& description, const std::string& unit) {
    auto read = [&target, name](const std::string& text) {
        target = ParseOptionNumber(text);
        if (!target) {
            throw CLI::ValidationError(name, "\"" + text + "\" is not a number");
        }
    };
    return app.add_option_function<std::string>(name, read, description)->type_name(unit);
}

} // namespace ziru
