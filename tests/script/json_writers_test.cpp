/*
 * Checks the JSON writers the script runner prints with: JsonLine for strings and numbers,
 * dialogJson, windowJson and stateJson. Most results are compared as exact text and also parsed
 * back with the strict readJson, so a case passes only when the text matches and is valid JSON.
 * Table rows go through SCOPED_TRACE, so a failing row is reported by its name.
 */
#include "core/state_fields.h"
#include "script/dialog_json.h"
#include "script/dump_json.h"
#include "script/json_line.h"
#include "script/json_reader.h"
#include "script/state_json.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"

#include <charconv>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <type_traits>

namespace ziru {
namespace {

using testing::JsonValue;
using testing::readJson;

// The name does two jobs: it labels a failure, and any row whose name contains "replaced" skips
// the read-back check, because its output holds replacement bytes instead of the input.
struct StringCase {
    const char* name;
    std::string_view text;
    std::string_view json;
};

// The rows show how invalid UTF-8 is replaced: a cut sequence (E2 82) becomes one replacement even
// before a letter, while the overlong C0 AF becomes two and the surrogate ED A0 80 becomes three.
// The control-character row is built with an explicit length of 3 so that its trailing NUL byte is
// kept in the input.
const StringCase kStrings[] = {
    {"plain", "Vbat", R"("Vbat")"},
    {"empty", "", R"("")"},
    {"quote and backslash", R"(say "12\3")", R"("say \"12\\3\"")"},
    {"line break of a message", "line 1\n\rline 2", R"("line 1\n\rline 2")"},
    {"tab, backspace, form feed", "a\tb\bc\fd", R"("a\tb\bc\fd")"},
    {"other control characters", std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
    {"delete is no control character", "\x7f", "\"\x7f\""},
    {"UTF-8 passed through",
     "20 \xC2\xB0"
     "C, 5 \xE2\x82\xAC, \xF0\x9F\x9A\x80",
     "\"20 \xC2\xB0"
     "C, 5 \xE2\x82\xAC, \xF0\x9F\x9A\x80\""},
    {"Latin-1 byte replaced",
     "20 \xB0"
     "C",
     "\"20 \xEF\xBF\xBD"
     "C\""},
    {"cut sequence replaced once", "\xE2\x82", "\"\xEF\xBF\xBD\""},
    {"cut sequence before a letter replaced once",
     "\xE2\x82"
     "A",
     "\"\xEF\xBF\xBD"
     "A\""},
    {"overlong form replaced", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
    {"surrogate replaced", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
};

TEST(JsonLine, EscapesStrings) {
    for (const StringCase& row : kStrings) {
        SCOPED_TRACE(row.name);
        // JsonLine is handed a std::string built from the row's string_view, so the embedded NUL
        // of the control-character row gets through.
        const std::string json = JsonLine(std::string(row.text));
        EXPECT_EQ(json, row.json);
        const auto read = readJson(json);
        ASSERT_TRUE(read.has_value()) << json;
        // The rows without a replacement must read back to exactly the input bytes, which proves
        // the escapes are reversible.
        if (std::string_view(row.name).find("replaced") == std::string_view::npos) {
            EXPECT_EQ(read->text, row.text); // reads back to the very text
        }
    }
}

struct NumberCase {
    const char* name;
    std::string json;
    std::string_view expected;
};

// Floats are wrapped in JsonFloat so they are written at float precision; every other type goes
// straight to JsonLine. For example, 0.1f gives "0.1", but the same value widened to double gives
// "0.10000000149011612".
std::string numberJson(auto value) {
    if constexpr (std::is_same_v<decltype(value), float>) {
        return JsonLine(JsonFloat(value));
    } else {
        return JsonLine(value);
    }
}

TEST(JsonLine, WritesTheShortestFormOfTheStoredPrecision) {
    // NaN and infinity have no JSON number form and must come out as null, which readJson still
    // accepts.
    const NumberCase rows[] = {
        {"whole float", numberJson(105.0f), "105"},
        {"float 0.1 is not its double expansion", numberJson(0.1f), "0.1"},
        {"float 0.99", numberJson(0.99f), "0.99"},
        {"float power constant", numberJson(1.9656e-7f), "1.9656e-07"},
        {"double 0.1", numberJson(0.1), "0.1"},
        {"double of a float keeps its digits", numberJson(static_cast<double>(0.1f)),
         "0.10000000149011612"},
        {"double third", numberJson(1.0 / 3), "0.3333333333333333"},
        {"large double", numberJson(1e21), "1e+21"},
        {"negative zero", numberJson(-0.0), "-0"},
        {"negative float", numberJson(-12.5f), "-12.5"},
        {"NaN has no JSON form", numberJson(std::numeric_limits<double>::quiet_NaN()), "null"},
        {"infinity has no JSON form", numberJson(std::numeric_limits<float>::infinity()), "null"},
    };
    for (const NumberCase& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.json, row.expected);
        // Forms such as "1e+21", "-0" and "1.9656e-07" must also be accepted by the strict reader,
        // not only match the expected text.
        EXPECT_TRUE(readJson(row.json).has_value());
    }
}

// from_chars parses at T's own precision and must use up the whole text. Getting back exactly
// `value` shows that the shortest form still round-trips, for float and double alike.
template <class T>
void expectReadsBack(T value) {
    const std::string json = numberJson(value);
    T back = 0;
    const auto result = std::from_chars(json.data(), json.data() + json.size(), back);
    ASSERT_EQ(result.ptr, json.data() + json.size()) << json;
    EXPECT_EQ(back, value) << json;
    EXPECT_TRUE(readJson(json).has_value()) << json;
}

// Each value is tried as a double, negated, as a float, and as the next float toward 1e30f, so
// digits cut too short would show. For example, 1e-300 as a float is 0, and its neighbour is the
// smallest subnormal float.
TEST(JsonLine, NumbersReadBackToTheSameValue) {
    // Values of the sort the state holds, with awkward binary expansions.
    for (double v : {0.001, 1.6667, 18.0, 1e-300, 6.02e23, 273.15, 0.78, 1e-7, 123456789.123}) {
        SCOPED_TRACE(v);
        expectReadsBack(v);
        expectReadsBack(-v);
        expectReadsBack(static_cast<float>(v));
        expectReadsBack(std::nextafter(static_cast<float>(v), 1e30f));
    }
}

// A message keeps its escaped quotes and "\n\r", and a question writes its bool answer as "yes" or
// "no".
TEST(DialogJson, WritesMessagesAndQuestions) {
    const auto record = [](DialogRecord::Kind kind, std::string text) {
        DialogRecord r;
        r.kind = kind;
        r.text = std::move(text);
        return r;
    };
    EXPECT_EQ(dialogJson(record(DialogRecord::Kind::Message, "warning : \"Kv\"\n\rtoo high")),
              R"({"message": "warning : \"Kv\"\n\rtoo high"})");
    DialogRecord question = record(DialogRecord::Kind::Question, "Overwrite?");
    question.answer = true;
    EXPECT_EQ(dialogJson(question), R"({"question": "Overwrite?", "answer": "yes"})");
    question.answer = false;
    EXPECT_EQ(dialogJson(question), R"({"question": "Overwrite?", "answer": "no"})");
    DialogRecord file = record(DialogRecord::Kind::File, "Open a project");
    file.filter = "all (*.zlc)|*.zlc";
    // A file dialog has no JSON form: dialogJson gives nullopt for it.
    EXPECT_EQ(dialogJson(file), std::nullopt);
}

// Controls appear in the order they were added. Each one starts with kind, then caption or text,
// enabled, visible and tooltip, followed by its kind's own properties. An option-group element is
// keyed as "OptionProp(0)", and the label's untouched backColor comes out as 240,240,240.
TEST(WindowJson, WritesEachControlWithItsKindAndProperties) {
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app(host, dialogs);
    Window window(app, "Test");
    window.setCaption("A \"test\"");
    Frame& frame = window.add<Frame>("PackFrame");
    frame.setCaption("Pack");
    TextBox& text = window.add<TextBox>("KvText", frame);
    text.setText("1200");
    text.setToolTip("rpm/V");
    ComboBox& list = window.add<ComboBox>("PackCombo", frame);
    list.addItem("NiMH");
    list.addItem("LiPo");
    list.setIndex(1);
    OptionGroup& group = window.addOptionGroup("OptionProp");
    group.add(0, nullptr, {}).setCaption("library");
    group[0].setValue(true);
    HScrollBar& bar = window.add<HScrollBar>("ScrollProp");
    bar.setMax(10);
    bar.setValue(4);
    bar.setEnabled(false);
    Label& label = window.add<Label>("warninglabel");
    label.setVisible(false);
    label.setForeColor({255, 0, 0});
    window.addMenu("QuitMnu", "&Quit");

    EXPECT_EQ(
        windowJson(window),
        R"j({"window": "Test", "caption": "A \"test\"", "controls": {)j"
        R"j("PackFrame": {"kind": "Frame", "caption": "Pack", "enabled": true, "visible": true, "tooltip": ""}, )j"
        R"j("KvText": {"kind": "TextBox", "text": "1200", "enabled": true, "visible": true, "tooltip": "rpm/V", "readOnly": false, "foreColor": [0, 0, 0], "backColor": [255, 255, 255]}, )j"
        R"j("PackCombo": {"kind": "ComboBox", "text": "LiPo", "enabled": true, "visible": true, "tooltip": "", "items": ["NiMH", "LiPo"], "index": 1}, )j"
        R"j("OptionProp(0)": {"kind": "OptionButton", "caption": "library", "enabled": true, "visible": true, "tooltip": "", "value": true}, )j"
        R"j("ScrollProp": {"kind": "HScrollBar", "enabled": false, "visible": true, "tooltip": "", "value": 4, "min": 0, "max": 10}, )j"
        R"j("warninglabel": {"kind": "Label", "caption": "", "enabled": true, "visible": false, "tooltip": "", "foreColor": [255, 0, 0], "backColor": [240, 240, 240]}, )j"
        R"j("QuitMnu": {"kind": "Menu", "caption": "&Quit", "enabled": true, "visible": true, "tooltip": "", "checked": false}}})j");
}

// The names VisitFields gives the fields of `record`, in order.
template <class R>
std::vector<std::string> fieldNames(const R& record) {
    std::vector<std::string> names;
    // The callback ignores the value and keeps only the names, in the order VisitFields visits
    // them.
    VisitFields(record, [&](const char* name, const auto&) { names.emplace_back(name); });
    return names;
}

std::vector<std::string> memberNames(const JsonValue& object) {
    std::vector<std::string> names;
    for (const auto& member : object.members) {
        names.push_back(member.first);
    }
    return names;
}

class StateJsonTest : public ::testing::Test {
protected:
    // If the output does not parse, a failure is recorded and a Null value is returned. That value
    // has no members, so find gives nullptr, and the following ASSERT_NE lines stop the test
    // instead of crashing it.
    JsonValue written() {
        const auto read = readJson(stateJson(*state));
        EXPECT_TRUE(read.has_value());
        return read.value_or(JsonValue{});
    }

    std::unique_ptr<AppState> state = std::make_unique<AppState>();
};

// The member order must equal the VisitFields order at the top level and within the nested records
// CurMotor, PlaneData, EfficiencyPlot and its XAxis.
TEST_F(StateJsonTest, WritesEveryFieldUnderItsDocumentedName) {
    const JsonValue json = written();
    EXPECT_EQ(memberNames(json), fieldNames(*state));
    ASSERT_NE(json.find("CurMotor"), nullptr);
    EXPECT_EQ(memberNames(*json.find("CurMotor")), fieldNames(state->CurMotor));
    ASSERT_NE(json.find("PlaneData"), nullptr);
    EXPECT_EQ(memberNames(*json.find("PlaneData")), fieldNames(state->PlaneData));
    const JsonValue* plot = json.find("EfficiencyPlot");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(memberNames(*plot), fieldNames(state->EfficiencyPlot));
    EXPECT_EQ(memberNames(*plot->find("XAxis")), fieldNames(state->EfficiencyPlot.XAxis));
}

// Arrays are written with every slot, not only the ones that were set, so their lengths must be
// kMotorSlots, 11, kCurveSamples and 31. Setting the last slot of each checks that the upper end
// is not cut off.
TEST_F(StateJsonTest, WritesArraysAsListsOfTheirElements) {
    state->MotorCatalog[3].Name = "Kora 15";
    state->GenericProps[10].Pitch = 0.127f;
    state->CurveEta[200] = 0.8125;
    state->EfficiencyPlot.YAxis.Ticks[30] = 2.5f;
    const JsonValue json = written();
    const JsonValue& catalog = *json.find("MotorCatalog");
    ASSERT_EQ(catalog.items.size(), static_cast<size_t>(kMotorSlots));
    EXPECT_EQ(catalog.items[3].find("Name")->text, "Kora 15");
    const JsonValue& props = *json.find("GenericProps");
    ASSERT_EQ(props.items.size(), 11u);
    EXPECT_EQ(props.items[10].find("Pitch")->text, "0.127");
    ASSERT_EQ(json.find("CurveEta")->items.size(), static_cast<size_t>(kCurveSamples));
    EXPECT_EQ(json.find("CurveEta")->items[200].text, "0.8125");
    const JsonValue& ticks = *json.find("EfficiencyPlot")->find("YAxis")->find("Ticks");
    ASSERT_EQ(ticks.items.size(), 31u);
    EXPECT_EQ(ticks.items[30].text, "2.5");
}

// Each kind has its own form: a float is written as its shortest float form, 11.1, and a double
// with all the digits it needs. An integer is written signed, a bool as a JSON bool, NaN as null,
// and an enum choice by its label. LineBreak is read back as "\n\r" without being set here.
TEST_F(StateJsonTest, WritesEachKindOfValueInItsOwnForm) {
    state->Vbat = 11.1f;         // float: no double expansion
    state->TotalRatio = 1.0 / 3; // double: every digit it needs
    state->MotorCount = -7;      // 16-bit integer
    state->StdAtmosphere = true;
    state->UnitTemp = TempUnit::Fahrenheit;
    state->CurMotor.Kv = 0.3f;
    state->CurMotor.Name = "A \"quoted\" motor\n\r";
    state->OpEta = std::numeric_limits<double>::quiet_NaN();
    const JsonValue json = written();
    EXPECT_EQ(json.find("Vbat")->text, "11.1");
    EXPECT_EQ(json.find("TotalRatio")->text, "0.3333333333333333");
    EXPECT_EQ(json.find("MotorCount")->text, "-7");
    EXPECT_EQ(json.find("StdAtmosphere")->kind, JsonValue::Kind::Bool);
    EXPECT_TRUE(json.find("StdAtmosphere")->boolean);
    EXPECT_EQ(json.find("LineBreak")->text, "\n\r");
    EXPECT_EQ(json.find("OpEta")->kind, JsonValue::Kind::Null);
    EXPECT_EQ(json.find("UnitTemp")->text, "F"); // a choice by its label
    EXPECT_EQ(json.find("CurMotor")->find("Kv")->text, "0.3");
    EXPECT_EQ(json.find("CurMotor")->find("Name")->text, "A \"quoted\" motor\n\r");
}

} // namespace
} // namespace ziru
