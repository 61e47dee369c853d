#pragma once
// A check box, value 0 (clear) or 1 (checked). A click toggles it. Setting the
// value from code runs onClick as a click does, whenever the value changes.

#include "toolkit/control.h"

namespace ziru {

struct CheckBoxProps {
    std::string caption;
    int value = 0;

    bool operator==(const CheckBoxProps&) const = default;
};

class CheckBox : public ControlWith<CheckBoxProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "CheckBox"; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }
    int value() const { return p_.value; }
    // Any nonzero value checks the box.
    void setValue(int value);

    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userClick() override;
};

} // namespace ziru
