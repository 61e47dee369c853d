#pragma once
// The rules of the propeller window's fields: the value typed, corrected
// into the window's own limits, with the warning the correction gives.
// These limits are the calculator's, narrower than the main window's.

#include <string>

namespace ziru {

inline constexpr double kPropsMinRpm = 60;    // rpm, scroll position 30
inline constexpr double kPropsMaxRpm = 50000; // rpm, scroll position 25000
inline constexpr double kPropsMaxPitch = 2;   // m, beyond any propeller

struct Corrected {
    double value = 0;
    std::string warning; // empty when the value was in range
};

// Each takes the magnitude typed; `br` joins a message's lines.
Corrected RpmInRange(double rpm);
Corrected DiameterInRange(double metres, const std::string& br);
Corrected BladesInRange(double count); // rounded to a whole count
Corrected KpowerInRange(double Kp);
Corrected K2InRange(double K2);

// The warning for a diameter-to-pitch ratio out of the usual, after a new
// diameter or a new pitch; empty when it looks usual.
std::string DiameterRatioWarning(double ratio, const std::string& br);
std::string PitchRatioWarning(double ratio, const std::string& br);

// The scroll bar's position for a speed: half the rpm, halves to even; a
// speed beyond the bar's range is taken at its nearest end.
int ScrollPositionOf(double rpm);

} // namespace ziru
