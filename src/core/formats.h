#pragma once
// Number formats: the pattern language every displayed number goes through,
// and the lenient parses the input fields use.
//
// Patterns: "0" a mandatory digit, "#" an optional one, "." the decimal
// point, "," (between integer digits) a thousands separator, ";" separates the
// section for negative values (and a third one for zero), "\" quotes the next
// character, "E+" / "E-" ask for an exponent. Rounding is half away from zero
// on the value's decimal form to 15 significant digits, so 2.675 shows as
// 2.68 as a person reading the figure expects.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ziru {

// Separators of the user's locale; the default is the neutral point form.
struct NumberLocale {
    char decimal = '.';
    char group = ',';
};

// `value` formatted with `pattern`. The decimal point is the locale's; with
// the default locale it is always a point.
std::string FormatNumber(double value, std::string_view pattern, NumberLocale locale = {});

// A number of unknown magnitude: up to three decimals below 1000, engineering
// notation (exponent a multiple of three) above 999.999.
std::string AutoFormat(double value, NumberLocale locale = {});

// `value` formatted with `pattern`, every "," of the result turned into ".".
std::string FormatDot(double value, std::string_view pattern);

// A figure as the user reads it: FormatDot's text with a zero before a bare
// decimal point (".713" is "0.713") and no zeros beyond one before the point
// ("00.1" is "0.1"). The value and its decimals are FormatDot's.
std::string FormatFigure(double value, std::string_view pattern);

// `text` with every `from` character replaced by `to`.
std::string ReplaceChar(std::string_view text, char from, char to);

// The leading number of `text`, as the input fields read it: leading blanks
// skipped, an optional sign, digits with a point as decimal separator and an
// optional exponent; whatever follows is ignored. No number at all gives 0;
// a magnitude beyond the double range gives the largest finite double.
double ParseLeadingNumber(std::string_view text);

// `value` formatted with `pattern` and read back, as a field stores it.
double FormatReadBack(double value, std::string_view pattern);

// Whole-number conversion of the count fields: the whole text must be a
// number in the locale's form (blanks around it, group separators allowed);
// it is rounded to the nearest integer, ties to even. Empty, non-numeric and
// out-of-range texts give no value.
std::optional<int32_t> LocaleWholeNumber(std::string_view text, NumberLocale locale = {});

// A number as the general number-to-text conversion writes it: shortest form
// with up to 15 significant digits and a leading blank in place of the sign
// of a positive number (" 12", "-3.5").
std::string NumberToText(double value);

// log10 |x|, computed as ln |x| / ln 10 (so that 1000 gives 2.9999999999999996).
double Log10Abs(double x);

} // namespace ziru
