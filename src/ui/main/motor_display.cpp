/*
 * Copies the shared state into the main window's controls without changing that state.
 * DisplayGeneralMotor fills the air-data, source, ESC, motor, gearbox and peak-efficiency panels,
 * and computes only the closed-form peak, the motor index and the display conversions.
 * DisplayRatioEtamax colours and captions the efficiency indicator from the current operating
 * point against the warm peak efficiency.
 */
#include "ui/main/motor_display.h"

#include "core/drive.h"
#include "core/formats.h"

#include <algorithm>

namespace ziru {

void DisplayGeneralMotor(MainContext& m) {
    const AppState& s = m.s;
    MainControls& c = m.c;
    const MotorRecord& motor = s.CurMotor;

    c.AirDataFrame->setCaption(s.StdAtmosphere ? "Air data (Intl.Std Atm.)" : "Air data");
    c.AirTempLabel->setCaption(s.AirTempCaption);
    std::string temp = FormatFigure(TempShown(s.UnitTemp, s.Tamb), "##0.#");
    std::string tempUnit = "°" + std::string(LabelOf(s.UnitTemp));
    c.AirTempValue->setCaption(temp);
    c.AirTempUnit->setCaption(tempUnit);
    c.PeakEffFrame->setCaption("Short-time-ON Peakeff @ " + temp + tempUnit);

    c.AltitudeLabel->setCaption("Altitude");
    c.AltitudeValue->setCaption(FormatFigure(AltitudeShown(s.UnitAlt, s.Altitude), "#####0"));
    c.AltitudeUnit->setCaption(std::string(LabelOf(s.UnitAlt)));

    c.DensityLabel->setCaption("Air density             ");
    c.DensityValue->setCaption(FormatFigure(s.AirDensity, "0.####"));
    c.DensityUnit->setCaption("     kg/m3");

    c.VbatText->setText(FormatFigure(s.Vbat, "##.###"));
    c.RibatText->setText(FormatFigure(s.Ribat, "#0.####"));
    c.ImaxESCText->setText(FormatFigure(s.ImaxESC, "###0"));
    c.RiESCText->setText(FormatFigure(s.RiESC, "#0.####"));
    // Iesc is shown multiplied by 1000, so a stored 0.025 reads 25.
    c.IescText->setText(FormatFigure(s.Iesc * 1000.0, "#0.###"));

    // Closed-form peak efficiency of the motor on this supply, for the panel.
    EtaMaxResult closed = EtaMaxAt(s.Vbat, double(motor.Rpp) + s.RiESC, s.IoBat, motor.GearEff);

    c.MotorFrame->setCaption("Motor #" + FormatFigure(s.MotorIndex, "##") + "   " + motor.Style);
    c.RppText->setText(FormatFigure(motor.Rpp, "#0.000#"));
    c.IoText->setText(FormatFigure(s.IoBat, "#0.000"));
    // The no-load voltage field repeats Vbat, with three decimals instead of the supply field's
    // pattern.
    c.VoText->setText(FormatFigure(s.Vbat, "#0.000"));
    // Square of the motor constant (mN.m per square-root watt) per gram of motor.
    double motorIndex = 9.1189e7 / (double(motor.Rpp) * motor.We * double(motor.Kv) * motor.Kv);
    c.MotorIndexLabel->setCaption("Motor index   " + FormatFigure(motorIndex, "##.##"));
    c.KvLabel->setCaption(motor.GearRatio != 1 ? "Kv GB 1:" + FormatFigure(motor.GearRatio, "##.0#")
                                               : "Kv");
    // The shown Kv is divided by the gear ratio. For example, Kv 1000 with ratio 4 reads 250, and
    // the label then names the ratio.
    c.KvText->setText(FormatFigure(double(motor.Kv) / motor.GearRatio, "####0"));
    c.PeakEffLabel->setVisible(true);
    // This label shows the closed-form peak, using the winding resistance plus the ESC's, while
    // PeakEtaValue below shows s.EtaMax from the graph. The two can differ.
    c.PeakEffLabel->setCaption("Peakeff  " + FormatFigure(closed.EtaMax * 100, "##.0") +
                               "% (computed)");
    c.ImaxText->setText(FormatFigure(motor.Imax, "#0.###"));
    c.TimaxText->setText(FormatFigure(motor.Timax, "##0.0#"));

    c.WeUnitLabel->setCaption(std::string(LabelOf(s.UnitMass)));
    double weight = double(motor.We) + motor.AddWeight;
    c.WeText->setText(s.UnitMass == MassUnit::Gram
                          ? FormatFigure(weight, "#####")
                          : FormatFigure(MassShown(s.UnitMass, weight), "###.##"));
    // Only list entry 0 leaves weight, Imax and Timax editable. Every other motor locks them.
    bool custom = c.MotorCombo->index() == 0;
    for (TextBox* field : {c.WeText, c.ImaxText, c.TimaxText}) {
        field->setEnabled(custom);
    }

    c.GBratioText->setText(FormatFigure(s.GBratio, "#0.###"));
    c.GBeffText->setText(FormatFigure(s.GBeff * 100, "##0.#"));

    // The maximum of the short-time curve, as the efficiency graph found it.
    c.PeakEtaValue->setCaption(FormatFigure(s.EtaMax * 100, "##0.#"));
    c.PeakCurrentValue->setCaption(FormatFigure(s.IetaMax, "#0.###"));
    // Peak input power is IetaMax times Vbat, and output is that times EtaMax. For example, 10 A
    // at 12 V with 0.8 gives 120 W in and 96 W out.
    c.PeakPinValue->setCaption(FormatFigure(s.IetaMax * s.Vbat, "###0.#"));
    c.PeakPoutValue->setCaption(FormatFigure(s.EtaMax * s.IetaMax * s.Vbat, "###0.#"));

    // The "w" mark shows only while WarningsOff is 0.
    c.warninglabel->setCaption(s.WarningsOff == 0 ? "w" : "");
}

namespace {

Rgb indicatorColour(double r) {
    // Bands are checked from the top down. For example, r = 95 fails 99 and 97 and lands on blue,
    // and anything below 87 is red.
    if (r >= 99) {
        return {0, 192, 0};
    }
    if (r >= 97) {
        return {192, 192, 0};
    }
    if (r >= 93) {
        return {0, 0, 192};
    }
    if (r >= 87) {
        return {128, 0, 128};
    }
    return {255, 0, 0};
}

// White or black, whichever reads better on `back` (by its luminance).
Rgb textOn(Rgb back) {
    double luminance = 0.299 * back.r + 0.587 * back.g + 0.114 * back.b;
    // For example, the green {0,192,0} has a luminance of about 113 and gets white text, while
    // {192,192,0} is about 170 and gets black.
    return luminance > 140 ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

} // namespace

void DisplayRatioEtamax(MainContext& m) {
    const AppState& s = m.s;
    // Without a valid operating point, the indicator turns grey with black text.
    if (!m.point.valid()) {
        // No operating point: no efficiency to compare.
        m.c.EtaIndicator->setBackColor({192, 192, 192});
        m.c.EtaIndicator->setForeColor({0, 0, 0});
        m.c.EtaIndicator->setCaption("n.a. / etamax");
        return;
    }
    double r = EtaRatioPercent(m.point, s.EtaMaxWarm);
    Rgb back = indicatorColour(r);
    m.c.EtaIndicator->setBackColor(back);
    m.c.EtaIndicator->setForeColor(textOn(back));
    bool propeller = s.PropSource != PropKind::Dummy;
    // With the Dummy propeller kind, the caption is fixed at 0 %, but the colour still comes from
    // r.
    m.c.EtaIndicator->setCaption(propeller ? FormatFigure(r, "#00.0") + " % / etamax"
                                           : " 0 % / etamax");
}

} // namespace ziru
