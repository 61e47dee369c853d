#pragma once
// The family pictures of the maker's series: how each family looks, and the
// table that finds a motor's family from its name.

#include "core/plot_types.h"

#include <span>
#include <string_view>

namespace ziru {

// How a family is built, which decides what its picture shows.
enum class MotorBuild {
    Outrunner,        // a rotating bell over the stator, on a mounting cross
    OutrunnerWithEsc, // the same with the speed controller behind the cross
    Inrunner,         // a closed can held by its front face, with a sensor lead
};

// A family's picture: its build and colours. Sizes come from the motor drawn.
struct MotorLook {
    const char* name; // shown under the picture
    MotorBuild build;
    Rgb can;   // the bell of an outrunner, the can of an inrunner
    Rgb band;  // the front ring of a bell, the end caps of an inrunner
    Rgb mount; // the mounting cross, or the front face of an inrunner
};

// Row length that compares the whole name instead of its first characters.
inline constexpr int kWholeName = 0;

// One row of the family table: names whose first `length` characters are
// `code` (or, with kWholeName, names equal to it) show `look`.
struct FamilyRow {
    const char* code;
    int length;
    const MotorLook* look;
};

// Every catalog motor's name begins with this.
inline constexpr std::string_view kSeriesPrefix = "ZK";

// The rows, tried in order: the first match wins.
std::span<const FamilyRow> FamilyTable();

// The picture of the series as a whole, for a name of the series that no row
// matches.
const MotorLook& SeriesLook();

// The picture of the motor called `name`: its family's, the series picture,
// or nullptr for a name outside the series (a custom motor).
const MotorLook* LookOf(std::string_view name);

} // namespace ziru
