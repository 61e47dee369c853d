/*
 * Corrects the magnitudes typed into the propeller window. Each check clamps a value to that
 * window's limits and returns it with the warning for the limit it passed, or an empty warning
 * when nothing changed. The ratio checks only return a warning. ScrollPositionOf puts a speed on
 * the scroll bar's grid of 2 rpm.
 */
#include "ui/props/props_fields.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// `value` within min..max, with the warning of the limit it passed.
Corrected limited(double value, double min, const char* belowMin, double max,
                  const char* aboveMax) {
    // A NaN fails both comparisons, so it comes back unchanged and with no warning.
    if (value < min) {
        return {min, belowMin};
    }
    if (value > max) {
        return {max, aboveMax};
    }
    return {value, {}};
}

} // namespace

Corrected RpmInRange(double rpm) {
    return limited(rpm, kPropsMinRpm, "warning : minimum range is rpm = 60", kPropsMaxRpm,
                   "warning : maximum range is rpm = 50000");
}

Corrected DiameterInRange(double metres, const std::string& br) {
    if (metres < 0.02) {
        return {0.02, "warning : Propeller diameter too small" + br +
                          "around 2 cm (0.8 inch) will be selected"};
    }
    if (metres > 1.25) {
        return {1.25, "warning : Propeller diameter out of range" + br +
                          "around 1.25 m (49.2 inch) will be selected"};
    }
    return {metres, {}};
}

Corrected BladesInRange(double count) {
    // Rounds half up before applying the limits: 2.5 gives 3, and 0.4 gives 0, which is then
    // raised to 1 with the minimum warning.
    return limited(std::floor(count + 0.5), 1, "warning : minimum is 1 blade", 10,
                   "warning : maximum is 10 blades");
}

Corrected KpowerInRange(double Kp) {
    return limited(Kp, 0.4, "warning : minimum range is K = 0.4", 1.5,
                   "warning : maximum range is K = 1.5");
}

Corrected K2InRange(double K2) {
    return limited(K2, 0.4, "warning : minimum range is K = 0.4", 2,
                   "warning : maximum range is K = 2");
}

std::string DiameterRatioWarning(double ratio, const std::string& br) {
    // diameterTyped passes diameter over pitch: 0.25 m over 0.3 m is about 0.83, which is under
    // 0.9, so it gets the low warning.
    if (ratio < 0.9) {
        return "warning : Propeller diameter seems low vs the pitch" + br;
    }
    if (ratio > 10) {
        return "warning : Propeller diameter seems high vs the pitch" + br;
    }
    return {};
}

std::string PitchRatioWarning(double ratio, const std::string& br) {
    if (ratio < 0.83) {
        return "warning : Propeller pitch seems high vs the diameter" + br;
    }
    if (ratio > 2.5) {
        return "warning : Propeller pitch seems low vs the diameter" + br;
    }
    return {};
}

int ScrollPositionOf(double rpm) {
    // Worked: 75 rpm halves to 37.5, a tie with 37 odd, so it becomes 38. 77 rpm gives 38.5, a tie
    // with 38 even, so it stays 38. Both show as 76 rpm.
    double half = std::clamp(rpm, kPropsMinRpm, kPropsMaxRpm) / 2;
    double whole = std::floor(half);
    double rest = half - whole;
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2) != 0)) {
        whole += 1;
    }
    return static_cast<int>(whole);
}

} // namespace ziru
