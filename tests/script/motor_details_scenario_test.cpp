// The motor details and motor picture windows driven by ziru-script.

#include "catalog/catalog.h"
#include "core/formats.h"
#include "core/motor_model.h"
#include "io/settings_file.h"
#include "scenario_fixture.h"

#include <cmath>
#include <fstream>

namespace ziru {
namespace {

using testing::JsonValue;
using testing::number;
using testing::property;
using testing::text;
using testing::value;
using MotorDetailsScenario = testing::ScenarioTest;

// The list index of the catalog motor called `name`.
std::string indexOf(const std::string& name) {
    // Scans entries 1 through MotorCount inclusive, skipping entry 0, which customMotor below
    // treats as the custom motor. The index is returned as text so it can be pasted straight into
    // a script's select line.
    const Catalog& catalog = BuiltInCatalog();
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        if (catalog.MotorCatalog[static_cast<size_t>(i)].Name == name) {
            return std::to_string(i);
        }
    }
    throw std::runtime_error("no motor " + name);
}

// The custom motor, entry 0 of the catalog, in a printed state.
const JsonValue& customMotor(const JsonValue& state) {
    // Entry 0 of the printed MotorCatalog list is the custom slot, which the details window writes
    // into when an edited motor is closed.
    return state.find("MotorCatalog")->items.at(0);
}

bool readOnly(const JsonValue& dump, const std::string& control) {
    return property(dump, control, "readOnly").boolean;
}

TEST_F(MotorDetailsScenario, CatalogMotorIsShownAndCannotBeEdited) {
    // The script chooses the catalog motor, opens details with MechCmd, dumps and prints state,
    // and presses Enter in WeightText untouched. It then closes, dumps Main and prints state
    // again. Dumps and states are taken by position: window 0 is details, window 1 is Main, and
    // CurMotor 0 is the state before closing, 1 after.
    std::vector<JsonValue> lines = run("select MotorCombo " + indexOf("ZK2204-21") +
                                       "\nclick MechCmd\ndump\nstate\n"
                                       "enter WeightText\nmenu CloseMnu\ndump Main\nstate\n");
    const JsonValue details = only(lines, "window").at(0);
    const JsonValue main = only(lines, "window").at(1);
    const JsonValue before = only(lines, "CurMotor").at(0);
    const JsonValue after = only(lines, "CurMotor").at(1);
    EXPECT_EQ(details.find("window")->text, "MotorDetails");
    EXPECT_EQ(details.find("caption")->text, "ZK2204-21");
    // The two thermal fields are compared with the printed Rth and TauTh, formatted the same way,
    // because those values are computed rather than listed.
    const std::pair<const char*, std::string> shown[] = {
        {"NameText", "ZK2204-21"},
        {"StyleText", "Stator 22x4, outrunner 9N12P, wye"},
        {"WeightText", "19"},
        {"WeightUnit", "g"},
        {"DiamText", "28"},
        {"DiamUnit", "mm"},
        {"LengText", "12"},
        {"ShDiamText", "3.17"},
        {"ShLengText", "prop saver"},
        {"ShLengUnit", "mm"},
        {"KthText", FormatDot(value(before, {"CurMotor", "Rth"}), "##0.0")},
        {"CthText", FormatDot(value(before, {"CurMotor", "TauTh"}), "##0.0")},
        {"KthUnit", "°C/W"},
        {"CthUnit", "minute"},
    };
    for (const auto& [control, expected] : shown) {
        EXPECT_EQ(text(details, control), expected) << control;
    }
    for (const char* field : {"NameText", "StyleText", "WeightText", "DiamText", "LengText",
                              "ShDiamText", "ShLengText", "KthText", "CthText"}) {
        EXPECT_TRUE(readOnly(details, field)) << field;
    }
    // Closing changes nothing for a catalog motor.
    EXPECT_EQ(property(main, "MotorCombo", "items").items.at(0).text, "Custom/user");
    EXPECT_EQ(text(main, "MechCmd"), "More");
    // The custom slot keeps its earlier name, so closing did not copy the catalog motor into entry
    // 0.
    EXPECT_EQ(customMotor(after).find("Name")->text, customMotor(before).find("Name")->text);
    EXPECT_EQ(value(after, {"CurMotor", "We"}), 19);
}

TEST_F(MotorDetailsScenario, CustomMotorEditsAreKeptListedAndWritten) {
    // The Kv edit in the main window turns the catalog motor into a modified one before details
    // open, and ImaxESC 77 is set so its survival can be checked. The weight is then typed
    // negative and the diameter with a decimal comma. The length is committed by leaving the field
    // instead of pressing Enter, and name and style are cleared. Passing true makes the run write
    // the settings file that InputIni reads back at the end.
    std::vector<JsonValue> lines =
        run("select MotorCombo " + indexOf("ZK2208-13") +
                "\ntype KvText 1300\nenter KvText\n" // now "# 13 modified"
                "type ImaxESCText 77\nenter ImaxESCText\nstate\n"
                "click MechCmd\ndump\n"
                "type WeightText -120\nenter WeightText\n"
                "type DiamText 27,5\nenter DiamText\n"
                "type LengText 30\nleave LengText\n"
                "type ShDiamText 5\nenter ShDiamText\n"
                "type ShLengText 0\nenter ShLengText\n"
                "type NameText \ntype StyleText \ndump\n"
                "menu CloseMnu\ndump Main\nstate\n",
            true);
    // None of the odd inputs raises a message: the sign and the comma are corrected quietly, as
    // the shown "120" and "27.5" prove.
    EXPECT_TRUE(only(lines, "message").empty());
    const std::vector<JsonValue> dumps = only(lines, "window");
    const JsonValue before = only(lines, "CurMotor").at(0);
    const JsonValue after = only(lines, "CurMotor").at(1);
    const std::string modified = "# " + indexOf("ZK2208-13") + " modified";
    EXPECT_EQ(dumps.at(0).find("caption")->text, modified);
    EXPECT_EQ(text(dumps.at(0), "NameText"), modified);
    // A modified motor opens its fields for editing, while KthText stays read-only because it is
    // derived from the weight.
    EXPECT_FALSE(readOnly(dumps.at(0), "WeightText"));
    EXPECT_FALSE(readOnly(dumps.at(0), "StyleText"));
    EXPECT_TRUE(readOnly(dumps.at(0), "KthText"));
    const JsonValue& edited = dumps.at(1);
    EXPECT_EQ(text(edited, "WeightText"), "120");
    EXPECT_EQ(text(edited, "DiamText"), "27.5");
    EXPECT_EQ(text(edited, "LengText"), "30");
    EXPECT_EQ(text(edited, "ShDiamText"), "5");
    EXPECT_EQ(text(edited, "ShLengText"), "prop saver");
    // The thermal estimates follow the new weight.
    MotorRecord weighed;
    weighed.We = 120;
    // The expected Rth comes from ThermalFromWeight applied to a default record with We = 120, so
    // the check follows that function rather than a fixed number.
    ThermalFromWeight(weighed);
    EXPECT_EQ(text(edited, "KthText"), FormatDot(weighed.Rth, "##0.0"));

    // Listed under its new name in place, the user's values untouched.
    const JsonValue& main = dumps.at(2);
    // The cleared name is stored as "No name" and listed at index 0 of the combo, which stays
    // selected; the cleared style becomes "unknown".
    EXPECT_EQ(property(main, "MotorCombo", "items").items.at(0).text, "No name");
    EXPECT_EQ(number(main, "MotorCombo", "index"), 0);
    EXPECT_EQ(text(main, "ImaxESCText"), "77");
    // Closing details must leave these main-window inputs as they were, including the ImaxESC of
    // 77 entered before opening.
    for (const char* name : {"ImaxESC", "DPratio", "Vbat", "RiESC"}) {
        EXPECT_EQ(value(after, {name}), value(before, {name})) << name;
    }
    EXPECT_EQ(value(after, {"CurMotor", "Kv"}), 1300);
    const JsonValue& custom = customMotor(after);
    EXPECT_EQ(custom.find("Name")->text, "No name");
    EXPECT_EQ(custom.find("Style")->text, "unknown");
    const std::pair<const char*, double> stored[] = {
        {"We", 120}, {"Diam", 27.5}, {"Leng", 30}, {"ShDiam", 5}, {"ShLeng", 0}};
    // Each value is checked both in catalog entry 0 and in CurMotor, so the two copies must be
    // updated together; the typed 0 shaft length is stored as 0 although shown as "prop saver".
    for (const auto& [field, expected] : stored) {
        EXPECT_EQ(value(custom, {field}), expected) << field;
        EXPECT_EQ(value(after, {"CurMotor", field}), expected) << field;
    }

    // The settings file keeps them for the next start.
    AppState reread;
    // Reads back the settings file the run wrote into workDir and expects an empty result from
    // InputIni.
    EXPECT_TRUE(InputIni(workDir(), reread).empty());
    const MotorRecord& kept = reread.MotorCatalog[0];
    EXPECT_EQ(kept.Name, "No name");
    EXPECT_EQ(kept.Style, "unknown");
    EXPECT_EQ(kept.We, 120);
    EXPECT_EQ(kept.Diam, 27.5);
    EXPECT_EQ(kept.Leng, 30);
    EXPECT_EQ(kept.ShDiam, 5);
    EXPECT_EQ(kept.ShLeng, 0);
}

TEST_F(MotorDetailsScenario, OuncesAndInchesConvertBothWays) {
    // This run only produces a settings file with the default units, which the lines below rewrite
    // in place.
    run("state\n", true); // writes the settings file
    // The same start with weights in ounces and sizes in inches.
    const std::filesystem::path ini = workDir() / "Zelkari.ini";
    std::ifstream in(ini, std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    std::vector<std::string> lines;
    // Splits on CRLF, and any text after the last CRLF is not kept, so the rewritten file ends
    // with a line ending. Binary mode keeps those CRLFs byte for byte both ways.
    for (size_t start = 0, end; (end = content.find("\r\n", start)) != std::string::npos;
         start = end + 2) {
        lines.push_back(content.substr(start, end - start));
    }
    ASSERT_EQ(lines.at(4), "\"mm\"");
    ASSERT_EQ(lines.at(6), "\"g\"");
    lines[4] = "\"inch\"";
    lines[6] = "\"oz\"";
    std::ofstream out(ini, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
    out.close();

    // This run starts from the rewritten file. It selects the custom motor, types 3 oz and 1,1
    // inch, and presses Enter on two untouched fields. It then tries 0.01 oz before closing.
    std::vector<JsonValue> printed = run("select MotorCombo 0\nstate\nclick MechCmd\ndump\n"
                                         "type WeightText 3\nenter WeightText\n"
                                         "type DiamText 1,1\nenter DiamText\n"
                                         "enter LengText\nenter ShDiamText\ndump\nstate\n"
                                         "type WeightText 0.01\nenter WeightText\n"
                                         "menu CloseMnu\nstate\n",
                                         true);
    const JsonValue before = only(printed, "CurMotor").at(0);
    const JsonValue mid = only(printed, "CurMotor").at(1);
    const JsonValue after = only(printed, "CurMotor").at(2);
    const JsonValue shown = only(printed, "window").at(0);
    EXPECT_EQ(text(shown, "WeightUnit"), "oz");
    EXPECT_EQ(text(shown, "DiamUnit"), "inch");
    EXPECT_EQ(text(shown, "ShDiamUnit"), "inch");
    EXPECT_EQ(text(shown, "WeightText"),
              FormatDot(value(before, {"CurMotor", "We"}) / 28.34952, "###.##"));
    EXPECT_EQ(text(shown, "LengText"),
              FormatDot(value(before, {"CurMotor", "Leng"}) / 25.4, "##0.###"));
    EXPECT_EQ(text(shown, "ShDiamText"),
              FormatDot(value(before, {"CurMotor", "ShDiam"}) / 25.4, "0.###"));
    const JsonValue typed = only(printed, "window").at(1);
    EXPECT_EQ(text(typed, "WeightText"), "3");
    EXPECT_EQ(text(typed, "DiamText"), "1.1");
    // 3 oz and 1.1 inch, stored in grams and millimetres.
    EXPECT_NEAR(value(customMotor(mid), {"We"}), 85.05, 0.005);
    EXPECT_NEAR(value(customMotor(mid), {"Diam"}), 27.94, 1e-4);
    // Enter in a field left as shown keeps the value, not its rounding.
    EXPECT_EQ(value(mid, {"CurMotor", "Leng"}), value(before, {"CurMotor", "Leng"}));
    EXPECT_EQ(value(mid, {"CurMotor", "ShDiam"}), value(before, {"CurMotor", "ShDiam"}));
    // The lightest weight the main window takes, with its warning.
    // (A motor of 1 g then overheats: the main window says so as well.)
    std::vector<JsonValue> messages = only(printed, "message");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].find("message")->text,
              "warning : motor weight < 0.036 oz , not realistic\n\r");
    // 0.036 oz × 28.34952 = 1.02058272 g is what is stored after 0.01 oz was raised, checked to
    // 1e-5.
    EXPECT_NEAR(value(after, {"CurMotor", "We"}), 0.036 * 28.34952, 1e-5);
}

TEST_F(MotorDetailsScenario, TooLightWeightIsRaisedWithAWarning) {
    // 0.15 g is typed into the custom motor's weight; the dump is taken before closing and the
    // state after it.
    std::vector<JsonValue> lines = run("select MotorCombo 0\nclick MechCmd\n"
                                       "type WeightText 0.15\nenter WeightText\ndump\n"
                                       "menu CloseMnu\nstate\n");
    std::vector<JsonValue> messages = only(lines, "message");
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0].find("message")->text,
              "warning : motor weight < 1 g , not realistic\n\r");
    const JsonValue dump = only(lines, "window").at(0);
    // The field is rewritten to the raised value, and KthText is recomputed from it at once,
    // before closing.
    EXPECT_EQ(text(dump, "WeightText"), "1");
    EXPECT_EQ(text(dump, "KthText"), "14.1"); // 0.75 x 50^0.75 degC/W
    EXPECT_EQ(value(only(lines, "CurMotor").at(0), {"CurMotor", "We"}), 1);
}

TEST_F(MotorDetailsScenario, PictureOfTheFamilyOrNone) {
    // Each case gives the script prefix that chooses a motor, the expected caption and family
    // label, and whether the picture control should be visible.
    struct Case {
        // Empty means the motor present at start, which the first case expects to be ZK2814-12.
        const char* setup; // lines that choose the motor
        const char* caption;
        const char* family;
        bool picture;
    };
    const std::string esc = "select Main.MotorCombo " + indexOf("ZK2208-14E") + "\n";
    const std::string big = "select Main.MotorCombo " + indexOf("ZK5030-4") + "\n";
    const Case cases[] = {
        {"", "Zelkari ZK2814-12", "ZK 28 sport outrunners", true},
        // Matches its own row and a stator row below it: the earlier row wins.
        {esc.c_str(), "Zelkari ZK2208-14E", "ZK outrunners with integrated ESC", true},
        // A catalog name in no row: the series picture.
        {big.c_str(), "Zelkari ZK5030-4", "ZK series", true},
        // A custom motor whose name is not of the series.
        {"select Main.MotorCombo 12\ntype Main.KvText 1300\nenter Main.KvText\n",
         "Custom : no picture", "no picture", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const JsonValue dump =
            only(run(std::string(c.setup) + "click Main.Pict\ndump\n"), "window").at(0);
        EXPECT_EQ(dump.find("window")->text, "MotorPicture");
        EXPECT_EQ(dump.find("caption")->text, c.caption);
        EXPECT_EQ(text(dump, "FamilyLabel"), c.family);
        // The picture control is hidden only in the case without a family.
        EXPECT_EQ(property(dump, "MotorPict", "visible").boolean, c.picture);
    }
}

} // namespace
} // namespace ziru
