/*
 * Copies values between AppState and the model's value types in both directions. SetupOf,
 * PreparedOf and PointInputsOf read the state into model inputs, and the Apply functions write a
 * chain's results back. ApplyChain writes them in a fixed order, and the order matters. ApplyPoint
 * copies the CurProp that ApplySelection has just set. When its warm pass ran, ApplyPoint also
 * overwrites the Rcircuit that ApplyMotor wrote.
 */
#include "model/state_bridge.h"

#include "catalog/prop_library.h"
#include "core/motor_model.h"

namespace ziru {

Setup SetupOf(const AppState& s, ChangeMode mode) {
    Setup in;
    in.motor = s.CurMotor;
    in.Vbat = s.Vbat;
    in.Ribat = s.Ribat;
    in.RiESC = s.RiESC;
    in.Iesc = s.Iesc;
    in.GBratio = s.GBratio;
    in.GBeff = s.GBeff;
    in.TimeMotOn = s.TimeMotOn;
    in.Tamb = s.Tamb;
    in.Tref = s.Tref;
    in.Altitude = s.Altitude;
    in.StdAtmosphere = s.StdAtmosphere;
    in.DutyFactor = s.DutyFactor;
    in.RmFactor = s.RmFactor;
    in.FactorPin = s.FactorPin;
    in.PowerConstant = s.PowerConstant;
    in.TmaxMotor = s.TmaxMotor;
    in.ImaxESC = s.ImaxESC;
    in.DPratio = s.DPratio;
    in.DPratioDefault = s.DPratioDefault;
    in.UnitProp = s.UnitProp;
    // The library is the filtered list that FilteredListOf builds from the state at each call, not
    // the whole catalogue.
    in.library = FilteredListOf(s);
    in.generic = s.GenericProps;
    in.source = s.PropSource;
    in.mode = mode;
    in.prop = s.CurProp;
    in.propIdx = s.PropIdx;
    in.LibMinN100W = s.LibMinN100W;
    in.LibMaxN100W = s.LibMaxN100W;
    return in;
}

PreparedMotor PreparedOf(const AppState& s) {
    PreparedMotor p;
    p.motor = s.CurMotor;
    p.IoBat = s.IoBat;
    p.TotalRatio = s.TotalRatio;
    p.Rcircuit = s.Rcircuit;
    p.Tamb = s.Tamb;
    p.AirDensity = s.AirDensity;
    // The drive and the closed-form fields are not stored in the state. DriveOf derives the drive,
    // and SetClosedForm fills the closed-form fields from the state's Vbat and RiESC.
    p.drive = DriveOf(s);
    SetClosedForm(p, s.Vbat, s.RiESC);
    return p;
}

PointInputs PointInputsOf(const AppState& s) {
    PointInputs p;
    p.TimeMotOn = s.TimeMotOn;
    p.GBeff = s.GBeff;
    p.TmaxMotor = s.TmaxMotor;
    // The current limit of the motor comes from the current motor's record, while the ESC limit
    // comes from the state.
    p.Imax = s.CurMotor.Imax;
    p.ImaxESC = s.ImaxESC;
    return p;
}

void ApplyMotor(AppState& s, const PreparedMotor& motor) {
    s.CurMotor = motor.motor;
    s.IoBat = motor.IoBat;
    s.TotalRatio = motor.TotalRatio;
    s.Rcircuit = motor.Rcircuit;
    s.Tamb = motor.Tamb;
    s.AirDensity = motor.AirDensity;
    // The motor panel's figures are the last ones computed.
    s.IPmax = motor.panel.IPmax;
    s.PmaxRef = motor.panel.PmaxRef;
}

void ApplyCurves(AppState& s, const Curves& c) {
    s.GraphImax = c.GraphImax;
    s.CurveFirst = c.CurveFirst;
    s.CurveLast = c.CurveLast;
    s.CurvePout = c.CurvePout;
    s.CurveEta = c.CurveEta;
    s.CurveTemp = c.CurveTemp;
    s.CurveRpmMotor = c.CurveRpmMotor;
    s.CurveRpmProp = c.CurveRpmProp;
    s.EtaMax = c.EtaMax;
    s.IetaMax = c.IetaMax;
    s.EtaMaxWarm = c.EtaMaxWarm;
    s.IetaGraph = c.IetaGraph;
    s.IetaLineEnd = c.IetaLineEnd;
}

void ApplyPreselection(AppState& s, const Preselection& pre) {
    s.DPratio = pre.DPratio;
    // When the optimum was not sized, OptProp and OptN100W keep the values of the previous chain.
    if (pre.optimum.sized) {
        s.OptProp.Diameter = static_cast<float>(pre.optimum.Diameter);
        s.OptProp.Pitch = static_cast<float>(pre.optimum.Pitch);
        s.OptProp.N100W = static_cast<float>(pre.optimum.N100W);
        // OptN100W takes the float-rounded N100W, so it matches OptProp exactly.
        s.OptN100W = s.OptProp.N100W;
        s.OptProp.Kpower = 1.0f;
        s.OptProp.Blades = 2;
    }
    s.GenericProps = pre.generic;
    s.BestGenericIdx = pre.BestGenericIdx;
    s.BestLibIdx = pre.BestLibIdx;
    s.LibMinIdx = pre.LibMinIdx;
    s.LibMaxIdx = pre.LibMaxIdx;
    s.LibMinN100W = pre.LibMinN100W;
    s.LibMaxN100W = pre.LibMaxN100W;
}

void ApplySelection(AppState& s, const Selection& selection) {
    s.PropSource = selection.source;
    s.CurProp = selection.prop;
    // A Dummy selection keeps the previous PropIdx, so the list position survives a selection
    // without a real propeller.
    if (selection.source != PropKind::Dummy) {
        s.PropIdx = selection.propIdx;
    }
}

void ApplyPoint(AppState& s, const PropPoint& p) {
    s.ZiruProp = s.CurProp;
    s.OpThrust = p.OpThrust;
    s.OpCurrent = p.OpCurrent;
    s.OpTorque = p.OpTorque;
    s.PropPower = p.PropPower;
    s.OpEta = p.OpEta;
    s.PropRpm = p.PropRpm;
    s.Pin = p.Pin;
    s.Pout = p.Pout;
    s.Tmotor = p.Tmotor;
    // Without warm passes, Vdrop keeps its old value and Rcircuit stays as ApplyMotor set it.
    if (p.warm.Passes > 0) {
        s.Vdrop = static_cast<float>(p.warm.motor.Vdrop);
        s.Rcircuit = p.warm.motor.Rcircuit;
    }
}

void ApplyChain(AppState& s, const ChainResult& r) {
    // ApplyPoint must come after ApplySelection, because it copies CurProp into ZiruProp.
    ApplyMotor(s, r.motor);
    ApplyCurves(s, r.curves);
    ApplyPreselection(s, r.preselection);
    ApplySelection(s, r.selection);
    ApplyPoint(s, r.point);
}

} // namespace ziru
