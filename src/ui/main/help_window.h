#pragma once
// The help text window: a scrollable, selectable text with a caption and a
// size of its own for each text, shown modally.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/text_box.h"

namespace ziru {

class HelpWindow {
public:
    HelpWindow(AppState& state, Application& app);
    HelpWindow(const HelpWindow&) = delete;
    HelpWindow& operator=(const HelpWindow&) = delete;

    // Shows HelpText modally, with `caption` and a size in twips.
    void show(const std::string& caption, double height, double width);

private:
    AppState& s_;
    Application& app_;
    Window window_;
    TextBox* text_;
};

} // namespace ziru
