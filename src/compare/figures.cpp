/*
 * Describes a setup's results as Figures, each tagged with the kind of quantity it is, and shows
 * them in chosen display units with a matching text pattern. label, converted and patternIn each
 * switch on the quantity, so a Plain figure keeps its own unit, value and pattern untouched. Shown
 * combines the three. BothUnitSystemsText calls Shown twice, the second time with the units from
 * OtherUnitSystem. FiguresOf fixes the list and its order, which the comparison relies on when it
 * lines setups up row by row.
 */
#include "compare/figures.h"

#include "core/formats.h"

#include <cmath>

namespace ziru {

namespace {

// Temperature takes the degree sign; a Plain figure falls through to its own unit text.
std::string label(const Figure& f, const DisplayUnits& u) {
    switch (f.quantity) {
    case Quantity::PropLength:
        return std::string(LabelOf(u.prop));
    case Quantity::Mass:
        return std::string(LabelOf(u.mass));
    case Quantity::Thrust:
        return std::string(LabelOf(u.thrust));
    case Quantity::Speed:
        return std::string(LabelOf(u.speed));
    case Quantity::Torque:
        return std::string(LabelOf(u.torque));
    case Quantity::Temperature:
        return "°" + std::string(LabelOf(u.temp));
    case Quantity::Altitude:
        return std::string(LabelOf(u.alt));
    case Quantity::Plain:
        break;
    }
    return f.unit;
}

// Values are held in internal units, and each *Shown call converts one into the chosen unit; Plain
// values pass through unchanged.
double converted(const Figure& f, const DisplayUnits& u, double v) {
    switch (f.quantity) {
    case Quantity::PropLength:
        return PropLengthShown(u.prop, v);
    case Quantity::Mass:
        return MassShown(u.mass, v);
    case Quantity::Thrust:
        return ThrustShown(u.thrust, v);
    case Quantity::Speed:
        return SpeedShown(u.speed, v);
    case Quantity::Torque:
        return TorqueShown(u.torque, v);
    case Quantity::Temperature:
        return TempShown(u.temp, v);
    case Quantity::Altitude:
        return AltitudeShown(u.alt, v);
    case Quantity::Plain:
        break;
    }
    return v;
}

// The pattern of a converted figure: imperial units are larger, so they
// keep a decimal more where the metric one has none.
const char* patternIn(const Figure& f, const DisplayUnits& u) {
    // Example: a 57 g motor weight with pattern "#####" shows in ounces as 2.01 instead of 2.
    // Speed, temperature and altitude always keep the figure's own pattern.
    const bool imperial =
        (f.quantity == Quantity::Mass && u.mass == MassUnit::Ounce) ||
        (f.quantity == Quantity::Thrust && u.thrust == ThrustUnit::OunceForce) ||
        (f.quantity == Quantity::Torque && u.torque == TorqueUnit::OunceForceInch);
    if (imperial) {
        return "###0.##";
    }
    if (f.quantity == Quantity::PropLength) {
        // Propeller length ignores the figure's pattern: two decimals in inches, one in cm.
        return u.prop == PropUnit::Inch ? "##0.##" : "##0.#";
    }
    return f.pattern;
}

Figure plain(std::string name, std::optional<double> value, std::string unit, const char* pattern) {
    return Figure{std::move(name), Quantity::Plain, value, std::move(unit), pattern};
}

Figure of(std::string name, Quantity q, std::optional<double> value, const char* pattern) {
    return Figure{std::move(name), q, value, {}, pattern};
}

} // namespace

DisplayUnits DisplayUnitsOf(const AppState& s) {
    // The arguments follow the order of DisplayUnits' fields: prop, mass, thrust, speed, torque,
    // temp, alt.
    return {s.UnitProp, s.UnitMass, s.UnitThrust, s.UnitSpeed, s.UnitTorque, s.UnitTemp, s.UnitAlt};
}

DisplayUnits OtherUnitSystem(const DisplayUnits& u) {
    DisplayUnits o;
    // Each quantity is flipped on its own, so mixed units give mixed units back. Every speed other
    // than mph, whether m/s or km/h, becomes mph.
    o.prop = u.prop == PropUnit::Inch ? PropUnit::Cm : PropUnit::Inch;
    o.mass = u.mass == MassUnit::Gram ? MassUnit::Ounce : MassUnit::Gram;
    o.thrust = u.thrust == ThrustUnit::GramForce ? ThrustUnit::OunceForce : ThrustUnit::GramForce;
    o.speed = u.speed == SpeedUnit::Mph ? SpeedUnit::KmPerHour : SpeedUnit::Mph;
    o.torque = u.torque == TorqueUnit::MilliNewtonMetre ? TorqueUnit::OunceForceInch
                                                        : TorqueUnit::MilliNewtonMetre;
    o.temp = u.temp == TempUnit::Celsius ? TempUnit::Fahrenheit : TempUnit::Celsius;
    o.alt = u.alt == AltUnit::Metre ? AltUnit::Foot : AltUnit::Metre;
    return o;
}

ShownFigure Shown(const Figure& f, const DisplayUnits& units) {
    ShownFigure s;
    s.unit = label(f, units);
    // A NaN or infinite value counts as missing: the value stays none and the text is "n.a.", but
    // the unit label is still set so the row keeps its unit.
    if (f.value && std::isfinite(*f.value)) {
        s.value = converted(f, units, *f.value);
        s.text = FormatDot(*s.value, patternIn(f, units));
    } else {
        s.text = "n.a.";
    }
    return s;
}

std::string BothUnitSystemsText(const Figure& f, const DisplayUnits& units) {
    const ShownFigure here = Shown(f, units);
    std::string text = f.name + "  " + here.text + " " + here.unit;
    // A Plain figure is not converted, so showing it twice would only repeat it.
    if (f.quantity == Quantity::Plain) {
        return text + "  (the same in both unit systems)";
    }
    const ShownFigure there = Shown(f, OtherUnitSystem(units));
    return text + "  =  " + there.text + " " + there.unit;
}

std::vector<Figure> FiguresOf(const Setup& in, const PreparedMotor& motor, const PropPoint& p) {
    // When the operating point is not valid, every figure taken from it becomes none, while the
    // input figures keep their values.
    auto op = [&p](double v) { return p.valid() ? std::optional<double>(v) : std::nullopt; };
    // Revolutions per second times pitch: 6000 rpm with a 0.1524 m pitch gives 100 × 0.1524 =
    // 15.24 m/s. It is computed even for an invalid point, but op discards it there.
    const double pitchSpeed = p.PropRpm * in.prop.Pitch / 60; // m/s
    // The motor weight includes the added weight, and the efficiency, held as a fraction, is shown
    // as a percentage.
    return {
        plain("Battery voltage", in.Vbat, "V", "##0.0##"),
        plain("Motor Kv", motor.motor.Kv, "rpm/V", "####0"),
        of("Motor weight", Quantity::Mass, in.motor.We + in.motor.AddWeight, "#####"),
        of("Propeller diameter", Quantity::PropLength, in.prop.Diameter, "##0.##"),
        of("Propeller pitch", Quantity::PropLength, in.prop.Pitch, "##0.##"),
        plain("Gearbox ratio", in.GBratio, "", "#0.###"),
        plain("Motor ON time", in.TimeMotOn, "minute", "##0.0#"),
        // The air's temperature is the standard atmosphere's when that is on.
        of("Air temperature", Quantity::Temperature, motor.Tamb, "##0.#"),
        of("Altitude", Quantity::Altitude, in.Altitude, "#####0"),
        plain("Current", op(p.OpCurrent), "A", "##0.###"),
        plain("Voltage", op(p.EscVoltage), "V", "##0.###"),
        plain("In power", op(p.Pin), "W", "###0.#"),
        plain("Out power", op(p.Pout), "W", "###0.#"),
        plain("Motor rpm", op(p.MotorRpm), "rpm", "#####0"),
        plain("Prop rpm", op(p.PropRpm), "rpm", "####0"),
        of("Thrust", Quantity::Thrust, op(p.OpThrust), "####0"),
        of("Pitch speed", Quantity::Speed, op(pitchSpeed), "###0.#"),
        of("Torque", Quantity::Torque, op(p.OpTorque), "###0.#"),
        plain("Efficiency", op(100 * p.OpEta), "%", "###0.#"),
        of("Temp. (estim.)", Quantity::Temperature, op(p.Tmotor), "##0.#"),
    };
}

} // namespace ziru
