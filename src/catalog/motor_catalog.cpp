#include "catalog/motor_catalog.h"

#include "catalog/catalog.h"

namespace ziru {

void FillMotorCatalog(AppState& s) {
    const Catalog& catalog = BuiltInCatalog();
    for (int i = 1; i <= catalog.MotorCount; ++i) {
        s.MotorCatalog[i] = catalog.MotorCatalog[i];
    }
    s.TotalRatio = 1;
}

std::vector<std::string> Motor_List(AppState& s) {
    FillMotorCatalog(s);
    std::vector<std::string> items;
    // At the first loading the custom motor is the default motor, unless
    // the settings file brought back the one the user left (a motor of no
    // Kv is a slot never filled).
    if (s.LoadCount == 1 && s.MotorCatalog[0].Kv <= 0) {
        // Named as the list shows it, so that it comes back under that name.
        s.MotorCatalog[0] = s.MotorCatalog[s.DefaultMotor];
        s.MotorCatalog[0].Name = "Custom/user";
        items.push_back("Custom/user");
    } else {
        items.push_back(s.MotorCatalog[0].Name);
    }
    for (int i = 1; i <= s.MotorCount; ++i) {
        items.push_back(s.MotorCatalog[i].Name);
    }
    return items;
}

} // namespace ziru
