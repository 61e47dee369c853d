// A full plot frame and a 201-point curve drawn on the desktop surface and
// painted offscreen, as a graph picture of the main window is on every
// recomputation. Goal: under 2 ms.

#include "core/globals.h"
#include "plot/plot_frame.h"
#include "plot/plot_to_screen.h"
#include "qt/qt_surface.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

// The efficiency graph of a typical motor: 0..60 A, 0..100 %.
void drawGraph(ziru::Surface& surface, ziru::PlotGraph& graph) {
    graph.XAxis.ReqMin = 0;
    graph.XAxis.ReqMax = 60;
    graph.XAxis.LastTick = 5;
    graph.XAxis.Label = "current (A) ";
    graph.YAxis.ReqMin = 0;
    graph.YAxis.ReqMax = 100;
    graph.YAxis.LastTick = 5;
    graph.YAxis.Label = "Eta %                  Zelkari 2215/20";
    ziru::DrawPlotFrame(surface, graph, ziru::PlotStyle{});
    ziru::ScreenPoint previous, p;
    for (int i = 0; i < ziru::kCurveSamples; ++i) {
        const double current = 60.0 * i / (ziru::kCurveSamples - 1);
        const double eta = 90 * (1 - std::exp(-current / 3)) * (1 - current / 90);
        ziru::PlotToScreen(current, eta, p, graph);
        if (i > 0) {
            surface.Line(previous.x, previous.y, p.x, p.y, {255, 0, 0});
        }
        previous = p;
    }
}

// Draw and paint at `ratio` device pixels per logical pixel, on a picture of
// 640 x 360 logical pixels (9600 x 5400 twips at 96 dpi).
void BM_PlotFramePainted(benchmark::State& bench, double ratio) {
    ziru::QtSurface surface;
    surface.Resize(9600, 5400);
    ziru::PlotGraph graph;
    QImage image(QSize(640, 360) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    for (auto _ : bench) {
        drawGraph(surface, graph);
        QPainter painter(&image);
        ziru::paintSurface(painter, surface, 15);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    bench.counters["ops"] = static_cast<double>(surface.Ops().size());
}

BENCHMARK_CAPTURE(BM_PlotFramePainted, standard_dpi, 1.0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PlotFramePainted, high_dpi, 2.0)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // Offscreen: the benchmark needs fonts, not a display.
    int qtArgc = 3;
    char name[] = "ziru_bench_qt";
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {name, platform, offscreen, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
