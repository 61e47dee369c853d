// The desktop program.
//   ziru                                   the program
//   ziru --screenshot FILE [--window NAME] renders a window to PNG after
//                                          start-up and exits; a window a
//                                          menu of the main window opens is
//                                          opened first

#include "core/globals.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_host.h"
#include "qt/screenshot.h"
#include "toolkit/recording_dialogs.h"
#include "ui/demo/demo_window.h"
#include "ui/main/program.h"

#include <QApplication>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

struct Options {
    std::optional<std::string> screenshot; // the PNG to write
    std::string window;                    // the window to render; empty = the topmost
};

// nullopt (after saying why) when the command line is not understood.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--window" && i + 1 < argc) {
            options.window = argv[++i];
        } else {
            std::fprintf(stderr,
                         "ziru: unknown argument '%s'\n"
                         "usage: ziru [--screenshot FILE [--window NAME]]\n",
                         arg.c_str());
            return std::nullopt;
        }
    }
    if (!options.window.empty() && !options.screenshot) {
        std::fprintf(stderr, "ziru: --window goes with --screenshot\n");
        return std::nullopt;
    }
    return options;
}

// Without a display Qt would abort; say what is missing instead.
bool displayAvailable() {
    if (std::getenv("QT_QPA_PLATFORM")) {
        return true;
    }
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The windows a main-window menu entry opens, so that they can be rendered.
struct OpenedBy {
    const char* window;
    const char* menu;
};
constexpr OpenedBy kOpenedByMenu[] = {{"Preferences", "PrefMnu"}, {"Props", "PropsMnu"}};

int save(ziru::QtHost& host, ziru::Window& window, const std::string& file) {
    if (!ziru::saveScreenshot(*host.view(window), QString::fromStdString(file))) {
        std::fprintf(stderr, "ziru: cannot write %s\n", file.c_str());
        return 1;
    }
    return 0;
}

// Opens `window` through its menu entry and renders it once shown. A modal
// window is rendered from inside its own loop, then closed.
std::optional<int> openAndSave(ziru::QtHost& host, ziru::Application& app, ziru::Window& window,
                               const std::string& file) {
    const auto* entry = std::find_if(std::begin(kOpenedByMenu), std::end(kOpenedByMenu),
                                     [&](const OpenedBy& o) { return window.name() == o.window; });
    ziru::Window* main = app.find("Main");
    ziru::Menu* menu =
        entry == std::end(kOpenedByMenu) || !main ? nullptr : main->find<ziru::Menu>(entry->menu);
    if (!menu) {
        return std::nullopt;
    }
    std::optional<int> result;
    QObject guard; // drops the call below if it has not run when leaving
    QTimer::singleShot(0, &guard, [&] {
        if (window.visible() && window.modal()) {
            result = save(host, window, file);
            app.unload(window);
        }
    });
    menu->userClick();
    if (!result && window.visible()) {
        result = save(host, window, file);
    }
    return result;
}

int screenshot(ziru::QtHost& host, ziru::Application& app, ziru::AppState& state,
               const Options& options) {
    // The demonstration window is in no menu; it is made here on request.
    std::unique_ptr<ziru::DemoWindow> demo;
    if (options.window == "Demo") {
        demo = std::make_unique<ziru::DemoWindow>(app, state);
        demo->window().show();
    }
    ziru::Window* window = options.window.empty() ? app.topmost() : app.find(options.window);
    if (window && !window->visible()) {
        if (std::optional<int> result = openAndSave(host, app, *window, *options.screenshot)) {
            return *result;
        }
    }
    if (!window || !window->visible()) {
        std::fprintf(stderr, "ziru: no window '%s' is shown\n", options.window.c_str());
        return 2;
    }
    return save(host, *window, *options.screenshot);
}

} // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = parseOptions(argc, argv);
    if (!options) {
        return 2;
    }
    if (options->screenshot && !std::getenv("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen"); // a screenshot needs no display
    }
    if (!displayAvailable()) {
        std::fprintf(stderr,
                     "ziru: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Start it from a desktop session, or set QT_QPA_PLATFORM=offscreen.\n");
        return 1;
    }
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName("Ziru");
    ziru::QtHost host;
    // A screenshot runs unattended: its messages are written out, not shown.
    ziru::QtDialogs desktopDialogs;
    ziru::RecordingDialogs quietDialogs;
    quietDialogs.onShown = [](const ziru::DialogRecord& r) {
        std::fprintf(stderr, "ziru: message: %s\n", r.text.c_str());
    };
    ziru::Dialogs& dialogs =
        options->screenshot ? static_cast<ziru::Dialogs&>(quietDialogs) : desktopDialogs;
    ziru::Application app(host, dialogs);
    ziru::AppState state;

    // The settings file lives in the user's data folder; a screenshot starts
    // from the defaults in a folder of its own and leaves the user's alone.
    QTemporaryDir scratch;
    const QString folder = options->screenshot
                               ? scratch.path()
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ziru::Program program(state, app, {folder.toStdString()});
    program.start();

    if (options->screenshot) {
        return screenshot(host, app, state, *options);
    }
    return QApplication::exec();
}
