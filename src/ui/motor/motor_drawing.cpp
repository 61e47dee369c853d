#include "ui/motor/motor_drawing.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kDark{30, 30, 34};
constexpr Rgb kSteel{176, 182, 190};
constexpr Rgb kCopper{184, 108, 48};
constexpr Rgb kLead{44, 44, 48};
constexpr Rgb kPowerRed{200, 40, 36};
constexpr Rgb kHeatShrink{40, 96, 196};
constexpr Rgb kServoLead[] = {{120, 72, 40}, {200, 40, 36}, {236, 150, 30}};

Rgb mix(Rgb a, Rgb b, double t) {
    auto channel = [t](uint8_t x, uint8_t y) {
        return static_cast<uint8_t>(std::lround(x + (y - x) * t));
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b)};
}
Rgb lighter(Rgb c) {
    return mix(c, kWhite, 0.35);
}
Rgb darker(Rgb c) {
    return mix(c, kDark, 0.45);
}

bool usable(double size) {
    return std::isfinite(size) && size > 0;
}

// Model coordinates in mm, x along the axis from the back of the body, y
// from the axis downwards; drawn at `scale` twips per mm from `origin`.
class Canvas {
public:
    Canvas(Surface& surface, double scale, double originX, double originY)
        : s_(surface), scale_(scale), x0_(originX), y0_(originY) {}

    void fill(double x1, double y1, double x2, double y2, Rgb c) {
        s_.Box(x(x1), y(y1), x(x2), y(y2), c, true);
    }
    void outline(double x1, double y1, double x2, double y2, Rgb c) {
        s_.Box(x(x1), y(y1), x(x2), y(y2), c, false);
    }
    void disc(double cx, double cy, double diameter, Rgb c) {
        const double r = diameter / 2;
        s_.Ellipse(x(cx - r), y(cy - r), x(cx + r), y(cy + r), c, true);
    }
    void ring(double cx, double cy, double diameter, Rgb c) {
        const double r = diameter / 2;
        s_.Ellipse(x(cx - r), y(cy - r), x(cx + r), y(cy + r), c, false);
    }
    // A cylinder seen from the side, lit from above.
    void cylinder(double x1, double x2, double diameter, Rgb c) {
        const double r = diameter / 2;
        fill(x1, -r, x2, r, c);
        fill(x1, -0.72 * r, x2, -0.4 * r, lighter(c));
        fill(x1, 0.6 * r, x2, r, darker(c));
        outline(x1, -r, x2, r, darker(c));
    }

private:
    double x(double mm) const { return x0_ + mm * scale_; }
    double y(double mm) const { return y0_ + mm * scale_; }

    Surface& s_;
    double scale_, x0_, y0_;
};

// How far the parts reach along the axis beyond the body (mm).
struct Reach {
    double back = 0, front = 0;
};

double escLength(double d) {
    return 0.42 * d;
}
double leadLength(double d) {
    return 0.5 * d;
}
double propSaverLength(double d) {
    return 0.26 * d;
}

Reach reachOf(const MotorLook& look, const MotorShape& m) {
    Reach r;
    r.back = leadLength(m.diameter);
    if (look.build == MotorBuild::OutrunnerWithEsc) {
        r.back += escLength(m.diameter);
    }
    if (look.build == MotorBuild::Inrunner) {
        r.front = 0.04 * m.diameter;
    }
    r.front += m.shaftLength > 0 ? m.shaftLength : propSaverLength(m.diameter);
    return r;
}

// Three motor leads leaving the back at `from`, ending at `to` (mm).
void drawLeads(Canvas& c, double from, double to, double d) {
    const double h = 0.05 * d;
    for (double y : {0.1 * d, 0.2 * d, 0.3 * d}) {
        c.fill(to, y - h / 2, from, y + h / 2, kLead);
    }
}

// The shaft, or a prop saver: a hub with two screws and a spigot for the
// O-ring that holds the propeller.
void drawFront(Canvas& c, double at, const MotorShape& m) {
    const double d = m.diameter;
    if (m.shaftLength > 0) {
        c.cylinder(at, at + m.shaftLength, m.shaftDiameter, kSteel);
        return;
    }
    c.cylinder(at, at + 0.16 * d, 0.42 * d, kSteel);
    for (double y : {-0.13 * d, 0.13 * d}) {
        c.fill(at + 0.16 * d, y - 0.035 * d, at + 0.2 * d, y + 0.035 * d, kDark);
    }
    c.cylinder(at + 0.16 * d, at + propSaverLength(d), 0.14 * d, kSteel);
}

// The speed controller behind the cross: a board in heat-shrink with its
// power leads and its servo lead.
void drawEsc(Canvas& c, double back, double d) {
    const double front = back + escLength(d);
    const double end = back - leadLength(d);
    c.fill(end, -0.2 * d, back, -0.12 * d, kPowerRed);
    c.fill(end, -0.08 * d, back, 0, kLead);
    for (int i = 0; i < 3; ++i) {
        const double y = 0.14 * d + 0.04 * d * i;
        c.fill(end, y, back, y + 0.03 * d, kServoLead[i]);
    }
    c.fill(back, -0.39 * d, front, 0.39 * d, kHeatShrink);
    c.fill(back, -0.27 * d, front, -0.15 * d, lighter(kHeatShrink));
    c.outline(back, -0.39 * d, front, 0.39 * d, darker(kHeatShrink));
}

// Side view of an outrunner: mounting cross, the stator's copper seen
// between cross and bell, the bell with its vents and front ring.
void drawOutrunnerSide(Canvas& c, const MotorLook& look, const MotorShape& m) {
    const double d = m.diameter, l = m.length, r = d / 2;
    const double plate = 0.1 * l, neck = 0.12 * l;
    const double bell = plate + neck, ring = l - 0.14 * (l - bell);
    if (look.build == MotorBuild::OutrunnerWithEsc) {
        drawEsc(c, -escLength(d), d);
    } else {
        drawLeads(c, plate + neck / 2, -leadLength(d), d);
    }
    c.fill(plate, -0.39 * d, bell, 0.39 * d, kCopper);
    c.cylinder(plate, bell, 0.42 * d, look.mount);
    c.fill(0, -0.96 * r, plate, 0.96 * r, look.mount);
    c.outline(0, -0.96 * r, plate, 0.96 * r, darker(look.mount));
    c.cylinder(bell, ring, d, look.can);
    const double vent = 0.14 * (ring - bell);
    for (double y : {-0.56 * r, 0.0, 0.56 * r}) {
        c.fill(bell + vent, y - 0.12 * r, bell + 2 * vent, y + 0.12 * r, darker(kCopper));
    }
    c.cylinder(ring, l, d, look.band);
    drawFront(c, l, m);
}

// Side view of an inrunner: the can between its two end caps, the sensor
// lead's plug at the back, the front boss and shaft.
void drawInrunnerSide(Canvas& c, const MotorLook& look, const MotorShape& m) {
    const double d = m.diameter, l = m.length;
    const double cap = 0.1 * l;
    drawLeads(c, 0, -leadLength(d), d);
    c.fill(-0.25 * d, -0.36 * d, 0, -0.24 * d, kDark);
    c.fill(-leadLength(d), -0.32 * d, -0.25 * d, -0.28 * d, kLead);
    c.cylinder(0, cap, 0.92 * d, look.band);
    c.cylinder(cap, l - cap, d, look.can);
    c.cylinder(l - cap, l, 0.92 * d, look.band);
    c.cylinder(l, l + 0.04 * d, 0.35 * d, look.mount);
    drawFront(c, l + 0.04 * d, m);
}

// An outrunner seen from behind: the rim of the bell, the stator's copper
// inside it, and over them the mounting cross with a screw at the end of
// each arm and the bearing in its middle.
void drawCrossEnd(Canvas& c, const MotorLook& look, const MotorShape& m, double cx) {
    const double d = m.diameter, arm = 0.1 * d;
    c.disc(cx, 0, d, look.can);
    c.ring(cx, 0, d, darker(look.can));
    c.disc(cx, 0, 0.84 * d, darker(kCopper));
    c.fill(cx - 0.48 * d, -arm, cx + 0.48 * d, arm, look.mount);
    c.fill(cx - arm, -0.48 * d, cx + arm, 0.48 * d, look.mount);
    c.disc(cx, 0, 0.4 * d, look.mount);
    c.ring(cx, 0, 0.4 * d, darker(look.mount));
    c.disc(cx, 0, std::min(m.shaftDiameter * 1.6, 0.3 * d), kSteel);
    for (auto [hx, hy] : {std::pair{0.38, 0.0}, {-0.38, 0.0}, {0.0, 0.38}, {0.0, -0.38}}) {
        c.disc(cx + hx * d, hy * d, 0.08 * d, kSteel);
        c.ring(cx + hx * d, hy * d, 0.08 * d, kDark);
    }
}

// An inrunner seen from the front: the can, its front cap, the boss with the
// shaft, and the four mounting screws on a cross.
void drawFaceEnd(Canvas& c, const MotorLook& look, const MotorShape& m, double cx) {
    const double d = m.diameter;
    c.disc(cx, 0, d, look.can);
    c.ring(cx, 0, d, darker(look.can));
    c.disc(cx, 0, 0.92 * d, look.band);
    c.disc(cx, 0, 0.35 * d, look.mount);
    c.disc(cx, 0, m.shaftDiameter, kSteel);
    c.ring(cx, 0, m.shaftDiameter, darker(kSteel));
    for (auto [hx, hy] : {std::pair{0.3, 0.0}, {-0.3, 0.0}, {0.0, 0.3}, {0.0, -0.3}}) {
        c.disc(cx + hx * d, hy * d, 0.07 * d, kDark);
    }
}

} // namespace

MotorShape ShapeOf(const MotorRecord& motor) {
    return {motor.Diam, motor.Leng, motor.ShDiam, motor.ShLeng};
}

MotorShape DrawnShape(MotorShape shape) {
    MotorShape m = shape;
    if (!usable(m.diameter)) {
        m.diameter = usable(m.length) ? m.length : 1;
    }
    if (!usable(m.length)) {
        m.length = m.diameter;
    }
    // From a pancake to a long can.
    m.length = std::clamp(m.length, 0.1 * m.diameter, 10 * m.diameter);
    if (!usable(m.shaftDiameter)) {
        m.shaftDiameter = 0.12 * m.diameter;
    }
    m.shaftDiameter = std::clamp(m.shaftDiameter, 0.03 * m.diameter, 0.5 * m.diameter);
    if (!usable(m.shaftLength)) {
        m.shaftLength = -1;
    }
    m.shaftLength = std::min(m.shaftLength, 2 * m.diameter);
    return m;
}

void DrawMotor(Surface& surface, const MotorLook& look, const MotorShape& shape) {
    surface.Cls();
    const MotorShape m = DrawnShape(shape);
    const double d = m.diameter;
    const Reach reach = reachOf(look, m);
    const double gap = 0.3 * d;
    const double width = reach.back + m.length + reach.front + gap + d; // mm
    const double w = surface.ScaleWidth(), h = surface.ScaleHeight();
    const double margin = 0.06 * std::min(w, h);
    const double scale = std::min((w - 2 * margin) / width, (h - 2 * margin) / d);
    if (!(scale > 0)) {
        return; // no room to draw in
    }
    const double left = (w - scale * width) / 2;
    Canvas c(surface, scale, left + scale * reach.back, h / 2);
    const double endCentre = m.length + reach.front + gap + d / 2;
    if (look.build == MotorBuild::Inrunner) {
        drawInrunnerSide(c, look, m);
        drawFaceEnd(c, look, m, endCentre);
    } else {
        drawOutrunnerSide(c, look, m);
        drawCrossEnd(c, look, m, endCentre);
    }
}

} // namespace ziru
