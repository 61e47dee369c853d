/*
 * Tracks whether the user typed since the last commit: typing sets the mark and a commit clears it
 * before onCommit runs, so leaving commits only after an edit while Enter always commits.
 */
#include "toolkit/text_box.h"

namespace ziru {

std::vector<Property> TextBox::properties() const {
    std::vector<Property> props = propertiesAfter({"text", p_.text});
    props.push_back({"readOnly", p_.readOnly});
    props.push_back({"foreColor", foreColor()});
    props.push_back({"backColor", backColor()});
    return props;
}

UserResult TextBox::userType(std::string_view text) {
    if (p_.readOnly) {
        return UserResult::Unavailable;
    }
    return act([&] {
        edited_ = true;
        setText(std::string(text));
    });
}

UserResult TextBox::userEnter() {
    return act([this] { commit(); });
}

UserResult TextBox::userLeave() {
    // Leaving an untouched field reports Done without running onCommit.
    if (!edited_) {
        return UserResult::Done;
    }
    return act([this] { commit(); });
}

void TextBox::restoreOwnDesign() {
    ControlWith::restoreOwnDesign();
    // Restoring the design state also drops any uncommitted edit.
    edited_ = false;
}

void TextBox::commit() {
    // The mark goes first: a handler that moves the focus must not commit twice.
    edited_ = false;
    if (onCommit) {
        onCommit();
    }
}

} // namespace ziru
