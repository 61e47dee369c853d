/*
 * Translates between AppState and the sizing chain in both directions. Results other than the
 * stored fields live only in the WizardResult.
 */
#include "wizard/wizard_state.h"

namespace ziru {

WizardInputs WizardInputsOf(const AppState& s) {
    WizardInputs in;
    in.plane = s.PlaneData;
    in.ratios = {s.SpeedRatio, s.ThrustRatio, s.MotorPowerRatio};
    // Any cells mode other than exactly "user" lets the count follow the motor.
    in.autoCells = s.CellsMode != "user";
    in.WotPercent = s.WotPercent;
    in.FlightMinutes = s.FlightMinutes;
    in.AirDensity = s.AirDensity;
    in.PowerConstant = s.PowerConstant;
    in.WizardMotorEta = s.WizardMotorEta;
    in.LineBreak = s.LineBreak;
    return in;
}

void StoreWizardResult(AppState& s, const WizardResult& r) {
    // These are the ratios in use, so a later switch to the user level starts from the table
    // ratios last applied.
    s.SpeedRatio = r.ratios.SpeedRatio;
    s.ThrustRatio = r.ratios.ThrustRatio;
    s.MotorPowerRatio = r.ratios.MotorPowerRatio;
    PlaneData& p = s.PlaneData;
    p.PropDiam = r.PropDiam;
    p.PropPitch = r.PropPitch;
    p.MotorWeight = r.MotorWeight;
    p.GBeff = r.GBeff;
    p.Cells = r.Cells;
}

} // namespace ziru
