#include "script/json_reader.h"

#include <nlohmann/json.hpp>
#include <string>

namespace ziru::testing {

namespace {

// Builds a JsonValue from the events of the library's parser, which hands
// over the written form of every number with a fraction or an exponent.
class Builder {
public:
    using Json = nlohmann::json;

    bool null() { return add(JsonValue{}); }
    bool boolean(bool value) {
        JsonValue v;
        v.kind = JsonValue::Kind::Bool;
        v.boolean = value;
        return add(std::move(v));
    }
    bool number_integer(Json::number_integer_t value) { return number(std::to_string(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return number(std::to_string(value)); }
    bool number_float(Json::number_float_t, const std::string& written) { return number(written); }
    bool string(std::string& value) {
        JsonValue v;
        v.kind = JsonValue::Kind::String;
        v.text = value;
        return add(std::move(v));
    }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(JsonValue::Kind::Object); }
    bool key(std::string& name) {
        key_ = name;
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(JsonValue::Kind::Array); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        return false;
    }

    JsonValue root;

private:
    bool number(std::string written) {
        JsonValue v;
        v.kind = JsonValue::Kind::Number;
        v.text = std::move(written);
        return add(std::move(v));
    }

    // Places `value` in the open container (or as the document), and
    // returns where it went.
    JsonValue* place(JsonValue value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        JsonValue& parent = *open_.back();
        if (parent.kind == JsonValue::Kind::Array) {
            parent.items.push_back(std::move(value));
            return &parent.items.back();
        }
        parent.members.emplace_back(key_, std::move(value));
        return &parent.members.back().second;
    }

    bool add(JsonValue value) {
        place(std::move(value));
        return true;
    }

    // A container stays in place while it is open: its parent gets no other
    // member until it closes.
    bool open(JsonValue::Kind kind) {
        JsonValue v;
        v.kind = kind;
        open_.push_back(place(std::move(v)));
        return true;
    }

    bool close() {
        open_.pop_back();
        return true;
    }

    std::vector<JsonValue*> open_;
    std::string key_;
};

} // namespace

const JsonValue* JsonValue::find(std::string_view key) const {
    for (const auto& [name, value] : members) {
        if (name == key) {
            return &value;
        }
    }
    return nullptr;
}

std::optional<JsonValue> readJson(std::string_view text) {
    Builder builder;
    if (!nlohmann::json::sax_parse(text, &builder)) {
        return std::nullopt;
    }
    return std::move(builder.root);
}

} // namespace ziru::testing
