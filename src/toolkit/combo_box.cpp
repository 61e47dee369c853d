/*
 * Keeps a combo box's entries and its selected index in step as entries change. Every entry change
 * bumps itemsRevision_, and so does a design restore, so a view knows when to refill.
 */
#include "toolkit/combo_box.h"

namespace ziru {

void ComboBox::addItem(std::string text) {
    p_.items.push_back(std::move(text));
    itemsChanged();
}

void ComboBox::insertItem(int position, std::string text) {
    if (position < 0 || position > count()) {
        return;
    }
    p_.items.insert(p_.items.begin() + position, std::move(text));
    // Example: entries a, b, c with index 1 (b). Inserting at 1 moves b to 2, and the index
    // follows to 2. An index of -1 is never >= a valid position, so "none selected" stays none.
    if (p_.index >= position) {
        ++p_.index;
    }
    itemsChanged();
}

void ComboBox::removeItem(int position) {
    if (position < 0 || position >= count()) {
        return;
    }
    p_.items.erase(p_.items.begin() + position);
    if (p_.index == position) {
        p_.index = -1;
    } else if (p_.index > position) {
        --p_.index;
    }
    itemsChanged();
}

void ComboBox::setItem(int position, std::string text) {
    if (position < 0 || position >= count()) {
        return;
    }
    p_.items[static_cast<size_t>(position)] = std::move(text);
    itemsChanged();
}

void ComboBox::clear() {
    p_.items.clear();
    p_.index = -1;
    itemsChanged();
}

bool ComboBox::setIndex(int index) {
    if (index < -1 || index >= count()) {
        return false;
    }
    if (index != p_.index) {
        p_.index = index;
        changed();
        if (onClick) {
            onClick();
        }
    }
    return true;
}

std::string ComboBox::text() const {
    return p_.index >= 0 ? p_.items[static_cast<size_t>(p_.index)] : std::string();
}

std::vector<Property> ComboBox::properties() const {
    std::vector<Property> props = propertiesAfter({"text", text()});
    props.push_back({"items", p_.items});
    props.push_back({"index", p_.index});
    return props;
}

UserResult ComboBox::userSelect(int index) {
    if (index < 0 || index >= count()) {
        // Out of range is reported only for a control that takes input; otherwise the result is
        // Unavailable, as act would report.
        return takesInput() ? UserResult::OutOfRange : UserResult::Unavailable;
    }
    return act([this, index] {
        if (index != p_.index) {
            p_.index = index;
            changed();
        }
        if (onClick) {
            onClick();
        }
    });
}

void ComboBox::restoreOwnDesign() {
    ControlWith::restoreOwnDesign();
    // The restored entries may differ from the current ones, so the revision moves; restoreDesign
    // calls changed() afterwards.
    ++itemsRevision_;
}

void ComboBox::itemsChanged() {
    ++itemsRevision_;
    changed();
}

} // namespace ziru
