/*
 * Runs the sizing chain as four stages, each ending by calling the next. Entering at any stage
 * therefore recomputes everything after it from the earlier figures already in the record. The
 * loadings give the stall speed, and the design ratios turn that into pitch speed, thrust and the
 * propeller. The propeller's power gives the motor's power, mass and speed, then cells, voltage,
 * Kv and current, and finally capacity.
 */
#include "wizard/sizing.h"

#include "core/motor_model.h"
#include "wizard/cells.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// Power factor of the proposed propeller.
constexpr double kPropFactor = 0.9;

// Propeller diameter (m) from the wing area each propeller serves, at most
// the clearance.
double propDiameter(const PlaneData& plane, double totalWingArea) {
    // Splits the wing area over all propellers and blades. For 2 two-blade props on 40 dm2:
    // sqrt(2/2/2 x 40) = 4.47, times 0.0559 gives 0.25 m, which is then capped at the clearance.
    const double d = 0.0559 * std::sqrt(2.0 / plane.PropNb / plane.BladeNb * totalWingArea);
    return std::min<double>(d, plane.PropClear);
}

} // namespace

WizardResult SizePowerSystem(const WizardInputs& in) {
    WizardResult r;
    UpdatePlaneData(in, r);
    return r;
}

void UpdatePlaneData(const WizardInputs& in, WizardResult& r) {
    const PlaneData& p = in.plane;
    r.TotalWingArea = p.WingNb * p.WingArea;
    r.WingLoad = WingLoading(p.AUW, r.TotalWingArea, r.CubicWingLoad);
    r.Vstall = StallSpeed(r.WingLoad, p.Czmax, in.AirDensity);
    UpdatePropData(in, r);
}

void UpdatePropData(const WizardInputs& in, WizardResult& r) {
    const PlaneData& p = in.plane;
    r.ratios = in.ratios;
    // At the user level the caller's ratios stay as typed. At any other level they are replaced by
    // the type's table ratios.
    if (p.Level != kUserRatiosLevel) {
        SetPlaneTypeRatios(p, r.ratios);
    }
    r.PitchSpeed = r.Vstall * r.ratios.SpeedRatio;
    r.PropThrust = p.AUW * r.ratios.ThrustRatio / p.PropNb;
    const double diameter = propDiameter(p, r.TotalWingArea);
    r.PropDiam = static_cast<float>(diameter);
    r.PropPowerOut = static_cast<float>(PropOutputPower(r.PropThrust, r.PitchSpeed));
    const PropSpeed speed = PropRpmForPower(r.PropPowerOut, r.PitchSpeed, p.BladeNb, kPropFactor,
                                            diameter, in.AirDensity, in.PowerConstant);
    r.WizardPropRpm = static_cast<float>(speed.rpm);
    r.PropPitch = static_cast<float>(speed.pitch);
    // Per-prop output times the prop count, over the assumed efficiency. For example, 100 W on 2
    // props at 0.75 gives 266.7 W.
    r.TotalPowerIn = static_cast<float>(double(r.PropPowerOut) * p.PropNb / in.WizardMotorEta);
    r.PowerRatio = r.TotalPowerIn / p.AUW * 1000;
    r.check = CheckPlane(p, r.WingLoad, in.LineBreak);
    UpdateMotorData(in, r);
}

PropSpeed PropRpmForPower(double power, double pitchSpeed, int32_t blades, double factor,
                          double diameter, double airDensity, double powerConstant) {
    PropSpeed s;
    const double absorbed = powerConstant * factor * airDensity * blades * std::pow(diameter, 4);
    // Inverts power = absorbed x pitchSpeed x 60 x rpm^2. The pitch is then the distance advanced
    // per turn at that speed.
    s.rpm = std::sqrt(power / absorbed / pitchSpeed / 60);
    s.pitch = 60 * pitchSpeed / s.rpm;
    return s;
}

void UpdateMotorData(const WizardInputs& in, WizardResult& r) {
    const PlaneData& p = in.plane;
    r.GBeff = static_cast<float>(GBeffByRatio(p.GB));
    r.MotorPowerIn = static_cast<float>(double(r.TotalPowerIn) / p.MotorNb / r.GBeff);
    // The suggested motor mass leaves the gearbox loss out.
    r.MotorWeight =
        static_cast<float>(double(r.TotalPowerIn) / p.MotorNb / r.ratios.MotorPowerRatio);
    r.WizardMotorRpm = static_cast<float>(double(p.GB) * r.WizardPropRpm);
    if (const Chemistry* chemistry = FindChemistry(p.CellType)) {
        r.CellVoltage = chemistry->cellVoltage;
    }
    const CellRange range = CellRangeOf(p.CellType);
    r.Cells = in.autoCells ? AutoVoltage(r.MotorWeight, r.WizardMotorRpm, r.CellVoltage, range)
                           : std::clamp(p.Cells, range.min, range.max);
    r.Voltage = r.Cells * r.CellVoltage;
    r.Kv = r.WizardMotorRpm / r.Voltage / in.WizardMotorEta;
    r.MotorCurrent = r.MotorPowerIn / r.Voltage;
    r.TotalCurrent = static_cast<float>(p.MotorNb * r.MotorCurrent);
    r.PowerIntoMotors = double(p.MotorNb) * r.MotorPowerIn;
    r.TotalThrust = p.PropNb * r.PropThrust;
    FlightDuration(in, r);
}

void FlightDuration(const WizardInputs& in, WizardResult& r) {
    // percent x amperes x minutes / 6 = mAh
    r.Capacity = double(in.WotPercent) * r.TotalCurrent * in.FlightMinutes / 6;
}

} // namespace ziru
