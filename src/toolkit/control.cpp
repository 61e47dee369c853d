/*
 * Holds the state every control shares and carries out user actions. act checks takesInput, then
 * runs the action through the window's application as one dispatched event. The setters call
 * changed only when a value differs, and changed calls the view hook if one is set.
 */
#include "toolkit/control.h"

#include "toolkit/application.h"
#include "toolkit/window.h"

namespace ziru {

Control::Control(const ControlInit& init)
    : window_(init.window), name_(init.name), parent_(init.parent), place_(init.place) {}

void Control::setEnabled(bool on) {
    if (common_.enabled != on) {
        common_.enabled = on;
        changed();
    }
}

void Control::setVisible(bool on) {
    if (common_.visible != on) {
        common_.visible = on;
        changed();
    }
}

void Control::setToolTip(std::string text) {
    if (common_.toolTip != text) {
        common_.toolTip = std::move(text);
        changed();
    }
}

bool Control::takesInput() const {
    // Walks from the control up through its containers; any disabled or hidden one refuses input
    // before the window is asked.
    for (const Control* c = this; c; c = c->parent()) {
        if (!c->enabled() || !c->visible()) {
            return false;
        }
    }
    return window_.takesInput();
}

std::vector<Property> Control::properties() const {
    return {
        {"enabled", common_.enabled}, {"visible", common_.visible}, {"tooltip", common_.toolTip}};
}

std::vector<Property> Control::propertiesAfter(Property first) const {
    std::vector<Property> props{std::move(first)};
    // The call is qualified as Control:: so that the base list is used even when a subclass
    // overrides properties().
    for (Property& p : Control::properties()) {
        props.push_back(std::move(p));
    }
    return props;
}

void Control::saveDesign() {
    commonDesign_ = common_;
    saveOwnDesign();
}

void Control::restoreDesign() {
    common_ = commonDesign_;
    restoreOwnDesign();
    changed();
}

void Control::changed() const {
    if (view_) {
        view_();
    }
}

UserResult Control::userRightClick() {
    if (!onRightClick) {
        return UserResult::NotApplicable;
    }
    return act(onRightClick);
}

UserResult Control::act(const std::function<void()>& action) {
    if (!takesInput()) {
        return UserResult::Unavailable;
    }
    window_.application().dispatch(action);
    return UserResult::Done;
}

} // namespace ziru
