#pragma once
// Finding catalog entries by what a user types: a motor by name or number,
// a library propeller by reference (with or without its brand) or number,
// a brand. An unknown name is a CalcError that suggests the closest names.

#include "catalog/catalog.h"

#include <string>
#include <string_view>
#include <vector>

namespace ziru {

// Catalog entry 1..MotorCount.
int FindMotor(const Catalog& catalog, std::string_view text);

// Library entry 1..PropCount: "BRAND REFERENCE", a reference that only one
// brand uses, or the entry's number.
int FindProp(const Catalog& catalog, std::string_view text);

// "All", or a library brand as the library spells it.
std::string FindBrand(const Catalog& catalog, std::string_view text);

// The full name of a library propeller: brand and reference.
std::string PropName(const PropRecord& prop);

// Up to `count` of `names` closest to `text` (fewest edits, letter case
// ignored), closest first. `shortNames[i]`, where given, is another way to
// write `names[i]` (a propeller's reference without its brand).
std::vector<std::string> ClosestNames(std::string_view text, const std::vector<std::string>& names,
                                      const std::vector<std::string>& shortNames = {},
                                      size_t count = 3);

} // namespace ziru
