#include "io/user_prefs_file.h"

#include "core/limits.h"
#include "io/file_access.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace ziru {

namespace {

constexpr std::string_view kWarningsOff = "WarningsOff";
constexpr std::string_view kBlackOnWhite = "BlackOnWhite";

// A number of the setup the 58 lines have no room for, with the range the
// main window's field keeps it in.
constexpr ValueRange kAnySize{1e-6, kLargestValue}; // m
struct NumberKey {
    std::string_view key;
    ValueRange range;
    double (*get)(const AppState&);
    void (*set)(AppState&, double);
};

// The external gearbox's efficiency, the weight a custom motor adds (an
// integrated ESC), and the generic propeller in use, which the user may
// have edited.
constexpr NumberKey kSetupNumbers[] = {
    {"GBeff", kGBeffRange, [](const AppState& s) { return s.GBeff; },
     [](AppState& s, double v) { s.GBeff = v; }},
    {"CustomAddWeight", kAddWeightRange,
     [](const AppState& s) { return double(s.MotorCatalog[0].AddWeight); },
     [](AppState& s, double v) { s.MotorCatalog[0].AddWeight = static_cast<float>(v); }},
    // A generic propeller is as large as its motor needs: any positive size.
    {"GenericDiameter", kAnySize, [](const AppState& s) { return double(s.CurProp.Diameter); },
     [](AppState& s, double v) { s.CurProp.Diameter = static_cast<float>(v); }},
    {"GenericPitch", kAnySize, [](const AppState& s) { return double(s.CurProp.Pitch); },
     [](AppState& s, double v) { s.CurProp.Pitch = static_cast<float>(v); }},
    {"GenericBlades", kBladesRange, [](const AppState& s) { return double(s.CurProp.Blades); },
     [](AppState& s, double v) { s.CurProp.Blades = static_cast<int32_t>(v); }},
    {"GenericKp", kPropCoefficientRange, [](const AppState& s) { return double(s.CurProp.Kpower); },
     [](AppState& s, double v) { s.CurProp.Kpower = static_cast<float>(v); }},
    {"GenericK2", kPropCoefficientRange, [](const AppState& s) { return double(s.CurProp.K2); },
     [](AppState& s, double v) { s.CurProp.K2 = static_cast<float>(v); }},
};

bool isGenericKey(std::string_view key) {
    return key.starts_with("Generic");
}

std::string_view trimmed(std::string_view text) {
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Shortest plain decimal that reads back to the same value; a value held in
// single precision in the shortest form of its single.
std::string numberText(double value) {
    char buffer[400];
    float single = static_cast<float>(value);
    auto result =
        double(single) == value
            ? std::to_chars(buffer, buffer + sizeof buffer, single, std::chars_format::fixed)
            : std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return std::string(buffer, result.ptr);
}

std::optional<double> numberOf(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

void readLine(std::string_view line, AppState& s) {
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::string_view text = trimmed(line.substr(equals + 1));
    if (key == kWarningsOff || key == kBlackOnWhite) {
        // Both preferences are switches: 0 or 1.
        if (text == "0" || text == "1") {
            int on = text[0] == '1' ? 1 : 0;
            if (key == kWarningsOff) {
                s.WarningsOff = on;
            } else {
                s.BlackOnWhite = static_cast<int16_t>(on);
            }
        }
        return;
    }
    std::optional<double> number = numberOf(text);
    for (const NumberKey& k : kSetupNumbers) {
        if (key == k.key && number && *number >= k.range.min && *number <= k.range.max) {
            k.set(s, *number);
        }
    }
}

std::vector<std::string> writeText(const std::filesystem::path& path, const std::string& text) {
    if (std::optional<std::string> reason = WriteFileAtomically(path, text)) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return {};
}

} // namespace

std::string UserPrefsFile(const AppState& s) {
    return s.MakerName + ".prefs";
}

std::string SetupExtrasText(const AppState& s) {
    std::string text;
    for (const NumberKey& k : kSetupNumbers) {
        if (!isGenericKey(k.key) || s.PropSource == PropKind::Generic) {
            text += std::string(k.key) + "=" + numberText(k.get(s)) + "\n";
        }
    }
    return text;
}

std::string UserPrefsText(const AppState& s) {
    return std::string(kWarningsOff) + "=" + (s.WarningsOff != 0 ? "1" : "0") + "\n" +
           std::string(kBlackOnWhite) + "=" + (s.BlackOnWhite != 0 ? "1" : "0") + "\n" +
           SetupExtrasText(s);
}

void ReadUserPrefsText(std::string_view text, AppState& s) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        readLine(text.substr(0, end), s);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

void ReadUserPrefs(const std::filesystem::path& folder, AppState& s) {
    if (std::optional<std::string> text = ReadWholeFile(folder / UserPrefsFile(s))) {
        ReadUserPrefsText(*text, s);
    }
}

std::vector<std::string> WriteUserPrefs(const std::filesystem::path& folder, const AppState& s) {
    return writeText(folder / UserPrefsFile(s), UserPrefsText(s));
}

std::filesystem::path ProjectExtrasPath(const std::filesystem::path& project) {
    std::filesystem::path path = project;
    path += ".setup";
    return path;
}

void ReadProjectExtras(const std::filesystem::path& project, AppState& s) {
    if (std::optional<std::string> text = ReadWholeFile(ProjectExtrasPath(project))) {
        std::string_view rest = *text;
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            // The user's own preferences are not a project's.
            if (!line.starts_with(kWarningsOff) && !line.starts_with(kBlackOnWhite)) {
                readLine(line, s);
            }
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
        }
    }
}

std::vector<std::string> WriteProjectExtras(const std::filesystem::path& project,
                                            const AppState& s) {
    return writeText(ProjectExtrasPath(project), SetupExtrasText(s));
}

} // namespace ziru
