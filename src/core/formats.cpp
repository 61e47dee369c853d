/*
 * Turns doubles into text through a small pattern language, and reads typed text back into
 * numbers. FormatNumber splits a pattern into sections and parses the one it needs into a Section.
 * It rounds the magnitude through the value's 15-significant-digit decimal form (decimalForm, then
 * roundDigits, into a Rounded) and renders digits, separators, exponent and literals from that.
 * The sign comes from which section is chosen, never from the rounding. AutoFormat, FormatDot,
 * FormatFigure and FormatReadBack are layers over FormatNumber. ParseLeadingNumber and
 * LocaleWholeNumber gather a number's characters into a plain string that readDecimal converts
 * with a '.' point whatever the process locale.
 */
#include "core/formats.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <vector>

namespace ziru {
namespace {

// One section of a pattern, split into its parts.
struct Section {
    std::string prefix, suffix; // literal texts around the number
    int intMandatory = 0;       // "0" placeholders before the point: minimum digits
    // Counts both '0' and '#' before the point; only the scientific form reads it, as its count of
    // integer digits (at least one).
    int intPlaceholders = 0;
    bool grouping = false;
    int decimals = 0;     // placeholders after the point
    int decMandatory = 0; // decimals that always show (up to the last "0")
    bool scientific = false;
    char expLetter = 'E';
    bool expPlusSign = false; // "E+" shows the sign of a positive exponent
    // A '#' in the exponent adds nothing; only '0' raises the minimum width of the exponent
    // digits.
    int expMandatory = 0;
};

// Splits on each ';' that no backslash quotes, keeping the backslash with its quoted character so
// that parseSection still treats it as a literal. The result always has at least one section, and
// ";;" yields an empty middle one, which FormatNumber treats as absent.
std::vector<std::string> splitSections(std::string_view pattern) {
    std::vector<std::string> sections(1);
    for (size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '\\' && i + 1 < pattern.size()) {
            sections.back() += pattern.substr(i, 2);
            ++i;
        } else if (c == ';') {
            sections.emplace_back();
        } else {
            sections.back() += c;
        }
    }
    return sections;
}

// Reads left to right through Before, Integer, Fraction, Exponent and After. Once a literal
// follows the number the part becomes After, and every later character, placeholders included,
// joins the suffix. A comma counts as grouping only among integer placeholders; a leading one
// stays in the prefix. A point before any placeholder (".00") starts the fraction directly.
Section parseSection(std::string_view text) {
    enum class Part { Before, Integer, Fraction, Exponent, After };
    Section s;
    Part part = Part::Before;
    auto literal = [&](char c) {
        (part == Part::Before ? s.prefix : s.suffix) += c;
        if (part != Part::Before) {
            part = Part::After;
        }
    };
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        bool placeholder = c == '0' || c == '#';
        if (c == '\\' && i + 1 < text.size()) {
            literal(text[++i]);
        } else if (placeholder && (part == Part::Before || part == Part::Integer)) {
            part = Part::Integer;
            ++s.intPlaceholders;
            if (c == '0') {
                ++s.intMandatory;
            }
        } else if (placeholder && part == Part::Fraction) {
            ++s.decimals;
            if (c == '0') {
                // Tracks the position of the last '0', so "0.0#0#" gives decimals 4 and
                // decMandatory 3.
                s.decMandatory = s.decimals;
            }
        } else if (placeholder && part == Part::Exponent) {
            if (c == '0') {
                ++s.expMandatory;
            }
        } else if (c == '.' && (part == Part::Before || part == Part::Integer)) {
            part = Part::Fraction;
        } else if (c == ',' && part == Part::Integer) {
            s.grouping = true;
        } else if ((c == 'E' || c == 'e') && i + 1 < text.size() &&
                   (text[i + 1] == '+' || text[i + 1] == '-') &&
                   (part == Part::Integer || part == Part::Fraction)) {
            s.scientific = true;
            s.expLetter = c;
            // Consumes the sign as well. An 'E' with no sign after it, or with no placeholder
            // before it, stays literal text.
            s.expPlusSign = text[++i] == '+';
            part = Part::Exponent;
        } else {
            literal(c);
        }
    }
    return s;
}

// The decimal form of a >= 0 to 15 significant digits: a = d.ddd... x 10^exp10.
struct DecimalForm {
    std::string digits; // 15 digits, the first non-zero unless a is 0
    int exp10 = 0;
};

// Scientific to_chars with 14 places gives 15 significant digits, so 2.675, stored just below
// itself, comes out as 2.67500000000000e+00: digits "267500000000000", exp10 0. The '+' is skipped
// because from_chars does not accept it.
DecimalForm decimalForm(double a) {
    char buf[40];
    char* end = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 14).ptr;
    DecimalForm d;
    const char* p = buf;
    for (; p != end && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            d.digits += *p;
        }
    }
    if (p != end) {
        ++p; // 'e'
        if (*p == '+') {
            ++p;
        }
        std::from_chars(p, end, d.exp10);
    }
    return d;
}

// Far beyond any double's exponent; keeps the sum with the digit count exact.
constexpr long kExponentBound = 100000;

// Decimal order of magnitude of a number in plain or exponent form whose
// value lies outside the double range: above 0 for an overflow, below for
// an underflow.
long orderOf(std::string_view number) {
    // Each integer digit from the first non-zero one raises the order, and each zero between the
    // point and the first non-zero digit lowers it; the exponent is then added. So "123.4e400"
    // gives 3 + 400 and "0.001e-400" gives -2 - 400. readDecimal uses only the sign of the result.
    long order = 0;
    bool seenDigit = false, afterPoint = false;
    size_t i = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        char c = number[i];
        if (c == '.') {
            afterPoint = true;
        } else if (c >= '1' && c <= '9' && !seenDigit) {
            seenDigit = true;
        } else if (c == '0' && !seenDigit && afterPoint) {
            --order;
        }
        if (seenDigit && !afterPoint && c >= '0' && c <= '9') {
            ++order;
        }
    }
    long exponent = 0;
    if (i + 1 < number.size()) {
        std::string_view e = number.substr(i + 1);
        if (!e.empty() && e.front() == '+') {
            e.remove_prefix(1);
        }
        auto [ptr, error] = std::from_chars(e.data(), e.data() + e.size(), exponent);
        // An exponent too long for a long is pinned to the bound with its own sign.
        if (error == std::errc::result_out_of_range) {
            exponent = e.front() == '-' ? -kExponentBound : kExponentBound;
        }
    }
    return order + std::clamp(exponent, -kExponentBound, kExponentBound);
}

// The value of a number in plain or exponent form, read with a decimal
// point whatever the process locale; out of range it gives +-infinity or 0.
double readDecimal(std::string_view number) {
    bool negative = !number.empty() && number.front() == '-';
    // from_chars accepts no leading '+', so either sign is stripped here and the minus is applied
    // at the end; "-0" thus gives negative zero.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        number.remove_prefix(1);
    }
    double value = 0;
    auto [ptr, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // On a range error from_chars leaves value untouched, so the order of magnitude decides:
    // overflow becomes infinity and underflow zero.
    if (error == std::errc::result_out_of_range) {
        value = orderOf(number) > 0 ? INFINITY : 0.0;
    }
    return negative ? -value : value;
}

// Keeps the first `keep` digits of `digits`, rounding half away from zero on
// the next one. The result may be one digit longer after a carry.
std::string roundDigits(const std::string& digits, int keep) {
    // A keep of 0 rounds at the first digit, so "5..." gives "1" (a unit of the next place up) and
    // a lower first digit gives "0". A negative keep lies beyond that and always gives "0".
    if (keep <= 0) {
        return keep == 0 && !digits.empty() && digits[0] >= '5' ? "1" : "0";
    }
    std::string kept = digits.substr(0, std::min<size_t>(keep, digits.size()));
    // A keep past the 15 digits pads with zeros; 1e20 with keep 21 gives "1" followed by twenty
    // zeros.
    kept.resize(keep, '0');
    if (keep < static_cast<int>(digits.size()) && digits[keep] >= '5') {
        int i = keep - 1;
        // Carry: trailing 9s become 0, and if all were 9 a leading 1 is added, so "9996" kept to 3
        // gives "1000".
        for (; i >= 0 && kept[i] == '9'; --i) {
            kept[i] = '0';
        }
        if (i >= 0) {
            ++kept[i];
        } else {
            kept.insert(kept.begin(), '1');
        }
    }
    return kept;
}

std::string stripLeadingZeros(const std::string& s) {
    size_t first = s.find_first_not_of('0');
    return first == std::string::npos ? std::string() : s.substr(first);
}

// Integer and fraction digits of a >= 0 rounded to `decimals` places; the
// integer digits carry no leading zero ("" for zero).
struct Rounded {
    std::string intDigits, fracDigits;
    int exponent = 0; // scientific form only
};

Rounded roundFixed(double a, int decimals) {
    Rounded r;
    if (a == 0) {
        r.fracDigits.assign(decimals, '0');
        return r;
    }
    DecimalForm d = decimalForm(a);
    // Digits of round(a x 10^decimals), as an integer.
    std::string scaled = roundDigits(d.digits, d.exp10 + 1 + decimals);
    // Small values give fewer digits than decimals: 0.006 with 2 decimals yields "1", padded to
    // "01", so the integer part is empty and the fraction is "01".
    if (static_cast<int>(scaled.size()) < decimals) {
        scaled.insert(0, decimals - scaled.size(), '0');
    }
    r.intDigits = stripLeadingZeros(scaled.substr(0, scaled.size() - decimals));
    r.fracDigits = scaled.substr(scaled.size() - decimals);
    return r;
}

Rounded roundScientific(double a, int intDigits, int decimals) {
    Rounded r;
    int significant = intDigits + decimals;
    if (a == 0) {
        r.intDigits = std::string(intDigits, '0');
        r.fracDigits.assign(decimals, '0');
        return r;
    }
    DecimalForm d = decimalForm(a);
    std::string kept = roundDigits(d.digits, significant);
    int exp10 = d.exp10;
    // On a carry the extra digit is a trailing zero. 9.996 with one integer and two decimal digits
    // rounds to "1000", drops to "100", and the exponent rises to 1, giving 1.00E+1.
    if (static_cast<int>(kept.size()) > significant) { // 9.99 -> 10.0
        kept.pop_back();
        ++exp10;
    }
    r.intDigits = kept.substr(0, intDigits);
    r.fracDigits = kept.substr(intDigits);
    // Each extra integer digit lowers the exponent by one: 12345 with two integer digits gives
    // "12" and exponent 4 - 1 = 3.
    r.exponent = exp10 - (intDigits - 1);
    return r;
}

// Empty strings count as zero too, as roundFixed returns for 0.
bool isZero(const Rounded& r) {
    return r.intDigits.find_first_not_of('0') == std::string::npos &&
           r.fracDigits.find_first_not_of('0') == std::string::npos;
}

Rounded roundFor(const Section& s, double a) {
    // A scientific section always shows at least one integer digit, even when its pattern has none
    // before the point.
    return s.scientific ? roundScientific(a, std::max(1, s.intPlaceholders), s.decimals)
                        : roundFixed(a, s.decimals);
}

std::string render(const Section& s, const Rounded& r, NumberLocale locale) {
    // Fixed results carry no leading zero, so with only '#' before the point 0.5 renders as ".5";
    // only intMandatory zeros are put back.
    std::string integer = stripLeadingZeros(r.intDigits);
    if (static_cast<int>(integer.size()) < s.intMandatory) {
        integer.insert(0, s.intMandatory - integer.size(), '0');
    }
    // Only a scientific zero can leave the integer empty here; its zeros from roundScientific are
    // restored so that the mantissa is not blank.
    if (s.scientific && integer.empty()) {
        integer = r.intDigits;
    }
    if (s.grouping) {
        // Inserts from the right so that earlier positions stay valid: "1234567" gets a separator
        // at 4, then at 1, giving "1,234,567".
        for (int i = static_cast<int>(integer.size()) - 3; i > 0; i -= 3) {
            integer.insert(i, 1, locale.group);
        }
    }
    std::string fraction = r.fracDigits;
    // Trailing zeros drop down to decMandatory, and the decimal separator appears only if a
    // fraction digit remains.
    while (static_cast<int>(fraction.size()) > s.decMandatory && fraction.back() == '0') {
        fraction.pop_back();
    }
    std::string out = s.prefix + integer;
    if (!fraction.empty()) {
        out += locale.decimal;
        out += fraction;
    }
    if (s.scientific) {
        // Exponent digits are padded to expMandatory; the sign is written separately, with '+'
        // only for an "E+" pattern.
        std::string digits = std::to_string(std::abs(r.exponent));
        if (static_cast<int>(digits.size()) < s.expMandatory) {
            digits.insert(0, s.expMandatory - digits.size(), '0');
        }
        out += s.expLetter;
        if (r.exponent < 0) {
            out += '-';
        } else if (s.expPlusSign) {
            out += '+';
        }
        out += digits;
    }
    return out + s.suffix;
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern, NumberLocale locale) {
    // Non-finite values bypass the pattern entirely.
    if (!std::isfinite(value)) {
        return std::isnan(value) ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    }
    std::vector<std::string> texts = splitSections(pattern);
    Section positive = parseSection(texts[0]);
    double a = std::abs(value);
    Rounded r = roundFor(positive, a);
    // The zero test uses the positive section's rounding, whatever decimals the other sections
    // have.
    bool zero = isZero(r);
    if (zero && texts.size() >= 3 && !texts[2].empty()) {
        Section zeroSection = parseSection(texts[2]);
        // The zero section renders 0 itself, not the rounded value.
        return render(zeroSection, roundFor(zeroSection, 0), locale);
    }
    // A negative value that rounds to zero shows as zero, without a sign.
    if (value >= 0 || zero) {
        return render(positive, r, locale);
    }
    // A negative section receives the magnitude and adds no sign, so it must carry its own literal
    // minus, as the "\-" in AutoFormat's patterns does. An empty or missing one falls back to a
    // minus before the positive form.
    if (texts.size() >= 2 && !texts[1].empty()) {
        Section negative = parseSection(texts[1]);
        Rounded rn = roundFor(negative, a);
        return render(negative, rn, locale);
    }
    return "-" + render(positive, r, locale);
}

double Log10Abs(double x) {
    return std::log(std::abs(x)) / std::log(10.0);
}

std::string AutoFormat(double value, NumberLocale locale) {
    double a = std::abs(value);
    if (a <= 999.999) {
        // Fractions below 0.0005 count as whole. Other values round to three decimals with
        // trailing zeros dropped, so 0.9999 shows as "1" and 2.5 as "2.5".
        bool whole = std::abs(a - std::floor(a)) < 0.0005;
        return FormatNumber(value, whole ? "##0;\\-##0" : "##0.###;\\-##0.###", locale);
    }
    // Reached only by NaN and infinities, since the first test is false for NaN; FormatNumber
    // gives them fixed texts.
    if (!std::isfinite(a)) {
        return FormatNumber(value, "0", locale);
    }
    int e = static_cast<int>(std::floor(Log10Abs(a)));
    // k + 1 integer digits put the exponent at e - k, a multiple of three: 12345 has e 4 and k 1,
    // and shows as "12E+3". The double modulo keeps k in 0..2 even for a negative e.
    int k = ((e % 3) + 3) % 3;
    static constexpr const char* kPatterns[] = {"0E+###;\\-0E+###", "00E+###;\\-00E+###",
                                                "000E+###;\\-000E+###"};
    return FormatNumber(value, kPatterns[k], locale);
}

std::string ReplaceChar(std::string_view text, char from, char to) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        out += c == from ? to : c;
    }
    return out;
}

std::string FormatDot(double value, std::string_view pattern) {
    // The default locale already writes '.' as the point, so the commas turned here are group
    // separators and literal commas from the pattern.
    return ReplaceChar(FormatNumber(value, pattern), ',', '.');
}

std::string FormatFigure(double value, std::string_view pattern) {
    std::string text = FormatDot(value, pattern);
    // A leading minus is skipped so that the zero handling works on the digits after it.
    const size_t start = text.starts_with('-') ? 1 : 0;
    const size_t point = text.find('.', start);
    if (point == std::string::npos) {
        return text;
    }
    size_t firstKept = start;
    // Zeros are dropped up to one place before the point: "00.1" loses one zero, giving "0.1".
    while (firstKept + 1 < point && text[firstKept] == '0') {
        ++firstKept;
    }
    text.erase(start, firstKept - start);
    // A pattern with only '#' before the point renders 0.713 as ".713", so a zero is put in front.
    if (text[start] == '.') {
        text.insert(start, "0");
    }
    return text;
}

double ParseLeadingNumber(std::string_view text) {
    size_t i = 0;
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    while (i < text.size() && isBlank(text[i])) {
        ++i;
    }
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        number += text[i++];
    }
    size_t digits = 0;
    for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
        number += text[i];
    }
    if (i < text.size() && text[i] == '.') {
        number += text[i++];
        for (; i < text.size() && isDigit(text[i]); ++i, ++digits) {
            number += text[i];
        }
    }
    // With no digit on either side of the point, as in "-." or "abc", there is no number and the
    // result is 0.
    if (digits == 0) {
        return 0;
    }
    // An exponent counts only when digits follow it ("1e" reads as 1).
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        size_t j = i + 1;
        // 'd' and 'D' are accepted as exponent letters and rewritten as 'e' for readDecimal.
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
            exponent += text[j++];
        }
        if (j < text.size() && isDigit(text[j])) {
            for (; j < text.size() && isDigit(text[j]); ++j) {
                exponent += text[j];
            }
            number += exponent;
        }
    }
    double v = readDecimal(number);
    if (std::isinf(v)) {
        // Overflow is capped at the largest finite double; the zero branch also covers underflow
        // and turns negative zero into 0.
        return v > 0 ? DBL_MAX : -DBL_MAX;
    }
    return v == 0 ? 0.0 : v;
}

double FormatReadBack(double value, std::string_view pattern) {
    // The stored value is what the shown text reads as: 2.675 with "0.00" comes back as 2.68, and
    // a suffix after the number is ignored.
    return ParseLeadingNumber(FormatDot(value, pattern));
}

std::optional<int32_t> LocaleWholeNumber(std::string_view text, NumberLocale locale) {
    size_t begin = text.find_first_not_of(" \t");
    size_t end = text.find_last_not_of(" \t");
    if (begin == std::string_view::npos) {
        return std::nullopt;
    }
    text = text.substr(begin, end - begin + 1);
    std::string number;
    size_t i = 0;
    // After the trim the text is non-empty, so its first character exists.
    if (text[i] == '+' || text[i] == '-') {
        number += text[i++];
    }
    size_t digits = 0;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9') {
            number += c;
            ++digits;
        } else if (c == locale.group && digits > 0) {
            continue;
        } else {
            break;
        }
    }
    if (i < text.size() && text[i] == locale.decimal) {
        // The locale's decimal separator becomes '.' for readDecimal. Fraction digits count toward
        // the total, so a bare fraction such as ".5" is still a number.
        number += '.';
        for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++digits) {
            number += text[i];
        }
    }
    if (digits == 0) {
        return std::nullopt;
    }
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            number += text[i++];
        }
        size_t expDigits = 0;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, ++expDigits) {
            number += text[i];
        }
        // An exponent letter without digits makes the whole text invalid, unlike in
        // ParseLeadingNumber.
        if (expDigits == 0) {
            return std::nullopt;
        }
    }
    // Any text left after the number rejects it.
    if (i != text.size()) {
        return std::nullopt;
    }
    double v = std::nearbyint(readDecimal(number)); // ties to even
    // Infinity from an overflowing text falls outside the range and gives no value; 2.5 gives 2
    // and 3.5 gives 4.
    if (!(v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<int32_t>(v);
}

std::string NumberToText(double value) {
    char buf[40];
    // Whole values below 1e15 are written with no point or exponent, so 12 becomes "12". Others
    // use up to 15 significant digits in to_chars' general form, which switches to an exponent for
    // very large or small magnitudes.
    bool whole = value == std::floor(value) && std::abs(value) < 1e15;
    char* end =
        whole ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, 0).ptr
              : std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15).ptr;
    std::string text(buf, end);
    // Zero and positive values get a blank where a minus would stand.
    return value < 0 ? text : " " + text;
}

} // namespace ziru
