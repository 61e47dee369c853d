#include "ui/main/main_window.h"

#include "catalog/motor_catalog.h"
#include "catalog/prop_library.h"
#include "core/startup.h"
#include "io/caption_sets.h"
#include "model/restore.h"
#include "ui/main/figure_export.h"
#include "ui/main/graph_export.h"
#include "ui/main/graphs.h"
#include "ui/main/help_texts.h"
#include "ui/main/input_fields.h"
#include "ui/main/motor_source.h"
#include "ui/main/pin_actions.h"
#include "ui/main/prop_display.h"
#include "ui/main/prop_selection.h"
#include "ui/main/settings.h"
#include "ui/main/source_pack.h"

#include <chrono>

namespace ziru {

namespace {

// Main window size: room for the three columns on a 1366 x 768 screen.
constexpr double kWidth = 19200, kHeight = 11400; // twips

// The lower graph of each option button, in button order.
constexpr LowerGraphKind kLowerGraphs[] = {LowerGraphKind::PowerIO, LowerGraphKind::Rpm,
                                           LowerGraphKind::Temp};

int lowerOptionOf(LowerGraphKind lowerGraph) {
    for (int i = 0; i < 3; ++i) {
        if (lowerGraph == kLowerGraphs[i]) {
            return i;
        }
    }
    return 0;
}

// The settings file is written at most this long after the last change.
constexpr std::chrono::milliseconds kSettingsDelay{1000};

// A handler that follows `link` to another window, once the program set it.
std::function<void()> following(const std::function<void()>& link) {
    return [&link] {
        if (link) {
            link();
        }
    };
}

} // namespace

MainWindow::MainWindow(AppState& state, Application& app, std::string workDir)
    : s_(state), window_(app, "Main"), controls_(window_),
      compareMenus_(window_, *controls_.FilesMnu),
      context_(state, controls_, app.dialogs(), std::move(workDir)) {
    context_.settingsChanged = [this] {
        window_.application().host().coalesce(this, kSettingsDelay,
                                              [this] { WriteSettings(context_); });
    };
    window_.onLoad = [this] { load(); };
    window_.onActivate = [this] { activated(); };
    connectMotorFrame();
    connectSourceFrames();
    connectPropellerFrame();
    connectGraphs();
    connectMenus();
    connectInputFields();
    connectCompare();
}

void MainWindow::setLinks(MainWindowLinks links) {
    links_ = std::move(links);
}

void MainWindow::reload() {
    Application& app = window_.application();
    app.unload(window_);
    app.show(window_);
}

std::function<void()> MainWindow::handler(void (*action)(MainContext&)) {
    return [this, action] {
        if (!loading_) {
            action(context_);
        }
    };
}

void MainWindow::connectMotorFrame() {
    MainControls& c = controls_;
    c.MotorCombo->onClick = [this] {
        if (links_.motorChosen) {
            links_.motorChosen();
        }
        MotorListClicked(context_);
    };
    c.MechCmd->onClick = following(links_.showMotorDetails);
    c.Pict->onClick = following(links_.showMotorPicture);
}

void MainWindow::connectSourceFrames() {
    MainControls& c = controls_;
    c.PackCombo->onClick = [this] { PackComboClicked(context_); };
    c.ScrollPack->onChange = [this] { ScrollPackChanged(context_); };
}

void MainWindow::connectPropellerFrame() {
    MainControls& c = controls_;
    c.OptionProp->onClick = [this](int kind) {
        if (!loading_) {
            OptionPropClicked(context_, kind);
        }
    };
    c.ScrollProp->onChange = handler(ScrollPropChanged);
    c.Poptimum->onClick = handler(PoptimumClicked);
    // The change mode the user picks is the one the next start comes back to.
    c.PropLock->onClick = [this] { s_.PropLockMode = controls_.PropLock->index(); };
    c.PdiamText->onCommit = handler(PdiamCommitted);
    c.PpitchText->onCommit = handler(PpitchCommitted);
    c.NblText->onCommit = handler(NblCommitted);
    c.Kpower->onCommit = handler(KpowerCommitted);
    c.K2text->onCommit = handler(K2Committed);
    c.PropSpeedCmd->onClick = [this] {
        context_.dialogs.message(BladeTipSpeedText(s_, window_.application().host().Numbers()));
    };
}

void MainWindow::connectGraphs() {
    MainControls& c = controls_;
    c.LowerOption->onClick = [this](int index) {
        if (loading_) {
            return;
        }
        s_.LowerGraph = kLowerGraphs[index];
        Graph_Lower(context_);
        UpDateProp(context_);
    };
    auto redraw = [this] {
        if (loading_ || s_.LoadCount == 0) {
            return;
        }
        Graph_Eta_I(context_);
        Graph_Lower(context_);
        ReplaceMarkers(context_);
    };
    c.EtaI_Pict->onResize = redraw;
    c.Wpict->onResize = redraw;
    // Nudge the window sideways, then recompute and redraw everything.
    // Nudge the window sideways, then reload the motor and recompute; the
    // user chose no motor, so the ESC and ratio they set stay.
    auto shift = [this](double dx) {
        window_.move(window_.left() + dx, window_.top());
        context_.programChoosesMotor = true;
        MotorListClicked(context_);
        context_.programChoosesMotor = false;
    };
    c.HorizShift0->onClick = [shift] { shift(-100); };
    c.HorizShift1->onClick = [shift] { shift(100); };
}

void MainWindow::connectMenus() {
    MainControls& c = controls_;
    for (const HelpEntry& entry : HelpEntries()) {
        window_.find<Menu>(entry.menu)->onClick = [this, &entry] {
            s_.HelpText = entry.text(s_);
            if (links_.showHelp) {
                links_.showHelp(entry.caption, entry.height, entry.width);
            }
        };
    }
    c.MorePerfsCmd->onClick = [this] {
        if (links_.showMorePerfs) {
            links_.showMorePerfs();
        }
    };
    c.WizardGenericMnu->onClick = following(links_.showWizard);
    c.WizardLibraryMnu->onClick = following(links_.showWizardLibrary);
    c.AboutBoxMnu->onClick = following(links_.showAbout);
    c.DealersMnu->onClick = following(links_.showDealers);
    c.QuitMnu->onClick = [this] { quit(); };
    c.OpenMnu->onClick = [this] {
        if (links_.showFiles) {
            links_.showFiles(0);
        }
    };
    c.SaveMnu->onClick = [this] {
        if (links_.showFiles) {
            links_.showFiles(1);
        }
    };
    c.PrefMnu->onClick = [this] {
        if (links_.showPreferences) {
            links_.showPreferences();
        }
    };
    c.PropsMnu->onClick = [this] {
        if (links_.showProps) {
            links_.showProps();
        }
    };
    // Closing the window by its title bar quits as well; a project being
    // opened unloads it only to load it again.
    window_.onUnload = [this] {
        if (!s_.ProjectReload) {
            quit();
        }
    };
}

void MainWindow::connectInputFields() {
    MainControls& c = controls_;
    c.RppText->onCommit = handler(RppCommitted);
    c.IoText->onCommit = handler(IoCommitted);
    c.VoText->onCommit = handler(VoCommitted);
    c.KvText->onCommit = handler(KvCommitted);
    c.ImaxText->onCommit = handler(ImaxCommitted);
    c.TimaxText->onCommit = handler(TimaxCommitted);
    c.WeText->onCommit = handler(WeCommitted);
    c.VbatText->onCommit = handler(VbatCommitted);
    c.RibatText->onCommit = handler(RibatCommitted);
    c.ImaxESCText->onCommit = handler(ImaxESCCommitted);
    c.RiESCText->onCommit = handler(RiESCCommitted);
    c.IescText->onCommit = handler(IescCommitted);
    c.GBratioText->onCommit = handler(GBratioCommitted);
    c.GBeffText->onCommit = handler(GBeffCommitted);
    c.TimeMotOnText->onCommit = handler(TimeMotOnCommitted);
}

void MainWindow::connectCompare() {
    const CompareMenus& menus = compareMenus_;
    Host& host = window_.application().host();
    auto both = [](Menu* a, Menu* b, const std::function<void()>& action) {
        a->onClick = action;
        b->onClick = action;
    };
    both(menus.ExportGraphsMnu, menus.PopExportGraphsMnu,
         [this, &host] { ExportGraphs(context_, host); });
    both(menus.PrintGraphsMnu, menus.PopPrintGraphsMnu,
         [this, &host] { PrintGraphs(context_, host); });
    both(menus.CopyFiguresMnu, menus.PopCopyFiguresMnu,
         [this, &host] { CopyFigures(context_, host); });
    menus.ExportFiguresMnu->onClick = [this] { ExportFigures(context_); };
    both(menus.PinMnu, menus.PopPinMnu, [this] { PinShownSetup(context_); });
    both(menus.CompareMnu, menus.PopCompareMnu, following(links_.showCompare));
    for (PictureBox* graph : {controls_.EtaI_Pict, controls_.Wpict}) {
        graph->onRightClick = [menus, &host] { host.popupMenu(*menus.GraphPopupMnu); };
    }
    // A right-click on a figure of the operating point or of the air shows
    // it in both unit systems.
    const std::pair<Control*, const char*> figures[] = {
        {controls_.ImText, "Current"},          {controls_.VmotText, "Voltage"},
        {controls_.PinPText, "In power"},       {controls_.POutPText, "Out power"},
        {controls_.Motrpm, "Motor rpm"},        {controls_.PrpmText, "Prop rpm"},
        {controls_.ThrustText, "Thrust"},       {controls_.PitchSpmsText, "Pitch speed"},
        {controls_.TorqueText, "Torque"},       {controls_.PeffText, "Efficiency"},
        {controls_.TempText, "Temp. (estim.)"}, {controls_.AirTempValue, "Air temperature"},
        {controls_.AltitudeValue, "Altitude"},
    };
    for (const auto& figure : figures) {
        figure.first->onRightClick = [this, name = figure.second] {
            ShowInOtherUnits(context_, name);
        };
    }
}

void MainWindow::quit() {
    WriteSettings(context_);
    window_.application().quit();
}

void MainWindow::load() {
    MainControls& c = controls_;
    loading_ = true;
    window_.move(0, 0);
    window_.resize(kWidth, kHeight);
    ++s_.LoadCount;
    LanguageIni(s_);
    InitCatalogTexts(s_);
    c.DealersMnu->setCaption(s_.MakerName + " dealers");
    bool restore = true; // a setup comes back from a file
    if (!s_.ProjectReload) {
        s_.CurMotor = s_.MotorCatalog[s_.DefaultMotor];
        InitGlobals(s_, FillPropLibrary);
        restore = ReadSettings(context_);
    } else {
        s_.ProjectReload = false;
    }
    window_.setCaption(s_.AppTitle);
    SourcePolitics(context_);
    PropPolitics(context_);
    for (const std::string& item : Motor_List(s_)) {
        c.MotorCombo->addItem(item);
    }
    if (restore) {
        RestoreAfterReading(s_);
    }
    // The kind and lower-graph buttons show the state's choice; their
    // actions would compute before any motor is loaded.
    (*c.OptionProp)[OptionOfKind(s_.PropSource)].setValue(true);
    (*c.LowerOption)[lowerOptionOf(s_.LowerGraph)].setValue(true);
    loading_ = false;
    // These selections load the motor and the battery and run the first
    // computation, bringing back the setup as it was left: the change mode
    // first, so that the first computation keeps the propeller in use.
    context_.restoring = restore;
    c.PropLock->setIndex(s_.PropLockMode);
    c.MotorCombo->setIndex(s_.MotorIndex);
    c.PackCombo->setIndex(s_.PackIndex);
    context_.restoring = false;
    skipActivation_ = true;
}

void MainWindow::activated() {
    if (skipActivation_) {
        skipActivation_ = false;
        return;
    }
    // Back from another window of the program: show what changed there.
    // Only the chain runs; the motor choice's own resets (ESC rating, the
    // "Auto" pack voltage, the diameter-to-pitch ratio) would undo the
    // user's values.
    Change_Motor_Source(context_);
}

} // namespace ziru
