#pragma once
// The wizard window on its own, without a screen, over a state set up as
// start-up leaves it (default plane and units, sea-level air).

#include "core/startup.h"
#include "core/state_check.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"
#include "ui/wizard/wizard_window.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace ziru::testing {

class WizardTest : public ::testing::Test {
protected:
    WizardTest() : app(host, dialogs), wizard(state, app) {
        InitUnitLabels(state);
        InitPlaneDefaults(state);
        state.AirDensity = 1.225;
    }

    // Opens the wizard; shown without a modal loop, so the test acts on it.
    void open() { app.show(wizard.window()); }
    void close() { ASSERT_EQ(control<Menu>("CloseMnu").userClick(), UserResult::Done); }

    template <class T>
    T& control(std::string_view name) {
        T* c = wizard.window().template find<T>(name);
        if (c == nullptr) {
            throw std::runtime_error("no control " + std::string(name));
        }
        return *c;
    }
    // The user types `text` into a field and presses Enter.
    UserResult enter(std::string_view field, std::string_view text) {
        auto& box = control<TextBox>(field);
        UserResult typed = box.userType(text);
        return typed == UserResult::Done ? box.userEnter() : typed;
    }
    const std::string& line(std::string_view name) { return control<Label>(name).caption(); }
    const std::string& text(std::string_view name) { return control<TextBox>(name).text(); }

    AppState state;
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app;
    WizardWindow wizard;
};

inline const std::string br = "\n\r";

} // namespace ziru::testing
