#pragma once
// A horizontal scroll bar. Its value always lies between min and max (min may
// exceed max: the bar then runs backwards). Setting the value from code runs
// onChange whenever it changes, as the user moving the bar does. A value
// outside the range is brought to its nearest end, and so is the value when
// a new min or max leaves it outside (again running onChange).

#include "toolkit/control.h"

namespace ziru {

inline constexpr int kScrollBarDefaultMax = 32767;

struct ScrollBarProps {
    int min = 0;
    int max = kScrollBarDefaultMax;
    int value = 0;
    int smallChange = 1;
    int largeChange = 1;

    bool operator==(const ScrollBarProps&) const = default;
};

class HScrollBar : public ControlWith<ScrollBarProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "HScrollBar"; }

    int min() const { return p_.min; }
    void setMin(int min);
    int max() const { return p_.max; }
    void setMax(int max);
    int value() const { return p_.value; }
    void setValue(int value);
    int smallChange() const { return p_.smallChange; }
    void setSmallChange(int step) { set(p_.smallChange, step); }
    int largeChange() const { return p_.largeChange; }
    void setLargeChange(int step) { set(p_.largeChange, step); }

    std::function<void()> onChange;

    std::vector<Property> properties() const override;
    // A position outside the range is refused.
    UserResult userScroll(int value) override;

private:
    int clamped(int value) const;
};

} // namespace ziru
