#pragma once
// Warnings whose condition lasts (a hot motor, a battery that sags, no
// operating point): a box when the condition starts or its text changes,
// none while it lasts, so that typing, scrolling and choosing from lists
// never bring the same box back.

#include <array>
#include <string>

namespace ziru {

enum class LastingWarning { HotMotor, BatteryDrop, NoPoint, Count };

class LastingWarnings {
public:
    // Records whether `which` holds now, with its text; true when a box is
    // due (the condition has just started, or says something new).
    bool update(LastingWarning which, bool holds, const std::string& text);

private:
    std::array<std::string, static_cast<size_t>(LastingWarning::Count)> shown_{};
};

} // namespace ziru
