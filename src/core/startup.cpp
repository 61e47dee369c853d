/*
 * Fills the program state with its start-up values: unit labels, catalog texts, the wizard's
 * default plane and the model defaults. SubMain sets the line break and two model constants, then
 * the default plane, and then hands over to the caller's main-window step. InitGlobals runs the
 * remaining defaults in a fixed order and calls the caller's propeller-library step part-way
 * through. Several steps read values that an earlier step wrote, so the order of the calls
 * matters.
 */
#include "core/startup.h"

#include "core/formats.h"
#include "core/motor_model.h"

namespace ziru {

void InitUnitLabels(AppState& s) {
    s.UnitProp = PropUnit::Inch;
    s.UnitDim = DimUnit::Mm;
    s.UnitSpeed = SpeedUnit::MetrePerSecond;
    s.UnitMass = MassUnit::Gram;
    s.UnitThrust = ThrustUnit::GramForce;
    s.UnitTorque = TorqueUnit::MilliNewtonMetre;
    s.UnitTemp = TempUnit::Celsius;
    s.UnitAlt = AltUnit::Metre;
    s.UnitPowerLoading = PowerLoadingUnit::WattPerKg;
    s.UnitWingLoading = WingLoadingUnit::GramPerDm2;
}

void InitCatalogTexts(AppState& s) {
    s.MakerName = "Zelkari";
    s.AppTitle = s.MakerName + "_Ziru v3.19";
    s.MotorCount = 121;
    s.DefaultMotor = 1;
    s.TmaxMotor = 105;
    const std::string& br = s.LineBreak;
    // Reads LineBreak and MakerName, so both must be set first; SubMain is what sets LineBreak.
    s.MotorListHelp = "Select one " + s.MakerName + " motor model from the list box (" +
                      FormatNumber(s.MotorCount, "##") + " motors)" + br +
                      "Names read ZK, stator size, winding, for example ZK2814-12:" + br +
                      "   2814 = stator diameter 28 mm and stack length 14 mm" + br +
                      "   12 = turns per tooth: fewer turns give a higher Kv" + br +
                      "   suffix D = delta winding, E = integrated ESC, S = sensored inrunner" + br;
}

void InitPlaneDefaults(AppState& s) {
    PlaneData& p = s.DefaultPlane;
    // Resetting to a value-initialised record first leaves every field not assigned below, such as
    // PropDiam and PropPitch, at zero.
    p = PlaneData{};
    p.AUW = 1000;
    p.CellType = "LiPo";
    p.Cells = 2;
    p.PlaneType = "Trainer";
    p.Level = "Medium";
    p.PropClear = 0.254f;
    p.PropNb = 1;
    p.BladeNb = 2;
    p.MotorNb = 1;
    p.MotorWeight = 50;
    p.GB = 1;
    p.GBeff = 1;
    p.WingArea = 25;
    p.WingNb = 1;
    p.WingSpan = 1.0f;
    p.Czmax = 0.9f;
    s.PlaneDataReady = false;
    // The type table's row for an unknown type, so that the wizard never
    // sizes from zero ratios.
    s.SpeedRatio = 2;
    s.ThrustRatio = 0.6;
    s.MotorPowerRatio = 2.5;
}

namespace {

// The fields every generic and the optimum propeller share.
PropRecord genericPropeller(const std::string& reference) {
    // Diameter, Pitch and N100W stay at zero here; only the shared fields are set.
    PropRecord p;
    p.Mass = 1.0f;
    p.Brand = "generic";
    p.Reference = reference;
    p.Category = "fixed";
    p.Material = "n.a.";
    p.Blades = 2;
    p.Chord = 0;
    p.Bore = 0;
    p.Field15 = 3.0f;
    p.Kpower = 1.0f;
    p.K2 = 1.0f;
    return p;
}

std::string genericReference(int k) {
    // k from 1 to 3, k of 4 or 5, and k of 6 and above each take their own prefix.
    const char* prefix = k <= 3   ? "under load #"
                         : k <= 5 ? "close etamax point #"
                                  : "etamax overpassed #";
    return prefix + FormatNumber(k, "#0");
}

} // namespace

void InitGlobals(AppState& s, const std::function<void(AppState&)>& fillPropLibrary) {
    InitUnitLabels(s);
    s.MotorIndex = s.DefaultMotor;
    s.Iesc = 0.02f;
    s.Ribat = 0.001f;
    s.RiESC = 0.01f;
    s.ImaxESC = 18;
    s.DutyFactor = 0.99f;
    s.Vdrop = 0.4f;
    s.RmFactor = 1.0f;
    s.GBratio = 1.0f;
    s.TotalRatio = 1;
    s.CurMotor.GearEff = 1.0f;
    s.GBeff = 1;
    s.Tref = 20;
    s.Tamb = 15;
    s.StdAtmosphere = false;
    s.Altitude = 100;
    // AirDensityAt reads StdAtmosphere and can overwrite Tamb through its reference parameter, so
    // StdAtmosphere, Altitude and Tamb must be assigned before this call.
    s.AirDensity = AirDensityAt(s, s.Altitude, s.Tamb);
    s.PackIndex = 1;
    s.PropLockMode = 1;
    s.PropSource = PropKind::Library;
    s.OptProp = genericPropeller("optimum");
    s.DPratioDefault = 1.6667;
    s.DPratio = s.DPratioDefault;
    // Only slots 1 to 10 are filled; slot 0 of GenericProps is left as it was.
    for (int k = 1; k <= 10; ++k) {
        s.GenericProps[k] = genericPropeller(genericReference(k));
    }
    s.BlackOnWhite = 0;
    s.MotorEdited = 0;
    s.WarningsOff = 0;
    s.BrandFilter = "All";
    // An empty function skips the library fill, and every other default is still set.
    if (fillPropLibrary) {
        fillPropLibrary(s);
    }
    // Catalog slot 0 gets this name whatever the earlier steps left in it.
    s.MotorCatalog[0].Name = "Custom/user";
    s.LowerGraph = LowerGraphKind::PowerIO;
    s.WizardMotorEta = 0.75f;
    s.FlightMinutes = 10;
}

void SubMain(AppState& s, const std::function<void(AppState&)>& showMainWindow) {
    s.LineBreak = "\n\r";
    s.PowerConstant = 1.9656e-7f;
    s.FactorPin = 0.78f;
    InitPlaneDefaults(s);
    if (showMainWindow) {
        showMainWindow(s);
    }
}

} // namespace ziru
