/*
 * Formats quantities for reports in the state's display units. Each unit function reads the unit
 * from the state. Each value function converts a quantity given in a base unit (metres, grams,
 * gram-force, m/s, mN·m, °C) into that unit and picks a number pattern that depends on the unit. A
 * column header built with the unit function and cells built with the value function read the same
 * state field, so the two always agree.
 */
#include "cli/figures.h"

#include "cli/unit_system.h"

namespace ziru {

std::string PropLengthUnit(const AppState& s) {
    return std::string(LabelOf(s.UnitProp));
}

Cell PropLength(const AppState& s, double metres) {
    return Number(PropLengthShown(s.UnitProp, metres),
                  s.UnitProp == PropUnit::Inch ? "##0.##" : "##0.#");
}

std::string MassUnitOf(const AppState& s) {
    return std::string(LabelOf(s.UnitMass));
}

// Grams are shown as stored, with a whole-number pattern. Every other mass unit is converted and
// gets two decimals.
Cell Mass(const AppState& s, double grams) {
    return s.UnitMass == MassUnit::Gram ? Number(grams, "#####")
                                        : Number(MassShown(s.UnitMass, grams), "###.##");
}

std::string ThrustUnitOf(const AppState& s) {
    return std::string(LabelOf(s.UnitThrust));
}

Cell Thrust(const AppState& s, double gramForce) {
    return s.UnitThrust == ThrustUnit::GramForce
               ? Number(gramForce, "####0")
               : Number(ThrustShown(s.UnitThrust, gramForce), "###0.#");
}

std::string SpeedUnitOf(const AppState& s) {
    return std::string(LabelOf(s.UnitSpeed));
}

Cell Speed(const AppState& s, double metresPerSecond) {
    return Number(SpeedShown(s.UnitSpeed, metresPerSecond), "###0.#");
}

std::string TorqueUnitOf(const AppState& s) {
    return std::string(LabelOf(s.UnitTorque));
}

// The threshold is tested on the mN·m value before conversion, even for other units. In mN·m, 850
// uses "###0.#" and 1200 uses "####0".
Cell Torque(const AppState& s, double milliNewtonMetres) {
    const bool small = milliNewtonMetres < 1000;
    const bool metric = s.UnitTorque == TorqueUnit::MilliNewtonMetre;
    const char* pattern = metric ? (small ? "###0.#" : "####0") : (small ? "##0.##" : "###0.#");
    return Number(TorqueShown(s.UnitTorque, milliNewtonMetres), pattern);
}

std::string TempUnitOf(const AppState& s) {
    return TempUnitShown(s.UnitTemp);
}

Cell Temperature(const AppState& s, double celsius) {
    return Number(TempShown(s.UnitTemp, celsius), "##0.#");
}

std::string AltitudeUnitOf(const AppState& s) {
    return std::string(LabelOf(s.UnitAlt));
}

Cell Altitude(const AppState& s, double metres) {
    return Number(AltitudeShown(s.UnitAlt, metres), "#####0");
}

} // namespace ziru
