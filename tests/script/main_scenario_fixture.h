#pragma once
// The main window driven end to end by ziru-script, as a user would drive it:
// a scenario run in a fresh program, and what it printed.

#include "core/formats.h"
#include "script/json_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>

namespace ziru::testing {

namespace fs = std::filesystem;

class MainWindowScenario : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ("ziru_main_scenario_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `scenario` in a fresh program; the JSON lines it printed. With
    // `keepFolder` every run of the test shares one working folder,
    // dir / "work", as starts of the program on one computer do.
    std::vector<JsonValue> run(const std::string& scenario, bool keepFolder = false) {
        std::ofstream(dir / "scenario.txt", std::ios::binary) << scenario;
        std::string folder;
        if (keepFolder) {
            fs::create_directories(dir / "work");
            folder = " --dir '" + (dir / "work").string() + "'";
        }
        const std::string command = std::string("'") + ZIRU_SCRIPT_EXE + "'" + folder + " '" +
                                    (dir / "scenario.txt").string() + "' >'" +
                                    (dir / "out").string() + "'";
        int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << scenario;
        std::ifstream out(dir / "out", std::ios::binary);
        std::vector<JsonValue> lines;
        for (std::string line; std::getline(out, line);) {
            std::optional<JsonValue> value = readJson(line);
            EXPECT_TRUE(value.has_value()) << line.substr(0, 200);
            if (value) {
                lines.push_back(*value);
            }
        }
        return lines;
    }

    // The lines of one kind: "window" for dumps, "message", or "CurMotor" for states.
    static std::vector<JsonValue> only(const std::vector<JsonValue>& lines, const char* key) {
        std::vector<JsonValue> found;
        for (const JsonValue& line : lines) {
            if (line.find(key)) {
                found.push_back(line);
            }
        }
        return found;
    }

    fs::path dir;
};

// A property of a control in a dump.
inline const JsonValue& property(const JsonValue& dump, const std::string& control,
                                 const char* name) {
    const JsonValue* c = dump.find("controls")->find(control);
    if (!c || !c->find(name)) {
        throw std::runtime_error("no " + control + "." + name);
    }
    return *c->find(name);
}
inline std::string text(const JsonValue& dump, const std::string& control) {
    const JsonValue* c = dump.find("controls")->find(control);
    return (c->find("text") ? c->find("text") : c->find("caption"))->text;
}
inline int number(const JsonValue& dump, const std::string& control, const char* name) {
    return std::stoi(property(dump, control, name).text);
}
inline double value(const JsonValue& state, std::initializer_list<const char*> path) {
    const JsonValue* v = &state;
    for (const char* key : path) {
        v = v->find(key);
    }
    return std::stod(v->text);
}

} // namespace ziru::testing
