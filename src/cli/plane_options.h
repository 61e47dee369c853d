#pragma once
// The options that describe a plane to the wizard on the command line, as
// given (not yet checked): its inputs in the order of the wizard window.

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace ziru {

struct PlaneOptions {
    std::optional<std::string> type, level;
    std::optional<double> weight, wingArea, wings, props, blades, motors;
    std::optional<double> span, czmax, clearance, gearRatio;
    std::optional<double> thrustRatio, speedRatio; // with the level "user basic ratios"
    std::optional<std::string> chemistry;
    std::optional<double> cells; // a count of one's own in place of the automatic one
    std::optional<double> throttle, minutes;
};

void AddPlaneOptions(CLI::App& app, PlaneOptions& o);

} // namespace ziru
