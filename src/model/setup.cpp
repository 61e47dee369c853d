/*
 * Prepares the motor on its supply: the no-load current at Vbat, the total gear ratio, the circuit
 * resistance and the air, copied into the Drive the solvers read, then the closed-form efficiency
 * maxima.
 */
#include "model/setup.h"

namespace ziru {

PreparedMotor PrepareMotor(const Setup& in) {
    PreparedMotor p;
    p.motor = in.motor;
    p.IoBat = IoAtVoltage(p.motor, in.Vbat, in.Iesc);
    p.TotalRatio = static_cast<float>(double(in.GBratio) * p.motor.GearRatio);
    p.Rcircuit = static_cast<float>(double(p.motor.Rpp) + in.RiESC);
    // With the standard atmosphere on, the altitude alone sets Tamb and the setup's Tamb is
    // ignored.
    p.Tamb = in.StdAtmosphere ? StdAtmosphereTemp(in.Altitude) : in.Tamb;
    p.AirDensity = AirDensityAt(in.Altitude, p.Tamb);

    Drive& d = p.drive;
    d.Kv = p.motor.Kv;
    d.Rpp = p.motor.Rpp;
    d.Rth = p.motor.Rth;
    d.TauTh = p.motor.TauTh;
    d.GearEff = p.motor.GearEff;
    d.Vbat = in.Vbat;
    d.Ribat = in.Ribat;
    d.RiESC = in.RiESC;
    d.Iesc = in.Iesc;
    d.TotalRatio = p.TotalRatio;
    d.IoBat = p.IoBat;
    d.Tamb = p.Tamb;
    d.Tref = in.Tref;
    d.AirDensity = p.AirDensity;
    d.DutyFactor = in.DutyFactor;
    d.RmFactor = in.RmFactor;
    d.PowerConstant = in.PowerConstant;
    d.FactorPin = in.FactorPin;

    SetClosedForm(p, in.Vbat, in.RiESC);
    return p;
}

void SetClosedForm(PreparedMotor& p, float Vbat, float RiESC) {
    const double R = double(p.motor.Rpp) + RiESC;
    p.closed = EtaMaxAt(Vbat, static_cast<float>(R), p.IoBat, p.motor.GearEff);
    p.panel = EtaMaxAt(Vbat, R, p.IoBat, p.motor.GearEff);
}

double ShaftEfficiency(double GBeff, double gearEff, double pin, double pout) {
    // GBeff 0.95, gearEff 1, 80 W out of 100 W in gives 0.76.
    return pin == 0 ? 0.0 : GBeff * gearEff * pout / pin;
}

} // namespace ziru
