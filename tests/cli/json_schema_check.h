#pragma once
// A checker of JSON documents against a JSON Schema, for the keywords the
// schema of ziru-calc uses: type, enum, const, properties, required,
// additionalProperties, items, oneOf and local $ref ("#/$defs/..."). Any
// other keyword, except the annotations ($schema, $id, $defs, title,
// description), is reported as unsupported, so that the schema cannot use
// a rule the tests would not check.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace ziru::testing {

// Every place where `document` breaks `schema`, as "/path: reason"; empty
// when it conforms.
std::vector<std::string> SchemaErrors(const nlohmann::json& schema, const nlohmann::json& document);

} // namespace ziru::testing
