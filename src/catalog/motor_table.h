#pragma once
// The maker's motor range as data: one row per catalog motor, in the order of
// the motor list (row 0 is catalog entry 1, the default motor).

#include <array>

namespace ziru {

inline constexpr int kCatalogMotorCount = 121;

// The fields a catalog row gives; every other field of the record stays 0
// (the gearbox ones are 1). Units as in MotorRecord.
struct MotorRow {
    const char* Name;
    const char* Style;
    float Kv;        // rpm/V
    float Io;        // A at Vo
    float Vo;        // V
    float Io2;       // A at Vo2; 0 with Vo2 0 when only one point was measured
    float Vo2;       // V
    float Imax;      // A
    float Timax;     // minutes
    float Rpp;       // ohm at 20 degC
    float Rth;       // degC/W; 0 = estimated from the weight when the catalog is filled
    float TauTh;     // minutes
    float We;        // g
    float AddWeight; // g, an integrated ESC
    float Diam;      // mm
    float Leng;      // mm
    float ShDiam;    // mm
    float ShLeng;    // mm; -1 = prop saver
};

extern const std::array<MotorRow, kCatalogMotorCount> kMotorTable;

} // namespace ziru
