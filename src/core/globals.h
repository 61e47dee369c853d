#pragma once
// AppState: every program-wide variable, under its documented name. The
// program owns one instance and hands it to every window by reference.
//
// Types follow the stored precision: float for single-precision variables (a
// store rounds), double for the variants and results (all arithmetic is done
// in double), fixed-width integers for 16- and 32-bit integers.

#include "core/choices.h"
#include "core/plot_types.h"
#include "core/records.h"
#include "core/units.h"

#include <array>
#include <cstdint>
#include <string>

namespace ziru {

struct Catalog; // catalog/catalog.h: the built-in motors and propellers

inline constexpr int kMotorSlots = 126; // catalog entries 0..125, 0 = custom motor
inline constexpr int kPropSlots = 297;  // library entries 0..296, 0 = no load
inline constexpr int kCurveSamples = 201;

struct AppState {
    // --- Motor ---------------------------------------------------------
    std::array<MotorRecord, kMotorSlots> MotorCatalog{};
    int16_t MotorCount = 121;
    int32_t DefaultMotor = 1;
    MotorRecord CurMotor;   // always a copy, never a reference into the table
    int32_t MotorIndex = 1; // list index of the motor in use, 0 = custom
    double TmaxMotor = 105; // degC, warning limit

    // --- Battery, ESC, gearbox -------------------------------------------
    float Vbat = 0;       // V, no-load supply voltage
    float Ribat = 0.001f; // ohm
    int32_t PackIndex = 1;
    int32_t ImaxESC = 18; // A
    float RiESC = 0.01f;  // ohm
    float Iesc = 0.02f;   // A, ESC own consumption
    float GBratio = 1.0f; // external gearbox (reduction > 1)
    double GBeff = 1;     // external gearbox efficiency, fraction
    double TotalRatio = 1;
    float TimeMotOn = 0;        // minutes
    double PackCellVoltage = 0; // V, cell voltage of the chosen pack
    int16_t PackCellCount = 0;

    // --- Ambient air -------------------------------------------------------
    double Tamb = 15;      // degC
    double Tref = 20;      // degC, reference of Rpp
    double Altitude = 100; // m
    bool StdAtmosphere = false;
    double AirDensity = 0; // kg/m3

    // --- Model factors and results ----------------------------------------
    float DutyFactor = 0.99f;
    float RmFactor = 1.0f;
    float Vdrop = 0.4f; // V
    float FactorPin = 0.78f;
    float PowerConstant = 1.9656e-7f;
    double DPratioDefault = 1.6667;
    double DPratio = 1.6667;
    double IoBat = 0;     // A, no-load current at Vbat
    double Rcircuit = 0;  // ohm
    double Tmotor = 0;    // degC
    double Pin = 0;       // W
    double Pout = 0;      // W
    double PropRpm = 0;   // rpm
    double PropPower = 0; // W
    double OptN100W = 0;  // rpm
    double IetaMax = 0, IPmax = 0, EtaMax = 0, PmaxRef = 0;
    double IetaGraph = 0; // A, efficiency maximum of the curve

    // --- Operating point ------------------------------------------------------
    double OpThrust = 0;  // gf
    double OpCurrent = 0; // A
    double OpTorque = 0;  // mN.m
    double OpEta = 0;     // fraction

    // --- Propellers --------------------------------------------------------
    // The built-in catalog, shared read-only (its PropLib is the library);
    // set by the start-up fill of the library.
    const ziru::Catalog* Catalog = nullptr;
    int16_t PropCount = 296;
    std::string BrandFilter = "All";
    // Position k of the filtered list is library entry FilteredProps[k].
    std::array<int16_t, kPropSlots> FilteredProps{};
    int16_t FilteredCount = 0;
    PropKind PropSource = PropKind::Library;
    int32_t PropLockMode = 1; // 0 "To keep #", 1 "Auto"
    PropRecord OptProp;
    std::array<PropRecord, 11> GenericProps{}; // entries 1..10
    PropRecord CurProp;
    PropRecord ZiruProp; // working copy read by the solver
    int16_t PropIdx = 0;
    int16_t LibMinIdx = 0, LibMaxIdx = 0;
    double LibMinN100W = 0, LibMaxN100W = 0;
    int16_t BestGenericIdx = 0, BestLibIdx = 0;

    // --- Graphs --------------------------------------------------------------
    PlotGraph EfficiencyPlot, LowerPlot;
    float GraphImax = 0; // A, right end of the current axis
    std::array<double, kCurveSamples> CurvePout{}, CurveEta{}, CurveTemp{}, CurveRpmMotor{},
        CurveRpmProp{};
    int32_t CurveFirst = 0, CurveLast = 0;
    double EtaMaxWarm = 0;
    double IetaLineEnd = 0;

    // --- Interface -----------------------------------------------------------
    int32_t WarningsOff = 0;
    std::string LineBreak = "\n\r";
    std::string MakerName = "Zelkari";
    std::string AppTitle = "Zelkari_Ziru v3.19";
    std::string MotorListHelp;
    int32_t LoadCount = 0;
    bool ProjectReload = false;
    int16_t BlackOnWhite = 0;
    int16_t MotorEdited = 0;
    LowerGraphKind LowerGraph = LowerGraphKind::PowerIO;
    std::string HelpText;
    std::string Language;
    std::string AirTempCaption = "Air temperature";
    std::string AltitudeCaption = "Altitude";
    std::string PeakEffCaption = "Short-time-ON Peakeff @ ";
    int32_t ProjectSaveMode = 0; // 0 open, 1 save

    // --- Propeller window ------------------------------------------------------
    int16_t PropsWinIdx = 0;
    double PropsRpm = 0, PropsPower = 0, PropsTorque = 0, PropsThrust = 0;

    // --- Display units of each quantity ------------------------------------------
    PropUnit UnitProp = PropUnit::Inch;
    DimUnit UnitDim = DimUnit::Mm;
    SpeedUnit UnitSpeed = SpeedUnit::MetrePerSecond;
    MassUnit UnitMass = MassUnit::Gram;
    ThrustUnit UnitThrust = ThrustUnit::GramForce;
    TorqueUnit UnitTorque = TorqueUnit::MilliNewtonMetre;
    TempUnit UnitTemp = TempUnit::Celsius;
    AltUnit UnitAlt = AltUnit::Metre;
    PowerLoadingUnit UnitPowerLoading = PowerLoadingUnit::WattPerKg;
    WingLoadingUnit UnitWingLoading = WingLoadingUnit::GramPerDm2;

    // --- Wizard -----------------------------------------------------------------
    ziru::PlaneData DefaultPlane;
    ziru::PlaneData PlaneData; // the plane being edited
    bool PlaneDataReady = false;
    float WizardMotorEta = 0.75f;
    float FlightMinutes = 10;
    float WotPercent = 75;
    std::string CellsMode = "auto";
    double SpeedRatio = 0, ThrustRatio = 0, MotorPowerRatio = 0;
};

} // namespace ziru
