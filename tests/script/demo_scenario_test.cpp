// The checked-in scenario on the demonstration window, compared line by line
// with its expected output. ZIRU_REGENERATE_GOLDEN=1 in the environment
// writes the expected file anew instead (see the scenario's header).

#include "script/demo_fixture.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace ziru {
namespace {

const std::string kDir = ZIRU_SCRIPT_TEST_DIR;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in.good()) << "cannot read " << path;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        lines.push_back(line);
    }
    return lines;
}

// Where two lines first differ, with some context, so a failure shows the change.
std::string firstDifference(const std::string& got, const std::string& expected) {
    size_t at = 0;
    while (at < got.size() && at < expected.size() && got[at] == expected[at]) {
        ++at;
    }
    const size_t from = at < 60 ? 0 : at - 60;
    return "at character " + std::to_string(at) + "\n  printed:  ..." + got.substr(from, 160) +
           "\n  expected: ..." + expected.substr(from, 160);
}

TEST(DemoScenario, PrintsTheExpectedLines) {
    DemoProgram program;
    const ScenarioOutcome outcome = runOnDemo(program, readFile(kDir + "/demo_scenario.txt"));
    ASSERT_TRUE(outcome.ok) << describeError(*outcome.error, "demo_scenario.txt");
    const std::string expectedPath = kDir + "/demo_scenario.jsonl";
    if (std::getenv("ZIRU_REGENERATE_GOLDEN")) {
        std::ofstream(expectedPath, std::ios::binary) << outcome.output;
        GTEST_SKIP() << "wrote " << expectedPath;
    }
    const std::vector<std::string> printed = splitLines(outcome.output);
    const std::vector<std::string> expected = splitLines(readFile(expectedPath));
    for (size_t i = 0; i < std::min(printed.size(), expected.size()); ++i) {
        EXPECT_TRUE(printed[i] == expected[i])
            << "output line " << i + 1 << " differs " << firstDifference(printed[i], expected[i]);
    }
    EXPECT_EQ(printed.size(), expected.size());
}

} // namespace
} // namespace ziru
