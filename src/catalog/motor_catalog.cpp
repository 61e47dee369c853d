#include "catalog/motor_catalog.h"

#include "catalog/motor_table.h"
#include "core/motor_model.h"

namespace ziru {

namespace {

MotorRecord recordOf(const MotorRow& row) {
    MotorRecord m;
    m.Name = row.Name;
    m.Style = row.Style;
    m.Kv = row.Kv;
    m.Io = row.Io;
    m.Vo = row.Vo;
    m.Io2 = row.Io2;
    m.Vo2 = row.Vo2;
    m.Imax = row.Imax;
    m.Timax = row.Timax;
    m.Rpp = row.Rpp;
    m.Rth = row.Rth;
    m.TauTh = row.TauTh;
    m.We = row.We;
    m.AddWeight = row.AddWeight;
    m.Diam = row.Diam;
    m.Leng = row.Leng;
    m.ShDiam = row.ShDiam;
    m.ShLeng = row.ShLeng;
    m.GearRatio = 1.0f; // no catalog motor has a built-in gearbox
    m.GearEff = 1.0f;
    return m;
}

} // namespace

void FillMotorCatalog(AppState& s) {
    for (int i = 1; i <= kCatalogMotorCount; ++i) {
        s.MotorCatalog[i] = recordOf(kMotorTable[i - 1]);
    }
    s.TotalRatio = 1;
    for (int i = 1; i <= kCatalogMotorCount; ++i) {
        if (s.MotorCatalog[i].Rth == 0) {
            ThermalFromWeight(s.MotorCatalog[i]);
        }
    }
}

std::vector<std::string> Motor_List(AppState& s) {
    FillMotorCatalog(s);
    std::vector<std::string> items;
    if (s.LoadCount == 1) {
        s.MotorCatalog[0] = s.MotorCatalog[s.DefaultMotor];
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
