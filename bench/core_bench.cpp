// The motor model runs on every keystroke: one solve and one motor
// evaluation for a typical setup (Kv 1000, Rpp 0.1 ohm, Io 1 A at 10 V,
// 11.1 V, a 10x6 propeller).

#include "core/motor_model.h"
#include "core/startup.h"

#include <benchmark/benchmark.h>

namespace {

ziru::AppState typicalSetup() {
    ziru::AppState s;
    ziru::SubMain(s, nullptr);
    ziru::InitGlobals(s, nullptr);
    ziru::MotorRecord& m = s.CurMotor;
    m.Kv = 1000;
    m.Rpp = 0.1f;
    m.Io = 1;
    m.Vo = 10;
    m.GearRatio = 1;
    m.GearEff = 1;
    m.We = 60;
    ziru::ThermalFromWeight(m);
    s.Vbat = 11.1f;
    ziru::RiESCDefault(s);
    ziru::IoAtVoltage(s);
    s.ZiruProp.Diameter = 0.254f;
    s.ZiruProp.Pitch = 0.1524f;
    s.ZiruProp.Blades = 2;
    s.ZiruProp.Kpower = 1;
    s.ZiruProp.K2 = 1;
    return s;
}

void BM_SolveOperatingPoint(benchmark::State& state) {
    ziru::AppState s = typicalSetup();
    ziru::OperatingPoint op;
    for (auto _ : state) {
        ziru::SolveOperatingPoint(s, 0.5, op);
        benchmark::DoNotOptimize(op);
    }
}
BENCHMARK(BM_SolveOperatingPoint);

void BM_MotorStateAtCurrent(benchmark::State& state) {
    ziru::AppState s = typicalSetup();
    double current = 10;
    for (auto _ : state) {
        benchmark::DoNotOptimize(current);
        ziru::MotorState m = ziru::MotorStateAtCurrent(s, current, 0.5);
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_MotorStateAtCurrent);

} // namespace
