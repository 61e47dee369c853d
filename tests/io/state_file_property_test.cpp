#include "core/state_check.h"
#include "io/state_file_fixture.h"
#include "io/state_file_reader.h"
#include "io/state_file_writer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <random>

namespace ziru {
namespace {

// Texts that a damaged or hand-edited line may hold.
const std::string kOddLines[] = {
    "nan",     "-nan",    "inf",        "-inf",
    "1e999",   "-1e999",  "1e-999",     "3.5e38",
    "-3.5e38", "1e38",    "0",          "-0",
    "-1",      "65536",   "2147483648", "99999999999999999999",
    "0x10",    "1,5",     "12abc",      "",
    " ",       "\"",      "\"\"",       "\"abc",
    "abc\"",   "#TRUE#",  "#FALSE#",    "#true#",
    "\"nan\"", "\"inf\"", "\"1e999\"",  "\"-5\"",
    "library", "PowerIO", "C",          "\t7\t",
    ".5",      "5.",      "+",          "-",
    "e5",
};

// A valid file damaged in one of the ways a file gets damaged.
std::string damaged(std::string text, std::mt19937& rng) {
    std::uniform_int_distribution<size_t> anywhere(0, text.size());
    switch (rng() % 7) {
    case 0: // cut short
        text.resize(anywhere(rng));
        break;
    case 1: // bytes flipped
        for (int n = 1 + rng() % 8; n > 0 && !text.empty(); --n) {
            text[anywhere(rng) % text.size()] ^= static_cast<char>(1u << (rng() % 8));
        }
        break;
    case 2: { // lines replaced by odd ones
        std::vector<std::string> lines = test::fileLines(text);
        for (int n = 1 + rng() % 5; n > 0; --n) {
            lines[rng() % lines.size()] = kOddLines[rng() % std::size(kOddLines)];
        }
        text = test::fileText(lines);
        break;
    }
    case 3: { // a line lost, so every later one moves up
        std::vector<std::string> lines = test::fileLines(text);
        lines.erase(lines.begin() + rng() % lines.size());
        text = test::fileText(lines);
        break;
    }
    case 4: { // a line doubled, so every later one moves down
        std::vector<std::string> lines = test::fileLines(text);
        size_t at = rng() % lines.size();
        lines.insert(lines.begin() + at, lines[at]);
        text = test::fileText(lines);
        break;
    }
    case 5: // quotes taken away
        std::erase(text, '"');
        break;
    default: // random bytes spliced in
        for (int n = 1 + rng() % 64; n > 0; --n) {
            text.insert(anywhere(rng) % (text.size() + 1), 1, static_cast<char>(rng()));
        }
        break;
    }
    return text;
}

std::string randomBytes(std::mt19937& rng) {
    std::string bytes(rng() % 2048, '\0');
    for (char& c : bytes) {
        // Mostly line ends, digits and quotes, so that some lines parse.
        static const char common[] = "\r\n0123456789.-e\"# ";
        c = rng() % 2 ? common[rng() % (sizeof common - 1)] : static_cast<char>(rng());
    }
    return bytes;
}

void expectSound(const AppState& s, const std::vector<std::string>& messages, StateFileKind kind) {
    EXPECT_EQ(NonFiniteFields(s), std::vector<std::string>{});
    for (const LineSpec& row : LayoutOf(kind)) {
        EXPECT_TRUE(HoldsAcceptedValue(row, s)) << row.name;
    }
    EXPECT_LE(s.MotorIndex, s.MotorCount);
    // At most the release message and one report of the damage.
    EXPECT_LE(messages.size(), 2u);
    EXPECT_LE(std::ranges::count(messages, DamagedFileMessage(s, kind)), 1);
}

// Any bytes as a project or as the settings file: no crash, no NaN or
// infinity, and every value of the file within what the program accepts.
TEST(StateFileProperty, AnyBytesLeaveASoundState) {
    const AppState before = test::knownState();
    for (const LineSpec& row : LayoutOf(StateFileKind::Project)) {
        ASSERT_TRUE(HoldsAcceptedValue(row, before)) << row.name;
    }
    std::mt19937 rng(7117);
    for (int run = 0; run < 2000; ++run) {
        SCOPED_TRACE(run);
        StateFileKind kind = run % 2 ? StateFileKind::Project : StateFileKind::Settings;
        AppState saved = before;
        test::randomizeLines(saved, kind, rng);
        std::string text =
            run % 5 == 0
                ? randomBytes(rng)
                : damaged(WriteStateText(saved, kind, test::controlsShowing(saved), test::kSaveDay),
                          rng);
        AppState s = before;
        std::vector<std::string> messages = ReadStateText(text, s, kind);
        expectSound(s, messages, kind);
        if (HasFailure()) {
            FAIL() << "file:\n" << text;
        }
    }
}

} // namespace
} // namespace ziru
