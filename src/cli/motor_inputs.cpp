/*
 * Applies command-line motor constants to the current motor. Each value goes through InputCheck,
 * which records warnings and corrections in notes. The value is then stored as the window's field
 * would store it. motorEdited compares the old and new values. When the motor is already custom or
 * the change exceeds 1 %, it records the edited field's code and copies CurMotor into catalog slot
 * 0, which is then chosen as the motor.
 */
#include "cli/motor_inputs.h"

#include "cli/input_check.h"
#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "model/motor_choice.h"

#include <functional>

namespace ziru {

namespace {

// Field codes of the motor edit rule; the weight and Imax have none.
enum MotorField : int16_t { kNoCode = -1, kRpp = 0, kIo = 1, kVo = 2, kKv = 3 };

std::string MassUnitLabel(const AppState& s) {
    return std::string(LabelOf(s.UnitMass));
}

// The edited motor becomes the custom motor, chosen as from the motor list.
void saveCustom(AppState& s) {
    // Slot 0 holds the custom motor. A catalog motor is renamed after its number (MotorIndex 12
    // gives "#12 modified"). An edited custom motor keeps its name.
    std::string name =
        s.MotorIndex != 0 ? "#" + NumberToText(s.MotorIndex) + " modified" : s.CurMotor.Name;
    s.MotorCatalog[0] = s.CurMotor;
    s.MotorCatalog[0].Name = name;
    ChooseMotor(s, 0);
}

// A real change of a catalog motor's value makes it the custom motor; any
// change of the custom motor keeps it one.
void motorEdited(AppState& s, MotorField code, double before, double after,
                 const std::function<void()>& beforeSaving = {}) {
    // Example: 1000 to 1005 gives a ratio of 0.995, within 1 %, so a catalog motor is left as it
    // is. 1000 to 1020 gives 0.98, and the motor is saved as custom.
    double ratio = before / after;
    if (s.MotorIndex == 0 || ratio < 0.99 || ratio > 1.01) {
        // Weight and Imax pass kNoCode, which leaves the last recorded field code in place.
        if (code != kNoCode) {
            s.MotorEdited = code;
        }
        // beforeSaving runs before the copy into slot 0, so its changes to CurMotor are saved with
        // the motor.
        if (beforeSaving) {
            beforeSaving();
        }
        saveCustom(s);
    }
}

void applyKv(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--kv", given, notes);
    v.absolute();
    if (v.value() < 100) {
        const char* text = "warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V";
        // Only values below kKvRange.min are raised. Between that and 100 the value is only warned
        // about, with the same text either way.
        v.value() < kKvRange.min ? v.correct(kKvRange.min, text) : v.warn(text);
    }
    if (v.value() > 10000) {
        const char* text =
            "warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V";
        v.value() > kKvRange.max ? v.correct(kKvRange.max, text) : v.warn(text);
    }
    double before = s.CurMotor.Kv;
    // The value is formatted to three decimals and read back as float, so motorEdited compares the
    // value the field would keep.
    s.CurMotor.Kv = v.stored("#0.###");
    motorEdited(s, kKv, before, s.CurMotor.Kv);
}

void applyRm(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--rm", given, notes); // the sign is kept: a negative value is too low
    // Because absolute() is skipped, -2 falls below kRppRange.min and becomes that minimum, not 2.
    if (v.value() < kRppRange.min) {
        v.correct(kRppRange.min, "Unvalid range, software takes R ph-ph = 0.001 ohm");
    }
    if (v.value() > 10) {
        v.warnHigh("warning : R ph-ph > 10 ohm , resistance seems very high", kRppRange.max,
                   "R ph-ph", "ohm");
    }
    double before = s.CurMotor.Rpp;
    s.CurMotor.Rpp = v.stored("#0.####");
    motorEdited(s, kRpp, before, s.CurMotor.Rpp);
}

void applyVo(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--vo", given, notes);
    v.absolute();
    if (v.value() < kVoltageRange.min) {
        v.correct(kVoltageRange.min, Lines("warning : V < 1 V , seems very low",
                                           "V = 1 V will be selected as the lower limit"));
    }
    if (v.value() > 60) {
        v.warnHigh("warning : V > 60 V , seems very high and dangerous", kVoltageRange.max, "V",
                   "V");
    }
    double before = s.CurMotor.Vo;
    s.CurMotor.Vo = v.stored("#0.###");
    motorEdited(s, kVo, before, s.CurMotor.Vo);
    s.CurMotor.Vo2 = s.CurMotor.Vo; // one no-load point known from now on
}

// Io measured at --vo when it is given, else at the supply voltage as in
// the window.
void applyIo(AppState& s, double given, bool atVo, InputNotes& notes) {
    InputCheck v("--io", given, notes);
    v.absolute();
    if (v.value() < kIoRange.min) {
        v.correct(kIoRange.min, Lines("warning : Io < 10 mA , no-load current seems very low",
                                      "Io = 10 mA will be selected as the lower limit"));
    }
    if (v.value() > 20) {
        v.warnHigh("warning : Io > 20 A , no-load current seems very high", kIoRange.max, "Io",
                   "A");
    }
    double before = s.CurMotor.Io;
    s.CurMotor.Io = v.stored("#0.###");
    // This runs only on a saved change. Without --vo the no-load point moves to the supply voltage
    // Vbat, and in both cases Vo2 follows Vo.
    motorEdited(s, kIo, before, s.CurMotor.Io, [&s, atVo] {
        if (!atVo) {
            s.CurMotor.Vo = s.Vbat;
        }
        s.CurMotor.Vo2 = s.CurMotor.Vo;
    });
}

void applyWeight(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--weight", given, notes);
    v.absolute();
    // The lower limit is checked in the unit typed: 0.036 oz, or kWeightRange.min in grams. Other
    // mass units get no lower check.
    if (s.UnitMass == MassUnit::Ounce && v.value() < 0.036) {
        v.correct(0.036, "warning : motor weight < 0.036 oz , not realistic");
    } else if (s.UnitMass == MassUnit::Gram && v.value() < kWeightRange.min) {
        v.correct(kWeightRange.min, "warning : motor weight < 1 g , not realistic");
    }
    // A second check, on the value converted to grams. Its upper warning scales the gram limit by
    // MassShown(unit, 1) so the message shows the limit in the typed unit.
    InputCheck grams("--weight", MassTyped(s.UnitMass, v.value()), notes);
    if (grams.value() > kWeightRange.max) {
        grams.warnHigh("warning : motor weight seems unrealistic", kWeightRange.max, "motor weight",
                       MassUnitLabel(s), MassShown(s.UnitMass, 1));
    }
    double before = s.CurMotor.We;
    s.CurMotor.We = grams.stored("#0.###");
    // This comes before motorEdited, so a saved custom motor carries the thermal data for its new
    // weight.
    ThermalFromWeight(s.CurMotor); // the thermal data follow the weight
    motorEdited(s, kNoCode, before, s.CurMotor.We);
}

void applyImax(AppState& s, double given, InputNotes& notes) {
    InputCheck v("--imax", given, notes);
    v.absolute();
    if (v.value() > kImaxRange.max) {
        v.warnHigh("warning : Imax seems unrealistic", kImaxRange.max, "Imax", "A");
    }
    double before = s.CurMotor.Imax;
    // Imax has no lower check and is not rounded through a pattern; it is only narrowed to float.
    s.CurMotor.Imax = v.single();
    motorEdited(s, kNoCode, before, s.CurMotor.Imax);
}

} // namespace

// --vo is applied before --io, so a measured Io takes the new Vo as its no-load voltage.
void ApplyMotorConstants(AppState& s, const SetupOptions& o, InputNotes& notes) {
    if (o.kv) {
        applyKv(s, *o.kv, notes);
    }
    if (o.rm) {
        applyRm(s, *o.rm, notes);
    }
    if (o.vo) {
        applyVo(s, *o.vo, notes);
    }
    if (o.io) {
        applyIo(s, *o.io, o.vo.has_value(), notes);
    }
    if (o.weight) {
        applyWeight(s, *o.weight, notes);
    }
    if (o.imax) {
        applyImax(s, *o.imax, notes);
    }
}

} // namespace ziru
