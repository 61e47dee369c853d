#pragma once
// The host without a screen, for tests and the scenario runner. Surfaces
// measure text with the fixed headless metric. A modal window runs the loop
// the caller supplies: the runner keeps executing its script inside it, a
// test acts on the window and closes it. Without a loop, a modal window
// closes as soon as it is shown.

#include "toolkit/host.h"

#include <functional>
#include <string>
#include <vector>

namespace ziru {

// What was asked of the pictures: the operations of each, in stack order.
struct PictureRequest {
    std::string target; // the path, or the title of a print
    bool print = false;
    std::vector<std::vector<DrawOp>> pictures;
    std::vector<std::pair<double, double>> sizes; // twips
};

class HeadlessHost : public Host {
public:
    // Without a screen no picture is written or printed: the request is
    // recorded and refused with this reason.
    static constexpr const char* kNoPictures = "Pictures are written and printed by the desktop "
                                               "program only.";

    using ModalLoop = std::function<void(Window&)>;

    void setModalLoop(ModalLoop loop) { loop_ = std::move(loop); }

    std::unique_ptr<Surface> createSurface() override;
    void showWindow(Window&) override {}
    void hideWindow(Window&) override {}
    void raiseWindow(Window&) override {}
    void runModal(Window& window) override;
    void quit() override { quit_ = true; }

    bool quitRequested() const { return quit_; }

    void setClipboardText(const std::string& text) override { clipboard_ = text; }
    const std::string& clipboardText() const { return clipboard_; }

    std::optional<std::string> savePictures(const PictureStack& pictures,
                                            const std::string& path) override;
    std::optional<std::string> printPictures(const PictureStack& pictures,
                                             const std::string& title) override;
    const std::vector<PictureRequest>& pictureRequests() const { return pictureRequests_; }

private:
    std::optional<std::string> record(const PictureStack& pictures, std::string target, bool print);

    std::string clipboard_;
    std::vector<PictureRequest> pictureRequests_;
    ModalLoop loop_;
    bool quit_ = false;
};

} // namespace ziru
