/*
 * Registers the plane's command-line options on a CLI11 app, and every value lands in one
 * PlaneOptions that the caller keeps alive while the app parses. The options fall into three help
 * groups: basics, details and battery/flight. The list options accept only names taken from the
 * wizard's own tables. Numbers go through AddNumberOption. Nothing here checks ranges or units, so
 * each value stays exactly as typed. addBasics has to run before addDetails, because the two ratio
 * options look up --level by name.
 */
#include "cli/plane_options.h"

#include "cli/number_option.h"
#include "wizard/aerodynamics.h"
#include "wizard/cells.h"

#include <vector>

namespace ziru {

namespace {

// Builds the accepted names for a CLI::IsMember check by applying `name` to each table entry,
// keeping the table's order; an empty table accepts nothing.
template <class List, class Name>
std::vector<std::string> namesOf(const List& list, Name name) {
    std::vector<std::string> names;
    for (const auto& entry : list) {
        names.emplace_back(name(entry));
    }
    return names;
}

void addBasics(CLI::App& app, PlaneOptions& o) {
    const std::string group = "Plane basics (default: a 1000 g trainer with one 25 dm2 wing)";
    // Used as a transform, the IsMember check replaces the typed text with the table's spelling of
    // the match, so "trainer" and "TRAINER" both store the table's type name.
    app.add_option("--type", o.type, "Plane type (default Trainer)")
        ->transform(
            CLI::IsMember(namesOf(kPlaneTypeTable, [](const PlaneTypeRow& r) { return r.type; }),
                          CLI::ignore_case))
        ->type_name("TYPE")
        ->group(group);
    // The level names come straight from kLevels, including the multi-word "user basic ratios"
    // that the two ratio options depend on.
    app.add_option("--level", o.level,
                   "User/pilot: cool, medium (default), powerful, or \"user basic ratios\"")
        ->transform(
            CLI::IsMember(namesOf(kLevels, [](std::string_view l) { return l; }), CLI::ignore_case))
        ->type_name("LEVEL")
        ->group(group);
    // The number is stored without conversion; which unit it means is decided by --units, outside
    // these options.
    AddNumberOption(app, "--weight", o.weight, "All up weight (g; oz with --units imperial)",
                    "MASS")
        ->group(group);
    AddNumberOption(app, "--wing-area", o.wingArea,
                    "Area of one wing (dm2; foot2 with --units imperial)", "AREA")
        ->group(group);
    // The counts are doubles, so a fractional count such as 1.5 parses and is left to the later
    // rounding rather than rejected here.
    AddNumberOption(app, "--wings", o.wings, "Number of wings (default 1)", "N")->group(group);
    AddNumberOption(app, "--props", o.props,
                    "Number of propellers (default 1; the motors follow without --motors)", "N")
        ->group(group);
    AddNumberOption(app, "--blades", o.blades, "Blades per propeller (default 2)", "N")
        ->group(group);
    AddNumberOption(app, "--motors", o.motors,
                    "Number of motors (default 1; the propellers follow without --props)", "N")
        ->group(group);
}

void addDetails(CLI::App& app, PlaneOptions& o) {
    const std::string group = "Plane details and constraints";
    AddNumberOption(app, "--span", o.span,
                    "Wing span (mm; foot with --units imperial; default 1000 mm)", "LENGTH")
        ->group(group);
    AddNumberOption(app, "--czmax", o.czmax, "Maximum lift coefficient (default 0.9)", "CZ")
        ->group(group);
    AddNumberOption(app, "--clearance", o.clearance,
                    "Largest propeller diameter the airframe allows (inch; cm with --units "
                    "metric; default 10 inch)",
                    "LENGTH")
        ->group(group);
    AddNumberOption(app, "--gear-ratio", o.gearRatio, "Gearbox ratio 1:R (default 1)", "R")
        ->group(group);
    // get_option throws in CLI11 when no such option exists, so --level must already be registered
    // by addBasics at this point.
    CLI::Option* level = app.get_option("--level");
    // needs() only makes the parser reject --thrust-ratio without --level; it does not check which
    // level was given.
    AddNumberOption(app, "--thrust-ratio", o.thrustRatio,
                    "Static thrust / weight, with --level \"user basic ratios\"", "RATIO")
        ->needs(level)
        ->group(group);
    AddNumberOption(app, "--speed-ratio", o.speedRatio,
                    "Pitch speed / stall speed, with --level \"user basic ratios\"", "RATIO")
        ->needs(level)
        ->group(group);
}

void addPower(CLI::App& app, PlaneOptions& o) {
    const std::string group = "Battery and flight";
    // Chemistry names are matched like the plane type: case is ignored and the table's spelling is
    // stored.
    app.add_option("--chemistry", o.chemistry, "Cell type (default LiPo)")
        ->transform(CLI::IsMember(namesOf(kChemistries, [](const Chemistry& c) { return c.name; }),
                                  CLI::ignore_case))
        ->type_name("LiPo|LiIon|LiFe|Nixx|Alka")
        ->group(group);
    // Left empty, the optional means the cell count is picked automatically rather than given.
    AddNumberOption(app, "--cells", o.cells,
                    "Cells in series (default: chosen from the motor's mass and speed)", "N")
        ->group(group);
    AddNumberOption(app, "--throttle", o.throttle, "Throttle during the flight (default 75)",
                    "PERCENT")
        ->group(group);
    AddNumberOption(app, "--minutes", o.minutes, "Flight time (default 10)", "MINUTES")
        ->group(group);
}

} // namespace

// The order of these calls is required, since addDetails reads the --level option that addBasics
// creates.
void AddPlaneOptions(CLI::App& app, PlaneOptions& o) {
    addBasics(app, o);
    addDetails(app, o);
    addPower(app, o);
}

} // namespace ziru
