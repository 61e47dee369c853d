#pragma once
// A drop-down list. `index` is the selected entry, -1 for none. Choosing an
// entry runs onClick, also when it is the entry already shown; setting the
// index from code runs onClick whenever the index changes. Removing the
// selected entry clears the selection without running onClick; entries added
// or removed before the selection keep the same entry selected. Renaming an
// entry keeps the selection and runs nothing.

#include "toolkit/control.h"

#include <cstdint>

namespace ziru {

struct ComboBoxProps {
    std::vector<std::string> items;
    int index = -1;

    bool operator==(const ComboBoxProps&) const = default;
};

class ComboBox : public ControlWith<ComboBoxProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "ComboBox"; }

    const std::vector<std::string>& items() const { return p_.items; }
    int count() const { return static_cast<int>(p_.items.size()); }
    void addItem(std::string text);
    // Inserts before entry `position` (0..count); another position is ignored.
    void insertItem(int position, std::string text);
    // Removes entry `position`; another position is ignored.
    void removeItem(int position);
    // Renames entry `position`; another position is ignored.
    void setItem(int position, std::string text);
    void clear();

    int index() const { return p_.index; }
    // -1..count-1; another index is refused (returns false) and changes nothing.
    bool setIndex(int index);
    // The selected entry's text, empty when none is selected.
    std::string text() const;

    // Changes with every change of the entries, so a view knows when to refill.
    uint64_t itemsRevision() const { return itemsRevision_; }

    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userSelect(int index) override;

protected:
    void restoreOwnDesign() override;

private:
    void itemsChanged();

    uint64_t itemsRevision_ = 0;
};

} // namespace ziru
