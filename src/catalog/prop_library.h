#pragma once
// The propeller library as the program state sees it: the shared library
// (PropLib of the built-in catalog) and the list that the brand filter
// leaves of it (FilteredProps, positions into the library). Position 0 of
// the list is the no-load record.

#include "catalog/catalog.h"
#include "core/globals.h"

namespace ziru {

// The record that stands for "no propeller": Kpower 0 absorbs no power and
// gives no thrust.
PropRecord NoLoadProp();

// Points the state at the built-in catalog's library and sets PropCount.
void FillPropLib(AppState& s);

// Rebuilds FilteredProps and FilteredCount from the library and BrandFilter
// ("All" or an exact, case-sensitive brand name). Positions above
// FilteredCount keep what they held.
void FilterProps(AppState& s);

// The library step of the start-up defaults: fill, then filter.
void FillPropLibrary(AppState& s);

// The propeller at position k of the filtered list.
const PropRecord& FilteredProp(const AppState& s, int k);

// The filtered list of the state, as the model takes it.
FilteredList FilteredListOf(const AppState& s);

} // namespace ziru
