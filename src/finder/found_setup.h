#pragma once
// A setup the finder found: a catalog motor, a cell count and a library
// propeller, with the operating point the main window shows for it, what it
// falls short of, and the order in which the finder lists setups.

#include "model/prop_point.h"

#include <cstdint>
#include <string>

namespace ziru {

// What the proposal asks of each propeller at full throttle.
struct FinderTarget {
    double Thrust = 0;      // gf, static
    double PitchSpeed = 0;  // m/s
    double Power = 0;       // W at the propeller shaft
    double MaxDiameter = 0; // m, the largest propeller the airframe takes; 0: any
};

// What a setup falls short of, as bits.
enum Shortfall : unsigned {
    kThrustShort = 1u << 0,     // static thrust below the proposal's
    kPitchSpeedShort = 1u << 1, // pitch speed below the proposal's
    kOverMotorImax = 1u << 2,   // current above the motor's Imax
    kOverEscImax = 1u << 3,     // current above the ESC's rating
    kTooHot = 1u << 4,          // motor above its temperature limit
    kTooLarge = 1u << 5,        // propeller larger than the airframe takes
};

struct FoundSetup {
    int motor = 0;         // entry of the motor catalog
    int pack = 0;          // entry of the battery pack list
    int cells = 0;         // cells in series
    int position = 0;      // of the propeller in the brand filter's list
    int propEntry = 0;     // its entry of the library
    float Vbat = 0;        // V, the pack's no-load voltage
    int32_t ImaxESC = 0;   // A, the ESC the motor choice suggests
    PropPoint point;       // as the main window computes it
    double PitchSpeed = 0; // m/s, pitch x propeller speed
    double MotorMass = 0;  // g, with what is added to it
    double PackMass = 0;   // g, estimated for the flight time
    unsigned shortfalls = 0;

    bool meets() const { return shortfalls == 0; }
};

// Whether `a` comes before `b`: the setups that meet the proposal first,
// then the nearest to the proposal's power, then the most efficient, then
// the lightest motor plus pack (then catalog order, so that the list is
// the same on every run).
bool RanksBefore(const FoundSetup& a, const FoundSetup& b, const FinderTarget& target);

// Why a setup misses the proposal, one reason after the other ("" when it
// meets it).
std::string ShortfallText(unsigned shortfalls);

// The mass (g) of a pack of `cells` cells of pack entry `pack` holding the
// charge for `minutes` at `wotPercent` % of `current` A: the energy at the
// chemistry's usual energy per mass.
double PackMassFor(int pack, int cells, double current, double minutes, double wotPercent);

} // namespace ziru
