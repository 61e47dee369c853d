/*
 * A check box holds 0 or 1; each change of the value is reported to the view and then to onClick.
 */
#include "toolkit/check_box.h"

namespace ziru {

void CheckBox::setValue(int value) {
    // Any nonzero value maps to 1, so setValue(5) on a checked box changes nothing.
    const int v = value != 0 ? 1 : 0;
    if (v == p_.value) {
        return;
    }
    p_.value = v;
    changed();
    if (onClick) {
        onClick();
    }
}

std::vector<Property> CheckBox::properties() const {
    std::vector<Property> props = propertiesAfter({"caption", p_.caption});
    props.push_back({"value", p_.value});
    return props;
}

UserResult CheckBox::userClick() {
    return act([this] { setValue(1 - p_.value); });
}

} // namespace ziru
