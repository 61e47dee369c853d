/*
 * A button's dump lists its caption first, and a user click runs onClick through act.
 */
#include "toolkit/button.h"

namespace ziru {

std::vector<Property> Button::properties() const {
    return propertiesAfter({"caption", p_.caption});
}

UserResult Button::userClick() {
    return act([this] {
        if (onClick) {
            onClick();
        }
    });
}

} // namespace ziru
