#pragma once
// What the wizard's handlers work on: the program state, the wizard's
// controls and the door to the user.

#include "core/globals.h"
#include "toolkit/dialogs.h"
#include "ui/wizard/wizard_controls.h"

#include <string>

namespace ziru {

struct WizardContext {
    AppState& s;
    WizardControls& c;
    Dialogs& dialogs;

    // A warning box, unless warnings are switched off.
    void warn(const std::string& text) const {
        if (s.WarningsOff == 0) {
            dialogs.message(text);
        }
    }
};

} // namespace ziru
