#pragma once
// "More perfs": thrust and power of the operating point against input power
// and motor mass.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/text_box.h"

namespace ziru {

class MorePerfsWindow {
public:
    MorePerfsWindow(AppState& state, Application& app);
    MorePerfsWindow(const MorePerfsWindow&) = delete;
    MorePerfsWindow& operator=(const MorePerfsWindow&) = delete;

    // Loads the window with the present operating point and shows it modally.
    void show();

private:
    void load();

    AppState& s_;
    Application& app_;
    Window window_;
    TextBox *thrustPerPower_, *thrustPerMass_, *dissipatedPerMass_, *powerPerMass_;
};

} // namespace ziru
