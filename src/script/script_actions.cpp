/*
 * Carries out one parsed scenario command against the application, returning an empty string on
 * success or a sentence saying why the line failed. Dialog replies go to the recording dialogs,
 * and dump, state and clipboard each print one flushed JSON line. Activate raises a window, and
 * every other verb is aimed at a named control of a named or topmost window. When a control
 * refuses, its UserResult picks the helper that builds the reason.
 */
#include "script/script_actions.h"

#include "script/dialog_json.h"
#include "script/dump_json.h"
#include "script/state_json.h"
#include "toolkit/combo_box.h"
#include "toolkit/scroll_bar.h"
#include "toolkit/text_box.h"

namespace ziru {

namespace {

std::string quoted(std::string_view text) {
    // No escaping is done; names and verbs are shown as they stand.
    return "\"" + std::string(text) + "\"";
}

// "Main.KvText"
std::string fullName(const Control& control) {
    return control.window().name() + "." + control.name();
}

// The window a command names, or the topmost one; nullptr after setting `why`.
Window* findWindow(const Application& app, const std::string& name, std::string& why) {
    // An empty name means the topmost window; with none shown, nullptr is returned and why
    // explains it.
    if (name.empty()) {
        if (!app.topmost()) {
            why = "no window is shown";
        }
        return app.topmost();
    }
    Window* window = app.find(name);
    if (!window) {
        why = "there is no window " + quoted(name);
    }
    return window;
}

// Why a control refused a user action for want of input.
std::string whyUnavailable(const Control& control) {
    const auto* text = dynamic_cast<const TextBox*>(&control);
    // A read-only text box is reported first, before any search through parents.
    if (text && text->readOnly()) {
        return fullName(control) + " is read-only";
    }
    // Walks from the control up through its parents and names the first one that is hidden or
    // disabled, e.g. "Main.KvText lies in Frame1, which is hidden"; the control itself is checked
    // before any parent.
    for (const Control* c = &control; c; c = c->parent()) {
        const std::string who = c == &control
                                    ? fullName(control)
                                    : fullName(control) + " lies in " + c->name() + ", which";
        if (!c->visible()) {
            return who + " is hidden";
        }
        if (!c->enabled()) {
            return who + " is disabled";
        }
    }
    // Once the whole chain is visible and enabled, the window is checked: first whether it is
    // shown, then whether a modal window blocks it.
    const Window& window = control.window();
    if (!window.visible()) {
        return "window " + quoted(window.name()) + " is not shown";
    }
    if (window.application().blocked(window)) {
        return "window " + quoted(window.name()) + " is under a modal window";
    }
    // Falls back to a plain statement when none of these checks explains the refusal.
    return fullName(control) + " takes no input now";
}

std::string whyOutOfRange(const Command& command, const Control& control) {
    if (const auto* list = dynamic_cast<const ComboBox*>(&control)) {
        // With 3 entries this reads "entries 0..2"; an empty list says so instead of printing
        // "0..-1".
        const std::string entries =
            list->count() == 0 ? "it is empty" : "entries 0.." + std::to_string(list->count() - 1);
        return fullName(control) + " has no entry " + std::to_string(command.number) + " (" +
               entries + ")";
    }
    if (const auto* bar = dynamic_cast<const HScrollBar*>(&control)) {
        // A horizontal scroll bar reports its min..max range next to the rejected number.
        return std::to_string(command.number) + " lies outside the range of " + fullName(control) +
               " (" + std::to_string(bar->min()) + ".." + std::to_string(bar->max()) + ")";
    }
    return std::to_string(command.number) + " is out of range for " + fullName(control);
}

UserResult perform(const Command& command, Control& control) {
    switch (command.verb) {
    case Verb::Type:
        return control.userType(command.text);
    case Verb::Enter:
        return control.userEnter();
    case Verb::Leave:
        return control.userLeave();
    case Verb::Select:
        return control.userSelect(command.number);
    case Verb::Scroll:
        return control.userScroll(command.number);
    // Click and Menu share userClick; actOnControl has already checked which of the two fits the
    // control.
    case Verb::Click:
    case Verb::Menu:
        return control.userClick();
    case Verb::RightClick:
        return control.userRightClick();
    // Verbs that have no control action answer NotApplicable.
    default:
        return UserResult::NotApplicable;
    }
}

std::string actOnControl(const Command& command, const ScriptTarget& target) {
    std::string why;
    Window* window = findWindow(target.app, command.window, why);
    if (!window) {
        return why;
    }
    Control* control = window->find(command.control);
    if (!control) {
        return "window " + quoted(window->name()) + " has no control " + quoted(command.control);
    }
    // Menu entries are controls of kind "Menu", and click and menu are kept apart so a scenario
    // names a menu command explicitly.
    const bool isMenu = control->kind() == "Menu";
    if (command.verb == Verb::Click && isMenu) {
        return fullName(*control) + " is a menu entry: use \"menu\"";
    }
    if (command.verb == Verb::Menu && !isMenu) {
        return fullName(*control) + " is a " + std::string(control->kind()) + ", no menu entry";
    }
    // Each refusal gets its own explanation; only Done returns the empty success string.
    switch (perform(command, *control)) {
    case UserResult::Done:
        return {};
    case UserResult::NotApplicable:
        return fullName(*control) + " is a " + std::string(control->kind()) + ": " +
               quoted(verbWord(command.verb)) + " does not apply to it";
    case UserResult::Unavailable:
        return whyUnavailable(*control);
    case UserResult::OutOfRange:
        return whyOutOfRange(command, *control);
    }
    // Reached only for a UserResult value not listed above.
    return {};
}

std::string activate(const Command& command, const ScriptTarget& target) {
    std::string why;
    Window* window = findWindow(target.app, command.window, why);
    if (!window) {
        return why;
    }
    // Activation fails either because the window is hidden or because a modal window lies over it;
    // visibility decides which message is given.
    if (!target.app.activate(*window)) {
        return "window " + quoted(window->name()) +
               (window->visible() ? " is under a modal window" : " is not shown");
    }
    return {};
}

std::string dump(const Command& command, const ScriptTarget& target, std::ostream& out) {
    std::string why;
    const Window* window = findWindow(target.app, command.window, why);
    if (!window) {
        return why;
    }
    // Flushed at once so the line is out before a later scenario line can show a message box.
    out << windowJson(*window) << '\n' << std::flush;
    return {};
}

} // namespace

std::string executeCommand(const Command& command, const ScriptTarget& target, std::ostream& out) {
    switch (command.verb) {
    case Verb::Activate:
        return activate(command, target);
    case Verb::Answer:
        // Answer and File only hand their value to the recording dialogs, so they never fail here.
        target.dialogs.queueAnswer(command.yes);
        return {};
    case Verb::File:
        target.dialogs.queueFile(command.text);
        return {};
    case Verb::Dump:
        return dump(command, target, out);
    case Verb::State:
        // State and clipboard print whatever window is shown, so they need no window lookup.
        out << stateJson(target.state) << '\n' << std::flush;
        return {};
    case Verb::Clipboard:
        out << clipboardJson(target.host.clipboardText()) << '\n' << std::flush;
        return {};
    default:
        // Every other verb is a user action on a control.
        return actOnControl(command, target);
    }
}

} // namespace ziru
