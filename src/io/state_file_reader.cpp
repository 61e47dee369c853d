/*
 * Reads the lines of a project or settings text one at a time against the layout of its kind, and
 * each layout row decides whether its line is stored, dropped or compared with the title.
 * LineCursor splits off each line, and the helper for the row's target parses it as quoted text, a
 * whole or leading number, #TRUE#/#FALSE# or a choice label. A parsed number is converted to the
 * stored type and must pass Admits before it replaces the state's value. A row whose line is
 * missing or rejected takes the documented default instead, and one damage message follows all the
 * others.
 */
#include "io/state_file_reader.h"

#include "core/formats.h"
#include "io/documented_defaults.h"
#include "io/settings_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>

namespace ziru {
namespace {

const char kNewRelease[] = "New release, previous savings could be changed";

// Lines end with CR LF; a bare LF or CR ends one too.
class LineCursor {
public:
    explicit LineCursor(std::string_view text) : rest_(text) {}

    std::optional<std::string_view> next() {
        // Once the text is used up, every later call gives nullopt, which the reader counts as a
        // missing line; a text ending in CR LF gives no extra empty line.
        if (rest_.empty()) {
            return std::nullopt;
        }
        // With no break left, find_first_of gives npos, so the last line runs to the end of the
        // text; for "a\r\nb" the first call gives "a" and leaves "b".
        size_t end = std::min(rest_.find_first_of("\r\n"), rest_.size());
        std::string_view line = rest_.substr(0, end);
        size_t skip = end;
        if (skip < rest_.size()) {
            // A CR LF pair is skipped as one break so it yields no empty line between; a lone CR
            // or LF skips one character.
            skip += rest_.compare(skip, 2, "\r\n") == 0 ? 2 : 1;
        }
        rest_.remove_prefix(skip);
        return line;
    }

private:
    std::string_view rest_;
};

std::string_view trimmed(std::string_view s) {
    size_t first = s.find_first_not_of(" \t");
    // A blank line becomes empty, so textOf gives "" and numberOf rejects it.
    if (first == std::string_view::npos) {
        return {};
    }
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// A text in double quotes, or the bare line when it has none.
std::string textOf(std::string_view line) {
    std::string_view t = trimmed(line);
    // A line without an opening quote is taken trimmed, as it stands.
    if (t.empty() || t.front() != '"') {
        return std::string(t);
    }
    t.remove_prefix(1);
    // Text stops at the next quote, and anything after it is ignored; without a closing quote,
    // find gives npos and the rest of the line is taken.
    return std::string(t.substr(0, t.find('"')));
}

// The whole line as one number in decimal or exponent form.
std::optional<double> numberOf(std::string_view line) {
    std::string_view t = trimmed(line);
    // from_chars takes no leading '+', so one is removed here; a lone "+" then becomes empty and
    // is rejected.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
    }
    if (t.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole line must be the number: "12abc" is rejected; "inf" or "nan" pass here but
    // storedAs refuses them.
    if (error != std::errc() || end != t.data() + t.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> booleanOf(std::string_view line) {
    std::string_view t = trimmed(line);
    if (t == "#TRUE#") {
        return true;
    }
    if (t == "#FALSE#") {
        return false;
    }
    return std::nullopt;
}

// `value` in the stored type, when it fits: finite, and for integers rounded
// to the nearest one (ties to even) within the type's range.
template <class T>
std::optional<T> storedAs(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    if constexpr (std::is_integral_v<T>) {
        // Rounds to nearest with ties to even, so 2.5 gives 2; the range test is on the rounded
        // value, so 32767.4 fits int16_t but 32767.5 becomes 32768 and is refused.
        double whole = std::nearbyint(value);
        if (whole < std::numeric_limits<T>::min() || whole > std::numeric_limits<T>::max()) {
            return std::nullopt;
        }
        return static_cast<T>(whole);
    } else if constexpr (std::is_same_v<T, float>) {
        // The shortest text of the largest single reads back a little above
        // it; anything below the midpoint to the next power of two rounds to it.
        constexpr double kLargest = std::numeric_limits<float>::max();
        constexpr double kHalfStep = 0x1p103;
        // Values from the largest single up to just below it plus half the spacing of singles at
        // the top of the range are brought down to the largest instead of being refused.
        if (std::abs(value) >= kLargest + kHalfStep) {
            return std::nullopt;
        }
        // Clamping keeps the conversion from overflowing.
        return static_cast<float>(std::clamp(value, -kLargest, kLargest));
    } else {
        return value;
    }
}

template <class T>
bool store(const StateRef<T>& target, const LineSpec& row, T value, AppState& s) {
    // The limits are tested on the converted value, the one that would be stored; a refusal leaves
    // the state as it was, and the caller then takes the default.
    if (!Admits(row.accepted, value)) {
        return false;
    }
    target.ref(s) = std::move(value);
    return true;
}

// A row without a target has nothing to store, so any line is accepted.
bool storeLine(std::monostate, const LineSpec&, std::string_view, AppState&) {
    return true;
}

bool storeLine(const StateRef<std::string>& target, const LineSpec& row, std::string_view line,
               AppState& s) {
    return store(target, row, textOf(line), s);
}

bool storeLine(const LabelRef& target, const LineSpec&, std::string_view line, AppState& s) {
    // A choice is checked only by its own set, which returns false for a text that is none of its
    // labels; Admits is not consulted.
    return target.set(s, textOf(line));
}

bool storeLine(const StateRef<bool>& target, const LineSpec& row, std::string_view line,
               AppState& s) {
    std::optional<bool> value = booleanOf(line);
    return value && store(target, row, *value, s);
}

template <class T>
bool storeLine(const StateRef<T>& target, const LineSpec& row, std::string_view line, AppState& s) {
    // Only LeadingNumber rows take a number from the front of the unquoted text; every other
    // numeric row needs the whole line to be a number.
    std::optional<double> number = row.reading == LineReading::LeadingNumber
                                       ? ParseLeadingNumber(textOf(line))
                                       : numberOf(line);
    std::optional<T> value = number ? storedAs<T>(*number) : std::nullopt;
    if (!value) {
        return false;
    }
    // A value above MotorCount is lowered to it rather than refused, then still passes through
    // Admits: with MotorCount 40, a line "55" stores 40.
    if (row.reading == LineReading::LimitToCatalog && *value > s.MotorCount) {
        *value = static_cast<T>(s.MotorCount);
    }
    return store(target, row, *value, s);
}

// A line that cannot be read gives its value's documented default.
void takeDefault(const LineSpec& row, AppState& s) {
    // The default is copied from DocumentedDefaults; a choice goes through its set with the
    // default's label, and a row without a target is left alone.
    const AppState& defaults = DocumentedDefaults();
    std::visit(
        [&](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, LabelRef>) {
                target.set(s, target.get(defaults));
            } else if constexpr (!std::is_same_v<Target, std::monostate>) {
                target.ref(s) = target.get(defaults);
            }
        },
        row.target);
}

// One line into the state; false when it cannot be read.
bool readLine(const LineSpec& row, std::string_view line, AppState& s,
              std::vector<std::string>& messages) {
    // Drop and CompareTitle never fail, so only the three storing readings can bring a default.
    switch (row.reading) {
    case LineReading::Drop:
        return true;
    case LineReading::CompareTitle:
        // A title that differs adds the message but stops nothing; the later lines are still read.
        if (textOf(line) != s.AppTitle) {
            messages.push_back(kNewRelease);
        }
        return true;
    case LineReading::Store:
    case LineReading::LeadingNumber:
    case LineReading::LimitToCatalog:
        break;
    }
    return std::visit([&](const auto& target) { return storeLine(target, row, line, s); },
                      row.target);
}

} // namespace

std::string DamagedFileMessage(const AppState& s, StateFileKind kind) {
    if (kind == StateFileKind::Settings) {
        // For settings, the message names the file that SettingsFile gives.
        return SettingsFile(s) + " data file is non compatible or corrupted";
    }
    return "This data file is non compatible or corrupted";
}

std::vector<std::string> ReadStateText(std::string_view text, AppState& s, StateFileKind kind) {
    std::vector<std::string> messages;
    LineCursor lines(text);
    bool damaged = false;
    // Each row takes exactly one line in order; lines beyond the layout are ignored.
    for (const LineSpec& row : LayoutOf(kind)) {
        std::optional<std::string_view> line = lines.next();
        // A missing line skips readLine and goes straight to the default.
        if (!line || !readLine(row, *line, s, messages)) {
            takeDefault(row, s);
            damaged = true;
        }
    }
    // However many lines failed, the damage is reported once.
    if (damaged) {
        messages.push_back(DamagedFileMessage(s, kind));
    }
    return messages;
}

} // namespace ziru
