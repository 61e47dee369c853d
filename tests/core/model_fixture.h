#pragma once
// A state after start-up with a typical outrunner on 3S and a 10x6 propeller.

#include "core/globals.h"
#include "core/motor_model.h"
#include "core/startup.h"

namespace ziru::testing {

inline AppState TypicalSetup() {
    AppState s;
    SubMain(s, nullptr);
    InitGlobals(s, nullptr);
    MotorRecord& m = s.CurMotor;
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 1;
    m.Vo = 10;
    m.Imax = 20;
    m.We = 60;
    m.GearRatio = 1;
    m.GearEff = 1;
    ThermalFromWeight(m);
    s.Vbat = 11.1f;
    RiESCDefault(s);
    IoAtVoltage(s);
    PropRecord& p = s.ZiruProp;
    p.Diameter = 0.254f;
    p.Pitch = 0.1524f;
    p.Blades = 2;
    p.Kpower = 1;
    p.K2 = 1;
    return s;
}

} // namespace ziru::testing
