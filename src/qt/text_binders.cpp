// Text fields and labels.

#include "qt/binders.h"
#include "toolkit/dialog_text.h"

#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>

namespace ziru {

namespace {

Qt::Alignment toQt(Align align) {
    switch (align) {
    case Align::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case Align::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        break;
    }
    return Qt::AlignRight | Qt::AlignVCenter;
}

QColor toQColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// The focus moved inside the window (not to a message box, a menu or
// another program), which is when a field commits on leaving.
bool leavesField(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

// Fields that show results or cannot be used have a grey background.
void syncFieldLook(QWidget& w, const TextBox& box) {
    QPalette palette = QApplication::palette(&w);
    const bool grey = box.readOnly() || !box.enabled();
    if (grey) {
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    }
    if (box.hasBackColor()) {
        palette.setColor(QPalette::Base, toQColor(box.backColor()));
    }
    if (box.hasForeColor()) {
        palette.setColor(QPalette::Text, toQColor(box.foreColor()));
    }
    if (w.palette() != palette) {
        w.setPalette(palette);
    }
    const QFont font =
        box.monospace() ? QFontDatabase::systemFont(QFontDatabase::FixedFont) : QFont();
    if (w.font() != font) {
        w.setFont(font);
    }
}

class FieldEdit : public QLineEdit {
public:
    FieldEdit(TextBox& box, QWidget* parent) : QLineEdit(parent), box_(box) {
        connect(this, &QLineEdit::textEdited, this, [this](const QString& text) {
            box_.userType(toStdString(text));
            sync();
        });
        attachView(box_, *this, [this] { sync(); });
    }

    void sync() {
        const QSignalBlocker block(this);
        const QString text = toQString(box_.text());
        if (this->text() != text) {
            setText(text);
        }
        setReadOnly(box_.readOnly());
        setAlignment(toQt(box_.align()));
        syncFieldLook(*this, box_);
        syncCommon(*this, box_);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
            box_.userEnter();
            sync();
            focusNextChild(); // Enter commits and moves on
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (leavesField(event->reason())) {
            box_.userLeave();
        }
    }

private:
    TextBox& box_;
};

class MultiLineEdit : public QPlainTextEdit {
public:
    MultiLineEdit(TextBox& box, QWidget* parent) : QPlainTextEdit(parent), box_(box) {
        connect(this, &QPlainTextEdit::textChanged, this,
                [this] { box_.userType(toStdString(toPlainText())); });
        attachView(box_, *this, [this] { sync(); });
    }

    void sync() {
        const QSignalBlocker block(this);
        const QString text = toQString(plainLineBreaks(box_.text()));
        if (toPlainText() != text) {
            setPlainText(text);
        }
        setReadOnly(box_.readOnly());
        syncFieldLook(*this, box_);
        syncCommon(*this, box_);
    }

protected:
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        if (leavesField(event->reason())) {
            box_.userLeave();
        }
    }

private:
    TextBox& box_;
};

class ClickLabel : public QLabel {
public:
    ClickLabel(Label& label, QWidget* parent) : QLabel(parent), label_(label) {
        setTextFormat(Qt::PlainText);
        attachView(label_, *this, [this] { sync(); });
    }

    void sync() {
        const QString caption = toQString(plainLineBreaks(label_.caption()));
        if (text() != caption) {
            setText(caption);
        }
        setAlignment(toQt(label_.align()));
        QPalette palette = QApplication::palette(this);
        if (label_.hasForeColor()) {
            palette.setColor(QPalette::WindowText, toQColor(label_.foreColor()));
        }
        if (label_.hasBackColor()) {
            palette.setColor(QPalette::Window, toQColor(label_.backColor()));
        }
        setAutoFillBackground(label_.hasBackColor());
        if (this->palette() != palette) {
            setPalette(palette);
        }
        syncCommon(*this, label_);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        label_.userClick();
    }

private:
    Label& label_;
};

} // namespace

QWidget* bindTextBox(TextBox& box, QWidget* parent) {
    if (box.multiLine()) {
        return new MultiLineEdit(box, parent);
    }
    return new FieldEdit(box, parent);
}

QWidget* bindLabel(Label& label, QWidget* parent) {
    return new ClickLabel(label, parent);
}

} // namespace ziru
