/*
 * Checks the number formatting and parsing helpers against tables of inputs and the exact text or
 * value expected. Formatting follows a pattern: '#' is an optional digit and '0' a required one,
 * ';' starts a section for negative values, ',' turns on grouping, "E+" sets an exponent form, and
 * quoted or plain text is copied as it stands. FormatFigure and AutoFormat build on the same
 * output, and the parsers cover locale separators, rounding and overflow. Each table-driven test
 * tags its failures with the case name through SCOPED_TRACE.
 */
#include "core/formats.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>

namespace ziru {
namespace {

// One formatting case. AutoFormat takes no pattern, so its rows leave the pattern empty.
struct FormatCase {
    const char* name;
    double value;
    const char* pattern;
    const char* expected;
};

// 2.675 and 1.005 are stored in binary just below the half, yet they round to 2.68 and 1.01, so
// rounding follows the decimal form. 9.96 carries into a new digit, giving 10.0. A negative value
// that rounds to zero loses its sign. In the exponent form, 9999 rounds its mantissa to 10 and
// carries into the exponent, giving 1E+4.
TEST(FormatNumber, PatternsOfTheDisplays) {
    const FormatCase cases[] = {
        {"optional digits drop a zero", 0, "####", ""},
        {"optional integer digit before a point", 0.5, "##.0", ".5"},
        {"mandatory decimals", 0.2, "0.0000", "0.2000"},
        {"mandatory integer digits", 4, "000", "004"},
        {"leading mandatory digits", 98.25, "#00.0", "98.3"},
        {"short value padded", 5.25, "#00.0", "05.3"},
        {"optional decimals trimmed", 3.5, "#0.###", "3.5"},
        {"whole value shows no point", 12, "#0.###", "12"},
        {"mixed decimals", 0.1, "#0.000#", "0.100"},
        {"mixed decimals full", 0.12345, "#0.000#", "0.1235"},
        {"half away from zero", 2.5, "##0", "3"},
        {"half away from zero, negative", -2.5, "##0", "-3"},
        {"decimal form of a binary fraction", 2.675, "0.00", "2.68"},
        {"decimal form, one more", 1.005, "0.00", "1.01"},
        {"carry into a new digit", 9.96, "#0.0", "10.0"},
        {"negative section", -12, "##0;\\-##0", "-12"},
        {"negative section, positive value", 12, "##0;\\-##0", "12"},
        {"negative rounding to zero has no sign", -0.00004, "0.0000", "0.0000"},
        {"negative rounding to zero, section", -0.2, "##0;\\-##0", "0"},
        {"large whole number", 1e20, "##0", "100000000000000000000"},
        {"tiny value", 1e-20, "#0.###", "0"},
        {"grouping", 1234567.5, "#,##0.0", "1,234,567.5"},
        {"engineering, one digit", 1234, "0E+###", "1E+3"},
        {"engineering, two digits", 12345, "00E+###", "12E+3"},
        {"engineering, three digits", 123456, "000E+###", "123E+3"},
        {"exponent carry", 9999, "0E+###", "1E+4"},
        {"negative exponent", 0.00123, "0E+###", "1E-3"},
        {"padded exponent with decimals", 12345, "0.00E+00", "1.23E+04"},
        {"quoted literal", 5, "\\#0", "#5"},
        {"literal suffix", 42, "0 rpm", "42 rpm"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
    }
}

// The decimal separator comes from the NumberLocale only when one is passed. Otherwise, and in
// FormatDot, it is a point.
TEST(FormatNumber, LocaleDecimalSeparatorOnlyWhenAsked) {
    EXPECT_EQ(FormatNumber(3.5, "#0.##", NumberLocale{',', '.'}), "3,5");
    EXPECT_EQ(FormatNumber(3.5, "#0.##"), "3.5");
    EXPECT_EQ(FormatDot(3.5, "#0.###"), "3.5");
}

// Only the zeros in front of the point are cut down to one: "05.3" becomes "5.3" and a bare ".713"
// gets "0.713". A whole number keeps its padding, so 5 with "000" gives "005".
TEST(FormatFigure, ALeadingZeroBeforeThePointAndNoMore) {
    const FormatCase cases[] = {
        {"bare point", 0.713, "##.###", "0.713"},
        {"negative bare point", -0.5, "##.#", "-0.5"},
        {"padded", 0.1, "#00.0", "0.1"},
        {"padded two digits", 5.3, "#00.0", "5.3"},
        {"tens kept", 10.25, "#00.0", "10.3"},
        {"whole number left alone", 5, "000", "005"},
        {"zero", 0, "##.0", "0.0"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FormatFigure(c.value, c.pattern), c.expected);
    }
}

// Values up to 999.999 are written plainly with at most three decimals, so 12.0004 gives 12. From
// 1234 upward the exponent is a multiple of 3, with 1 to 3 integer digits: 12345 gives 12E+3, and
// 2.5e6 rounds half away from zero to 3E+6.
TEST(AutoFormat, ChoosesPlainOrEngineeringForm) {
    const FormatCase cases[] = {
        {"whole", 12, "", "12"},
        {"almost whole", 12.0004, "", "12"},
        {"decimals", 12.25, "", "12.25"},
        {"negative whole", -3, "", "-3"},
        {"negative decimals", -3.125, "", "-3.125"},
        {"zero", 0, "", "0"},
        {"limit of the plain form", 999.999, "", "999.999"},
        {"thousands", 1234, "", "1E+3"},
        {"ten thousands", 12345, "", "12E+3"},
        {"hundred thousands", 123456, "", "123E+3"},
        {"millions", 2.5e6, "", "3E+6"},
        {"negative thousands", -1234, "", "-1E+3"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AutoFormat(c.value), c.expected);
    }
}

TEST(ReplaceChar, ReplacesEveryOccurrence) {
    EXPECT_EQ(ReplaceChar("1,25", ',', '.'), "1.25");
    EXPECT_EQ(ReplaceChar("1,2,5", ',', '.'), "1.2.5");
    EXPECT_EQ(ReplaceChar("", ',', '.'), "");
}

// Leading spaces are skipped and the longest numeric prefix is read. No digits at all gives 0, and
// an exponent with no digits ("1e") is ignored. Overflow clamps to ±DBL_MAX and underflow gives 0,
// even when the exponent text is beyond the 64-bit range.
TEST(ParseLeadingNumber, ReadsTheLeadingNumberOnly) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0},
        {"abc", 0},
        {"1.5abc", 1.5},
        {"-12", -12},
        {"1e3", 1000},
        {"  7", 7},
        {".5", 0.5},
        {"-.5", -0.5},
        {"+4", 4},
        {"1e", 1},
        {"1.2.3", 1.2},
        {"2E-2", 0.02},
        {"-", 0},
        {"-0", 0},
        {"12 34", 12},
        {"1e999", DBL_MAX},
        {"-1e999", -DBL_MAX},
        {"1000e9223372036854775807", DBL_MAX},
        {"0.001e-9223372036854775808", 0},
        {"1e99999999999999999999", DBL_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseLeadingNumber(c.text), c.expected);
    }
    // "-0" gives positive zero, not negative zero.
    EXPECT_FALSE(std::signbit(ParseLeadingNumber("-0")));
}

// The whole text, apart from surrounding spaces, must be a number: "2x" gives nullopt. Halves
// round to even (2.5 gives 2, 3.5 gives 4, -2.5 gives -2), and 1e10 is beyond int32, so it gives
// nullopt. By default "1,000" reads as 1000. With the locale (',', '.'), "2,5" is 2.5, which
// rounds to 2, and "1.000" is 1000.
TEST(LocaleWholeNumber, RoundsHalfToEvenAndRejectsNonNumbers) {
    struct Case {
        const char* text;
        std::optional<int32_t> expected;
    };
    const Case cases[] = {
        {"2", 2},
        {" 3 ", 3},
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"1,000", 1000},
        {"1e2", 100},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"2x", std::nullopt},
        {"1e10", std::nullopt},
        {"-", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LocaleWholeNumber(c.text), c.expected);
    }
    EXPECT_EQ(LocaleWholeNumber("2,5", NumberLocale{',', '.'}), 2);
    EXPECT_EQ(LocaleWholeNumber("1.000", NumberLocale{',', '.'}), 1000);
}

// Zero counts as positive here, so it also gets the leading blank.
TEST(NumberToText, LeadingBlankForPositiveNumbers) {
    EXPECT_EQ(NumberToText(12), " 12");
    EXPECT_EQ(NumberToText(0), " 0");
    EXPECT_EQ(NumberToText(-3.5), "-3.5");
}

TEST(Log10Abs, ComputedThroughNaturalLogarithms) {
    // The absolute value is taken, so -100 gives 2, within the few units in the last place that
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(Log10Abs(-100), 2);
    EXPECT_LT(Log10Abs(1000), 3.0); // ln 1000 / ln 10 falls just short of 3
}

} // namespace
} // namespace ziru
