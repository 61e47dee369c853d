/*
 * Records each drawing call as a DrawOp, bumps the revision and calls the view hook on every
 * change, and moves the current position as each classic operation does; the headless surface
 * measures text at fixed sizes.
 */
#include "toolkit/surface.h"

namespace ziru {

void Surface::BackColor(Rgb c) {
    back_ = c;
    touch();
}

void Surface::Cls() {
    ops_.clear();
    x_ = 0;
    y_ = 0;
    touch();
}

void Surface::Resize(double width, double height) {
    width_ = width;
    height_ = height;
    touch();
}

void Surface::touch() {
    ++revision_;
    if (view_) {
        view_();
    }
}

void Surface::add(DrawOp op) {
    ops_.push_back(std::move(op));
    touch();
}

void Surface::Line(double x1, double y1, double x2, double y2, Rgb color) {
    // An invisible line is not recorded but still moves the position, so a following PSetRelative
    // starts from its end.
    if (style_ != kDrawInvisible) {
        add({DrawOp::Kind::Line, x1, y1, x2, y2, color, style_, {}, false});
    }
    x_ = x2;
    y_ = y2;
}

void Surface::PSet(double x, double y, Rgb color) {
    add({DrawOp::Kind::Point, x, y, x, y, color, kDrawSolid, {}, false});
    x_ = x;
    y_ = y;
}

void Surface::Print(std::string_view text) {
    // Text is placed at the current position; afterwards x returns to 0 and y moves down by the
    // text's height, e.g. 195 twips on a headless surface.
    add({DrawOp::Kind::Text, x_, y_, x_, y_, fore_, kDrawSolid, std::string(text), false});
    x_ = 0;
    y_ += TextHeight(text);
}

void Surface::Box(double x1, double y1, double x2, double y2, Rgb color, bool filled) {
    add({DrawOp::Kind::Box, x1, y1, x2, y2, color, kDrawSolid, {}, filled});
    x_ = x2;
    y_ = y2;
}

void Surface::Ellipse(double x1, double y1, double x2, double y2, Rgb color, bool filled) {
    add({DrawOp::Kind::Ellipse, x1, y1, x2, y2, color, kDrawSolid, {}, filled});
    x_ = x2;
    y_ = y2;
}

namespace {

// Characters of a UTF-8 text: every byte that does not continue a sequence.
size_t characterCount(std::string_view text) {
    size_t n = 0;
    for (unsigned char c : text) {
        // A byte of the form 10xxxxxx continues a sequence, so a two-byte "é" counts once and
        // measures 105 twips headless.
        n += (c & 0xC0) != 0x80;
    }
    return n;
}

} // namespace

double HeadlessSurface::TextWidth(std::string_view text) const {
    return kCharWidth * static_cast<double>(characterCount(text));
}

double HeadlessSurface::TextHeight(std::string_view) const {
    return kTextHeight;
}

} // namespace ziru
