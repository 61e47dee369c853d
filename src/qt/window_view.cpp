#include "qt/window_view.h"

#include "qt/binders.h"
#include "qt/qt_host.h"
#include "qt/twips.h"
#include "qt/window_layout.h"
#include "toolkit/application.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>

namespace ziru {

WindowView::WindowView(Window& window, QtHost& host) : window_(window), host_(host) {
    setObjectName(toQString(window_.name()));
    setCentralWidget(buildWindowBody(window_));
    if (!window_.menus().empty()) {
        buildMenus(window_, *menuBar());
    }
    window_.setView([this] { sync(); });
    sync();
}

WindowView::~WindowView() {
    window_.setView(nullptr);
}

void WindowView::sync() {
    syncing_ = true;
    const QString caption = toQString(window_.caption());
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    const QPoint place(twipsToPixels(window_.left(), *this), twipsToPixels(window_.top(), *this));
    if (pos() != place) {
        move(place);
    }
    QSize size(twipsToPixels(window_.width(), *this), twipsToPixels(window_.height(), *this));
    if (!isVisible()) {
        // It opens as large as its content likes, within the screen; the
        // user may then make it smaller, down to what the layout needs.
        refreshLayouts();
        size = size.expandedTo(sizeHint()).boundedTo(room());
    }
    size = size.expandedTo(minimumSizeHint());
    if (this->size() != size) {
        resize(size);
    }
    setWindowModality(window_.modal() ? Qt::ApplicationModal : Qt::NonModal);
    syncing_ = false;
}

void WindowView::refreshLayouts() {
    // Innermost first: each layout then measures its children afresh.
    const QList<QLayout*> layouts = centralWidget()->findChildren<QLayout*>();
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
        (*it)->activate();
    }
    centralWidget()->updateGeometry();
}

QSize WindowView::room() const {
    const QScreen* screen = this->screen();
    if (!screen) {
        return QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    // The frame the window manager adds: known once the window is shown,
    // else a title bar of the style's height.
    QSize frame = frameGeometry().size() - size();
    if (!isVisible()) {
        frame = QSize(0, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    }
    return screen->availableGeometry().size() - frame;
}

void WindowView::closeEvent(QCloseEvent* event) {
    // The toolkit decides: closing unloads the window, which hides this view.
    event->ignore();
    window_.application().userClose(window_);
}

void WindowView::keyPressEvent(QKeyEvent* event) {
    // Escape reaches the window when no control wanted it, as in a dialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && window_.modal()) {
        window_.application().userClose(window_);
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void WindowView::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && window_.visible()) {
        host_.viewActivated(*this);
    }
}

void WindowView::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    userGeometry();
}

void WindowView::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    userGeometry();
}

void WindowView::userGeometry() {
    if (syncing_ || !isVisible()) {
        return;
    }
    const double tpp = twipsPerPixel(*this);
    window_.userGeometry(x() * tpp, y() * tpp, width() * tpp, height() * tpp);
}

} // namespace ziru
