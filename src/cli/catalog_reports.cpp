/*
 * Builds the motor and propeller catalog tables from the state's catalog, showing lengths and
 * masses in the state's units. Both walk entries 1 through the count, so the No. column is the
 * catalog index. Rows are kept by a case-insensitive substring search over the joined text fields,
 * and propellers can also be limited by exact brand.
 */
#include "cli/catalog_reports.h"

#include "catalog/catalog.h"
#include "cli/figures.h"
#include "core/motor_model.h"

#include <algorithm>
#include <cctype>

namespace ziru {

namespace {

// Compares character by character through std::tolower. The unsigned char cast keeps negative
// chars out of tolower. An empty search matches every text, because std::search returns the start
// for an empty pattern. Example: "apc" finds "APC 10x7".
bool contains(const std::string& text, const std::string& search) {
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) ==
               std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), search.begin(), search.end(), same) != text.end();
}

// Millimetres are shown as given with one decimal. Other units go through DimShown and get two
// decimals, since their numbers are smaller.
Cell dimension(const AppState& s, double mm) {
    return s.UnitDim == DimUnit::Mm ? Number(mm, "##0.#")
                                    : Number(DimShown(s.UnitDim, mm), "#0.##");
}

// A figure the catalog gives only for some entries: 0 means not given.
Cell given(double value, Cell cell) {
    // A 0 becomes a Missing cell, so an entry without the figure does not print as zero.
    return value != 0 ? cell : Missing();
}

} // namespace

Report MotorsReport(const AppState& s, const std::string& search) {
    const std::string dim(LabelOf(s.UnitDim));
    Table table;
    table.columns = {
        {"number", "No.", ""},      {"name", "Name", ""},      {"style", "Style", ""},
        {"Kv", "Kv", "rpm/V"},      {"Rm", "Rm", "ohm"},       {"Io", "Io", "A"},
        {"Vo", "at", "V"},          {"Imax", "Imax", "A"},     {"weight", "Weight", MassUnitOf(s)},
        {"diameter", "Diam.", dim}, {"length", "Length", dim},
    };
    const Catalog& catalog = *s.Catalog;
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        const MotorRecord& m = catalog.MotorCatalog[i];
        // Name and style are joined with a space, so one search covers both. A search containing a
        // space can match across the two fields.
        if (!contains(m.Name + " " + m.Style, search)) {
            continue;
        }
        table.rows.push_back({
            Whole(i),
            Text(m.Name),
            Text(m.Style),
            Number(m.Kv, "####0"),
            Number(m.Rpp, "#0.000#"),
            Number(m.Io, "#0.###"),
            Number(m.Vo, "#0.###"),
            Number(m.Imax, "#0.###"),
            Mass(s, double(m.We) + m.AddWeight),
            dimension(s, m.Diam),
            dimension(s, m.Leng),
        });
    }
    Report r;
    r.table = std::move(table);
    return r;
}

Report PropellersReport(const AppState& s, const std::string& search, const std::string& brand) {
    Table table;
    table.columns = {
        {"number", "No.", ""},
        {"brand", "Brand", ""},
        {"reference", "Reference", ""},
        {"category", "Category", ""},
        {"material", "Material", ""},
        {"blades", "Bl.", ""},
        {"diameter", "Diam.", PropLengthUnit(s)},
        {"pitch", "Pitch", PropLengthUnit(s)},
        {"Kp", "Kp", ""},
        {"K2", "K2", ""},
        {"n100W", "n100W", "rpm"},
        {"mass", "Mass", MassUnitOf(s)},
    };
    const Catalog& catalog = *s.Catalog;
    for (int i = 1; i <= catalog.PropCount; ++i) {
        const PropRecord& p = catalog.PropLib[i];
        // The brand test is exact and case-sensitive, unlike the SEARCH text, and "All" turns it
        // off.
        if ((brand != "All" && p.Brand != brand) ||
            !contains(p.Brand + " " + p.Reference + " " + p.Category + " " + p.Material, search)) {
            continue;
        }
        table.rows.push_back({
            Whole(i),
            Text(p.Brand),
            Text(p.Reference),
            Text(p.Category),
            Text(p.Material),
            Whole(p.Blades),
            PropLength(s, p.Diameter),
            PropLength(s, p.Pitch),
            Number(p.Kpower, "0.###"),
            Number(p.K2, "0.###"),
            Number(p.N100W, "#####0"),
            given(p.Mass, s.UnitMass == MassUnit::Gram
                              ? Number(p.Mass, "##0.#")
                              : Number(MassShown(s.UnitMass, p.Mass), "#0.##")),
        });
    }
    Report r;
    r.table = std::move(table);
    return r;
}

} // namespace ziru
