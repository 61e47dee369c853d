/*
 * Creates each picture's surface from the application's host, so text is measured as that host
 * draws it. A resize by the user goes through the application's dispatch and then runs onResize.
 * Markers keep their position and colour as properties.
 */
#include "toolkit/picture_box.h"

#include "toolkit/application.h"
#include "toolkit/window.h"

#include <cmath>

namespace ziru {

PictureBox::PictureBox(const ControlInit& init)
    : Control(init), surface_(init.window.application().host().createSurface()) {}

void PictureBox::setSize(double width, double height) {
    designWidth_ = width;
    designHeight_ = height;
    // Both the design size and the surface are set, so a later userResize compares against this
    // size.
    surface_->Resize(width, height);
}

std::vector<Property> PictureBox::properties() const {
    std::vector<Property> props = Control::properties();
    props.push_back({"width", static_cast<int>(std::lround(surface_->ScaleWidth()))});
    props.push_back({"height", static_cast<int>(std::lround(surface_->ScaleHeight()))});
    props.push_back({"backColor", surface_->BackColor()});
    return props;
}

void PictureBox::userResize(double width, double height) {
    // Exact equality skips a resize that changes neither dimension, so onResize does not run for
    // nothing.
    if (width == surface_->ScaleWidth() && height == surface_->ScaleHeight()) {
        return;
    }
    window().application().dispatch([&] {
        surface_->Resize(width, height);
        if (onResize) {
            onResize();
        }
    });
}

void PictureBox::saveOwnDesign() {
    designBack_ = surface_->BackColor();
    designFore_ = surface_->ForeColor();
}

// Restores the colours saved by saveOwnDesign, sets a solid draw style and clears the surface.
void PictureBox::restoreOwnDesign() {
    surface_->BackColor(designBack_);
    surface_->ForeColor(designFore_);
    surface_->DrawStyle(kDrawSolid);
    surface_->Cls();
}

void Marker::move(double left, double top) {
    set(p_.left, left);
    set(p_.top, top);
}

std::vector<Property> Marker::properties() const {
    std::vector<Property> props = Control::properties();
    props.push_back({"left", static_cast<int>(std::lround(p_.left))});
    props.push_back({"top", static_cast<int>(std::lround(p_.top))});
    props.push_back({"color", p_.color});
    return props;
}

} // namespace ziru
