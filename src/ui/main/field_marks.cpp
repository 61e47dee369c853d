#include "ui/main/field_marks.h"

#include "model/prop_point.h"

namespace ziru {

namespace {

// An empty `why` clears the mark.
void mark(TextBox& field, const std::string& why) {
    if (why.empty()) {
        field.clearBackColor();
    } else {
        field.setBackColor(kWarningMark);
    }
    field.setToolTip(why);
}

std::string joined(const std::string& a, const std::string& b) {
    return a.empty() || b.empty() ? a + b : a + "\n" + b;
}

} // namespace

void ShowMarks(MainContext& m) {
    const PropPoint& p = m.point;
    // Without a point the fields say "n.a." and nothing is marked.
    const bool shown = p.valid();
    mark(*m.c.TempText, shown && p.hot ? HotMotorWarning("\n") : std::string());
    mark(*m.c.VmotText, shown && p.batteryDrop ? BatteryDropWarning() : std::string());
    mark(*m.c.ImText, shown
                          ? joined(p.overImax ? OverImaxWarning(m.s.CurMotor.Imax) : std::string(),
                                   p.overImaxESC ? OverImaxEscWarning(m.s.ImaxESC) : std::string())
                          : std::string());
}

} // namespace ziru
