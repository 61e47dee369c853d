/*
 * Keeps two switches, WarningsOff and BlackOnWhite, in a key=value text: UserPrefsText writes
 * both, and ReadUserPrefsText sets a switch only for a known key with value 0 or 1. ReadUserPrefs
 * and WriteUserPrefs join that text to the file named after MakerName in a given folder. A missing
 * file changes nothing, and a failed write becomes one message.
 */
#include "io/user_prefs_file.h"

#include "io/file_access.h"

#include <optional>

namespace ziru {

namespace {

constexpr std::string_view kWarningsOff = "WarningsOff";
constexpr std::string_view kBlackOnWhite = "BlackOnWhite";

std::string_view trimmed(std::string_view text) {
    // CR is trimmed so that CR LF lines read like LF lines, as the reader splits on LF only.
    const size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string_view::npos) {
        return {};
    }
    return text.substr(begin, text.find_last_not_of(" \t\r") - begin + 1);
}

// Both preferences are switches: 0 or 1.
std::optional<int> switchValue(std::string_view text) {
    // Only exactly "0" or "1": "01", "2" or "true" are passed over.
    if (text == "0" || text == "1") {
        return text[0] - '0';
    }
    return std::nullopt;
}

void readLine(std::string_view line, AppState& s) {
    // The split is on the first '=', so a second '=' ends up in the value and fails switchValue.
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return;
    }
    const std::string_view key = trimmed(line.substr(0, equals));
    const std::optional<int> value = switchValue(trimmed(line.substr(equals + 1)));
    if (!value) {
        return;
    }
    // Keys are case-sensitive, and a later line with the same key overrides an earlier one.
    if (key == kWarningsOff) {
        s.WarningsOff = *value;
    } else if (key == kBlackOnWhite) {
        s.BlackOnWhite = static_cast<int16_t>(*value);
    }
}

} // namespace

std::string UserPrefsFile(const AppState& s) {
    return s.MakerName + ".prefs";
}

std::string UserPrefsText(const AppState& s) {
    // Any non-zero value is written as 1.
    return std::string(kWarningsOff) + "=" + (s.WarningsOff != 0 ? "1" : "0") + "\n" +
           std::string(kBlackOnWhite) + "=" + (s.BlackOnWhite != 0 ? "1" : "0") + "\n";
}

void ReadUserPrefsText(std::string_view text, AppState& s) {
    while (!text.empty()) {
        const size_t end = text.find('\n');
        readLine(text.substr(0, end), s);
        // A last line without LF is read to the end of the text.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
}

void ReadUserPrefs(const std::filesystem::path& folder, AppState& s) {
    if (std::optional<std::string> text = ReadWholeFile(folder / UserPrefsFile(s))) {
        ReadUserPrefsText(*text, s);
    }
}

std::vector<std::string> WriteUserPrefs(const std::filesystem::path& folder, const AppState& s) {
    const std::filesystem::path path = folder / UserPrefsFile(s);
    if (std::optional<std::string> reason = WriteFileAtomically(path, UserPrefsText(s))) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return {};
}

} // namespace ziru
