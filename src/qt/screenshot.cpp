#include "qt/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>

namespace ziru {

bool saveScreenshot(QWidget& view, const QString& path) {
    // Let pending layouts, resizes and the redraws they cause happen first.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return view.grab().save(path, "PNG");
}

} // namespace ziru
