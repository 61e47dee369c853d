/*
 * Shows the propeller and the operating point on the main window and reads the propeller fields
 * back in. DisplayProp writes lengths in the display unit and the coefficients or "n.a.". It then
 * writes the operating point's figures, or "n.a." in every one of them when the point is not
 * valid. Each Committed handler reads its field, clamps the value to a range with a warning and
 * updates CurProp. It clears the optimum box where the propeller may no longer be the optimum,
 * then recomputes. Diameter and pitch changes go through RecomputeKeepingPropeller; blades, a zero
 * pitch and the coefficients go through UpDateProp. The last functions build the blade tip speed
 * text and the propeller help text.
 */
#include "ui/main/prop_display.h"

#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "ui/main/motor_display.h"
#include "ui/main/motor_source.h"
#include "ui/main/prop_selection.h"

#include <cmath>

namespace ziru {

namespace {

bool inches(const AppState& s) {
    return s.UnitProp == PropUnit::Inch;
}

// A propeller length typed in the display unit, in metres.
double typedLength(const AppState& s, double value) {
    return PropLengthTyped(s.UnitProp, value);
}

// The absolute value of a field's leading number, comma taken as point.
double fieldValue(const TextBox& field) {
    // Only the leading number counts and its sign is dropped, e.g. "-12,5 in" gives 12.5.
    return std::abs(ParseLeadingNumber(ReplaceChar(field.text(), ',', '.')));
}

// Two lengths equal to the millimetre once rounded to 4 decimals.
bool sameLength(double a, double b) {
    // Both values are rounded to 4 decimals first, e.g. 0.2540 and 0.2549 m differ by 0.0009 and
    // count as the same length.
    return std::abs(FormatReadBack(a, "0.0000") - FormatReadBack(b, "0.0000")) < 0.001;
}

void poptimumOff(MainContext& m) {
    m.c.Poptimum->setValue(false);
}

// Kp and K2 share their limits and messages.
double coefficientInRange(MainContext& m, double value) {
    // Values outside 0.4..2 are clamped with a warning, e.g. 0.3 becomes 0.4 and 2.5 becomes 2.
    if (value < 0.4) {
        m.warn("warning : minimum range is K = 0.4" + m.s.LineBreak);
        return 0.4;
    }
    if (value > 2) {
        m.warn("warning : maximum range is K = 2" + m.s.LineBreak);
        return 2;
    }
    return value;
}

} // namespace

void DisplayProp(MainContext& m) {
    const AppState& s = m.s;
    MainControls& c = m.c;
    const PropRecord& p = s.CurProp;

    std::string unit(LabelOf(s.UnitProp));
    c.InchLabel0->setCaption(unit);
    c.InchLabel1->setCaption(unit);
    // Inches show up to two decimals, the other unit up to one.
    const char* lengthPattern = inches(s) ? "##0.##" : "##0.#";
    c.PdiamText->setText(FormatFigure(PropLengthShown(s.UnitProp, p.Diameter), lengthPattern));
    c.PpitchText->setText(FormatFigure(PropLengthShown(s.UnitProp, p.Pitch), lengthPattern));
    c.NblText->setText(FormatFigure(p.Blades, "##"));
    // Only a generic propeller is edited; with a pitch typed as 0 its size
    // and blades stay editable, so that a pitch can be typed back.
    bool editable = s.PropSource == PropKind::Generic;
    for (TextBox* field : {c.PdiamText, c.PpitchText, c.NblText}) {
        field->setEnabled(editable);
    }
    // The no-load pitch of 0.0001 that PpitchCommitted stores is below the 0.0002 threshold, so a
    // no-load test shows "n.a." here.
    bool absorbs = p.Pitch >= 0.0002 && p.Kpower > 0 && p.Blades > 0;
    if (absorbs) {
        c.Kpower->setText(FormatFigure(p.Kpower, "0.###"));
        c.K2text->setText(FormatFigure(p.K2, "0.###"));
        c.N100WText->setText(FormatFigure(PropRpm100W(s, p), "#####0"));
    } else {
        // No propeller, or a pitch typed as 0: nothing is absorbed.
        c.Kpower->setText("n.a.");
        c.K2text->setText("n.a.");
        c.N100WText->setText("n.a.");
    }
    // The coefficients are editable only for a generic propeller that absorbs power.
    c.Kpower->setEnabled(editable && absorbs);
    c.K2text->setEnabled(editable && absorbs);
    c.PropBrand->setCaption(p.Brand);
    c.PropText->setCaption(p.Reference);

    c.ThrLabel->setCaption(std::string(LabelOf(s.UnitThrust)));
    c.PSLabel->setCaption(std::string(LabelOf(s.UnitSpeed)));
    c.TorqLabel->setCaption(std::string(LabelOf(s.UnitTorque)));
    c.TempLabel->setCaption("Temp. (estim.)                           °" +
                            std::string(LabelOf(s.UnitTemp)));
    c.TimeMotOnText->setText(FormatFigure(s.TimeMotOn, "##0.0#"));
    // The unit labels and the motor-on time above are updated even without a valid point.
    if (!m.point.valid()) {
        // No operating point: no figure to show.
        for (TextBox* field :
             {c.Motrpm, c.PrpmText, c.ThrustText, c.PitchSpmsText, c.TorqueText, c.VmotText,
              c.ImText, c.PeffText, c.PinPText, c.POutPText, c.TempText}) {
            field->setText("n.a.");
        }
        return;
    }
    // Motor rpm is propeller rpm times the total ratio, e.g. 3000 × 4.0 = 12000.
    c.Motrpm->setText(FormatFigure(s.TotalRatio * s.PropRpm, "#####0"));
    c.PrpmText->setText(FormatFigure(s.PropRpm, "####0"));
    c.ThrustText->setText(s.UnitThrust == ThrustUnit::GramForce
                              ? FormatFigure(s.OpThrust, "####0")
                              : FormatFigure(ThrustShown(s.UnitThrust, s.OpThrust), "###0.#"));
    // One pitch length per revolution, e.g. 6000 rpm × 0.254 m / 60 = 25.4 m/s, before conversion
    // to the speed unit.
    double pitchSpeed = s.PropRpm * p.Pitch / 60; // m/s
    c.PitchSpmsText->setText(FormatFigure(SpeedShown(s.UnitSpeed, pitchSpeed), "###0.#"));
    // The 1000 threshold is tested on OpTorque before conversion, so the pattern depends on the
    // internal value and not on the one shown.
    bool small = s.OpTorque < 1000;
    bool metric = s.UnitTorque == TorqueUnit::MilliNewtonMetre;
    const char* torquePattern =
        metric ? (small ? "###0.#" : "####0") : (small ? "##0.##" : "###0.#");
    c.TorqueText->setText(FormatFigure(TorqueShown(s.UnitTorque, s.OpTorque), torquePattern));
    c.VmotText->setText(FormatFigure(m.point.EscVoltage, "##.###"));
    c.ImText->setText(FormatFigure(s.OpCurrent, "##.###"));
    c.PeffText->setText(FormatFigure(100 * s.OpEta, "###0.#"));
    c.PinPText->setText(FormatFigure(s.Pin, "###0.#"));
    c.POutPText->setText(FormatFigure(s.Pout, "###0.#"));
    c.TempText->setText(FormatFigure(TempShown(s.UnitTemp, s.Tmotor), "##0.#"));
}

void PdiamCommitted(MainContext& m) {
    AppState& s = m.s;
    double D = typedLength(s, fieldValue(*m.c.PdiamText));
    // A field committed without a real change returns here, so it neither clears the optimum box
    // nor reruns the chain.
    if (sameLength(D, s.CurProp.Diameter)) {
        return;
    }
    if (D < kPropDiameterRange.min) {
        m.warn(m.lines("warning : Propeller diameter too small",
                       "around 2 cm (0.8 inch) will be selected"));
        D = kPropDiameterRange.min;
    } else if (D > kPropDiameterRange.max) {
        m.warn(m.lines("warning : Propeller diameter out of range",
                       "around 1.60 m (63 inch) will be selected"));
        D = kPropDiameterRange.max;
    }
    // The ratio uses the clamped diameter, e.g. 0.254 m over a pitch of 0.127 m gives 2.0; the
    // warnings below leave the values as they are.
    s.DPratio = D / s.CurProp.Pitch;
    if (s.DPratio < 0.9) {
        m.warn("warning : Propeller diameter seems low vs the pitch" + s.LineBreak);
    } else if (s.DPratio > 10) {
        m.warn("warning : Propeller diameter seems high vs the pitch" + s.LineBreak);
    }
    s.CurProp.Diameter = static_cast<float>(D);
    poptimumOff(m);
    // The new ratio sizes the generic family at once; the propeller as typed stays.
    RecomputeKeepingPropeller(m);
}

void PpitchCommitted(MainContext& m) {
    AppState& s = m.s;
    // A pitch too small to be told from 0 is the no-load test as well; one
    // beyond any propeller stops at the pitch's ceiling.
    double H = typedLength(s, fieldValue(*m.c.PpitchText));
    // The pitch is clamped before the minimum test, and the warning shows the ceiling in the
    // display unit.
    if (H > kPropPitchRange.max) {
        H = kPropPitchRange.max;
        m.warn(m.lines(
            "warning : Propeller pitch out of range",
            "Pitch = " +
                FormatFigure(PropLengthShown(s.UnitProp, H), inches(s) ? "##0.##" : "##0.#") + " " +
                std::string(LabelOf(s.UnitProp)) + " will be selected as the upper limit"));
    }
    // This test comes before the same-length check, so a pitch of 0 typed again warns and
    // recomputes once more.
    if (H < kPropPitchRange.min) {
        m.warn("warning : Propeller pitch = 0 : quasi no load test" + s.LineBreak);
        s.CurProp.Pitch = 0.0001f;
        UpDateProp(m);
        return;
    }
    if (sameLength(H, s.CurProp.Pitch)) {
        return;
    }
    // The ratio is the current diameter over the new pitch; the warnings only report it.
    s.DPratio = s.CurProp.Diameter / H;
    if (s.DPratio < 0.9) {
        m.warn("warning : Propeller pitch seems high vs the diameter" + s.LineBreak);
    } else if (s.DPratio > 10) {
        m.warn("warning : Propeller pitch seems low vs the diameter" + s.LineBreak);
    }
    s.CurProp.Pitch = static_cast<float>(H);
    poptimumOff(m);
    RecomputeKeepingPropeller(m);
}

void NblCommitted(MainContext& m) {
    AppState& s = m.s;
    // The count is rounded to the nearest whole number, e.g. 2.4 gives 2 and 2.5 gives 3.
    double n = std::floor(ParseLeadingNumber(m.c.NblText->text()) + 0.5);
    // A negative count is as meaningless as none: both become one blade.
    if (n <= 0) {
        m.warn("warning : minimum is 1 blade" + s.LineBreak);
        n = 1;
    } else if (n > 10) {
        m.warn("warning : maximum is 10 blades" + s.LineBreak);
        n = 10;
    }
    int32_t previous = s.CurProp.Blades;
    s.CurProp.Blades = static_cast<int32_t>(n);
    // Only a two-blade propeller can keep the optimum; the box is set again when the scroll sits
    // on the best generic and n is 2.
    if (n != 2) {
        poptimumOff(m);
    }
    if (m.c.ScrollProp->value() == s.BestGenericIdx && n == 2) {
        m.c.Poptimum->setValue(true);
    }
    // Clamping to the value already held, e.g. typing 12 over 10 blades, warns but does not
    // recompute.
    if (s.CurProp.Blades != previous) {
        UpDateProp(m);
    }
}

void KpowerCommitted(MainContext& m) {
    m.s.CurProp.Kpower = static_cast<float>(coefficientInRange(m, fieldValue(*m.c.Kpower)));
    poptimumOff(m);
    UpDateProp(m);
}

void K2Committed(MainContext& m) {
    m.s.CurProp.K2 = static_cast<float>(coefficientInRange(m, fieldValue(*m.c.K2text)));
    poptimumOff(m);
    UpDateProp(m);
}

double SpeedOfSound(double T) {
    // For example, T = 0 gives 331 m/s and T = 20 gives 331 × sqrt(293.15/273.15) ≈ 342.9 m/s.
    return 331 * std::sqrt((T + 273.15) / 273.15);
}

std::string BladeTipSpeedText(const AppState& s, NumberLocale user) {
    const std::string& br = s.LineBreak;
    // The tip travels π·D per revolution, e.g. 0.254 m at 9000 rpm gives about 119.7 m/s; it is
    // then converted with 3.6 for km/h and 2.236936 for mph.
    double tip = s.CurProp.Diameter * 3.14159265 * s.PropRpm / 60; // m/s
    double sound = SpeedOfSound(s.Tamb);
    // Only the speed of sound is formatted with the user's locale; the other figures go through
    // FormatFigure.
    return "Blade tip speed (Ve several units)" + br + "Ve = " + FormatFigure(tip, "####.0") +
           " m/s" + br + "Ve = " + FormatFigure(3.6 * tip, "####.0") + " km/h" + br +
           "Ve = " + FormatFigure(2.236936 * tip, "####.0") + " mph" + br +
           "Ve = " + FormatFigure(tip / sound, "0.00") + " mach" + br + br +
           "Note : mach 1 = " + FormatNumber(sound, "000.0", user) + " m/s";
}

std::string PropellerHelpText(const AppState& s) {
    static constexpr const char* kLines[] = {
        "Use arrows <> to scan propellers in automatic limits",
        "* Generic = to be manually edited",
        "* Library = APC, Aeronaut, Graupner, GWS, Mejzlik .. 248 props upto 32x10",
        "Aeronaut .. 0°42mm corresponds to a folding prop 0deg, 42mm head",
        "Brand filtering is available in Preferences menu",
        "Two modes of change management:",
        "* Auto: change the prop to go to Peak eff when changing motor/source",
        "* to keep: try to keep the prop when changing the conditions",
        "Diameter, pitch : units by the menu 'Preferences'",
        "Pitch = 0 corresponds to a no load test",
        "# blades : range = 1 .. 10",
        "Abbott coefficient : depends of the propeller design, range = 0.4 .. 1.5",
        "This coefficient allows to fit experimental results for generic props",
        "K thrust is a second coefficient",
        "n100W is the speed (rpm) corresponding to 100 W power at prop",
        "End blade speed is visible by clicking on <Prop. speed> label",
        "There is a propeller calculator (main menu 'propellers')",
        "It computes Thrust and Power for any rpm speed",
    };
    // The propeller count heads the text; each line follows a line break, indented by 7 spaces
    // when it starts with '*' and by 5 otherwise.
    std::string text = FormatFigure(s.PropCount, "###") + " Propellers";
    for (const char* line : kLines) {
        text += s.LineBreak + std::string(line[0] == '*' ? 7 : 5, ' ') + line;
    }
    return text;
}

} // namespace ziru
