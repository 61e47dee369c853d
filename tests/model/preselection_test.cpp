// The preselection of generic and library propellers, on a small library
// of growing propellers.

#include "model/chain.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// A typical outrunner on 3S: Kv 1000, Rpp 0.1 ohm, Io 1 A at 10 V.
Setup typicalSetup() {
    Setup in;
    MotorRecord& m = in.motor;
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 1;
    m.Vo = 10;
    m.Imax = 20;
    m.We = 60;
    m.GearRatio = 1;
    m.GearEff = 1;
    m.Rth = 0.654f;
    m.TauTh = 0.32f;
    in.Vbat = 11.1f;
    in.RiESC = 0.029778f;
    in.TimeMotOn = 0.5f;
    for (int k = 1; k <= 10; ++k) {
        PropRecord& p = in.generic[k];
        p.Brand = "generic";
        p.Reference = "generic #" + std::to_string(k);
        p.Blades = 2;
        p.Kpower = 1;
        p.K2 = 1;
    }
    return in;
}

// Growing two-blade propellers, lightest first, as the real library is ordered.
Catalog growingLibrary(int count) {
    Catalog c;
    c.PropCount = static_cast<int16_t>(count);
    c.PropLib[0].Pitch = 0.0001f;
    for (int i = 1; i <= count; ++i) {
        PropRecord& p = c.PropLib[i];
        p.Brand = "test";
        p.Blades = 2;
        p.Kpower = 1;
        p.K2 = 1;
        p.Diameter = static_cast<float>(0.10 + 0.01 * i);
        p.Pitch = static_cast<float>(p.Diameter * 0.6);
        p.N100W = static_cast<float>(PropRpm100W(0.78f, p));
    }
    return c;
}

struct Fixture {
    explicit Fixture(int count) : catalog(growingLibrary(count)) {
        in = typicalSetup();
        FilterByBrand(catalog, "All", in.library);
        motor = PrepareMotor(in);
        curves = CurvesOf(in, motor);
        pre = Preselect(in, motor, curves, catalog);
    }
    double efficiencyOf(const PropRecord& p) const {
        return Solve(motor.drive, p, in.TimeMotOn).Eta;
    }

    Catalog catalog;
    Setup in;
    PreparedMotor motor;
    Curves curves;
    Preselection pre;
};

TEST(GenericPreselected, FamilyAroundTheOptimum) {
    Fixture f(0);
    const Preselection& pre = f.pre;
    ASSERT_TRUE(pre.optimum.sized);
    double d0 = pre.optimum.Diameter;
    EXPECT_EQ(pre.generic[4].Diameter, static_cast<float>(d0));
    EXPECT_FLOAT_EQ(pre.generic[1].Diameter, static_cast<float>(d0 / 1.2));
    EXPECT_FLOAT_EQ(pre.generic[10].Diameter, static_cast<float>(d0 * 1.3145));
    double best = 0;
    for (int k = 1; k <= 10; ++k) {
        const PropRecord& p = pre.generic[k];
        EXPECT_FLOAT_EQ(p.Pitch, static_cast<float>(p.Diameter / pre.DPratio));
        EXPECT_EQ(p.N100W, static_cast<float>(PropRpm100W(0.78f, p)));
        best = std::max(best, f.efficiencyOf(p));
    }
    EXPECT_EQ(f.efficiencyOf(pre.generic[pre.BestGenericIdx]), best);
    EXPECT_EQ(pre.generic[1].Reference, "generic #1"); // texts are not touched
}

TEST(LibraryPreselected, WindowEndsAtTheFirstOverloadingPropeller) {
    Fixture f(40);
    const Preselection& pre = f.pre;
    ASSERT_LT(pre.LibMaxIdx, 40);
    ASSERT_GT(pre.LibMinIdx, 1);
    // Every propeller up to the end of the window stays below the current
    // limit; the one at the end is the first beyond it.
    for (int i = 1; i < pre.LibMaxIdx; ++i) {
        EXPECT_LE(Solve(f.motor.drive, f.catalog.PropLib[i], f.in.TimeMotOn).Current,
                  f.curves.IetaLineEnd)
            << i;
    }
    EXPECT_EQ(pre.LibMaxN100W, f.catalog.PropLib[pre.LibMaxIdx].N100W);
    // The start of the window is the last propeller too light for the motor.
    EXPECT_GT(f.catalog.PropLib[pre.LibMinIdx].N100W / pre.optimum.N100W, 1.5);
    EXPECT_LE(f.catalog.PropLib[pre.LibMinIdx + 1].N100W / pre.optimum.N100W, 1.5);
    // The best propeller is searched up to the end of the window only.
    double best = 0;
    int bestIdx = 0;
    for (int i = 1; i <= pre.LibMaxIdx; ++i) {
        double eta = f.efficiencyOf(f.catalog.PropLib[i]);
        if (eta > best) {
            best = eta;
            bestIdx = i;
        }
    }
    EXPECT_EQ(pre.BestLibIdx, bestIdx);
}

TEST(LibraryPreselected, EmptyListGivesAnEmptyWindow) {
    Fixture f(0);
    EXPECT_EQ(f.pre.LibMinIdx, 1);
    EXPECT_EQ(f.pre.LibMaxIdx, 0);
    EXPECT_EQ(f.pre.BestLibIdx, 0); // nothing to choose
    ScrollRange range = LibraryScrollRange(f.pre);
    EXPECT_EQ(range.min, 0);
    EXPECT_EQ(range.max, 0);
}

} // namespace
} // namespace ziru
