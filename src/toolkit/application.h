#pragma once
// The program's windows: which are loaded and shown, their order on the
// screen (the topmost is the active one), and the rules the windows rely on.
//
// Activation: a window is told (onActivate) when it becomes the active window:
// when first shown, and when it comes to the front again because another
// window of the program closed, was hidden, or lost the focus to it. A message
// box is no window of the program, so closing one is no such return. The
// notice is delivered once the event that caused it is over (as an event
// loop would deliver it), and never while the same window's activation
// handler is still running.
//
// Modal windows: showModal returns only once the window is closed; the
// windows under it take no input meanwhile.

#include "toolkit/dialogs.h"
#include "toolkit/host.h"
#include "toolkit/window.h"

#include <functional>
#include <set>
#include <vector>

namespace ziru {

class Application {
public:
    Application(Host& host, Dialogs& dialogs) : host_(host), dialogs_(dialogs) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    Host& host() const { return host_; }
    Dialogs& dialogs() const { return dialogs_; }

    // Runs onLoad unless the window is loaded already.
    void load(Window& window);
    // Loads, then shows non-modally; a shown window comes to the front.
    void show(Window& window);
    // Loads, shows modally and returns when the window is closed. A window
    // that is shown already is only brought to the front.
    void showModal(Window& window);
    void hide(Window& window);
    // Hides, runs onUnload and returns the window to its design state.
    void unload(Window& window);

    // The user brings a shown window to the front (a click into it, or the
    // scenario's `activate`). Refused when it is hidden or under a modal window.
    bool activate(Window& window);
    // The user closes a window (title bar, Escape on a modal one): unload.
    // The program ends when no window is left shown.
    void userClose(Window& window);

    // Windows by name, shown or not.
    Window* find(std::string_view name) const;
    const std::vector<Window*>& windows() const { return windows_; }
    // Shown windows, bottom to top.
    const std::vector<Window*>& shown() const { return zOrder_; }
    Window* topmost() const { return zOrder_.empty() ? nullptr : zOrder_.back(); }
    // True when a modal window lies above `window`.
    bool blocked(const Window& window) const;

    void quit();
    bool quitRequested() const { return quitRequested_; }

    // Runs one event of the program (a user action); activation notices
    // raised meanwhile are delivered when the outermost event is over.
    void dispatch(const std::function<void()>& action);

private:
    friend class Window;
    void registerWindow(Window& window);
    void unregisterWindow(Window& window);
    void toFront(Window& window);
    void removeFromOrder(Window& window);
    // Delivers the activation notice if the topmost window changed and no
    // event is running.
    void settle();
    void deliverActivation();

    Host& host_;
    Dialogs& dialogs_;
    std::vector<Window*> windows_;
    std::vector<Window*> zOrder_;
    Window* lastActive_ = nullptr; // the window whose activation was last seen
    std::set<Window*> activating_;
    int depth_ = 0; // events running at the current level of event loop
    bool quitRequested_ = false;
};

} // namespace ziru
