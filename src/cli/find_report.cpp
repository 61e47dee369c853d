/*
 * Builds the setup finder's report. It holds a group with the wizard's per-propeller target and a
 * group describing the search (pack, cell range, catalog size, brand filter, setups solved). It
 * adds the wizard's plane-check warnings and one row per found setup, in the order FinderResult
 * holds them. Units in the column headers come from the same state fields that format the cells.
 */
#include "cli/find_report.h"

#include "cli/figures.h"
#include "cli/wizard_report.h"
#include "model/battery_packs.h"

namespace ziru {

namespace {

Group proposalGroup(const AppState& s, const FinderInputs& in) {
    const FinderTarget& t = in.target;
    return {"proposal",
            "Per propeller, as proposed",
            {
                {"staticThrust", "Static thrust", ThrustUnitOf(s), Thrust(s, t.Thrust)},
                {"pitchSpeed", "Pitch speed", SpeedUnitOf(s), Speed(s, t.PitchSpeed)},
                {"power", "Power out", "W", Number(t.Power, "#####")},
                {"maxDiameter", "Prop clearance", PropLengthUnit(s), PropLength(s, t.MaxDiameter)},
            }};
}

Group searchGroup(const AppState& s, const FinderInputs& in, const FinderResult& found) {
    // The cell range shown is the selected pack's own minCells..maxCells.
    const BatteryPack& pack = kBatteryPacks[in.pack];
    return {"search",
            "Search",
            {
                {"pack", "Battery pack", "", Text(std::string(pack.name))},
                {"cellsFrom", "Cells from", "", Whole(pack.minCells)},
                {"cellsTo", "Cells to", "", Whole(pack.maxCells)},
                {"motors", "Catalog motors", "", Whole(CatalogOf(s).MotorCount)},
                {"brand", "Brand filter", "", Text(s.BrandFilter)},
                {"motorOnTime", "Motor ON time", "min", Number(s.TimeMotOn, "##0.0#")},
                {"solved", "Setups solved", "", Whole(found.solved)},
            }};
}

std::vector<Column> columns(const AppState& s) {
    return {
        {"rank", "Rank", ""},
        {"motor", "Motor", ""},
        {"motorNumber", "No.", ""},
        {"cells", "Cells", ""},
        {"voltage", "Voltage", "V"},
        {"propeller", "Propeller", ""},
        {"position", "Pos.", ""},
        {"thrust", "Thrust", ThrustUnitOf(s)},
        {"pitchSpeed", "Pitch speed", SpeedUnitOf(s)},
        {"power", "Power out", "W"},
        {"efficiency", "Eff.", "%"},
        {"current", "Current", "A"},
        {"temperature", "Temp.", TempUnitOf(s)},
        {"motorMass", "Motor", MassUnitOf(s)},
        {"packMass", "Pack", MassUnitOf(s)},
        {"meets", "Meets", ""},
        {"shortfall", "Why not", ""},
    };
}

// f.motor indexes the motor catalog and f.propEntry the propeller library. The motor's number is
// shown beside its name, and it is the same number FindMotor accepts. "Meets" comes from
// f.meets(), and "Why not" is ShortfallText of the same setup's shortfalls.
std::vector<Cell> cells(const AppState& s, const FoundSetup& f, int rank) {
    const Catalog& catalog = CatalogOf(s);
    const PropRecord& prop = catalog.PropLib[f.propEntry];
    const PropPoint& p = f.point;
    return {
        Whole(rank),
        Text(catalog.MotorCatalog[f.motor].Name),
        Whole(f.motor),
        Whole(f.cells),
        Number(f.Vbat, "##.###"),
        Text(prop.Brand + " " + prop.Reference),
        Whole(f.position),
        Thrust(s, p.OpThrust),
        Speed(s, f.PitchSpeed),
        Number(p.PropPower, "###0.#"),
        Number(100 * p.OpEta, "###0.#"),
        Number(p.OpCurrent, "##.###"),
        Temperature(s, p.Tmotor),
        Mass(s, f.MotorMass),
        Mass(s, f.PackMass),
        Flag(f.meets()),
        Text(ShortfallText(f.shortfalls)),
    };
}

} // namespace

Report FindReport(const AppState& s, const WizardResult& proposal, const FinderInputs& in,
                  const FinderResult& found) {
    Report r;
    r.groups = {proposalGroup(s, in), searchGroup(s, in, found)};
    r.warnings = PlaneCheckWarnings(proposal);
    Table table;
    table.columns = columns(s);
    // Rank is k + 1, so the first setup in found.setups is rank 1.
    for (size_t k = 0; k < found.setups.size(); ++k) {
        table.rows.push_back(cells(s, found.setups[k], static_cast<int>(k + 1)));
    }
    r.table = std::move(table);
    return r;
}

} // namespace ziru
