/*
 * Resolves typed text to catalog entries. Each finder first tries a whole number as an entry index
 * (1 to MotorCount or PropCount), then an exact name with letter case ignored. Otherwise it throws
 * CalcError through unknown, which appends up to three suggestions ranked by ClosestNames. A
 * propeller can also be matched by its reference alone when exactly one library entry has that
 * reference.
 */
#include "cli/lookup.h"

#include "cli/calc_error.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <numeric>
#include <optional>

namespace ziru {

namespace {

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // tolower needs a value representable as unsigned char. The cast stops bytes above 127
        // from arriving as negative chars.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

bool sameName(std::string_view a, std::string_view b) {
    return lower(a) == lower(b);
}

// Levenshtein distance, letter case ignored.
size_t editDistance(std::string_view a, std::string_view b) {
    // Single-row dynamic programming: row[j] holds the distance from the first i letters of x to
    // the first j of y. diagonal carries the previous row's row[j-1] before it is overwritten.
    // Example: "abc" against "abd" gives 1, and "KV" against "kv" gives 0.
    const std::string x = lower(a), y = lower(b);
    std::vector<size_t> row(y.size() + 1);
    std::iota(row.begin(), row.end(), size_t{0});
    for (size_t i = 1; i <= x.size(); ++i) {
        size_t diagonal = row[0];
        row[0] = i;
        for (size_t j = 1; j <= y.size(); ++j) {
            size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (x[i - 1] != y[j - 1])});
            diagonal = above;
        }
    }
    return row[y.size()];
}

// A whole number written alone, if `text` is one.
std::optional<int> entryNumber(std::string_view text) {
    int n = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), n);
    // The whole text must be digits with an optional minus sign, within int range. "12a", " 12"
    // and "+12" are all treated as names.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return n;
}

[[noreturn]] void unknown(const std::string& what, std::string_view text,
                          const std::vector<std::string>& names,
                          const std::vector<std::string>& shortNames = {}) {
    std::string message = "unknown " + what + " \"" + std::string(text) + "\"";
    const std::vector<std::string> closest = ClosestNames(text, names, shortNames);
    for (size_t i = 0; i < closest.size(); ++i) {
        // Builds, for example, "unknown motor "x"; did you mean "A", "B". The closing quote and
        // question mark are added only when there is at least one suggestion.
        message += (i == 0 ? "; did you mean \"" : "\", \"") + closest[i];
    }
    throw CalcError(closest.empty() ? message : message + "\"?");
}

std::vector<std::string> motorNames(const Catalog& catalog) {
    std::vector<std::string> names;
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        names.push_back(catalog.MotorCatalog[i].Name);
    }
    return names;
}

std::vector<std::string> brandsOf(const Catalog& catalog) {
    std::vector<std::string> brands;
    for (int i = 1; i <= catalog.PropCount; ++i) {
        const std::string& brand = catalog.PropLib[i].Brand;
        // Each brand is kept once, in the order it first appears in the library.
        if (std::find(brands.begin(), brands.end(), brand) == brands.end()) {
            brands.push_back(brand);
        }
    }
    return brands;
}

} // namespace

std::vector<std::string> ClosestNames(std::string_view text, const std::vector<std::string>& names,
                                      const std::vector<std::string>& shortNames, size_t count) {
    std::vector<std::pair<size_t, std::string>> ranked;
    for (size_t i = 0; i < names.size(); ++i) {
        size_t distance = editDistance(text, names[i]);
        // A name scores the smaller of its own distance and its short name's distance. A bare
        // reference such as "10x6" can then rank its full name close.
        if (i < shortNames.size()) {
            distance = std::min(distance, editDistance(text, shortNames[i]));
        }
        ranked.emplace_back(distance, names[i]);
    }
    // stable_sort keeps the given order among equal distances, so ties go to the earlier entry.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> closest;
    for (const auto& [distance, name] : ranked) {
        if (closest.size() == count) {
            break;
        }
        // Names that appear twice are listed once. count limits the number of distinct names
        // returned.
        if (std::find(closest.begin(), closest.end(), name) == closest.end()) {
            closest.push_back(name);
        }
    }
    return closest;
}

int FindMotor(const Catalog& catalog, std::string_view text) {
    if (std::optional<int> n = entryNumber(text)) {
        // A number out of range is an error and is not tried as a name.
        if (*n >= 1 && *n <= catalog.MotorCount) {
            return *n;
        }
        throw CalcError("no motor number " + std::string(text) + " (motors 1 to " +
                        std::to_string(catalog.MotorCount) + ")");
    }
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        if (sameName(catalog.MotorCatalog[i].Name, text)) {
            return i;
        }
    }
    unknown("motor", text, motorNames(catalog));
}

std::string PropName(const PropRecord& prop) {
    return prop.Brand + " " + prop.Reference;
}

int FindProp(const Catalog& catalog, std::string_view text) {
    if (std::optional<int> n = entryNumber(text)) {
        if (*n >= 1 && *n <= catalog.PropCount) {
            return *n;
        }
        throw CalcError("no propeller number " + std::string(text) + " (propellers 1 to " +
                        std::to_string(catalog.PropCount) + ")");
    }
    std::vector<int> byReference;
    std::vector<std::string> names, references;
    for (int i = 1; i <= catalog.PropCount; ++i) {
        const PropRecord& p = catalog.PropLib[i];
        // A full "BRAND REFERENCE" match returns at once, even after earlier reference-only
        // matches. Those reference matches are used only when no full name matches anywhere in the
        // library.
        if (sameName(PropName(p), text)) {
            return i;
        }
        if (sameName(p.Reference, text)) {
            byReference.push_back(i);
        }
        names.push_back(PropName(p));
        references.push_back(p.Reference);
    }
    if (byReference.size() == 1) {
        return byReference[0];
    }
    // When two or more entries share a reference, the error lists every full name.
    if (byReference.size() > 1) {
        std::string message = "\"" + std::string(text) + "\" names several propellers:";
        for (int i : byReference) {
            message += " \"" + PropName(catalog.PropLib[i]) + "\"";
        }
        throw CalcError(message + "; give the brand too");
    }
    unknown("propeller", text, names, references);
}

std::string FindBrand(const Catalog& catalog, std::string_view text) {
    std::vector<std::string> brands = brandsOf(catalog);
    // "All" goes first, so it always matches with letter case ignored and wins ties among the
    // suggestions.
    brands.insert(brands.begin(), "All");
    for (const std::string& brand : brands) {
        if (sameName(brand, text)) {
            return brand;
        }
    }
    unknown("brand", text, brands);
}

} // namespace ziru
