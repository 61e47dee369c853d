// A warning whose condition lasts shows one box when it starts; while it
// lasts the figure it concerns is marked, with the message as its tooltip.

#include "scenario_fixture.h"

#include <algorithm>

namespace ziru {
namespace {

using testing::JsonValue;
using testing::property;
using testing::text;
using WarningMarks = testing::ScenarioTest;

// What one step of a scenario showed: the boxes it opened and the window
// after it (each step ends with a dump).
struct Step {
    std::vector<std::string> boxes;
    JsonValue dump;
};

std::vector<Step> steps(const std::vector<JsonValue>& lines) {
    std::vector<Step> found(1);
    for (const JsonValue& line : lines) {
        if (const JsonValue* message = line.find("message")) {
            found.back().boxes.push_back(message->text);
        } else if (line.find("window")) {
            found.back().dump = line;
            found.emplace_back();
        }
    }
    found.pop_back();
    return found;
}

const std::vector<std::string> kMarked = {"255", "200", "120"};

std::vector<std::string> colour(const JsonValue& dump, const std::string& field) {
    std::vector<std::string> rgb;
    for (const JsonValue& c : property(dump, field, "backColor").items) {
        rgb.push_back(c.text);
    }
    return rgb;
}

bool marked(const JsonValue& dump, const std::string& field) {
    return colour(dump, field) == kMarked;
}

const std::string kDrop = "Battery voltage drop seems important, check its internal resistance";

TEST_F(WarningMarks, BatteryDropBoxOnceWhileItLastsAndTheVoltageMarked) {
    // A weak supply: from about the fifth generic propeller up the battery sags.
    std::vector<Step> s =
        steps(run("click OptionProp(0)\ntype RibatText 0.12\nenter RibatText\ndump Main\n"
                  "scroll ScrollProp 1\ndump Main\n"                   // 0: no drop
                  "scroll ScrollProp 6\ndump Main\n"                   // 1: drop starts
                  "scroll ScrollProp 8\ndump Main\n"                   // 2: lasts
                  "type RibatText 0.115\nenter RibatText\ndump Main\n" // 3
                  "select MotorCombo 1\ndump Main\n"                   // 4: same motor
                  "scroll ScrollProp 1\ndump Main\n"                   // 5: ends
                  "scroll ScrollProp 7\ndump Main\n"));                // 6: starts again
    ASSERT_EQ(s.size(), 8u);
    s.erase(s.begin()); // the setting up
    const std::vector<std::vector<std::string>> boxes = {{}, {kDrop}, {}, {}, {}, {}, {kDrop}};
    const bool drop[] = {false, true, true, true, true, false, true};
    for (size_t i = 0; i < s.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].boxes, boxes[i]);
        EXPECT_EQ(marked(s[i].dump, "VmotText"), drop[i]);
        EXPECT_EQ(property(s[i].dump, "VmotText", "tooltip").text, drop[i] ? kDrop : "");
        EXPECT_FALSE(marked(s[i].dump, "TempText"));
    }
    // Cleared, the field has its own colour again.
    EXPECT_EQ(colour(s[5].dump, "VmotText"), colour(s[0].dump, "VmotText"));
}

TEST_F(WarningMarks, HotMotorMarksTheTemperature) {
    std::vector<Step> s = steps(run("click OptionProp(0)\ntype TimeMotOnText 30\n"
                                    "enter TimeMotOnText\ntype VbatText 15\nenter VbatText\n"
                                    "scroll ScrollProp 10\ndump Main\n"
                                    "scroll ScrollProp 1\ndump Main\n"));
    ASSERT_EQ(s.size(), 2u);
    ASSERT_TRUE(marked(s[0].dump, "TempText"));
    EXPECT_EQ(property(s[0].dump, "TempText", "tooltip").text.rfind("Motor temperature seems", 0),
              0u);
    EXPECT_FALSE(marked(s[1].dump, "TempText"));
    EXPECT_EQ(property(s[1].dump, "TempText", "tooltip").text, "");
}

TEST_F(WarningMarks, CurrentAboveTheLimitsIsMarkedWithoutABox) {
    std::vector<Step> s = steps(run("click OptionProp(0)\nscroll ScrollProp 10\n"
                                    "type ImaxESCText 10\nenter ImaxESCText\ndump Main\n"
                                    "type ImaxESCText 60\nenter ImaxESCText\ndump Main\n"));
    ASSERT_EQ(s.size(), 2u);
    EXPECT_TRUE(marked(s[0].dump, "ImText"));
    EXPECT_NE(
        property(s[0].dump, "ImText", "tooltip").text.find("Current above the ESC's Imax (10 A)"),
        std::string::npos);
    for (const Step& step : s) {
        EXPECT_TRUE(std::ranges::none_of(step.boxes, [](const std::string& b) {
            return b.find("Current above") != std::string::npos;
        }));
    }
    EXPECT_EQ(property(s[1].dump, "ImText", "tooltip").text.find("ESC"), std::string::npos);
}

} // namespace
} // namespace ziru
