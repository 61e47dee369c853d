#include "io/state_file_fixture.h"
#include "io/state_file_reader.h"
#include "io/state_file_writer.h"

#include <gtest/gtest.h>
#include <random>

namespace ziru {
namespace {

// Random states written and read back: each of the 58 values comes back bit
// for bit and nothing else in the state changes. The reading state starts
// from the saved one with every file value scrambled, so that a value the
// reader missed shows as a difference.
TEST(StateFileRoundTrip, ProjectRestoresEveryValueExactly) {
    std::mt19937 rng(20240307);
    for (int run = 0; run < 150; ++run) {
        SCOPED_TRACE(run);
        AppState saved = test::knownState();
        test::randomizeLines(saved, StateFileKind::Project, rng);
        std::string text = WriteStateText(saved, StateFileKind::Project,
                                          test::controlsShowing(saved), test::kSaveDay);

        AppState s = saved;
        test::randomizeLines(s, StateFileKind::Project, rng);
        ASSERT_EQ(ReadStateText(text, s, StateFileKind::Project), std::vector<std::string>{});
        ASSERT_EQ(test::differences(s, saved), std::vector<std::string>{}) << text;
    }
}

// The settings file keeps the same values but the title (compared, not
// stored) and the external gearbox ratio (not stored at all).
TEST(StateFileRoundTrip, SettingsRestoreEveryStoredValueExactly) {
    std::mt19937 rng(1348);
    for (int run = 0; run < 150; ++run) {
        SCOPED_TRACE(run);
        AppState saved = test::knownState();
        test::randomizeLines(saved, StateFileKind::Settings, rng);
        saved.GBratio = static_cast<float>(1 + run % 19);
        std::string text = WriteStateText(saved, StateFileKind::Settings,
                                          test::controlsShowing(saved), test::kSaveDay);

        AppState s = saved;
        test::randomizeLines(s, StateFileKind::Settings, rng);
        s.AppTitle = saved.AppTitle;
        s.GBratio = 20.5f;
        ASSERT_EQ(ReadStateText(text, s, StateFileKind::Settings), std::vector<std::string>{});
        AppState expected = saved;
        expected.GBratio = 20.5f;
        ASSERT_EQ(test::differences(s, expected), std::vector<std::string>{}) << text;
    }
}

} // namespace
} // namespace ziru
