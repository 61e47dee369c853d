#pragma once
// The pins of a project, in a JSON file beside it ("NAME.zlc.pins") that the
// 58-line format knows nothing of: older readers open the project as before.
// Each pin keeps what makes its setup (motor, supply, ESC, gearbox, air,
// motor-on time, propeller) and is computed again when read.

#include "compare/pin_list.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// The pins file of a project.
std::filesystem::path PinsPath(const std::filesystem::path& project);

std::string PinsJson(const PinList& pins);

struct PinsRead {
    PinList pins;
    std::vector<std::string> messages; // for the user; empty when all went well
};

// The pins of `text`. `base` gives what a pin does not keep (the model's
// factors, the propeller lists). A text that is no pins file gives no pins
// and one message; a pin with a missing or impossible value is left out
// with a message naming it; pins beyond the fourth are left out.
PinsRead ReadPinsJson(std::string_view text, const Setup& base);

// Reads the pins file of `project`: no file, no pins and no message.
PinsRead ReadPins(const std::filesystem::path& project, const Setup& base);

// Writes the pins file of `project`, or removes it when there are no pins
// (so that no earlier pins come back with the project). Returns the
// messages for the user.
std::vector<std::string> WritePins(const std::filesystem::path& project, const PinList& pins);

} // namespace ziru
