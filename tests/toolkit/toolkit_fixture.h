#pragma once
// A headless application with one shown window, for the toolkit tests.

#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/headless_host.h"
#include "toolkit/recording_dialogs.h"

#include <gtest/gtest.h>

namespace ziru {

class ToolkitTest : public ::testing::Test {
protected:
    HeadlessHost host;
    RecordingDialogs dialogs;
    Application app{host, dialogs};
    Window window{app, "Test"};
};

} // namespace ziru
