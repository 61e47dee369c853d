/*
 * Turns the text typed in the preferences fields into air and ratio values kept within their
 * limits, and formats the stored values back into field text. Every parse replaces commas with
 * dots and then reads the leading number, so a text like "12,5 C" gives 12.5.
 */
#include "ui/prefs/air_fields.h"

#include "core/formats.h"
#include "core/limits.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// Altitudes typed in feet are capped at this value before conversion, so a huge foot value cannot
// overflow the conversion's result.
constexpr double kHighestFeet = 32808; // 10000 m

double typed(std::string_view text) {
    return ParseLeadingNumber(ReplaceChar(text, ',', '.'));
}

} // namespace

double TambFromText(std::string_view text, TempUnit unit) {
    return std::clamp(TempTyped(unit, typed(text)), kTambRange.min, kTambRange.max);
}

// Example: 40000 typed in feet is cut to 32808 ft, converted by AltitudeTyped, and the final clamp
// holds the metres within kAltitudeRange.
double AltitudeFromText(std::string_view text, AltUnit unit) {
    double a = typed(text);
    double metres = unit == AltUnit::Metre ? std::min(a, kAltitudeRange.max)
                                           : AltitudeTyped(unit, std::min(a, kHighestFeet));
    return std::clamp(metres, kAltitudeRange.min, kAltitudeRange.max);
}

// The sign is dropped first, so "-1,5" reads as 1.5. A value under the range becomes 0.9 and a
// value over it becomes the range's maximum, each with a two-line message. A value in range gives
// no message.
RatioTyped DPratioFromText(std::string_view text, const std::string& lineBreak) {
    RatioTyped r;
    double x = std::abs(typed(text));
    if (x < kDPratioDefaultRange.min) {
        r.warning = "warning : Propeller diam/pitch too small" + lineBreak + "0.9 will be selected";
        x = 0.9;
    } else if (x > kDPratioDefaultRange.max) {
        r.warning = "warning : Propeller diam/pitch too big" + lineBreak + "2.3 will be selected";
        x = kDPratioDefaultRange.max;
    }
    // The value is stored as the three-decimal form the field shows.
    r.DPratio = FormatReadBack(x, "0.###");
    return r;
}

std::string TambFieldText(const AppState& s) {
    return FormatDot(TempShown(s.UnitTemp, s.Tamb), "##0.#");
}

std::string AltitudeFieldText(const AppState& s) {
    return FormatDot(AltitudeShown(s.UnitAlt, s.Altitude), "#####0");
}

std::string RatioFieldText(double DPratio) {
    return FormatDot(DPratio, "0.###");
}

std::string AirDensityCaption(const AppState& s) {
    return "Air density             " + FormatDot(s.AirDensity, "0.####") + "     kg/m3";
}

} // namespace ziru
