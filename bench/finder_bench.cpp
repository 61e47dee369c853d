// The setup finder's exhaustive search: every catalog motor with every
// library propeller and every LiPo cell count, for the wizard's default
// plane, on all cores.

#include "catalog/catalog.h"
#include "finder/finder_job.h"
#include "finder/proposal.h"

#include <benchmark/benchmark.h>

namespace ziru {
namespace {

FinderInputs defaultPlaneInputs() {
    WizardInputs wizard;
    wizard.plane.AUW = 1000;
    wizard.plane.CellType = "LiPo";
    wizard.plane.PlaneType = "Trainer";
    wizard.plane.Level = "medium";
    wizard.plane.PropClear = 0.254f;
    wizard.plane.PropNb = 1;
    wizard.plane.BladeNb = 2;
    wizard.plane.MotorNb = 1;
    wizard.plane.GB = 1;
    wizard.plane.WingArea = 25;
    wizard.plane.WingNb = 1;
    wizard.plane.WingSpan = 1;
    wizard.plane.Czmax = 0.9f;
    Setup base;
    FilterByBrand(BuiltInCatalog(), "All", base.library);
    return FinderInputsOf(wizard, SizePowerSystem(wizard), base);
}

void BM_ExhaustiveSearch(benchmark::State& state) {
    const FinderInputs in = defaultPlaneInputs();
    const Catalog& catalog = BuiltInCatalog();
    for (auto _ : state) {
        FinderResult r = FindSetups(in, catalog);
        benchmark::DoNotOptimize(r.setups.data());
    }
}
BENCHMARK(BM_ExhaustiveSearch)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace ziru
