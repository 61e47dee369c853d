/*
 * Reads and writes the settings file, named from MakerName inside a given folder, with the shared
 * state-file reader and writer in the settings layout. Writes replace the file atomically.
 */
#include "io/settings_file.h"

#include "io/file_access.h"
#include "io/state_file_reader.h"

namespace ziru {

std::string SettingsFile(const AppState& s) {
    return s.MakerName + ".ini";
}

std::vector<std::string> InputIni(const std::filesystem::path& folder, AppState& s) {
    std::filesystem::path path = folder / SettingsFile(s);
    std::error_code error;
    // Only a file known to be missing skips reading. When the existence check itself fails, the
    // read is still attempted, and it gives the damage message if the file cannot be read.
    if (!std::filesystem::exists(path, error) && !error) {
        return {};
    }
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return {DamagedFileMessage(s, StateFileKind::Settings)};
    }
    return ReadStateText(*text, s, StateFileKind::Settings);
}

std::vector<std::string> WriteIni(const std::filesystem::path& folder, const AppState& s,
                                  const MainWindowControls& controls, const CalendarDate& date) {
    std::filesystem::path path = folder / SettingsFile(s);
    std::string text = WriteStateText(s, StateFileKind::Settings, controls, date);
    if (std::optional<std::string> reason = WriteFileAtomically(path, text)) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return {};
}

} // namespace ziru
