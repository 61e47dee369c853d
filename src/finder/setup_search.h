#pragma once
// The search itself, one motor on one pack at a time: every library
// propeller the main window offers for that motor and pack, solved as the
// main window solves it once the user has chosen the three, and ranked.
// Pure and re-entrant: any number of searches run at once on the shared
// catalog.

#include "finder/found_setup.h"
#include "model/chain.h"

#include <vector>

namespace ziru {

struct FinderInputs {
    FinderTarget target;
    // What the main window keeps whatever motor is chosen: supply and ESC
    // resistances, ESC consumption, gearbox, motor-on time, air, model
    // factors, the brand filter's list.
    Setup base;
    int pack = 2;              // entry of the battery pack list, one with cells
    double FlightMinutes = 10; // for the pack's mass
    double WotPercent = 75;    // % of full throttle during the flight
};

inline constexpr int kFoundCount = 10;

// The best setups seen so far, at most `size`, best first.
class TopSetups {
public:
    TopSetups(const FinderTarget& target, size_t size) : target_(target), size_(size) {}

    void offer(const FoundSetup& setup);
    // Whether `setup` would enter the list.
    bool admits(const FoundSetup& setup) const;
    const std::vector<FoundSetup>& setups() const { return setups_; }

private:
    FinderTarget target_;
    size_t size_;
    std::vector<FoundSetup> setups_;
};

// The setup of catalog motor `motor` on `cells` cells, as the main window
// holds it once the user chose them: the motor's thermal data completed,
// the ESC its choice suggests, the default diameter-to-pitch ratio.
Setup SetupFor(const FinderInputs& in, const Catalog& catalog, int motor, int cells);

// Whether the motor takes the pack: it turns, and its current of best
// efficiency stays within its Imax.
bool Tolerates(const PreparedMotor& p);

// Ranks every propeller the main window offers for `motor` on `cells`
// cells into `top`; returns how many setups it ranked (those with an
// operating point).
int SearchMotorPack(const FinderInputs& in, const Catalog& catalog, int motor, int cells,
                    TopSetups& top);

} // namespace ziru
