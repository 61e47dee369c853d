/*
 * Keeps the program's windows and their stacking order, and turns changes to that order into
 * activation notices. Every window change, and every dispatched user action, ends in settle.
 * settle delivers a notice only when depth_ is zero, so handlers running inside an event see their
 * notices once the outermost event returns. showModal saves depth_ and starts a fresh level at
 * zero for the host's modal loop. lastActive_ records the window already told, and activating_
 * keeps a window's handler from being entered twice.
 */
#include "toolkit/application.h"

#include <algorithm>

namespace ziru {

namespace {

// Counts a running event for as long as it lives, also when it ends by an exception.
class EventScope {
public:
    explicit EventScope(int& depth) : depth_(depth) { ++depth_; }
    ~EventScope() { --depth_; }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    int& depth_;
};

} // namespace

void Application::load(Window& window) {
    if (window.loaded_) {
        return;
    }
    // The design state is saved only when it has not been saved yet, so a later reload starts from
    // the design and not from what the last session left.
    if (!window.designSaved_) {
        window.saveDesign();
    }
    // The window is marked loaded before onLoad runs, so a load or show called from the handler
    // returns at once instead of running onLoad again.
    window.loaded_ = true;
    if (window.onLoad) {
        EventScope scope(depth_);
        window.onLoad();
    }
    settle();
}

void Application::show(Window& window) {
    load(window);
    if (!window.loaded_) {
        return; // its loading unloaded it
    }
    if (!window.visible_) {
        window.visible_ = true;
        zOrder_.push_back(&window);
        host_.showWindow(window);
    } else {
        toFront(window);
    }
    settle();
}

void Application::showModal(Window& window) {
    if (window.visible_) {
        toFront(window);
        settle();
        return;
    }
    load(window);
    if (!window.loaded_) {
        return;
    }
    window.visible_ = true;
    window.modal_ = true;
    zOrder_.push_back(&window);
    host_.showWindow(window);
    // The modal loop is a new level of event loop: events inside it are outermost.
    const int outer = depth_;
    depth_ = 0;
    deliverActivation();
    host_.runModal(window);
    depth_ = outer;
    if (window.visible_) {
        unload(window); // the loop ended without closing it
    }
    settle();
}

void Application::hide(Window& window) {
    if (!window.visible_) {
        return;
    }
    window.visible_ = false;
    window.modal_ = false;
    removeFromOrder(window);
    if (lastActive_ == &window) {
        lastActive_ = nullptr;
    }
    host_.hideWindow(window);
    settle();
}

void Application::unload(Window& window) {
    if (!window.loaded_) {
        return;
    }
    hide(window);
    window.loaded_ = false;
    if (window.onUnload) {
        EventScope scope(depth_);
        window.onUnload();
    }
    window.restoreDesign();
    settle();
}

bool Application::activate(Window& window) {
    if (!window.visible_ || blocked(window)) {
        return false;
    }
    dispatch([&] { toFront(window); });
    return true;
}

void Application::userClose(Window& window) {
    dispatch([&] {
        unload(window);
        if (zOrder_.empty()) {
            quit();
        }
    });
}

Window* Application::find(std::string_view name) const {
    auto it = std::find_if(windows_.begin(), windows_.end(),
                           [&](const Window* w) { return w->name() == name; });
    return it == windows_.end() ? nullptr : *it;
}

bool Application::blocked(const Window& window) const {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), &window);
    if (it == zOrder_.end()) {
        return false;
    }
    // Only windows stacked above it count; a modal window below does not block it.
    return std::any_of(it + 1, zOrder_.end(), [](const Window* w) { return w->modal(); });
}

void Application::quit() {
    quitRequested_ = true;
    host_.quit();
}

void Application::dispatch(const std::function<void()>& action) {
    {
        EventScope scope(depth_);
        action();
    }
    settle();
}

void Application::registerWindow(Window& window) {
    windows_.push_back(&window);
}

void Application::unregisterWindow(Window& window) {
    host_.forgetWindow(window);
    std::erase(windows_, &window);
    removeFromOrder(window);
    activating_.erase(&window);
    if (lastActive_ == &window) {
        lastActive_ = nullptr;
    }
}

// A window already on top sends no raise to the host.
void Application::toFront(Window& window) {
    if (topmost() == &window) {
        return;
    }
    removeFromOrder(window);
    zOrder_.push_back(&window);
    host_.raiseWindow(window);
}

void Application::removeFromOrder(Window& window) {
    std::erase(zOrder_, &window);
}

void Application::settle() {
    if (depth_ == 0) {
        deliverActivation();
    }
}

void Application::deliverActivation() {
    // A handler may change the order again; deliver until it holds still.
    while (topmost() != lastActive_) {
        Window* top = topmost();
        lastActive_ = top;
        // lastActive_ is set before this check. A window with no handler, or one whose handler is
        // still running, therefore counts as told and is not notified later.
        if (!top || !top->onActivate || activating_.count(top)) {
            return;
        }
        activating_.insert(top);
        {
            EventScope scope(depth_);
            top->onActivate();
        }
        activating_.erase(top);
        // Coming back to the front during its own handler (after a modal
        // window it opened) is part of that handler, not a new activation.
        if (topmost() == top) {
            lastActive_ = top;
        }
    }
}

} // namespace ziru
