/*
 * Tests how the project and settings files behave on disk: a missing, empty or freshly written
 * settings file, a project saved and reopened, and writes that cannot finish. Each fixture test
 * runs in its own folder, which mkdtemp creates in SetUp and TearDown removes with all its
 * contents, so files from one test cannot reach another. States come from the shared fixture:
 * startedState gives the loaded defaults and knownState gives chosen values. differences compares
 * two states field by field, and an empty list means they are equal. The date test needs no
 * folder, so it uses plain TEST.
 */
#include "io/documented_defaults.h"
#include "io/file_access.h"
#include "io/project_file.h"
#include "io/settings_file.h"
#include "io/state_file_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sstream>

namespace ziru {
namespace {

namespace fs = std::filesystem;

// The exact text InputIni returns for a settings file it cannot use. Tests compare it verbatim, so
// the wording here and in the reader must match.
const std::string kDamagedSettings = "Zelkari.ini data file is non compatible or corrupted";

// Reads in binary mode so CR LF ends are compared byte for byte. A file that cannot be opened
// gives an empty string, not an error.
std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    // The temporary stream flushes and closes at the end of this statement, so the bytes are on
    // disk before the caller reads the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A fresh working folder per test.
class FilesOnDisk : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the trailing XXXXXX in place. That is why the pattern is kept in a
        // mutable string and passed through data().
        std::string pattern = (fs::temp_directory_path() / "ziru-io-XXXXXX").string();
        // A fatal failure in SetUp skips the test body, so no test runs with an empty folder_.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    // remove_all also clears the .tmp folder that FailedWriteKeepsTheOldFileAndReports creates if
    // that test stops early.
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

TEST_F(FilesOnDisk, MissingSettingsFileKeepsTheDefaultsSilently) {
    AppState s = test::startedState();
    // A first start has no settings file yet, so the read gives no message and changes nothing.
    EXPECT_EQ(InputIni(folder_, s), std::vector<std::string>{});
    EXPECT_EQ(test::differences(s, test::startedState()), std::vector<std::string>{});
}

TEST_F(FilesOnDisk, SettingsComeIntoBeingAtTheFirstWriteAndReadBack) {
    AppState saved = test::knownState();
    EXPECT_EQ(WriteIni(folder_, saved, test::controlsShowing(saved), test::kSaveDay),
              std::vector<std::string>{});
    EXPECT_EQ(bytesOf(folder_ / "Zelkari.ini"),
              WriteStateText(saved, StateFileKind::Settings, test::controlsShowing(saved),
                             test::kSaveDay));
    // A single entry in the folder shows the write left no temporary copy next to the file.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1)
        << "no copy is left beside the file";

    AppState s = test::startedState();
    EXPECT_EQ(InputIni(folder_, s), std::vector<std::string>{});
    AppState expected = saved;
    // A settings read does not restore the external gearbox ratio. It keeps the started value 1
    // instead of the saved 2.5.
    expected.GBratio = 1;
    EXPECT_EQ(test::differences(s, expected), std::vector<std::string>{});
}

TEST_F(FilesOnDisk, EmptySettingsFileIsReportedOnceAndGivesTheDefaults) {
    writeBytes(folder_ / "Zelkari.ini", "");
    AppState s = test::startedState();
    EXPECT_EQ(InputIni(folder_, s), std::vector<std::string>{kDamagedSettings});
    AppState expected = test::startedState();
    // Each line of the settings layout takes its documented default. Fields outside the layout
    // keep their started values.
    for (const LineSpec& row : LayoutOf(StateFileKind::Settings)) {
        test::copyLineValue(row, DocumentedDefaults(), expected);
    }
    EXPECT_EQ(test::differences(s, expected), std::vector<std::string>{});
    EXPECT_EQ(s.Vbat, DocumentedDefaults().Vbat); // a supply to work with, not 0
    EXPECT_GT(s.Vbat, 1);
}

TEST_F(FilesOnDisk, ProjectSavedAndReopenedExactly) {
    AppState saved = test::knownState();
    fs::path path = folder_ / "glider.zlc";
    EXPECT_EQ(WriteProject(path, saved, test::controlsShowing(saved), test::kSaveDay),
              std::vector<std::string>{});
    AppState s = test::startedState();
    EXPECT_EQ(InputProject(path, s), std::vector<std::string>{});
    EXPECT_EQ(test::differences(s, saved), std::vector<std::string>{});
}

TEST_F(FilesOnDisk, MissingProjectIsReportedOnce) {
    AppState s = test::startedState();
    // Unlike the settings message, the project message names no file.
    EXPECT_EQ(InputProject(folder_ / "none.zlc", s),
              std::vector<std::string>{"This data file is non compatible or corrupted"});
    EXPECT_EQ(test::differences(s, test::startedState()), std::vector<std::string>{});
}

// A write that cannot be completed reports it and leaves the file that was
// there as it was. The copy written beside it is blocked here by a folder of
// the same name; a full disk fails the same step.
TEST_F(FilesOnDisk, FailedWriteKeepsTheOldFileAndReports) {
    AppState first = test::knownState();
    AppState second = first;
    // Only Vbat differs, so the second write would change the bytes if it got through.
    second.Vbat = 22.2f;
    MainWindowControls controls = test::controlsShowing(first);
    // Each row pairs a file path with the call that writes it, so one blocked-write check covers
    // both projects and settings.
    struct Row {
        const char* name;
        fs::path path;
        std::function<std::vector<std::string>(const AppState&)> write;
    } rows[] = {
        {"project", folder_ / "a.zlc",
         [&](const AppState& s) {
             return WriteProject(folder_ / "a.zlc", s, controls, test::kSaveDay);
         }},
        {"settings", folder_ / "Zelkari.ini",
         [&](const AppState& s) { return WriteIni(folder_, s, controls, test::kSaveDay); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.write(first), std::vector<std::string>{});
        std::string old = bytesOf(row.path);
        fs::path copy = row.path;
        // The copy's name is the target path plus ".tmp". A directory with that name makes writing
        // the copy fail before the target is touched.
        copy += ".tmp";
        fs::create_directory(copy);

        std::vector<std::string> messages = row.write(second);
        ASSERT_EQ(messages.size(), 1u);
        // rfind at position 0 checks that the message starts with the path and the fixed phrase.
        // The reason that follows is not pinned down.
        EXPECT_EQ(messages[0].rfind(row.path.string() + " could not be written: ", 0), 0u)
            << messages[0];
        EXPECT_EQ(bytesOf(row.path), old);
        // Removing the blocking folder lets the next row write its copy normally.
        fs::remove(copy);
    }
}

TEST_F(FilesOnDisk, WriteIntoAMissingFolderReports) {
    AppState s = test::knownState();
    std::vector<std::string> messages =
        WriteProject(folder_ / "gone" / "a.zlc", s, test::controlsShowing(s), test::kSaveDay);
    EXPECT_EQ(messages.size(), 1u);
    // The failed write reports and does not create the missing folder.
    EXPECT_FALSE(fs::exists(folder_ / "gone"));
}

TEST(FileDate, MonthDayYearWithLeadingZeros) {
    // Month, day and four-digit year, each padded with zeros: 7 March 2024 gives 03-07-2024.
    EXPECT_EQ(FileDateText({2024, 3, 7}), "03-07-2024");
    EXPECT_EQ(FileDateText({1999, 12, 31}), "12-31-1999");
}

} // namespace
} // namespace ziru
