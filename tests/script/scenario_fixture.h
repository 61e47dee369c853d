#pragma once
// Runs scenarios through ziru-script in a working folder of the test's own,
// and reads what they print.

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
protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("ziru_scenario_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "work");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Runs `scenario` as the program started in the working folder (which
    // keeps its files from one run to the next); the JSON lines printed.
    std::vector<JsonValue> run(const std::string& scenario) {
        std::ofstream(dir / "scenario.txt", std::ios::binary) << scenario;
        const std::string command =
            std::string("'") + ZIRU_SCRIPT_EXE + "' --dir '" + (dir / "work").string() + "' '" +
            (dir / "scenario.txt").string() + "' >'" + (dir / "out").string() + "'";
        const int raw = std::system(command.c_str());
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

    // The lines of one kind: "window" for dumps, "message", "CurMotor" for states.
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
// A control's text, or its caption.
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
// A value of a state line, down a path of members.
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
