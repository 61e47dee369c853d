/*
 * Renders one operating point as a Report of labelled groups, in the order of the main window:
 * motor, supply, ESC, gearbox, air, short-time peak efficiency, propeller and performances,
 * followed by the point's warnings. Most figures are read straight from AppState. Only the
 * performance group and the warnings read the PropPoint, and only the propeller group reads the
 * Preselection, for its list range and its peak-eff flag. Each figure is formatted with a picture
 * string, and a Missing cell takes the place of any figure that has no meaning for this setup.
 */
#include "cli/point_report.h"

#include "cli/figures.h"
#include "cli/prop_choice.h"
#include "core/drive.h"
#include "core/formats.h"
#include "core/motor_model.h"
#include "model/battery_packs.h"

namespace ziru {

namespace {

Group motorGroup(const AppState& s) {
    const MotorRecord& m = s.CurMotor;
    // Closed-form peak efficiency of the motor on this supply, as the panel shows it.
    EtaMaxResult closed = EtaMaxAt(s.Vbat, double(m.Rpp) + s.RiESC, s.IoBat, m.GearEff);
    // Square of the motor constant (mN.m per square-root watt) per gram of motor.
    double motorIndex = 9.1189e7 / (double(m.Rpp) * m.We * double(m.Kv) * m.Kv);
    return {
        "motor",
        "Motor",
        {
            {"name", "Name", "", Text(m.Name)},
            {"number", "Catalog number (0: custom)", "", Whole(s.MotorIndex)},
            {"style", "Style", "", Text(m.Style)},
            {"Kv", m.GearRatio != 1 ? "Kv GB 1:" + FormatFigure(m.GearRatio, "##.0#") : "Kv",
             "rpm/V", Number(double(m.Kv) / m.GearRatio, "####0")},
            {"Rm", "Rm @ 20 °C", "ohm", Number(m.Rpp, "#0.000#")},
            {"noLoadCurrent", "Io (no load) at the supply voltage", "A", Number(s.IoBat, "#0.000")},
            {"Imax", "Imax", "A", Number(m.Imax, "#0.###")},
            {"Timax", "for", "min", Number(m.Timax, "##0.0#")},
            {"weight", "Weight", MassUnitOf(s), Mass(s, double(m.We) + m.AddWeight)},
            {"motorIndex", "Motor index", "", Number(motorIndex, "##.##")},
            {"peakEfficiency", "Peakeff (computed)", "%", Number(closed.EtaMax * 100, "##.0")},
        }};
}

Group supplyGroup(const AppState& s) {
    // PackIndex selects the pack directly from the built-in table. Packs without cells, such as a
    // plain supply, show no cell count.
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    return {"supply",
            "Battery or power supply",
            {
                {"pack", "Pack", "", Text(std::string(pack.name))},
                {"cells", "Cells", "", pack.hasCells() ? Whole(s.PackCellCount) : Missing()},
                {"voltage", "Voltage (no load)", "V", Number(s.Vbat, "##.###")},
                {"resistance", "Internal resistance", "ohm", Number(s.Ribat, "#0.####")},
            }};
}

Group escGroup(const AppState& s) {
    return {"esc",
            "ESC",
            {
                {"maxCurrent", "Imax", "A", Number(s.ImaxESC, "###0")},
                {"resistance", "Internal resistance", "ohm", Number(s.RiESC, "#0.####")},
                {"ownCurrent", "Own current", "mA", Number(s.Iesc * 1000.0, "#0.###")},
            }};
}

Group gearboxGroup(const AppState& s) {
    return {"gearbox",
            "Gear box (external)",
            {
                {"ratio", "Ratio 1 :", "", Number(s.GBratio, "#0.###")},
                {"efficiency", "Efficiency", "%", Number(s.GBeff * 100, "##0.#")},
            }};
}

Group airGroup(const AppState& s) {
    return {"air",
            s.StdAtmosphere ? "Air data (Intl.Std Atm.)" : "Air data",
            {
                {"temperature", "Air temperature", TempUnitOf(s), Temperature(s, s.Tamb)},
                {"altitude", "Altitude", AltitudeUnitOf(s), Altitude(s, s.Altitude)},
                {"density", "Air density", "kg/m3", Number(s.AirDensity, "0.####")},
                {"standardAtmosphere", "Standard atmosphere", "", Flag(s.StdAtmosphere)},
            }};
}

// The maximum of the short-time efficiency curve.
Group peakGroup(const AppState& s) {
    // The powers are derived from the peak: with eff 0.8, 20 A and 11.1 V, In is 222 W and Out is
    // 0.8 × 222 = 177.6 W.
    return {"peakEfficiency",
            "Short-time-ON Peakeff @ " + Temperature(s, s.Tamb).text + TempUnitOf(s),
            {
                {"efficiency", "eff", "%", Number(s.EtaMax * 100, "##0.#")},
                {"current", "current", "A", Number(s.IetaMax, "#0.###")},
                {"inputPower", "In", "W", Number(s.IetaMax * s.Vbat, "###0.#")},
                {"outputPower", "Out", "W", Number(s.EtaMax * s.IetaMax * s.Vbat, "###0.#")},
            }};
}

// Library leaves the switch and reaches the final return, so any value not named in a case is also
// reported as "library".
std::string kindName(PropKind kind) {
    switch (kind) {
    case PropKind::Generic:
        return "generic";
    case PropKind::Dummy:
        return "none";
    case PropKind::Library:
        break;
    }
    return "library";
}

Group propellerGroup(const AppState& s, const Preselection& pre) {
    const PropRecord& p = s.CurProp;
    const bool library = s.PropSource == PropKind::Library;
    // No propeller, or a pitch typed as 0: nothing is absorbed.
    const bool absorbs = p.Pitch >= 0.0002 && p.Kpower > 0 && p.Blades > 0;
    // Library propellers take their suitable range from the preselection, generic sizes always
    // span 1 to 10, and no propeller gives 0 to 0.
    ScrollRange range = library                             ? LibraryScrollRange(pre)
                        : s.PropSource == PropKind::Generic ? ScrollRange{1, 10}
                                                            : ScrollRange{0, 0};
    // Position and range mean nothing without a propeller list, so they are blank for the dummy
    // kind.
    const bool listed = s.PropSource != PropKind::Dummy;
    return {
        "propeller",
        "Propeller",
        {
            {"kind", "Kind", "", Text(kindName(s.PropSource))},
            {"brand", "Brand", "", Text(p.Brand)},
            {"reference", "Reference", "", Text(p.Reference)},
            {"number", "Library number", "",
             library ? Whole(s.FilteredProps[s.PropIdx]) : Missing()},
            {"position", "Position in the list", "", listed ? Whole(s.PropIdx) : Missing()},
            {"listFrom", "Suitable from position", "", listed ? Whole(range.min) : Missing()},
            {"listTo", "Suitable to position", "", listed ? Whole(range.max) : Missing()},
            {"peakEff", "peak eff", "", Flag(PeakEffLit(s, pre))},
            {"diameter", "Diameter", PropLengthUnit(s), PropLength(s, p.Diameter)},
            {"pitch", "Pitch", PropLengthUnit(s), PropLength(s, p.Pitch)},
            {"blades", "# Blades", "", Number(p.Blades, "##")},
            {"Kp", "Kp (power)", "", absorbs ? Number(p.Kpower, "0.###") : Missing()},
            {"K2", "K2 (thrust)", "", absorbs ? Number(p.K2, "0.###") : Missing()},
            {"n100W", "n100W", "rpm", absorbs ? Number(PropRpm100W(s, p), "#####0") : Missing()},
        }};
}

// The efficiency against the best the motor reaches after the motor-on time.
Cell etaRatio(const AppState& s, const PropPoint& point) {
    // No propeller yields a plain 0 rather than a ratio computed against EtaMaxWarm.
    if (s.PropSource == PropKind::Dummy) {
        return Number(0, "0");
    }
    return Number(EtaRatioPercent(point, s.EtaMaxWarm), "#00.0");
}

Group performanceGroup(const AppState& s, const PropPoint& point) {
    std::vector<Item> items = {
        {"current", "Current", "A", Number(s.OpCurrent, "##.###")},
        {"voltage", "Voltage (at the ESC)", "V", Number(point.EscVoltage, "##.###")},
        {"inputPower", "In power", "W", Number(s.Pin, "###0.#")},
        {"outputPower", "Out power", "W", Number(s.Pout, "###0.#")},
        {"motorRpm", "Motor rpm", "rpm", Number(s.TotalRatio * s.PropRpm, "#####0")},
        {"propRpm", "Prop rpm", "rpm", Number(s.PropRpm, "####0")},
        {"thrust", "Thrust", ThrustUnitOf(s), Thrust(s, s.OpThrust)},
        {"pitchSpeed", "Pitch speed", SpeedUnitOf(s), Speed(s, s.PropRpm * s.CurProp.Pitch / 60)},
        {"torque", "Torque", TorqueUnitOf(s), Torque(s, s.OpTorque)},
        {"efficiency", "Efficiency", "%", Number(100 * s.OpEta, "###0.#")},
        {"temperature", "Temp. (estim.)", TempUnitOf(s), Temperature(s, s.Tmotor)},
        {"etaRatio", "Efficiency / etamax", "%", etaRatio(s, point)},
    };
    // Without a valid point, every item above is blanked, etaRatio included, even for the dummy
    // propeller's 0.
    if (!point.valid()) {
        for (Item& item : items) {
            item.cell = Missing(); // no operating point: no figure
        }
    }
    // The motor-on time is appended after the blanking because it is a setup input that holds even
    // without a point.
    items.push_back({"motorOnTime", "Motor ON time", "min", Number(s.TimeMotOn, "##0.0#")});
    return {"performance", "Performances (WOT)", std::move(items)};
}

// Warnings follow a fixed order (fault, hot motor, battery drop), and a faulted point can still
// carry the other two.
std::vector<std::string> warningsOf(const PropPoint& p) {
    std::vector<std::string> warnings;
    if (!p.valid()) {
        warnings.push_back(FaultMessage(p.fault));
    }
    if (p.hot) {
        warnings.push_back(HotMotorWarning("\n"));
    }
    if (p.batteryDrop) {
        warnings.push_back(BatteryDropWarning());
    }
    return warnings;
}

} // namespace

// The group order is fixed and matches the panels of the main window.
Report PointReport(const AppState& s, const PropPoint& point, const Preselection& pre) {
    Report r;
    r.groups = {motorGroup(s),
                supplyGroup(s),
                escGroup(s),
                gearboxGroup(s),
                airGroup(s),
                peakGroup(s),
                propellerGroup(s, pre),
                performanceGroup(s, point)};
    r.warnings = warningsOf(point);
    return r;
}

} // namespace ziru
