#pragma once
// Plain records copied by value: a motor, a propeller and the plane of the
// wizard. Single-precision fields are float so that a store rounds exactly as
// the stored value is later read.

#include <cstdint>
#include <string>

namespace ziru {

// One motor: catalog row, the custom motor or the motor in use.
struct MotorRecord {
    std::string Name;
    std::string Style;   // construction: stator size, rotor type, winding
    float Kv = 0;        // rpm/V at no load
    float Spare = 0;     // read by no computation; kept in project files
    float Io = 0;        // A, no-load current at Vo
    float Vo = 0;        // V
    float Io2 = 0;       // A, second no-load point at Vo2
    float Vo2 = 0;       // V; 0 with Io2 0: no-load current proportional to voltage
    float Imax = 0;      // A allowed for Timax
    float Timax = 0;     // minutes
    float Rpp = 0;       // ohm, terminal to terminal at 20 degC
    float Rth = 0;       // degC/W; 0 = estimate from the weight
    float TauTh = 0;     // minutes, thermal time constant
    float We = 0;        // g
    float AddWeight = 0; // g added wherever the weight is shown (integrated ESC)
    float Diam = 0;      // mm
    float Leng = 0;      // mm
    float ShDiam = 0;    // mm
    float ShLeng = 0;    // mm; -1 = prop saver instead of a shaft
    float GearRatio = 0; // built-in gearbox; 1 = none
    float GearEff = 0;   // built-in gearbox efficiency; 1 = none

    bool operator==(const MotorRecord&) const = default;
};

// One propeller: library entry, generic or optimum propeller, the propeller
// in use and the solver's working copy.
struct PropRecord {
    float Mass = 0; // g; 0 = not given
    std::string Brand;
    std::string Reference;
    std::string Category;
    std::string Material;
    int32_t Blades = 0;
    float Diameter = 0;  // m
    float Pitch = 0;     // m
    float Chord = 0;     // mm; 0 = not given
    float BladeArea = 0; // Diameter x 7.85 x Chord, only in the propeller window's copy
    float Bore = 0;      // mm; 0 = not given
    float Hub = 0;       // mm; 0 = not given
    float N100W = 0;     // rpm at which the propeller absorbs 100 W
    float Field15 = 0;   // 3.0 in every record, never read
    float Kpower = 0;    // power coefficient Kp
    float K2 = 0;        // thrust coefficient

    bool operator==(const PropRecord&) const = default;
};

// The aircraft described in the wizard.
struct PlaneData {
    float AUW = 0; // g, all-up weight
    std::string CellType;
    int32_t Cells = 0;
    std::string PlaneType;
    std::string Level;
    float PropClear = 0; // m, largest propeller diameter the airframe allows
    float PropDiam = 0;  // m
    float PropPitch = 0; // m
    int32_t PropNb = 0;
    int32_t BladeNb = 0;
    int32_t MotorNb = 0;
    float MotorWeight = 0; // g
    float GB = 0;          // motor turns per propeller turn
    float GBeff = 0;
    float WingArea = 0; // dm2, one wing
    float WingNb = 0;
    float WingSpan = 0; // m
    float Czmax = 0;

    bool operator==(const PlaneData&) const = default;
};

} // namespace ziru
