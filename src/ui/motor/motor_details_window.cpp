/*
 * A modal window for the motor in use: name, style, weight, body and shaft sizes, and thermal
 * estimates. build creates the controls once, and load fills them on each showing, editable only
 * for the custom motor (MotorIndex 0). Committed edits go through setCustom into both
 * MotorCatalog[0] and CurMotor. A weight change also recomputes and shows the thermal estimates.
 * Closing commits any pending edits, stores the name and style, and calls customMotorChanged so
 * the main window can follow.
 */
#include "ui/motor/motor_details_window.h"

#include "core/formats.h"
#include "core/limits.h"
#include "core/motor_model.h"
#include "core/units.h"
#include "toolkit/frame.h"
#include "toolkit/menu.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// The lightest weight the main window's field accepts, in ounces.
constexpr double kLightestOunces = 0.036;

// What was typed, as a positive number; "," taken as the decimal point.
double typedValue(const TextBox& box) {
    // Replacing "," lets "12,5" parse as 12.5. The abs turns a leading minus into a positive
    // value.
    return std::abs(ParseLeadingNumber(ReplaceChar(box.text(), ',', '.')));
}

// A value into a single-precision field, at most the fields' ceiling.
float toSingle(double value) {
    // Only the upper end is bounded here. Lower limits are checked by the callers that need them.
    return static_cast<float>(std::min(value, kLargestValue));
}

std::string weightText(MassUnit unit, double grams) {
    // Grams show no decimals, other units two.
    return unit == MassUnit::Gram ? FormatDot(grams, "#####")
                                  : FormatDot(MassShown(unit, grams), "###.##");
}

} // namespace

MotorDetailsWindow::MotorDetailsWindow(AppState& state, Application& app, MotorDetailsLinks links)
    : s_(state), app_(app), links_(std::move(links)), window_(app, "MotorDetails") {
    Menu& close = window_.addMenu("CloseMnu", "Close to return");
    // Unloading runs onUnload, so closing by this menu also stores the edits.
    close.onClick = [this] { app_.unload(window_); };
    build();
    window_.onLoad = [this] { load(); };
    // However the window closes, the custom motor keeps what was typed.
    window_.onUnload = [this] { closing(); };
}

void MotorDetailsWindow::build() {
    // Label in column 0 and text box in column 1; unit labels go in column 2.
    auto field = [this](Frame& frame, int row, const std::string& name, const char* caption) {
        window_.add<Label>(name + "Label", frame, Place{row, 0}).setCaption(caption);
        return &window_.add<TextBox>(name + "Text", frame, Place{row, 1});
    };
    auto unit = [this](Frame& frame, int row, const std::string& name) {
        return &window_.add<Label>(name + "Unit", frame, Place{row, 2});
    };

    Frame& identity = window_.add<Frame>("IdentityFrame", Place{0, 0});
    identity.setFieldWidth(4300); // the longest style of the catalog
    name_ = field(identity, 0, "Name", "Name");
    name_->setAlign(Align::Left);
    style_ = field(identity, 1, "Style", "Style");
    style_->setAlign(Align::Left);

    Frame& body = window_.add<Frame>("BodyFrame", Place{1, 0});
    body.setCaption("Body");
    weight_ = field(body, 0, "Weight", "Weight");
    weightUnit_ = unit(body, 0, "Weight");
    // Each entry pairs its box with the record member it edits and its display patterns. The inch
    // pattern has one more decimal than the mm one.
    sizes_[0] = {field(body, 1, "Diam", "Diameter"), &MotorRecord::Diam, "##0.##", "##0.###"};
    sizeUnits_[0] = unit(body, 1, "Diam");
    sizes_[1] = {field(body, 2, "Leng", "Length"), &MotorRecord::Leng, "##0.##", "##0.###"};
    sizeUnits_[1] = unit(body, 2, "Leng");

    Frame& shaft = window_.add<Frame>("ShaftFrame", Place{1, 0});
    shaft.setCaption("Shaft");
    shaft.setFieldWidth(1300); // room for "prop saver"
    sizes_[2] = {field(shaft, 0, "ShDiam", "Diameter"), &MotorRecord::ShDiam, "0.##", "0.###"};
    sizeUnits_[2] = unit(shaft, 0, "ShDiam");
    sizes_[3] = {field(shaft, 1, "ShLeng", "Length"), &MotorRecord::ShLeng, "##0.##", "##0.###"};
    sizeUnits_[3] = unit(shaft, 1, "ShLeng");

    Frame& thermal = window_.add<Frame>("ThermalFrame", Place{2, 0});
    thermal.setCaption("Thermal parameters");
    kth_ = field(thermal, 0, "Kth", "Kth");
    kth_->setReadOnly(true);
    unit(thermal, 0, "Kth")->setCaption("°C/W");
    cth_ = field(thermal, 1, "Cth", "Cth");
    cth_->setReadOnly(true);
    unit(thermal, 1, "Cth")->setCaption("minute");
    window_.add<Label>("ThermalNote", thermal, Place{2, 0, 1, 3})
        .setCaption("estimated from dimensions and weight");

    weight_->onCommit = [this] { commitWeight(); };
    for (const SizeField& size : sizes_) {
        // Capturing size by reference points into the member array, which lives as long as the
        // window; the class cannot be copied.
        size.box->onCommit = [this, &size] { commitSize(size); };
    }
}

void MotorDetailsWindow::show() {
    app_.showModal(window_);
}

void MotorDetailsWindow::load() {
    window_.setCaption(s_.CurMotor.Name);
    // Catalog motors are shown read-only; their commits and closing also return early.
    const bool custom = s_.MotorIndex == 0;
    for (TextBox* box : {name_, style_, weight_}) {
        box->setReadOnly(!custom);
    }
    for (const SizeField& size : sizes_) {
        size.box->setReadOnly(!custom);
    }
    // Name and style come from the listed catalog entry. Weight, sizes and thermal values come
    // from CurMotor.
    const MotorRecord& listed = s_.MotorCatalog[static_cast<size_t>(s_.MotorIndex)];
    name_->setText(listed.Name);
    style_->setText(listed.Style);
    weightUnit_->setCaption(std::string(LabelOf(s_.UnitMass)));
    showWeight();
    for (size_t i = 0; i < sizes_.size(); ++i) {
        sizeUnits_[i]->setCaption(std::string(LabelOf(s_.UnitDim)));
        sizes_[i].box->setText(sizeText(sizes_[i]));
    }
    showThermal();
}

void MotorDetailsWindow::showWeight() {
    weight_->setText(weightText(s_.UnitMass, s_.CurMotor.We));
}

std::string MotorDetailsWindow::sizeText(const SizeField& field) const {
    const double mm = s_.CurMotor.*field.member;
    // A shaft length of zero or less is shown as "prop saver", not as a number.
    if (field.member == &MotorRecord::ShLeng && mm <= 0) {
        return "prop saver";
    }
    const char* pattern = s_.UnitDim == DimUnit::Mm ? field.mmPattern : field.inchPattern;
    return FormatDot(DimShown(s_.UnitDim, mm), pattern);
}

void MotorDetailsWindow::showThermal() {
    kth_->setText(FormatDot(s_.CurMotor.Rth, "##0.0"));
    cth_->setText(FormatDot(s_.CurMotor.TauTh, "##0.0"));
}

void MotorDetailsWindow::commitWeight() {
    // Enter in a field left as shown keeps the value, not its rounded display.
    if (s_.MotorIndex != 0 || weight_->text() == weightText(s_.UnitMass, s_.CurMotor.We)) {
        return;
    }
    double value = typedValue(*weight_);
    if (s_.UnitMass == MassUnit::Ounce) {
        // Ounces are floored at kLightestOunces and then converted to grams; grams are floored at
        // kWeightRange.min. The warnings appear only when warnings are on.
        if (value < kLightestOunces) {
            value = kLightestOunces;
            warn("warning : motor weight < 0.036 oz , not realistic" + s_.LineBreak);
        }
        value = MassTyped(s_.UnitMass, value);
    } else if (value < kWeightRange.min) {
        value = kWeightRange.min;
        warn("warning : motor weight < 1 g , not realistic" + s_.LineBreak);
    }
    setCustom(&MotorRecord::We, toSingle(value));
    // The thermal estimates follow the weight, as in the main window.
    ThermalFromWeight(s_.MotorCatalog[0]);
    s_.CurMotor.Rth = s_.MotorCatalog[0].Rth;
    s_.CurMotor.TauTh = s_.MotorCatalog[0].TauTh;
    showWeight();
    showThermal();
}

void MotorDetailsWindow::commitSize(const SizeField& field) {
    if (s_.MotorIndex != 0 || field.box->text() == sizeText(field)) {
        return;
    }
    // DimTyped converts to mm. Sizes have no lower bound, so 0 typed for the shaft length shows
    // "prop saver".
    setCustom(field.member, toSingle(DimTyped(s_.UnitDim, typedValue(*field.box))));
    field.box->setText(sizeText(field));
}

void MotorDetailsWindow::setCustom(float MotorRecord::*member, float value) {
    s_.MotorCatalog[0].*member = value;
    s_.CurMotor.*member = value;
}

void MotorDetailsWindow::closing() {
    // For a catalog motor nothing is stored and the callback is not called.
    if (s_.MotorIndex != 0) {
        return;
    }
    // A value typed but neither entered nor left is kept as well.
    if (weight_->edited()) {
        commitWeight();
    }
    for (const SizeField& size : sizes_) {
        if (size.box->edited()) {
            commitSize(size);
        }
    }
    // Empty fields are stored as "No name" and "unknown", so the motor is always listed with some
    // name.
    const std::string name = name_->text().empty() ? "No name" : name_->text();
    const std::string style = style_->text().empty() ? "unknown" : style_->text();
    s_.MotorCatalog[0].Name = s_.CurMotor.Name = name;
    s_.MotorCatalog[0].Style = s_.CurMotor.Style = style;
    if (links_.customMotorChanged) {
        links_.customMotorChanged();
    }
}

void MotorDetailsWindow::warn(const std::string& text) const {
    // Any nonzero WarningsOff suppresses the message.
    if (s_.WarningsOff == 0) {
        app_.dialogs().message(text);
    }
}

} // namespace ziru
