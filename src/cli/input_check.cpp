/*
 * Each correction replaces value_ and appends a note with corrected set. Each warning appends one
 * with it clear. The notes list belongs to the caller and has to outlive the check.
 */
#include "cli/input_check.h"

#include "core/formats.h"
#include "core/limits.h"

#include <cmath>

namespace ziru {

InputCheck::InputCheck(std::string option, double given, InputNotes& notes)
    : option_(std::move(option)), value_(given), notes_(notes) {
    // The constructor's clamp keeps the sign: -1e12 becomes minus the ceiling.
    if (std::abs(value_) > kLargestValue) {
        correct(std::copysign(kLargestValue, value_),
                "values are limited to " + FormatDot(kLargestValue, "0") + " in magnitude");
    }
}

InputCheck& InputCheck::absolute() {
    if (value_ < 0) {
        correct(-value_, "the value is taken without its sign");
    }
    return *this;
}

void InputCheck::warn(const std::string& message) {
    notes_.push_back({option_, message, false});
}

void InputCheck::correct(double to, const std::string& message) {
    notes_.push_back({option_, message, true});
    value_ = to;
}

void InputCheck::warnHigh(const std::string& message, double max, const std::string& name,
                          const std::string& unit, double shownScale) {
    // At or below max, only the warning is noted. Above it, the value becomes max and the message
    // gains a line showing max times shownScale in the user's unit.
    if (value_ <= max) {
        warn(message);
        return;
    }
    correct(max, Lines(message, name + " = " + FormatDot(max * shownScale, "#0.###") + " " + unit +
                                    " will be selected as the upper limit"));
}

float InputCheck::stored(const char* pattern) const {
    return static_cast<float>(FormatReadBack(value_, pattern));
}

std::string Lines(const std::string& first, const std::string& second) {
    return first + "\n" + second;
}

} // namespace ziru
