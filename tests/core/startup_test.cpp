/*
 * Checks what start-up leaves in the AppState once SubMain, the catalog texts and InitGlobals have
 * run in startedState's order: constants, help text, the generic propeller records and state
 * defaults, with NonFiniteFields finding nothing. Two tests pass callbacks to observe the order of
 * steps. The library step inside InitGlobals must see fields set before it and must have its
 * change to the first catalog name overwritten afterwards. SubMain's window callback must see the
 * plane flag already cleared. The last test checks that NonFiniteFields names each bad value by
 * its path through the state.
 */
#include "core/formats.h"
#include "core/startup.h"
#include "core/state_check.h"

#include <cmath>
#include <gtest/gtest.h>

namespace ziru {
namespace {

// Unlike the model fixture, this also runs InitCatalogTexts between SubMain and InitGlobals.
AppState startedState() {
    AppState s;
    SubMain(s, nullptr);
    InitCatalogTexts(s);
    InitGlobals(s, nullptr);
    return s;
}

TEST(Startup, ConstantsAndTexts) {
    AppState s = startedState();
    EXPECT_EQ(s.LineBreak, std::string("\x0a\x0d"));
    EXPECT_EQ(s.AppTitle, "Zelkari_Ziru v3.19");
    EXPECT_EQ(s.MotorCount, 121);
    EXPECT_EQ(s.TmaxMotor, 105);
    EXPECT_EQ(s.MotorListHelp.rfind(
                  "Select one Zelkari motor model from the list box (121 motors)" + s.LineBreak, 0),
              0u);
    // The help text must both begin its first line and end with LineBreak.
    EXPECT_EQ(s.MotorListHelp.substr(s.MotorListHelp.size() - 2), s.LineBreak);
    EXPECT_FLOAT_EQ(s.PowerConstant, 1.9656e-7f);
    EXPECT_FLOAT_EQ(s.FactorPin, 0.78f);
}

TEST(Startup, GenericPropellerNames) {
    AppState s = startedState();
    const char* names[] = {"under load #1",         "under load #2",         "under load #3",
                           "close etamax point #4", "close etamax point #5", "etamax overpassed #6",
                           "etamax overpassed #7",  "etamax overpassed #8",  "etamax overpassed #9",
                           "etamax overpassed #10"};
    // GenericProps is used from index 1 to 10, and the k-th name carries #k.
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE(k);
        const PropRecord& p = s.GenericProps[k];
        EXPECT_EQ(p.Reference, names[k - 1]);
        EXPECT_EQ(p.Brand, "generic");
        EXPECT_EQ(p.Blades, 2);
        EXPECT_EQ(p.Kpower, 1.0f);
        EXPECT_EQ(p.Field15, 3.0f);
    }
    EXPECT_EQ(s.OptProp.Reference, "optimum");
    EXPECT_EQ(s.OptProp.Material, "n.a.");
}

TEST(Startup, DefaultsOfTheState) {
    AppState s = startedState();
    EXPECT_EQ(s.MotorIndex, s.DefaultMotor);
    EXPECT_EQ(s.ImaxESC, 18);
    EXPECT_FLOAT_EQ(s.RiESC, 0.01f);
    EXPECT_EQ(LabelOf(s.PropSource), "library");
    EXPECT_EQ(LabelOf(s.LowerGraph), "PowerIO");
    EXPECT_EQ(s.MotorCatalog[0].Name, "Custom/user");
    EXPECT_EQ(LabelOf(s.UnitTemp), "C");
    EXPECT_EQ(LabelOf(s.UnitWingLoading), "g/dm2");
    // The default density is 1.2922 reduced for 100 m of altitude and scaled from 0 °C to 15 °C by
    // 273.15 / 288.15.
    EXPECT_NEAR(s.AirDensity, 1.2922 * std::pow(10.0, -100.0 / 18400) * 273.15 / 288.15, 1e-12);
    EXPECT_FLOAT_EQ(s.WizardMotorEta, 0.75f);
    EXPECT_EQ(s.DefaultPlane.PlaneType, "Trainer");
    EXPECT_EQ(s.DefaultPlane.Level, "Medium");
    EXPECT_FLOAT_EQ(s.DefaultPlane.PropClear, 0.254f);
    EXPECT_FALSE(s.PlaneDataReady);
    EXPECT_TRUE(NonFiniteFields(s).empty());
}

TEST(Startup, PropellerLibraryStepRunsInItsPlace) {
    AppState s;
    SubMain(s, nullptr);
    bool ran = false;
    // The callback runs at the propeller library step. The fields it checks show what is set
    // before that step, and its write to the first catalog name must not survive.
    InitGlobals(s, [&](AppState& state) {
        ran = true;
        EXPECT_EQ(state.BrandFilter, "All");
        EXPECT_EQ(state.WarningsOff, 0);            // set before the library
        state.MotorCatalog[0].Name = "overwritten"; // the custom name comes after
    });
    EXPECT_TRUE(ran);
    EXPECT_EQ(s.MotorCatalog[0].Name, "Custom/user");
}

TEST(Startup, MainWindowIsShownLast) {
    AppState s;
    // Setting the flag beforehand shows that SubMain clears it before calling the window callback.
    s.PlaneDataReady = true;
    bool shown = false;
    SubMain(s, [&](AppState& state) {
        shown = true;
        EXPECT_FALSE(state.PlaneDataReady);
        EXPECT_EQ(state.DefaultPlane.AUW, 1000);
    });
    EXPECT_TRUE(shown);
}

TEST(NonFiniteFields, NamesThePathOfEveryBadValue) {
    AppState s;
    s.CurMotor.Kv = NAN;
    s.GenericProps[3].N100W = INFINITY;
    s.EfficiencyPlot.XAxis.Ticks[2] = NAN;
    std::vector<std::string> bad = NonFiniteFields(s);
    std::vector<std::string> expected = {"CurMotor.Kv", "GenericProps[3].N100W",
                                         "EfficiencyPlot.XAxis.Ticks[2]"};
    EXPECT_EQ(bad, expected);
}

} // namespace
} // namespace ziru
