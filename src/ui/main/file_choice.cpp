/*
 * ChooseFileToWrite wraps the save dialog. It returns empty on cancel or when the user declines to
 * replace a file, and otherwise returns the path, with the default extension added when the path
 * has none. WriteTextFile turns a failed write into a message.
 */
#include "ui/main/file_choice.h"

#include "io/file_access.h"

#include <filesystem>

namespace ziru {

std::string ChooseFileToWrite(MainContext& m, std::string_view filter, std::string_view title,
                              std::string_view defaultExtension) {
    std::string path = m.dialogs.chooseFile(FileMode::Save, filter, title);
    if (path.empty()) {
        return path;
    }
    // "graphs" becomes "graphs.png" when the default is ".png"; "graphs.txt" is kept as typed.
    if (std::filesystem::path(path).extension().empty()) {
        path += defaultExtension;
    }
    // With the error_code overload, a failed check counts as "does not exist" instead of throwing.
    std::error_code error;
    if (std::filesystem::exists(path, error) &&
        !m.dialogs.ask(path + " already exists." + m.s.LineBreak + "Do you want to replace it?")) {
        return {};
    }
    return path;
}

void WriteTextFile(MainContext& m, const std::string& path, const std::string& text) {
    // A returned reason means the write failed; nullopt means it succeeded.
    if (std::optional<std::string> reason = WriteFileAtomically(path, text)) {
        m.dialogs.message(UnwrittenFileMessage(path, *reason));
    }
}

} // namespace ziru
