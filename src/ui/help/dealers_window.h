#pragma once
// The list of the maker's dealers, by region: a static text.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/label.h"

#include <string>
#include <vector>

namespace ziru {

struct Dealer {
    std::string region;
    std::string name;
};

// The dealers, with the maker's name `maker`.
std::vector<Dealer> DealerList(const std::string& maker);

class DealersWindow {
public:
    DealersWindow(AppState& state, Application& app);
    DealersWindow(const DealersWindow&) = delete;
    DealersWindow& operator=(const DealersWindow&) = delete;

    // Shows the list modally.
    void show();

private:
    AppState& s_;
    Application& app_;
    Window window_;
    std::vector<Label*> regions_, names_; // one of each per dealer
};

} // namespace ziru
