#pragma once
// A top-level window: its name, caption, place and size in twips, menu bar
// and controls. A window presenter (a plain class in ui/) owns one, adds its
// controls in steps, keeps typed references to them and sets their handlers.
// Every control is registered under its name; names are unique per window.
//
// Life cycle, as the Application runs it: load (onLoad, from the design state)
// -> show, modal or not -> hide -> unload (onUnload, then back to the design
// state, so the next load starts afresh). onActivate runs when the window
// becomes the active window (see Application).

#include "toolkit/control.h"
#include "toolkit/menu.h"
#include "toolkit/option_button.h"

#include <map>
#include <memory>

namespace ziru {

class Application;

struct WindowProps {
    std::string caption;
    double left = 0, top = 0, width = 6000, height = 4000; // twips

    bool operator==(const WindowProps&) const = default;
};

class Window {
public:
    Window(Application& app, std::string name);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Application& application() const { return app_; }
    const std::string& name() const { return name_; }

    const std::string& caption() const { return p_.caption; }
    void setCaption(std::string caption);
    double left() const { return p_.left; }
    double top() const { return p_.top; }
    double width() const { return p_.width; }
    double height() const { return p_.height; }
    void move(double left, double top);
    void resize(double width, double height);

    bool loaded() const { return loaded_; }
    bool visible() const { return visible_; }
    bool modal() const { return modal_; }
    // Shown and not under a modal window.
    bool takesInput() const;

    // Controls at window level, in a frame or picture, and members of
    // indexed groups ("HorizShift(0)").
    template <class T>
    T& add(std::string name, Place place = {}) {
        return create<T>(ControlInit{*this, std::move(name), nullptr, place});
    }
    template <class T>
    T& add(std::string name, Control& parent, Place place = {}) {
        return create<T>(ControlInit{*this, std::move(name), &parent, place});
    }
    template <class T>
    T& add(std::string name, int index, Control* parent, Place place = {}) {
        return create<T>(ControlInit{*this, indexedName(name, index), parent, place});
    }
    OptionGroup& addOptionGroup(std::string name);
    Menu& addMenu(std::string name, std::string caption);

    // Creates and registers a control; the name must be new in this window.
    template <class T, class... Args>
    T& create(const ControlInit& init, Args&&... args) {
        auto control = std::make_unique<T>(init, std::forward<Args>(args)...);
        T& ref = *control;
        adopt(std::move(control));
        return ref;
    }

    Control* find(std::string_view name) const;
    template <class T>
    T* find(std::string_view name) const {
        return dynamic_cast<T*>(find(name));
    }
    // Every control and menu entry, in the order they were added.
    const std::vector<Control*>& controls() const { return order_; }
    const std::vector<Menu*>& menus() const { return menus_; }
    OptionGroup* optionGroup(std::string_view name) const;

    std::function<void()> onLoad, onUnload, onActivate;

    void load();
    void show();
    void showModal();
    void hide();
    void unload();

    // The user moved or resized the window (twips).
    void userGeometry(double left, double top, double width, double height);

    // A backend's hook, called after the caption, place or size changed.
    void setView(std::function<void()> view) { view_ = std::move(view); }

private:
    friend class Application;
    void adopt(std::unique_ptr<Control> control);
    void changed() const;
    void saveDesign();
    void restoreDesign();

    Application& app_;
    std::string name_;
    WindowProps p_, design_;
    bool designSaved_ = false;
    bool loaded_ = false, visible_ = false, modal_ = false;
    std::vector<std::unique_ptr<Control>> owned_;
    std::vector<Control*> order_;
    std::map<std::string, Control*, std::less<>> byName_;
    std::vector<Menu*> menus_;
    std::vector<std::unique_ptr<OptionGroup>> groups_;
    std::function<void()> view_;
};

} // namespace ziru
