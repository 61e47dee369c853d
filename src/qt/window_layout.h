#pragma once
// Builds the widgets of a window's controls and lays them out.

#include "toolkit/window.h"

#include <QMenuBar>
#include <QWidget>

namespace ziru {

// The central widget of `window`: its window-level controls in columns (the
// footer strip below them), frames with their grids, pictures with their
// markers. Widgets are created in tab order: down each column, left column
// first; inside a frame down each caption | field | unit triple, row by row.
QWidget* buildWindowBody(Window& window);

// The window's menus on `bar`.
void buildMenus(const Window& window, QMenuBar& bar);

} // namespace ziru
