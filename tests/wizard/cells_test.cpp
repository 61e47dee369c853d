// The cell count chosen from the suggested motor's mass and speed.

#include "wizard/cells.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Exact comparison: each voltage must come back exactly as written here.
TEST(Cells, TargetVoltageByMassAndSpeed) {
    struct Row {
        double mass, rpm, volts;
    };
    // Within a mass band the voltage climbs in 3.7 V steps as the speed rises, and heavier bands
    // start higher: 40 g at 16000 rpm already needs 11.1 V, while 3000 g at 2000 rpm needs 22.2 V.
    const Row rows[] = {
        {40, 14000, 7.4},
        {40, 16000, 11.1},
        {80, 7000, 7.4},
        {80, 10000, 11.1},
        {80, 13000, 14.8},
        {150, 5000, 7.4},
        {150, 7000, 11.1},
        {150, 10000, 14.8},
        {150, 13000, 18.5},
        {300, 4000, 11.1},
        {300, 6000, 14.8},
        {300, 8000, 18.5},
        {300, 10000, 22.2},
        {700, 2000, 14.8},
        {700, 3500, 18.5},
        {700, 4500, 22.2},
        {700, 6000, 25.9},
        {700, 7000, 29.6},
        {700, 9000, 33.3},
        {1500, 2000, 22.2},
        {1500, 3500, 25.9},
        {1500, 4500, 29.6},
        {1500, 6000, 33.3},
        {1500, 7000, 37},
        {1500, 9000, 44.4},
        {3000, 2000, 22.2},
        {3000, 2700, 25.9},
        {3000, 3500, 29.6},
        {3000, 4500, 33.3},
        {3000, 5500, 37},
        {3000, 6500, 40.7},
        {3000, 8000, 44.4},
        // Exactly at a limit: the lower band.
        {50, 15000, 7.4},
        {50, 16000, 11.1},
        {100, 8000, 7.4},
        {100, 12000, 11.1},
        {200, 12000, 14.8},
        {2000, 8000, 37},
        {60, 15000, 14.8},
        {0, 0, 7.4},
    };
    // A value exactly on a limit stays in the lower band, so 50 g at 15000 rpm keeps 7.4 V, while
    // 60 g at that speed falls in the next mass band and gets 14.8 V.
    for (const Row& row : rows) {
        EXPECT_EQ(TargetVoltage(row.mass, row.rpm), row.volts) << row.mass << " g, " << row.rpm;
    }
}

TEST(Cells, CountRoundsHalfUpWithinTheChemistrysRange) {
    struct Row {
        const char* chemistry;
        double mass, rpm;
        int32_t cells;
    };
    // The count is the target over the cell voltage plus 0.5, truncated: LiPo at 40 g and 14000
    // rpm gives 7.4 / 3.7 + 0.5 = 2.5, so 2 cells, and LiFe gives 7.4 / 2.9 + 0.5 ≈ 3.05, so 3.
    const Row rows[] = {
        {"LiPo", 40, 14000, 2},   {"LiPo", 40, 16000, 3},    {"LiFe", 40, 14000, 3},
        {"LiFe", 40, 16000, 4},   {"LiFe", 3000, 9000, 15},  {"Nixx", 40, 14000, 7},
        {"LiPo", 3000, 9000, 12}, {"LiIon", 3000, 9000, 12}, {"Alka", 3000, 9000, 40},
        {"Nixx", 3000, 9000, 44}, {"LiPo", 50, 15000, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.chemistry);
        const Chemistry* c = FindChemistry(row.chemistry);
        // ASSERT ends the whole test, not just this row, if a chemistry name is missing.
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(AutoVoltage(row.mass, row.rpm, c->cellVoltage, CellRangeOf(row.chemistry)),
                  row.cells);
    }
}

// Every target of the table gives a count inside the range of each
// chemistry, and the count never leaves the range it is given.
TEST(Cells, EveryTargetFitsEveryChemistry) {
    const double masses[] = {10, 75, 150, 300, 700, 1500, 3000};
    for (const Chemistry& c : kChemistries) {
        for (double mass : masses) {
            for (double rpm = 1000; rpm <= 20000; rpm += 250) {
                const double exact = TargetVoltage(mass, rpm) / c.cellVoltage + 0.5;
                const int32_t cells = AutoVoltage(mass, rpm, c.cellVoltage, CellRangeOf(c.name));
                // Equality with the unclamped rounded figure shows that no target in this sweep
                // needs the range's clamp.
                EXPECT_EQ(cells, static_cast<int32_t>(exact)) << c.name << mass << " " << rpm;
            }
        }
    }
    // Clamping at both ends: 44.4 V at 0.1 V per cell asks for 444 cells and stops at 15, while
    // any target at 100 V per cell truncates to 0 and rises to 2.
    EXPECT_EQ(AutoVoltage(3000, 9000, 0.1, {2, 15}), 15);
    EXPECT_EQ(AutoVoltage(10, 100, 100, {2, 15}), 2);
}

TEST(Cells, UnknownChemistryHasNoVoltageAndLiPosRange) {
    // Lookup is case-sensitive and an unknown name finds nothing, yet CellRangeOf still answers
    // with the 2 to 15 range.
    EXPECT_EQ(FindChemistry("Lead"), nullptr);
    EXPECT_EQ(FindChemistry("lipo"), nullptr);
    EXPECT_EQ(CellRangeOf("Lead").min, 2);
    EXPECT_EQ(CellRangeOf("Lead").max, 15);
    EXPECT_EQ(CellRangeOf("Nixx").max, 50);
    EXPECT_EQ(CellRangeOf("Alka").min, 5);
}

} // namespace
} // namespace ziru
