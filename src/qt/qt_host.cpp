/*
 * Carries out the toolkit's requests on the desktop. It keeps one WindowView per Window, made at
 * first show and reused. Modal windows run in nested event loops keyed by window. Delayed tasks
 * are coalesced per key with single-shot timers. Popups, the clipboard and picture output are
 * passed to Qt. requested_ holds the view the program last raised, and activations of other views
 * are ignored while it is shown. InputWatch, filtering the whole application, clears it on any
 * mouse or key press. forgetWindow drops a window's view, its loop and any such request.
 */
#include "qt/qt_host.h"

#include "qt/binders.h"
#include "qt/picture_files.h"
#include "qt/qt_surface.h"
#include "toolkit/application.h"
#include "toolkit/menu.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QMenu>

namespace ziru {

QtHost::QtHost() {
    // The toolkit decides when the program ends (see Application::userClose).
    QApplication::setQuitOnLastWindowClosed(false);
    // A filter on the application object sees the events of every object; the destructor removes
    // it.
    QCoreApplication::instance()->installEventFilter(&inputWatch_);
}

QtHost::~QtHost() {
    QCoreApplication::instance()->removeEventFilter(&inputWatch_);
}

std::unique_ptr<Surface> QtHost::createSurface() {
    return std::make_unique<QtSurface>();
}

NumberLocale QtHost::Numbers() const {
    return UserNumbers();
}

void QtHost::showWindow(Window& window) {
    // operator[] adds an empty entry the first time, which the next line fills.
    auto& view = views_[&window];
    if (!view) {
        view = std::make_unique<WindowView>(window, *this);
    }
    view->sync();
    view->show();
    request(*view);
}

void QtHost::hideWindow(Window& window) {
    if (WindowView* v = view(window)) {
        v->hide();
    }
    // Quitting the window's loop lets runModal return.
    if (auto it = loops_.find(&window); it != loops_.end()) {
        it->second->quit();
    }
}

void QtHost::raiseWindow(Window& window) {
    // A window the user activated is in front already; asking again would
    // only echo the activation back.
    WindowView* v = view(window);
    if (v && !v->isActiveWindow()) {
        request(*v);
    }
}

void QtHost::runModal(Window& window) {
    // Only hideWindow quits the loop, so a hidden window returns at once instead of blocking.
    if (!window.visible()) {
        return;
    }
    QEventLoop loop;
    loops_[&window] = &loop;
    loop.exec(QEventLoop::DialogExec);
    loops_.erase(&window);
}

void QtHost::quit() {
    QCoreApplication::exit(0);
}

void QtHost::forgetWindow(Window& window) {
    // Cleared before the view is erased, so requested_ never points to a destroyed view.
    if (requested_ && &requested_->window() == &window) {
        requested_ = nullptr;
    }
    views_.erase(&window);
    loops_.erase(&window);
}

void QtHost::coalesce(const void* key, std::chrono::milliseconds delay,
                      std::function<void()> task) {
    // A second call with the same key replaces the task and restarts the timer. Calls 100 ms then
    // 50 ms apart with a 200 ms delay run only the last task, 200 ms after the last call.
    Pending& p = pending_[key];
    p.task = std::move(task);
    if (!p.timer) {
        p.timer = std::make_unique<QTimer>();
        p.timer->setSingleShot(true);
        QObject::connect(p.timer.get(), &QTimer::timeout, p.timer.get(),
                         [this, key] { runPending(key); });
    }
    p.timer->start(delay);
}

void QtHost::runPending(const void* key) {
    auto it = pending_.find(key);
    if (it == pending_.end() || !it->second.task) {
        return;
    }
    // The task is moved out and cleared before it runs, so it may coalesce the same key again, and
    // a timeout with no new task does nothing.
    std::function<void()> task = std::move(it->second.task);
    it->second.task = nullptr;
    task();
}

void QtHost::viewActivated(WindowView& view) {
    // Activations of other views are ignored while the program's own request is still visible.
    if (requested_ && requested_ != &view && requested_->isVisible()) {
        return;
    }
    requested_ = nullptr;
    view.window().application().activate(view.window());
}

void QtHost::request(WindowView& view) {
    requested_ = &view;
    view.raise();
    view.activateWindow();
}

bool QtHost::InputWatch::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) {
        host_.requested_ = nullptr;
    }
    // Returns false, so the event is still delivered normally.
    return false;
}

WindowView* QtHost::view(const Window& window) const {
    auto it = views_.find(&window);
    return it == views_.end() ? nullptr : it->second.get();
}

void QtHost::popupMenu(Menu& menu) {
    // Built afresh for each popup: the entries stay bound to their place in
    // the menu bar, if they have one.
    QMenu popup(QApplication::activeWindow());
    for (Menu* entry : menu.entries()) {
        if (!entry->visible()) {
            continue;
        }
        // A "-" caption stands for a separator.
        if (entry->caption() == "-") {
            popup.addSeparator();
            continue;
        }
        QAction* action = popup.addAction(toQString(entry->caption()));
        action->setObjectName(toQString(entry->name()));
        action->setEnabled(entry->enabled());
        // The connection uses the action as its context, so it ends with the popup.
        QObject::connect(action, &QAction::triggered, action, [entry] { entry->userClick(); });
    }
    // exec blocks at the cursor until an entry is chosen or the menu is dismissed.
    popup.exec(QCursor::pos());
}

void QtHost::setClipboardText(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

std::optional<std::string> QtHost::savePictures(const PictureStack& pictures,
                                                const std::string& path) {
    return writePictureFile(pictures, path);
}

std::optional<std::string> QtHost::printPictures(const PictureStack& pictures,
                                                 const std::string& title) {
    return printPicturesAsked(pictures, title);
}

} // namespace ziru
