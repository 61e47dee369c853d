// One full recomputation of the main window on the desktop backend, painted
// offscreen: the chain, the widgets it updates and the window drawn again.
// Goal: under 8 ms, so that a keystroke is answered within one 60 Hz frame.

#include "qt/qt_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/main/main_window.h"
#include "ui/main/motor_source.h"
#include "ui/main/program.h"

#include <QApplication>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>
#include <benchmark/benchmark.h>

namespace {

// The program started on the desktop backend, its main window at the
// layout's size.
struct DesktopProgram {
    DesktopProgram() : app(host, dialogs), program(state, app, {folder.path().toStdString()}) {
        program.start();
        host.view(program.mainWindow().window())->resize(1280, 760);
        QApplication::processEvents();
    }
    ziru::MainContext& context() { return program.mainWindow().context(); }

    QTemporaryDir folder;
    ziru::AppState state;
    ziru::QtHost host;
    ziru::RecordingDialogs dialogs;
    ziru::Application app;
    ziru::Program program;
};

// The chain, then the whole window painted again.
void BM_ChangeMotorSourcePainted(benchmark::State& bench) {
    DesktopProgram p;
    QWidget* view = p.host.view(p.program.mainWindow().window());
    for (auto _ : bench) {
        ziru::Change_Motor_Source(p.context());
        QPixmap painted = view->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_ChangeMotorSourcePainted)->Unit(benchmark::kMillisecond);

// The chain, then the event loop repaints what changed, as after a keystroke.
void BM_ChangeMotorSourceRepainted(benchmark::State& bench) {
    DesktopProgram p;
    for (auto _ : bench) {
        ziru::Change_Motor_Source(p.context());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChangeMotorSourceRepainted)->Unit(benchmark::kMillisecond);

// The chain alone on the desktop backend: widgets updated, nothing painted.
void BM_ChangeMotorSourceQt(benchmark::State& bench) {
    DesktopProgram p;
    for (auto _ : bench) {
        ziru::Change_Motor_Source(p.context());
    }
}
BENCHMARK(BM_ChangeMotorSourceQt)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen: the benchmark needs fonts, not a display.
    int qtArgc = 3;
    char name[] = "ziru_bench_main_window_qt";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {name, platform, offscreen, nullptr};
    QApplication qtApp(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
