// The scenario runner takes the process locale from the environment as the
// desktop program does; the same scenario prints the same figures and the
// same state under a comma-decimal locale as under C.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

namespace ziru {
namespace {

namespace fs = std::filesystem;

// Typed numbers with a point, with a comma, with an exponent; a motor, a
// pack, a propeller kind: everything that parses or formats a number.
constexpr const char* kScenario = R"(type VbatText 12.6
enter VbatText
type RibatText 0,015
enter RibatText
type KvText 950.5
enter KvText
type IescText 2e1
enter IescText
type GBeffText 97,5
enter GBeffText
select PackCombo 2
scroll ScrollPack 4
click OptionProp(0)
type PdiamText 10,5
enter PdiamText
select MotorCombo 12
dump Main
state
)";

std::string runUnder(const std::string& locale) {
    // The same working folder each time: the path label shows it.
    const fs::path dir =
        fs::path(::testing::TempDir()) /
        ("ziru_locale_" +
         std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    const fs::path work = dir / "work";
    fs::remove_all(dir);
    fs::create_directories(work);
    std::ofstream(dir / "scenario.txt", std::ios::binary) << kScenario;
    const std::string command = "LC_ALL=" + locale + " '" + ZIRU_SCRIPT_EXE + "' --dir '" +
                                work.string() + "' '" + (dir / "scenario.txt").string() + "' >'" +
                                (dir / "out").string() + "' 2>'" + (dir / "err").string() + "'";
    int raw = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << locale;
    std::ostringstream out;
    out << std::ifstream(dir / "out", std::ios::binary).rdbuf();
    std::ostringstream err;
    err << std::ifstream(dir / "err", std::ios::binary).rdbuf();
    // A locale the system lacks would silently leave the runner in C.
    EXPECT_EQ(err.str().find("locale"), std::string::npos) << err.str();
    fs::remove_all(dir);
    return out.str();
}

TEST(LocaleScenario, SameFiguresAndStateUnderEveryLocale) {
    const std::string c = runUnder("C");
    ASSERT_NE(c.find("\"window\": \"Main\""), std::string::npos);
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8"}) {
        SCOPED_TRACE(locale);
        EXPECT_EQ(runUnder(locale), c);
    }
}

} // namespace
} // namespace ziru
