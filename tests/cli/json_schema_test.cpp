// The JSON of every subcommand conforms to the schema in the repository,
// and the checker catches what breaks a schema.

#include "calc_fixture.h"
#include "json_schema_check.h"

namespace ziru {
namespace {

// ZIRU_CALC_SCHEMA names the schema file, which is read through the fixture's read helper.
Json schemaFile() {
    return Json::parse(CalcTest::read(ZIRU_CALC_SCHEMA));
}

// Puts one error on each line for the failure message.
std::string joined(const std::vector<std::string>& errors) {
    std::string text;
    for (const std::string& e : errors) {
        text += e + "\n";
    }
    return text;
}

TEST_F(CalcTest, EveryJsonOutputConformsToTheSchema) {
    // A project to open: the window's own save of a changed setup.
    const fs::path project = dir / "setup.zlc";
    // Drives the main window through a script that chooses motor 20 and saves to the project path,
    // so that "open" below has a real file.
    script("select MotorCombo 20\nfile " + project.string() + "\nmenu SaveMnu\nclick FileCmd\n");
    // One run for each subcommand, some with units or corrected inputs, so that each output shape
    // meets the schema.
    const std::vector<std::vector<std::string>> runs = {
        {"point"},
        {"point", "--units", "imperial", "--no-prop"},
        {"point", "--kv", "5", "--generic", "3", "--diameter", "12"},
        {"open", project.string()},
        {"props", "--cells", "3", "--brand", "APC"},
        {"curve", "--units", "metric", "--time", "2"},
        {"motors", "2208"},
        {"propellers", "--units", "imperial"},
        {"wizard", "--units", "imperial", "--weight", "0"},
        {"find", "--weight", "30000", "--units", "metric"},
    };
    const Json schema = schemaFile();
    for (const std::vector<std::string>& args : runs) {
        // Labels failures by the first two arguments, e.g. "point --units".
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        // args is const, so the lambda copies it to append --json.
        ProcessResult r = calc([&] {
            std::vector<std::string> a = args;
            a.push_back("--json");
            return a;
        }());
        // Status 2 still prints JSON: the wizard run with weight 0 has its input corrected, and
        // its output must conform too.
        ASSERT_NE(r.status, 1) << r.err;
        Json doc = Json::parse(r.out);
        EXPECT_EQ(doc["command"], args[0]);
        std::vector<std::string> errors = testing::SchemaErrors(schema, doc);
        EXPECT_TRUE(errors.empty()) << joined(errors);
    }
}

TEST(JsonSchemaCheck, FindsWhatBreaksTheSchema) {
    const Json schema = schemaFile();
    // This document lacks the result groups that a point output needs, so it must fail.
    Json point = {{"command", "point"},
                  {"unitSystem", "program"},
                  {"warnings", Json::array()},
                  {"inputNotes", Json::array()}};
    EXPECT_FALSE(testing::SchemaErrors(schema, point).empty()); // no groups
    // The smallest motors output that conforms. Each of the three copies below breaks one rule: an
    // unknown unitSystem, an undeclared member, and a row with a wrongly typed field.
    Json motors = {{"command", "motors"},        {"unitSystem", "metric"},
                   {"warnings", Json::array()},  {"inputNotes", Json::array()},
                   {"units", {{"Kv", "rpm/V"}}}, {"rows", Json::array()}};
    EXPECT_TRUE(testing::SchemaErrors(schema, motors).empty())
        << joined(testing::SchemaErrors(schema, motors));
    Json wrongSystem = motors;
    wrongSystem["unitSystem"] = "nautical";
    EXPECT_FALSE(testing::SchemaErrors(schema, wrongSystem).empty());
    Json extra = motors;
    extra["colour"] = "red";
    EXPECT_FALSE(testing::SchemaErrors(schema, extra).empty());
    Json badRow = motors;
    badRow["rows"].push_back({{"number", "one"}});
    EXPECT_FALSE(testing::SchemaErrors(schema, badRow).empty());

    // $ref resolves against the schema passed in, so this wrapper carries $defs itself for
    // "#/$defs/quantity" to be found.
    const Json quantity = {{"$defs", schema["$defs"]}, {"$ref", "#/$defs/quantity"}};
    EXPECT_TRUE(testing::SchemaErrors(quantity, {{"value", 12.5}, {"unit", "A"}}).empty());
    // A null value with its unit still conforms.
    EXPECT_TRUE(testing::SchemaErrors(quantity, {{"value", nullptr}, {"unit", "A"}}).empty());
    EXPECT_FALSE(testing::SchemaErrors(quantity, {{"value", 12.5}}).empty()); // no unit
    EXPECT_FALSE(testing::SchemaErrors(quantity, {{"value", "12.5"}, {"unit", "A"}}).empty());
    EXPECT_FALSE(testing::SchemaErrors({{"minimum", 0}}, 1).empty()); // a rule it cannot check
}

} // namespace
} // namespace ziru
