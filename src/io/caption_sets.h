#pragma once
// The interface languages: a language name, stored in the settings file and
// in projects, selects one of five caption sets. A set changes only the
// captions below; everything else stays in English.

#include "core/globals.h"

namespace ziru {

// Applies Language: "Français", "Russian", "Czech" and "German" select their
// sets; any other text, the empty one included, selects English.
void LanguageIni(AppState& s);

// Each set writes AirTempCaption, AltitudeCaption and PeakEffCaption, or
// only some of them; the others keep their previous texts.
void EnglishLabels(AppState& s);
void FrenchLabels(AppState& s);
void RussianLabels(AppState& s);
void CzechLabels(AppState& s);
void GermanLabels(AppState& s);

} // namespace ziru
