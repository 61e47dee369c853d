/*
 * Writes a window and its controls as one JSON line: controls are keyed by name in the order the
 * window gives them, and each is an object that opens with its kind and then lists its properties.
 */
#include "script/dump_json.h"

#include "script/json_line.h"

#include <type_traits>

namespace ziru {

namespace {

Json propertyJson(const PropertyValue& value) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            // Colours become [r, g, b]; every other alternative converts through the library's own
            // constructors.
            if constexpr (std::is_same_v<T, Rgb>) {
                return JsonColor(v);
            } else {
                return v;
            }
        },
        value);
}

Json controlJson(const Control& control) {
    Json json = {{"kind", control.kind()}};
    for (const Property& p : control.properties()) {
        // A property whose name is already present, "kind" included, overwrites that value in its
        // first position rather than adding a member.
        json[p.name] = propertyJson(p.value);
    }
    return json;
}

} // namespace

std::string windowJson(const Window& window) {
    Json controls = Json::object();
    for (const Control* control : window.controls()) {
        controls[control->name()] = controlJson(*control);
    }
    return JsonLine(
        {{"window", window.name()}, {"caption", window.caption()}, {"controls", controls}});
}

} // namespace ziru
