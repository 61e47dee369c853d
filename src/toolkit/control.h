#pragma once
// The base of every control: its registered name, the properties all controls
// share, its place in the window's layout, the user actions a backend or a
// scenario can perform on it, and the hook through which a backend follows it.
//
// Two ways to change a control: from code (setters, used by the window
// presenters) and as the user (the `user...` actions, used by the Qt backend,
// the scenario runner and tests). A user action is refused when the control
// cannot take input: disabled, hidden, inside a disabled or hidden container,
// or in a window that is not shown or sits under a modal window.

#include "core/plot_types.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ziru {

class Control;
class Window;

// Where a control sits. Inside a frame: a cell of the frame's grid (label |
// field | unit, as many column triples as the frame needs). At window level:
// `column` picks a column of the window, left to right, and `row` the place
// down that column; controls sharing a column and a row sit side by side.
// Column kFooterColumn is a strip along the bottom of the window.
struct Place {
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    bool grows = false; // takes the extra space when the window grows
};

inline constexpr int kFooterColumn = -1;

// Text alignment of labels and text fields.
enum class Align { Left, Center, Right };

// A property as the scenario runner and tests read it.
using PropertyValue = std::variant<bool, int, std::string, std::vector<std::string>, Rgb>;

struct Property {
    std::string name;
    PropertyValue value;
};

// What became of a user action.
enum class UserResult {
    Done,
    NotApplicable, // this kind of control has no such action
    Unavailable,   // the control cannot take input now
    OutOfRange,    // no such list entry or scroll position
};

// What a window needs to create a control.
struct ControlInit {
    Window& window;
    std::string name;
    Control* parent = nullptr; // a frame or a picture; nullptr = the window
    Place place;
};

class Control {
public:
    explicit Control(const ControlInit& init);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The registered name, with its index for a member of a group ("OptionProp(1)").
    const std::string& name() const { return name_; }
    // "TextBox", "Label", "Button", ...
    virtual std::string_view kind() const = 0;
    Window& window() const { return window_; }
    Control* parent() const { return parent_; }
    const Place& place() const { return place_; }

    bool enabled() const { return common_.enabled; }
    void setEnabled(bool on);
    bool visible() const { return common_.visible; }
    void setVisible(bool on);
    const std::string& toolTip() const { return common_.toolTip; }
    void setToolTip(std::string text);

    // Enabled and visible, and so are its containers, and its window is shown
    // and not blocked by a modal window.
    bool takesInput() const;

    // The properties that apply to this kind, in a fixed order, for dumps.
    virtual std::vector<Property> properties() const;

    virtual UserResult userClick() { return UserResult::NotApplicable; }
    // Replaces the text as typing does; marks the field edited.
    virtual UserResult userType(std::string_view) { return UserResult::NotApplicable; }
    virtual UserResult userEnter() { return UserResult::NotApplicable; }
    // The focus leaves the control.
    virtual UserResult userLeave() { return UserResult::NotApplicable; }
    virtual UserResult userSelect(int) { return UserResult::NotApplicable; }
    virtual UserResult userScroll(int) { return UserResult::NotApplicable; }
    // The secondary (right) button clicked on the control: runs onRightClick.
    UserResult userRightClick();

    // What a right-click does; none: the platform's own context menu.
    std::function<void()> onRightClick;

    // A backend's hook, called after any property changed.
    void setView(std::function<void()> view) { view_ = std::move(view); }

    // The state at design time is kept when the window first loads and comes
    // back when it is unloaded, as a freshly loaded window starts from it.
    void saveDesign();
    void restoreDesign();

protected:
    // Tells the view that a property changed.
    void changed() const;
    // Runs a user action as one event of the program (see Application::dispatch).
    UserResult act(const std::function<void()>& action);
    // `first` (the text or caption), then the properties every control has.
    std::vector<Property> propertiesAfter(Property first) const;

    virtual void saveOwnDesign() {}
    virtual void restoreOwnDesign() {}

private:
    struct Common {
        bool enabled = true;
        bool visible = true;
        std::string toolTip;
    };

    Window& window_;
    std::string name_;
    Control* parent_;
    Place place_;
    Common common_, commonDesign_;
    std::function<void()> view_;
};

// A control whose own properties sit in one struct, so that the design state
// is a copy of it.
template <class Props>
class ControlWith : public Control {
public:
    using Control::Control;

protected:
    void saveOwnDesign() override { design_ = p_; }
    void restoreOwnDesign() override { p_ = design_; }

    // Sets a property and tells the view when it changed.
    template <class T, class U>
    void set(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            changed();
        }
    }

    Props p_;

private:
    Props design_;
};

} // namespace ziru
