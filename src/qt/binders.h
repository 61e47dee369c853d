#pragma once
// One binder per kind of control: each creates the control's widget under
// `parent` and keeps the two in step. Code changes reach the widget through
// the control's view hook, with the widget's signals blocked, so nothing
// echoes back; what the user does reaches the control as its user action,
// after which the widget is set again from the control (a refused action or
// a handler's change shows at once).

#include "toolkit/controls.h"

#include <QWidget>

namespace ziru {

QWidget* bindTextBox(TextBox& box, QWidget* parent);
QWidget* bindLabel(Label& label, QWidget* parent);
QWidget* bindButton(Button& button, QWidget* parent);
QWidget* bindCheckBox(CheckBox& box, QWidget* parent);
QWidget* bindOptionButton(OptionButton& option, QWidget* parent);
QWidget* bindComboBox(ComboBox& combo, QWidget* parent);
QWidget* bindScrollBar(HScrollBar& scroll, QWidget* parent);
QWidget* bindFrame(Frame& frame, QWidget* parent);

// The width of a one-line field (in pixels of its screen) that shows
// `digits` digits with a sign and a decimal point whole, in its own font.
int fieldWidthFor(const QWidget& field, int digits);

// Visible, enabled and tooltip, which every control has.
void syncCommon(QWidget& widget, const Control& control);

// Names the widget after the control, installs `sync` as the control's view,
// runs it once, and removes it when the widget goes.
void attachView(Control& control, QWidget& widget, std::function<void()> sync);

QString toQString(std::string_view text);
std::string toStdString(const QString& text);

} // namespace ziru
