#pragma once
// The about box: the program, its version and copyright, and where the
// propeller measurements come from, with the reference to cite them by.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/label.h"

namespace ziru {

// The reference of the propeller measurements, as its authors ask to be cited.
extern const char* const kPropellerDataCitation;

class AboutWindow {
public:
    AboutWindow(AppState& state, Application& app);
    AboutWindow(const AboutWindow&) = delete;
    AboutWindow& operator=(const AboutWindow&) = delete;

    // Shows the box modally.
    void show();

private:
    AppState& s_;
    Application& app_;
    Window window_;
    Label* program_;
};

} // namespace ziru
