// The ziru-script program itself, started as a user starts it, against the
// real program start.

#include "script/json_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;

// `status` stays -1 when the process did not exit normally, as run() reports it.
struct ProcessResult {
    int status = -1;
    std::string out, err;
};

// Each test gets its own temporary folder named after the test. It is emptied before the test and
// removed after, so files from an earlier run cannot affect the next one.
class ScriptCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("ziru_script_cli_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Written in binary mode, so the script reaches the program with exactly the line endings
    // given here.
    fs::path write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Runs ziru-script with `args` (already quoted for the shell).
    ProcessResult run(const std::string& args) const {
        // Every path is single-quoted for the shell. Standard output and standard error go to two
        // files in the test folder, which are read back once the command ends.
        const std::string command = std::string("'") + ZIRU_SCRIPT_EXE + "' " + args + " >'" +
                                    (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
        const int raw = std::system(command.c_str());
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, read(dir / "out"), read(dir / "err")};
    }

    fs::path dir;
};

// Starts the program in two ways: with the script as a file argument, or with `--dir` and "-" so
// that the script comes from standard input. Either way, the last two JSON lines are the dump of
// Main and the state.
TEST_F(ScriptCliTest, PrintsTheStartedProgramAsJsonLines) {
    const fs::path scenario = write("tiny.txt", "# the window, then the state\ndump\nstate\n");
    const fs::path work = dir / "work";
    for (const std::string& args :
         {"'" + scenario.string() + "'",
          "--dir '" + work.string() + "' - <'" + scenario.string() + "'"}) {
        SCOPED_TRACE(args);
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.err, "");
        std::istringstream lines(result.out);
        std::vector<testing::JsonValue> json;
        for (std::string line; std::getline(lines, line);) {
            auto value = testing::readJson(line);
            ASSERT_TRUE(value.has_value()) << line.substr(0, 200);
            json.push_back(*value);
        }
        ASSERT_GE(json.size(), 2u);
        EXPECT_EQ(json[json.size() - 2].find("window")->text, "Main");
        EXPECT_NE(json.back().find("CurMotor"), nullptr);
    }
    // Only the `--dir` run names this folder, and it is there afterwards.
    EXPECT_TRUE(fs::is_directory(work));
}

TEST_F(ScriptCliTest, ABadLineFailsAndIsNamed) {
    const fs::path scenario = write("bad.txt", "dump\n\nclick NoSuchCmd\nstate\n");
    const ProcessResult result = run("'" + scenario.string() + "'");
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find(scenario.string() + ":3: cannot carry out \"click NoSuchCmd\": "),
              std::string::npos)
        << result.err;
    EXPECT_EQ(result.out.find("CurMotor"), std::string::npos); // the state line never ran
}

// Three command lines that cannot be used: no arguments, `--dir` with no folder, and a script file
// that does not exist. Each one exits with status 2 and an error that starts with the program's
// name.
TEST_F(ScriptCliTest, AnUnusableCommandLineSaysHowToCallIt) {
    for (const std::string& args : {std::string(), std::string("--dir"),
                                    std::string("'") + (dir / "missing.txt").string() + "'"}) {
        SCOPED_TRACE(args);
        const ProcessResult result = run(args);
        EXPECT_EQ(result.status, 2);
        EXPECT_NE(result.err.find("ziru-script: "), std::string::npos) << result.err;
    }
}

} // namespace
} // namespace ziru
