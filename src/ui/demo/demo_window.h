#pragma once
// The demonstration window: one control of every kind with small visible
// handlers, for the tests of the toolkit, the Qt backend and the scenario
// runner. No menu of the program opens it.

#include "core/globals.h"
#include "core/plot_types.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "ui/demo/demo_dialog.h"

namespace ziru {

class DemoWindow {
public:
    DemoWindow(Application& app, AppState& state);

    Window& window() { return window_; }
    DemoDialog& dialog() { return dialog_; }
    const PlotGraph& graph() const { return graph_; }

private:
    void createMenus();
    void createInputFrame();
    void createChoiceFrame();
    void createActionFrame();
    void createPlot();

    void load();
    void valueCommitted();
    void markMoved();
    void ask();
    void drawPlot();
    void placeMarker();
    // The demonstration curve: an efficiency-like shape in percent over 0..xMax.
    double curve(double current) const;

    Application& app_;
    AppState& state_;
    Window window_;
    DemoDialog dialog_;
    PlotGraph graph_;
    int activations_ = 0;

    // Menus
    Menu& DemoMnu;
    Menu& GreetMnu;
    Menu& CheckedMnu;
    Menu& CloseMnu;
    // Input
    Frame& InputFrame;
    Label& ValueLabel;
    TextBox& ValueText;
    Label& UnitLabel;
    Label& EchoLabel;
    CheckBox& MarkCheck;
    // Choices
    Frame& ChoiceFrame;
    OptionGroup& BackOption;
    Label& RangeLabel;
    ComboBox& RangeCombo;
    Label& MarkLabel;
    HScrollBar& MarkScroll;
    Label& MarkValue;
    // Messages
    Frame& ActionFrame;
    Button& MessageCmd;
    Button& AskCmd;
    Button& ModalCmd;
    Label& AnswerLabel;
    Label& NoteLabel;
    // Plot
    PictureBox& PlotPict;
    Marker& PlotMark;
    Label& StatusLabel;
};

} // namespace ziru
