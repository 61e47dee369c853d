/*
 * Builds the curve report: a summary group with the peak efficiencies and the drawn span, then one
 * table row per sample from CurveFirst up to curves.reached. Each row's current is recomputed from
 * the sample index by SampleCurrent. Input power is that current times Vbat. The last cell marks
 * whether the sample lies within the lower graph's CurveFirst..CurveLast span.
 */
#include "cli/curve_report.h"

#include "cli/figures.h"
#include "core/units.h"

namespace ziru {

namespace {

// Each "at" entry gives the current of the peak efficiency just above it. Efficiencies are held as
// fractions and scaled by 100 here, so 0.82 shows as 82.
Group summaryGroup(const AppState& s, const Curves& c) {
    return {
        "curves",
        "Curves against current, " + s.CurMotor.Name,
        {
            {"axisEnd", "End of the current axis", "A", Number(c.GraphImax, "#0.###")},
            {"noLoadCurrent", "No-load current", "A", Number(s.IoBat, "#0.###")},
            {"coldPeakEfficiency", "Peak efficiency, cold", "%", Number(c.EtaMax * 100, "##0.#")},
            {"coldPeakCurrent", "at", "A", Number(c.IetaMax, "#0.###")},
            {"warmPeakEfficiency", "Peak efficiency after the motor-on time", "%",
             Number(c.EtaMaxWarm * 100, "##0.#")},
            {"warmPeakCurrent", "at", "A", Number(c.IetaGraph, "#0.###")},
            {"motorOnTime", "Motor ON time", "min", Number(s.TimeMotOn, "##0.0#")},
            {"drawnFrom", "Lower graph from sample", "", Whole(c.CurveFirst)},
            {"drawnTo", "Lower graph to sample", "", Whole(c.CurveLast)},
        }};
}

std::vector<Column> columns(const AppState& s) {
    return {
        {"sample", "Sample", ""},         {"current", "Current", "A"},
        {"efficiency", "Eff.", "%"},      {"outputPower", "Out", "W"},
        {"inputPower", "In", "W"},        {"temperature", "Temp.", TempUnitOf(s)},
        {"motorRpm", "Motor rpm", "rpm"}, {"propRpm", "Prop rpm", "rpm"},
        {"drawn", "Drawn", ""},
    };
}

// Row for sample i. All the per-sample arrays are read at index i, so i has to stay within the
// samples the scan filled, up to curves.reached.
std::vector<Cell> sample(const AppState& s, const Curves& c, int i) {
    const double I = SampleCurrent(c, s.IoBat, i);
    return {
        Whole(i),
        Number(I, "0.###"),
        Number(100 * c.CurveEta[i], "0.##"),
        Number(c.CurvePout[i], "0.##"),
        Number(I * s.Vbat, "0.##"),
        Number(TempShown(s.UnitTemp, c.CurveTemp[i]), "0.##"),
        Number(c.CurveRpmMotor[i], "0"),
        Number(c.CurveRpmProp[i], "0"),
        Flag(i >= c.CurveFirst && i <= c.CurveLast),
    };
}

} // namespace

Report CurveReport(const AppState& s, const Curves& curves) {
    Report r;
    r.groups = {summaryGroup(s, curves)};
    Table table;
    table.columns = columns(s);
    // Rows start at CurveFirst, so the drawn flag is false only for samples past CurveLast. If
    // reached is below CurveFirst, the table has no rows.
    for (int i = curves.CurveFirst; i <= curves.reached; ++i) {
        table.rows.push_back(sample(s, curves, i));
    }
    r.table = std::move(table);
    return r;
}

} // namespace ziru
