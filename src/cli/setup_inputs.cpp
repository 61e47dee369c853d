/*
 * Applies parsed setup options to the program state one field at a time. Each given value passes
 * through an InputCheck bound to its option name and the shared notes. It is then stored as its
 * field holds it. The steps depend on one another through the state: the supply and ESC resistance
 * limits scale with the Vbat and ImaxESC already stored. A later step therefore sees the results
 * of earlier ones, and reordering the calls in ApplySetup or applyDrive changes which limits
 * apply.
 */
#include "cli/setup_inputs.h"

#include "catalog/prop_library.h"
#include "cli/calc_error.h"
#include "cli/input_check.h"
#include "cli/lookup.h"
#include "cli/motor_inputs.h"
#include "cli/unit_system.h"
#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "model/battery_packs.h"
#include "model/motor_choice.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

void applyVoltage(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--voltage", given, notes);
    v.absolute();
    // Below the range minimum the voltage is raised to it. Above 60 V it is only warned about, and
    // the range maximum is passed along to warnHigh.
    if (v.value() < kVoltageRange.min) {
        v.correct(kVoltageRange.min, Lines("warning : Vbat < 1 V , seems very low",
                                           "Vbat = 1 V will be selected as the lower limit"));
    }
    if (v.value() > 60) {
        v.warnHigh("warning : Vbat > 60 V , seems high and dangerous", kVoltageRange.max, "Vbat",
                   "V");
    }
    s.PackIndex = 0; // "To keep V"
    s.Vbat = v.stored("#0.###");
}

// A pack of the chemistry; without a cell count, the count nearest to the
// present voltage, as the pack list chooses it.
void applyCells(AppState& s, const SetupOptions& o, InputNotes& notes) {
    // An absent chemistry means lipo. PackOfChemistry also maps an unknown name to the first table
    // entry.
    s.PackIndex = PackOfChemistry(o.chemistry.value_or("lipo"));
    const BatteryPack& pack = kBatteryPacks[s.PackIndex];
    s.PackCellVoltage = pack.cellVoltage;
    // Without --cells, the count is the one nearest to the Vbat stored before this call.
    int16_t count = NearestCellCount(pack, s.Vbat);
    if (o.cells) {
        InputCheck v("--cells", *o.cells, notes);
        // A fractional count is rounded half up first (2.5 becomes 3, 2.4 becomes 2). The result
        // is then clamped to the chemistry's cell range. Negative counts are not made absolute;
        // the clamp raises them to the minimum.
        if (v.value() != std::floor(v.value())) {
            v.correct(std::floor(v.value() + 0.5), "a whole number of cells is taken");
        }
        if (v.value() < pack.minCells || v.value() > pack.maxCells) {
            v.correct(std::clamp<double>(v.value(), pack.minCells, pack.maxCells),
                      std::string(pack.name) + " packs have " + std::to_string(pack.minCells) +
                          " to " + std::to_string(pack.maxCells) + " cells");
        }
        count = static_cast<int16_t>(v.value());
    }
    s.PackCellCount = count;
    // Vbat is derived from the pack and count, replacing whatever Vbat held before.
    s.Vbat = PackVoltage(pack, count);
}

void applyRibat(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--ri", given, notes);
    v.absolute();
    if (v.value() == 0) {
        v.warn("warning : Ri source = 0 , corresponds to a perfect power supply");
    }
    // The supply resistance is capped at 1 % of Vbat in ohms. At Vbat 12 V, 0.2 becomes 0.12. This
    // relies on the supply step having already set Vbat.
    if (v.value() / s.Vbat > 0.01) {
        v.correct(0.01 * s.Vbat, "warning : Ri source seems very high, it will be decreased");
    }
    s.Ribat = v.stored("#0.####");
}

void applyEscCurrent(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--esc-current", given, notes);
    v.absolute();
    if (v.value() < kImaxESCRange.min) {
        v.correct(kImaxESCRange.min, Lines("warning : Imax ESC is down limited at 5A",
                                           "An internal resistance is suggested"));
    }
    if (v.value() > kImaxESCRange.max) {
        v.correct(kImaxESCRange.max, Lines("warning : Imax ESC is up limited at 400A",
                                           "An internal resistance is suggested"));
    }
    // The rating is the whole number the "##0" pattern reads back (30.4 becomes 30). Only a
    // changed rating calls RiESCDefault. An unchanged rating leaves the current RiESC as it is.
    auto rating = static_cast<int32_t>(FormatReadBack(v.value(), "##0"));
    if (rating != s.ImaxESC) {
        s.ImaxESC = rating;
        RiESCDefault(s);
    }
}

void applyEscRi(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--esc-ri", given, notes);
    v.absolute();
    if (v.value() == 0) {
        v.warn(Lines("warning : Ri ESC = 0 , corresponds to a perfect controler",
                     "The efficiency curve is for an ideal case"));
    }
    // Caps the ESC's voltage drop at full current to 10 % of Vbat. With ImaxESC 40 and Vbat 12 the
    // limit is 0.1 · 12 / 40 = 0.03 ohm. This must run after applyEscCurrent so the rating it
    // divides by is final.
    if (v.value() * s.ImaxESC / s.Vbat > 0.1) {
        v.correct(0.1 * s.Vbat / s.ImaxESC,
                  "warning : Ri ESC > 0.1 ohm, seems very high, will be corrected ");
    }
    s.RiESC = v.stored("#0.###");
}

void applyEscConsumption(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--esc-consumption", given, notes);
    v.absolute();
    if (v.value() == 0) {
        v.warn("warning : controler(ESC) current consumption = 0 , corresponds to a perfect "
               "device");
    }
    // The value is given in mA, so the range maximum is scaled by 1000 to mA for the note.
    if (v.value() > 500) {
        v.warnHigh("warning : controler(ESC) current consumption seems very high",
                   kIescRange.max * 1000, "Own current", "mA");
    }
    // Rounded in mA, then stored in amperes: 20 mA is stored as 0.02.
    s.Iesc = static_cast<float>(FormatReadBack(v.value(), "#0.###") / 1000);
}

void applyGearRatio(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--gear-ratio", given, notes);
    v.absolute();
    if (v.value() < 1) {
        // Ratios below 1 are inverted, so 0.25 becomes 4. Zero cannot be inverted and becomes 20.
        // The inverted value still faces the upper check below, so 0.01 (inverted 100) is lowered
        // to the range maximum.
        v.correct(v.value() == 0 ? 20 : 1 / v.value(),
                  Lines("warning : Gearbox ratio < 1 is not considered",
                        "The reciprocal ratio will be selected"));
    }
    if (v.value() > kGBratioRange.max) {
        v.correct(kGBratioRange.max, "warning : Gearbox ratio > 20 is not considered");
    }
    s.GBratio = v.single();
}

void applyGearEff(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--gear-eff", given, notes);
    v.absolute();
    // The value is given in percent but checked as a fraction against kGBeffRange. The corrections
    // write percent again, and the stored GBeff is a fraction: 85 is stored as 0.850.
    double fraction = v.value() / 100;
    if (fraction > kGBeffRange.max) {
        v.correct(100, Lines("warning : Gearbox efficiency > 100% is not considered",
                             "100% will be selected"));
    } else if (fraction < kGBeffRange.min) {
        v.correct(
            10, Lines("warning : Gearbox efficiency < 10% seems too low", "10% will be selected"));
    } else if (fraction < 0.5) {
        v.warn("warning : Gearbox efficiency < 50% seems very bad");
    }
    s.GBeff = FormatReadBack(v.value() / 100, "0.000");
}

void applyTime(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--time", given, notes);
    v.absolute();
    if (v.value() > kTimeMotOnRange.max) {
        v.warnHigh("warning : Motor ON time seems very long", kTimeMotOnRange.max, "Motor ON time",
                   "minute");
    }
    // Zero is tested after conversion to float, so values too small for a float also get the
    // minimum time. The high check before this only warns.
    if (static_cast<float>(v.value()) == 0) {
        v.correct(kTimeMotOnRange.min, "a motor-on time of 0 is taken as 0.01 minute");
    }
    s.TimeMotOn = v.single();
}

// A value of the preferences' air data, kept inside its range.
double inRange(InputCheck& v, ValueRange range, const std::string& what, const std::string& unit) {
    // Out-of-range values are clamped to the nearer limit. The note prints both limits with no
    // decimals.
    if (v.value() < range.min || v.value() > range.max) {
        v.correct(std::clamp(v.value(), range.min, range.max),
                  what + " is limited to " + FormatDot(range.min, "0") + " to " +
                      FormatDot(range.max, "0") + " " + unit);
    }
    return v.value();
}

void applyAir(AppState& s, const SetupOptions& o, InputNotes& notes) {
    if (o.temperature) {
        // The given temperature is converted from the user's unit before the check, so the limits
        // and the note are in °C.
        InputCheck v("--temperature", TempTyped(s.UnitTemp, *o.temperature), notes);
        s.Tamb = inRange(v, kTambRange, "the air temperature", "°C");
    }
    if (o.altitude) {
        InputCheck v("--altitude", AltitudeTyped(s.UnitAlt, *o.altitude), notes);
        s.Altitude = inRange(v, kAltitudeRange, "the altitude", "m");
    }
    // The flag only switches the standard atmosphere on. Leaving it out keeps the current setting.
    if (o.stdAtmosphere) {
        s.StdAtmosphere = true;
    }
}

void applyDrive(AppState& s, const SetupOptions& o, InputNotes& notes) {
    if (o.escCurrent) {
        // The ESC current goes first because a changed rating resets RiESC. An --esc-ri given with
        // it is then applied after that reset and is not overwritten.
        applyEscCurrent(s, *o.escCurrent, notes);
    }
    if (o.escRi) {
        applyEscRi(s, *o.escRi, notes);
    }
    if (o.escConsumption) {
        applyEscConsumption(s, *o.escConsumption, notes);
    }
    if (o.ri) {
        // The supply resistance limit needs the final Vbat, which the supply step in ApplySetup
        // has already set.
        applyRibat(s, *o.ri, notes);
    }
    if (o.gearRatio) {
        applyGearRatio(s, *o.gearRatio, notes);
    }
    if (o.gearEff) {
        applyGearEff(s, *o.gearEff, notes);
    }
    if (o.time) {
        applyTime(s, *o.time, notes);
    }
}

} // namespace

void ApplySetup(AppState& s, const SetupOptions& o, InputNotes& notes) {
    if (o.motor) {
        // The motor is applied before the supply, so --cells without a voltage picks the count
        // nearest to the Vbat in place after the choice.
        ChooseMotor(s, FindMotor(*s.Catalog, *o.motor));
    }
    if (o.voltage) {
        applyVoltage(s, *o.voltage, notes);
    } else if (o.chemistry || o.cells) {
        applyCells(s, o, notes);
    }
    // The motor constants are applied after the supply and before the drive, so the drive's checks
    // see the final Vbat.
    ApplyMotorConstants(s, o, notes);
    applyDrive(s, o, notes);
    applyAir(s, o, notes);
    if (o.brand) {
        // BrandFilter is set before FilterProps runs, and the propellers are filtered only when a
        // brand is given.
        s.BrandFilter = FindBrand(*s.Catalog, *o.brand);
        FilterProps(s);
    }
}

} // namespace ziru
