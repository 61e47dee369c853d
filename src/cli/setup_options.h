#pragma once
// The options that describe a power train on the command line, as given
// (not yet checked against the catalog or corrected): motor, supply, ESC,
// gearbox, motor-on time, air, and the propeller.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace ziru {

struct SetupOptions {
    // Motor: a catalog motor, or its constants changed (the custom motor).
    std::optional<std::string> motor;
    std::optional<double> kv, rm, io, vo, weight, imax;
    // Supply: a voltage, or cells of a chemistry; "Auto" (the motor's own
    // test voltage) when neither is given.
    std::optional<double> voltage, cells, ri;
    std::optional<std::string> chemistry;
    // ESC
    std::optional<double> escCurrent, escRi, escConsumption;
    // Gearbox, motor-on time
    std::optional<double> gearRatio, gearEff, time;
    // Air
    std::optional<double> altitude, temperature;
    bool stdAtmosphere = false;
    // The propeller library's brand filter
    std::optional<std::string> brand;
};

struct PropOptions {
    std::optional<std::string> prop;    // a library propeller
    std::optional<std::string> generic; // a generic size 1..10, "" for the best
    bool noProp = false;
    // A generic propeller of one's own
    std::optional<double> diameter, pitch, blades, kp, k2;

    bool ownGeometry() const { return diameter || pitch || blades || kp || k2; }
};

void AddSetupOptions(CLI::App& app, SetupOptions& o);
// Only what the main window keeps whatever motor and pack are chosen: the
// supply's resistance, the ESC's own current, the motor-on time, the air
// and the brand filter.
void AddKeptSetupOptions(CLI::App& app, SetupOptions& o);
void AddPropOptions(CLI::App& app, PropOptions& o);

// The chemistry names --chemistry takes, and the battery pack entry of each.
int PackOfChemistry(const std::string& name);

} // namespace ziru
