#pragma once
// The propeller library (PropLib) and the list that the brand filter leaves
// of it (FilteredProps). Entry 0 of both is the no-load record.

#include "core/globals.h"

namespace ziru {

// The record that stands for "no propeller": Kpower 0 absorbs no power and
// gives no thrust.
PropRecord NoLoadProp();

// Fills PropLib from the built-in table, sets PropCount and derives the speed
// for 100 W of every entry that has none.
void FillPropLib(AppState& s);

// Rebuilds FilteredProps and FilteredCount from PropLib and BrandFilter
// ("All" or an exact, case-sensitive brand name). Entries above FilteredCount
// keep what they held.
void FilterProps(AppState& s);

// The library step of the start-up defaults: fill, then filter.
void FillPropLibrary(AppState& s);

} // namespace ziru
