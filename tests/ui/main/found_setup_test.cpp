// A setup the finder lists, accepted in the wizard opened from "Library":
// the main window shows exactly the figures listed for it, and keeps them
// once the wizard is closed.

#include "model/battery_packs.h"
#include "ui/main/main_fixture.h"
#include "ui/wizard/wizard_window.h"

namespace ziru::testing {
namespace {

struct Plane {
    const char* name;
    float AUW;            // g
    float WingArea;       // dm2
    const char* type;     // of the type list
    const char* cellType; // of the chemistry list
    int32_t props;        // one motor each
};

class FoundSetupTest : public MainWindowTest {
protected:
    // Opens the wizard from "Library" for `plane`, accepts entry `k` of the
    // list and closes the wizard; what the list held.
    std::vector<FoundSetup> acceptFound(const Plane& plane, int k) {
        PlaneData& p = state.PlaneData;
        p = state.DefaultPlane;
        p.AUW = plane.AUW;
        p.WingArea = plane.WingArea;
        p.PlaneType = plane.type;
        p.CellType = plane.cellType;
        p.PropNb = p.MotorNb = plane.props;
        state.PlaneDataReady = true;
        std::vector<FoundSetup> found;
        host.setModalLoop([&](Window& window) {
            found = program.wizardWindow().found();
            window.find<ComboBox>("FoundCombo")->userSelect(k);
            window.find<Button>("AcceptCmd")->userClick();
            window.find<Menu>("CloseMnu")->userClick();
        });
        control<Menu>("WizardLibraryMnu").userClick();
        host.setModalLoop({});
        return found;
    }
};

TEST_F(FoundSetupTest, AcceptedSetupShowsTheListedFigures) {
    const Plane planes[] = {
        {"trainer", 1000, 25, "Trainer", "LiPo", 1},
        {"parkflyer", 400, 18, "Parkflyer", "LiPo", 1},
        {"sport on LiFe", 2200, 40, "Sport", "LiFe", 1},
        {"twin", 3000, 55, "Sport", "LiPo", 2},
    };
    for (const Plane& plane : planes) {
        for (int k : {0, 4, 9}) {
            SCOPED_TRACE(std::string(plane.name) + " #" + std::to_string(k + 1));
            const std::vector<FoundSetup> found = acceptFound(plane, k);
            ASSERT_GT(found.size(), size_t(k));
            const FoundSetup& f = found[k];
            EXPECT_EQ(state.MotorIndex, f.motor);
            EXPECT_EQ(state.PackIndex, f.pack);
            EXPECT_EQ(state.PackCellCount, f.cells);
            EXPECT_EQ(state.Vbat, f.Vbat);
            EXPECT_EQ(state.ImaxESC, f.ImaxESC);
            EXPECT_EQ(state.PropSource, PropKind::Library);
            EXPECT_EQ(state.PropIdx, f.position);
            EXPECT_EQ(state.CurProp, state.Catalog->PropLib[f.propEntry]);
            EXPECT_EQ(control<ComboBox>("PropLock").text(), "To keep #");
            EXPECT_EQ(state.OpThrust, f.point.OpThrust);
            EXPECT_EQ(state.OpCurrent, f.point.OpCurrent);
            EXPECT_EQ(state.PropPower, f.point.PropPower);
            EXPECT_EQ(state.OpEta, f.point.OpEta);
            expectFiniteState();
        }
    }
}

TEST_F(FoundSetupTest, DiscardEmptiesTheList) {
    host.setModalLoop([&](Window& window) {
        auto& list = *window.find<ComboBox>("FoundCombo");
        EXPECT_EQ(list.count(), kFoundCount);
        EXPECT_TRUE(window.find<Button>("AcceptCmd")->enabled());
        window.find<Button>("DiscardCmd")->userClick();
        EXPECT_EQ(list.count(), 0);
        EXPECT_FALSE(window.find<Button>("AcceptCmd")->enabled());
        EXPECT_EQ(window.find<Label>("ClosestLabel")->caption(), "Zelkari to be defined");
        window.find<Button>("SearchCmd")->userClick();
        EXPECT_EQ(list.count(), kFoundCount);
        window.find<Menu>("CloseMnu")->userClick();
    });
    const int motor = state.MotorIndex;
    control<Menu>("WizardLibraryMnu").userClick();
    EXPECT_EQ(state.MotorIndex, motor); // nothing accepted
}

} // namespace
} // namespace ziru::testing
