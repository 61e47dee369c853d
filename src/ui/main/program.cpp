#include "ui/main/program.h"

#include "core/startup.h"
#include "ui/main/main_window.h"

namespace ziru {

// The program's windows, created once and loaded and shown as needed.
struct Program::Windows {
    Windows(AppState& state, Application& app, const std::string& workDir)
        : main(state, app, workDir) {}
    MainWindow main;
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
