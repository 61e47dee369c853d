// Between the program state and the model.

#include "catalog/motor_catalog.h"
#include "catalog/prop_library.h"
#include "core/startup.h"
#include "model/motor_choice.h"
#include "model/state_bridge.h"

#include <gtest/gtest.h>
#include <memory>

namespace ziru {
namespace {

// The motor as the state holds it after a chain gives the curves of that
// chain: a change of the motor-on time alone redraws them from it.
TEST(StateBridge, PreparedMotorOfTheStateGivesTheChainsCurves) {
    auto s = std::make_unique<AppState>();
    InitGlobals(*s, FillPropLibrary);
    Motor_List(*s);
    ChooseMotor(*s, 30);
    ChainResult r = RunChain(SetupOf(*s, ChangeMode::Auto), *s->Catalog);
    ApplyChain(*s, r);
    Curves again = CurvesOf(SetupOf(*s, ChangeMode::None), PreparedOf(*s));
    EXPECT_GT(again.GraphImax, 0);
    EXPECT_EQ(again.GraphImax, r.curves.GraphImax);
    EXPECT_EQ(again.CurveFirst, r.curves.CurveFirst);
    EXPECT_EQ(again.CurveLast, r.curves.CurveLast);
    EXPECT_EQ(again.CurveEta, r.curves.CurveEta);
    EXPECT_EQ(again.IetaGraph, r.curves.IetaGraph);
}

} // namespace
} // namespace ziru
