/*
 * Builds the start-up state in a fixed order: startup, catalog texts, default motor into CurMotor,
 * globals with the propeller library, motor list, then the choice of MotorIndex. Recompute runs
 * the chain on the state's setup and copies its results back.
 */
#include "cli/fresh_state.h"

#include "catalog/motor_catalog.h"
#include "catalog/prop_library.h"
#include "core/startup.h"
#include "model/motor_choice.h"
#include "model/state_bridge.h"

namespace ziru {

std::unique_ptr<AppState> FreshState() {
    auto s = std::make_unique<AppState>();
    SubMain(*s, {});
    ++s->LoadCount;
    InitCatalogTexts(*s);
    s->CurMotor = s->MotorCatalog[s->DefaultMotor];
    InitGlobals(*s, FillPropLibrary);
    Motor_List(*s);
    ChooseMotor(*s, s->MotorIndex);
    return s;
}

ChainResult Recompute(AppState& s, ChangeMode mode) {
    ChainResult r = RunChain(SetupOf(s, mode), *s.Catalog);
    ApplyChain(s, r);
    return r;
}

} // namespace ziru
