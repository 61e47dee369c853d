// The motor details, motor picture, about and dealer windows in the running
// program, reached from the main window.

#include "../main/main_fixture.h"
#include "ui/help/about_window.h"

namespace ziru {
namespace {

using testing::MainWindowTest;

TEST_F(MainWindowTest, PictureWindowShowsOnlyTheMotorInUse) {
    Window& pictures = *app.find("MotorPicture");
    ASSERT_EQ(control<Button>("Pict").userClick(), UserResult::Done);
    EXPECT_TRUE(pictures.visible());
    EXPECT_FALSE(pictures.modal());
    EXPECT_EQ(pictures.caption(), "Zelkari " + state.CurMotor.Name);

    // Another motor: the picture of the previous one closes.
    ASSERT_EQ(control<ComboBox>("MotorCombo").userSelect(5), UserResult::Done);
    EXPECT_FALSE(pictures.visible());

    // Clicked again over an open one: a fresh window for the motor in use.
    control<Button>("Pict").userClick();
    state.CurMotor.Name = "ZK5030-4";
    control<Button>("Pict").userClick();
    EXPECT_EQ(pictures.caption(), "Zelkari ZK5030-4");
    EXPECT_EQ(pictures.find<Label>("FamilyLabel")->caption(), "ZK series");
    EXPECT_EQ(app.shown().back(), &pictures);

    // An edit that makes the custom motor is a new choice too.
    enter("KvText", "1300");
    EXPECT_EQ(state.MotorIndex, 0);
    EXPECT_FALSE(pictures.visible());
}

TEST_F(MainWindowTest, PictureRedrawsAtTheSizeItIsShownAt) {
    control<Button>("Pict").userClick();
    PictureBox& picture = *app.find("MotorPicture")->find<PictureBox>("MotorPict");
    ASSERT_TRUE(picture.visible());
    picture.userResize(12000, 3000);
    ASSERT_FALSE(picture.surface().Ops().empty());
    double right = 0;
    for (const DrawOp& op : picture.surface().Ops()) {
        right = std::max({right, op.x1, op.x2});
    }
    EXPECT_GT(right, 9000) << "the drawing fills the wider picture";
    EXPECT_LE(right, 12000);
}

TEST_F(MainWindowTest, DetailsAreModalAndClosingLeavesTheCustomMotorInPlace) {
    control<ComboBox>("MotorCombo").userSelect(0);
    enter("ImaxESCText", "77");
    const float ratio = state.DPratio = 1.7f;
    control<Button>("Pict").userClick();
    bool modal = false;
    host.setModalLoop([&](Window& w) {
        modal = w.modal();
        ASSERT_EQ(w.name(), "MotorDetails");
        w.find<TextBox>("NameText")->userType("Light one");
        w.find<Menu>("CloseMnu")->userClick();
    });
    ASSERT_EQ(control<Button>("MechCmd").userClick(), UserResult::Done);
    EXPECT_TRUE(modal);
    const ComboBox& list = control<ComboBox>("MotorCombo");
    EXPECT_EQ(list.items().front(), "Light one");
    EXPECT_EQ(list.index(), 0);
    EXPECT_EQ(state.CurMotor.Name, "Light one");
    // No motor choice ran: the user's ESC rating and pitch ratio stay.
    EXPECT_EQ(state.ImaxESC, 77);
    EXPECT_EQ(state.DPratio, ratio);
    EXPECT_FALSE(app.find("MotorPicture")->visible()) << "it showed the old name";
    expectFiniteState();
}

TEST_F(MainWindowTest, AboutAndDealersFromTheAboutMenu) {
    std::vector<std::string> shown;
    host.setModalLoop([&](Window& w) {
        shown.push_back(w.name() + ": " + w.caption());
        if (auto* citation = w.find<TextBox>("CitationText")) {
            EXPECT_EQ(citation->text(), kPropellerDataCitation);
            EXPECT_EQ(w.find<Label>("ProgramLabel")->caption(), state.AppTitle);
        }
        if (auto* first = w.find<Label>("Dealer(0)")) {
            EXPECT_EQ(first->caption(), "Zelkari Europe, mail order");
        }
        w.find<Menu>("CloseMnu")->userClick();
    });
    control<Menu>("AboutBoxMnu").userClick();
    control<Menu>("DealersMnu").userClick();
    EXPECT_EQ(shown, (std::vector<std::string>{"AboutBox: About Zelkari_Ziru v3.19",
                                               "Dealers: Zelkari dealers"}));
}

} // namespace
} // namespace ziru
