#pragma once
// The propeller library as data: one row per propeller, ordered by increasing
// load (decreasing speed for 100 W), row 0 being library entry 1.

#include <array>
#include <cstdint>

namespace ziru {

inline constexpr int kLibraryPropCount = 296;

// The fields a library row gives. Units as in PropRecord; 0 = not given.
struct PropRow {
    const char* Brand;
    const char* Reference;
    const char* Category;
    const char* Material;
    int32_t Blades;
    float Diameter; // m
    float Pitch;    // m
    float Mass;     // g
    float Chord;    // mm
    float Bore;     // mm
    float Hub;      // mm
    float Kpower;
    float K2;
};

extern const std::array<PropRow, kLibraryPropCount> kPropTable;

} // namespace ziru
