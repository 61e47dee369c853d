#include "script/state_json.h"

#include "core/state_fields.h"
#include "script/json_text.h"

#include <array>
#include <type_traits>

namespace ziru {

namespace {

template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <class T>
void appendValue(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<T>) {
        appendJsonNumber(out, value);
    } else if constexpr (std::is_integral_v<T>) {
        out += std::to_string(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        appendJsonString(out, value);
    } else if constexpr (LabelledEnum<T>) {
        appendJsonString(out, LabelOf(value));
    } else if constexpr (IsStdArray<T>::value) {
        out += '[';
        for (size_t i = 0; i < value.size(); ++i) {
            out += i ? ", " : "";
            appendValue(out, value[i]);
        }
        out += ']';
    } else {
        // A record: its fields by their documented names.
        out += '{';
        bool first = true;
        VisitFields(value, [&](const char* name, const auto& field) {
            out += first ? "" : ", ";
            first = false;
            appendJsonString(out, name);
            out += ": ";
            appendValue(out, field);
        });
        out += '}';
    }
}

} // namespace

std::string stateJson(const AppState& state) {
    std::string out;
    appendValue(out, state);
    return out;
}

} // namespace ziru
