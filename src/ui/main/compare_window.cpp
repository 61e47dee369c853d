/*
 * Builds a non-modal window holding a read-only monospace text box for the compare table, one
 * unpin button per possible pin, and Export and Copy buttons, all acting on the shared
 * MainContext. fill() is the one place that redraws the window. It runs on load, on each
 * activation, and through refresh() while the window is visible.
 */
#include "ui/main/compare_window.h"

#include "toolkit/menu.h"
#include "ui/main/figure_export.h"
#include "ui/main/pin_actions.h"

namespace ziru {

CompareWindow::CompareWindow(MainContext& main, Application& app)
    : m_(main), app_(app), window_(app, "Compare") {
    Menu& close = window_.addMenu("CloseMnu", "Close");
    close.onClick = [this] { app_.unload(window_); };
    table_ = &window_.add<TextBox>("CompareText", Place{0, 0, 1, 1, true});
    table_->setMultiLine(true);
    table_->setReadOnly(true);
    table_->setMonospace(true);
    table_->setAlign(Align::Left);
    // All kMaxPins buttons are created up front and fill() hides the extra ones, so button i
    // always unpins pin i.
    for (int i = 0; i < kMaxPins; ++i) {
        Button& b = window_.add<Button>("UnpinCmd", i, nullptr, Place{1, 0});
        b.setCaption("Unpin #" + std::to_string(i + 1));
        b.onClick = [this, i] { UnpinSetup(m_, i); };
        unpin_[static_cast<size_t>(i)] = &b;
    }
    exportCmd_ = &window_.add<Button>("ExportCompareCmd", Place{1, 0});
    exportCmd_->setCaption("Export (CSV)...");
    exportCmd_->onClick = [this] { ExportCompareTable(m_); };
    copyCmd_ = &window_.add<Button>("CopyCompareCmd", Place{1, 0});
    copyCmd_->setCaption("Copy");
    copyCmd_->setToolTip("The table as text, to paste elsewhere");
    copyCmd_->onClick = [this] { CopyCompareTable(m_, app_.host()); };
    window_.onLoad = [this] {
        window_.setCaption("Compare pinned setups");
        window_.resize(13000, 7400);
        fill();
    };
    // Units may have changed in the preferences meanwhile.
    window_.onActivate = [this] { fill(); };
}

// The window is shown without showModal, so the main window stays usable while it is open.
void CompareWindow::show() {
    app_.show(window_);
}

// Does nothing while the window is hidden; onLoad fills it the next time it is shown.
void CompareWindow::refresh() {
    if (window_.visible()) {
        fill();
    }
}

void CompareWindow::fill() {
    table_->setText(CompareTableText(m_));
    // With 2 pins, buttons 0 and 1 are shown and the rest are hidden; with 0 pins, Export and Copy
    // are also disabled.
    const int count = static_cast<int>(m_.pins.pins().size());
    for (int i = 0; i < kMaxPins; ++i) {
        unpin_[static_cast<size_t>(i)]->setVisible(i < count);
    }
    exportCmd_->setEnabled(count > 0);
    copyCmd_->setEnabled(count > 0);
}

} // namespace ziru
