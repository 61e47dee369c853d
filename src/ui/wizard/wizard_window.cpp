/*
 * Runs the wizard window. The constructor wires each control to a handler, and load() fills the
 * lists and restores the stored choices. Every change passes through changed() to run(), which
 * recalculates from the touched step into result_ and copies it into AppState. run() then
 * refreshes only the displays that step can affect. The catalog search is a FinderJob polled about
 * once a frame; its setups are kept in found_ and the accepted one goes to links_.acceptSetup.
 * loading_ holds off recalculation while load sets controls, and searchOnLoad_ delays a requested
 * search until load has run.
 */
#include "ui/wizard/wizard_window.h"

#include "toolkit/dialog_text.h"
#include "ui/wizard/found_setups.h"
#include "ui/wizard/wizard_colours.h"
#include "ui/wizard/wizard_fields.h"
#include "ui/wizard/wizard_help.h"
#include "ui/wizard/wizard_lines.h"
#include "wizard/aerodynamics.h"
#include "wizard/cells.h"
#include "wizard/plane_limits.h"
#include "wizard/wizard_state.h"

#include <algorithm>
#include <chrono>

namespace ziru {

namespace {

// How long the window waits for the search before it shows its progress
// and answers the user again: about one frame.
constexpr std::chrono::milliseconds kSearchFrame{16};

// Over the main window, as large as its three columns need.
constexpr double kLeft = 600, kTop = 600;        // twips
// The help window's size follows below, also in twips.
constexpr double kWidth = 11250, kHeight = 9300; // twips
constexpr double kHelpWidth = 7800, kHelpHeight = 4800;

// Selects the entry reading `text`, or `fallback` when there is none.
void selectText(ComboBox& list, const std::string& text, std::string_view fallback) {
    const auto& items = list.items();
    auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) {
        it = std::find(items.begin(), items.end(), fallback);
    }
    // Falls back to `fallback` when the stored text is not among the entries.
    list.setIndex(static_cast<int>(it - items.begin()));
}

// The cell-count bar takes the chemistry's range; a position outside it
// moves to its nearest end.
void setCellRange(HScrollBar& bar, const std::string& chemistry) {
    const CellRange range = CellRangeOf(chemistry);
    // Widened first, so that the minimum never passes the maximum on the way.
    bar.setMin(std::min(range.min, bar.min()));
    // Example: the bar is at 1..6 and the chemistry gives 8..12. Setting min to 8 first would pass
    // max 6. Instead min stays 1, max becomes 12, then min becomes 8.
    bar.setMax(range.max);
    bar.setMin(range.min);
}

template <class Control>
void mark(Control& control, bool on, Rgb normal, const std::string& why) {
    // Turning the mark off restores the normal colour and clears the tooltip.
    control.setForeColor(on ? kCheckMark : normal);
    control.setToolTip(on ? plainLineBreaks(why) : std::string());
}

} // namespace

WizardWindow::WizardWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "Wizard"),
      controls_(window_), context_{state, controls_, app.dialogs()} {
    // The lists are filled when the window loads, not here.
    window_.onLoad = [this] { load(); };
    connectInputs();
    connectLists();
    connectCells();
    connectFlight();
    connectMenus();
    connectFinder();
}

void WizardWindow::setLinks(WizardLinks links) {
    links_ = std::move(links);
}

void WizardWindow::show() {
    app_.showModal(window_);
}

// The search starts at the end of load, after the first run has produced results.
void WizardWindow::showSearching() {
    searchOnLoad_ = true;
    show();
}

std::function<void()> WizardWindow::input(void (*store)(WizardContext&), Step from) {
    // Example: committing AUWText stores the weight through AUWCommitted, then recalculates from
    // Step::Plane.
    return [this, store, from] {
        store(context_);
        changed(from);
    };
}

void WizardWindow::connectInputs() {
    WizardControls& c = controls_;
    c.AUWText->onCommit = input(AUWCommitted, Step::Plane);
    c.WingAreaText->onCommit = input(WingAreaCommitted, Step::Plane);
    c.WingNbText->onCommit = input(WingNbCommitted, Step::Plane);
    c.PropNbText->onCommit = input(PropNbCommitted, Step::Plane);
    c.BladeNbText->onCommit = input(BladeNbCommitted, Step::Plane);
    c.MotorNbText->onCommit = input(MotorNbCommitted, Step::Plane);
    c.WingSpanText->onCommit = input(WingSpanCommitted, Step::Plane);
    c.CzmaxText->onCommit = input(CzmaxCommitted, Step::Plane);
    c.PropClearText->onCommit = input(PropClearCommitted, Step::Plane);
    c.GBText->onCommit = input(GBCommitted, Step::Plane);
    // The ratios start at the propeller step because the plane inputs are unchanged.
    c.ThrustRatioText->onCommit = input(ThrustRatioCommitted, Step::Prop);
    c.SpeedRatioText->onCommit = input(SpeedRatioCommitted, Step::Prop);
}

void WizardWindow::connectLists() {
    WizardControls& c = controls_;
    c.TypeCombo->onClick = [this] {
        s_.PlaneData.PlaneType = controls_.TypeCombo->text();
        changed(Step::Plane);
    };
    c.LevelCombo->onClick = [this] {
        s_.PlaneData.Level = controls_.LevelCombo->text();
        changed(Step::Plane);
    };
    c.CellTypeCombo->onClick = [this] {
        s_.PlaneData.CellType = controls_.CellTypeCombo->text();
        // The bar's range follows the new chemistry before the motor step reruns.
        setCellRange(*controls_.CellsScroll, s_.PlaneData.CellType);
        changed(Step::Motor);
    };
}

void WizardWindow::connectCells() {
    WizardControls& c = controls_;
    c.AutoCheck->onClick = [this] {
        const bool automatic = controls_.AutoCheck->value() != 0;
        // In automatic mode the bar is disabled, since the chain sets the count.
        controls_.CellsScroll->setEnabled(!automatic);
        s_.CellsMode = automatic ? "auto" : "user";
        changed(Step::Motor);
    };
    c.CellsScroll->onChange = [this] {
        // The chain putting its own count on the bar changes nothing.
        if (controls_.CellsScroll->value() == s_.PlaneData.Cells) {
            return;
        }
        s_.PlaneData.Cells = controls_.CellsScroll->value();
        changed(Step::Motor);
    };
}

void WizardWindow::connectFlight() {
    WizardControls& c = controls_;
    c.WotScroll->onChange = [this] {
        // The throttle and the minutes affect only the flight step.
        s_.WotPercent = static_cast<float>(controls_.WotScroll->value());
        changed(Step::Flight);
    };
    c.MinutesScroll->onChange = [this] {
        s_.FlightMinutes = static_cast<float>(controls_.MinutesScroll->value());
        changed(Step::Flight);
    };
}

void WizardWindow::connectMenus() {
    WizardControls& c = controls_;
    // Unloading fires onUnload, which drops a running search.
    c.CloseMnu->onClick = [this] { app_.unload(window_); };
    c.HelpMnu->onClick = [this] {
        // Stored in the state before showHelp is called; both are skipped when no help link is
        // set.
        s_.HelpText = WizardHelpText(s_.LineBreak);
        if (links_.showHelp) {
            links_.showHelp(kWizardHelpCaption, kHelpHeight, kHelpWidth);
        }
    };
    c.PrefMnu->onClick = [this] {
        if (links_.showPreferences) {
            links_.showPreferences();
            // Units and air may have changed; the plane has not.
            run(Step::Plane, false);
        }
    };
}

void WizardWindow::load() {
    WizardControls& c = controls_;
    // Filling the lists and setting the bars may fire their handlers. loading_ turns those calls
    // into no-ops until everything is set.
    loading_ = true;
    window_.setCaption("Generic Plane Wizard");
    window_.move(kLeft, kTop);
    window_.resize(kWidth, kHeight);
    c.ClosestFrame->setCaption("Closest couple " + s_.MakerName +
                               " motor reference  + propeller >> Main");
    // The default plane is copied in only the first time.
    if (!s_.PlaneDataReady) {
        s_.PlaneData = s_.DefaultPlane;
        s_.PlaneDataReady = true;
    }
    for (const PlaneTypeRow& row : kPlaneTypeTable) {
        c.TypeCombo->addItem(std::string(row.type));
    }
    for (std::string_view level : kLevels) {
        c.LevelCombo->addItem(std::string(level));
    }
    for (const Chemistry& chemistry : kChemistries) {
        c.CellTypeCombo->addItem(std::string(chemistry.name));
    }
    selectStoredEntries();
    loading_ = false;
    // No message box on opening; the red marks are still set.
    run(Step::Plane, false);
    // Clears the finder area and cancels any earlier job.
    discardFound();
    if (searchOnLoad_) {
        searchOnLoad_ = false;
        search();
    }
}

void WizardWindow::selectStoredEntries() {
    WizardControls& c = controls_;
    PlaneData& p = s_.PlaneData;
    selectText(*c.TypeCombo, p.PlaneType, "Trainer");
    selectText(*c.LevelCombo, p.Level, "medium");
    selectText(*c.CellTypeCombo, p.CellType, "LiPo");
    // Any mode other than "user" checks the box.
    c.AutoCheck->setValue(s_.CellsMode != "user");
    c.CellsScroll->setValue(p.Cells);
    // Reads back whatever the bar holds after setValue, so the stored count and the bar agree.
    p.Cells = c.CellsScroll->value();
    // The throttle restarts at 75% on every load.
    s_.WotPercent = 75;
    c.WotScroll->setValue(75);
    c.MinutesScroll->setValue(static_cast<int>(
        std::clamp<double>(s_.FlightMinutes, kFlightMinutesRange.min, kFlightMinutesRange.max)));
    // The minutes are clamped into the bar's range and read back the same way.
    s_.FlightMinutes = static_cast<float>(c.MinutesScroll->value());
}

void WizardWindow::changed(Step from) {
    // Ignored while load sets the controls.
    if (!loading_) {
        run(from, true);
    }
}

void WizardWindow::run(Step from, bool boxes) {
    const WizardInputs in = WizardInputsOf(s_);
    switch (from) {
    case Step::Plane:
        UpdatePlaneData(in, result_);
        break;
    case Step::Prop:
        UpdatePropData(in, result_);
        break;
    case Step::Motor:
        UpdateMotorData(in, result_);
        break;
    case Step::Flight:
        FlightDuration(in, result_);
        break;
    }
    StoreWizardResult(s_, result_);
    // The refresh relies on the step order. Plane shows everything, Prop skips the inputs and
    // plane lines, Motor shows only the motor and flight lines, and Flight only the flight lines.
    if (from == Step::Plane) {
        // Only a plane-step run rewrites the fields, so corrected or clamped values reappear in
        // the user's unit.
        showInputs();
        showPlane();
    }
    if (from <= Step::Prop) {
        showProp();
        showCheck(boxes);
    }
    if (from <= Step::Motor) {
        showMotor();
    }
    showFlight();
}

void WizardWindow::showInputs() {
    WizardControls& c = controls_;
    // The plane as stored, not the typed text, so units or corrections made since show up.
    const InputTexts t = InputTextsOf(s_.PlaneData, WizardUnitsOf(s_));
    c.AUWText->setText(t.AUW);
    c.AUWUnit->setCaption(t.AUWUnit);
    c.WingAreaText->setText(t.WingArea);
    c.WingAreaUnit->setCaption(t.WingAreaUnit);
    c.WingNbText->setText(t.WingNb);
    c.PropNbText->setText(t.PropNb);
    c.BladeNbText->setText(t.BladeNb);
    c.MotorNbText->setText(t.MotorNb);
    c.WingSpanText->setText(t.WingSpan);
    c.WingSpanUnit->setCaption(t.WingSpanUnit);
    c.CzmaxText->setText(t.Czmax);
    c.PropClearText->setText(t.PropClear);
    c.PropClearUnit->setCaption(t.PropClearUnit);
    c.GBText->setText(t.GB);
}

void WizardWindow::showPlane() {
    WizardControls& c = controls_;
    const PlaneLines l = PlaneLinesOf(result_, WizardUnitsOf(s_));
    c.WingLoadLine->setCaption(l.WingLoad);
    c.StallSpeedLine->setCaption(l.StallSpeed);
    c.CubicLoadLine->setCaption(l.CubicLoad);
}

void WizardWindow::showProp() {
    WizardControls& c = controls_;
    const PropLines l = PropLinesOf(result_, WizardUnitsOf(s_));
    // Set first, so the ratio boxes are read-only or editable before their texts change.
    showRatioMode();
    c.SpeedRatioText->setText(l.SpeedRatio);
    c.ThrustRatioText->setText(l.ThrustRatio);
    c.PowerRatioLine->setCaption(l.PowerRatio);
    c.PitchSpeedLine->setCaption(l.PitchSpeed);
    c.StaticThrustLine->setCaption(l.StaticThrust);
    c.PowerOutLine->setCaption(l.PowerOut);
    c.PropDiamText->setText(l.PropDiam);
    c.PropPitchText->setText(l.PropPitch);
    c.PropDiamUnit->setCaption(l.PropUnit);
    c.PropPitchUnit->setCaption(l.PropUnit);
    c.PropRpmLine->setCaption(l.PropRpm);
}

// With "user basic ratios" the user types the two ratios (their captions
// red) and the type no longer matters; otherwise the type sets them.
void WizardWindow::showRatioMode() {
    WizardControls& c = controls_;
    const bool user = s_.PlaneData.Level == kUserRatiosLevel;
    c.ThrustRatioLabel->setForeColor(user ? kInputCaption : kDarkBlue);
    c.SpeedRatioLabel->setForeColor(user ? kInputCaption : kDarkBlue);
    c.LevelLabel->setForeColor(user ? kDarkBlue : kInputCaption);
    c.ThrustRatioText->setReadOnly(!user);
    c.SpeedRatioText->setReadOnly(!user);
    c.TypeCombo->setEnabled(!user);
    c.TypeLabel->setEnabled(!user);
}

// A lasting doubt about the plane is a box when it first appears (or says
// something new) and a red mark on the weight or the wing load meanwhile.
void WizardWindow::showCheck(bool boxes) {
    WizardControls& c = controls_;
    const PlaneCheck& check = result_.check;
    // The marks are refreshed on every run, whatever the message.
    mark(*c.AUWText, check.weight, TextBox::kDefaultFore, check.message);
    mark(*c.WingLoadLine, check.wingLoad, Label::kDefaultFore, check.message);
    // The same message as last time gives no second box. When the message becomes empty, checkMet_
    // is cleared, so the same doubt returning later boxes again.
    if (check.message == checkMet_) {
        return;
    }
    checkMet_ = check.message;
    // With boxes off, at load or after preferences, the message is still recorded, so it will not
    // box later either.
    if (boxes && !check.message.empty()) {
        context_.warn(check.message);
    }
}

void WizardWindow::showMotor() {
    WizardControls& c = controls_;
    const MotorLines l = MotorLinesOf(result_, WizardUnitsOf(s_));
    c.CellsLine->setCaption(l.Cells);
    c.MotorSpeedLine->setCaption(l.MotorSpeed);
    c.CurrentLine->setCaption(l.Current);
    c.PowerIntoLine->setCaption(l.PowerInto);
    c.MotorWeightLine->setCaption(l.MotorWeight);
    c.KvLine->setCaption(l.Kv);
    c.TotalThrustLine->setCaption(l.TotalThrust);
    c.VoltageLine->setCaption(l.Voltage);
    c.TotalCurrentLine->setCaption(l.TotalCurrent);
    c.TotalPowerLine->setCaption(l.TotalPower);
    // Puts the chain's cell count on the bar.
    c.CellsScroll->setValue(result_.Cells);
}

void WizardWindow::showFlight() {
    WizardControls& c = controls_;
    const FlightLines l = FlightLinesOf(result_, s_.WotPercent, s_.FlightMinutes);
    c.WotLine->setCaption(l.Wot);
    c.MinutesLine->setCaption(l.Minutes);
    c.CapacityLine->setCaption(l.Capacity);
}

void WizardWindow::connectFinder() {
    WizardControls& c = controls_;
    c.SearchCmd->onClick = [this] { search(); };
    c.AcceptCmd->onClick = [this] { acceptFound(); };
    c.DiscardCmd->onClick = [this] { discardFound(); };
    // A long line may not fit the list: the whole of it on hovering.
    c.FoundCombo->onClick = [this] {
        // Each pick sets the tooltip to the chosen line's text.
        controls_.FoundCombo->setToolTip(controls_.FoundCombo->text());
    };
    window_.onUnload = [this] { search_.reset(); };
}

void WizardWindow::search() {
    discardFound();
    // The previous job and list are cleared first. The job takes its inputs from the state and the
    // current result.
    search_ = std::make_unique<FinderJob>(FinderInputsOfState(s_, result_), CatalogOf(s_));
    controls_.ClosestLabel->setCaption("Searching...");
    pollSearch();
}

void WizardWindow::pollSearch() {
    if (!search_) {
        return; // discarded or closed meanwhile
    }
    // True once the job has finished within the frame; its setups are then shown.
    if (search_->waitFor(kSearchFrame)) {
        showFound();
        return;
    }
    controls_.ClosestLabel->setCaption("Searching... " +
                                       FormatDot(100 * search_->progress(), "##0") + " %");
    // Not finished yet: the progress is shown and the next poll is scheduled a frame later, keyed
    // to this window.
    window_.application().host().coalesce(this, kSearchFrame, [this] { pollSearch(); });
}

void WizardWindow::showFound() {
    WizardControls& c = controls_;
    // The setups are copied out before the job is released.
    found_ = search_->result().setups;
    search_.reset();
    const WizardUnits units = WizardUnitsOf(s_);
    for (size_t k = 0; k < found_.size(); ++k) {
        // The list is numbered from 1.
        c.FoundCombo->addItem(
            FoundSetupLine(found_[k], static_cast<int>(k + 1), CatalogOf(s_), units));
    }
    const auto meeting =
        std::count_if(found_.begin(), found_.end(), [](const FoundSetup& f) { return f.meets(); });
    c.ClosestLabel->setCaption(found_.empty() ? "No catalog setup found"
                                              : FormatDot(double(meeting), "#0") + " of " +
                                                    FormatDot(double(found_.size()), "#0") +
                                                    " meet the proposal");
    // The best setup is selected, or none when the list is empty.
    c.FoundCombo->setIndex(found_.empty() ? -1 : 0);
    c.AcceptCmd->setEnabled(!found_.empty());
    c.DiscardCmd->setEnabled(true);
}

void WizardWindow::acceptFound() {
    const int k = controls_.FoundCombo->index();
    // No selection, a stale index, or no accept link leaves everything unchanged.
    if (k < 0 || k >= static_cast<int>(found_.size()) || !links_.acceptSetup) {
        return;
    }
    links_.acceptSetup(found_[k]);
    // Reads CurMotor and CurProp after acceptSetup, so the caption shows what it stored.
    controls_.ClosestLabel->setCaption(s_.CurMotor.Name + " + " + s_.CurProp.Brand + " " +
                                       s_.CurProp.Reference + " >> Main");
}

void WizardWindow::discardFound() {
    WizardControls& c = controls_;
    // Releasing the job drops a search still running, and pollSearch then stops.
    search_.reset();
    found_.clear();
    c.FoundCombo->clear();
    c.FoundCombo->setToolTip("");
    c.AcceptCmd->setEnabled(false);
    c.DiscardCmd->setEnabled(false);
    c.ClosestLabel->setCaption(s_.MakerName + " to be defined");
}

} // namespace ziru
