// The pins file beside a project: written and read back to the same
// setups; a damaged file or pin never stops the project from opening.

#include "compare/pins_file.h"
#include "compare_fixture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ziru {
namespace {

// Motor 5 at 11.1 V and at 14.8 V, and motor 12 at 7.4 V.
PinList threePins() {
    PinList pins;
    pins.pin(PinOf(5, 11.1f));
    pins.pin(PinOf(5, 14.8f));
    pins.pin(PinOf(12, 7.4f));
    return pins;
}

// Writing the pins to JSON and reading them back must keep the labels, the motor, the propeller
// diameter, the voltage and every figure value exactly, with no message.
TEST(PinsFile, ReadsBackTheSameSetupsAndFigures) {
    const PinList pins = threePins();
    const PinsRead read = ReadPinsJson(PinsJson(pins), ChosenSetup(1, 11.1f));
    EXPECT_TRUE(read.messages.empty());
    ASSERT_EQ(read.pins.pins().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const PinnedSetup& a = pins.pins()[i];
        const PinnedSetup& b = read.pins.pins()[i];
        EXPECT_EQ(b.label, a.label);
        EXPECT_EQ(b.setup.motor, a.setup.motor);
        EXPECT_EQ(b.setup.prop.Diameter, a.setup.prop.Diameter);
        EXPECT_EQ(b.setup.Vbat, a.setup.Vbat);
        for (size_t f = 0; f < a.figures.size(); ++f) {
            EXPECT_EQ(b.figures[f].value, a.figures[f].value) << a.figures[f].name;
        }
    }
}

// Each damaged file therefore differs from a valid three-pin file in its first pin only.
std::string withFirstPin(const std::function<void(nlohmann::json&)>& edit) {
    nlohmann::json doc = nlohmann::json::parse(PinsJson(threePins()));
    edit(doc["pins"][0]);
    return doc.dump();
}

// Every case gives exactly one message. Damage to the whole file keeps no pins, while a bad first
// pin leaves out only that pin and keeps the other 2 of 3; pins are numbered from 1 in the
// messages. The deeply nested case is one array inside "pins", so it is reported as pin 1 being no
// setup rather than the whole file failing to read.
TEST(PinsFile, DamageLeavesOutWhatItTouchesWithAMessage) {
    struct Row {
        const char* name;
        std::string text;
        size_t pins;
        const char* message; // the start of the one message
    };
    const Row rows[] = {
        {"not json", "{\"pins\": [", 0, "The pinned setups of this project could not be read"},
        {"other json", "[1, 2]", 0, "The pinned setups of this project could not be read"},
        {"empty", "", 0, "The pinned setups of this project could not be read"},
        {"battery beyond any pack", withFirstPin([](auto& p) { p["Vbat"] = 1e9; }), 2,
         "Pinned setup 1 is left out: impossible value for Vbat"},
        {"Kv as text", withFirstPin([](auto& p) { p["motor"]["Kv"] = "fast"; }), 2,
         "Pinned setup 1 is left out: no number for Kv"},
        {"no propeller", withFirstPin([](auto& p) { p.erase("prop"); }), 2,
         "Pinned setup 1 is left out: no motor or propeller"},
        {"unknown kind", withFirstPin([](auto& p) { p["PropSource"] = "magic"; }), 2,
         "Pinned setup 1 is left out: unknown propeller kind"},
        {"a pin that is no object", withFirstPin([](auto& p) { p = 3; }), 2,
         "Pinned setup 1 is left out: not a setup"},
        {"nested deeper than any parser's stack",
         "{\"format\": \"ziru-pins\", \"pins\": [" + std::string(100000, '[') +
             std::string(100000, ']') + "]}",
         0, "Pinned setup 1 is left out: not a setup"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PinsRead read = ReadPinsJson(row.text, ChosenSetup(1, 11.1f));
        EXPECT_EQ(read.pins.pins().size(), row.pins);
        ASSERT_EQ(read.messages.size(), 1u);
        EXPECT_EQ(read.messages[0].rfind(row.message, 0), 0u) << read.messages[0];
    }
}

// Copies of the first two pins make five pins. Four are kept, and a single message says so.
TEST(PinsFile, KeepsTheFirstFourPins) {
    nlohmann::json doc = nlohmann::json::parse(PinsJson(threePins()));
    doc["pins"].push_back(doc["pins"][0]);
    doc["pins"].push_back(doc["pins"][1]);
    const PinsRead read = ReadPinsJson(doc.dump(), ChosenSetup(1, 11.1f));
    EXPECT_EQ(read.pins.pins().size(), 4u);
    EXPECT_EQ(read.messages, std::vector<std::string>{"Only the first 4 pinned setups are kept."});
}

// Each test gets its own temporary directory, named from the run's random seed and the test name.
// TearDown removes the directory with everything in it.
class PinsOnDisk : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("ziru-pins-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
        project_ = dir_ / "plane.zlc";
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::filesystem::path dir_, project_;
};

// The pins file is the project path with ".pins" appended, and an empty result from WritePins
// means the write succeeded. Writing an empty list deletes the file. With no file, reading gives
// no pins and, unlike a damaged file, no message.
TEST_F(PinsOnDisk, WrittenBesideTheProjectAndRemovedWithTheLastPin) {
    EXPECT_EQ(PinsPath(project_), dir_ / "plane.zlc.pins");
    EXPECT_TRUE(WritePins(project_, threePins()).empty());
    EXPECT_EQ(ReadPins(project_, ChosenSetup(1, 11.1f)).pins.pins().size(), 3u);
    EXPECT_TRUE(WritePins(project_, PinList{}).empty());
    EXPECT_FALSE(std::filesystem::exists(PinsPath(project_)));
    const PinsRead none = ReadPins(project_, ChosenSetup(1, 11.1f));
    EXPECT_TRUE(none.pins.empty());
    EXPECT_TRUE(none.messages.empty());
}

// A file of 300 KiB of spaces is refused because of its size: no pins, and one message saying "too
// large".
TEST_F(PinsOnDisk, AHugeFileIsNotRead) {
    std::ofstream(PinsPath(project_)) << std::string(300 * 1024, ' ');
    const PinsRead read = ReadPins(project_, ChosenSetup(1, 11.1f));
    EXPECT_TRUE(read.pins.empty());
    ASSERT_EQ(read.messages.size(), 1u);
    EXPECT_NE(read.messages[0].find("too large"), std::string::npos);
}

} // namespace
} // namespace ziru
