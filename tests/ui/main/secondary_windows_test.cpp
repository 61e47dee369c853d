/*
 * Drives the main window's help menus, the More perfs dialog and the two ways to quit, and checks
 * what the secondary windows show. Modal windows are caught by host.setModalLoop. Its callback
 * runs when a window opens modally, records what the window shows and clicks that window's close
 * menu, so the click that opened it can return. The help checks compare each shown caption, size
 * and state.HelpText with the HelpEntries table, and they check fixed pieces of text whose lines
 * end in br. The quit tests delete the settings file first, so finding it afterwards proves it was
 * written.
 */
#include "main_fixture.h"
#include "ui/main/help_texts.h"
#include "ui/main/prop_display.h"

#include <filesystem>

namespace ziru {
namespace {

using testing::MainWindowTest;

// Line end used by the help texts: newline, then carriage return, in that order.
const std::string br = "\n\r";

// The size check comes first, so text.size() - end.size() cannot wrap around when text is the
// shorter of the two.
bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(MainWindowTest, HelpEntriesShowTheirTextModally) {
    struct Shown {
        std::string caption, text;
        double width = 0, height = 0;
        bool modal = false;
    };
    std::vector<Shown> shown;
    host.setModalLoop([&](Window& w) {
        auto* box = w.find<TextBox>("HelpTextBox");
        // A window without HelpTextBox is recorded with an empty text rather than dereferencing
        // null.
        shown.push_back({w.caption(), box ? box->text() : "", w.width(), w.height(), w.modal()});
        w.find<Menu>("CloseMenu")->userClick();
    });
    for (const HelpEntry& entry : HelpEntries()) {
        SCOPED_TRACE(entry.menu);
        ASSERT_EQ(control<Menu>(entry.menu).userClick(), UserResult::Done);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back().caption, entry.caption);
        EXPECT_EQ(shown.back().width, entry.width);
        EXPECT_EQ(shown.back().height, entry.height);
        EXPECT_TRUE(shown.back().modal);
        // Opening an entry also stores that entry's text in state.HelpText.
        EXPECT_EQ(state.HelpText, entry.text(state));
        EXPECT_FALSE(app.find("MainHelp")->visible());
    }
    // Exactly eight modal windows must have opened over the whole loop.
    EXPECT_EQ(shown.size(), 8u);
}

TEST_F(MainWindowTest, HelpTextsCharacterForCharacter) {
    std::string general = GeneralHelpText(state);
    // rfind(x, 0) can only match at position 0, so comparing its result with 0 is a starts-with
    // test.
    EXPECT_EQ(
        general.rfind(state.MotorListHelp + "Custom motor is available := top of the list" + br, 0),
        0u);
    EXPECT_TRUE(endsWith(general, br + "(boxes in grey are not editable)" + br));
    EXPECT_EQ(CustomHelpText(state),
              "You can define a custom motor (list top)" + br +
                  "   * by modifying motor parameters Ri, Io, Kv(no load)" + br +
                  "   * by selecting in the motor list-box (top line)" + br +
                  "   * don't forget to enter the real weight of your custom motor" + br +
                  "Custom parameters are kept when you quit the program." + br +
                  "You can edit the input boxes (in black)" + br +
                  "(boxes in grey are not editable, just for info)" + br);
    std::string parameters = ParametersHelpText(state);
    EXPECT_NE(parameters.find(br + "     Select a Zelkari reference" + br), std::string::npos);
    EXPECT_NE(parameters.find(br + "      *  2 input wires (on 3) for a brushless motor" + br),
              std::string::npos);
    EXPECT_TRUE(endsWith(TemperatureHelpText(state), br + "(red curve efficiency vs current)"));
    std::string preferences = PreferencesHelpText(state);
    EXPECT_NE(preferences.find("gram-force " + br + "    Torque"), std::string::npos);
    EXPECT_NE(preferences.find("0.3048 m" + br + br + "Brand filtering"), std::string::npos);
    EXPECT_TRUE(endsWith(preferences, br + "Warnings : toggle yes/no"));
    std::string uncertainties = UncertaintiesHelpText(state);
    EXPECT_EQ(uncertainties.rfind(" Kv influence (rpm/V)" + br + "      Kv is subject", 0), 0u);
    EXPECT_TRUE(endsWith(uncertainties, br + " Overall accuracy is estimated around plus or minus "
                                             "8%, if all input are correct."));
    std::string propeller = PropellerHelpText(state);
    EXPECT_EQ(propeller.rfind("296 Propellers" + br +
                                  "     Use arrows <> to scan propellers in automatic limits" + br +
                                  "       * Generic = to be manually edited" + br,
                              0),
              0u);
    EXPECT_TRUE(endsWith(propeller, br + "     It computes Thrust and Power for any rpm speed"));
}

TEST_F(MainWindowTest, MorePerfsShowsRatiosOfTheOperatingPoint) {
    struct Case {
        double thrust, pin, pout;
        float mass;
        std::vector<std::string> shown; // gf/W, gf/g, dissipated W/g, in power W/g
    };
    // Expected ratios for the first case: 800/200 = 4 gf/W, 800/100 = 8 gf/g, (200-150)/100 = 0.5
    // W/g dissipated and 200/100 = 2 W/g in. For the second: 1000/300 = 3.33, 1000/70 = 14.29,
    // 60/70 = 0.857 and 300/70 = 4.29. Zero power and mass must show "n.a." rather than divide by
    // zero.
    const Case cases[] = {{800, 200, 150, 100, {"4", "8", "0.5", "2"}},
                          {1000, 300, 240, 70, {"3.33", "14.29", "0.857", "4.29"}},
                          {1000, 0, 0, 0, {"n.a.", "n.a.", "n.a.", "n.a."}}};
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        // The loop is set again for each case so the callback fills this case's vector.
        host.setModalLoop([&](Window& w) {
            for (const char* name :
                 {"ThrustPerPower", "ThrustPerMass", "DissipatedPerMass", "PowerPerMass"}) {
                shown.push_back(w.find<TextBox>(name)->text());
            }
            EXPECT_EQ(w.caption(), "More perfs");
            w.find<Menu>("CloseMnu")->userClick();
        });
        // The operating point is written straight into the state, and the dialog's figures must
        // follow from these fields.
        state.OpThrust = c.thrust;
        state.Pin = c.pin;
        state.Pout = c.pout;
        state.CurMotor.We = c.mass;
        ASSERT_EQ(control<Button>("MorePerfsCmd").userClick(), UserResult::Done);
        EXPECT_EQ(shown, c.shown);
    }
}

TEST_F(MainWindowTest, QuitWritesTheSettingsFileAndEnds) {
    std::filesystem::path settings = std::filesystem::path(folder.path) / "Zelkari.ini";
    // The file is deleted first, so its existence afterwards shows the quit wrote it.
    std::filesystem::remove(settings);
    ASSERT_EQ(control<Menu>("QuitMnu").userClick(), UserResult::Done);
    EXPECT_TRUE(std::filesystem::exists(settings));
    EXPECT_TRUE(app.quitRequested());
}

TEST_F(MainWindowTest, ClosingTheWindowQuitsToo) {
    std::filesystem::path settings = std::filesystem::path(folder.path) / "Zelkari.ini";
    std::filesystem::remove(settings);
    // Closing the main window through the application must write the settings and request the
    // quit, as the menu does.
    app.userClose(main());
    EXPECT_TRUE(std::filesystem::exists(settings));
    EXPECT_TRUE(app.quitRequested());
}

} // namespace
} // namespace ziru
