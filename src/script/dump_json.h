#pragma once
// A window as one JSON line:
//   {"window": NAME, "caption": TEXT, "controls": {NAME: {"kind": KIND, ...}}}
// with each control's properties in the order the control lists them.

#include "toolkit/window.h"

#include <string>

namespace ziru {

std::string windowJson(const Window& window);

} // namespace ziru
