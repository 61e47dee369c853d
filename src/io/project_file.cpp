#include "io/project_file.h"

#include "io/file_access.h"
#include "io/state_file_reader.h"
#include "io/user_prefs_file.h"

namespace ziru {

std::vector<std::string> InputProject(const std::filesystem::path& path, AppState& s) {
    std::optional<std::string> text = ReadWholeFile(path);
    if (!text) {
        return {DamagedFileMessage(s, StateFileKind::Project)};
    }
    std::vector<std::string> messages = ReadStateText(*text, s, StateFileKind::Project);
    // A propeller of no size is the generic family's at the position read,
    // unless the project kept the one in use.
    s.CurProp = PropRecord{};
    ReadProjectExtras(path, s);
    return messages;
}

std::vector<std::string> WriteProject(const std::filesystem::path& path, const AppState& s,
                                      const MainWindowControls& controls,
                                      const CalendarDate& date) {
    std::string text = WriteStateText(s, StateFileKind::Project, controls, date);
    if (std::optional<std::string> reason = WriteFileAtomically(path, text)) {
        return {UnwrittenFileMessage(path, *reason)};
    }
    return WriteProjectExtras(path, s);
}

} // namespace ziru
