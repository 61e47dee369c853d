// The desktop program.
//   ziru                                   the program
//   ziru --help | --version                prints and exits (no display needed)
//   --dir DIR                              the working folder (settings file)
//   ziru --screenshot FILE [--window NAME] renders a window to PNG after
//        [--click NAME]...                 start-up (and after clicking the
//        [--file PATH]...                  named buttons or menu entries of
//                                          the topmost window, the file
//                                          dialogs they open answered with
//                                          the paths in order) and exits

#include "core/globals.h"
#include "qt/first_paint.h"
#include "qt/qt_dialogs.h"
#include "qt/qt_host.h"
#include "qt/screenshot.h"
#include "toolkit/recording_dialogs.h"
#include "ui/demo/demo_window.h"
#include "ui/main/program.h"

#include <QApplication>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr const char* kUsage =
    "usage: ziru [--dir DIR] [--screenshot FILE [--window NAME] [--size WxH] [--click NAME]...\n"
    "                        [--file PATH]...]\n"
    "       ziru --help | --version\n";

struct Options {
    bool help = false;                     // print the usage and stop
    bool version = false;                  // print the version and stop
    std::optional<std::string> screenshot; // the PNG to write
    std::optional<std::string> dir;        // the working folder, instead of the usual one
    std::string window;                    // the window to render; empty = the topmost
    QSize size;                            // the window's size in the picture; empty = its own
    std::vector<std::string> clicks;       // controls clicked first, in order
    std::vector<std::string> files;        // answers to the file dialogs, in order
};

// "1366x698": a window size of 1 to 10000 pixels each way; nullopt otherwise.
std::optional<QSize> parseSize(std::string_view text) {
    int width = 0, height = 0;
    const char* end = text.data() + text.size();
    auto [afterWidth, widthError] = std::from_chars(text.data(), end, width);
    if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') {
        return std::nullopt;
    }
    auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, height);
    if (heightError != std::errc() || afterHeight != end) {
        return std::nullopt;
    }
    if (width < 1 || height < 1 || width > 10000 || height > 10000) {
        return std::nullopt;
    }
    return QSize(width, height);
}

// nullopt (after saying why) when the command line is not understood.
std::optional<Options> parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--screenshot" && i + 1 < argc) {
            options.screenshot = argv[++i];
        } else if (arg == "--dir" && i + 1 < argc) {
            options.dir = argv[++i];
        } else if (arg == "--size" && i + 1 < argc) {
            const std::optional<QSize> size = parseSize(argv[++i]);
            if (!size) {
                std::fprintf(stderr, "ziru: --size takes WIDTHxHEIGHT in pixels\n");
                return std::nullopt;
            }
            options.size = *size;
        } else if (arg == "--window" && i + 1 < argc) {
            options.window = argv[++i];
        } else if (arg == "--click" && i + 1 < argc) {
            options.clicks.emplace_back(argv[++i]);
        } else if (arg == "--file" && i + 1 < argc) {
            options.files.emplace_back(argv[++i]);
        } else {
            std::fprintf(stderr, "ziru: unknown argument '%s'\n%s", arg.c_str(), kUsage);
            return std::nullopt;
        }
    }
    if ((!options.window.empty() || !options.clicks.empty() || !options.files.empty() ||
         !options.size.isEmpty()) &&
        !options.screenshot) {
        std::fprintf(stderr, "ziru: --window, --size, --click and --file go with --screenshot\n");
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
    if (!options.size.isEmpty()) {
        host.view(*window)->resize(options.size.expandedTo(host.view(*window)->minimumSizeHint()));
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
    // Both answer before Qt starts, so they work without a display.
    if (options->help) {
        std::printf(
            "Ziru: the electric power train of a model aircraft, at full throttle.\n%s"
            "  --dir DIR          keep the settings file in DIR (default: the user's "
            "data folder;\n"
            "                     a screenshot starts from the defaults in a fresh folder)\n"
            "  --screenshot FILE  render a window to FILE (PNG) after start-up and exit\n"
            "  --window NAME      the window to render (default: the topmost)\n"
            "  --size WxH         the window's size in the picture, as on a screen of "
            "that size\n"
            "  --click NAME       click a button or menu entry of the topmost window "
            "first\n"
            "  --help             print this text and exit\n"
            "  --version          print the version and exit\n",
            kUsage);
        return 0;
    }
    if (options->version) {
        std::printf("ziru %s\n", ZIRU_VERSION);
        return 0;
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
    for (const std::string& path : options->files) {
        quietDialogs.queueFile(path);
    }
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
    QString folder = options->screenshot
                         ? scratch.path()
                         : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    if (options->dir) {
        folder = QString::fromStdString(*options->dir);
    }
    ziru::Program program(state, app, {folder.toStdString()});
    program.start();

    if (options->screenshot) {
        return screenshot(host, app, state, *options);
    }
    return QApplication::exec();
}
