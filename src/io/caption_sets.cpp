/*
 * Sets the interface captions from the Language setting: LanguageIni picks one set by exact,
 * case-sensitive name, and that set assigns its captions into the state.
 */
#include "io/caption_sets.h"

namespace ziru {
namespace {

const char kFrenchAirTemp[] = "Température d'air";
const char kPeakEff[] = "Short-time-ON Peakeff @ ";

} // namespace

void LanguageIni(AppState& s) {
    if (s.Language == "Français") {
        FrenchLabels(s);
    } else if (s.Language == "Russian") {
        RussianLabels(s);
    } else if (s.Language == "Czech") {
        CzechLabels(s);
    } else if (s.Language == "German") {
        GermanLabels(s);
    } else {
        EnglishLabels(s);
    }
}

void EnglishLabels(AppState& s) {
    s.AirTempCaption = "Air temperature";
    s.AltitudeCaption = "Altitude";
    s.PeakEffCaption = kPeakEff;
}

void FrenchLabels(AppState& s) {
    s.AirTempCaption = kFrenchAirTemp;
    s.AltitudeCaption = "Altitude";
    s.PeakEffCaption = kPeakEff;
}

// The Russian and Czech sets were never translated and carry the French
// air-temperature caption.
void RussianLabels(AppState& s) {
    // AltitudeCaption keeps the text the previous set wrote.
    s.AirTempCaption = kFrenchAirTemp;
    s.PeakEffCaption = kPeakEff;
}

// Only the air-temperature caption changes, so switching from French to Czech leaves the French
// altitude and peak-efficiency captions in place.
void CzechLabels(AppState& s) {
    s.AirTempCaption = kFrenchAirTemp;
}

void GermanLabels(AppState& s) {
    s.AirTempCaption = "Luft Temperatur";
}

} // namespace ziru
