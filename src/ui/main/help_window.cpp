/*
 * Shows a help text in a window named MainHelp. The window holds one read-only, multi-line,
 * monospace text box that fills it, and a close menu that unloads it. show loads the window, fills
 * the box from the state's HelpText, sets the caption and size, and shows it modally.
 */
#include "ui/main/help_window.h"

#include "toolkit/dialog_text.h"
#include "toolkit/menu.h"

namespace ziru {

HelpWindow::HelpWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "MainHelp") {
    Menu& close = window_.addMenu("CloseMenu", "close");
    close.onClick = [this] { app_.unload(window_); };
    text_ = &window_.add<TextBox>("HelpTextBox", Place{0, 0, 1, 1, true});
    text_->setMultiLine(true);
    text_->setReadOnly(true);
    text_->setMonospace(true);
    text_->setAlign(Align::Left);
}

void HelpWindow::show(const std::string& caption, double height, double width) {
    app_.load(window_);
    text_->setText(plainLineBreaks(s_.HelpText));
    window_.setCaption(caption);
    window_.resize(width, height);
    app_.showModal(window_);
}

} // namespace ziru
