// The desktop program.

#include "core/globals.h"
#include "core/startup.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort; say what is missing instead.
bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) {
        return true;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

}  // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "ziru: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or set QT_QPA_PLATFORM=offscreen.\n");
        return 1;
    }
    QApplication app(argc, argv);
    ziru::AppState state;
    QMainWindow window;
    ziru::SubMain(state, [&](ziru::AppState& s) {
        ziru::InitCatalogTexts(s);
        window.setWindowTitle(QString::fromStdString(s.AppTitle));
        window.setCentralWidget(new QLabel(QString::fromStdString(s.AppTitle)));
        window.resize(640, 400);
        window.show();
    });
    return app.exec();
}
