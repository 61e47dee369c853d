/*
 * Tests a dialog double that records every message, question and file box and answers from queued
 * values, and the text helpers that turn line breaks into plain newlines and split file filter
 * strings. The first test checks the order of what is shown and recorded. It also checks that
 * empty queues fall back to No and to an empty path.
 */
#include "toolkit/dialog_text.h"
#include "toolkit/recording_dialogs.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(RecordingDialogs, RecordsEveryBoxAndAnswersFromTheQueues) {
    RecordingDialogs dialogs;
    std::vector<std::string> shown;
    // onShown fires for every kind of box, so shown collects all five texts in call order.
    dialogs.onShown = [&](const DialogRecord& r) { shown.push_back(r.text); };
    dialogs.queueAnswer(true);
    dialogs.queueFile("/tmp/a.zlc");

    dialogs.message("warning : Vbat < 1 V");
    EXPECT_TRUE(dialogs.ask("Clear?"));
    // The one queued true was used up by the first ask, so this ask falls back to false and its
    // record is marked not queued.
    EXPECT_FALSE(dialogs.ask("Again?")) << "no answer queued: No";
    EXPECT_EQ(dialogs.chooseFile(FileMode::Save, "all (*.zlc)|*.zlc", "Save"), "/tmp/a.zlc");
    // The title is what gets recorded as the box text, whatever the mode, which is why shown lists
    // "Save" twice.
    EXPECT_EQ(dialogs.chooseFile(FileMode::Open, "all (*.zlc)|*.zlc", "Save"), "")
        << "no file queued: cancelled";

    EXPECT_EQ(shown, (std::vector<std::string>{"warning : Vbat < 1 V", "Clear?", "Again?", "Save",
                                               "Save"}));
    const std::vector<DialogRecord>& r = dialogs.records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_TRUE(r[1].queued);
    EXPECT_FALSE(r[2].queued);
    EXPECT_EQ(r[3].filter, "all (*.zlc)|*.zlc");
    EXPECT_EQ(r[3].mode, FileMode::Save);
    EXPECT_FALSE(r[4].queued);
    // messages() keeps only plain message boxes, not questions or file boxes.
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{"warning : Vbat < 1 V"});
}

TEST(DialogText, LineBreaksBecomeOneNewlineEach) {
    struct Case {
        const char* name;
        std::string text;
        const char* shown;
    };
    // Each "\n\r" or "\r\n" pair becomes one newline, and a lone "\n" or "\r" becomes one newline
    // too.
    const Case cases[] = {
        {"two lines", "warning : Vbat < 1 V\n\rVbat = 1 V", "warning : Vbat < 1 V\nVbat = 1 V"},
        {"ends with a line break", "low\n\r", "low\n"},
        {"empty line between", "a\n\r\n\rb", "a\n\nb"},
        {"platform pair", "a\r\nb", "a\nb"},
        {"lone characters", "a\nb\rc", "a\nb\nc"},
        {"no break", "plain", "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(plainLineBreaks(c.text), c.shown);
    }
}

TEST(DialogText, FileFilterPairsDescriptionsAndPatterns) {
    using E = FileFilterEntry;
    // Fields split on '|' and alternate description and pattern; within one pattern field,
    // patterns split on ';'.
    EXPECT_EQ(parseFileFilter("all (*.zlc)|*.zlc"), (std::vector<E>{{"all (*.zlc)", {"*.zlc"}}}));
    EXPECT_EQ(parseFileFilter("Projects|*.zlc;*.ZLC|All files|*.*"),
              (std::vector<E>{{"Projects", {"*.zlc", "*.ZLC"}}, {"All files", {"*.*"}}}));
    // Empty text and a description with no pattern after it both give no entries.
    EXPECT_EQ(parseFileFilter(""), std::vector<E>{});
    EXPECT_EQ(parseFileFilter("dangling"), std::vector<E>{});
}

} // namespace
} // namespace ziru
