/*
 * Tests the user preferences file: the text form reads back to the same two flags, lines the
 * reader cannot use leave earlier values as they were, and the file written into a folder is read
 * by a fresh state, while a folder that does not exist yields a message.
 */
#include "io/user_prefs_file.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;

TEST(UserPrefsFile, TextReadsBackToTheSamePreferences) {
    AppState saved;
    saved.WarningsOff = 1;
    saved.BlackOnWhite = 1;
    // One "name=value" line per preference, each ending in a newline, WarningsOff first.
    EXPECT_EQ(UserPrefsText(saved), "WarningsOff=1\nBlackOnWhite=1\n");
    AppState s;
    ReadUserPrefsText(UserPrefsText(saved), s);
    EXPECT_EQ(s.WarningsOff, 1);
    EXPECT_EQ(s.BlackOnWhite, 1);
}

TEST(UserPrefsFile, LinesThatCannotBeUsedArePassedOver) {
    AppState s;
    s.WarningsOff = 1;
    // Of these lines only "BlackOnWhite= 1 " is taken, with spaces around the value and the CRLF
    // ending tolerated; the note, the WarningsOff line with 2, the unknown name, the line without
    // "=", the line without a name and "0x" are all passed over.
    ReadUserPrefsText("# a note\r\nWarningsOff = 2\nBlackOnWhite= 1 \r\nUnknown=1\nWarningsOff\n"
                      "=0\nBlackOnWhite=0x",
                      s);
    EXPECT_EQ(s.WarningsOff, 1);
    EXPECT_EQ(s.BlackOnWhite, 1);
    // A last line with no newline is still read.
    ReadUserPrefsText("WarningsOff=0", s);
    EXPECT_EQ(s.WarningsOff, 0);
}

TEST(UserPrefsFile, WrittenBesideTheSettingsAndReadAtTheNextStart) {
    std::string pattern = (fs::temp_directory_path() / "ziru-prefs-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in the buffer with a unique name and creates that folder.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path folder = pattern;
    AppState s;
    ReadUserPrefs(folder, s); // no file yet: the defaults stay
    EXPECT_EQ(s.WarningsOff, 0);
    s.WarningsOff = 1;
    // An empty list of messages means the write succeeded.
    EXPECT_TRUE(WriteUserPrefs(folder, s).empty());
    EXPECT_TRUE(fs::exists(folder / "Zelkari.prefs"));
    AppState next;
    ReadUserPrefs(folder, next);
    EXPECT_EQ(next.WarningsOff, 1);
    // A folder that cannot be written: the user is told.
    const std::vector<std::string> failed = WriteUserPrefs(folder / "missing", s);
    // The failure gives exactly one message, naming the file.
    ASSERT_EQ(failed.size(), 1u);
    EXPECT_NE(failed[0].find("Zelkari.prefs could not be written"), std::string::npos);
    fs::remove_all(folder);
}

} // namespace
} // namespace ziru
