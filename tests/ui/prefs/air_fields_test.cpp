/*
 * Checks the air-condition helpers used by the preferences. Typed temperature, altitude and
 * diameter/pitch ratio texts become working values in Celsius, metres or a bare ratio, held within
 * fixed ranges. Values from the state are also formatted back into field texts in the chosen
 * units. Each table-driven test runs its case array through one function, and SCOPED_TRACE makes a
 * failure name the typed text.
 */
#include "core/drive.h"
#include "ui/prefs/air_fields.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// The separator passed to DPratioFromText; the expected warnings are built from it, so both sides
// must use the same line break.
const std::string br = "\n\r";

// Read from the cases: 68 °F is (68 - 32) / 1.8 = 20 °C. The range is -50..60 °C, so 200 °F, -58
// °F and the overflowing 1e999 land on a bound. A comma reads as a decimal point, and unreadable
// text gives 0.
TEST(AirFields, TemperatureTypedInEitherUnitStaysWithinRange) {
    struct Case {
        const char* text;
        TempUnit unit;
        double celsius;
    } const cases[] = {
        {"68", TempUnit::Fahrenheit, 20},    {"200", TempUnit::Fahrenheit, 60},
        {"-100", TempUnit::Celsius, -50},    {"20,5", TempUnit::Celsius, 20.5},
        {"-58", TempUnit::Fahrenheit, -50},  {"warm", TempUnit::Celsius, 0},
        {"1e999", TempUnit::Fahrenheit, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(TambFromText(c.text, c.unit), c.celsius, 1e-12);
    }
}

// 40000 ft is capped at 10000 m, written here as 32808 / 3.28083. Both -500 m and -1000 ft stop at
// -200 m. 3280.83 ft divided by 3.28083 ft per metre gives exactly 1000 m.
TEST(AirFields, AltitudeTypedInEitherUnitStaysWithinRange) {
    struct Case {
        const char* text;
        AltUnit unit;
        double metres;
    } const cases[] = {
        {"40000", AltUnit::Foot, 32808 / 3.28083},
        {"12000", AltUnit::Metre, 10000},
        {"-500", AltUnit::Metre, -200},
        {"-1000", AltUnit::Foot, -200},
        {"1500,5", AltUnit::Metre, 1500.5},
        {"3280.83", AltUnit::Foot, 1000},
        {"-1e999", AltUnit::Foot, -200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_NEAR(AltitudeFromText(c.text, c.unit), c.metres, 1e-9);
    }
}

// Ratios below 0.9 or above 2.3 become that bound, with a two-line warning. A negative entry is
// taken by its magnitude (-1.5 gives 1.5), results are rounded to three decimals (1.23456 gives
// 1.235), and empty text counts as too small.
TEST(AirFields, RatioIsCorrectedIntoItsRangeWithThreeDecimals) {
    struct Case {
        const char* text;
        double ratio;
        std::string warning;
    } const cases[] = {
        {"0.5", 0.9, "warning : Propeller diam/pitch too small" + br + "0.9 will be selected"},
        {"0.86", 0.86, ""},
        {"1.23456", 1.235, ""},
        {"-1.5", 1.5, ""},
        {"1,4", 1.4, ""},
        {"3", 2.3, "warning : Propeller diam/pitch too big" + br + "2.3 will be selected"},
        {"", 0.9, "warning : Propeller diam/pitch too small" + br + "0.9 will be selected"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        RatioTyped r = DPratioFromText(c.text, br);
        // Exact comparison, so the rounding to three decimals must give exactly the literal's
        // double.
        EXPECT_EQ(r.DPratio, c.ratio);
        EXPECT_EQ(r.warning, c.warning);
    }
}

// Tamb 60 °C shows as 60 × 1.8 + 32 = 140 °F. The altitude, about 10000 m, shows as 32808 in feet
// and 10000 in metres. The density is printed with four decimals inside a padded caption.
TEST(AirFields, FieldsShowTheValuesInTheChosenUnits) {
    AppState s;
    s.Tamb = 60;
    s.Altitude = 32808 / 3.28083;
    s.AirDensity = 1.20974;
    s.UnitTemp = TempUnit::Fahrenheit;
    s.UnitAlt = AltUnit::Foot;
    EXPECT_EQ(TambFieldText(s), "140");
    EXPECT_EQ(AltitudeFieldText(s), "32808");
    EXPECT_EQ(AirDensityCaption(s), "Air density             1.2097     kg/m3");
    s.UnitTemp = TempUnit::Celsius;
    s.UnitAlt = AltUnit::Metre;
    // The standard-atmosphere temperature at 1000 m, which the Celsius field shows with one
    // decimal as 8.5.
    s.Tamb = StdAtmosphereTemp(1000);
    EXPECT_EQ(TambFieldText(s), "8.5");
    EXPECT_EQ(AltitudeFieldText(s), "10000");
    EXPECT_EQ(RatioFieldText(1.6667), "1.667");
}

} // namespace
} // namespace ziru
