#include "io/project_file.h"

#include "io/file_access.h"
#include "io/state_file_reader.h"

namespace ziru {

std::vector<std::string> InputProject(const std::filesystem::path& path, AppState& s) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return {DamagedFileMessage(s, StateFileKind::Project)};
    }
    return ReadStateText(*text, s, StateFileKind::Project);
}

std::vector<std::string> WriteProject(const std::filesystem::path& path, const AppState& s,
                                      const MainWindowControls& controls,
                                      const CalendarDate& date) {
    std::string text = WriteStateText(s, StateFileKind::Project, controls, date);
    if (std::optional<std::string> reason = WriteFileAtomically(path, text)) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return {};
}

} // namespace ziru
