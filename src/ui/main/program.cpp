/*
 * Builds every window of the program once, inside Windows, and wires the windows together with
 * callbacks. The main window's links open the other windows, the wizard hands a found setup to the
 * main context, and preferences ask the main window for the optimum propeller. Windows is created
 * in Program's constructor, before start. start makes the working folder, then runs the start-up
 * sequence, which shows the main window from its callback. The lambdas capture this and reach
 * members by name; Windows sits behind a unique_ptr and Program cannot be copied, so the object
 * they point to does not move.
 */
#include "ui/main/program.h"

#include "core/startup.h"
#include "io/window/open_save_window.h"
#include "ui/help/about_window.h"
#include "ui/help/dealers_window.h"
#include "ui/main/found_setup_taken.h"
#include "ui/main/help_window.h"
#include "ui/main/main_window.h"
#include "ui/main/more_perfs_window.h"
#include "ui/main/motor_source.h"
#include "ui/main/settings.h"
#include "ui/motor/motor_details_window.h"
#include "ui/motor/motor_picture_window.h"
#include "ui/prefs/preferences_window.h"
#include "ui/props/props_window.h"
#include "ui/wizard/wizard_window.h"

#include <filesystem>

namespace ziru {

// The program's windows, created once and loaded and shown as needed.
struct Program::Windows {
    // Members are built in their declaration order, so main exists before files' links ask for its
    // controls; links that reach later members, such as motorPicture, only run once construction
    // is over.
    Windows(AppState& state, Application& app, const std::string& workDir)
        : main(state, app, workDir), help(state, app), morePerfs(state, app), wizard(state, app),
          files(state, app,
                OpenSaveLinks{[this] { return FileControls(main.controls()); },
                              [this, &app] { app.hide(main.window()); },
                              [this] { main.reload(); }}),
          motorDetails(state, app, MotorDetailsLinks{[this] {
                           // An edit in the details window closes the picture window, then updates
                           // list entry 0's name and reruns the chain through CustomMotorChanged.
                           motorPicture.close();
                           CustomMotorChanged(main.context());
                       }}),
          motorPicture(state, app), about(state, app), dealers(state, app),
          prefs(state, app, workDir), props(state, app) {
        MainWindowLinks links;
        links.showFiles = [this](int32_t saveMode) { files.open(saveMode); };
        links.showHelp = [this](const std::string& caption, double height, double width) {
            help.show(caption, height, width);
        };
        links.showMorePerfs = [this] { morePerfs.show(); };
        links.showWizard = [this] { wizard.show(); };
        links.showWizardLibrary = [this] { wizard.showSearching(); };
        links.showMotorDetails = [this] { motorDetails.show(); };
        links.showMotorPicture = [this] { motorPicture.show(); };
        // Choosing another motor closes the picture window.
        links.motorChosen = [this] { motorPicture.close(); };
        links.showAbout = [this] { about.show(); };
        links.showDealers = [this] { dealers.show(); };
        links.showPreferences = [this] { prefs.show(); };
        links.showProps = [this] { props.show(); };
        main.setLinks(std::move(links));
        WizardLinks wizardLinks;
        wizardLinks.showHelp = [this](const std::string& caption, double height, double width) {
            help.show(caption, height, width);
        };
        wizardLinks.showPreferences = [this] { prefs.show(); };
        wizardLinks.acceptSetup = [this](const FoundSetup& f) {
            TakeFoundSetup(main.context(), f);
        };
        wizard.setLinks(std::move(wizardLinks));
        // The first preferences link selects the optimum; the second one is left empty.
        prefs.setLinks(PrefsLinks{[this] { selectOptimum(); }, {}});
        props.setLinks(PropsLinks{[this] { prefs.show(); }});
    }

    // A new diameter-to-pitch ratio sizes new generic propellers: the main
    // window computes them, then goes to the most efficient one.
    void selectOptimum() {
        MainControls& c = main.controls();
        // The chain runs first, so that the generic family is recomputed before option 0 and the
        // optimum box are set.
        Change_Motor_Source(main.context());
        (*c.OptionProp)[0].setValue(true);
        c.Poptimum->setValue(true);
    }

    MainWindow main;
    HelpWindow help;
    MorePerfsWindow morePerfs;
    WizardWindow wizard;
    OpenSaveWindow files;
    MotorDetailsWindow motorDetails;
    MotorPictureWindow motorPicture;
    AboutWindow about;
    DealersWindow dealers;
    PreferencesWindow prefs;
    PropsWindow props;
};

Program::Program(AppState& state, Application& app, ProgramOptions options)
    : state_(state), app_(app), options_(std::move(options)),
      windows_(std::make_unique<Windows>(state, app, options_.workDir)) {}

// The destructor is defined here, where Windows is a complete type, as unique_ptr needs in order
// to delete it.
Program::~Program() = default;

MainWindow& Program::mainWindow() {
    return windows_->main;
}

WizardWindow& Program::wizardWindow() {
    return windows_->wizard;
}

void Program::start() {
    // The working folder may not exist yet at the first start.
    std::error_code ignored;
    // Errors are reported through the error_code and ignored, so a folder that cannot be made does
    // not stop the start.
    std::filesystem::create_directories(options_.workDir, ignored);
    // The callback is given the state but shows the main window through app_.
    SubMain(state_, [this](AppState&) { app_.show(windows_->main.window()); });
}

} // namespace ziru
