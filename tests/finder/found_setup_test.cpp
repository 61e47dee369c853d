/*
 * Tests the finder's ranking and text helpers on hand-built setups. RanksBefore must put a setup
 * that meets the target ahead of any near-miss, then order by distance of prop power from the
 * target power, then by higher efficiency, lower motor mass and lower catalog index. Each row is
 * checked both ways, so an ordering that calls the pair equal also fails. ShortfallText must join
 * the reason texts in a fixed order, and PackMassFor turns a flight's energy into pack mass.
 */
#include "finder/found_setup.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Only the fields the ranking compares are filled in; motor gives the catalog position for the
// final tie-break.
FoundSetup setup(unsigned shortfalls, double power, double eta, double mass, int motor = 1) {
    FoundSetup s;
    s.motor = motor;
    s.shortfalls = shortfalls;
    s.point.PropPower = power;
    s.point.OpEta = eta;
    s.MotorMass = mass;
    return s;
}

TEST(RanksBefore, MeetingFirstThenPowerThenEfficiencyThenMass) {
    // The third value, 100, is the target power that the distances are measured from.
    const FinderTarget target{500, 15, 100, 0};
    struct Row {
        const char* name;
        FoundSetup first, second;
    };
    const Row rows[] = {
        {"a setup that meets beats a nearer near-miss", setup(0, 150, 0.5, 300),
         setup(kThrustShort, 100, 0.9, 50)},
        {"nearer the proposal's power, above or below", setup(0, 95, 0.5, 300),
         setup(0, 110, 0.9, 50)},
        {"same distance: the more efficient", setup(0, 90, 0.8, 300), setup(0, 110, 0.7, 50)},
        {"same distance and efficiency: the lighter", setup(0, 110, 0.8, 60),
         setup(0, 90, 0.8, 61)},
        {"all equal: catalog order", setup(0, 100, 0.8, 60, 3), setup(0, 100, 0.8, 60, 4)},
        {"among near-misses the same order", setup(kTooHot, 99, 0.5, 300),
         setup(kPitchSpeedShort, 120, 0.9, 50)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Both directions are checked, so a comparison that treats the pair as equal fails the
        // second expectation.
        EXPECT_TRUE(RanksBefore(row.first, row.second, target));
        EXPECT_FALSE(RanksBefore(row.second, row.first, target));
    }
}

TEST(ShortfallText, NamesEveryReasonInOrder) {
    EXPECT_EQ(ShortfallText(0), "");
    EXPECT_EQ(ShortfallText(kPitchSpeedShort), "pitch speed below the proposal's");
    EXPECT_EQ(ShortfallText(kThrustShort | kOverEscImax | kTooHot | kTooLarge),
              "static thrust below the proposal's, current above the ESC's Imax, motor too hot, "
              "propeller above the clearance");
}

TEST(PackMassFor, EnergyOfTheFlightAtTheChemistrysEnergyPerMass) {
    // 3 LiPo cells (11.1 V), 20 A at 75 % for 10 minutes: 2500 mAh, 27.75 Wh,
    // at 150 Wh/kg 185 g.
    EXPECT_NEAR(PackMassFor(2, 3, 20, 10, 75), 185, 1e-4);
    EXPECT_EQ(PackMassFor(0, 3, 20, 10, 75), 0); // no cells: a power supply
}

} // namespace
} // namespace ziru
