#pragma once
// Writes the program state as the 58-line text of a project file or of the
// settings file.

#include "core/globals.h"
#include "io/calendar_date.h"
#include "io/state_file_layout.h"

#include <cstdint>
#include <string>

namespace ziru {

// The positions of main-window controls that some lines are written from;
// the window passes them in, as this layer knows no window.
struct MainWindowControls {
    int32_t motorListIndex = 0;  // selected index of the motor list (MotorCombo)
    int32_t scrollPropValue = 0; // position of the propeller scroll bar (ScrollProp)
    int32_t propLockIndex = 0;   // selected index of the change-mode list (PropLock)
};

// The whole file: one value per line, each ended by CR LF. Texts in double
// quotes, numbers with a decimal point in the shortest form that reads back
// to the same stored value, booleans #TRUE# and #FALSE#.
std::string WriteStateText(const AppState& s, StateFileKind kind,
                           const MainWindowControls& controls, const CalendarDate& date);

} // namespace ziru
