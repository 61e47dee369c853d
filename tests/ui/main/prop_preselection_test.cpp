#include "core/model_fixture.h"
#include "ui/main/operating_point.h"
#include "ui/main/prop_preselection.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// A library of growing two-blade propellers, lightest first, as the real
// library is ordered.
AppState withGrowingLibrary(int count) {
    AppState s = testing::TypicalSetup();
    s.TimeMotOn = 0.5f;
    s.IetaGraph = 8;
    s.IetaLineEnd = 40;
    s.FilteredCount = static_cast<int16_t>(count);
    for (int i = 1; i <= count; ++i) {
        PropRecord& p = s.FilteredProps[i];
        p.Brand = "test";
        p.Blades = 2;
        p.Kpower = 1;
        p.K2 = 1;
        p.Diameter = static_cast<float>(0.10 + 0.01 * i);
        p.Pitch = static_cast<float>(p.Diameter * 0.6);
        p.N100W = static_cast<float>(PropRpm100W(s, p));
    }
    return s;
}

double efficiencyOf(AppState s, const PropRecord& p) {
    s.ZiruProp = p;
    SolveIntoResults(s, s.TimeMotOn);
    return s.OpEta;
}

TEST(GenericPreselected, FamilyAroundTheOptimum) {
    AppState s = withGrowingLibrary(0);
    GenericPreselected(s);
    double d0 = s.OptProp.Diameter;
    ASSERT_GT(d0, 0);
    EXPECT_EQ(s.GenericProps[4].Diameter, s.OptProp.Diameter);
    EXPECT_FLOAT_EQ(s.GenericProps[1].Diameter, static_cast<float>(d0 / 1.2));
    EXPECT_FLOAT_EQ(s.GenericProps[10].Diameter, static_cast<float>(d0 * 1.3145));
    double best = 0;
    for (int k = 1; k <= 10; ++k) {
        const PropRecord& p = s.GenericProps[k];
        EXPECT_FLOAT_EQ(p.Pitch, static_cast<float>(p.Diameter / s.DPratio));
        EXPECT_EQ(p.N100W, static_cast<float>(PropRpm100W(s, p)));
        best = std::max(best, efficiencyOf(s, p));
    }
    EXPECT_EQ(efficiencyOf(s, s.GenericProps[s.BestGenericIdx]), best);
    EXPECT_EQ(s.GenericProps[1].Reference, "under load #1"); // texts are not touched
}

TEST(LibraryPreselected, WindowEndsAtTheFirstOverloadingPropeller) {
    AppState s = withGrowingLibrary(40);
    GenericPreselected(s);
    LibraryPreselected(s);
    ASSERT_LT(s.LibMaxIdx, 40);
    ASSERT_GT(s.LibMinIdx, 1);
    // Every propeller up to the end of the window stays below the current
    // limit; the one at the end is the first beyond it.
    for (int i = 1; i < s.LibMaxIdx; ++i) {
        AppState probe = s;
        probe.ZiruProp = s.FilteredProps[i];
        SolveIntoResults(probe, s.TimeMotOn);
        EXPECT_LE(probe.OpCurrent, s.IetaLineEnd) << i;
    }
    EXPECT_EQ(s.LibMaxN100W, s.FilteredProps[s.LibMaxIdx].N100W);
    // The start of the window is the last propeller too light for the motor.
    EXPECT_GT(s.FilteredProps[s.LibMinIdx].N100W / s.OptProp.N100W, 1.5);
    EXPECT_LE(s.FilteredProps[s.LibMinIdx + 1].N100W / s.OptProp.N100W, 1.5);
    // The best propeller is searched up to the end of the window only.
    double best = 0;
    int bestIdx = 0;
    for (int i = 1; i <= s.LibMaxIdx; ++i) {
        double eta = efficiencyOf(s, s.FilteredProps[i]);
        if (eta > best) {
            best = eta;
            bestIdx = i;
        }
    }
    EXPECT_EQ(s.BestLibIdx, bestIdx);
}

TEST(LibraryPreselected, EmptyListGivesAnEmptyWindow) {
    AppState s = withGrowingLibrary(0);
    s.BestLibIdx = 7;
    GenericPreselected(s);
    LibraryPreselected(s);
    EXPECT_EQ(s.LibMinIdx, 1);
    EXPECT_EQ(s.LibMaxIdx, 0);
    EXPECT_EQ(s.BestLibIdx, 7); // kept when nothing is efficient
}

} // namespace
} // namespace ziru
