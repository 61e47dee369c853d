/*
 * Lists a label's caption and effective colours, and routes a user click to onClick through act.
 */
#include "toolkit/label.h"

namespace ziru {

std::vector<Property> Label::properties() const {
    std::vector<Property> props = propertiesAfter({"caption", p_.caption});
    props.push_back({"foreColor", foreColor()});
    props.push_back({"backColor", backColor()});
    return props;
}

UserResult Label::userClick() {
    return act([this] {
        if (onClick) {
            onClick();
        }
    });
}

} // namespace ziru
