#pragma once
// A menu entry: a title on the window's menu bar, a submenu or a command.
// Entries nest; every entry is registered in the window under its name.

#include "toolkit/control.h"

namespace ziru {

struct MenuProps {
    std::string caption;
    bool checked = false;

    bool operator==(const MenuProps&) const = default;
};

class Menu : public ControlWith<MenuProps> {
public:
    using ControlWith::ControlWith;
    std::string_view kind() const override { return "Menu"; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }
    bool checked() const { return p_.checked; }
    void setChecked(bool on) { set(p_.checked, on); }

    // A new entry under this one.
    Menu& add(std::string name, std::string caption);
    const std::vector<Menu*>& entries() const { return entries_; }

    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userClick() override;

private:
    std::vector<Menu*> entries_;
};

} // namespace ziru
