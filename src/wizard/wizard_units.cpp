/*
 * Turns the wizard's working-unit figures into Shown records, and typed values back into working
 * units. Each Shown carries its own pattern and label, and text() formats it on request. Area,
 * span and loadings follow the wing-loading unit, not a separate dimension unit.
 */
#include "wizard/wizard_units.h"

#include "core/formats.h"

namespace ziru {

namespace {

constexpr double kSquareInchesPerDm2 = 15.50003;
constexpr double kSquareFeetPerDm2 = 0.1076391;
constexpr double kOzPerInch2PerGPerDm2 = 0.0022757344;
constexpr double kOzPerFoot2PerGPerDm2 = 0.32770444;
constexpr double kPoundsPerKg = 2.20462;
constexpr double kKgPerOunce = 0.0285; // W/kg to W/oz

} // namespace

std::string Shown::text() const {
    return FormatDot(value, pattern);
}

Shown AUWShown(MassUnit u, double grams) {
    if (u == MassUnit::Ounce) {
        return {grams / kGramsPerOunce, "###0.##", LabelOf(u)};
    }
    return {grams, "####0", LabelOf(u)};
}

double AUWTyped(MassUnit u, double value) {
    return MassTyped(u, value);
}

Shown WingAreaShown(WingLoadingUnit u, double dm2) {
    switch (u) {
    case WingLoadingUnit::OuncePerInch2:
        // 10 dm2 becomes 155.0003 square inches before formatting.
        return {dm2 * kSquareInchesPerDm2, "###0.0#", "inch2"};
    case WingLoadingUnit::OuncePerFoot2:
        return {dm2 * kSquareFeetPerDm2, "#0.0###", "foot2"};
    // The g/dm2 case, and any enum value outside the listed ones, falls through to dm2.
    case WingLoadingUnit::GramPerDm2:
        break;
    }
    return {dm2, "##0.0##", "dm2"};
}

double WingAreaTyped(WingLoadingUnit u, double value) {
    switch (u) {
    case WingLoadingUnit::OuncePerInch2:
        return value / kSquareInchesPerDm2;
    case WingLoadingUnit::OuncePerFoot2:
        return value / kSquareFeetPerDm2;
    case WingLoadingUnit::GramPerDm2:
        break;
    }
    return value;
}

Shown WingSpanShown(WingLoadingUnit u, DimUnit dim, double metres) {
    // Built first because it serves both the oz/inch2 unit and g/dm2 with inch dimensions.
    const Shown inches{metres / kMetresPerInch, "###0.0#", "inch"};
    switch (u) {
    case WingLoadingUnit::OuncePerInch2:
        return inches;
    case WingLoadingUnit::OuncePerFoot2:
        return {metres * kFeetPerMetre, "##0.0##", "foot"};
    case WingLoadingUnit::GramPerDm2:
        break;
    }
    // With g/dm2 and a non-inch dimension unit the span is in millimetres, so 1.2 m shows as 1200
    // mm.
    return dim == DimUnit::Inch ? inches : Shown{metres * 1000, "####0", "mm"};
}

// Keys on the label beside the field, so it inverts whichever unit WingSpanShown chose. For
// example, 48 "inch" becomes 48 x kMetresPerInch metres.
std::optional<double> WingSpanTyped(std::string_view unitLabel, double value) {
    if (unitLabel == "mm") {
        return value / 1000;
    }
    if (unitLabel == "inch") {
        return value * kMetresPerInch;
    }
    if (unitLabel == "foot") {
        return value / kFeetPerMetre;
    }
    return std::nullopt;
}

Shown PropSizeShown(PropUnit u, double metres) {
    return {PropLengthShown(u, metres), "##0.#", LabelOf(u)};
}

Shown WingLoadShown(WingLoadingUnit u, double gPerDm2) {
    switch (u) {
    case WingLoadingUnit::OuncePerInch2:
        // 50 g/dm2 shows as about 0.114 oz/inch2.
        return {gPerDm2 * kOzPerInch2PerGPerDm2, "0.0###", "oz/inch2"};
    case WingLoadingUnit::OuncePerFoot2:
        return {gPerDm2 * kOzPerFoot2PerGPerDm2, "#0.0#", "oz/foot2"};
    case WingLoadingUnit::GramPerDm2:
        break;
    }
    return {gPerDm2, "##0.0#", "g/dm2"};
}

Shown CubicLoadShown(WingLoadingUnit u, double gPerDm3) {
    return {gPerDm3, "#0.0", u == WingLoadingUnit::GramPerDm2 ? "kg/m3" : "oz/foot3"};
}

Shown WizardSpeedShown(SpeedUnit u, double metresPerSecond) {
    return {SpeedShown(u, metresPerSecond), u == SpeedUnit::MetrePerSecond ? "#0.##" : "##0.#",
            LabelOf(u)};
}

Shown WizardThrustShown(ThrustUnit u, double gramForce) {
    return {ThrustShown(u, gramForce), u == ThrustUnit::GramForce ? "####0" : "###0.#", LabelOf(u)};
}

Shown PowerLoadingShown(PowerLoadingUnit u, double wattsPerKg) {
    switch (u) {
    case PowerLoadingUnit::WattPerPound:
        // 200 W/kg divided by 2.20462 shows as about 90.7 W/lb.
        return {wattsPerKg / kPoundsPerKg, "##0.#", LabelOf(u)};
    case PowerLoadingUnit::WattPerOunce:
        return {wattsPerKg * kKgPerOunce, "#0.##", LabelOf(u)};
    case PowerLoadingUnit::WattPerKg:
        break;
    }
    return {wattsPerKg, "##0", LabelOf(u)};
}

} // namespace ziru
