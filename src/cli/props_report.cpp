/*
 * Builds the table of every propeller in the filtered list, evaluated on the current setup, below
 * a setup group. Each row gets two evaluations. A warm solution after the motor-on time, on the
 * chain's motor drive, supplies the ranking efficiency. The operating point from the state's drive
 * and inputs supplies the shown figures. The ranking follows the preselection's walk, and the fit
 * column places each position against the preselection's suitable range. The listing can put
 * ranked rows first and can keep only the suitable ones.
 */
#include "cli/props_report.h"

#include "catalog/prop_library.h"
#include "cli/figures.h"
#include "cli/lookup.h"
#include "core/motor_model.h"
#include "model/state_bridge.h"

#include <algorithm>

namespace ziru {

namespace {

struct Row {
    int position = 0; // in the filtered list
    int rank = 0;     // 0: not ranked
    double eta = 0;   // after the motor-on time, as the preselection compares it
    PropPoint point;
};

// The preselection compares the efficiency after the motor-on time of the
// propellers it walks through (up to the first that overloads the motor),
// the first of equal efficiencies first.
void rank(std::vector<Row>& rows, const Preselection& pre) {
    std::vector<Row*> ranked;
    // Rows are in position order, so the loop stops at the first position past LibMaxIdx. Rows
    // whose warm solution faulted keep an eta of 0 and stay unranked.
    for (Row& row : rows) {
        if (row.position > pre.LibMaxIdx) {
            break;
        }
        if (row.eta > 0) {
            ranked.push_back(&row);
        }
    }
    // The stable sort keeps equal efficiencies in position order: if positions 3 and 5 both reach
    // 0.72, position 3 gets the better rank.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const Row* a, const Row* b) { return a->eta > b->eta; });
    for (size_t i = 0; i < ranked.size(); ++i) {
        ranked[i]->rank = static_cast<int>(i + 1);
    }
}

std::vector<Row> evaluateAll(const AppState& s, const ChainResult& chain) {
    std::vector<Row> rows;
    const Drive drive = DriveOf(s);
    const PointInputs inputs = PointInputsOf(s);
    for (int k = 1; k <= s.FilteredCount; ++k) {
        const PropRecord& p = FilteredProp(s, k);
        Row row;
        row.position = k;
        // The ranking solves on the chain's motor drive at the motor-on time, separately from the
        // point shown in the columns.
        Solution warm = Solve(chain.motor.drive, p, s.TimeMotOn);
        if (FaultOf(warm) == PointFault::None) {
            row.eta = warm.Eta;
        }
        row.point = EvaluateProp(drive, p, inputs);
        rows.push_back(std::move(row));
    }
    rank(rows, chain.preselection);
    return rows;
}

std::string fitOf(int position, const Preselection& pre) {
    // With LibMinIdx 4 and LibMaxIdx 9, position 3 is "light", position 10 is "heavy" and
    // positions 4 through 9 are "suitable".
    if (position < pre.LibMinIdx) {
        return "light";
    }
    return position > pre.LibMaxIdx ? "heavy" : "suitable";
}

std::vector<Column> columns(const AppState& s) {
    return {
        {"rank", "Rank", ""},
        {"number", "No.", ""},
        {"position", "Pos.", ""},
        {"brand", "Brand", ""},
        {"reference", "Reference", ""},
        {"diameter", "Diam.", PropLengthUnit(s)},
        {"pitch", "Pitch", PropLengthUnit(s)},
        {"blades", "Bl.", ""},
        {"n100W", "n100W", "rpm"},
        {"current", "Current", "A"},
        {"propRpm", "Prop rpm", "rpm"},
        {"thrust", "Thrust", ThrustUnitOf(s)},
        {"efficiency", "Eff.", "%"},
        {"inputPower", "In", "W"},
        {"outputPower", "Out", "W"},
        {"temperature", "Temp.", TempUnitOf(s)},
        {"fit", "Fit", ""},
        {"peakEff", "Peak eff", ""},
    };
}

std::vector<Cell> cells(const AppState& s, const Row& row, const Preselection& pre) {
    const PropRecord& p = FilteredProp(s, row.position);
    const PropPoint& pt = row.point;
    const bool valid = pt.valid();
    // Operating figures are blanked when the point is invalid, while the geometry and n100W
    // columns still show.
    auto figure = [valid](Cell cell) { return valid ? cell : Missing(); };
    return {
        row.rank > 0 ? Whole(row.rank) : Missing(),
        Whole(s.FilteredProps[row.position]),
        Whole(row.position),
        Text(p.Brand),
        Text(p.Reference),
        PropLength(s, p.Diameter),
        PropLength(s, p.Pitch),
        Whole(p.Blades),
        Number(PropRpm100W(s, p), "#####0"),
        figure(Number(pt.OpCurrent, "##.###")),
        figure(Number(pt.PropRpm, "####0")),
        figure(Thrust(s, pt.OpThrust)),
        figure(Number(100 * pt.OpEta, "###0.#")),
        figure(Number(pt.Pin, "###0.#")),
        figure(Number(pt.Pout, "###0.#")),
        figure(Temperature(s, pt.Tmotor)),
        Text(fitOf(row.position, pre)),
        Flag(row.position == pre.BestLibIdx),
    };
}

Group setupGroup(const AppState& s, const Preselection& pre) {
    const int best = pre.BestLibIdx;
    return {"setup",
            "Setup",
            {
                {"motor", "Motor", "", Text(s.CurMotor.Name)},
                {"voltage", "Supply voltage", "V", Number(s.Vbat, "##.###")},
                {"motorOnTime", "Motor ON time", "min", Number(s.TimeMotOn, "##0.0#")},
                {"brand", "Brand filter", "", Text(s.BrandFilter)},
                {"suitableFrom", "Suitable from position", "", Whole(pre.LibMinIdx)},
                {"suitableTo", "Suitable to position", "", Whole(pre.LibMaxIdx)},
                {"best", "Most efficient (peak eff)", "",
                 best > 0 ? Text(PropName(FilteredProp(s, best))) : Missing()},
            }};
}

} // namespace

Report PropsReport(const AppState& s, const ChainResult& chain, PropsListing listing) {
    const Preselection& pre = chain.preselection;
    std::vector<Row> rows = evaluateAll(s, chain);
    if (listing.order == PropsOrder::Rank) {
        // Ranked first, best first; the others after them in library order.
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            return a.rank > 0 && (b.rank == 0 || a.rank < b.rank);
        });
    }
    Report r;
    r.groups = {setupGroup(s, pre)};
    Table table;
    table.columns = columns(s);
    for (const Row& row : rows) {
        // The suitable-only filter is applied after sorting, so the rank numbers still count the
        // rows that were dropped.
        if (!listing.suitableOnly || fitOf(row.position, pre) == "suitable") {
            table.rows.push_back(cells(s, row, pre));
        }
    }
    r.table = std::move(table);
    return r;
}

} // namespace ziru
