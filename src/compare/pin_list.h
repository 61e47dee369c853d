#pragma once
// The setups the user pinned to compare them with each other: at most four,
// each a complete setup with its propeller as it was, computed again on its
// own (the curves and the operating point), never from the window's state.

#include "compare/figures.h"
#include "model/curves.h"
#include "model/prop_point.h"
#include "model/setup.h"

#include <string>
#include <vector>

namespace ziru {

inline constexpr int kMaxPins = 4;

struct PinnedSetup {
    std::string label; // what the legend and the table call it
    Setup setup;       // the propeller in use is setup.prop
    PreparedMotor motor;
    Curves curves;
    PropPoint point;
    std::vector<Figure> figures;
};

// Computes a pinned setup: the motor on its supply, its curves and the
// operating point of its own propeller.
PinnedSetup Pinned(std::string label, const Setup& setup);

// "Motor / Propeller / 11.1 V": what tells one setup from another at a glance.
std::string DefaultPinLabel(const Setup& setup);

class PinList {
public:
    const std::vector<PinnedSetup>& pins() const { return pins_; }
    bool empty() const { return pins_.empty(); }
    bool full() const { return pins_.size() >= kMaxPins; }

    // Adds a pin at the end; false (nothing added) when the list is full.
    bool pin(PinnedSetup pin);
    // Removes pin `index` (0-based); false when there is no such pin.
    bool unpin(int index);
    void clear() { pins_.clear(); }

private:
    std::vector<PinnedSetup> pins_;
};

} // namespace ziru
