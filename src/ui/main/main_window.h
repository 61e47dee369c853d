#pragma once
// The main window: motor, source, ESC, gearbox and air on the left, the
// propeller and the operating point in the middle, the graphs on the right.
// Every change ends in the recomputation chain.

#include "core/globals.h"
#include "toolkit/application.h"
#include "ui/main/main_context.h"
#include "ui/main/main_controls.h"

#include <functional>
#include <string>

namespace ziru {

class MainWindow {
public:
    MainWindow(AppState& state, Application& app, std::string workDir);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Window& window() { return window_; }
    MainControls& controls() { return controls_; }
    MainContext& context() { return context_; }

    // Called at the end of every recomputation to write the settings file.
    void setSettingsWriter(std::function<void()> write) {
        context_.writeSettings = std::move(write);
    }
    // Called at loading, after the defaults, to read the settings file.
    void setSettingsReader(std::function<void()> read) { readSettings_ = std::move(read); }

private:
    void load();
    void activated();
    void connectMotorFrame();
    void connectSourceFrames();
    void connectPropellerFrame();
    void connectGraphs();
    // Runs `action` as the user's, unless the window is still being loaded.
    std::function<void()> handler(void (*action)(MainContext&));

    AppState& s_;
    Window window_;
    MainControls controls_;
    MainContext context_;
    std::function<void()> readSettings_;
    bool loading_ = false;
    // The activation that follows the loading finds everything computed.
    bool skipActivation_ = false;
};

} // namespace ziru
