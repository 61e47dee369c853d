/*
 * Keeps the value inside the range between min and max, in either order, and runs onChange only
 * when the stored value really changes; the user path refuses an out-of-range position instead of
 * clamping it.
 */
#include "toolkit/scroll_bar.h"

#include <algorithm>

namespace ziru {

void HScrollBar::setMin(int min) {
    set(p_.min, min);
    setValue(p_.value);
}

void HScrollBar::setMax(int max) {
    set(p_.max, max);
    // The old value is clamped again: value 80 with a new max of 50 becomes 50 and runs onChange.
    setValue(p_.value);
}

void HScrollBar::setValue(int value) {
    const int v = clamped(value);
    if (v == p_.value) {
        return;
    }
    p_.value = v;
    changed();
    if (onChange) {
        onChange();
    }
}

std::vector<Property> HScrollBar::properties() const {
    std::vector<Property> props = Control::properties();
    props.push_back({"value", p_.value});
    props.push_back({"min", p_.min});
    props.push_back({"max", p_.max});
    return props;
}

UserResult HScrollBar::userScroll(int value) {
    if (value != clamped(value)) {
        return takesInput() ? UserResult::OutOfRange : UserResult::Unavailable;
    }
    return act([this, value] { setValue(value); });
}

int HScrollBar::clamped(int value) const {
    // std::clamp needs its lower bound first, so a backwards range such as min 100, max 0 is put
    // in order here.
    return std::clamp(value, std::min(p_.min, p_.max), std::max(p_.min, p_.max));
}

} // namespace ziru
