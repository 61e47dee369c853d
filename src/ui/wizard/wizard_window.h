#pragma once
// "Generic Plane Wizard": the user describes a plane and reads, step by
// step, the power system it needs. Every input runs the sizing chain from
// its step on; the window shows the result and keeps nothing else.

#include "core/globals.h"
#include "finder/finder_job.h"
#include "toolkit/application.h"
#include "ui/wizard/wizard_context.h"
#include "ui/wizard/wizard_controls.h"
#include "wizard/sizing.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ziru {

// What the wizard reaches outside itself.
struct WizardLinks {
    // Shows HelpText in the help window with a caption and a size (twips).
    std::function<void(const std::string& caption, double height, double width)> showHelp;
    // The preferences window, modal; units and air may change there.
    std::function<void()> showPreferences;
    // Puts a setup found into the main window, as the user would choose it.
    std::function<void(const FoundSetup&)> acceptSetup;
};

class WizardWindow {
public:
    WizardWindow(AppState& state, Application& app);
    WizardWindow(const WizardWindow&) = delete;
    WizardWindow& operator=(const WizardWindow&) = delete;

    Window& window() { return window_; }
    WizardControls& controls() { return controls_; }
    // The figures on show.
    const WizardResult& result() const { return result_; }

    void setLinks(WizardLinks links);

    // Opens the wizard modally; returns when it is closed.
    void show();
    // Opens it with the search for the closest catalog setups under way.
    void showSearching();

    // The setups the last search found, best first.
    const std::vector<FoundSetup>& found() const { return found_; }

private:
    // Where a change enters the chain; each step runs those after it.
    enum class Step { Plane, Prop, Motor, Flight };

    void load();
    void selectStoredEntries();
    void connectInputs();
    void connectLists();
    void connectCells();
    void connectFlight();
    void connectMenus();
    void connectFinder();

    // The search for the catalog setups closest to the proposal: started,
    // watched without blocking the window, its list shown, taken, dropped.
    void search();
    void pollSearch();
    void showFound();
    void acceptFound();
    void discardFound();

    // Runs the chain from `from` and shows what it changed; a new plane
    // check message is shown in a box when `boxes` is set.
    void run(Step from, bool boxes);
    // The user changed something: the chain from `from`, unless the window
    // is being loaded.
    void changed(Step from);
    std::function<void()> input(void (*store)(WizardContext&), Step from);

    void showInputs();
    void showPlane();
    void showProp();
    void showRatioMode();
    void showCheck(bool boxes);
    void showMotor();
    void showFlight();

    AppState& s_;
    Application& app_;
    Window window_;
    WizardControls controls_;
    WizardContext context_;
    WizardLinks links_;
    WizardResult result_;
    std::unique_ptr<FinderJob> search_;
    std::vector<FoundSetup> found_;
    bool searchOnLoad_ = false;
    bool loading_ = false;
    // The plane check message last met, so that a lasting one boxes once.
    std::string checkMet_;
};

} // namespace ziru
