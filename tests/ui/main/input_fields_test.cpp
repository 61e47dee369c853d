/*
 * Checks how each numeric field of the main window reads, corrects and warns about what is typed.
 * Pressing Enter stores a value in AppState, clamped or converted where needed, and shows warnings
 * through the recording dialogs unless WarningsOff is set. A FieldCase table drives one test,
 * which runs every case in a fresh program with warnings on and then off. Other tests cover a
 * catalog motor that turns into the custom motor once edited, commits on focus loss, and random
 * text that must leave every value finite and in range.
 */
#include "main_fixture.h"

#include <functional>
#include <random>

namespace ziru {
namespace {

using testing::MainWindowTest;
using testing::RunningProgram;

// One entry into one field: what is stored and which warning is shown.
struct FieldCase {
    // Shown in the scoped trace to identify a failing case.
    const char* name;
    // Name of the TextBox control that the text is typed into.
    const char* field;
    // Entered verbatim. It may be empty, negative or use a comma as the decimal separator.
    const char* typed;
    // Reads the value the field wrote back into the state, so one table can cover fields of the
    // motor, the source, the ESC and the gearbox.
    std::function<double(const AppState&)> stored;
    // Compared with a relative tolerance of 1e-6, so an expected 0 must match exactly.
    double expected;
    std::vector<std::string> messages; // the field's own warnings, in order
    bool customMotor = false;          // weight and Imax are editable for it only
};

// Accessors given to FieldCase::stored. Each one reads a single value after the entry.
double rpp(const AppState& s) {
    return s.CurMotor.Rpp;
}
double io(const AppState& s) {
    return s.CurMotor.Io;
}
double vo(const AppState& s) {
    return s.CurMotor.Vo;
}
double kv(const AppState& s) {
    return s.CurMotor.Kv;
}
double imax(const AppState& s) {
    return s.CurMotor.Imax;
}
double timax(const AppState& s) {
    return s.CurMotor.Timax;
}
double we(const AppState& s) {
    return s.CurMotor.We;
}
double vbat(const AppState& s) {
    return s.Vbat;
}
double ribat(const AppState& s) {
    return s.Ribat;
}
double imaxEsc(const AppState& s) {
    return s.ImaxESC;
}
double riEsc(const AppState& s) {
    return s.RiESC;
}
double iesc(const AppState& s) {
    return s.Iesc;
}
double gbRatio(const AppState& s) {
    return s.GBratio;
}
double gbEff(const AppState& s) {
    return s.GBeff;
}
double timeMotOn(const AppState& s) {
    return s.TimeMotOn;
}

// Multi-line warnings join their lines with this pair, so the expected texts are built with it.
const std::string br = "\n\r";

// The default motor runs on 12 V; its ESC is rated 25 A.
std::vector<FieldCase> fieldCases() {
    // Some cases show conversions rather than clamping. "0,05" is read as 0.05. Negative Imax and
    // Vbat are stored positive. Iesc is typed in mA and stored in A, so 20 becomes 0.02. GBeff is
    // typed in percent and stored as a fraction, so 95 becomes 0.95. A gearbox ratio of 0.25
    // becomes its reciprocal 4. A ratio of 0.04 becomes 25, which is then clamped to 20, so it
    // gives two warnings. "40,5" for the ESC current is stored as 40. The high RiESC case expects
    // 0.1*12/25 = 0.048 from the default 12 V and 25 A.
    return {
        {"Rpp negative",
         "RppText",
         "-0.2",
         rpp,
         0.001,
         {"Unvalid range, software takes R ph-ph = 0.001 ohm"}},
        {"Rpp inside", "RppText", "0,05", rpp, 0.05f, {}},
        {"Rpp high",
         "RppText",
         "12",
         rpp,
         12,
         {"warning : R ph-ph > 10 ohm , resistance seems very high"}},
        {"Io low",
         "IoText",
         "0.001",
         io,
         0.01f,
         {"warning : Io < 10 mA , no-load current seems very low" + br +
          "Io = 10 mA will be selected as the lower limit"}},
        {"Io inside", "IoText", "1,5", io, 1.5, {}},
        {"Io high",
         "IoText",
         "25",
         io,
         25,
         {"warning : Io > 20 A , no-load current seems very high"}},
        {"Vo low",
         "VoText",
         "0.5",
         vo,
         1,
         {"warning : V < 1 V , seems very low" + br +
          "V = 1 V will be selected as the lower limit"}},
        {"Vo inside", "VoText", "11.1", vo, 11.1f, {}},
        {"Vo high", "VoText", "70", vo, 70, {"warning : V > 60 V , seems very high and dangerous"}},
        {"Kv below 10",
         "KvText",
         "5",
         kv,
         10,
         {"warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V"}},
        {"Kv low",
         "KvText",
         "50",
         kv,
         50,
         {"warning : Kv < 100 rpm/V seems very low, down limit is 10 rpm/V"}},
        {"Kv inside", "KvText", "1020", kv, 1020, {}},
        {"Kv high",
         "KvText",
         "20000",
         kv,
         20000,
         {"warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V"}},
        {"Kv above the limit",
         "KvText",
         "200000",
         kv,
         100000,
         {"warning : Kv > 10000 rpm/V seems very high, upper limit is 100000 rpm/V"}},
        {"Imax", "ImaxText", "-30", imax, 30, {}, true},
        {"Timax", "TimaxText", "2.5", timax, 2.5, {}, true},
        {"weight low",
         "WeText",
         "0.5",
         we,
         1,
         {"warning : motor weight < 1 g , not realistic" + br},
         true},
        {"weight inside", "WeText", "80", we, 80, {}, true},
        {"Vbat empty",
         "VbatText",
         "",
         vbat,
         1,
         {"warning : Vbat < 1 V , seems very low" + br +
          "Vbat = 1 V will be selected as the lower limit"}},
        {"Vbat negative", "VbatText", "-12", vbat, 12, {}},
        {"Vbat high",
         "VbatText",
         "70",
         vbat,
         70,
         {"warning : Vbat > 60 V , seems high and dangerous"}},
        {"Ri source zero",
         "RibatText",
         "0",
         ribat,
         0,
         {"warning : Ri source = 0 , corresponds to a perfect power supply" + br}},
        {"Ri source inside", "RibatText", "0.05", ribat, 0.05f, {}},
        {"Ri source high",
         "RibatText",
         "5",
         ribat,
         0.12f,
         {"warning : Ri source seems very high, it will be decreased"}},
        {"ESC current low",
         "ImaxESCText",
         "2",
         imaxEsc,
         5,
         {"warning : Imax ESC is down limited at 5A" + br + "An internal resistance is suggested"}},
        {"ESC current inside", "ImaxESCText", "30", imaxEsc, 30, {}},
        {"ESC current read as typed", "ImaxESCText", "40,5", imaxEsc, 40, {}},
        {"ESC current high",
         "ImaxESCText",
         "500",
         imaxEsc,
         400,
         {"warning : Imax ESC is up limited at 400A" + br + "An internal resistance is suggested"}},
        {"ESC Ri zero",
         "RiESCText",
         "0",
         riEsc,
         0,
         {"warning : Ri ESC = 0 , corresponds to a perfect controler" + br +
          "The efficiency curve is for an ideal case"}},
        {"ESC Ri inside", "RiESCText", "0.02", riEsc, 0.02f, {}},
        {"ESC Ri high",
         "RiESCText",
         "1",
         riEsc,
         static_cast<float>(0.1 * 12 / 25),
         {"warning : Ri ESC > 0.1 ohm, seems very high, will be corrected "}},
        {"ESC consumption zero",
         "IescText",
         "0",
         iesc,
         0,
         {"warning : controler(ESC) current consumption = 0 , corresponds to a perfect device" +
          br}},
        {"ESC consumption inside", "IescText", "20", iesc, 0.02f, {}},
        {"ESC consumption high",
         "IescText",
         "600",
         iesc,
         0.6f,
         {"warning : controler(ESC) current consumption seems very high"}},
        {"gearbox reciprocal",
         "GBratioText",
         "0.25",
         gbRatio,
         4,
         {"warning : Gearbox ratio < 1 is not considered" + br +
          "The reciprocal ratio will be selected"}},
        {"gearbox zero",
         "GBratioText",
         "0",
         gbRatio,
         20,
         {"warning : Gearbox ratio < 1 is not considered" + br +
          "The reciprocal ratio will be selected"}},
        {"gearbox reciprocal too high",
         "GBratioText",
         "0.04",
         gbRatio,
         20,
         {"warning : Gearbox ratio < 1 is not considered" + br +
              "The reciprocal ratio will be selected",
          "warning : Gearbox ratio > 20 is not considered"}},
        {"gearbox inside", "GBratioText", "3", gbRatio, 3, {}},
        {"gearbox high",
         "GBratioText",
         "30",
         gbRatio,
         20,
         {"warning : Gearbox ratio > 20 is not considered"}},
        {"gearbox efficiency inside", "GBeffText", "95", gbEff, 0.95, {}},
        {"gearbox efficiency high",
         "GBeffText",
         "150",
         gbEff,
         1,
         {"warning : Gearbox efficiency > 100% is not considered" + br + "100% will be selected"}},
        {"gearbox efficiency very low",
         "GBeffText",
         "5",
         gbEff,
         0.1,
         {"warning : Gearbox efficiency < 10% seems too low" + br + "10% will be selected"}},
        {"gearbox efficiency low",
         "GBeffText",
         "30",
         gbEff,
         0.3,
         {"warning : Gearbox efficiency < 50% seems very bad"}},
        {"motor-on time zero", "TimeMotOnText", "0", timeMotOn, 0.01f, {}},
        {"motor-on time", "TimeMotOnText", "2", timeMotOn, 2, {}},
    };
}

// The messages a field itself shows; the recomputation may add its own
// (hot motor, battery drop), which do not start like these.
std::vector<std::string> fieldMessages(const RecordingDialogs& dialogs) {
    // Filters out messages added by the recomputation. Only texts starting with "warning :" or
    // "Unvalid" count as the field's own.
    std::vector<std::string> own;
    for (const std::string& text : dialogs.messages()) {
        // rfind with position 0 can only match at the start, so this is a prefix test.
        if (text.rfind("warning :", 0) == 0 || text.rfind("Unvalid", 0) == 0) {
            own.push_back(text);
        }
    }
    return own;
}

// Every case runs twice, with warnings on and then off, each time in a fresh program so no case
// inherits another's state.
TEST(InputFields, EachFieldStoresCorrectsAndWarns) {
    for (const FieldCase& c : fieldCases()) {
        for (int warningsOff : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (warningsOff ? ", warnings off" : ""));
            RunningProgram p;
            // Selecting entry 0 makes the weight and Imax fields editable, as those cases need.
            if (c.customMotor) {
                p.control<ComboBox>("MotorCombo").userSelect(0);
            }
            p.state.WarningsOff = warningsOff;
            // Startup messages are cleared so that only the entry's messages are compared.
            p.dialogs.clear();
            ASSERT_EQ(p.enter(c.field, c.typed), UserResult::Done);
            EXPECT_NEAR(c.stored(p.state), c.expected, std::abs(c.expected) * 1e-6);
            EXPECT_EQ(fieldMessages(p.dialogs),
                      warningsOff ? std::vector<std::string>{} : c.messages);
            p.expectFiniteState();
        }
    }
}

// A catalog motor edited by more than 1 % becomes the custom motor at index 0, named after its
// catalog index. The other values are copied from the catalog record, and the catalog itself stays
// unchanged.
TEST(InputFields, CatalogMotorEditedByMoreThanOnePercentBecomesTheCustomMotor) {
    RunningProgram p;
    auto& motors = p.control<ComboBox>("MotorCombo");
    motors.userSelect(12);
    MotorRecord twelve = p.state.MotorCatalog[12];
    double kv = twelve.Kv;
    // A factor of 1.005 changes Kv by 0.5 %, which is inside the 1 % tolerance.
    ASSERT_EQ(p.enter("KvText", std::to_string(kv * 1.005)), UserResult::Done);
    EXPECT_EQ(motors.index(), 12); // within 1 %: still the catalog motor
    // A factor of 1.02 is a 2 % change, which moves the selection to the custom entry.
    ASSERT_EQ(p.enter("KvText", std::to_string(kv * 1.02)), UserResult::Done);
    EXPECT_EQ(motors.index(), 0);
    EXPECT_EQ(motors.items()[0], "# 12 modified");
    EXPECT_EQ(p.state.MotorIndex, 0);
    EXPECT_EQ(p.state.MotorEdited, 3);
    EXPECT_EQ(p.state.CurMotor.Name, "# 12 modified");
    EXPECT_NEAR(p.state.CurMotor.Kv, kv * 1.02, 1e-3);
    EXPECT_EQ(p.state.CurMotor.Rpp, twelve.Rpp);
    EXPECT_EQ(p.state.CurMotor.We, twelve.We);
    EXPECT_EQ(p.state.MotorCatalog[12], twelve); // the catalog is untouched
    // The custom motor keeps its name through further edits.
    ASSERT_EQ(p.enter("KvText", std::to_string(kv * 1.021)), UserResult::Done);
    EXPECT_EQ(motors.items()[0], "# 12 modified");
}

// Entering 2 is still clamped to 5 A and no dialog of any kind is recorded. RiESC follows the new
// current: 0.5 / 5 + 0.002 = 0.102.
TEST(InputFields, WarningsOffStillCorrects) {
    RunningProgram p;
    p.state.WarningsOff = 1;
    p.dialogs.clear();
    p.enter("ImaxESCText", "2");
    EXPECT_EQ(p.state.ImaxESC, 5);
    EXPECT_TRUE(p.dialogs.records().empty());
    EXPECT_FLOAT_EQ(p.state.RiESC, static_cast<float>(0.5 / 5 + 0.002));
}

// Leaving an untouched field keeps the default motor's 12 V. Only after typing does leaving the
// field commit the value.
TEST(InputFields, FocusLossCommitsOnlyAfterAnEdit) {
    RunningProgram p;
    auto& vbat = p.control<TextBox>("VbatText");
    vbat.userLeave();
    EXPECT_EQ(p.state.Vbat, 12);
    vbat.userType("11.1");
    vbat.userLeave();
    EXPECT_EQ(p.state.Vbat, 11.1f);
    EXPECT_EQ(vbat.text(), "11.1");
}

// Anything typed into any field, followed by Enter, leaves a state without
// NaN or infinity, and every value in the range its field keeps it in.
TEST(InputFields, RandomTextNeverBreaksTheState) {
    // Includes the propeller fields, which need a propeller kind that makes them editable.
    const char* fields[] = {"RppText",   "IoText",     "VoText",      "KvText",    "ImaxText",
                            "TimaxText", "WeText",     "VbatText",    "RibatText", "ImaxESCText",
                            "RiESCText", "IescText",   "GBratioText", "GBeffText", "TimeMotOnText",
                            "PdiamText", "PpitchText", "NblText",     "Kpower",    "K2text"};
    // Pieces cover empty and sign-only text, commas, junk, control characters, padding, values
    // that overflow and underflow, nan and inf, and 4e38, which is beyond the largest float (about
    // 3.4e38).
    const char* pieces[] = {
        "",      "0",      "-0",     "1",        "12.5",  "1,5",
        "1e308", "-1e308", "1e-308", "abc",      "1e3x",  "9999999999999999999999",
        ",",     ".",      "-",      "\x01\x02", "\t",    " 3 ",
        "1e38",  "4e38",   "nan",    "inf",      "0.0001"};
    // A fixed seed makes every failing trial reproducible.
    std::mt19937 rng(7);
    RunningProgram p;
    p.state.WarningsOff = 1;
    p.control<ComboBox>("MotorCombo").userSelect(0);      // every motor field editable
    p.control<OptionButton>("OptionProp(0)").userClick(); // propeller fields editable
    for (int trial = 0; trial < 2000; ++trial) {
        std::string text;
        // Zero to three pieces are joined, so empty text also occurs.
        int parts = std::uniform_int_distribution<int>(0, 3)(rng);
        for (int i = 0; i < parts; ++i) {
            text += pieces[std::uniform_int_distribution<size_t>(0, std::size(pieces) - 1)(rng)];
        }
        // Every hundredth trial types a 5000-digit number.
        if (trial % 100 == 0) {
            text = std::string(5000, '7');
        }
        const char* field =
            fields[std::uniform_int_distribution<size_t>(0, std::size(fields) - 1)(rng)];
        auto& box = p.control<TextBox>(field);
        // Fields that take no input in the current state are skipped, not typed into.
        if (!box.takesInput()) {
            continue;
        }
        box.userType(text);
        box.userEnter();
        std::vector<std::string> bad = NonFiniteFields(p.state);
        // gtest builds the streamed message only when the assertion fails, so front() is never
        // called on an empty list.
        ASSERT_TRUE(bad.empty()) << field << " <- \"" << text << "\": " << bad.front();
        const AppState& s = p.state;
        // These bounds match the lower and upper limits the field table shows each field
        // enforcing.
        ASSERT_GE(s.CurMotor.Rpp, 0.001f) << field << " <- " << text;
        ASSERT_GE(s.CurMotor.Io, 0.01f);
        ASSERT_GE(s.CurMotor.Vo, 1);
        ASSERT_GE(s.CurMotor.Kv, 10);
        ASSERT_LE(s.CurMotor.Kv, 100000);
        ASSERT_GE(s.Vbat, 1);
        ASSERT_GE(s.ImaxESC, 5);
        ASSERT_LE(s.ImaxESC, 400);
        ASSERT_GE(s.GBratio, 1);
        ASSERT_LE(s.GBratio, 20);
        ASSERT_GE(s.GBeff, 0.1);
        ASSERT_LE(s.GBeff, 1);
        ASSERT_GT(s.TimeMotOn, 0);
        ASSERT_GE(s.CurProp.Blades, 1);
        ASSERT_LE(s.CurProp.Blades, 10);
    }
}

} // namespace
} // namespace ziru
