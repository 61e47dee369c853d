/*
 * Checks that the Language line saved in a project chooses the caption set once the project is
 * read back and LanguageIni runs. Each row writes a known state with one language to project text.
 * It then reads that text into a started state whose three captions hold a marker and compares
 * them. Empty or unknown languages give the English texts, the match is case-sensitive, and a set
 * that does not name a caption leaves the marker in place.
 */
#include "io/caption_sets.h"
#include "io/state_file_fixture.h"
#include "io/state_file_reader.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// The language line of an opened project selects the captions at the
// reload; a set leaves the captions it does not name as they were.
TEST(CaptionSets, LanguageLineSelectsTheCaptions) {
    const std::string kept = "(kept)";
    struct Row {
        const char* language;
        std::string airTemp, altitude, peakEff;
    } rows[] = {
        {"", "Air temperature", "Altitude", "Short-time-ON Peakeff @ "},
        {"Klingon", "Air temperature", "Altitude", "Short-time-ON Peakeff @ "},
        {"Français", "Température d'air", "Altitude", "Short-time-ON Peakeff @ "},
        {"Russian", "Température d'air", kept, "Short-time-ON Peakeff @ "},
        {"Czech", "Température d'air", kept, kept},
        {"German", "Luft Temperatur", kept, kept},
        {"german", "Air temperature", "Altitude", "Short-time-ON Peakeff @ "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.language);
        AppState saved = test::knownState();
        saved.Language = row.language;
        std::string text = WriteStateText(saved, StateFileKind::Project,
                                          test::controlsShowing(saved), test::kSaveDay);
        AppState s = test::startedState();
        // The marker shows which captions a language set leaves untouched.
        s.AirTempCaption = s.AltitudeCaption = s.PeakEffCaption = kept;
        // Reading must report no problems before the captions mean anything.
        ASSERT_EQ(ReadStateText(text, s, StateFileKind::Project), std::vector<std::string>{});
        // LanguageIni applies the set for the Language value just read from the file.
        LanguageIni(s);
        EXPECT_EQ(s.AirTempCaption, row.airTemp);
        EXPECT_EQ(s.AltitudeCaption, row.altitude);
        EXPECT_EQ(s.PeakEffCaption, row.peakEff);
    }
}

} // namespace
} // namespace ziru
