#pragma once
// The motor's mechanical details: name, style, weight, body and shaft sizes
// and the thermal parameters. Shown modally; only the custom motor's details
// can be edited, and closing lists the custom motor under its new name.

#include "core/globals.h"
#include "toolkit/application.h"
#include "toolkit/label.h"
#include "toolkit/text_box.h"

#include <array>
#include <functional>

namespace ziru {

struct MotorDetailsLinks {
    // The custom motor's name and style were stored on closing: the main
    // window lists it under that name and recomputes.
    std::function<void()> customMotorChanged;
};

class MotorDetailsWindow {
public:
    MotorDetailsWindow(AppState& state, Application& app, MotorDetailsLinks links);
    MotorDetailsWindow(const MotorDetailsWindow&) = delete;
    MotorDetailsWindow& operator=(const MotorDetailsWindow&) = delete;

    // Loads the window with the motor in use and shows it modally.
    void show();

private:
    // A body or shaft size and the field that shows it (mm in the record).
    struct SizeField {
        TextBox* box = nullptr;
        float MotorRecord::*member = nullptr;
        const char* mmPattern = "";
        const char* inchPattern = "";
    };

    void build();
    void load();
    void closing();
    void commitWeight();
    void commitSize(const SizeField& field);
    void showWeight();
    // The size as the field shows it: "prop saver" for a shaft of no length.
    std::string sizeText(const SizeField& field) const;
    void showThermal();
    // Stores a value into the custom motor and the motor in use alike.
    void setCustom(float MotorRecord::*member, float value);
    void warn(const std::string& text) const;

    AppState& s_;
    Application& app_;
    MotorDetailsLinks links_;
    Window window_;
    TextBox *name_ = nullptr, *style_ = nullptr, *weight_ = nullptr;
    TextBox *kth_ = nullptr, *cth_ = nullptr;
    Label* weightUnit_ = nullptr;
    std::array<SizeField, 4> sizes_; // diameter, length, shaft diameter, shaft length
    std::array<Label*, 4> sizeUnits_{};
};

} // namespace ziru
