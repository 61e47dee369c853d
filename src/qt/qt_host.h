#pragma once
// The desktop host: a Qt window per toolkit window, created when it is
// first shown; modal windows run a nested event loop.

#include "qt/window_view.h"
#include "toolkit/host.h"

#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <map>
#include <memory>

namespace ziru {

class QtHost : public Host {
public:
    QtHost();
    ~QtHost() override;

    std::unique_ptr<Surface> createSurface() override;
    NumberLocale Numbers() const override;
    void showWindow(Window& window) override;
    void hideWindow(Window& window) override;
    void raiseWindow(Window& window) override;
    void runModal(Window& window) override;
    void quit() override;
    void forgetWindow(Window& window) override;
    void coalesce(const void* key, std::chrono::milliseconds delay,
                  std::function<void()> task) override;
    void popupMenu(Menu& menu) override;
    void setClipboardText(const std::string& text) override;
    std::optional<std::string> savePictures(const PictureStack& pictures,
                                            const std::string& path) override;
    std::optional<std::string> printPictures(const PictureStack& pictures,
                                             const std::string& title) override;

    // The Qt window of `window`; nullptr until it was first shown.
    WindowView* view(const Window& window) const;

    // Qt made `view` the active window. It counts as the user bringing the
    // window to the front unless it is the late echo of an earlier request
    // of the program: while a window the program showed or raised has not
    // been activated yet, and the user has not pressed a key or a button
    // since, other windows' activations are the platform catching up.
    void viewActivated(WindowView& view);

private:
    class InputWatch : public QObject {
    public:
        explicit InputWatch(QtHost& host) : host_(host) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        QtHost& host_;
    };

    void request(WindowView& view);

    std::map<const Window*, std::unique_ptr<WindowView>> views_;
    std::map<const Window*, QEventLoop*> loops_;
    // Coalesced tasks: a single-shot timer each, restarted by every request.
    struct Pending {
        std::unique_ptr<QTimer> timer;
        std::function<void()> task;
    };
    std::map<const void*, Pending> pending_;
    void runPending(const void* key);
    const WindowView* requested_ = nullptr; // asked to become active, not yet so
    InputWatch inputWatch_{*this};
};

} // namespace ziru
