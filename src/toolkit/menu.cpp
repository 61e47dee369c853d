/*
 * Builds nested menu entries, each created through the window, and runs an entry's onClick on a
 * user click.
 */
#include "toolkit/menu.h"

#include "toolkit/window.h"

namespace ziru {

Menu& Menu::add(std::string name, std::string caption) {
    Menu& entry = window().create<Menu>(ControlInit{window(), std::move(name), this, {}});
    entry.setCaption(std::move(caption));
    // The entry is kept here in the order added, besides being registered in the window under its
    // name.
    entries_.push_back(&entry);
    return entry;
}

std::vector<Property> Menu::properties() const {
    std::vector<Property> props = propertiesAfter({"caption", p_.caption});
    props.push_back({"checked", p_.checked});
    return props;
}

UserResult Menu::userClick() {
    return act([this] {
        if (onClick) {
            onClick();
        }
    });
}

} // namespace ziru
