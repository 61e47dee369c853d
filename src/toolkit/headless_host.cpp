/*
 * Stands in for a screen: windows are never shown, picture requests are stored and refused, and
 * modal windows run the supplied loop.
 */
#include "toolkit/headless_host.h"

namespace ziru {

std::unique_ptr<Surface> HeadlessHost::createSurface() {
    return std::make_unique<HeadlessSurface>();
}

void HeadlessHost::runModal(Window& window) {
    // With no loop set, runModal returns at once, as if the window had closed immediately.
    if (loop_) {
        loop_(window);
    }
}

std::optional<std::string> HeadlessHost::record(const PictureStack& pictures, std::string target,
                                                bool print) {
    PictureRequest r;
    r.target = std::move(target);
    r.print = print;
    for (const Surface* surface : pictures) {
        // Operations and scaled sizes are pushed in stack order, so index k of pictures and of
        // sizes describes the same picture.
        r.pictures.push_back(surface->Ops());
        r.sizes.emplace_back(surface->ScaleWidth(), surface->ScaleHeight());
    }
    pictureRequests_.push_back(std::move(r));
    return kNoPictures;
}

std::optional<std::string> HeadlessHost::savePictures(const PictureStack& pictures,
                                                      const std::string& path) {
    return record(pictures, path, false);
}

std::optional<std::string> HeadlessHost::printPictures(const PictureStack& pictures,
                                                       const std::string& title) {
    return record(pictures, title, true);
}

} // namespace ziru
