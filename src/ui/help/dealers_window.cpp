/*
 * DealerList builds the region and dealer pairs with the maker's name put into each one. The
 * window creates one pair of labels per entry at construction, in a frame, with the region in
 * column 0 and the dealer in column 1. onLoad then rebuilds the list from the maker's name of that
 * moment and sets the captions. onLoad indexes the label vectors by that new list, so both lists
 * must have the same length.
 */
#include "ui/help/dealers_window.h"

#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"

namespace ziru {

// There are always four entries, whatever the maker; for a maker "X" the first is {"Europe", "X
// Europe, mail order"}.
std::vector<Dealer> DealerList(const std::string& maker) {
    return {
        {"Europe", maker + " Europe, mail order"},
        {"North America", maker + " North America, mail order"},
        {"Asia and Oceania", maker + " factory shop"},
        {"Elsewhere", "your model shop, which orders " + maker + " motors for you"},
    };
}

DealersWindow::DealersWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "Dealers") {
    Menu& close = window_.addMenu("CloseMnu", "Close to return");
    close.onClick = [this] { app_.unload(window_); };
    Frame& list = window_.add<Frame>("DealersFrame", Place{0, 0});
    // Only the count is used here; the captions wait for onLoad.
    const int rows = static_cast<int>(DealerList(s_.MakerName).size());
    for (int row = 0; row < rows; ++row) {
        regions_.push_back(&window_.add<Label>("Region", row, &list, Place{row, 0}));
        names_.push_back(&window_.add<Label>("Dealer", row, &list, Place{row, 1}));
    }
    window_.onLoad = [this] {
        window_.setCaption(s_.MakerName + " dealers");
        window_.resize(6600, 1800); // the list's own size; the layout grows it if need be
        // This list has the same four entries as the one built at construction, so regions_[i] and
        // names_[i] stay in range.
        const std::vector<Dealer> dealers = DealerList(s_.MakerName);
        for (size_t i = 0; i < dealers.size(); ++i) {
            regions_[i]->setCaption(dealers[i].region);
            names_[i]->setCaption(dealers[i].name);
        }
    };
}

void DealersWindow::show() {
    app_.showModal(window_);
}

} // namespace ziru
