#pragma once
// The inputs of the recomputation chain: a whole power train with the
// propeller choice, as plain data. A window fills one from the program
// state; the setup finder and the command-line calculator build their own.

#include "catalog/catalog.h"
#include "core/choices.h"
#include "core/drive.h"
#include "core/records.h"
#include "core/units.h"

#include <array>

namespace ziru {

// How the propeller follows a change of motor or source.
enum class ChangeMode {
    None,    // the change-mode list has no selection yet
    ToKeep,  // keep the propeller in use where it still suits
    Auto,    // move to the most efficient propeller
    Restore, // the setup comes back from a file: the propeller at its position, as it was
};

struct Setup {
    MotorRecord motor; // the motor in use

    // Supply, ESC, gearbox, motor-on time
    float Vbat = 11.1f;     // V
    float Ribat = 0.001f;   // ohm
    float RiESC = 0.01f;    // ohm
    float Iesc = 0.02f;     // A
    float GBratio = 1;      // external gearbox
    double GBeff = 1;       // its efficiency, fraction
    float TimeMotOn = 0.5f; // minutes

    // Air and model factors
    double Tamb = 15, Tref = 20; // degC
    double Altitude = 100;       // m
    bool StdAtmosphere = false;  // Tamb follows the altitude
    float DutyFactor = 0.99f, RmFactor = 1, FactorPin = 0.78f, PowerConstant = 1.9656e-7f;
    double TmaxMotor = 105; // degC, warning limit
    int32_t ImaxESC = 18;   // A, the ESC's rating

    // Propellers
    double DPratio = 1.6667, DPratioDefault = 1.6667; // diameter to pitch of the optimum
    PropUnit UnitProp = PropUnit::Inch;               // grid of the optimum's sizes
    FilteredList library;                             // the brand filter's list
    std::array<PropRecord, 11> generic{};             // entries 1..10: names, blades, K2

    // The propeller choice before the change
    PropKind source = PropKind::Library;
    ChangeMode mode = ChangeMode::Auto;
    PropRecord prop;                         // the propeller in use
    int propIdx = 0;                         // its position in its list
    double LibMinN100W = 0, LibMaxN100W = 0; // ends of the last suitable window
};

// The motor on its supply: what every later step reads.
struct PreparedMotor {
    MotorRecord motor; // with its second no-load point completed
    double IoBat = 0;  // A
    double TotalRatio = 1;
    double Rcircuit = 0;   // ohm, Rpp + RiESC (single precision)
    double Tamb = 15;      // degC, the standard atmosphere's when it is on
    double AirDensity = 0; // kg/m3
    Drive drive;
    EtaMaxResult closed; // closed-form efficiency maximum on Rcircuit
    EtaMaxResult panel;  // the same on Rpp + RiESC unrounded, as the motor panel shows it
};

PreparedMotor PrepareMotor(const Setup& in);

// The closed-form efficiency figures of the prepared motor on a supply of
// Vbat through an ESC of resistance RiESC.
void SetClosedForm(PreparedMotor& p, float Vbat, float RiESC);

// Shaft efficiency (gearbox losses included) of a motor state, a fraction;
// 0 without input power.
double ShaftEfficiency(double GBeff, double gearEff, double pin, double pout);

} // namespace ziru
