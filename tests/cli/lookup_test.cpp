// Finding catalog entries by what a user types, and reading numbers.

#include "catalog/catalog.h"
#include "cli/calc_error.h"
#include "cli/lookup.h"
#include "cli/number_option.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Motors and propellers are found by name or reference in any letter case, or by their 1-based
// number. 0 and 297 fall outside the catalog and throw CalcError.
TEST(Lookup, FindsEntriesByNameReferenceOrNumber) {
    const Catalog& catalog = BuiltInCatalog();
    EXPECT_EQ(FindMotor(catalog, "ZK2814-12"), 1);
    EXPECT_EQ(FindMotor(catalog, "zk2814-12"), 1);
    EXPECT_EQ(FindMotor(catalog, "41"), 41);
    EXPECT_EQ(FindProp(catalog, "Align 10x6"), 141);
    EXPECT_EQ(FindProp(catalog, "align 10X6"), 141);
    // A reference alone is enough when only one brand has it.
    EXPECT_EQ(FindProp(catalog, "EP3020-DD"), 1); // one brand only
    EXPECT_EQ(FindProp(catalog, "296"), 296);
    EXPECT_EQ(FindBrand(catalog, "master airscrew"), "Master Airscrew");
    EXPECT_EQ(FindBrand(catalog, "all"), "All");
    EXPECT_THROW(FindMotor(catalog, "0"), CalcError);
    EXPECT_THROW(FindProp(catalog, "297"), CalcError);
    EXPECT_THROW(FindBrand(catalog, "Nobody"), CalcError);
}

TEST(Lookup, SuggestsTheClosestNames) {
    const std::vector<std::string> names = {"ZK2814-12", "ZK2814-10", "ZK2208-14", "ZK2208-14E"};
    // By default three suggestions come back, closest first; the fourth argument caps the count.
    EXPECT_EQ(ClosestNames("zk2814-1", names),
              (std::vector<std::string>{"ZK2814-12", "ZK2814-10", "ZK2208-14"}));
    EXPECT_EQ(ClosestNames("2208-14e", names, {}, 1), (std::vector<std::string>{"ZK2208-14E"}));
    // A propeller typed without its brand is matched by its reference.
    const std::vector<std::string> props = {"APC 9x6", "Master Airscrew 10x7"};
    // Without a reference list, the long brand name is far from "10x7", so "APC 9x6" is nearer.
    // The third argument gives each name a reference to compare against instead.
    EXPECT_EQ(ClosestNames("10x7", props, {}, 1), (std::vector<std::string>{"APC 9x6"}));
    EXPECT_EQ(ClosestNames("10x7", props, {"9x6", "10x7"}, 1),
              (std::vector<std::string>{"Master Airscrew 10x7"}));
    EXPECT_TRUE(ClosestNames("x", {}).empty());
}

TEST(ParseOptionNumber, TakesTheWholeTextAsANumber) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // The whole text must be a finite number. A comma counts as a decimal point; a leading space,
    // trailing letters, inf, nan and overflow give no value.
    const Case cases[] = {
        {"12", 12},
        {"-3.5", -3.5},
        {"+7", 7},
        {"1,5", 1.5},
        {"2e3", 2000},
        {".5", 0.5},
        {"", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseOptionNumber(c.text), c.value);
    }
}

} // namespace
} // namespace ziru
