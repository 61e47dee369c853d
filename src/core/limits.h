#pragma once
// The ranges of the values a user types or a file holds: one table that the
// input fields and the file reader share. A field corrects a value outside
// its range to the nearest limit (with a warning); a file line outside it
// is damage.

namespace ziru {

// The largest magnitude a value without a range of its own keeps: far
// beyond any power train, and low enough that every product the model
// forms stays finite in single precision.
inline constexpr double kLargestValue = 1e6;

struct ValueRange {
    double min = 0;
    double max = kLargestValue;
};

// The fields that only warn about a high value still stop at a physical
// ceiling: a round value above any real model part (micro motors reach
// about 25,000 rpm/V, a model pack some 100 V), beyond which the model's
// figures would mean nothing.
inline constexpr ValueRange kRppRange{0.001, 100};         // ohm
inline constexpr ValueRange kIoRange{0.01, 100};           // A
inline constexpr ValueRange kVoltageRange{1, 500};         // V: Vbat, Vo
inline constexpr ValueRange kKvRange{10, 100000};          // rpm/V
inline constexpr ValueRange kImaxRange{0, 2000};           // A, the motor's rating
inline constexpr ValueRange kTimaxRange{0, 1000};          // minutes at Imax
inline constexpr ValueRange kWeightRange{1, 100000};       // g (typed)
inline constexpr ValueRange kImaxESCRange{5, 400};         // A
inline constexpr ValueRange kIescRange{0, 10};             // A, the ESC's own current
inline constexpr ValueRange kGBratioRange{1, 20};          // external gearbox
inline constexpr ValueRange kGBeffRange{0.1, 1};           // fraction
inline constexpr ValueRange kTimeMotOnRange{0.01, 1000};   // minutes
inline constexpr ValueRange kPropDiameterRange{0.02, 1.6}; // m, main window
inline constexpr ValueRange kPropPitchRange{0.0001, 5};    // m, main window
inline constexpr ValueRange kBladesRange{1, 10};
inline constexpr ValueRange kPropCoefficientRange{0.4, 2};   // Kp and K2
inline constexpr ValueRange kDPratioDefaultRange{0.85, 2.3}; // preferences
inline constexpr ValueRange kTambRange{-50, 60};             // degC, preferences
inline constexpr ValueRange kAltitudeRange{-200, 10000};     // m, preferences

} // namespace ziru
