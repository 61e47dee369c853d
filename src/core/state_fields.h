/*
 * Each overload names the members of one record type and hands each one, with its name as text, to
 * the visitor. The requires clause accepts the type with or without const, so the same overload
 * serves both reading and writing walks. A member left out of its list is invisible to every
 * walker: the state dump never shows it and the non-finite check never tests it. A field added to
 * a record or to AppState must therefore also be added here.
 */
#pragma once
// Every field of the program state and of its records under its documented
// name, for whoever must walk all of them: the state dump of the scenario
// runner and the checks that no value ever becomes NaN.
//
// `visit(name, field)` is called once per field, in declaration order; records
// and arrays are passed whole, and the visitor walks them with the overloads
// below. Works on const and non-const objects alike.

#include "core/globals.h"

#include <type_traits>

namespace ziru {

// The name text comes from the same token as the member access, so the printed name always matches
// the member that is read. Each statement chains several calls with the comma operator, which runs
// them left to right.
#define ZIRU_FIELD(f) visit(#f, obj.f)

// Constrained to exactly MotorRecord, so a walker can use a requires expression to test whether a
// type has an overload at all.
template <class M, class V>
requires std::is_same_v<std::remove_const_t<M>, MotorRecord>
void VisitFields(M& obj, V&& visit) {
    ZIRU_FIELD(Name), ZIRU_FIELD(Style), ZIRU_FIELD(Kv), ZIRU_FIELD(Spare), ZIRU_FIELD(Io);
    ZIRU_FIELD(Vo), ZIRU_FIELD(Io2), ZIRU_FIELD(Vo2), ZIRU_FIELD(Imax), ZIRU_FIELD(Timax);
    ZIRU_FIELD(Rpp), ZIRU_FIELD(Rth), ZIRU_FIELD(TauTh), ZIRU_FIELD(We), ZIRU_FIELD(AddWeight);
    ZIRU_FIELD(Diam), ZIRU_FIELD(Leng), ZIRU_FIELD(ShDiam), ZIRU_FIELD(ShLeng);
    ZIRU_FIELD(GearRatio), ZIRU_FIELD(GearEff);
}

template <class P, class V>
requires std::is_same_v<std::remove_const_t<P>, PropRecord>
void VisitFields(P& obj, V&& visit) {
    ZIRU_FIELD(Mass), ZIRU_FIELD(Brand), ZIRU_FIELD(Reference), ZIRU_FIELD(Category);
    ZIRU_FIELD(Material), ZIRU_FIELD(Blades), ZIRU_FIELD(Diameter), ZIRU_FIELD(Pitch);
    ZIRU_FIELD(Chord), ZIRU_FIELD(BladeArea), ZIRU_FIELD(Bore), ZIRU_FIELD(Hub);
    ZIRU_FIELD(N100W), ZIRU_FIELD(Field15), ZIRU_FIELD(Kpower), ZIRU_FIELD(K2);
}

template <class P, class V>
requires std::is_same_v<std::remove_const_t<P>, PlaneData>
void VisitFields(P& obj, V&& visit) {
    ZIRU_FIELD(AUW), ZIRU_FIELD(CellType), ZIRU_FIELD(Cells), ZIRU_FIELD(PlaneType);
    ZIRU_FIELD(Level), ZIRU_FIELD(PropClear), ZIRU_FIELD(PropDiam), ZIRU_FIELD(PropPitch);
    ZIRU_FIELD(PropNb), ZIRU_FIELD(BladeNb), ZIRU_FIELD(MotorNb), ZIRU_FIELD(MotorWeight);
    ZIRU_FIELD(GB), ZIRU_FIELD(GBeff), ZIRU_FIELD(WingArea), ZIRU_FIELD(WingNb);
    ZIRU_FIELD(WingSpan), ZIRU_FIELD(Czmax);
}

template <class A, class V>
requires std::is_same_v<std::remove_const_t<A>, PlotAxis>
void VisitFields(A& obj, V&& visit) {
    // Ticks is handed over as a whole 31-element array; a walker that indexes arrays reports its
    // elements as Ticks[0] to Ticks[30].
    ZIRU_FIELD(IsLog), ZIRU_FIELD(LastTick), ZIRU_FIELD(Ticks), ZIRU_FIELD(TickStep);
    ZIRU_FIELD(Label), ZIRU_FIELD(ReqMin), ZIRU_FIELD(ReqMax), ZIRU_FIELD(AxisMin);
    ZIRU_FIELD(AxisMax);
}

template <class G, class V>
requires std::is_same_v<std::remove_const_t<G>, PlotGraph>
void VisitFields(G& obj, V&& visit) {
    // XAxis and YAxis arrive as PlotAxis records, so a recursive walker reaches their fields
    // through the PlotAxis overload.
    ZIRU_FIELD(Title), ZIRU_FIELD(SubTitle), ZIRU_FIELD(FootNote), ZIRU_FIELD(XAxis);
    ZIRU_FIELD(YAxis), ZIRU_FIELD(PlotLeft), ZIRU_FIELD(PlotBottom), ZIRU_FIELD(PlotHeight);
    ZIRU_FIELD(PlotWidth);
}

template <class P, class V>
requires std::is_same_v<std::remove_const_t<P>, ScreenPoint>
void VisitFields(P& obj, V&& visit) {
    ZIRU_FIELD(x), ZIRU_FIELD(y);
}

// The fields come in groups, and the dump lists them in this order.
template <class S, class V>
requires std::is_same_v<std::remove_const_t<S>, AppState>
void VisitFields(S& obj, V&& visit) {
    // Motor
    ZIRU_FIELD(MotorCatalog), ZIRU_FIELD(MotorCount), ZIRU_FIELD(DefaultMotor);
    // MotorCatalog is passed whole, so each catalog row is walked through the MotorRecord
    // overload; CurMotor, a single MotorRecord, is walked the same way.
    ZIRU_FIELD(CurMotor), ZIRU_FIELD(MotorIndex), ZIRU_FIELD(TmaxMotor);
    // Battery, ESC, gearbox
    ZIRU_FIELD(Vbat), ZIRU_FIELD(Ribat), ZIRU_FIELD(PackIndex), ZIRU_FIELD(ImaxESC);
    ZIRU_FIELD(RiESC), ZIRU_FIELD(Iesc), ZIRU_FIELD(GBratio), ZIRU_FIELD(GBeff);
    ZIRU_FIELD(TotalRatio), ZIRU_FIELD(TimeMotOn), ZIRU_FIELD(PackCellVoltage);
    ZIRU_FIELD(PackCellCount);
    // Ambient air
    ZIRU_FIELD(Tamb), ZIRU_FIELD(Tref), ZIRU_FIELD(Altitude), ZIRU_FIELD(StdAtmosphere);
    ZIRU_FIELD(AirDensity);
    // Model factors and results
    ZIRU_FIELD(DutyFactor), ZIRU_FIELD(RmFactor), ZIRU_FIELD(Vdrop), ZIRU_FIELD(FactorPin);
    ZIRU_FIELD(PowerConstant), ZIRU_FIELD(DPratioDefault), ZIRU_FIELD(DPratio);
    ZIRU_FIELD(IoBat), ZIRU_FIELD(Rcircuit), ZIRU_FIELD(Tmotor), ZIRU_FIELD(Pin);
    ZIRU_FIELD(Pout), ZIRU_FIELD(PropRpm), ZIRU_FIELD(PropPower), ZIRU_FIELD(OptN100W);
    ZIRU_FIELD(IetaMax), ZIRU_FIELD(IPmax), ZIRU_FIELD(EtaMax), ZIRU_FIELD(PmaxRef);
    ZIRU_FIELD(IetaGraph);
    // Operating point
    ZIRU_FIELD(OpThrust), ZIRU_FIELD(OpCurrent), ZIRU_FIELD(OpTorque), ZIRU_FIELD(OpEta);
    // Propellers
    ZIRU_FIELD(PropCount), ZIRU_FIELD(BrandFilter);
    ZIRU_FIELD(FilteredProps), ZIRU_FIELD(FilteredCount), ZIRU_FIELD(PropSource);
    // GenericProps is passed whole and walked slot by slot, including the slots that start-up
    // leaves untouched.
    ZIRU_FIELD(PropLockMode), ZIRU_FIELD(OptProp), ZIRU_FIELD(GenericProps);
    ZIRU_FIELD(CurProp), ZIRU_FIELD(ZiruProp), ZIRU_FIELD(PropIdx), ZIRU_FIELD(LibMinIdx);
    ZIRU_FIELD(LibMaxIdx), ZIRU_FIELD(LibMinN100W), ZIRU_FIELD(LibMaxN100W);
    ZIRU_FIELD(BestGenericIdx), ZIRU_FIELD(BestLibIdx);
    // Graphs
    ZIRU_FIELD(EfficiencyPlot), ZIRU_FIELD(LowerPlot), ZIRU_FIELD(GraphImax);
    ZIRU_FIELD(CurvePout), ZIRU_FIELD(CurveEta), ZIRU_FIELD(CurveTemp);
    ZIRU_FIELD(CurveRpmMotor), ZIRU_FIELD(CurveRpmProp), ZIRU_FIELD(CurveFirst);
    ZIRU_FIELD(CurveLast), ZIRU_FIELD(EtaMaxWarm), ZIRU_FIELD(IetaLineEnd);
    // Interface
    ZIRU_FIELD(WarningsOff), ZIRU_FIELD(LineBreak), ZIRU_FIELD(MakerName);
    ZIRU_FIELD(AppTitle), ZIRU_FIELD(MotorListHelp), ZIRU_FIELD(LoadCount);
    ZIRU_FIELD(ProjectReload), ZIRU_FIELD(BlackOnWhite), ZIRU_FIELD(MotorEdited);
    ZIRU_FIELD(LowerGraph), ZIRU_FIELD(HelpText), ZIRU_FIELD(Language);
    ZIRU_FIELD(AirTempCaption), ZIRU_FIELD(AltitudeCaption), ZIRU_FIELD(PeakEffCaption);
    ZIRU_FIELD(ProjectSaveMode);
    // Propeller window
    ZIRU_FIELD(PropsWinIdx), ZIRU_FIELD(PropsRpm), ZIRU_FIELD(PropsPower);
    ZIRU_FIELD(PropsTorque), ZIRU_FIELD(PropsThrust);
    // Unit labels
    ZIRU_FIELD(UnitProp), ZIRU_FIELD(UnitDim), ZIRU_FIELD(UnitSpeed), ZIRU_FIELD(UnitMass);
    ZIRU_FIELD(UnitThrust), ZIRU_FIELD(UnitTorque), ZIRU_FIELD(UnitTemp), ZIRU_FIELD(UnitAlt);
    ZIRU_FIELD(UnitPowerLoading), ZIRU_FIELD(UnitWingLoading);
    // Wizard
    ZIRU_FIELD(DefaultPlane), ZIRU_FIELD(PlaneData), ZIRU_FIELD(PlaneDataReady);
    // The member named PlaneData shares its name with the record type. The macro reads it as
    // obj.PlaneData, and its text in the dump is PlaneData.
    ZIRU_FIELD(WizardMotorEta), ZIRU_FIELD(FlightMinutes), ZIRU_FIELD(WotPercent);
    ZIRU_FIELD(CellsMode), ZIRU_FIELD(SpeedRatio), ZIRU_FIELD(ThrustRatio);
    // MotorPowerRatio closes the list, so it is the last field of a dump.
    ZIRU_FIELD(MotorPowerRatio);
}

#undef ZIRU_FIELD

} // namespace ziru
