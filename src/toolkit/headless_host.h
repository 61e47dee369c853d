#pragma once
// The host without a screen, for tests and the scenario runner. Surfaces
// measure text with the fixed headless metric. A modal window runs the loop
// the caller supplies: the runner keeps executing its script inside it, a
// test acts on the window and closes it. Without a loop, a modal window
// closes as soon as it is shown.

#include "toolkit/host.h"

#include <functional>

namespace ziru {

class HeadlessHost : public Host {
public:
    using ModalLoop = std::function<void(Window&)>;

    void setModalLoop(ModalLoop loop) { loop_ = std::move(loop); }

    std::unique_ptr<Surface> createSurface() override;
    void showWindow(Window&) override {}
    void hideWindow(Window&) override {}
    void raiseWindow(Window&) override {}
    void runModal(Window& window) override;
    void quit() override { quit_ = true; }

    bool quitRequested() const { return quit_; }

private:
    ModalLoop loop_;
    bool quit_ = false;
};

} // namespace ziru
