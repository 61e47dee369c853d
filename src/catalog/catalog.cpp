/*
 * Builds the shared catalog from the static motor and propeller tables and derives brand-filtered
 * views of its library. Each table row is turned into a record, filling in the fields the table
 * leaves out. BuiltInCatalog builds it once and hands out the same instance. FilterByBrand then
 * writes library positions into a caller's list.
 */
#include "catalog/catalog.h"

#include "catalog/motor_table.h"
#include "catalog/prop_table.h"
#include "core/drive.h"
#include "core/motor_model.h"

namespace ziru {

namespace {

constexpr float kFactorPin = 0.78f; // the propeller power factor of the 100 W speeds

MotorRecord motorOf(const MotorRow& row) {
    MotorRecord m;
    m.Name = row.Name;
    m.Style = row.Style;
    m.Kv = row.Kv;
    m.Io = row.Io;
    m.Vo = row.Vo;
    m.Io2 = row.Io2;
    m.Vo2 = row.Vo2;
    m.Imax = row.Imax;
    m.Timax = row.Timax;
    m.Rpp = row.Rpp;
    m.Rth = row.Rth;
    m.TauTh = row.TauTh;
    m.We = row.We;
    m.AddWeight = row.AddWeight;
    m.Diam = row.Diam;
    m.Leng = row.Leng;
    m.ShDiam = row.ShDiam;
    m.ShLeng = row.ShLeng;
    m.GearRatio = 1.0f; // no catalog motor has a built-in gearbox
    m.GearEff = 1.0f;
    // Runs after every field is copied, so the estimate works on the row's own values.
    if (m.Rth == 0) {
        ThermalFromWeight(m);
    }
    return m;
}

PropRecord propOf(const PropRow& row) {
    PropRecord p;
    p.Mass = row.Mass;
    p.Brand = row.Brand;
    p.Reference = row.Reference;
    p.Category = row.Category;
    p.Material = row.Material;
    p.Blades = row.Blades;
    p.Diameter = row.Diameter;
    p.Pitch = row.Pitch;
    p.Chord = row.Chord;
    p.Bore = row.Bore;
    p.Hub = row.Hub;
    p.Field15 = 3.0f;
    p.Kpower = row.Kpower;
    p.K2 = row.K2;
    // Computed last, because PropRpm100W reads the record, which by now holds the row's size,
    // blades, Kpower and K2.
    p.N100W = static_cast<float>(PropRpm100W(kFactorPin, p));
    return p;
}

} // namespace

PropRecord NoLoadProp() {
    PropRecord p;
    p.Mass = 0;
    p.Brand = "dummy";
    p.Reference = "no load";
    p.Category = "n.a.";
    p.Material = "n.a.";
    p.Blades = 0;
    p.Diameter = 0.0001f;
    p.Pitch = 0.0001f;
    p.Chord = 0;
    p.Bore = 0;
    p.Field15 = 3.0f;
    p.Kpower = 0;
    p.K2 = 1;
    return p;
}

Catalog BuildCatalog() {
    Catalog c;
    c.MotorCount = kCatalogMotorCount;
    // Table row i-1 goes to entry i, so entry 0 stays empty for the custom motor.
    for (int i = 1; i <= kCatalogMotorCount; ++i) {
        c.MotorCatalog[i] = motorOf(kMotorTable[i - 1]);
    }
    c.PropCount = kLibraryPropCount;
    c.PropLib[0] = NoLoadProp();
    for (int i = 1; i <= kLibraryPropCount; ++i) {
        c.PropLib[i] = propOf(kPropTable[i - 1]);
    }
    return c;
}

const Catalog& BuiltInCatalog() {
    // A function-local static is initialized once, and C++ makes that first initialization
    // thread-safe, so concurrent first callers all get the same catalog.
    static const Catalog catalog = BuildCatalog();
    return catalog;
}

void FilterByBrand(const Catalog& catalog, std::string_view brand, FilteredList& list) {
    // Position 0 always maps to the no-load record. Matches fill from position 1: with "APC"
    // matching entries 4 and 9, index[1]=4, index[2]=9 and count=2.
    list.index[0] = 0;
    list.count = 0;
    for (int i = 1; i <= catalog.PropCount; ++i) {
        if (brand == "All" || catalog.PropLib[i].Brand == brand) {
            list.index[++list.count] = static_cast<int16_t>(i);
        }
    }
}

} // namespace ziru
