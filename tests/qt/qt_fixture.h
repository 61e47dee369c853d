#pragma once
// The Qt tests run offscreen (QT_QPA_PLATFORM is set by CTest) in one
// QApplication, each with its own desktop host and application.

#include "qt/qt_host.h"
#include "toolkit/application.h"
#include "toolkit/controls.h"
#include "toolkit/recording_dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>
#include <memory>

namespace ziru {

// One QApplication for the whole test program, made before the first test
// and gone before the program ends (a QApplication must not outlive main).
class QtEnvironment : public ::testing::Environment {
public:
    void SetUp() override { app_ = std::make_unique<QApplication>(argc_, argv_); }
    void TearDown() override { app_.reset(); }

private:
    int argc_ = 1;
    char name_[14] = "ziru_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

inline ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtEnvironment);

class QtTest : public ::testing::Test {
protected:
    // The widget of control `name` in the shown `window`.
    template <class W>
    W* widget(const Window& w, const char* name) const {
        return host.view(w)->findChild<W*>(name);
    }

    RecordingDialogs dialogs;
    QtHost host;
    Application app{host, dialogs};
};

} // namespace ziru
