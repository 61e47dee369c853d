/*
 * Shared helpers for the Qt binders: syncing tooltip, enabled state and visibility, attaching a
 * control's view hook to its widget, right-click handling, and UTF-8 string conversion.
 */
#include "qt/binders.h"

namespace ziru {

void syncCommon(QWidget& widget, const Control& control) {
    const QString tip = toQString(control.toolTip());
    // The tooltip is set only when the text differs.
    if (widget.toolTip() != tip) {
        widget.setToolTip(tip);
    }
    widget.setEnabled(control.enabled());
    // Explicitly hidden only: a child of a window not shown yet is not visible either.
    widget.setHidden(!control.visible());
}

void attachView(Control& control, QWidget& widget, std::function<void()> sync) {
    widget.setObjectName(toQString(control.name()));
    bindRightClick(control, widget);
    control.setView(sync);
    sync();
    // Once the widget is destroyed, the control's view is cleared, so the control no longer runs a
    // sync that captures this widget.
    QObject::connect(&widget, &QObject::destroyed, [&control] { control.setView(nullptr); });
}

void bindRightClick(Control& control, QWidget& widget) {
    if (!control.onRightClick) {
        return; // the platform's own context menu
    }
    widget.setContextMenuPolicy(Qt::CustomContextMenu);
    // The widget is the connection's context object, so the connection ends with the widget.
    QObject::connect(&widget, &QWidget::customContextMenuRequested, &widget,
                     [&control] { control.userRightClick(); });
}

QString toQString(std::string_view text) {
    // The explicit length means the view need not be NUL-terminated.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace ziru
