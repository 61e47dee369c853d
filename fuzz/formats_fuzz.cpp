// libFuzzer target: the number parsers of the input fields and the pattern
// formatter of every displayed number. The input is a value (its first eight
// bytes, any bit pattern) and a text, read as a field's text and used as a
// format pattern. Every parse must give a finite number, and formatting
// any value with any pattern must return.

#include "core/formats.h"
#include "fuzz_check.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

using namespace ziru;

constexpr NumberLocale kComma{',', '.'};

void check(bool condition, const char* what) {
    require(condition, "formats_fuzz", what);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    double value = 0;
    if (size >= sizeof value) {
        std::memcpy(&value, data, sizeof value);
        data += sizeof value;
        size -= sizeof value;
    }
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    check(std::isfinite(ParseLeadingNumber(text)), "a typed text read as no finite number");
    LocaleWholeNumber(text);
    LocaleWholeNumber(text, kComma);

    const std::string shown = FormatNumber(value, text);
    FormatNumber(value, text, kComma);
    FormatDot(value, text);
    AutoFormat(value);
    AutoFormat(value, kComma);
    NumberToText(value);
    if (std::isfinite(value)) {
        check(std::isfinite(ParseLeadingNumber(shown)),
              "a formatted number read back as no finite number");
        check(std::isfinite(FormatReadBack(value, text)), "a stored number is not finite");
    }
    return 0;
}
