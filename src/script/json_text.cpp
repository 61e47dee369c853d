/*
 * Builds JSON text directly into a std::string. appendJsonString copies text byte by byte,
 * escaping quotes, backslashes and control characters and checking each multi-byte UTF-8 sequence;
 * the number and colour helpers append values with the same spacing, numbers at the type's own
 * precision.
 */
#include "script/json_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace ziru {

namespace {

// The length of the valid UTF-8 sequence at the start of `text`, 0 when the
// first byte starts none (stray continuation byte, overlong form, surrogate,
// beyond U+10FFFF, or cut short).
size_t utf8SequenceLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs A0 or above to refuse overlong forms below U+0800; ED stops at 9F so surrogates
        // are refused, e.g. ED A0 80 gives 0.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 needs 90 or above to refuse overlong forms below U+10000; F4 stops at 8F to stay
        // within U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        // C0, C1, F5..FF and a stray continuation byte 80..BF never start a sequence.
        return 0;
    }
    // A sequence cut off by the end of the text is refused before any byte past that end is read.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendControlEscape(std::string& out, unsigned char c) {
    switch (c) {
    case '\b':
        out += "\\b";
        return;
    case '\f':
        out += "\\f";
        return;
    case '\n':
        out += "\\n";
        return;
    case '\r':
        out += "\\r";
        return;
    case '\t':
        out += "\\t";
        return;
    default:
        static constexpr char kHex[] = "0123456789abcdef";
        out += "\\u00";
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
}

template <class T>
void appendShortest(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    std::array<char, 32> buffer;
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    out.append(buffer.data(), result.ptr);
}

} // namespace

void appendJsonString(std::string& out, std::string_view text) {
    out += '"';
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
            ++i;
        } else if (c < 0x20) {
            appendControlEscape(out, c);
            ++i;
        } else if (c < 0x80) {
            out += static_cast<char>(c);
            ++i;
        } else if (const size_t length = utf8SequenceLength(text.substr(i)); length > 0) {
            out.append(text.substr(i, length));
            i += length;
        } else {
            // Only the offending byte is replaced and scanning resumes at the next one, so C3
            // followed by '(' gives U+FFFD and then '('.
            out += "\xEF\xBF\xBD"; // U+FFFD REPLACEMENT CHARACTER
            ++i;
        }
    }
    out += '"';
}

std::string jsonString(std::string_view text) {
    std::string out;
    appendJsonString(out, text);
    return out;
}

void appendJsonNumber(std::string& out, float value) {
    appendShortest(out, value);
}

void appendJsonNumber(std::string& out, double value) {
    appendShortest(out, value);
}

void appendJsonColor(std::string& out, Rgb color) {
    // Channels are written with std::to_string, using the ", " spacing of the other lines.
    out += '[' + std::to_string(color.r) + ", " + std::to_string(color.g) + ", " +
           std::to_string(color.b) + ']';
}

} // namespace ziru
