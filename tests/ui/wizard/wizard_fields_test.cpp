// The wizard's input fields: what each stores for what is typed, in which
// unit, with which message; the count questions; the fields rewritten with
// the values in use.

#include "wizard_fixture.h"

#include <functional>

namespace ziru {
namespace {

using testing::br;
using testing::WizardTest;

// One table row: the text typed into a named field and an accessor reading where it lands in the
// state. It also holds the expected stored value, the exact messages, and an optional unit change
// applied before the wizard opens.
struct FieldCase {
    const char* name;
    const char* field;
    const char* typed;
    std::function<double(const AppState&)> stored;
    double expected;
    std::vector<std::string> messages;
    std::function<void(AppState&)> setUp = {};
};

// Accessors used as a case's stored member. Each returns one PlaneData member as a double, so
// counts and lengths compare alike.
double auw(const AppState& s) {
    return s.PlaneData.AUW;
}
double area(const AppState& s) {
    return s.PlaneData.WingArea;
}
double wings(const AppState& s) {
    return s.PlaneData.WingNb;
}
double blades(const AppState& s) {
    return s.PlaneData.BladeNb;
}
double props(const AppState& s) {
    return s.PlaneData.PropNb;
}
double span(const AppState& s) {
    return s.PlaneData.WingSpan;
}
double czmax(const AppState& s) {
    return s.PlaneData.Czmax;
}
double clearance(const AppState& s) {
    return s.PlaneData.PropClear;
}
double gearbox(const AppState& s) {
    return s.PlaneData.GB;
}

// The field messages, compared exactly, so wording, spelling and line breaks must match the
// wizard's output character for character.
const std::string kMinWeight = "Minimum all up weight is 10 grams (0.35 oz)";
const std::string kMaxWeight = "Maximum all up weight is 40 kg (1410 oz)";
const std::string kLowClearance = "Propeller clearance seems low" + br +
                                  "Try to increase the number of propellers blades" + br +
                                  "or check the wing span";
const std::string kHighClearance = "Propeller clearance seems exagerate given the wing span";

// Set-up hooks applied to the state before open(), so the field is read and stored through that
// unit.
void ounces(AppState& s) {
    s.UnitMass = MassUnit::Ounce;
}
void centimetres(AppState& s) {
    s.UnitProp = PropUnit::Cm;
}
void squareInches(AppState& s) {
    s.UnitWingLoading = WingLoadingUnit::OuncePerInch2;
}
void squareFeet(AppState& s) {
    s.UnitWingLoading = WingLoadingUnit::OuncePerFoot2;
}
void inchDimensions(AppState& s) {
    s.UnitDim = DimUnit::Inch;
}

// The messages of a field, without those of the plane check that follows.
std::vector<std::string> fieldMessages(std::vector<std::string> messages) {
    // Matching "lease check" without its first letter catches the plane-check messages whatever
    // the case of that letter.
    std::erase_if(messages,
                  [](const std::string& m) { return m.find("lease check") != std::string::npos; });
    return messages;
}

// Ranges read from the table: AUW 10 g..40 kg, wing area 1..1000, wings 1..7 with fractions kept,
// blades 2..5, propellers 1..8, span 0.1..5 m, Czmax 0.4..2 and gearbox 1..12. Negative input is
// taken by its magnitude. Worked conversions: 40 oz is 1133.98 g, and 387.5 inch² is 24.99995 dm².
TEST_F(WizardTest, FieldsStoreWhatIsTypedWithinTheirRanges) {
    const FieldCase cases[] = {
        {"weight 0", "AUWText", "0", auw, 10, {kMinWeight}},
        {"weight too high", "AUWText", "50000", auw, 40000, {kMaxWeight}},
        {"weight negative", "AUWText", "-1500", auw, 1500, {}},
        {"weight not a number", "AUWText", "heavy", auw, 10, {kMinWeight}},
        {"weight 0.2 oz", "AUWText", "0.2", auw, 10, {kMinWeight}, ounces},
        {"weight 40 oz", "AUWText", "40", auw, 1133.9808, {}, ounces},
        {"weight 1e308 oz", "AUWText", "1e308", auw, 40000, {kMaxWeight}, ounces},
        {"area 0", "WingAreaText", "0", area, 1, {}},
        {"area too large", "WingAreaText", "2000", area, 1000, {}},
        {"area in square inches", "WingAreaText", "387.5", area, 24.99995, {}, squareInches},
        {"area in square feet", "WingAreaText", "2,690978", area, 25, {}, squareFeet},
        {"wings fraction kept", "WingNbText", "1.5", wings, 1.5, {}},
        {"wings 0", "WingNbText", "0", wings, 1, {}},
        {"wings 9", "WingNbText", "9", wings, 7, {}},
        {"blades 1", "BladeNbText", "1", blades, 2, {}},
        {"blades 7", "BladeNbText", "7", blades, 5, {}},
        {"blades 5.5 round to 6", "BladeNbText", "5.5", blades, 5, {}},
        {"blades not a number", "BladeNbText", "three", blades, 2, {}},
        {"blades negative", "BladeNbText", "-3", blades, 3, {}},
        {"propellers 9", "PropNbText", "9", props, 8, {}},
        {"propellers 0", "PropNbText", "0", props, 1, {}},
        {"propellers empty", "PropNbText", "", props, 1, {}},
        {"span in mm", "WingSpanText", "1500", span, 1.5, {}},
        {"span too short", "WingSpanText", "50", span, 0.1, {kHighClearance}},
        {"span too long", "WingSpanText", "10000", span, 5, {kLowClearance}},
        {"span in feet", "WingSpanText", "3.28083", span, 1, {}, squareFeet},
        {"span in inches", "WingSpanText", "39.37", span, 0.999998, {}, inchDimensions},
        {"Cz max with a comma", "CzmaxText", "1,5", czmax, 1.5, {}},
        {"Cz max too low", "CzmaxText", "0.1", czmax, 0.4, {"Czmax < 0.4 is not considered"}},
        {"Cz max too high", "CzmaxText", "3", czmax, 2, {"Czmax > 2 is not considered"}},
        {"clearance 10 cm on 1 m",
         "PropClearText",
         "10",
         clearance,
         0.125,
         {kLowClearance},
         centimetres},
        {"clearance 40 cm on 1 m",
         "PropClearText",
         "40",
         clearance,
         0.4,
         {kHighClearance},
         centimetres},
        {"clearance 8 inch", "PropClearText", "8", clearance, 0.2032, {}},
        {"clearance beyond any span", "PropClearText", "1e308", clearance, 5, {kHighClearance}},
        {"gearbox 0", "GBText", "0", gearbox, 1, {}},
        {"gearbox 0.25 inverted", "GBText", "0.25", gearbox, 4, {}},
        {"gearbox 20", "GBText", "20", gearbox, 12, {}},
        {"gearbox 0.01 inverted then capped", "GBText", "0.01", gearbox, 12, {}},
        {"gearbox 0.0322", "GBText", "0.0322", gearbox, 12, {}},
        {"gearbox negative", "GBText", "-3", gearbox, 3, {}},
    };
    // Each case starts from a freshly built start-up state, as the fixture's constructor makes it,
    // so no stored value or warning carries over. A window still open from the previous case is
    // closed first.
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (wizard.window().loaded()) {
            close();
        }
        state = AppState{};
        InitUnitLabels(state);
        InitPlaneDefaults(state);
        state.AirDensity = 1.225;
        if (c.setUp) {
            c.setUp(state);
        }
        open();
        // Drops whatever opening recorded, so only this entry's messages are compared.
        dialogs.clear();
        ASSERT_EQ(enter(c.field, c.typed), UserResult::Done);
        // A relative tolerance, e.g. ±0.4 g for 40000 g.
        EXPECT_NEAR(c.stored(state), c.expected, 1e-5 * c.expected);
        EXPECT_EQ(fieldMessages(dialogs.messages()), c.messages);
        // Whatever is typed, no state field may become NaN or infinite.
        EXPECT_TRUE(NonFiniteFields(state).empty());
    }
}

// The fields show the values in use once corrected, also the number of
// wings and the gearbox ratio.
TEST_F(WizardTest, FieldsShowTheValuesInUse) {
    open();
    // Silences the check boxes, so the rows run without queued answers.
    state.WarningsOff = 1;
    // Each row is field, typed text, text shown after Enter. A 50 mm span is raised to 100, a
    // clearance of 0 shows 0.5, and 1,25 wings keeps its fraction, shown with a point.
    const std::tuple<const char*, const char*, const char*> rows[] = {
        {"AUWText", "0", "10"},        {"WingNbText", "9", "7"},     {"WingNbText", "1,25", "1.25"},
        {"GBText", "0.25", "4"},       {"GBText", "0.01", "12"},     {"CzmaxText", "1,5", "1.5"},
        {"BladeNbText", "7", "5"},     {"WingAreaText", "0", "1.0"}, {"WingSpanText", "50", "100"},
        {"PropClearText", "0", "0.5"},
    };
    // The rows go through one open window in order, so each entry starts from the plane the
    // previous rows left.
    for (auto [field, typed, shown] : rows) {
        enter(field, typed);
        EXPECT_EQ(text(field), shown) << field << " <- " << typed;
    }
}

TEST_F(WizardTest, PropellersAndMotorsKeptEqualOnRequest) {
    open();
    // The answer is queued before enter(), because the question is asked while Enter is handled.
    // Yes copies the new propeller count to the motors.
    dialogs.queueAnswer(true);
    enter("PropNbText", "2");
    ASSERT_EQ(dialogs.records().size(), 1u);
    EXPECT_EQ(dialogs.records()[0].text,
              "Want you to set the number of motors = the number of propellers = 2 ?");
    EXPECT_EQ(state.PlaneData.MotorNb, 2);
    EXPECT_EQ(text("MotorNbText"), "2");

    // No leaves the propeller count at 2 while the motors become 4.
    dialogs.queueAnswer(false);
    enter("MotorNbText", "3.5"); // rounds to 4
    ASSERT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(dialogs.records()[1].text,
              "Want you to set the number of propellers = the number of motors = 4 ?");
    EXPECT_EQ(state.PlaneData.MotorNb, 4);
    EXPECT_EQ(state.PlaneData.PropNb, 2);

    // Entering the same count again asks nothing; neither does a count
    // that matches the other one.
    enter("MotorNbText", "4");
    enter("PropNbText", "2.5"); // rounds to 2, unchanged
    // 4 now equals the motor count, so again there is no question.
    enter("PropNbText", "4");
    EXPECT_EQ(dialogs.records().size(), 2u);
    EXPECT_EQ(state.PlaneData.PropNb, 4);
}

// A span that no longer suits the typed clearance says so and keeps it.
TEST_F(WizardTest, SpanChangeKeepsTheTypedClearance) {
    open();
    // A 3 m span makes the default clearance look low. The clearance itself is left as it was.
    enter("WingSpanText", "3000");
    EXPECT_EQ(dialogs.messages(), std::vector<std::string>{kLowClearance});
    // Compared with the float literal 0.254f: the default clearance, unchanged.
    EXPECT_EQ(state.PlaneData.PropClear, 0.254f);
    EXPECT_EQ(state.PlaneData.WingSpan, 3);
    dialogs.clear();
    enter("WingSpanText", "1200"); // 0.254 / 1.2 fits
    EXPECT_TRUE(dialogs.messages().empty());
}

} // namespace
} // namespace ziru
