/*
 * Validates a JSON value against a schema by walking the schema's keywords and recording a "/path:
 * reason" string for every breach, instead of stopping at the first one. SchemaErrors builds one
 * Checker whose root is the schema itself, so every "#..." $ref is looked up from that top object.
 * check hands each keyword of a schema object to apply. apply recurses into check for $ref,
 * properties, items and object-valued additionalProperties, extending the path with the member
 * name or array index. oneOf branches run in a separate Checker sharing the same root, so their
 * errors only count matches and never reach the report.
 */
#include "json_schema_check.h"

#include <algorithm>
#include <cmath>

namespace ziru::testing {

namespace {

using Json = nlohmann::json;

// "integer" also accepts a float with no fractional part: 3.0 passes, 3.5 does not. An unknown
// type name gives false.
bool hasType(const Json& value, const std::string& type) {
    if (type == "null") {
        return value.is_null();
    }
    if (type == "boolean") {
        return value.is_boolean();
    }
    if (type == "string") {
        return value.is_string();
    }
    if (type == "number") {
        return value.is_number();
    }
    if (type == "integer") {
        return value.is_number_integer() ||
               (value.is_number_float() && std::floor(value.get<double>()) == value.get<double>());
    }
    if (type == "array") {
        return value.is_array();
    }
    return type == "object" && value.is_object();
}

class Checker {
public:
    explicit Checker(const Json& root) : root_(root) {}

    // Filled in the order keywords are met; nlohmann::json objects keep their keys sorted, so a
    // schema's keywords are applied alphabetically.
    std::vector<std::string> errors;

    // An empty schema object applies no rule, so any value conforms to it.
    void check(const Json& schema, const Json& value, const std::string& path) {
        for (const auto& [keyword, rule] : schema.items()) {
            apply(keyword, rule, schema, value, path);
        }
    }

private:
    // The top level has an empty path and is shown as "/".
    void fail(const std::string& path, const std::string& reason) {
        errors.push_back((path.empty() ? "/" : path) + ": " + reason);
    }

    // Whether `value` conforms to `schema`, without reporting.
    bool conforms(const Json& schema, const Json& value) {
        // The inner checker has the same root, so a $ref inside a oneOf branch resolves against
        // the top schema; its errors are only counted, never reported.
        Checker inner(root_);
        inner.check(schema, value, "");
        return inner.errors.empty();
    }

    const Json& resolve(const std::string& ref, const std::string& path) {
        // Only references starting with "#" are taken, and the rest is read as a JSON Pointer:
        // "#/$defs/quantity" becomes "/$defs/quantity", and "#" alone names the whole root.
        if (ref.rfind("#", 0) != 0) {
            fail(path, "unsupported $ref " + ref);
            // After reporting, the empty object is returned, so checking against it adds no
            // further errors.
            return empty_;
        }
        const Json::json_pointer pointer(ref.substr(1));
        if (!root_.contains(pointer)) {
            fail(path, "no " + ref);
            return empty_;
        }
        return root_.at(pointer);
    }

    void apply(const std::string& keyword, const Json& rule, const Json& schema, const Json& value,
               const std::string& path) {
        // The $defs store is skipped here and reached only through $ref.
        if (keyword == "$schema" || keyword == "$id" || keyword == "$defs" || keyword == "title" ||
            keyword == "description") {
            return;
        }
        if (keyword == "$ref") {
            check(resolve(rule.get<std::string>(), path), value, path);
        } else if (keyword == "type") {
            // A single type string is wrapped so that one list test covers both "string" and
            // ["string","null"].
            const Json types = rule.is_array() ? rule : Json::array({rule});
            if (std::none_of(types.begin(), types.end(),
                             [&](const Json& t) { return hasType(value, t.get<std::string>()); })) {
                fail(path, "is not of type " + rule.dump());
            }
        } else if (keyword == "enum") {
            if (std::find(rule.begin(), rule.end(), value) == rule.end()) {
                fail(path, value.dump() + " is not one of " + rule.dump());
            }
        } else if (keyword == "const") {
            if (value != rule) {
                fail(path, value.dump() + " is not " + rule.dump());
            }
        } else if (keyword == "required") {
            // required and properties only bind objects; on any other value they pass and leave
            // the mismatch to "type".
            for (const Json& name : rule) {
                if (value.is_object() && !value.contains(name.get<std::string>())) {
                    fail(path, "lacks " + name.get<std::string>());
                }
            }
        } else if (keyword == "properties") {
            // Members that are absent are skipped; absence is reported only by "required".
            for (const auto& [name, sub] : rule.items()) {
                if (value.is_object() && value.contains(name)) {
                    check(sub, value[name], path + "/" + name);
                }
            }
        } else if (keyword == "additionalProperties") {
            checkAdditional(rule, schema, value, path);
        } else if (keyword == "items") {
            if (value.is_array()) {
                for (size_t i = 0; i < value.size(); ++i) {
                    check(rule, value[i], path + "/" + std::to_string(i));
                }
            }
        } else if (keyword == "oneOf") {
            const auto matches = std::count_if(rule.begin(), rule.end(),
                                               [&](const Json& s) { return conforms(s, value); });
            // Zero matches and two or more both fail; a value fitting two branches reports
            // "matches 2".
            if (matches != 1) {
                fail(path, "matches " + std::to_string(matches) + " of the oneOf schemas");
            }
        } else {
            // Any keyword not handled above fails, so a schema cannot carry a rule that goes
            // unchecked.
            fail(path, "unsupported keyword " + keyword);
        }
    }

    void checkAdditional(const Json& rule, const Json& schema, const Json& value,
                         const std::string& path) {
        if (!value.is_object()) {
            return;
        }
        // Declared names come from the sibling "properties" of the same schema object; without
        // one, every member counts as additional.
        const Json declared = schema.value("properties", Json::object());
        for (const auto& [name, member] : value.items()) {
            if (declared.contains(name)) {
                continue;
            }
            // false forbids every undeclared member, true allows them all, and an object schema is
            // checked against each undeclared member's value.
            if (rule.is_boolean()) {
                if (!rule.get<bool>()) {
                    fail(path, "has no place for " + name);
                }
            } else {
                check(rule, member, path + "/" + name);
            }
        }
    }

    // Refers to the caller's schema, which must outlive the checker; SchemaErrors keeps both
    // within one call.
    const Json& root_;
    // resolve returns a reference, so a failed lookup needs an object that lives as long as the
    // checker.
    const Json empty_ = Json::object();
};

} // namespace

// The schema passed in is also the root for $ref, so a test can pass a small schema that carries
// its own $defs.
std::vector<std::string> SchemaErrors(const nlohmann::json& schema,
                                      const nlohmann::json& document) {
    Checker checker(schema);
    checker.check(schema, document, "");
    return checker.errors;
}

} // namespace ziru::testing
