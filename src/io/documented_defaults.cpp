#include "io/documented_defaults.h"

#include "catalog/motor_catalog.h"
#include "catalog/prop_library.h"
#include "core/motor_model.h"
#include "core/startup.h"

namespace ziru {

namespace {

AppState firstStart() {
    AppState s;
    SubMain(s, nullptr);
    InitCatalogTexts(s);
    InitGlobals(s, FillPropLibrary);
    FillMotorCatalog(s);
    s.CurMotor = s.MotorCatalog[s.DefaultMotor];
    s.MotorCatalog[0] = s.CurMotor;
    s.MotorCatalog[0].Name = "Custom/user";
    // The pack list starts on "Auto": the default motor's own test voltage.
    s.Vbat = s.CurMotor.Vo;
    s.TimeMotOn = 0.5f;
    RiESCDefault(s);
    return s;
}

} // namespace

const AppState& DocumentedDefaults() {
    static const AppState defaults = firstStart();
    return defaults;
}

} // namespace ziru
