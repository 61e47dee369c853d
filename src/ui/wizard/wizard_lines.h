#pragma once
// The texts the wizard shows: its input fields rewritten from the plane,
// and the result lines, each a caption padded with blanks, the figure in
// the user's unit, two blanks and the unit.

#include "core/globals.h"
#include "wizard/sizing.h"

#include <string>

namespace ziru {

struct WizardUnits {
    MassUnit mass = MassUnit::Gram;
    WingLoadingUnit wingLoading = WingLoadingUnit::GramPerDm2;
    DimUnit dim = DimUnit::Mm;
    PropUnit prop = PropUnit::Inch;
    SpeedUnit speed = SpeedUnit::MetrePerSecond;
    ThrustUnit thrust = ThrustUnit::GramForce;
    PowerLoadingUnit powerLoading = PowerLoadingUnit::WattPerKg;
};

WizardUnits WizardUnitsOf(const AppState& s);

struct InputTexts {
    std::string AUW, AUWUnit;
    std::string WingArea, WingAreaUnit;
    std::string WingNb, PropNb, BladeNb, MotorNb;
    std::string WingSpan, WingSpanUnit;
    std::string Czmax;
    std::string PropClear, PropClearUnit;
    std::string GB;
};

InputTexts InputTextsOf(const PlaneData& plane, const WizardUnits& u);

// The loadings and stall speed.
struct PlaneLines {
    std::string WingLoad, CubicLoad, StallSpeed;
};
PlaneLines PlaneLinesOf(const WizardResult& r, const WizardUnits& u);

// The ratios and the propeller.
struct PropLines {
    std::string SpeedRatio, ThrustRatio, PowerRatio;
    std::string PitchSpeed, StaticThrust, PowerOut;
    std::string PropDiam, PropPitch, PropUnit, PropRpm;
};
PropLines PropLinesOf(const WizardResult& r, const WizardUnits& u);

// The motor and the totals.
struct MotorLines {
    std::string Cells, MotorSpeed, Current, PowerInto, MotorWeight, Kv;
    std::string TotalThrust, Voltage, TotalCurrent, TotalPower;
};
MotorLines MotorLinesOf(const WizardResult& r, const WizardUnits& u);

// The flight.
struct FlightLines {
    std::string Wot, Minutes, Capacity;
};
FlightLines FlightLinesOf(const WizardResult& r, float wotPercent, float flightMinutes);

} // namespace ziru
