// The desktop program.
//   ziru                                   the program
//   ziru --screenshot FILE [--window NAME] renders a window to PNG after
//        [--click NAME]...                 start-up (and after clicking the
//                                          named buttons or menu entries of
//                                          the topmost window) and exits

#include "core/globals.h"
#include "qt/first_paint.h"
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
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Options {
    std::optional<std::string> screenshot; // the PNG to write
    std::string window;                    // the window to render; empty = the topmost
    std::vector<std::string> clicks;       // controls clicked first, in order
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
        } else if (arg == "--click" && i + 1 < argc) {
            options.clicks.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr,
                         "ziru: unknown argument '%s'\n"
                         "usage: ziru [--screenshot FILE [--window NAME] [--click NAME]...]\n",
                         arg.c_str());
            return std::nullopt;
        }
    }
    if ((!options.window.empty() || !options.clicks.empty()) && !options.screenshot) {
        std::fprintf(stderr, "ziru: --window and --click go with --screenshot\n");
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

// The user clicks the control `name` of the topmost window; false (after
// saying why) when it cannot be clicked.
bool click(ziru::Application& app, const std::string& name) {
    ziru::Window* top = app.topmost();
    ziru::Control* control = top ? top->find(name) : nullptr;
    if (!control || control->userClick() != ziru::UserResult::Done) {
        std::fprintf(stderr, "ziru: cannot click '%s'\n", name.c_str());
        return false;
    }
    return true;
}

int render(ziru::QtHost& host, ziru::Application& app, const Options& options) {
    ziru::Window* window = options.window.empty() ? app.topmost() : app.find(options.window);
    // A window that a menu would open (modally) is shown as it loads, for
    // the picture only.
    if (window && !window->visible()) {
        app.show(*window);
    }
    if (!window || !window->visible()) {
        std::fprintf(stderr, "ziru: no window '%s' is shown\n", options.window.c_str());
        return 2;
    }
    const QString path = QString::fromStdString(*options.screenshot);
    if (!ziru::saveScreenshot(*host.view(*window), path)) {
        std::fprintf(stderr, "ziru: cannot write %s\n", options.screenshot->c_str());
        return 1;
    }
    return 0;
}

// The clicks run from the event loop and the picture is taken once they have
// had their effect: a modal window they open is shown by then, its own loop
// running. Every loop ends with the picture taken.
int screenshot(ziru::QtHost& host, ziru::Application& app, ziru::AppState& state,
               const Options& options) {
    // The demonstration window is in no menu; it is made here on request.
    std::unique_ptr<ziru::DemoWindow> demo;
    if (options.window == "Demo") {
        demo = std::make_unique<ziru::DemoWindow>(app, state);
        demo->window().show();
    }
    int status = 1;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            status = render(host, app, options);
            QCoreApplication::exit(status);
        });
        for (const std::string& name : options.clicks) {
            if (!click(app, name)) {
                status = 2;
                QCoreApplication::exit(status);
                return;
            }
        }
    });
    QApplication::exec();
    return status;
}

} // namespace

int main(int argc, char** argv) {
    const auto started = std::chrono::steady_clock::now();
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
    // The installed menu entry: desktops show its name and icon for the windows.
    QApplication::setDesktopFileName("org.ziru.Ziru");
    // ZIRU_EXIT_AFTER_FIRST_PAINT=1: the start-up is measured and the program ends.
    ziru::FirstPaintProbe firstPaint(started);
    if (ziru::FirstPaintProbe::requested()) {
        qtApp.installEventFilter(&firstPaint);
    }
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
