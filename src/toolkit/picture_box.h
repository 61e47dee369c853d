#pragma once
// A picture area holding a drawing surface, and the small round markers that
// sit over it. The window that shows the picture sets the surface's size;
// onResize then runs so that the owner can redraw at the new size.

#include "toolkit/control.h"
#include "toolkit/surface.h"

#include <memory>

namespace ziru {

class PictureBox : public Control {
public:
    explicit PictureBox(const ControlInit& init);
    std::string_view kind() const override { return "PictureBox"; }

    Surface& surface() { return *surface_; }
    const Surface& surface() const { return *surface_; }

    // The size at design time, in twips; also the size the layout starts from.
    void setSize(double width, double height);
    double designWidth() const { return designWidth_; }
    double designHeight() const { return designHeight_; }

    std::function<void()> onResize;

    std::vector<Property> properties() const override;
    // The shown size changed, in twips. Not refused: a hidden picture is resized too.
    void userResize(double width, double height);

protected:
    void saveOwnDesign() override;
    void restoreOwnDesign() override;

private:
    std::unique_ptr<Surface> surface_;
    double designWidth_ = 0, designHeight_ = 0;
    Rgb designBack_, designFore_;
};

struct MarkerProps {
    double left = 0, top = 0; // twips, in the picture's units
    double width = 120, height = 120;
    Rgb color{255, 0, 0};

    bool operator==(const MarkerProps&) const = default;
};

// A small filled circle over a picture; its parent is the picture.
class Marker : public ControlWith<MarkerProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "Marker"; }

    double left() const { return p_.left; }
    double top() const { return p_.top; }
    void move(double left, double top);
    double width() const { return p_.width; }
    double height() const { return p_.height; }
    Rgb color() const { return p_.color; }
    void setColor(Rgb c) { set(p_.color, c); }

    std::vector<Property> properties() const override;
};

} // namespace ziru
