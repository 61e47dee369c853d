// Whatever the user does, every figure on the main window is one a power
// train can show, and belongs to the setup on screen.

#include "core/motor_model.h"
#include "main_fixture.h"
#include "model/state_bridge.h"

#include <random>

namespace ziru {
namespace {

using testing::RunningProgram;

// Text boxes the walk may type into; a box that does not take input at that moment is left alone.
const char* const kFields[] = {"RppText",     "IoText",      "VoText",        "KvText",
                               "ImaxText",    "TimaxText",   "WeText",        "VbatText",
                               "RibatText",   "ImaxESCText", "RiESCText",     "IescText",
                               "GBratioText", "GBeffText",   "TimeMotOnText", "PdiamText",
                               "PpitchText",  "NblText",     "Kpower",        "K2text"};

// Typed texts mix plain values, a comma decimal, numbers near the limits of double, a tiny value,
// negatives, a word and the empty text, so the walk reaches setups both with and without an
// operating point.
const char* const kTexts[] = {"0",     "1",      "3",  "12", "12.6", "0,5",  "25000",
                              "1e308", "-1e308", "27", "10", "2.5",  "600",  "0.001",
                              "100",   "abc",    "-3", "60", "5",    "1e-9", ""};

// The figures of the performance frame and whether they may be negative.
const char* const kFigures[] = {"ImText",     "VmotText", "PinPText",   "POutPText",
                                "Motrpm",     "PrpmText", "ThrustText", "PitchSpmsText",
                                "TorqueText", "PeffText", "TempText"};

// Reads a figure as a number through ParseLeadingNumber on the box's text.
double shown(RunningProgram& p, const char* control) {
    return ParseLeadingNumber(p.control<TextBox>(control).text());
}

// pick(n) draws 0 to n-1 by modulo of the generator. Cases 0 to 2 share one action, so typing is
// drawn three times in eight and each other action once in eight: a motor index below 122, a pack
// index below 8, a scroll position, one of OptionProp(0) to OptionProp(2), or Poptimum.
void randomAction(RunningProgram& p, std::mt19937& rng) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    switch (pick(8)) {
    case 0:
    case 1:
    case 2: {
        auto& box = p.control<TextBox>(kFields[pick(std::size(kFields))]);
        if (box.takesInput()) {
            box.userType(kTexts[pick(std::size(kTexts))]);
            box.userEnter();
        }
        break;
    }
    case 3:
        p.control<ComboBox>("MotorCombo").userSelect(pick(122));
        break;
    case 4:
        p.control<ComboBox>("PackCombo").userSelect(pick(8));
        break;
    case 5: {
        auto& bar = p.control<HScrollBar>(pick(2) ? "ScrollProp" : "ScrollPack");
        // Requiring max >= min keeps the argument of pick at 1 or more, so it never takes a modulo
        // by zero. With min 1 and max 4, pick(4) gives 0 to 3 and the position is 1 to 4.
        if (bar.takesInput() && bar.max() >= bar.min()) {
            bar.userScroll(bar.min() + pick(bar.max() - bar.min() + 1));
        }
        break;
    }
    case 6:
        p.control<OptionButton>("OptionProp(" + std::to_string(pick(3)) + ")").userClick();
        break;
    default:
        p.control<OptionButton>("Poptimum").userClick();
        break;
    }
}

// Returns whether the setup on screen has an operating point.
bool expectPhysical(RunningProgram& p) {
    const AppState& s = p.state;
    // Before any figure is checked, no text property of any control on the window may contain
    // "Inf" or "NaN", whether or not there is an operating point.
    for (const Control* c : p.main().controls()) {
        for (const Property& property : c->properties()) {
            if (const auto* text = std::get_if<std::string>(&property.value)) {
                EXPECT_EQ(text->find("Inf"), std::string::npos) << c->name() << ": " << *text;
                EXPECT_EQ(text->find("NaN"), std::string::npos) << c->name() << ": " << *text;
            }
        }
    }
    // The figures of the operating point are those of the setup shown now.
    PropPoint fresh = EvaluateProp(DriveOf(s), s.CurProp, PointInputsOf(s));
    // The point is solved again from the current state, so a window left showing an earlier setup
    // fails here. With no valid point, every figure must read "n.a.".
    if (!fresh.valid()) {
        for (const char* figure : kFigures) {
            EXPECT_EQ(p.control<TextBox>(figure).text(), "n.a.") << figure;
        }
        return false;
    }
    // The current must match the fresh point digit for digit in the "##.###" format.
    EXPECT_EQ(p.control<TextBox>("ImText").text(), FormatFigure(fresh.OpCurrent, "##.###"));
    for (const char* figure : kFigures) {
        EXPECT_GE(shown(p, figure), 0) << figure << " " << p.control<TextBox>(figure).text();
    }
    // Efficiency is a percentage and cannot exceed 100.
    EXPECT_LE(shown(p, "PeffText"), 100);
    double ambient = ParseLeadingNumber(p.control<Label>("AirTempValue").caption());
    // The shown temperature may not fall below the ambient caption, with a tolerance of 0.05.
    EXPECT_GE(shown(p, "TempText"), ambient - 0.05);
    EXPECT_LE(ParseLeadingNumber(p.control<Label>("PeakEtaValue").caption()), 100);
    return true;
}

TEST(PhysicalFigures, NoActionLeavesAnImpossibleFigure) {
    // A fixed seed makes the 1500-step walk the same on every run.
    std::mt19937 rng(1212);
    RunningProgram p;
    int withPoint = 0, without = 0;
    for (int step = 0; step < 1500; ++step) {
        randomAction(p, rng);
        (expectPhysical(p) ? withPoint : without) += 1;
        p.expectFiniteState();
        // Stopping at the first failing step names that step and keeps later steps from piling on
        // failures.
        if (HasFailure()) {
            FAIL() << "at step " << step;
        }
    }
    // The walk went through setups with and without an operating point.
    EXPECT_GT(withPoint, 100);
    // The walk must have reached each kind of setup more than 100 times.
    EXPECT_GT(without, 100);
}

} // namespace
} // namespace ziru
