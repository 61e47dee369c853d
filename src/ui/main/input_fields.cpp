/*
 * Turns each committed input field into a stored value. typed reads the leading number from the
 * field. Each handler then raises, caps or corrects the value with a warning, and capped and
 * warnHigh share the wording used for a physical ceiling. stored rounds the value through a
 * display pattern before it goes into the state. Edits of the motor constants also pass through
 * motorEditRule, which can turn a catalog motor into the custom one and save it. Most handlers end
 * with Change_Motor_Source; the motor-on time instead recomputes the curves, graphs and displays
 * itself.
 */
#include "ui/main/input_fields.h"

#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "model/state_bridge.h"
#include "ui/main/graphs.h"
#include "ui/main/motor_display.h"
#include "ui/main/motor_source.h"
#include "ui/main/prop_selection.h"

#include <cmath>

namespace ziru {

namespace {

// The leading number of a field; "," taken as the decimal point unless the
// field reads its text as typed.
double typed(const TextBox& field, bool commaAsPoint = true) {
    // By default commas are swapped for points before parsing, so "1,5" reads as 1.5. The ESC
    // rating passes false and parses its text unchanged.
    return ParseLeadingNumber(commaAsPoint ? ReplaceChar(field.text(), ',', '.') : field.text());
}

// A value into a single-precision variable, at most the fields' ceiling.
float toSingle(double value) {
    // kLargestValue bounds both signs, so a huge typed number is stored as the ceiling instead of
    // being converted to a float out of range.
    return static_cast<float>(std::clamp(value, -kLargestValue, kLargestValue));
}

// `value` formatted with `pattern` and read back, as the fields store it.
float stored(double value, const char* pattern) {
    // The value is rounded through the pattern first, so the stored float keeps only the decimals
    // that the field shows.
    return toSingle(FormatReadBack(value, pattern));
}

// Above its physical ceiling a value takes the ceiling; the warning's
// second line says so. Returns that line (with its line break), or nothing.
std::string capped(MainContext& m, double& value, ValueRange range, const std::string& name,
                   const std::string& unit, double shownScale = 1) {
    // A value at or under the ceiling passes unchanged and adds no line to the warning.
    if (value <= range.max) {
        return {};
    }
    value = range.max;
    // shownScale turns the ceiling into the unit the user sees. The ESC's own current passes 1000,
    // so a ceiling held in amps reads in mA.
    return m.s.LineBreak + name + " = " + FormatDot(range.max * shownScale, "#0.###") + " " + unit +
           " will be selected as the upper limit";
}

// A high value the Parts only warn about: the warning, with the ceiling
// when the value passes it.
void warnHigh(MainContext& m, double& value, ValueRange range, const std::string& text,
              const std::string& name, const std::string& unit, double shownScale = 1) {
    // The warning text is always shown, even when the value stays under the ceiling. Callers reach
    // this only above their own warning threshold.
    std::string note = capped(m, value, range, name, unit, shownScale);
    m.warn(text + note);
}

// Field codes of the motor edit rule.
enum MotorField : int16_t { kRpp = 0, kIo = 1, kVo = 2, kKv = 3 };

// A real change of a catalog motor's constant makes it the custom motor; any
// change of the custom motor keeps it one. `before` is the field's value
// before the edit, `after` the one stored.
bool motorEditRule(MainContext& m, MotorField code, double before, double after,
                   const std::function<void()>& beforeSaving = {}) {
    // This is a relative change: a ratio outside 0.99 to 1.01 counts as real. For example, Kv
    // going from 1000 to 1005 gives about 0.995 and leaves a catalog motor as it is, while 1000 to
    // 1020 gives about 0.98 and turns it custom. Index 0 takes the first branch on every commit,
    // so the custom motor is saved each time.
    double ratio = before / after;
    if (m.s.MotorIndex == 0 || ratio < 0.99 || ratio > 1.01) {
        m.s.MotorEdited = code;
        // beforeSaving runs after MotorEdited is set and before SaveCustom, so whatever it changes
        // is saved with the motor.
        if (beforeSaving) {
            beforeSaving();
        }
        SaveCustom(m);
        return true;
    }
    return false;
}

} // namespace

void RppCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = typed(*m.c.RppText); // the sign is kept: a negative value is too low
    // A negative or very small resistance is raised to kRppRange.min, and the user is warned.
    if (value < kRppRange.min) {
        value = kRppRange.min;
        m.warn("Unvalid range, software takes R ph-ph = 0.001 ohm");
    }
    // Above 10 ohm the user is only warned; warnHigh also caps the value at kRppRange.max when it
    // passes that too.
    if (value > 10) {
        warnHigh(m, value, kRppRange, "warning : R ph-ph > 10 ohm , resistance seems very high",
                 "R ph-ph", "ohm");
    }
    double before = s.CurMotor.Rpp;
    s.CurMotor.Rpp = stored(value, "#0.####");
    // The result of motorEditRule is not needed here, because Change_Motor_Source follows in
    // either case.
    motorEditRule(m, kRpp, before, s.CurMotor.Rpp);
    Change_Motor_Source(m);
}

void IoCommitted(MainContext& m) {
    AppState& s = m.s;
    // The absolute value is taken: a sign typed in this field and the later ones is dropped,
    // unlike in the resistance field.
    double value = std::abs(typed(*m.c.IoText));
    if (value < kIoRange.min) {
        value = kIoRange.min;
        m.warn(m.lines("warning : Io < 10 mA , no-load current seems very low",
                       "Io = 10 mA will be selected as the lower limit"));
    }
    if (value > 20) {
        warnHigh(m, value, kIoRange, "warning : Io > 20 A , no-load current seems very high", "Io",
                 "A");
    }
    double before = s.CurMotor.Io;
    s.CurMotor.Io = stored(value, "#0.###");
    // The field shows the no-load current at the supply voltage, so the edited
    // value is measured there.
    motorEditRule(m, kIo, before, s.CurMotor.Io, [&s] {
        s.CurMotor.Vo = s.Vbat;
        s.CurMotor.Vo2 = s.Vbat;
    });
    Change_Motor_Source(m);
}

void VoCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.VoText));
    if (value < kVoltageRange.min) {
        value = kVoltageRange.min;
        m.warn(m.lines("warning : V < 1 V , seems very low",
                       "V = 1 V will be selected as the lower limit"));
    }
    if (value > 60) {
        warnHigh(m, value, kVoltageRange, "warning : V > 60 V , seems very high and dangerous", "V",
                 "V");
    }
    double before = s.CurMotor.Vo;
    s.CurMotor.Vo = stored(value, "#0.###");
    motorEditRule(m, kVo, before, s.CurMotor.Vo);
    // This runs after motorEditRule, so it also applies when the rule found no real change.
    s.CurMotor.Vo2 = s.CurMotor.Vo; // one no-load point known from now on
    Change_Motor_Source(m);
}

void KvCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.KvText));
    // Between kKvRange.min and 100 the value is kept and only warned about. Below kKvRange.min the
    // max raises it to that limit.
    if (value < 100) {
        m.warn("warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V");
        value = std::max(value, kKvRange.min);
    }
    // Above 10000 the value is kept up to kKvRange.max; the min lowers anything beyond that to the
    // limit.
    if (value > 10000) {
        m.warn("warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V");
        value = std::min(value, kKvRange.max);
    }
    double before = s.CurMotor.Kv;
    s.CurMotor.Kv = stored(value, "#0.###");
    motorEditRule(m, kKv, before, s.CurMotor.Kv);
    Change_Motor_Source(m);
}

void ImaxCommitted(MainContext& m) {
    double value = std::abs(typed(*m.c.ImaxText));
    if (value > kImaxRange.max) {
        warnHigh(m, value, kImaxRange, "warning : Imax seems unrealistic", "Imax", "A");
    }
    // No recomputation is asked for: Imax and its time are only stored.
    m.s.CurMotor.Imax = toSingle(value);
}

void TimaxCommitted(MainContext& m) {
    double value = std::abs(typed(*m.c.TimaxText));
    if (value > kTimaxRange.max) {
        warnHigh(m, value, kTimaxRange, "warning : time at Imax seems unrealistic", "Time",
                 "minute");
    }
    m.s.CurMotor.Timax = toSingle(value);
}

void WeCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.WeText));
    // An entry in ounces is checked against 0.036 oz and then converted by MassTyped. An entry in
    // grams is checked against kWeightRange.min directly. Either way, the ceiling test below works
    // in the stored unit.
    if (s.UnitMass == MassUnit::Ounce) {
        if (value < 0.036) {
            value = 0.036;
            m.warn("warning : motor weight < 0.036 oz , not realistic" + s.LineBreak);
        }
        value = MassTyped(s.UnitMass, value);
    } else if (value < kWeightRange.min) {
        value = kWeightRange.min;
        m.warn("warning : motor weight < 1 g , not realistic" + s.LineBreak);
    }
    if (value > kWeightRange.max) {
        warnHigh(m, value, kWeightRange, "warning : motor weight seems unrealistic", "motor weight",
                 std::string(LabelOf(s.UnitMass)), MassShown(s.UnitMass, 1));
    }
    s.CurMotor.We = stored(value, "#0.###");
    // The custom motor's thermal data follow its weight.
    ThermalFromWeight(s.CurMotor);
    Change_Motor_Source(m);
}

void VbatCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.VbatText));
    if (value < kVoltageRange.min) {
        value = kVoltageRange.min;
        m.warn(m.lines("warning : Vbat < 1 V , seems very low",
                       "Vbat = 1 V will be selected as the lower limit"));
    }
    if (value > 60) {
        warnHigh(m, value, kVoltageRange, "warning : Vbat > 60 V , seems high and dangerous",
                 "Vbat", "V");
    }
    s.Vbat = stored(value, "#0.###");
    Change_Motor_Source(m);
}

void RibatCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.RibatText));
    if (value == 0) {
        m.warn("warning : Ri source = 0 , corresponds to a perfect power supply" + s.LineBreak);
    }
    // The source resistance is capped at 1% of Vbat. For example, with Vbat at 12 V an entry of
    // 0.2 ohm becomes 0.12 ohm.
    if (value / s.Vbat > 0.01) {
        m.warn("warning : Ri source seems very high, it will be decreased");
        value = 0.01 * s.Vbat;
    }
    s.Ribat = stored(value, "#0.####");
    Change_Motor_Source(m);
}

void ImaxESCCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.ImaxESCText, false));
    if (value < kImaxESCRange.min) {
        value = kImaxESCRange.min;
        m.warn(m.lines("warning : Imax ESC is down limited at 5A",
                       "An internal resistance is suggested"));
    }
    if (value > kImaxESCRange.max) {
        value = kImaxESCRange.max;
        m.warn(m.lines("warning : Imax ESC is up limited at 400A",
                       "An internal resistance is suggested"));
    }
    // The rating is rounded to whole amperes. RiESC is reset to its default only when the rating
    // actually changes, so committing the same rating again keeps an RiESC the user edited.
    auto rating = static_cast<int32_t>(FormatReadBack(value, "##0"));
    if (rating != s.ImaxESC) {
        s.ImaxESC = rating;
        RiESCDefault(s);
    }
    Change_Motor_Source(m);
}

void RiESCCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.RiESCText));
    if (value == 0) {
        m.warn(m.lines("warning : Ri ESC = 0 , corresponds to a perfect controler",
                       "The efficiency curve is for an ideal case"));
    }
    // The drop across RiESC at the rated current is kept to at most 10% of Vbat. For example, at
    // 12 V and 60 A the limit is 0.02 ohm, so an entry of 0.05 becomes 0.02.
    if (value * s.ImaxESC / s.Vbat > 0.1) {
        m.warn("warning : Ri ESC > 0.1 ohm, seems very high, will be corrected ");
        value = 0.1 * s.Vbat / s.ImaxESC;
    }
    s.RiESC = stored(value, "#0.###");
    Change_Motor_Source(m);
}

void IescCommitted(MainContext& m) {
    AppState& s = m.s;
    // The field is typed in milliamps; the state stores amps, divided by 1000 below.
    double milliamps = std::abs(typed(*m.c.IescText));
    if (milliamps == 0) {
        m.warn(
            "warning : controler(ESC) current consumption = 0 , corresponds to a perfect device" +
            s.LineBreak);
    }
    if (milliamps > 500) {
        double amps = milliamps / 1000;
        // warnHigh works in amps against kIescRange, with shownScale 1000 so that its message
        // reads in mA. The milliamps that are stored are capped on the next line.
        warnHigh(m, amps, kIescRange,
                 "warning : controler(ESC) current consumption seems very high", "Own current",
                 "mA", 1000);
        milliamps = std::min(milliamps, kIescRange.max * 1000);
    }
    s.Iesc = toSingle(FormatReadBack(milliamps, "#0.###") / 1000);
    Change_Motor_Source(m);
}

void GBratioCommitted(MainContext& m) {
    AppState& s = m.s;
    double value = std::abs(typed(*m.c.GBratioText));
    if (value < 1) {
        m.warn(m.lines("warning : Gearbox ratio < 1 is not considered",
                       "The reciprocal ratio will be selected"));
        // A ratio below 1 is inverted, so 0.25 becomes 4. Zero has no reciprocal and becomes 20.
        value = value == 0 ? 20 : 1 / value;
    }
    if (value > kGBratioRange.max) {
        m.warn("warning : Gearbox ratio > 20 is not considered");
        value = kGBratioRange.max;
    }
    s.GBratio = toSingle(value);
    Change_Motor_Source(m);
}

void GBeffCommitted(MainContext& m) {
    AppState& s = m.s;
    // The efficiency is typed in percent and kept as a fraction, so 85 becomes 0.85 before the
    // range checks.
    double value = std::abs(typed(*m.c.GBeffText)) / 100;
    if (value > kGBeffRange.max) {
        value = kGBeffRange.max;
        m.warn(m.lines("warning : Gearbox efficiency > 100% is not considered",
                       "100% will be selected"));
    } else if (value < kGBeffRange.min) {
        value = kGBeffRange.min;
        m.warn(m.lines("warning : Gearbox efficiency < 10% seems too low", "10% will be selected"));
    } else if (value < 0.5) {
        m.warn("warning : Gearbox efficiency < 50% seems very bad");
    }
    // The fraction is rounded to three decimals, which is a tenth of a percent.
    s.GBeff = FormatReadBack(value, "0.000");
    Change_Motor_Source(m);
}

void TimeMotOnCommitted(MainContext& m) {
    AppState& s = m.s;
    double minutes = std::abs(typed(*m.c.TimeMotOnText));
    if (minutes > kTimeMotOnRange.max) {
        warnHigh(m, minutes, kTimeMotOnRange, "warning : Motor ON time seems very long",
                 "Motor ON time", "minute");
    }
    float kept = toSingle(minutes);
    // Only an exact zero is replaced by the range minimum; any other small time is kept as typed.
    s.TimeMotOn = kept == 0 ? static_cast<float>(kTimeMotOnRange.min) : kept;
    // Only the curves depend on this time. They are recomputed with no change mode and written
    // back to the state. Then the efficiency graph is drawn before the lower graph, whose current
    // axis it sets.
    m.curves = CurvesOf(SetupOf(s, ChangeMode::None), PreparedOf(s));
    ApplyCurves(s, m.curves);
    Graph_Eta_I(m);
    // The lower graph the user chose, not always the power graph: the marker
    // placed below follows that choice.
    Graph_Lower(m);
    // The motor display and the propeller's operating point are then refreshed from the new
    // curves.
    DisplayGeneralMotor(m);
    UpDateProp(m);
}

} // namespace ziru
