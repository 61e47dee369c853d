#pragma once
// Figures as the main window shows them: in the state's display units, with
// the window's patterns.

#include "cli/report.h"
#include "core/globals.h"

#include <string>

namespace ziru {

std::string PropLengthUnit(const AppState& s);
Cell PropLength(const AppState& s, double metres);

std::string MassUnitOf(const AppState& s);
Cell Mass(const AppState& s, double grams);

std::string ThrustUnitOf(const AppState& s);
Cell Thrust(const AppState& s, double gramForce);

std::string SpeedUnitOf(const AppState& s);
Cell Speed(const AppState& s, double metresPerSecond);

std::string TorqueUnitOf(const AppState& s);
Cell Torque(const AppState& s, double milliNewtonMetres);

std::string TempUnitOf(const AppState& s);
Cell Temperature(const AppState& s, double celsius);

std::string AltitudeUnitOf(const AppState& s);
Cell Altitude(const AppState& s, double metres);

} // namespace ziru
