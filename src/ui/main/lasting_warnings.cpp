/*
 * Keeps, for each lasting warning, the text last shown; update asks for a box only when a
 * condition holds and its text differs from that one.
 */
#include "ui/main/lasting_warnings.h"

namespace ziru {

bool LastingWarnings::update(LastingWarning which, bool holds, const std::string& text) {
    std::string& shown = shown_[static_cast<size_t>(which)];
    if (!holds) {
        shown.clear();
        return false;
    }
    if (shown == text) {
        return false;
    }
    shown = text;
    return true;
}

} // namespace ziru
