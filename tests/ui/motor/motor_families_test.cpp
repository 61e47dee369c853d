/*
 * Checks the table that maps catalog motor names to a picture look, and the lookup LookOf over it.
 * A row compares either the whole name (kWholeName) or a prefix of row.length characters. Each row
 * must match at least one catalog name, exactly one row compares whole names, and every catalog
 * name has kSeriesPrefix and a look. Lookup takes the first matching row in table order, falls
 * back to the series look for other names with the prefix, and gives nullptr otherwise, comparing
 * case as written.
 */
#include "catalog/catalog.h"
#include "ui/motor/motor_families.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

std::string_view nameOf(int index) {
    return BuiltInCatalog().MotorCatalog[static_cast<size_t>(index)].Name;
}

TEST(FamilyTable, RowsAreCutFromTheCatalogsOwnNames) {
    const Catalog& catalog = BuiltInCatalog();
    int exactRows = 0;
    for (const FamilyRow& row : FamilyTable()) {
        SCOPED_TRACE(row.code);
        const std::string_view code = row.code;
        exactRows += row.length == kWholeName;
        if (row.length != kWholeName) {
            EXPECT_GE(row.length, 5);
            EXPECT_LE(row.length, 11);
            EXPECT_EQ(code.size(), static_cast<size_t>(row.length));
        }
        int named = 0;
        for (int i = 1; i <= catalog.MotorCount; ++i) {
            // Whole-name rows need equality and the others need a prefix match. The bool adds as 0
            // or 1.
            named += row.length == kWholeName ? nameOf(i) == code : nameOf(i).starts_with(code);
        }
        EXPECT_GE(named, 1) << "no catalog motor has this name";
        EXPECT_NE(row.look, nullptr);
    }
    EXPECT_EQ(exactRows, 1);
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        EXPECT_TRUE(nameOf(i).starts_with(kSeriesPrefix)) << nameOf(i);
        EXPECT_NE(LookOf(nameOf(i)), nullptr) << nameOf(i);
    }
}

TEST(FamilyTable, FirstMatchingRowThenTheSeriesThenNoPicture) {
    struct Case {
        const char* name;
        const char* look; // nullptr: no picture
    };
    const Case cases[] = {
        {"ZK2212-14", "ZK 22 park outrunners"},
        {"ZK2206-19", "ZK 22 mini outrunners"},
        {"ZK2810-9", "ZK 28 flat outrunners"},
        {"ZK3650-11S", "ZK sensored inrunners"},
        // Matches its own row and the "ZK220" row below it: the earlier wins.
        {"ZK2208-14E", "ZK outrunners with integrated ESC"},
        // The exact row compares the whole name.
        {"ZK2208-14EX", "ZK 22 mini outrunners"},
        // Of the series, in no row.
        {"ZK5030-4", "ZK series"},
        {"ZK", "ZK series"},
        {"ZK2212", "ZK 22 park outrunners"},
        // Not of the series: custom motors, and the comparison minds case.
        {"Custom/user", nullptr},
        {"# 12 modified", nullptr},
        {"zk2212-10", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MotorLook* look = LookOf(c.name);
        if (c.look == nullptr) {
            EXPECT_EQ(look, nullptr);
        } else {
            ASSERT_NE(look, nullptr);
            EXPECT_STREQ(look->name, c.look);
        }
    }
    // The fallback must be the very object SeriesLook() returns, compared by address.
    EXPECT_EQ(LookOf("ZK5045-7"), &SeriesLook());
}

} // namespace
} // namespace ziru
