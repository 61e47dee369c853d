/*
 * Holds a window's properties, its owned controls and option groups, and a name index. The
 * constructor and destructor register it with the Application, and the life-cycle calls pass
 * straight to the Application. Property setters call the view hook only when a value really
 * changes, and saveDesign and restoreDesign snapshot and reapply the window's and every control's
 * state.
 */
#include "toolkit/window.h"

#include "toolkit/application.h"

#include <stdexcept>

namespace ziru {

Window::Window(Application& app, std::string name) : app_(app), name_(std::move(name)) {
    app_.registerWindow(*this);
}

Window::~Window() {
    app_.unregisterWindow(*this);
}

void Window::setCaption(std::string caption) {
    if (caption != p_.caption) {
        p_.caption = std::move(caption);
        changed();
    }
}

void Window::move(double left, double top) {
    if (left != p_.left || top != p_.top) {
        p_.left = left;
        p_.top = top;
        changed();
    }
}

void Window::resize(double width, double height) {
    if (width != p_.width || height != p_.height) {
        p_.width = width;
        p_.height = height;
        changed();
    }
}

bool Window::takesInput() const {
    // A visible window still refuses input while the Application reports it blocked.
    return visible_ && !app_.blocked(*this);
}

OptionGroup& Window::addOptionGroup(std::string name) {
    // Group names are checked only against other groups, not against control names, so a group may
    // share a name with a control.
    if (optionGroup(name)) {
        throw std::logic_error("option group " + name + " exists already in " + name_);
    }
    groups_.push_back(std::make_unique<OptionGroup>(*this, std::move(name)));
    return *groups_.back();
}

Menu& Window::addMenu(std::string name, std::string caption) {
    // A menu is created as a control, so its name must be unique among the window's controls and
    // it also appears in controls().
    Menu& menu = create<Menu>(ControlInit{*this, std::move(name), nullptr, {}});
    menu.setCaption(std::move(caption));
    menus_.push_back(&menu);
    return menu;
}

Control* Window::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

OptionGroup* Window::optionGroup(std::string_view name) const {
    for (const auto& g : groups_) {
        if (g->name() == name) {
            return g.get();
        }
    }
    return nullptr;
}

void Window::load() {
    app_.load(*this);
}
void Window::show() {
    app_.show(*this);
}
void Window::showModal() {
    app_.showModal(*this);
}
void Window::hide() {
    app_.hide(*this);
}
void Window::unload() {
    app_.unload(*this);
}

void Window::userGeometry(double left, double top, double width, double height) {
    move(left, top);
    resize(width, height);
}

void Window::adopt(std::unique_ptr<Control> control) {
    const std::string& name = control->name();
    if (byName_.count(name)) {
        throw std::logic_error("control " + name + " exists already in " + name_);
    }
    // The map and the order list hold raw pointers; the owned list keeps each control alive as
    // long as the window.
    byName_.emplace(name, control.get());
    order_.push_back(control.get());
    owned_.push_back(std::move(control));
}

void Window::changed() const {
    if (view_) {
        view_();
    }
}

void Window::saveDesign() {
    design_ = p_;
    for (Control* c : order_) {
        c->saveDesign();
    }
    designSaved_ = true;
}

void Window::restoreDesign() {
    p_ = design_;
    for (Control* c : order_) {
        c->restoreDesign();
    }
    changed();
}

} // namespace ziru
