#pragma once
// The Qt window of a toolkit Window, built from the window's own description:
// its menus, and its controls laid out as the controls' places say (columns
// of frames at window level; a label | field | unit grid in each frame).

#include "toolkit/window.h"

#include <QMainWindow>

namespace ziru {

class QtHost;

class WindowView : public QMainWindow {
public:
    WindowView(Window& window, QtHost& host);
    ~WindowView() override;

    Window& window() const { return window_; }
    // Caption, place and size from the window (twips to pixels). A window
    // opens at least as large as its content likes, within the screen's free
    // area (without the task bar) if the layout allows; never smaller than
    // the layout needs.
    void sync();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void userGeometry();
    // A hidden window's content may have changed since its last layout, whose
    // size hints Qt would still answer with until the event loop runs.
    void refreshLayouts();
    // The largest size that fits the free area of the window's screen.
    QSize room() const;

    Window& window_;
    QtHost& host_;
    bool syncing_ = false;
};

} // namespace ziru
