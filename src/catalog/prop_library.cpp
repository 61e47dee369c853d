/*
 * Links the program state to the shared catalog. FillPropLib points it at the library, FilterProps
 * rebuilds the filtered positions, and FilteredProp reads through them.
 */
#include "catalog/prop_library.h"

namespace ziru {

void FillPropLib(AppState& s) {
    s.Catalog = &BuiltInCatalog();
    s.PropCount = s.Catalog->PropCount;
}

void FilterProps(AppState& s) {
    if (s.Catalog == nullptr) {
        FillPropLib(s);
    }
    // Starts from the state's current list, so positions above the new count keep their old
    // values.
    FilteredList list = FilteredListOf(s);
    FilterByBrand(*s.Catalog, s.BrandFilter, list);
    s.FilteredProps = list.index;
    s.FilteredCount = list.count;
}

void FillPropLibrary(AppState& s) {
    FillPropLib(s);
    FilterProps(s);
}

const PropRecord& FilteredProp(const AppState& s, int k) {
    const Catalog& catalog = s.Catalog ? *s.Catalog : BuiltInCatalog();
    return catalog.PropLib[s.FilteredProps[k]];
}

FilteredList FilteredListOf(const AppState& s) {
    return {s.FilteredProps, s.FilteredCount};
}

} // namespace ziru
