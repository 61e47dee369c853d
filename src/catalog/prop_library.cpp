#include "catalog/prop_library.h"

#include "catalog/prop_table.h"
#include "core/motor_model.h"

namespace ziru {

namespace {

PropRecord recordOf(const PropRow& row) {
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

void FillPropLib(AppState& s) {
    s.PropLib[0] = NoLoadProp();
    for (int i = 1; i <= kLibraryPropCount; ++i) {
        s.PropLib[i] = recordOf(kPropTable[i - 1]);
    }
    s.PropCount = kLibraryPropCount;
    for (int i = 1; i <= s.PropCount; ++i) {
        PropRecord& p = s.PropLib[i];
        if (p.N100W == 0) {
            p.N100W = static_cast<float>(PropRpm100W(s, p));
        }
    }
}

void FilterProps(AppState& s) {
    s.PropLib[0] = NoLoadProp();
    s.FilteredProps[0] = s.PropLib[0];
    s.FilteredCount = 0;
    for (int i = 1; i <= s.PropCount; ++i) {
        if (s.BrandFilter == "All" || s.PropLib[i].Brand == s.BrandFilter) {
            ++s.FilteredCount;
            s.FilteredProps[s.FilteredCount] = s.PropLib[i];
        }
    }
}

void FillPropLibrary(AppState& s) {
    FillPropLib(s);
    FilterProps(s);
}

} // namespace ziru
