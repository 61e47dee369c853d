#pragma once
// Asking for a file to write: the name gets the extension of its kind when
// it has none, and an existing file is replaced only when the user says so.

#include "ui/main/main_context.h"

#include <string>
#include <string_view>

namespace ziru {

// The path to write, empty when the user cancelled or kept the file.
std::string ChooseFileToWrite(MainContext& m, std::string_view filter, std::string_view title,
                              std::string_view defaultExtension);

// Writes `text` to `path`; a message for the user when that fails.
void WriteTextFile(MainContext& m, const std::string& path, const std::string& text);

} // namespace ziru
