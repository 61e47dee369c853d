#pragma once
// The figures of a setup as a list: the operating point at full throttle and
// the inputs that tell setups apart, each in its internal unit with the kind
// of quantity it is, so that it can be shown in either unit system.

#include "core/globals.h"
#include "core/units.h"
#include "model/prop_point.h"
#include "model/setup.h"

#include <optional>
#include <string>
#include <vector>

namespace ziru {

// What converts between the unit systems; Plain figures (A, V, W, rpm, %,
// minutes) read the same in both.
enum class Quantity { Plain, PropLength, Mass, Thrust, Speed, Torque, Temperature, Altitude };

struct Figure {
    std::string name;
    Quantity quantity = Quantity::Plain;
    std::optional<double> value; // internal unit; none where the setup has no operating point
    std::string unit;            // of a Plain figure
    const char* pattern = "###0.#";
};

// The display units of the quantities that have two.
struct DisplayUnits {
    PropUnit prop = PropUnit::Inch;
    MassUnit mass = MassUnit::Gram;
    ThrustUnit thrust = ThrustUnit::GramForce;
    SpeedUnit speed = SpeedUnit::MetrePerSecond;
    TorqueUnit torque = TorqueUnit::MilliNewtonMetre;
    TempUnit temp = TempUnit::Celsius;
    AltUnit alt = AltUnit::Metre;

    bool operator==(const DisplayUnits&) const = default;
};

inline constexpr DisplayUnits kMetricUnits{PropUnit::Cm,
                                           MassUnit::Gram,
                                           ThrustUnit::GramForce,
                                           SpeedUnit::MetrePerSecond,
                                           TorqueUnit::MilliNewtonMetre,
                                           TempUnit::Celsius,
                                           AltUnit::Metre};
inline constexpr DisplayUnits kImperialUnits{PropUnit::Inch,
                                             MassUnit::Ounce,
                                             ThrustUnit::OunceForce,
                                             SpeedUnit::Mph,
                                             TorqueUnit::OunceForceInch,
                                             TempUnit::Fahrenheit,
                                             AltUnit::Foot};

// The display units the state shows.
DisplayUnits DisplayUnitsOf(const AppState& s);

// The units of the other system, quantity by quantity: metric ones become
// imperial and imperial ones metric (mph becomes km/h).
DisplayUnits OtherUnitSystem(const DisplayUnits& units);

// A figure as shown in `units`: its value and unit label.
struct ShownFigure {
    std::optional<double> value;
    std::string unit;
    std::string text; // the value with the figure's pattern, "n.a." without one
};
ShownFigure Shown(const Figure& f, const DisplayUnits& units);

// "Thrust  1234 gf  =  43.5 ozf": the figure in `units` and in the other system.
std::string BothUnitSystemsText(const Figure& f, const DisplayUnits& units);

// The figures of a setup with its prepared motor and the operating point of
// its propeller, in a fixed order.
std::vector<Figure> FiguresOf(const Setup& setup, const PreparedMotor& motor,
                              const PropPoint& point);

} // namespace ziru
