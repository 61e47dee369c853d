#pragma once
// The built-in catalog: the maker's motors and the propeller library. It is
// built once, on first use, and shared read-only by every window, the model
// and the command-line tools, on any number of threads.

#include "core/globals.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace ziru {

struct Catalog {
    // Entries 1..MotorCount; entry 0 is the custom motor's slot, which
    // belongs to the program state and stays empty here.
    std::array<MotorRecord, kMotorSlots> MotorCatalog{};
    int16_t MotorCount = 0;
    // Entry 0 is the no-load record, entries 1..PropCount the library in
    // order of increasing load, each with its speed for 100 W.
    std::array<PropRecord, kPropSlots> PropLib{};
    int16_t PropCount = 0;
};

// The catalog as built from the tables.
Catalog BuildCatalog();

// The one shared instance.
const Catalog& BuiltInCatalog();

// The library entries a brand filter leaves, as positions: position k
// (1..count) is library entry index[k]; position 0 is the no-load record.
struct FilteredList {
    std::array<int16_t, kPropSlots> index{};
    int16_t count = 0;
};

// Rebuilds `list` for `brand` ("All" or an exact, case-sensitive brand
// name). Positions above the new count keep what they held.
void FilterByBrand(const Catalog& catalog, std::string_view brand, FilteredList& list);

} // namespace ziru
