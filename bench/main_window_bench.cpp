// One full recomputation of the main window, as every keystroke runs it:
// both graphs drawn, both preselections over the whole library, displays.

#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/motor_source.h"
#include "ui/main/program.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ChangeMotorSourceHeadless(benchmark::State& bench) {
    ziru::AppState state;
    ziru::HeadlessHost host;
    ziru::RecordingDialogs dialogs;
    ziru::Application app(host, dialogs);
    ziru::Program program(state, app, ziru::ProgramOptions{"/tmp"});
    program.start();
    ziru::MainContext& context = program.mainWindow().context();
    for (auto _ : bench) {
        ziru::Change_Motor_Source(context);
        benchmark::DoNotOptimize(state.OpCurrent);
    }
}
BENCHMARK(BM_ChangeMotorSourceHeadless)->Unit(benchmark::kMicrosecond);

}  // namespace
