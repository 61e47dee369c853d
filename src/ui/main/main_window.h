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

// What the main window reaches outside itself: the other windows and the
// settings file.
struct MainWindowLinks {
    // Shows HelpText in the help window with a caption and a size (twips).
    std::function<void(const std::string& caption, double height, double width)> showHelp;
    std::function<void()> showMorePerfs;
    // The file window, to open (0) or save (1) a project.
    std::function<void(int32_t saveMode)> showFiles;
    // The plane wizard, modal.
    std::function<void()> showWizard;
    // The same, with the closest catalog setups being searched for.
    std::function<void()> showWizardLibrary;
    std::function<void()> showMotorDetails;
    std::function<void()> showMotorPicture;
    // A motor is chosen in the list: a picture of the previous one closes.
    std::function<void()> motorChosen;
    std::function<void()> showAbout;
    std::function<void()> showDealers;
    std::function<void()> showPreferences;
    std::function<void()> showProps;
};

class MainWindow {
public:
    MainWindow(AppState& state, Application& app, std::string workDir);
    MainWindow(const MainWindow&) = delete;
    MainWindow& operator=(const MainWindow&) = delete;

    Window& window() { return window_; }
    MainControls& controls() { return controls_; }
    MainContext& context() { return context_; }

    void setLinks(MainWindowLinks links);

    // A project was read: unload the window and load it again, keeping the
    // state read.
    void reload();

private:
    void load();
    void activated();
    void connectMotorFrame();
    void connectSourceFrames();
    void connectPropellerFrame();
    void connectGraphs();
    void connectMenus();
    void connectInputFields();
    // Quitting: the settings file keeps the last state.
    void quit();

    // Runs `action` as the user's, unless the window is still being loaded.
    std::function<void()> handler(void (*action)(MainContext&));

    AppState& s_;
    Window window_;
    MainControls controls_;
    MainContext context_;
    MainWindowLinks links_;
    bool loading_ = false;
    // The activation that follows the loading finds everything computed.
    bool skipActivation_ = false;
};

} // namespace ziru
