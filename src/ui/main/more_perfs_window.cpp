/*
 * Builds a modal window of four read-only ratio fields for the present operating point. The
 * constructor lays out two frames, each holding two rows made by one helper that pairs a field
 * with its caption label and keeps the field's pointer. The fields are filled only in load(),
 * which window_.onLoad runs, reading thrust, input and output power and motor weight from the
 * shared state. The Close menu unloads the window.
 */
#include "ui/main/more_perfs_window.h"

#include "core/formats.h"
#include "toolkit/frame.h"
#include "toolkit/label.h"
#include "toolkit/menu.h"

namespace ziru {

namespace {

// A quotient, or "n.a." where its divisor is zero (a motor without weight,
// or no current).
std::string quotient(double numerator, double divisor, const char* pattern) {
    // Zero is tested exactly, so a divisor of zero gives "n.a." instead of a division. For
    // example, 600 gf over a motor weight of 0 g reads "n.a.".
    return divisor == 0 ? "n.a." : FormatFigure(numerator / divisor, pattern);
}

} // namespace

MorePerfsWindow::MorePerfsWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "MorePerfs") {
    Menu& close = window_.addMenu("CloseMnu", "Close to return");
    close.onClick = [this] { app_.unload(window_); };
    // Each row puts the field in column 0 and its caption in column 1 of the given row.
    auto row = [this](Frame& frame, const std::string& name, const char* caption, int row) {
        TextBox& field = window_.add<TextBox>(name, frame, Place{row, 0});
        field.setReadOnly(true);
        Label& label = window_.add<Label>(name + "Label", frame, Place{row, 1});
        label.setCaption(caption);
        label.setToolTip("At ESC input");
        return &field;
    };
    Frame& thrust = window_.add<Frame>("ThrustFrame", Place{0, 0});
    thrust.setCaption("Thrust (gf)/ var");
    thrustPerPower_ = row(thrust, "ThrustPerPower", "gf / W (In power)", 0);
    thrustPerMass_ = row(thrust, "ThrustPerMass", "gf / g (motor weight)", 1);
    Frame& power = window_.add<Frame>("PowerFrame", Place{1, 0});
    power.setCaption("Ratios Power/motor weight W/g");
    dissipatedPerMass_ = row(power, "DissipatedPerMass", "Dissipated W/g", 0);
    powerPerMass_ = row(power, "PowerPerMass", "In power W/g", 1);
    window_.onLoad = [this] { load(); };
}

void MorePerfsWindow::load() {
    window_.setCaption("More perfs");
    double thrust = s_.OpThrust;  // gf
    // A weight of 0 turns the three per-gram fields into "n.a.".
    double mass = s_.CurMotor.We; // g, without an integrated ESC
    thrustPerMass_->setText(quotient(thrust, mass, "#0.##"));
    thrustPerPower_->setText(quotient(thrust, s_.Pin, "#0.##"));
    powerPerMass_->setText(quotient(s_.Pin, mass, "#0.##"));
    // The dissipated power is Pin minus Pout, shown to three decimals. For example, 150 W in, 120
    // W out and a 100 g motor give 0.3 W/g.
    dissipatedPerMass_->setText(quotient(s_.Pin - s_.Pout, mass, "#0.###"));
}

void MorePerfsWindow::show() {
    app_.showModal(window_);
}

} // namespace ziru
