#include "script/dialog_json.h"

#include "script/json_text.h"

namespace ziru {

std::optional<std::string> dialogJson(const DialogRecord& record) {
    switch (record.kind) {
    case DialogRecord::Kind::Message:
        return "{\"message\": " + jsonString(record.text) + '}';
    case DialogRecord::Kind::Question:
        return "{\"question\": " + jsonString(record.text) + ", \"answer\": \"" +
               (record.answer ? "yes" : "no") + "\"}";
    case DialogRecord::Kind::File:
        break;
    }
    return std::nullopt;
}

} // namespace ziru
