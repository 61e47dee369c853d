/*
 * Turns a recorded dialog into the JSON line printed when it appears, and clipboard text into a
 * line of its own; both go through JsonLine.
 */
#include "script/dialog_json.h"

#include "script/json_line.h"

namespace ziru {

std::optional<std::string> dialogJson(const DialogRecord& record) {
    switch (record.kind) {
    case DialogRecord::Kind::Message:
        return JsonLine({{"message", record.text}});
    case DialogRecord::Kind::Question:
        return JsonLine({{"question", record.text}, {"answer", record.answer ? "yes" : "no"}});
    // A file dialog prints nothing, so it falls through to nullopt.
    case DialogRecord::Kind::File:
        break;
    }
    return std::nullopt;
}

std::string clipboardJson(const std::string& text) {
    return JsonLine({{"clipboard", text}});
}

} // namespace ziru
