/*
 * Lists a frame's properties, with its caption added through propertiesAfter.
 */
#include "toolkit/frame.h"

namespace ziru {

std::vector<Property> Frame::properties() const {
    return propertiesAfter({"caption", p_.caption});
}

} // namespace ziru
