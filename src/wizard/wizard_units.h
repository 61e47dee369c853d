#pragma once
// The wizard's figures in the user's units: the factor, the number pattern
// and the unit label of each quantity as the wizard shows it, and the
// conversions of what is typed back into the working units (g, dm2, m,
// m/s, gf, W/kg).

#include "core/units.h"

#include <optional>
#include <string>
#include <string_view>

namespace ziru {

// A value converted for display, with its pattern and unit label.
struct Shown {
    double value = 0;
    std::string_view pattern;
    std::string_view unit;

    // The value formatted with its pattern (decimal point, no locale).
    std::string text() const;
};

Shown AUWShown(MassUnit u, double grams);
double AUWTyped(MassUnit u, double value);

// The per-wing area and the span follow the wing-loading unit; with
// "g/dm2" the span is in inches when dimensions are.
Shown WingAreaShown(WingLoadingUnit u, double dm2);
double WingAreaTyped(WingLoadingUnit u, double value);
Shown WingSpanShown(WingLoadingUnit u, DimUnit dim, double metres);
// By the unit label shown beside the field; nullopt for any other label.
std::optional<double> WingSpanTyped(std::string_view unitLabel, double value);

// Propeller diameter, pitch and clearance.
Shown PropSizeShown(PropUnit u, double metres);

Shown WingLoadShown(WingLoadingUnit u, double gPerDm2);
// The cubic loading is one number under the name of each unit system.
Shown CubicLoadShown(WingLoadingUnit u, double gPerDm3);
Shown WizardSpeedShown(SpeedUnit u, double metresPerSecond);
Shown WizardThrustShown(ThrustUnit u, double gramForce);
Shown PowerLoadingShown(PowerLoadingUnit u, double wattsPerKg);

} // namespace ziru
