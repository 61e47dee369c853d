/*
 * Declares the Label control: its caption, alignment and optional colours live in LabelProps and
 * change through set, and the colour getters fall back to fixed defaults when no colour was
 * chosen.
 */
#pragma once
// A text the program writes: a caption beside a field, a unit, a result line.

#include "toolkit/control.h"

#include <optional>

namespace ziru {

struct LabelProps {
    std::string caption;
    Align align = Align::Left;
    std::optional<Rgb> foreColor, backColor; // nullopt: the platform's look

    bool operator==(const LabelProps&) const = default;
};

class Label : public ControlWith<LabelProps> {
public:
    // These are the colours reported when none was set: black text on a light grey back.
    static constexpr Rgb kDefaultFore{0, 0, 0};
    static constexpr Rgb kDefaultBack{240, 240, 240};

    using ControlWith::ControlWith;
    std::string_view kind() const override { return "Label"; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }
    Align align() const { return p_.align; }
    void setAlign(Align align) { set(p_.align, align); }
    Rgb foreColor() const { return p_.foreColor.value_or(kDefaultFore); }
    void setForeColor(Rgb c) { set(p_.foreColor, c); }
    // foreColor() returns kDefaultFore whether or not a colour was set, so only this tells them
    // apart; an explicit {0, 0, 0} still counts as set.
    bool hasForeColor() const { return p_.foreColor.has_value(); }
    Rgb backColor() const { return p_.backColor.value_or(kDefaultBack); }
    void setBackColor(Rgb c) { set(p_.backColor, c); }
    bool hasBackColor() const { return p_.backColor.has_value(); }

    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userClick() override;
};

} // namespace ziru
