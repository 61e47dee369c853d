/*
 * Converts the program state to JSON by walking its type at compile time. Floats go through
 * JsonFloat, other numbers and strings pass unchanged, labelled enums become their label, and
 * std::arrays become lists. Any other type is treated as a record whose fields VisitFields
 * supplies. stateJson prints the result as one line.
 */
#include "script/state_json.h"

#include "core/state_fields.h"
#include "script/json_line.h"

#include <array>
#include <type_traits>

namespace ziru {

namespace {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
Json valueJson(const T& value) {
    // float is tested before is_arithmetic, which would otherwise catch it too.
    if constexpr (std::is_same_v<T, float>) {
        return JsonFloat(value);
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (LabelledEnum<T>) {
        return std::string(LabelOf(value));
    } else if constexpr (IsStdArray<T>::value) {
        Json items = Json::array();
        for (const auto& item : value) {
            items.push_back(valueJson(item));
        }
        return items;
    } else {
        // A record: its fields by their documented names.
        Json fields = Json::object();
        VisitFields(value,
                    [&](const char* name, const auto& field) { fields[name] = valueJson(field); });
        return fields;
    }
}

} // namespace

std::string stateJson(const AppState& state) {
    return JsonLine(valueJson(state));
}

} // namespace ziru
