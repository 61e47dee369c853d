/*
 * Drives the demonstration window through a headless host and recording dialogs. The tests cover
 * loading defaults, control handlers, message and question boxes, a modal note, and closing then
 * reopening. The fixture shows the window in its constructor, so every test starts with one
 * activation and a drawn plot. Controls are looked up by name with control<T>, and the test state,
 * plot graph and note dialog are reached through the demo object.
 */
#include "plot/plot_to_screen.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/demo/demo_window.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

class DemoWindowTest : public ::testing::Test {
protected:
    // Showing the window loads it, which counts the first activation seen in the status label.
    DemoWindowTest() { demo.window().show(); }

    template <class T>
    T& control(const char* name) {
        T* c = demo.window().find<T>(name);
        EXPECT_NE(c, nullptr) << name;
        return *c;
    }
    std::string caption(const char* label) { return control<Label>(label).caption(); }

    HeadlessHost host;
    RecordingDialogs dialogs;
    // Member order matters: host and dialogs must exist before app, and app and state before demo,
    // since each is passed to the next.
    Application app{host, dialogs};
    AppState state;
    DemoWindow demo{app, state};
};

TEST_F(DemoWindowTest, LoadingSelectsTheDefaultsAndDrawsThePlot) {
    EXPECT_EQ(control<ComboBox>("RangeCombo").text(), "50 A");
    EXPECT_TRUE(control<OptionButton>("BackOption(0)").value());
    EXPECT_EQ(caption("MarkValue"), "50 %");
    EXPECT_EQ(caption("StatusLabel"), "Activations: 1");
    const PlotGraph& g = demo.graph();
    EXPECT_EQ(g.XAxis.ReqMax, 50);
    // With ReqMax 50 the ticks run 0 to 50 in steps of 10, so the last tick index is 5.
    EXPECT_EQ(g.XAxis.LastTick, 5) << "ticks 0, 10, ..., 50";
    const Surface& s = control<PictureBox>("PlotPict").surface();
    EXPECT_EQ(s.BackColor(), (Rgb{0, 0, 0}));
    EXPECT_GT(s.Ops().size(), 200u) << "frame and a 201-point curve";

    // The marker's centre sits on the curve at half the current range.
    const Marker& mark = control<Marker>("PlotMark");
    // Adding 60 to the marker's left and top gives the centre that the test compares.
    ScreenPoint centre{static_cast<int16_t>(mark.left() + 60),
                       static_cast<int16_t>(mark.top() + 60)};
    ScreenPoint onAxis;
    // x 25 is half the 50 A range, matching the 50 % scroll value; on screen a smaller y is
    // higher, so the centre lies above the axis point.
    PlotToScreen(25, 0, onAxis, g);
    EXPECT_EQ(centre.x, onAxis.x);
    EXPECT_LT(centre.y, onAxis.y) << "above the axis";
}

TEST_F(DemoWindowTest, HandlersShowWhatTheUserDid) {
    TextBox& value = control<TextBox>("ValueText");
    // The echo updates only on Enter; "12,5 volts" shows as 12.5 V, so the comma is read as a
    // decimal point and the trailing word is ignored.
    value.userType("12,5 volts");
    EXPECT_EQ(caption("EchoLabel"), "");
    value.userEnter();
    EXPECT_EQ(caption("EchoLabel"), "Value = 12.5 V");

    control<OptionButton>("BackOption(1)").userClick();
    // Option 1 sets BlackOnWhite and redraws the plot on white.
    EXPECT_EQ(state.BlackOnWhite, 1);
    EXPECT_EQ(control<PictureBox>("PlotPict").surface().BackColor(), (Rgb{255, 255, 255}));

    const double leftBefore = control<Marker>("PlotMark").left();
    // Moving the scroll to 80 % moves the marker right along the curve.
    control<HScrollBar>("MarkScroll").userScroll(80);
    EXPECT_EQ(caption("MarkValue"), "80 %");
    EXPECT_GT(control<Marker>("PlotMark").left(), leftBefore);
    control<CheckBox>("MarkCheck").userClick();
    EXPECT_FALSE(control<Marker>("PlotMark").visible());

    // Entry 2 of the range list sets the axis maximum to 100.
    control<ComboBox>("RangeCombo").userSelect(2);
    EXPECT_EQ(demo.graph().XAxis.ReqMax, 100);

    control<Menu>("CheckedMnu").userClick();
    EXPECT_TRUE(control<Menu>("CheckedMnu").checked());
}

TEST_F(DemoWindowTest, MessagesAndQuestions) {
    control<TextBox>("ValueText").userType("7");
    control<Button>("MessageCmd").userClick();
    control<Menu>("GreetMnu").userClick();
    EXPECT_EQ(dialogs.messages(),
              (std::vector<std::string>{"Demonstration message\n\ron two lines",
                                        "Hello from the demonstration window"}));

    control<Button>("AskCmd").userClick(); // nothing queued: No
    EXPECT_EQ(caption("AnswerLabel"), "Answer: no");
    // A No answer leaves the value box as it was; the Yes answer below clears it.
    EXPECT_EQ(control<TextBox>("ValueText").text(), "7");
    dialogs.queueAnswer(true);
    control<Button>("AskCmd").userClick();
    EXPECT_EQ(caption("AnswerLabel"), "Answer: yes");
    EXPECT_EQ(control<TextBox>("ValueText").text(), "");
    EXPECT_EQ(caption("StatusLabel"), "Activations: 1") << "message boxes do not activate";
}

TEST_F(DemoWindowTest, ModalNoteBlocksTheWindowUntilClosed) {
    Window& note = demo.dialog().window();
    // The callback stands in for the modal loop while the note is up; during it the main window's
    // controls answer Unavailable.
    host.setModalLoop([&](Window& modal) {
        EXPECT_EQ(&modal, &note);
        EXPECT_EQ(control<Button>("MessageCmd").userClick(), UserResult::Unavailable);
        note.find<TextBox>("NoteText")->userType("prop 10x6");
        note.find<Button>("OkCmd")->userClick();
    });
    control<Button>("ModalCmd").userClick();
    // OK unloads the note and passes its text to the note label, and the main window activates
    // again.
    EXPECT_FALSE(note.loaded());
    EXPECT_EQ(caption("NoteLabel"), "Note: prop 10x6");
    EXPECT_EQ(caption("StatusLabel"), "Activations: 2") << "back in front after the note";
}

TEST_F(DemoWindowTest, ClosingAndReopeningStartsFromTheDesign) {
    control<ComboBox>("RangeCombo").userSelect(0);
    control<Menu>("CloseMnu").userClick();
    EXPECT_FALSE(demo.window().loaded());
    EXPECT_TRUE(app.shown().empty());
    demo.window().show();
    // Reopening starts from the design, so the list has its three design entries and shows "50 A"
    // again, not entry 0 chosen before closing.
    EXPECT_EQ(control<ComboBox>("RangeCombo").count(), 3) << "entries are design, not added twice";
    EXPECT_EQ(control<ComboBox>("RangeCombo").text(), "50 A");
}

} // namespace
} // namespace ziru
