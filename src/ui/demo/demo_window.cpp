/*
 * Builds the demonstration window in steps and wires each control to a small handler. The range
 * combo and the background options both lead to drawPlot, which rebuilds graph_, draws the frame
 * and the curve on the picture's surface and then places the marker. The scroll bar moves the
 * marker along the same curve through graph_, so placeMarker does nothing until drawPlot has
 * filled it. load sets the starting choices.
 */
#include "ui/demo/demo_window.h"

#include "core/formats.h"
#include "plot/plot_frame.h"
#include "plot/plot_to_screen.h"

#include <array>
#include <cmath>

namespace ziru {

namespace {

// RangeCombo's index selects the entry here, so the combo entries and this list must stay in the
// same order; e.g. index 1 gives a 50 A axis.
constexpr std::array<double, 3> kRanges{20, 50, 100}; // A, the entries of RangeCombo
constexpr Rgb kCurveRed{255, 0, 0};
constexpr double kMarkerHalf = 60; // twips, half the marker's size

} // namespace

// Members initialise in declaration order, so window_ and dialog_ come before the controls, and
// each frame, menu or picture comes before the controls placed in it.
DemoWindow::DemoWindow(Application& app, AppState& state)
    : app_(app), state_(state), window_(app, "Demo"), dialog_(app),
      DemoMnu(window_.addMenu("DemoMnu", "&Demo")), GreetMnu(DemoMnu.add("GreetMnu", "&Greeting")),
      CheckedMnu(DemoMnu.add("CheckedMnu", "C&hecked")),
      CloseMnu(DemoMnu.add("CloseMnu", "&Close")),
      InputFrame(window_.add<Frame>("InputFrame", {.row = 0, .column = 0})),
      ValueLabel(window_.add<Label>("ValueLabel", InputFrame, {.row = 0, .column = 0})),
      ValueText(window_.add<TextBox>("ValueText", InputFrame, {.row = 0, .column = 1})),
      UnitLabel(window_.add<Label>("UnitLabel", InputFrame, {.row = 0, .column = 2})),
      EchoLabel(window_.add<Label>("EchoLabel", InputFrame, {.row = 1, .columnSpan = 3})),
      MarkCheck(window_.add<CheckBox>("MarkCheck", InputFrame, {.row = 2, .columnSpan = 3})),
      ChoiceFrame(window_.add<Frame>("ChoiceFrame", {.row = 1, .column = 0})),
      BackOption(window_.addOptionGroup("BackOption")),
      RangeLabel(window_.add<Label>("RangeLabel", ChoiceFrame, {.row = 1, .column = 0})),
      RangeCombo(window_.add<ComboBox>("RangeCombo", ChoiceFrame, {.row = 1, .column = 1})),
      MarkLabel(window_.add<Label>("MarkLabel", ChoiceFrame, {.row = 2, .column = 0})),
      MarkScroll(window_.add<HScrollBar>("MarkScroll", ChoiceFrame, {.row = 2, .column = 1})),
      MarkValue(window_.add<Label>("MarkValue", ChoiceFrame, {.row = 2, .column = 2})),
      ActionFrame(window_.add<Frame>("ActionFrame", {.row = 2, .column = 0})),
      MessageCmd(window_.add<Button>("MessageCmd", ActionFrame, {.row = 0, .column = 0})),
      AskCmd(window_.add<Button>("AskCmd", ActionFrame, {.row = 0, .column = 1})),
      ModalCmd(window_.add<Button>("ModalCmd", ActionFrame, {.row = 0, .column = 2})),
      AnswerLabel(window_.add<Label>("AnswerLabel", ActionFrame, {.row = 1, .columnSpan = 3})),
      NoteLabel(window_.add<Label>("NoteLabel", ActionFrame, {.row = 2, .columnSpan = 3})),
      PlotPict(window_.add<PictureBox>("PlotPict", {.row = 0, .column = 1, .grows = true})),
      PlotMark(window_.add<Marker>("PlotMark", PlotPict)),
      StatusLabel(window_.add<Label>("StatusLabel", {.column = kFooterColumn})) {
    window_.setCaption("Toolkit demonstration");
    window_.resize(12000, 6000);
    createMenus();
    createInputFrame();
    createChoiceFrame();
    createActionFrame();
    createPlot();
    window_.onLoad = [this] { load(); };
    window_.onActivate = [this] {
        // The count only grows; nothing here resets it on unload.
        ++activations_;
        StatusLabel.setCaption("Activations: " + std::to_string(activations_));
    };
}

void DemoWindow::createMenus() {
    GreetMnu.onClick = [this] { app_.dialogs().message("Hello from the demonstration window"); };
    CheckedMnu.onClick = [this] { CheckedMnu.setChecked(!CheckedMnu.checked()); };
    CloseMnu.onClick = [this] { window_.unload(); };
}

void DemoWindow::createInputFrame() {
    InputFrame.setCaption("Input");
    InputFrame.setToolTip("A field that commits on Enter or on leaving it");
    ValueLabel.setCaption("Voltage");
    ValueText.setToolTip("Type a number, then Enter");
    UnitLabel.setCaption("V");
    ValueText.onCommit = [this] { valueCommitted(); };
    MarkCheck.setCaption("Show the marker");
    MarkCheck.onClick = [this] { PlotMark.setVisible(MarkCheck.value() != 0); };
}

void DemoWindow::createChoiceFrame() {
    ChoiceFrame.setCaption("Choices");
    const char* backgrounds[] = {"black", "white (for print)"};
    for (int i = 0; i < 2; ++i) {
        BackOption.add(i, &ChoiceFrame, {.row = 0, .column = i}).setCaption(backgrounds[i]);
    }
    BackOption.onClick = [this](int index) {
        // The option index is stored as is, 0 for black and 1 for white, and the plot is redrawn
        // in the new style.
        state_.BlackOnWhite = static_cast<int16_t>(index);
        drawPlot();
    };
    RangeLabel.setCaption("Current range");
    for (double range : kRanges) {
        RangeCombo.addItem(FormatDot(range, "##0") + " A");
    }
    RangeCombo.setToolTip("Right end of the current axis");
    RangeCombo.onClick = [this] { drawPlot(); };
    MarkLabel.setCaption("Marker at");
    // A range of 0 to 100 makes the value a percentage of the current axis, which placeMarker
    // relies on.
    MarkScroll.setMin(0);
    MarkScroll.setMax(100);
    MarkScroll.setSmallChange(1);
    MarkScroll.setLargeChange(10);
    MarkScroll.onChange = [this] { markMoved(); };
}

void DemoWindow::createActionFrame() {
    ActionFrame.setCaption("Messages");
    MessageCmd.setCaption("Message");
    MessageCmd.onClick = [this] {
        app_.dialogs().message("Demonstration message" + state_.LineBreak + "on two lines");
    };
    AskCmd.setCaption("Question");
    AskCmd.onClick = [this] { ask(); };
    ModalCmd.setCaption("Note...");
    ModalCmd.setToolTip("Opens a modal window");
    ModalCmd.onClick = [this] { dialog_.window().showModal(); };
    // NoteLabel changes only through OK; closing the dialog by its menu leaves it as it was.
    dialog_.onAccept = [this](const std::string& note) { NoteLabel.setCaption("Note: " + note); };
}

void DemoWindow::createPlot() {
    PlotPict.setSize(6000, 2800);
    PlotPict.setToolTip("A demonstration curve; the dot follows the scroll bar");
    PlotPict.onResize = [this] { drawPlot(); };
    PlotMark.setColor(kCurveRed);
}

void DemoWindow::load() {
    // Any non-zero BlackOnWhite selects the white option.
    BackOption[state_.BlackOnWhite != 0 ? 1 : 0].setValue(true);
    MarkCheck.setValue(1);
    MarkScroll.setValue(50);
    RangeCombo.setIndex(1); // draws the plot
}

void DemoWindow::valueCommitted() {
    // Commas become points before parsing, so a decimal comma reads like a point, and fabs drops
    // any sign.
    const double value = std::fabs(ParseLeadingNumber(ReplaceChar(ValueText.text(), ',', '.')));
    EchoLabel.setCaption("Value = " + FormatDot(value, "#0.###") + " V");
}

void DemoWindow::markMoved() {
    MarkValue.setCaption(std::to_string(MarkScroll.value()) + " %");
    placeMarker();
}

void DemoWindow::ask() {
    const bool yes = app_.dialogs().ask("Clear the voltage?");
    // Only yes clears the field and its echo; setting the text from code does not mark the field
    // edited.
    AnswerLabel.setCaption(yes ? "Answer: yes" : "Answer: no");
    if (yes) {
        ValueText.setText("");
        EchoLabel.setCaption("");
    }
}

double DemoWindow::curve(double current) const {
    const double xMax = graph_.XAxis.ReqMax;
    // Rises steeply from 0 and then falls linearly: with xMax 50, current 3 gives 92 × 0.632 ×
    // 0.964 ≈ 56, and current 50 gives about 92 × 0.4 ≈ 37. It reads graph_, so the axis maximum
    // must be set first.
    return 92 * (1 - std::exp(-current / (0.06 * xMax))) * (1 - 0.6 * current / xMax);
}

void DemoWindow::drawPlot() {
    // With no range chosen (index -1) there is no axis maximum, so nothing is drawn.
    if (RangeCombo.index() < 0) {
        return;
    }
    graph_ = PlotGraph{};
    graph_.XAxis.ReqMax = static_cast<float>(kRanges[static_cast<size_t>(RangeCombo.index())]);
    graph_.XAxis.LastTick = 5;
    graph_.XAxis.Label = "current (A) ";
    graph_.YAxis.ReqMax = 100;
    graph_.YAxis.LastTick = 5;
    graph_.YAxis.Label = "Eta %";
    Surface& s = PlotPict.surface();
    s.AutoRedraw(true);
    DrawPlotFrame(s, graph_, PlotStyle{state_.BlackOnWhite, 0});
    s.DrawStyle(kDrawSolid);
    ScreenPoint previous;
    // Samples spread evenly from 0 to the axis maximum; the first is a point and each later one a
    // line from the previous, e.g. 5 samples on 100 A give 0, 25, 50, 75 and 100 A.
    for (int i = 0; i < kCurveSamples; ++i) {
        const double current = graph_.XAxis.ReqMax * i / (kCurveSamples - 1);
        ScreenPoint p;
        PlotToScreen(current, curve(current), p, graph_);
        if (i == 0) {
            s.PSet(p.x, p.y, kCurveRed);
        } else {
            s.Line(previous.x, previous.y, p.x, p.y, kCurveRed);
        }
        previous = p;
    }
    placeMarker();
}

void DemoWindow::placeMarker() {
    if (graph_.PlotWidth == 0) {
        return; // no plot drawn yet
    }
    // The scroll value is a percentage of the axis: 50 on a 100 A range puts the marker on the
    // curve at 50 A.
    const double current = graph_.XAxis.ReqMax * MarkScroll.value() / 100.0;
    ScreenPoint p;
    PlotToScreen(current, curve(current), p, graph_);
    PlotMark.move(p.x - kMarkerHalf, p.y - kMarkerHalf);
}

} // namespace ziru
