#pragma once
// The day a file is written, as its second line records it.

#include <string>

namespace ziru {

struct CalendarDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

// Today in the user's local time.
CalendarDate Today();

// Two-digit month, two-digit day and four-digit year joined by hyphens:
// "03-07-2024".
std::string FileDateText(const CalendarDate& date);

} // namespace ziru
