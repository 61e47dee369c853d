#include "toolkit/headless_host.h"

namespace ziru {

std::unique_ptr<Surface> HeadlessHost::createSurface() {
    return std::make_unique<HeadlessSurface>();
}

void HeadlessHost::runModal(Window& window) {
    if (loop_) {
        loop_(window);
    }
}

} // namespace ziru
