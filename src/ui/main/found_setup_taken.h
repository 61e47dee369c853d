#pragma once
// A setup found by the finder put into the main window through the same
// choices a user makes: "To keep #", the pack and its cell count, the
// motor, the library and the propeller's position. Each choice runs what
// the user's runs, so the window ends up showing the finder's figures.

#include "finder/found_setup.h"
#include "ui/main/main_context.h"

namespace ziru {

void TakeFoundSetup(MainContext& m, const FoundSetup& f);

} // namespace ziru
