/*
 * Declares the setup and propeller command-line options with CLI11. Each option is bound to a
 * field of SetupOptions or PropOptions, and --chemistry names are mapped to battery pack entries.
 * Numeric options go through AddNumberOption. Values are only parsed here; their checks run later,
 * when the setup is applied. Group names lay out the help and state the defaults. excludes pairs
 * make CLI11 reject contradictory choices while parsing, such as a voltage together with a cell
 * count.
 */
#include "cli/setup_options.h"

#include "cli/number_option.h"

#include <array>
#include <utility>

namespace ziru {

namespace {

// --chemistry names and their entries of the battery pack list.
constexpr std::array<std::pair<const char*, int>, 6> kChemistries{{
    {"lipo", 2},
    {"liion", 3},
    {"life", 4},
    {"nimh", 5},
    {"nicd", 6},
    {"alka", 7},
}};

// The accepted --chemistry spellings are taken from the same table PackOfChemistry searches, so
// the parse check and the lookup accept the same names.
std::vector<std::string> chemistryNames() {
    std::vector<std::string> names;
    for (const auto& [name, pack] : kChemistries) {
        names.emplace_back(name);
    }
    return names;
}

void addMotorOptions(CLI::App& app, SetupOptions& o) {
    const std::string group = "Motor (default: catalog motor 1)";
    app.add_option("--motor", o.motor, "Catalog motor by name or number (see: ziru-calc motors)")
        ->type_name("NAME|N")
        ->group(group);
    AddNumberOption(app, "--kv", o.kv, "Speed constant", "RPM/V")->group(group);
    AddNumberOption(app, "--rm", o.rm, "Winding resistance, terminal to terminal, at 20 °C", "OHM")
        ->group(group);
    AddNumberOption(app, "--vo", o.vo, "Voltage of the no-load current measurement", "V")
        ->group(group);
    AddNumberOption(app, "--io", o.io,
                    "No-load current, measured at --vo (without it: at the supply voltage)", "A")
        ->group(group);
    AddNumberOption(app, "--weight", o.weight, "Motor weight (g; oz with --units imperial)", "MASS")
        ->group(group);
    AddNumberOption(app, "--imax", o.imax, "Motor's maximum current", "A")->group(group);
}

void addSupplyOptions(CLI::App& app, SetupOptions& o) {
    const std::string group = "Supply (default: the motor's own test voltage)";
    CLI::Option* voltage =
        AddNumberOption(app, "--voltage", o.voltage, "No-load supply voltage", "V")->group(group);
    CLI::Option* chemistry =
        app.add_option("--chemistry", o.chemistry,
                       "Cell type of a battery pack (default with --cells: lipo)")
            ->type_name("lipo|liion|life|nimh|nicd|alka")
            ->transform(CLI::IsMember(chemistryNames(), CLI::ignore_case))
            ->group(group);
    CLI::Option* cells = AddNumberOption(app, "--cells", o.cells,
                                         "Number of cells (default with --chemistry: the count "
                                         "nearest to the motor's test voltage)",
                                         "N")
                             ->group(group);
    // A voltage excludes both pack options. Chemistry and cells may be given alone or together.
    voltage->excludes(chemistry)->excludes(cells);
    AddNumberOption(app, "--ri", o.ri, "Internal resistance of the supply (default 0.001)", "OHM")
        ->group(group);
}

void addDriveOptions(CLI::App& app, SetupOptions& o) {
    const std::string esc = "ESC (default: the standard rating above the motor's Imax)";
    AddNumberOption(app, "--esc-current", o.escCurrent, "ESC maximum current", "A")->group(esc);
    AddNumberOption(app, "--esc-ri", o.escRi,
                    "ESC internal resistance (default 0.5 / current + 0.002)", "OHM")
        ->group(esc);
    AddNumberOption(app, "--esc-consumption", o.escConsumption, "ESC own current (default 20)",
                    "MA")
        ->group(esc);
    const std::string gearbox = "Gearbox and time";
    AddNumberOption(app, "--gear-ratio", o.gearRatio, "External reduction 1:R (default 1)", "R")
        ->group(gearbox);
    AddNumberOption(app, "--gear-eff", o.gearEff, "Gearbox efficiency (default 100)", "PERCENT")
        ->group(gearbox);
    AddNumberOption(app, "--time", o.time, "Motor-on time (default 0.5)", "MINUTES")
        ->group(gearbox);
}

void addAirOptions(CLI::App& app, SetupOptions& o) {
    const std::string group = "Air (default 15 °C at 100 m)";
    AddNumberOption(app, "--altitude", o.altitude, "Altitude (m; ft with --units imperial)",
                    "ALTITUDE")
        ->group(group);
    CLI::Option* temperature =
        AddNumberOption(app, "--temperature", o.temperature,
                        "Air temperature (°C; °F with --units imperial)", "TEMP")
            ->group(group);
    // The standard atmosphere supplies its own temperature, so an explicit --temperature is
    // refused with it.
    app.add_flag("--std-atmosphere", o.stdAtmosphere,
                 "Temperature of the standard atmosphere at the altitude")
        ->excludes(temperature)
        ->group(group);
    // --brand is declared here so every command that adds the air options also gets it. In the
    // help it is grouped under Propeller.
    app.add_option("--brand", o.brand, "Only this brand of the propeller library (default All)")
        ->type_name("BRAND")
        ->group("Propeller");
}

} // namespace

// A reduced set for commands run over many motors. Motor, supply voltage, cells, ESC rating and
// resistance, and gearbox are not offered. Only the supply resistance, ESC own current, time, air
// and brand options are.
void AddKeptSetupOptions(CLI::App& app, SetupOptions& o) {
    const std::string group = "Main window setup kept with every motor";
    AddNumberOption(app, "--ri", o.ri, "Internal resistance of the supply (default 0.001)", "OHM")
        ->group(group);
    AddNumberOption(app, "--esc-consumption", o.escConsumption, "ESC own current (default 20)",
                    "MA")
        ->group(group);
    AddNumberOption(app, "--time", o.time, "Motor-on time (default 0.5)", "MINUTES")->group(group);
    addAirOptions(app, o);
}

// The full setup, in help order: motor, supply, ESC and gearbox, then air and brand.
void AddSetupOptions(CLI::App& app, SetupOptions& o) {
    addMotorOptions(app, o);
    addSupplyOptions(app, o);
    addDriveOptions(app, o);
    addAirOptions(app, o);
}

void AddPropOptions(CLI::App& app, PropOptions& o) {
    const std::string group = "Propeller";
    const std::string ownGroup = "Propeller of one's own (a generic propeller with these values)";
    CLI::Option* prop =
        app.add_option("--prop", o.prop,
                       "Library propeller: \"BRAND REFERENCE\", a reference or its number "
                       "(default: the most efficient, as \"Auto\" chooses)")
            ->type_name("NAME|N")
            ->group(group);
    // expected(0, 1) lets --generic stand alone or take one number.
    CLI::Option* generic = app.add_option("--generic", o.generic,
                                          "Generic propeller 1..10 sized for the motor (without "
                                          "a number: the most efficient)")
                               ->type_name("[N]")
                               ->expected(0, 1)
                               ->group(group);
    CLI::Option* none =
        app.add_flag("--no-prop", o.noProp, "No propeller (no-load test)")->group(group);
    // --prop, --generic and --no-prop are mutually exclusive ways to choose the propeller.
    prop->excludes(generic)->excludes(none);
    generic->excludes(none);
    std::vector<CLI::Option*> own = {
        AddNumberOption(app, "--diameter", o.diameter, "Diameter (inch; cm with --units metric)",
                        "LENGTH"),
        AddNumberOption(app, "--pitch", o.pitch, "Pitch (inch; cm with --units metric)", "LENGTH"),
        AddNumberOption(app, "--blades", o.blades, "Number of blades", "N"),
        AddNumberOption(app, "--kp", o.kp, "Power coefficient", "K"),
        AddNumberOption(app, "--k2", o.k2, "Thrust coefficient", "K"),
    };
    for (CLI::Option* option : own) {
        // The own values describe a generic propeller, so they exclude --prop and --no-prop but
        // may be combined with --generic.
        option->group(ownGroup)->excludes(prop)->excludes(none);
    }
}

// Exact, case-sensitive match. After the IsMember transform the name is already lower case. Any
// other name, including the "lipo" default applyCells passes, resolves through this table, with
// the first entry as the fallback.
int PackOfChemistry(const std::string& name) {
    for (const auto& [chemistry, pack] : kChemistries) {
        if (name == chemistry) {
            return pack;
        }
    }
    return kChemistries[0].second;
}

} // namespace ziru
