#pragma once
// Display units. Values are kept in internal units (m for propeller sizes,
// mm for motor dimensions, m/s, g, gf, mN.m, degC, m of altitude, W/kg,
// g/dm2) and converted only where they are shown or typed. Each quantity
// has its own unit type; its label is the text shown beside the value and
// stored in project and settings files.

#include "core/labelled_enum.h"

namespace ziru {

enum class PropUnit { Inch, Cm }; // propeller diameter and pitch
enum class DimUnit { Mm, Inch };  // motor dimensions
enum class SpeedUnit { MetrePerSecond, KmPerHour, Mph };
enum class MassUnit { Gram, Ounce };
enum class ThrustUnit { GramForce, OunceForce };
enum class TorqueUnit { MilliNewtonMetre, OunceForceInch };
enum class TempUnit { Celsius, Fahrenheit };
enum class AltUnit { Metre, Foot };
enum class PowerLoadingUnit { WattPerKg, WattPerPound, WattPerOunce };
enum class WingLoadingUnit { GramPerDm2, OuncePerInch2, OuncePerFoot2 };

template <>
struct EnumLabels<PropUnit> {
    static constexpr std::array<std::string_view, 2> values{"inch", "cm"};
};
template <>
struct EnumLabels<DimUnit> {
    static constexpr std::array<std::string_view, 2> values{"mm", "inch"};
};
template <>
struct EnumLabels<SpeedUnit> {
    static constexpr std::array<std::string_view, 3> values{"m/s", "km/h", "mph"};
};
template <>
struct EnumLabels<MassUnit> {
    static constexpr std::array<std::string_view, 2> values{"g", "oz"};
};
template <>
struct EnumLabels<ThrustUnit> {
    static constexpr std::array<std::string_view, 2> values{"gf", "ozf"};
};
template <>
struct EnumLabels<TorqueUnit> {
    static constexpr std::array<std::string_view, 2> values{"mN.m", "ozf.in"};
};
template <>
struct EnumLabels<TempUnit> {
    static constexpr std::array<std::string_view, 2> values{"C", "F"};
};
template <>
struct EnumLabels<AltUnit> {
    static constexpr std::array<std::string_view, 2> values{"m", "ft"};
};
template <>
struct EnumLabels<PowerLoadingUnit> {
    static constexpr std::array<std::string_view, 3> values{"W/kg", "W/lb", "W/oz"};
};
template <>
struct EnumLabels<WingLoadingUnit> {
    static constexpr std::array<std::string_view, 3> values{"g/dm2", "oz/inch2", "oz/foot2"};
};

// Conversion factors between internal and imperial units.
inline constexpr double kMetresPerInch = 0.0254;
inline constexpr double kMillimetresPerInch = 25.4;
inline constexpr double kGramsPerOunce = 28.34952; // also gf per ozf
inline constexpr double kMilliNewtonMetresPerOzfIn = 7.06155;
inline constexpr double kFeetPerMetre = 3.28083;
inline constexpr double kKmhPerMetrePerSecond = 3.6;
inline constexpr double kMphPerMetrePerSecond = 2.236936;

// A propeller length (m) in the display unit, and back.
constexpr double PropLengthShown(PropUnit u, double metres) {
    return u == PropUnit::Inch ? metres / kMetresPerInch : metres * 100;
}
constexpr double PropLengthTyped(PropUnit u, double value) {
    return u == PropUnit::Inch ? value * kMetresPerInch : value / 100;
}

// A motor dimension (mm) in the display unit, and back.
constexpr double DimShown(DimUnit u, double mm) {
    return u == DimUnit::Mm ? mm : mm / kMillimetresPerInch;
}
constexpr double DimTyped(DimUnit u, double value) {
    return u == DimUnit::Mm ? value : value * kMillimetresPerInch;
}

constexpr double SpeedShown(SpeedUnit u, double metresPerSecond) {
    switch (u) {
    case SpeedUnit::KmPerHour:
        return kKmhPerMetrePerSecond * metresPerSecond;
    case SpeedUnit::Mph:
        return kMphPerMetrePerSecond * metresPerSecond;
    case SpeedUnit::MetrePerSecond:
        break;
    }
    return metresPerSecond;
}

constexpr double MassShown(MassUnit u, double grams) {
    return u == MassUnit::Gram ? grams : grams / kGramsPerOunce;
}
constexpr double MassTyped(MassUnit u, double value) {
    return u == MassUnit::Gram ? value : value * kGramsPerOunce;
}

constexpr double ThrustShown(ThrustUnit u, double gramForce) {
    return u == ThrustUnit::GramForce ? gramForce : gramForce / kGramsPerOunce;
}

constexpr double TorqueShown(TorqueUnit u, double milliNewtonMetres) {
    return u == TorqueUnit::MilliNewtonMetre ? milliNewtonMetres
                                             : milliNewtonMetres / kMilliNewtonMetresPerOzfIn;
}

constexpr double TempShown(TempUnit u, double celsius) {
    return u == TempUnit::Celsius ? celsius : celsius * 1.8 + 32;
}
constexpr double TempTyped(TempUnit u, double value) {
    return u == TempUnit::Celsius ? value : (value - 32) / 1.8;
}

constexpr double AltitudeShown(AltUnit u, double metres) {
    return u == AltUnit::Metre ? metres : metres * kFeetPerMetre;
}
constexpr double AltitudeTyped(AltUnit u, double value) {
    return u == AltUnit::Metre ? value : value / kFeetPerMetre;
}

} // namespace ziru
