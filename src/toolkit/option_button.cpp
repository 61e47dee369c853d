/*
 * Implements mutually exclusive option buttons: setValue(true) turns off every other button of the
 * group, turns this one on, then runs the group's onClick with this index and finally the button's
 * own onClick. OptionGroup creates its buttons through the window under indexed names and keeps
 * them in a map ordered by index.
 */
#include "toolkit/option_button.h"

#include "toolkit/window.h"

#include <stdexcept>

namespace ziru {

OptionButton::OptionButton(const ControlInit& init, OptionGroup* group, int index)
    : ControlWith(init), group_(group), index_(index) {}

void OptionButton::setValue(bool on) {
    if (on == p_.value) {
        return;
    }
    // Turning off only reports the change through changed(); no onClick runs.
    if (!on) {
        turnOff();
        return;
    }
    if (group_) {
        // The others are turned off before this one turns on, so two buttons of the group are
        // never on at the same time.
        for (const auto& [i, other] : group_->buttons()) {
            if (other != this) {
                other->turnOff();
            }
        }
    }
    p_.value = true;
    changed();
    if (group_) {
        group_->turnedOn(*this);
    }
    if (onClick) {
        onClick();
    }
}

void OptionButton::turnOff() {
    if (p_.value) {
        p_.value = false;
        changed();
    }
}

std::vector<Property> OptionButton::properties() const {
    std::vector<Property> props = propertiesAfter({"caption", p_.caption});
    props.push_back({"value", p_.value});
    return props;
}

UserResult OptionButton::userClick() {
    return act([this] { setValue(true); });
}

OptionButton& OptionGroup::add(int index, Control* parent, Place place) {
    // A duplicate index throws before any button is created.
    if (buttons_.count(index)) {
        throw std::logic_error("option " + indexedName(name_, index) + " exists already");
    }
    auto& button = window_.create<OptionButton>(
        ControlInit{window_, indexedName(name_, index), parent, place}, this, index);
    buttons_[index] = &button;
    return button;
}

OptionButton& OptionGroup::operator[](int index) const {
    auto it = buttons_.find(index);
    if (it == buttons_.end()) {
        throw std::out_of_range("no option " + indexedName(name_, index));
    }
    return *it->second;
}

int OptionGroup::selected() const {
    // The map is ordered, so the scan returns the lowest index that is on.
    for (const auto& [index, button] : buttons_) {
        if (button->value()) {
            return index;
        }
    }
    return -1;
}

void OptionGroup::turnedOn(OptionButton& button) {
    if (onClick) {
        onClick(button.index());
    }
}

std::string indexedName(std::string_view name, int index) {
    return std::string(name) + "(" + std::to_string(index) + ")";
}

} // namespace ziru
