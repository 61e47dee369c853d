#pragma once
// The picture of the motor in use: its family drawn in the family's look and
// the motor's own proportions. Not modal; it never outlives the motor choice
// it shows.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/picture_box.h"
#include "ui/motor/motor_families.h"

namespace ziru {

class MotorPictureWindow {
public:
    MotorPictureWindow(AppState& state, Application& app);
    MotorPictureWindow(const MotorPictureWindow&) = delete;
    MotorPictureWindow& operator=(const MotorPictureWindow&) = delete;

    // Closes the window if it is open and shows a fresh one for the motor
    // in use.
    void show();
    // Closes the window if it is open: another motor is in use.
    void close();

private:
    void load();
    void draw();

    AppState& s_;
    Application& app_;
    Window window_;
    PictureBox* picture_;
    Label* family_;
    const MotorLook* look_ = nullptr; // the picture shown; nullptr: none
};

} // namespace ziru
