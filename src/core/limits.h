#pragma once
// The ranges of the values a user types or a file holds: one table that the
// input fields and the file reader share. A field corrects a value outside
// its range to the nearest limit (with a warning); a file line outside it
// is damage.

namespace ziru {

// The largest magnitude a typed or read value keeps. Fields that only warn
// about a high value keep it, up to here: far beyond any power train, and
// low enough that every product the model forms stays finite in single
// precision.
inline constexpr double kLargestValue = 1e6;

struct ValueRange {
    double min = 0;
    double max = kLargestValue;
};

inline constexpr ValueRange kRppRange{0.001, kLargestValue}; // ohm
inline constexpr ValueRange kIoRange{0.01, kLargestValue};   // A
inline constexpr ValueRange kVoltageRange{1, kLargestValue}; // V: Vbat, Vo
inline constexpr ValueRange kKvRange{10, 100000};            // rpm/V
inline constexpr ValueRange kImaxESCRange{5, 400};           // A
inline constexpr ValueRange kGBratioRange{1, 20};            // external gearbox
inline constexpr ValueRange kGBeffRange{0.1, 1};             // fraction
inline constexpr ValueRange kWeightRange{1, kLargestValue};  // g (typed)
inline constexpr ValueRange kPropDiameterRange{0.02, 1.6};   // m, main window
inline constexpr ValueRange kBladesRange{1, 10};
inline constexpr ValueRange kPropCoefficientRange{0.4, 2};   // Kp and K2
inline constexpr ValueRange kDPratioDefaultRange{0.85, 2.3}; // preferences
inline constexpr ValueRange kTambRange{-50, 60};             // degC, preferences
inline constexpr ValueRange kAltitudeRange{-200, 10000};     // m, preferences

} // namespace ziru
