/*
 * Maps the unit-system names given on the command line to a UnitSystem and back, and writes the
 * chosen system's unit for each displayed quantity into the state. Program is the fallback in both
 * directions, and applying it changes nothing, so the state keeps the units it already holds.
 */
#include "cli/unit_system.h"

namespace ziru {

// Only the exact lowercase names match; any other name, empty or misspelled, gives Program rather
// than an error.
UnitSystem UnitSystemNamed(std::string_view name) {
    if (name == "metric") {
        return UnitSystem::Metric;
    }
    return name == "imperial" ? UnitSystem::Imperial : UnitSystem::Program;
}

std::string_view UnitSystemName(UnitSystem system) {
    switch (system) {
    case UnitSystem::Metric:
        return "metric";
    case UnitSystem::Imperial:
        return "imperial";
    case UnitSystem::Program:
        break;
    }
    return "program";
}

// Propeller sizes and dimensions follow the system as well, so Metric shows propellers in cm.
void ApplyUnitSystem(AppState& s, UnitSystem system) {
    if (system == UnitSystem::Program) {
        return;
    }
    const bool metric = system == UnitSystem::Metric;
    s.UnitProp = metric ? PropUnit::Cm : PropUnit::Inch;
    s.UnitDim = metric ? DimUnit::Mm : DimUnit::Inch;
    s.UnitSpeed = metric ? SpeedUnit::MetrePerSecond : SpeedUnit::Mph;
    s.UnitMass = metric ? MassUnit::Gram : MassUnit::Ounce;
    s.UnitThrust = metric ? ThrustUnit::GramForce : ThrustUnit::OunceForce;
    s.UnitTorque = metric ? TorqueUnit::MilliNewtonMetre : TorqueUnit::OunceForceInch;
    s.UnitTemp = metric ? TempUnit::Celsius : TempUnit::Fahrenheit;
    s.UnitAlt = metric ? AltUnit::Metre : AltUnit::Foot;
    s.UnitWingLoading = metric ? WingLoadingUnit::GramPerDm2 : WingLoadingUnit::OuncePerFoot2;
    s.UnitPowerLoading = metric ? PowerLoadingUnit::WattPerKg : PowerLoadingUnit::WattPerPound;
}

// Prefixes the degree sign to the unit's bare label, the same form the figures' temperature label
// uses.
std::string TempUnitShown(TempUnit unit) {
    return "°" + std::string(LabelOf(unit));
}

} // namespace ziru
