#pragma once
// The settings file of the working folder: read when the main window loads
// without a project, written after every recomputation and at quit.

#include "ui/main/main_context.h"

namespace ziru {

// Reads the settings file, then the user's preferences file beside it.
// Reads the settings file and the preferences beside it, and the external
// gearbox ratio from the overall one it keeps; false when there is no
// settings file (a first start).
bool ReadSettings(MainContext& m);

// A write that fails is reported once, until a write succeeds again: the
// file is written after every change, and one message says it all.
void WriteSettings(MainContext& m);

// The main window's control positions that the files record.
MainWindowControls FileControls(const MainControls& c);

} // namespace ziru
