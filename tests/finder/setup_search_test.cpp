/*
 * Runs the setup finder end to end over small slices of the built-in catalog. FindSetups must
 * return kFoundCount setups in RanksBefore order, and each must match what RunChain computes for
 * the same motor, cell count and propeller position, whatever the thread count. Further tests
 * check the mass tie-break on a duplicated motor and near-miss reporting when no setup reaches the
 * thrust. FinderJob's wrapper is checked for cancel, wait and progress.
 */
#include "finder/finder_job.h"
#include "finder/proposal.h"
#include "model/battery_packs.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ziru {
namespace {

// A few motors and propellers of the built-in catalog, the propellers in
// library order.
Catalog smallCatalog(std::initializer_list<int> motors, int firstProp, int props) {
    // Entry 0 of the propeller library is copied as is. Each pre-increment raises a count and
    // fills that index, so the chosen motors become 1, 2, … in the given order, with the
    // propellers after them.
    const Catalog& all = BuiltInCatalog();
    Catalog c;
    c.PropLib[0] = all.PropLib[0];
    for (int motor : motors) {
        c.MotorCatalog[++c.MotorCount] = all.MotorCatalog[motor];
    }
    for (int k = 0; k < props; ++k) {
        c.PropLib[++c.PropCount] = all.PropLib[firstProp + k];
    }
    return c;
}

FinderInputs inputs(const Catalog& catalog, FinderTarget target) {
    FinderInputs in;
    in.target = target;
    in.pack = 2; // LiPo
    // All brands are admitted to the search's propeller library.
    FilterByBrand(catalog, "All", in.base.library);
    return in;
}

// The chain the main window runs once the motor, pack and propeller
// position are chosen.
ChainResult chainOf(const FinderInputs& in, const Catalog& catalog, const FoundSetup& f) {
    Setup s = SetupFor(in, catalog, f.motor, f.cells);
    // Restore mode with the found position recomputes the chain at exactly that propeller, which
    // the propIdx check confirms.
    s.mode = ChangeMode::Restore;
    s.propIdx = f.position;
    return RunChain(s, catalog);
}

TEST(FindSetups, ListsWhatTheMainWindowComputesInRankOrder) {
    const Catalog catalog = smallCatalog({20, 40, 60, 80}, 100, 120);
    // Asks more than some setups give, so that the list holds near-misses.
    const FinderInputs in = inputs(catalog, {700, 16, 80, 0.3});
    // The search is split over two threads.
    const FinderResult r = FindSetups(in, catalog, 2);
    ASSERT_EQ(r.setups.size(), size_t(kFoundCount));
    EXPECT_FALSE(r.cancelled);
    for (size_t k = 0; k < r.setups.size(); ++k) {
        const FoundSetup& f = r.setups[k];
        SCOPED_TRACE(k);
        if (k > 0) {
            EXPECT_TRUE(RanksBefore(r.setups[k - 1], f, in.target));
        }
        const ChainResult chain = chainOf(in, catalog, f);
        EXPECT_EQ(chain.selection.propIdx, f.position);
        EXPECT_EQ(chain.point.OpThrust, f.point.OpThrust);
        EXPECT_EQ(chain.point.OpCurrent, f.point.OpCurrent);
        EXPECT_EQ(chain.point.PropPower, f.point.PropPower);
        // The voltage follows from pack 2 and the setup's cell count.
        EXPECT_EQ(f.Vbat, PackVoltage(kBatteryPacks[2], f.cells));
        // meets() must hold exactly when thrust and pitch speed reach the target and none of the
        // over-current or heat flags is set.
        EXPECT_EQ(f.meets(), f.point.OpThrust >= 700 && f.PitchSpeed >= 16 && !f.point.overImax &&
                                 !f.point.overImaxESC && !f.point.hot);
        EXPECT_EQ((f.shortfalls & kThrustShort) != 0, f.point.OpThrust < 700);
    }
    // One thread or two: the same list.
    const FinderResult single = FindSetups(in, catalog, 1);
    ASSERT_EQ(single.setups.size(), r.setups.size());
    for (size_t k = 0; k < r.setups.size(); ++k) {
        EXPECT_EQ(single.setups[k].motor, r.setups[k].motor);
        EXPECT_EQ(single.setups[k].cells, r.setups[k].cells);
        EXPECT_EQ(single.setups[k].position, r.setups[k].position);
    }
    EXPECT_EQ(single.solved, r.solved);
}

TEST(FindSetups, TheLighterOfTwoOtherwiseEqualMotorsFirst) {
    Catalog catalog = smallCatalog({40, 40}, 100, 120);
    // The same motor, 30 g heavier with the same thermal data.
    MotorRecord& heavy = catalog.MotorCatalog[2];
    // Equal thermal data leaves the 30 g of extra weight as the only difference between the two
    // motors.
    heavy.Rth = catalog.MotorCatalog[1].Rth = 1;
    heavy.TauTh = catalog.MotorCatalog[1].TauTh = 1;
    heavy.We += 30;
    // The first search, with an all-zero target, only supplies a real setup whose power becomes
    // the target of the second.
    FinderInputs in = inputs(catalog, {0, 0, 0, 0});
    // The proposal's power is that of one of the setups: it comes first,
    // on the lighter motor, then the same on the heavier one.
    const FoundSetup any = FindSetups(in, catalog).setups[3];
    in.target.Power = any.point.PropPower;
    const FinderResult r = FindSetups(in, catalog);
    ASSERT_GE(r.setups.size(), 2u);
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(r.setups[k].cells, any.cells);
        EXPECT_EQ(r.setups[k].position, any.position);
        EXPECT_EQ(r.setups[k].point.PropPower, any.point.PropPower);
    }
    EXPECT_EQ(r.setups[0].motor, 1);
    EXPECT_EQ(r.setups[1].motor, 2);
}

TEST(FindSetups, NearMissesNamedWhenNothingMeetsTheProposal) {
    const Catalog catalog = smallCatalog({20, 40}, 100, 60);
    const FinderInputs in = inputs(catalog, {1e6, 0, 50, 0}); // a thrust no setup gives
    const FinderResult r = FindSetups(in, catalog);
    ASSERT_FALSE(r.setups.empty());
    double gap = 0;
    for (const FoundSetup& f : r.setups) {
        EXPECT_FALSE(f.meets());
        EXPECT_NE(ShortfallText(f.shortfalls).find("static thrust below the proposal's"),
                  std::string::npos);
        // Down the list the distance from the target power of 50 never shrinks, as RanksBefore
        // orders near-misses.
        const double g = std::abs(f.point.PropPower - 50);
        EXPECT_GE(g, gap);
        gap = g;
    }
}

TEST(FinderJob, CancelledEarlyEndsSoonWithWhatItHas) {
    FinderInputs in;
    FilterByBrand(BuiltInCatalog(), "All", in.base.library);
    in.target = {650, 17.5, 76, 0.254};
    FinderJob job(in, BuiltInCatalog(), 2);
    // Cancelled straight after starting, the job must still finish within 30 s with at most a full
    // list and progress no above 1.
    job.cancel();
    ASSERT_TRUE(job.waitFor(std::chrono::seconds(30)));
    EXPECT_TRUE(job.done());
    EXPECT_LE(job.result().setups.size(), size_t(kFoundCount));
    EXPECT_LE(job.progress(), 1.0);
}

TEST(FinderJob, ProgressGrowsToTheWholeWhileTheCallerWaitsAFrameAtATime) {
    FinderInputs in;
    FilterByBrand(BuiltInCatalog(), "All", in.base.library);
    in.target = {650, 17.5, 76, 0.254};
    FinderJob job(in, BuiltInCatalog(), 2);
    double last = 0;
    // waitFor returns false while the job runs. Polled each millisecond, progress must never go
    // backwards and must end at exactly 1.
    while (!job.waitFor(std::chrono::milliseconds(1))) {
        const double now = job.progress();
        EXPECT_GE(now, last);
        last = now;
    }
    EXPECT_EQ(job.progress(), 1.0);
    EXPECT_FALSE(job.result().cancelled);
    EXPECT_EQ(job.result().setups.size(), size_t(kFoundCount));
}

TEST(PackOfCellType, WizardChemistriesToPacks) {
    EXPECT_EQ(kBatteryPacks[PackOfCellType("LiPo")].name, "LiPo 3.7 V");
    EXPECT_EQ(kBatteryPacks[PackOfCellType("LiFe")].name, "LiFe 2.9 V");
    EXPECT_EQ(kBatteryPacks[PackOfCellType("Nixx")].name, "NiMH 1 V");
    EXPECT_EQ(kBatteryPacks[PackOfCellType("Alka")].name, "Alka 1.2 V");
    // An unknown chemistry falls back to the LiPo pack.
    EXPECT_EQ(kBatteryPacks[PackOfCellType("other")].name, "LiPo 3.7 V");
}

} // namespace
} // namespace ziru
