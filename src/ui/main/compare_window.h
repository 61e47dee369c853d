#pragma once
// The compare window: every figure of the pinned setups side by side, each
// setup against the first; unpin a setup, export the table or copy it.
// Not modal, so the user can change the setup and pin again while it is
// open; it follows every change of the pins.

#include "toolkit/application.h"
#include "toolkit/button.h"
#include "toolkit/text_box.h"
#include "ui/main/main_context.h"

#include <array>

namespace ziru {

class CompareWindow {
public:
    CompareWindow(MainContext& main, Application& app);
    CompareWindow(const CompareWindow&) = delete;
    CompareWindow& operator=(const CompareWindow&) = delete;

    void show();
    // Shows the pins as they are now, when the window is shown.
    void refresh();

private:
    void fill();

    MainContext& m_;
    Application& app_;
    Window window_;
    TextBox* table_;
    std::array<Button*, kMaxPins> unpin_{};
    Button *exportCmd_, *copyCmd_;
};

} // namespace ziru
