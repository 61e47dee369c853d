#pragma once
// `ziru --screenshot FILE [--window NAME]`: a window rendered to PNG.

#include <QString>
#include <QWidget>

namespace ziru {

// Lays `view` out, renders it as the screen would show it (at the screen's
// pixel ratio) and writes it to `path` as PNG. False when it cannot be written.
bool saveScreenshot(QWidget& view, const QString& path);

} // namespace ziru
