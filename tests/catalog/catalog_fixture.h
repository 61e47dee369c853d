#pragma once
// A state as after the first loading of the main window: start-up defaults,
// the propeller library and the motor list.

#include "catalog/motor_catalog.h"
#include "catalog/prop_library.h"
#include "core/startup.h"

namespace ziru::testing {

inline AppState StartedState() {
    AppState s;
    SubMain(s, nullptr);
    s.LoadCount = 1;
    InitCatalogTexts(s);
    InitGlobals(s, FillPropLibrary);
    Motor_List(s);
    return s;
}

} // namespace ziru::testing
