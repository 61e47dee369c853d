#pragma once
// Scenarios run by ziru-script as a user would run them, and readers of what
// it printed: dumps, messages and states.

#include "script/json_reader.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace ziru::testing {

class ScenarioTest : public ::testing::Test {
public:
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
    static std::vector<std::string> messages(const std::vector<JsonValue>& lines) {
        std::vector<std::string> texts;
        for (const JsonValue& line : only(lines, "message")) {
            texts.push_back(line.find("message")->text);
        }
        return texts;
    }

protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("ziru_scenario_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "work");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs `scenario` and returns the JSON lines it printed. A fresh program
    // in a fresh folder, or with `keepFolder` in the folder `workDir()` that
    // the earlier runs of this test left (its settings file included).
    std::vector<JsonValue> run(const std::string& scenario, bool keepFolder = false) {
        std::ofstream(dir / "scenario.txt", std::ios::binary) << scenario;
        std::string command = std::string("'") + ZIRU_SCRIPT_EXE + "' ";
        if (keepFolder) {
            command += "--dir '" + workDir().string() + "' ";
        }
        command += "'" + (dir / "scenario.txt").string() + "' >'" + (dir / "out").string() + "'";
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

    std::filesystem::path workDir() const { return dir / "work"; }

    std::filesystem::path dir;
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
    if (!c) {
        throw std::runtime_error("no " + control);
    }
    return (c->find("text") ? c->find("text") : c->find("caption"))->text;
}
inline int number(const JsonValue& dump, const std::string& control, const char* name) {
    return std::stoi(property(dump, control, name).text);
}
inline bool flag(const JsonValue& dump, const std::string& control, const char* name) {
    return property(dump, control, name).boolean;
}
// A value of a state line, down a path of members ("CurMotor", "Kv").
inline const JsonValue& member(const JsonValue& state, std::initializer_list<const char*> path) {
    const JsonValue* v = &state;
    for (const char* key : path) {
        v = v->find(key);
        if (!v) {
            throw std::runtime_error(std::string("no state member ") + key);
        }
    }
    return *v;
}
inline double value(const JsonValue& state, std::initializer_list<const char*> path) {
    return std::stod(member(state, path).text);
}

} // namespace ziru::testing
