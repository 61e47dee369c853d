/*
 * Pins and unpins the setup the window shows, then redraws both graphs and calls the optional
 * pinsChanged hook so that other views follow. The setup is built in Restore mode, which keeps the
 * propeller as it is.
 */
#include "ui/main/pin_actions.h"

#include "model/state_bridge.h"
#include "ui/main/graphs.h"

namespace ziru {

namespace {

void pinsChanged(MainContext& m) {
    RedrawGraphs(m);
    if (m.pinsChanged) {
        m.pinsChanged();
    }
}

} // namespace

Setup ShownSetup(const AppState& s) {
    return SetupOf(s, ChangeMode::Restore);
}

std::vector<Figure> ShownFigures(const MainContext& m) {
    return FiguresOf(ShownSetup(m.s), PreparedOf(m.s), m.point);
}

void PinShownSetup(MainContext& m) {
    // With a full list the user gets a message and nothing is pinned.
    if (m.pins.full()) {
        m.dialogs.message("At most " + std::to_string(kMaxPins) + " setups can be pinned." +
                          m.s.LineBreak + "Unpin one in the compare window first.");
        return;
    }
    const Setup setup = ShownSetup(m.s);
    m.pins.pin(Pinned(DefaultPinLabel(setup), setup));
    pinsChanged(m);
}

void UnpinSetup(MainContext& m, int index) {
    if (m.pins.unpin(index)) {
        pinsChanged(m);
    }
}

// Unlike pinning and unpinning, this only calls the hook and does not redraw the graphs.
void ReplacePins(MainContext& m, PinList pins) {
    m.pins = std::move(pins);
    if (m.pinsChanged) {
        m.pinsChanged();
    }
}

void RedrawGraphs(MainContext& m) {
    // A LoadCount of 0 means there are no graphs yet to draw the pins over.
    if (m.s.LoadCount == 0) {
        return; // nothing drawn yet
    }
    Graph_Eta_I(m);
    Graph_Lower(m);
    ReplaceMarkers(m);
}

} // namespace ziru
