// The recomputation chain as data, as the main window runs it after every
// change, for the state of a fresh start: the default motor on its own test
// voltage, the whole library, "Auto".

#include "catalog/prop_library.h"
#include "core/motor_model.h"
#include "core/startup.h"
#include "model/state_bridge.h"

#include <benchmark/benchmark.h>

namespace {

ziru::Setup freshStart() {
    ziru::AppState s;
    ziru::SubMain(s, nullptr);
    ziru::InitGlobals(s, ziru::FillPropLibrary);
    s.CurMotor = s.Catalog->MotorCatalog[s.DefaultMotor];
    s.Vbat = s.CurMotor.Vo;
    s.TimeMotOn = 0.5f;
    s.ImaxESC = 25;
    ziru::RiESCDefault(s);
    return ziru::SetupOf(s, ziru::ChangeMode::Auto);
}

void BM_RunChain(benchmark::State& bench) {
    const ziru::Setup in = freshStart();
    const ziru::Catalog& catalog = ziru::BuiltInCatalog();
    for (auto _ : bench) {
        ziru::ChainResult r = ziru::RunChain(in, catalog);
        benchmark::DoNotOptimize(r.point.OpCurrent);
    }
}
BENCHMARK(BM_RunChain)->Unit(benchmark::kMicrosecond);

void BM_EvaluateProp(benchmark::State& bench) {
    const ziru::Setup in = freshStart();
    const ziru::ChainResult r = ziru::RunChain(in, ziru::BuiltInCatalog());
    for (auto _ : bench) {
        ziru::PropPoint p =
            ziru::EvaluateProp(r.motor.drive, r.selection.prop, ziru::PointInputsOf(in));
        benchmark::DoNotOptimize(p.OpCurrent);
    }
}
BENCHMARK(BM_EvaluateProp)->Unit(benchmark::kMicrosecond);

} // namespace
