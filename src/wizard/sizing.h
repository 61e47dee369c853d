#pragma once
// The wizard's sizing chain, as data: a plane and the wizard's settings in,
// every figure of the power system out. Four entry points run the chain
// from their step to the end, each reading the results of the earlier
// steps from the result record it is given:
//   UpdatePlaneData  loadings and stall speed
//   UpdatePropData   design ratios, propeller figures, power ratio, plane check
//   UpdateMotorData  motor figures, cells, totals
//   FlightDuration   battery capacity for the flight time
// Pure and re-entrant: the setup finder and the command-line calculator run
// it without a window.

#include "core/records.h"
#include "wizard/aerodynamics.h"
#include "wizard/plane_check.h"

#include <string>

namespace ziru {

// The plane's counts, area, lift coefficient, gearbox and clearance lie in
// the ranges of wizard/plane_limits.h.
struct WizardInputs {
    PlaneData plane;                  // the result fields (PropDiam ... GBeff) are not read
    DesignRatios ratios;              // with the level "user basic ratios": the ratios in use
    bool autoCells = true;            // the cell count follows the motor; else plane.Cells
    float WotPercent = 75;            // % of full throttle during the flight
    float FlightMinutes = 10;         // minutes
    double AirDensity = 1.225;        // kg/m3
    float PowerConstant = 1.9656e-7f; // of the propeller law
    float WizardMotorEta = 0.75f;     // assumed motor efficiency at full throttle
    std::string LineBreak = "\n\r";   // joins the lines of the check message
};

struct WizardResult {
    // UpdatePlaneData
    float TotalWingArea = 0;  // dm2, all wings
    double WingLoad = 0;      // g/dm2
    double CubicWingLoad = 0; // g/dm3
    double Vstall = 0;        // m/s

    // UpdatePropData, per propeller
    DesignRatios ratios;     // in use
    double PitchSpeed = 0;   // m/s
    double PropThrust = 0;   // gf, static
    float PropPowerOut = 0;  // W
    float PropDiam = 0;      // m
    float PropPitch = 0;     // m
    float WizardPropRpm = 0; // rpm
    float TotalPowerIn = 0;  // W into all motors, before the gearbox loss
    double PowerRatio = 0;   // W/kg of all-up weight
    PlaneCheck check;

    // UpdateMotorData, per motor and totals
    float GBeff = 1;          // gearbox efficiency, fraction
    float MotorPowerIn = 0;   // W into one motor, gearbox loss included
    float MotorWeight = 0;    // g, suggested mass of one motor
    float WizardMotorRpm = 0; // rpm
    double CellVoltage = 3.7; // V; an unknown chemistry keeps the last one
    int32_t Cells = 2;
    double Voltage = 0;         // V, of the pack
    double Kv = 0;              // rpm/V
    double MotorCurrent = 0;    // A, one motor
    float TotalCurrent = 0;     // A, all motors
    double PowerIntoMotors = 0; // W into all motors, gearbox loss included
    double TotalThrust = 0;     // gf, static, all propellers

    // FlightDuration
    double Capacity = 0; // mAh
};

// The whole chain, from a fresh result.
WizardResult SizePowerSystem(const WizardInputs& in);

void UpdatePlaneData(const WizardInputs& in, WizardResult& r);
void UpdatePropData(const WizardInputs& in, WizardResult& r);
void UpdateMotorData(const WizardInputs& in, WizardResult& r);
void FlightDuration(const WizardInputs& in, WizardResult& r);

struct PropSpeed {
    double rpm = 0;
    double pitch = 0; // m
};

// The speed and pitch at which a propeller of `diameter` m with `blades`
// blades and power factor `factor` absorbs `power` W with a pitch speed of
// `pitchSpeed` m/s: the propeller law solved for its speed.
PropSpeed PropRpmForPower(double power, double pitchSpeed, int32_t blades, double factor,
                          double diameter, double airDensity, double powerConstant);

} // namespace ziru
