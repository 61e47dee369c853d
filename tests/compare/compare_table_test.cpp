// Pins and the compare table: up to four setups side by side, each against
// the first.

#include "compare/compare_table.h"
#include "compare_fixture.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// The pins are motors 3 to 6 at 11.1 V, and a fifth pin is refused once the list is full.
// Unpinning index 1 moves the later pins down, so the old third pin ends up at index 1. After that
// only indexes 0 to 2 exist, so unpinning 3 or -1 returns false.
TEST(PinList, HoldsFourSetupsAndUnpinsAnyOne) {
    PinList pins;
    for (int i = 0; i < kMaxPins; ++i) {
        EXPECT_TRUE(pins.pin(PinOf(3 + i, 11.1f)));
    }
    EXPECT_TRUE(pins.full());
    EXPECT_FALSE(pins.pin(PinOf(9, 11.1f)));
    ASSERT_EQ(pins.pins().size(), 4u);
    const std::string third = pins.pins()[2].label;
    EXPECT_TRUE(pins.unpin(1));
    ASSERT_EQ(pins.pins().size(), 3u);
    EXPECT_EQ(pins.pins()[1].label, third);
    EXPECT_FALSE(pins.unpin(3));
    EXPECT_FALSE(pins.unpin(-1));
}

// Returns the table row with that name. It throws when there is none, so a wrong name fails the
// test instead of returning a reference to nothing.
const CompareRow& row(const CompareTable& t, std::string_view name) {
    for (const CompareRow& r : t.rows) {
        if (r.name == name) {
            return r;
        }
    }
    throw std::runtime_error("no row");
}

TEST(CompareTable, ThreeSetupsSideBySideWithTheirDifferences) {
    const std::vector<PinnedSetup> pins = {PinOf(5, 11.1f), PinOf(5, 14.8f), PinOf(12, 11.1f)};
    const CompareTable t = CompareOf(pins, kMetricUnits);
    ASSERT_EQ(t.labels.size(), 3u);
    EXPECT_EQ(t.labels[1], pins[1].label);
    const CompareRow& thrust = row(t, "Thrust");
    EXPECT_EQ(thrust.unit, "gf");
    ASSERT_EQ(thrust.values.size(), 3u);
    ASSERT_EQ(thrust.differences.size(), 2u);
    for (size_t i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(*thrust.differences[i - 1],
                         *thrust.values[i].value - *thrust.values[0].value);
    }
    const CompareRow& volts = row(t, "Battery voltage");
    EXPECT_EQ(volts.changes[0], "+3.7 (+33.3 %)");
    EXPECT_EQ(volts.changes[1], "0.0 (0.0 %)");

    const std::string text = CompareText(t);
    for (const PinnedSetup& p : pins) {
        EXPECT_NE(text.find(p.label), std::string::npos);
    }
    EXPECT_NE(text.find("#3 - #1"), std::string::npos);
}

// A figure with no value makes its change read "n.a." and its difference nullopt. Input figures
// such as propeller pitch keep a difference.
TEST(CompareTable, ASetupWithoutOperatingPointComparesAsNotAvailable) {
    std::vector<PinnedSetup> pins = {PinOf(5, 11.1f)};
    ziru::Setup stalled = pins[0].setup;
    stalled.prop.Diameter = 1.6f;
    stalled.prop.Pitch = 1.5f;
    pins.push_back(Pinned("stalled", stalled));
    const CompareTable t = CompareOf(pins, kMetricUnits);
    EXPECT_EQ(row(t, "Thrust").changes[0], "n.a.");
    EXPECT_EQ(row(t, "Thrust").differences[0], std::nullopt);
    EXPECT_EQ(row(t, "Propeller pitch").differences[0].has_value(), true);
}

// The CSV has one header row plus one row per table row. Its cells read back as optionals, so an
// empty cell matches a missing value or difference.
TEST(CompareTable, CsvHoldsEveryValueAndDifference) {
    const std::vector<PinnedSetup> pins = {PinOf(5, 11.1f), PinOf(8, 11.1f)};
    const CompareTable t = CompareOf(pins, kImperialUnits);
    const std::vector<CsvRow> rows = ReadCsv(CsvText(CompareCsv(t)));
    ASSERT_EQ(rows.size(), t.rows.size() + 1);
    EXPECT_EQ(rows[0], (CsvRow{"figure", "unit", pins[0].label, pins[1].label, "#2 - #1"}));
    for (size_t i = 0; i < t.rows.size(); ++i) {
        SCOPED_TRACE(t.rows[i].name);
        EXPECT_EQ(CsvNumberOf(rows[i + 1][2]), t.rows[i].values[0].value);
        EXPECT_EQ(CsvNumberOf(rows[i + 1][3]), t.rows[i].values[1].value);
        EXPECT_EQ(CsvNumberOf(rows[i + 1][4]), t.rows[i].differences[0]);
    }
}

TEST(CompareTable, NoPinsNoTable) {
    EXPECT_TRUE(CompareOf({}, kMetricUnits).rows.empty());
}

} // namespace
} // namespace ziru
