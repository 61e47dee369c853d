// The desktop program under a comma-decimal locale: Qt takes the process
// locale from the environment at start, and the program must show the same
// figures and hold the same state for the same inputs as under C. Each run
// is a child process of its own, as each start of the program is.

#include "qt/qt_host.h"
#include "script/dump_json.h"
#include "script/state_json.h"
#include "toolkit/controls.h"
#include "toolkit/recording_dialogs.h"
#include "ui/main/program.h"

#include <QApplication>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;

// Starts the program under `locale`, types numbers into it and writes the
// main window and the state to `out`. Runs in the child.
[[noreturn]] void runProgram(const char* locale, const fs::path& work, const fs::path& out) {
    setenv("LC_ALL", locale, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int argc = 1;
    char name[] = "ziru";
    char* argv[] = {name, nullptr};
    QApplication qt(argc, argv);
    QtHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    AppState state;
    Program program(state, app, ProgramOptions{work.string()});
    program.start();
    Window& main = *app.find("Main");
    auto enter = [&](const char* field, const char* text) {
        auto* box = main.find<TextBox>(field);
        box->userType(text);
        box->userEnter();
    };
    enter("VbatText", "12.6");
    enter("RibatText", "0,015");
    enter("KvText", "950.5");
    enter("GBeffText", "97,5");
    main.find<OptionButton>("OptionProp(0)")->userClick();
    enter("PdiamText", "10,5");
    std::ofstream file(out, std::ios::binary);
    // What the process really ran under: the test fails if the locale is missing.
    file << std::setlocale(LC_NUMERIC, nullptr) << '\n'
         << windowJson(main) << '\n'
         << stateJson(state) << '\n';
    file.close();
    std::_Exit(0);
}

std::string runUnder(const char* locale) {
    const fs::path dir =
        fs::path(::testing::TempDir()) / ("ziru_qt_locale_" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "work");
    pid_t child = fork();
    if (child == 0) {
        runProgram(locale, dir / "work", dir / "out");
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << locale;
    std::ostringstream out;
    out << std::ifstream(dir / "out", std::ios::binary).rdbuf();
    fs::remove_all(dir);
    return out.str();
}

TEST(QtLocale, SameFiguresAndStateUnderEveryLocale) {
    std::string c = runUnder("C");
    ASSERT_EQ(c.substr(0, 2), "C\n");
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        std::string other = runUnder(locale);
        ASSERT_EQ(other.substr(0, other.find('\n')), locale) << "locale not installed";
        EXPECT_EQ(other.substr(other.find('\n')), c.substr(c.find('\n')));
    }
}

} // namespace
} // namespace ziru
