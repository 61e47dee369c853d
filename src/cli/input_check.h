#pragma once
// One option's value on its way into the program state, checked as the
// window's field checks it: every warning and correction is noted.

#include "cli/input_notes.h"

#include <string>

namespace ziru {

class InputCheck {
public:
    // A value beyond the fields' common ceiling is brought back to it.
    InputCheck(std::string option, double given, InputNotes& notes);

    double value() const { return value_; }

    // The absolute value, as most fields take it.
    InputCheck& absolute();
    // Noted; the value is kept.
    void warn(const std::string& message);
    // Noted; the value becomes `to`.
    void correct(double to, const std::string& message);
    // A high value the window only warns about: the warning, and above the
    // physical ceiling of `range` the ceiling, with a second line saying so
    // ("NAME = MAX UNIT will be selected as the upper limit", MAX shown
    // times `shownScale`).
    void warnHigh(const std::string& message, double max, const std::string& name,
                  const std::string& unit, double shownScale = 1);

    // The value as a field stores it: formatted with `pattern` and read
    // back, in single precision.
    float stored(const char* pattern) const;
    float single() const { return static_cast<float>(value_); }

private:
    std::string option_;
    double value_;
    InputNotes& notes_;
};

// The two lines of a window message.
std::string Lines(const std::string& first, const std::string& second);

} // namespace ziru
