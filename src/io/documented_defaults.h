#pragma once
// The program state of a first start before any file is read: the default
// motor in use and as the custom motor, the default supply and every other
// global at its documented default. A value a project or the settings file
// cannot give takes its value from here.

#include "core/globals.h"

namespace ziru {

const AppState& DocumentedDefaults();

} // namespace ziru
