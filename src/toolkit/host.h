#pragma once
// What the application needs from the place its windows are shown: the Qt
// desktop, or nothing at all (HeadlessHost) for tests and the scenario runner.

#include "toolkit/surface.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ziru {

class Menu;
class Window;

// Pictures put on paper or into one file, one above the other, each at the
// size of its surface (twips).
using PictureStack = std::vector<const Surface*>;

class Host {
public:
    virtual ~Host() = default;

    // A surface that measures text as this host draws it.
    virtual std::unique_ptr<Surface> createSurface() = 0;

    // The separators of the numbers shown to the user where a text uses the
    // user's own (the point form without a user).
    virtual NumberLocale Numbers() const { return {}; }

    virtual void showWindow(Window& window) = 0;
    virtual void hideWindow(Window& window) = 0;
    // Brings a shown window to the front.
    virtual void raiseWindow(Window& window) = 0;

    // Returns once `window`, shown modally, is no longer shown. Meanwhile the
    // user (or the scenario) acts on it: a nested event loop.
    virtual void runModal(Window& window) = 0;

    // Ends the program's event loop.
    virtual void quit() = 0;

    // Shows the entries of `menu` as a popup menu where the pointer is; the
    // chosen entry runs its action.
    virtual void popupMenu(Menu& menu) { (void)menu; }

    // Puts `text` on the clipboard.
    virtual void setClipboardText(const std::string& text) = 0;

    // Writes `pictures` into the file at `path`, as its extension says: a
    // PNG image at print resolution, an SVG drawing or a PDF document.
    // Returns why it failed, nothing on success.
    virtual std::optional<std::string> savePictures(const PictureStack& pictures,
                                                    const std::string& path) = 0;

    // Prints `pictures` on one page, after the user chose the printer and
    // the page. Returns why it failed; a cancelled print is no failure.
    virtual std::optional<std::string> printPictures(const PictureStack& pictures,
                                                     const std::string& title) = 0;

    // `window` is going away: drop whatever shows it.
    virtual void forgetWindow(Window&) {}

    // Runs `task` once the program is idle, at most `delay` after the last
    // request made with the same `key`: a burst of requests runs it once.
    // A host without an event loop runs it at once.
    virtual void coalesce(const void* key, std::chrono::milliseconds delay,
                          std::function<void()> task) {
        (void)key;
        (void)delay;
        task();
    }
};

} // namespace ziru
