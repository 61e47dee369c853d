#pragma once
// Option buttons. Buttons of one indexed group exclude each other: turning one
// on turns the others off. The action runs when a button turns on, whether the
// user clicks it or code sets it; a button that is already on does nothing.
// A button outside any group (a lone option) only has its own onClick.

#include "toolkit/control.h"

#include <map>

namespace ziru {

class OptionGroup;

struct OptionButtonProps {
    std::string caption;
    bool value = false;

    bool operator==(const OptionButtonProps&) const = default;
};

class OptionButton : public ControlWith<OptionButtonProps> {
public:
    OptionButton(const ControlInit& init, OptionGroup* group = nullptr, int index = -1);
    std::string_view kind() const override { return "OptionButton"; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption) { set(p_.caption, std::move(caption)); }
    bool value() const { return p_.value; }
    void setValue(bool on);

    OptionGroup* group() const { return group_; }
    int index() const { return index_; }

    // Runs after the group's onClick when this button turns on.
    std::function<void()> onClick;

    std::vector<Property> properties() const override;
    UserResult userClick() override;

private:
    friend class OptionGroup;
    void turnOff();

    OptionGroup* group_;
    int index_;
};

// The buttons registered as NAME(0), NAME(1), ...; its onClick gets the index
// of the button that turned on.
class OptionGroup {
public:
    OptionGroup(Window& window, std::string name) : window_(window), name_(std::move(name)) {}
    OptionGroup(const OptionGroup&) = delete;
    OptionGroup& operator=(const OptionGroup&) = delete;

    const std::string& name() const { return name_; }

    // Creates button `index` in `parent` (nullptr = the window).
    OptionButton& add(int index, Control* parent, Place place);
    OptionButton& operator[](int index) const;
    const std::map<int, OptionButton*>& buttons() const { return buttons_; }
    // The index of the button that is on, -1 when none is.
    int selected() const;

    std::function<void(int index)> onClick;

private:
    friend class OptionButton;
    void turnedOn(OptionButton& button);

    Window& window_;
    std::string name_;
    std::map<int, OptionButton*> buttons_;
};

// "NAME(index)", the registered name of a member of an indexed group.
std::string indexedName(std::string_view name, int index);

} // namespace ziru
