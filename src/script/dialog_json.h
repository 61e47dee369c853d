#pragma once
// A message box as the JSON line printed when it appears:
//   {"message": TEXT}                        a message with an OK button
//   {"question": TEXT, "answer": "yes"|"no"}  a Yes/No question and its answer
// and the clipboard as the `clipboard` command prints it: {"clipboard": TEXT}.
// The text is the program's own, line breaks included.

#include "toolkit/recording_dialogs.h"

#include <optional>
#include <string>

namespace ziru {

// nullopt for a file dialog, which is no message box.
std::optional<std::string> dialogJson(const DialogRecord& record);

std::string clipboardJson(const std::string& text);

} // namespace ziru
