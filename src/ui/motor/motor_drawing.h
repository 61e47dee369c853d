#pragma once
// The picture of a motor, drawn from its sizes in its family's look: a side
// view (mount on the left, shaft on the right) and the mounting end.

#include "core/records.h"
#include "toolkit/surface.h"
#include "ui/motor/motor_families.h"

namespace ziru {

// A motor's outline as the catalog gives it (mm).
struct MotorShape {
    double diameter = 0; // bell or can
    double length = 0;   // body with its mount, without the shaft
    double shaftDiameter = 0;
    double shaftLength = 0; // free length; zero or less: a prop saver
};

MotorShape ShapeOf(const MotorRecord& motor);

// The shape as it is drawn: a size that is missing or not a number takes a
// plausible one from the others, and the parts keep proportions a motor can
// have, so that every part stays visible.
MotorShape DrawnShape(MotorShape shape);

// Clears `surface` and draws `shape` in `look`, as large as the surface
// allows and centred in it.
void DrawMotor(Surface& surface, const MotorLook& look, const MotorShape& shape);

} // namespace ziru
