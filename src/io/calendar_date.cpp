/*
 * Gives today's local date and writes it as zero-padded month-day-year for a file's date line.
 */
#include "io/calendar_date.h"

#include <ctime>

namespace ziru {
namespace {

std::string zeroPadded(int value, size_t width) {
    std::string digits = std::to_string(value);
    // Pads on the left only: 7 at width 2 gives "07", and a longer number is kept whole.
    return std::string(digits.size() < width ? width - digits.size() : 0, '0') + digits;
}

} // namespace

CalendarDate Today() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::string FileDateText(const CalendarDate& date) {
    return zeroPadded(date.month, 2) + "-" + zeroPadded(date.day, 2) + "-" +
           zeroPadded(date.year, 4);
}

} // namespace ziru
