#pragma once
// The program as it starts: constants, the main window and everything its
// loading sets up. The desktop program and the scenario runner both start
// here, each with its own application (Qt or headless).

#include "core/globals.h"
#include "toolkit/application.h"

#include <memory>
#include <string>

namespace ziru {

class MainWindow;
class WizardWindow;

struct ProgramOptions {
    // Where the settings file lives (by its bare name) and what the path
    // label shows.
    std::string workDir;
};

class Program {
public:
    Program(AppState& state, Application& app, ProgramOptions options);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Runs the start-up sequence and shows the main window.
    void start();

    MainWindow& mainWindow();
    WizardWindow& wizardWindow();

private:
    struct Windows;
    AppState& state_;
    Application& app_;
    ProgramOptions options_;
    std::unique_ptr<Windows> windows_;
};

} // namespace ziru
