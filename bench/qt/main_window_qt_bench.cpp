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

void BM_ChangeMotorSourcePainted(benchmark::State& bench) {
    QTemporaryDir folder;
    ziru::AppState state;
    ziru::QtHost host;
    ziru::RecordingDialogs dialogs;
    ziru::Application app(host, dialogs);
    ziru::Program program(state, app, ziru::ProgramOptions{folder.path().toStdString()});
    program.start();
    ziru::MainWindow& main = program.mainWindow();
    QWidget* view = host.view(main.window());
    view->resize(1280, 760);
    QApplication::processEvents();
    for (auto _ : bench) {
        ziru::Change_Motor_Source(main.context());
        QPixmap painted = view->grab();
        benchmark::DoNotOptimize(painted.cacheKey());
    }
}
BENCHMARK(BM_ChangeMotorSourcePainted)->Unit(benchmark::kMillisecond);

// The chain, then the event loop repaints what changed, as after a keystroke.
void BM_ChangeMotorSourceRepainted(benchmark::State& bench) {
    QTemporaryDir folder;
    ziru::AppState state;
    ziru::QtHost host;
    ziru::RecordingDialogs dialogs;
    ziru::Application app(host, dialogs);
    ziru::Program program(state, app, ziru::ProgramOptions{folder.path().toStdString()});
    program.start();
    ziru::MainWindow& main = program.mainWindow();
    host.view(main.window())->resize(1280, 760);
    QApplication::processEvents();
    for (auto _ : bench) {
        ziru::Change_Motor_Source(main.context());
        QApplication::processEvents();
    }
}
BENCHMARK(BM_ChangeMotorSourceRepainted)->Unit(benchmark::kMillisecond);

// The chain alone on the desktop backend: widgets updated, nothing painted.
void BM_ChangeMotorSourceQt(benchmark::State& bench) {
    QTemporaryDir folder;
    ziru::AppState state;
    ziru::QtHost host;
    ziru::RecordingDialogs dialogs;
    ziru::Application app(host, dialogs);
    ziru::Program program(state, app, ziru::ProgramOptions{folder.path().toStdString()});
    program.start();
    for (auto _ : bench) {
        ziru::Change_Motor_Source(program.mainWindow().context());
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
