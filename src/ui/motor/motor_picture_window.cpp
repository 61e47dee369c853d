/*
 * A non-modal window that shows the motor now in use, drawn in its family's look. show() unloads
 * any open instance first, so load() runs afresh each time and reads the current motor. load()
 * chooses look_, sizes the window and draws. draw() is also run on every resize of the picture and
 * reads look_ and the motor each time.
 */
#include "ui/motor/motor_picture_window.h"

#include "ui/motor/motor_drawing.h"

namespace ziru {

namespace {

// A small window over the main window's motor frame (twips); without a
// picture only its caption and a line.
constexpr double kLeft = 600, kTop = 1800;
constexpr double kWidth = 6600, kHeight = 3900, kHeightWithout = 1200;

} // namespace

MotorPictureWindow::MotorPictureWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "MotorPicture") {
    // The picture stays hidden until load() finds a look, so a custom motor shows only the caption
    // and label.
    picture_ = &window_.add<PictureBox>("MotorPict", Place{0, 0, 1, 1, true});
    picture_->setSize(6000, 2700);
    picture_->surface().BackColor({255, 255, 255});
    picture_->setVisible(false);
    // A resize can fire before the window is loaded or while there is no look; draw() checks both.
    picture_->onResize = [this] { draw(); };
    family_ = &window_.add<Label>("FamilyLabel", Place{1, 0});
    family_->setAlign(Align::Center);
    window_.onLoad = [this] { load(); };
}

void MotorPictureWindow::show() {
    // Unloading first makes onLoad fire again, so the window picks up the motor chosen since it
    // was last shown.
    app_.unload(window_);
    app_.show(window_);
}

void MotorPictureWindow::close() {
    app_.unload(window_);
}

void MotorPictureWindow::load() {
    window_.move(kLeft, kTop);
    window_.resize(kWidth, kHeight);
    look_ = LookOf(s_.CurMotor.Name);
    if (look_ == nullptr) {
        // Without a picture the window shrinks to the caption and label height.
        window_.resize(kWidth, kHeightWithout);
        window_.setCaption("Custom : no picture");
        family_->setCaption("no picture");
        return;
    }
    window_.setCaption(s_.MakerName + " " + s_.CurMotor.Name);
    family_->setCaption(look_->name);
    picture_->setVisible(true);
    draw();
}

void MotorPictureWindow::draw() {
    if (window_.loaded() && look_ != nullptr) {
        // The shape is taken again on every draw, so a resize uses the motor's current sizes.
        DrawMotor(picture_->surface(), *look_, ShapeOf(s_.CurMotor));
    }
}

} // namespace ziru
