#pragma once
// A strict reader of one JSON text, for checking what the runner prints:
// objects keep their members in order, numbers keep their written form (an
// integer its canonical form).

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ziru::testing {

struct JsonValue {
    enum class Kind { Null, Bool, Number, String, Array, Object };
    Kind kind = Kind::Null;
    bool boolean = false;
    std::string text; // a string's value, or a number as written
    std::vector<JsonValue> items;
    std::vector<std::pair<std::string, JsonValue>> members;

    // The member `key` of an object; nullptr when there is none.
    const JsonValue* find(std::string_view key) const;
};

// nullopt when `text` is not exactly one valid JSON value (blanks around it allowed).
std::optional<JsonValue> readJson(std::string_view text);

} // namespace ziru::testing
