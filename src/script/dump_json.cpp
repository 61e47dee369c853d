#include "script/dump_json.h"

#include "script/json_text.h"

#include <type_traits>

namespace ziru {

namespace {

void appendProperty(std::string& out, const PropertyValue& value) {
    std::visit(
        [&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, int>) {
                out += std::to_string(v);
            } else if constexpr (std::is_same_v<T, std::string>) {
                appendJsonString(out, v);
            } else if constexpr (std::is_same_v<T, Rgb>) {
                appendJsonColor(out, v);
            } else {
                out += '[';
                for (size_t i = 0; i < v.size(); ++i) {
                    out += i ? ", " : "";
                    appendJsonString(out, v[i]);
                }
                out += ']';
            }
        },
        value);
}

void appendControl(std::string& out, const Control& control) {
    out += "{\"kind\": ";
    appendJsonString(out, control.kind());
    for (const Property& p : control.properties()) {
        out += ", ";
        appendJsonString(out, p.name);
        out += ": ";
        appendProperty(out, p.value);
    }
    out += '}';
}

} // namespace

std::string windowJson(const Window& window) {
    std::string out = "{\"window\": ";
    appendJsonString(out, window.name());
    out += ", \"caption\": ";
    appendJsonString(out, window.caption());
    out += ", \"controls\": {";
    bool first = true;
    for (const Control* control : window.controls()) {
        out += first ? "" : ", ";
        first = false;
        appendJsonString(out, control->name());
        out += ": ";
        appendControl(out, *control);
    }
    out += "}}";
    return out;
}

} // namespace ziru
