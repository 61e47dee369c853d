#include "ui/main/program.h"

#include "core/startup.h"
#include "ui/main/help_window.h"
#include "ui/main/main_window.h"
#include "ui/main/more_perfs_window.h"

namespace ziru {

// The program's windows, created once and loaded and shown as needed.
struct Program::Windows {
    Windows(AppState& state, Application& app, const std::string& workDir)
        : main(state, app, workDir), help(state, app), morePerfs(state, app) {
        MainWindowLinks links;
        links.showHelp = [this](const std::string& caption, double height, double width) {
            help.show(caption, height, width);
        };
        links.showMorePerfs = [this] { morePerfs.show(); };
        main.setLinks(std::move(links));
    }
    MainWindow main;
    HelpWindow help;
    MorePerfsWindow morePerfs;
};

Program::Program(AppState& state, Application& app, ProgramOptions options)
    : state_(state), app_(app), options_(std::move(options)),
      windows_(std::make_unique<Windows>(state, app, options_.workDir)) {}

Program::~Program() = default;

MainWindow& Program::mainWindow() {
    return windows_->main;
}

void Program::start() {
    SubMain(state_, [this](AppState&) { app_.show(windows_->main.window()); });
}

} // namespace ziru
