#include "wizard/cells.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

namespace ziru {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// Up to `upTo` (inclusive) the band's value holds.
struct SpeedBand {
    double upTo; // rpm
    double volts;
};
struct MassBand {
    double upTo; // g
    std::span<const SpeedBand> speeds;
};

constexpr SpeedBand kUpTo50g[] = {{15000, 7.4}, {kNoLimit, 11.1}};
constexpr SpeedBand kUpTo100g[] = {{8000, 7.4}, {12000, 11.1}, {kNoLimit, 14.8}};
constexpr SpeedBand kUpTo200g[] = {{6000, 7.4}, {8000, 11.1}, {12000, 14.8}, {kNoLimit, 18.5}};
constexpr SpeedBand kUpTo500g[] = {{5000, 11.1}, {7000, 14.8}, {9000, 18.5}, {kNoLimit, 22.2}};
constexpr SpeedBand kUpTo1000g[] = {{3000, 14.8}, {4000, 18.5}, {5000, 22.2},
                                    {6500, 25.9}, {8000, 29.6}, {kNoLimit, 33.3}};
constexpr SpeedBand kUpTo2000g[] = {{3000, 22.2}, {4000, 25.9}, {5000, 29.6},
                                    {6500, 33.3}, {8000, 37},   {kNoLimit, 44.4}};
constexpr SpeedBand kAbove2000g[] = {{2500, 22.2}, {3000, 25.9}, {4000, 29.6},    {5000, 33.3},
                                     {6000, 37},   {7000, 40.7}, {kNoLimit, 44.4}};

constexpr MassBand kMassBands[] = {{50, kUpTo50g},         {100, kUpTo100g},   {200, kUpTo200g},
                                   {500, kUpTo500g},       {1000, kUpTo1000g}, {2000, kUpTo2000g},
                                   {kNoLimit, kAbove2000g}};

// The first band whose limit `value` does not pass; the last one for a
// value that passes them all (or is not a number).
template <class Band>
const Band& bandOf(std::span<const Band> bands, double value) {
    for (const Band& band : bands) {
        if (value <= band.upTo) {
            return band;
        }
    }
    return bands.back();
}

} // namespace

const Chemistry* FindChemistry(std::string_view name) {
    for (const Chemistry& c : kChemistries) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

CellRange CellRangeOf(std::string_view chemistry) {
    const Chemistry* c = FindChemistry(chemistry);
    if (c == nullptr) {
        c = &kChemistries.front();
    }
    return {c->minCells, c->maxCells};
}

double TargetVoltage(double motorMass, double motorRpm) {
    const MassBand& mass = bandOf(std::span<const MassBand>(kMassBands), motorMass);
    return bandOf(mass.speeds, motorRpm).volts;
}

int32_t AutoVoltage(double motorMass, double motorRpm, double cellVoltage, CellRange range) {
    const double cells = std::floor(TargetVoltage(motorMass, motorRpm) / cellVoltage + 0.5);
    // A count beyond the range (or not a number) stops at the range's ends.
    if (!(cells >= range.min)) {
        return range.min;
    }
    return cells > range.max ? range.max : static_cast<int32_t>(cells);
}

} // namespace ziru
