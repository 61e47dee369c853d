/*
 * Copies the result variables into an OperatingPoint, lets SolveOperatingPoint update it, then
 * copies them and the efficiency back into the state.
 */
#include "ui/main/operating_point.h"

#include "core/motor_model.h"

namespace ziru {

double SolveIntoResults(AppState& s, double t, double& eta) {
    OperatingPoint op;
    op.Thrust = s.OpThrust;
    op.Current = s.OpCurrent;
    op.Torque = s.OpTorque;
    op.PropPower = s.PropPower;
    op.Eta = eta;
    SolveOperatingPoint(s, t, op);
    s.OpThrust = op.Thrust;
    s.OpCurrent = op.Current;
    s.OpTorque = op.Torque;
    s.PropPower = op.PropPower;
    eta = op.Eta;
    return op.MotorRpm;
}

} // namespace ziru
