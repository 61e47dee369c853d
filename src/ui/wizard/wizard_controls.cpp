/*
 * Creates the wizard window's controls once, in the WizardControls constructor. FrameRows wraps
 * one frame and adds labels, fields, read-only displays, full-width lines and disabled buttons
 * into it by row. Within a row the caption sits in column 0, the field in 1 and the unit in 2. The
 * constructor makes one FrameRows per frame, for three columns of three frames plus a footer, and
 * keeps each control's address. The scroll bars get their ranges and first values here, the flight
 * ones from the limits in plane_limits.
 */
#include "ui/wizard/wizard_controls.h"

#include "ui/wizard/wizard_colours.h"
#include "wizard/plane_limits.h"

namespace ziru {

namespace {

// Builds one frame: label | field | unit rows and result lines across.
class FrameRows {
public:
    // The frame is added to the window at `place`, and every later control is added inside it.
    FrameRows(Window& window, const std::string& name, std::string caption, Place place)
        : window_(window), frame_(window.add<Frame>(name, place)) {
        frame_.setCaption(std::move(caption));
    }

    Frame& frame() { return frame_; }

    // The fourth number of the Place is the column span; a row always spans one.
    Label& label(const std::string& name, std::string caption, int row, int column = 0,
                 int span = 1) {
        Label& l = window_.add<Label>(name, frame_, Place{row, column, 1, span});
        l.setCaption(std::move(caption));
        return l;
    }
    // A step-1 input's caption: red, as the help text says.
    Label& inputLabel(const std::string& name, std::string caption, int row) {
        Label& l = label(name, std::move(caption), row);
        l.setForeColor(kInputCaption);
        return l;
    }
    // Fields always sit in column 1, between the caption in column 0 and the unit label in column
    // 2.
    TextBox& field(const std::string& name, int row) {
        return window_.add<TextBox>(name, frame_, Place{row, 1});
    }
    TextBox& display(const std::string& name, int row) {
        TextBox& t = field(name, row);
        // Read-only, so the user can't type into the propeller diameter and pitch shown this way.
        t.setReadOnly(true);
        return t;
    }
    // A result line across the frame.
    Label& line(const std::string& name, std::string caption, int row) {
        // Spans all three columns of its row: caption, field and unit.
        return label(name, std::move(caption), row, 0, 3);
    }
    template <class T>
    T& add(const std::string& name, Place place) {
        return window_.add<T>(name, frame_, place);
    }
    // A button without an action yet.
    Button& placeholder(const std::string& name, std::string caption, Place place) {
        Button& b = add<Button>(name, place);
        b.setCaption(std::move(caption));
        b.setEnabled(false);
        return b;
    }

private:
    // FrameRows keeps only references. It lives on the constructor's stack, while the addresses it
    // hands out stay in WizardControls after it goes out of scope.
    Window& window_;
    Frame& frame_;
};

} // namespace

WizardControls::WizardControls(Window& w) {
    CloseMnu = &w.addMenu("CloseMnu", "Close");
    PrefMnu = &w.addMenu("PrefMnu", "Preferences");
    HelpMnu = &w.addMenu("HelpMnu", "Help");

    // Left column: the plane as the user describes it.
    FrameRows basics(w, "BasicsFrame", "Plane basics (step 1)", Place{0, 0});
    // The frame's address is stored here because FrameRows only refers to the frame and is gone
    // once the constructor ends.
    BasicsFrame = &basics.frame();
    TypeLabel = &basics.inputLabel("TypeLabel", "Type", 0);
    TypeCombo = &basics.add<ComboBox>("TypeCombo", Place{0, 1, 1, 2});
    LevelLabel = &basics.inputLabel("LevelLabel", "User/pilot", 1);
    LevelCombo = &basics.add<ComboBox>("LevelCombo", Place{1, 1, 1, 2});
    // Caption labels without a member are fixed text that nothing can rewrite through
    // WizardControls.
    basics.inputLabel("AUWLabel", "All up weight", 2);
    AUWText = &basics.field("AUWText", 2);
    AUWUnit = &basics.label("AUWUnit", "g", 2, 2);
    basics.inputLabel("WingAreaLabel", "Per wing area", 3);
    WingAreaText = &basics.field("WingAreaText", 3);
    WingAreaUnit = &basics.label("WingAreaUnit", "dm2", 3, 2);
    basics.inputLabel("WingNbLabel", "Nb of wings", 4);
    WingNbText = &basics.field("WingNbText", 4);
    WingNbText->setToolTip("biplane = 2");
    basics.inputLabel("PropNbLabel", "Nb of propellers", 5);
    PropNbText = &basics.field("PropNbText", 5);
    basics.inputLabel("BladeNbLabel", "Nb of blades/prop", 6);
    BladeNbText = &basics.field("BladeNbText", 6);
    basics.inputLabel("MotorNbLabel", "Nb of motors", 7);
    MotorNbText = &basics.field("MotorNbText", 7);

    FrameRows details(w, "DetailsFrame", "Plane details (step 1 options)", Place{1, 0});
    DetailsFrame = &details.frame();
    details.inputLabel("WingSpanLabel", "Wing span", 0);
    WingSpanText = &details.field("WingSpanText", 0);
    WingSpanUnit = &details.label("WingSpanUnit", "mm", 0, 2);
    details.inputLabel("CzmaxLabel", "Cz max", 1);
    CzmaxText = &details.field("CzmaxText", 1);
    CzmaxText->setToolTip("maximum lift coefficient of the wing");
    // Place{2, 0, 1, 3} puts the button in row 2, across the frame's three columns.
    PlaneMoreCmd = &details.placeholder("PlaneMoreCmd", "Plane and wing (more)", Place{2, 0, 1, 3});
    CommentsCmd = &details.placeholder("CommentsCmd", "Comments", Place{3, 0, 1, 3});

    FrameRows constraints(w, "ConstraintsFrame", "Plane constraints (step 1)", Place{2, 0});
    ConstraintsFrame = &constraints.frame();
    constraints.inputLabel("PropClearLabel", "Prop clearance", 0);
    PropClearText = &constraints.field("PropClearText", 0);
    PropClearText->setToolTip("largest propeller diameter the airframe allows");
    PropClearUnit = &constraints.label("PropClearUnit", "inch", 0, 2);
    constraints.inputLabel("GBLabel", "GB ratio", 1);
    GBText = &constraints.field("GBText", 1);
    GBText->setToolTip("motor turns per propeller turn");
    // The gear ratio has no unit, so the unit column shows 1.
    constraints.label("GBUnit", "1", 1, 2);

    // Middle column: loadings, ratios, the propeller.
    FrameRows intermediate(w, "IntermediateFrame", "Intermediate Data (step 2)", Place{0, 1});
    IntermediateFrame = &intermediate.frame();
    // The step-2 lines start empty; nothing here writes their text.
    WingLoadLine = &intermediate.line("WingLoadLine", "", 0);
    StallSpeedLine = &intermediate.line("StallSpeedLine", "", 1);
    CubicLoadLine = &intermediate.line("CubicLoadLine", "", 2);

    FrameRows ratios(w, "RatiosFrame", "Basic total ratios (step 2)", Place{1, 1});
    RatiosFrame = &ratios.frame();
    // Made with label, not inputLabel, so these captions are not red; unlike the fixed captions,
    // they are kept as members.
    ThrustRatioLabel = &ratios.label("ThrustRatioLabel", "Thrust/weight", 0);
    ThrustRatioText = &ratios.field("ThrustRatioText", 0);
    SpeedRatioLabel = &ratios.label("SpeedRatioLabel", "Pitch/stall speed", 1);
    SpeedRatioText = &ratios.field("SpeedRatioText", 1);
    PowerRatioLine = &ratios.line("PowerRatioLine", "", 2);

    FrameRows perProp(w, "PerPropFrame", "Per propeller WOT (step 2)", Place{2, 1});
    PerPropFrame = &perProp.frame();
    PitchSpeedLine = &perProp.line("PitchSpeedLine", "", 0);
    StaticThrustLine = &perProp.line("StaticThrustLine", "", 1);
    PowerOutLine = &perProp.line("PowerOutLine", "", 2);
    perProp.label("PropDiamLabel", "Prop. diam.", 3);
    PropDiamText = &perProp.display("PropDiamText", 3);
    PropDiamUnit = &perProp.label("PropDiamUnit", "inch", 3, 2);
    perProp.label("PropPitchLabel", "Prop. pitch", 4);
    PropPitchText = &perProp.display("PropPitchText", 4);
    PropPitchUnit = &perProp.label("PropPitchUnit", "inch", 4, 2);
    PropRpmLine = &perProp.line("PropRpmLine", "", 5);
    PropSpeedCmd = &perProp.placeholder("PropSpeedCmd", "Prop speed", Place{6, 0});

    // Right column: the motor, the totals, the flight.
    FrameRows perMotor(w, "PerMotorFrame", "Per motor WOT (step 3)", Place{0, 2});
    PerMotorFrame = &perMotor.frame();
    AutoCheck = &perMotor.add<CheckBox>("AutoCheck", Place{0, 0});
    AutoCheck->setCaption("auto");
    // AutoCheck starts checked (1), and CellsScroll starts disabled at its minimum of 2 cells, out
    // of a range of 2 to 16.
    AutoCheck->setValue(1);
    AutoCheck->setToolTip("cell count chosen from the motor");
    CellTypeCombo = &perMotor.add<ComboBox>("CellTypeCombo", Place{0, 1, 1, 2});
    CellsScroll = &perMotor.add<HScrollBar>("CellsScroll", Place{1, 0, 1, 2});
    CellsScroll->setMin(2);
    CellsScroll->setMax(16);
    CellsScroll->setValue(2);
    CellsScroll->setEnabled(false);
    // CellsLine sits in column 2, beside the bar that spans columns 0 and 1.
    CellsLine = &perMotor.label("CellsLine", "", 1, 2);
    MotorSpeedLine = &perMotor.line("MotorSpeedLine", "", 2);
    CurrentLine = &perMotor.line("CurrentLine", "", 3);
    PowerIntoLine = &perMotor.line("PowerIntoLine", "", 4);
    MotorWeightLine = &perMotor.line("MotorWeightLine", "", 5);
    KvLine = &perMotor.line("KvLine", "", 6);

    FrameRows total(w, "TotalFrame", "Total props-motors WOT (step 4)", Place{1, 2});
    TotalFrame = &total.frame();
    TotalThrustLine = &total.line("TotalThrustLine", "", 0);
    VoltageLine = &total.line("VoltageLine", "", 1);
    TotalCurrentLine = &total.line("TotalCurrentLine", "", 2);
    TotalPowerLine = &total.line("TotalPowerLine", "", 3);

    FrameRows flight(w, "FlightFrame", "Flight duration (step 5)", Place{2, 2});
    FlightFrame = &flight.frame();
    WotScroll = &flight.add<HScrollBar>("WotScroll", Place{0, 0, 1, 2});
    // The flight bars take their ranges from kWotPercentRange and kFlightMinutesRange, cast to
    // int; the first values, 75 and 10, must lie inside those ranges.
    WotScroll->setMin(static_cast<int>(kWotPercentRange.min));
    WotScroll->setMax(static_cast<int>(kWotPercentRange.max));
    WotScroll->setValue(75);
    WotScroll->setLargeChange(10);
    // WotLine's caption is fixed text, unlike MinutesLine, which shows the bar's first value.
    WotLine = &flight.label("WotLine", "WOT percent", 0, 2);
    MinutesScroll = &flight.add<HScrollBar>("MinutesScroll", Place{1, 0, 1, 2});
    MinutesScroll->setMin(static_cast<int>(kFlightMinutesRange.min));
    MinutesScroll->setMax(static_cast<int>(kFlightMinutesRange.max));
    MinutesScroll->setValue(10);
    MinutesScroll->setLargeChange(5);
    // The caption repeats the bar's first value of 10 minutes, so the two must be changed
    // together.
    MinutesLine = &flight.label("MinutesLine", "10 minutes", 1, 2);
    CapacityLine = &flight.line("CapacityLine", "", 2);

    // Below: the search for the nearest catalog motor and propeller.
    FrameRows closest(w, "ClosestFrame", "", Place{0, kFooterColumn});
    ClosestFrame = &closest.frame();
    ClosestLabel = &closest.label("ClosestLabel", "", 0, 0, 3);
    // Search is the footer's only button created enabled; Accept and Discard are disabled
    // placeholders.
    SearchCmd = &closest.add<Button>("SearchCmd", Place{0, 3});
    SearchCmd->setCaption("Search");
    AcceptCmd = &closest.placeholder("AcceptCmd", "Accept", Place{0, 4});
    DiscardCmd = &closest.placeholder("DiscardCmd", "Discard", Place{0, 5});
    // Row 1 spans the six columns used in row 0: three by the label and one by each of the three
    // buttons.
    FoundCombo = &closest.add<ComboBox>("FoundCombo", Place{1, 0, 1, 6, true});
}

} // namespace ziru
