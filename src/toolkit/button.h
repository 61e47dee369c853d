/*
 * A push button. Its one own property, the caption, sits in ButtonProps so that ControlWith can
 * copy it as the design state.
 */
#pragma once
// A push button.

#include "toolkit/control.h"

namespace ziru {

struct ButtonProps {
    std::string caption;

    bool operator==(const ButtonProps&) const = default;
};

class Button : public ControlWith<ButtonProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "Button"; }

    const std::string& caption() const { return p_.caption; }
    // set tells the view only when the caption really differs.
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }

    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userClick() override;
};

} // namespace ziru
