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
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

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

// A one-line field. A text wider than the field is never cut silently: while
// the field does not have the focus it shows the text elided ("…") and the
// whole text in its tooltip; with the focus (to edit, select or copy) it
// holds the whole text.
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
        const QString shown = focused_ ? text : elided(text);
        if (this->text() != shown) {
            setText(shown);
        }
        setReadOnly(box_.readOnly());
        // Results are not a stop of the Tab key; a click still selects them.
        setFocusPolicy(box_.readOnly() ? Qt::ClickFocus : Qt::StrongFocus);
        setAlignment(toQt(box_.align()));
        syncFieldLook(*this, box_);
        syncCommon(*this, box_);
        if (shown != text) {
            const QString tip = toQString(box_.toolTip());
            setToolTip(tip.isEmpty() ? text : text + "\n" + tip);
        }
    }

protected:
    void focusInEvent(QFocusEvent* event) override {
        focused_ = true;
        sync(); // the whole text, before the cursor is placed in it
        QLineEdit::focusInEvent(event);
    }

    void resizeEvent(QResizeEvent* event) override {
        QLineEdit::resizeEvent(event);
        sync();
    }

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
        focused_ = false;
        QLineEdit::focusOutEvent(event);
        if (leavesField(event->reason())) {
            box_.userLeave();
        }
        sync();
    }

private:
    // `text` as it fits the field's text area, elided at its end if need be.
    QString elided(const QString& text) const {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect area = style()
                               ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                               .marginsRemoved(textMargins());
        // QLineEdit keeps a margin of two pixels at each side of its text.
        const int room = area.width() - 4;
        const QFontMetrics metrics = fontMetrics();
        if (room <= 0 || metrics.horizontalAdvance(text) <= room) {
            return text;
        }
        return metrics.elidedText(text, Qt::ElideRight, room);
    }

    TextBox& box_;
    bool focused_ = false;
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
            updateGeometry();
        }
        setReadOnly(box_.readOnly());
        syncFieldLook(*this, box_);
        syncCommon(*this, box_);
    }

    // A text laid out in lines (in a fixed-width font) asks for its longest
    // line and all its lines, with a line to spare for the document's own
    // margins, so that it is not wrapped mid-phrase; the window holding it
    // stays within the screen, and the text wraps only beyond that.
    // A text in a proportional font is prose: it wraps at any width.
    QSize sizeHint() const override {
        if (!box_.monospace()) {
            return QPlainTextEdit::sizeHint();
        }
        const QFontMetrics metrics = fontMetrics();
        int widest = 0;
        const QStringList lines = toPlainText().split(u'\n');
        for (const QString& line : lines) {
            widest = std::max(widest, metrics.horizontalAdvance(line));
        }
        const int margins =
            2 * (frameWidth() + static_cast<int>(std::ceil(document()->documentMargin())));
        const QSize text(widest + margins + verticalScrollBar()->sizeHint().width() + 2,
                         static_cast<int>(lines.size() + 1) * metrics.lineSpacing() + margins);
        return text.expandedTo(QPlainTextEdit::sizeHint());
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
        const QString caption = shown(toQString(plainLineBreaks(label_.caption())));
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
    // A long run of spaces in a caption (padding that lines a unit up in a
    // fixed layout) is shown as one space: the grid lines the units up, and
    // the padding would only widen its column.
    static QString shown(QString caption) {
        static const QRegularExpression padding(QStringLiteral(" {4,}"));
        return caption.replace(padding, QStringLiteral(" "));
    }

    Label& label_;
};

} // namespace

QWidget* bindTextBox(TextBox& box, QWidget* parent) {
    if (box.multiLine()) {
        return new MultiLineEdit(box, parent);
    }
    return new FieldEdit(box, parent);
}

int fieldWidthFor(const QWidget& field, int digits) {
    const QFontMetrics metrics = field.fontMetrics();
    // Digits, a sign and a decimal point, with the margins QLineEdit keeps.
    const int text = metrics.horizontalAdvance(QString(digits, u'0')) +
                     metrics.horizontalAdvance(QStringLiteral("-.")) + 4;
    QStyleOptionFrame option;
    option.initFrom(&field);
    option.lineWidth = field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &field);
    return field.style()
        ->sizeFromContents(QStyle::CT_LineEdit, &option, QSize(text, metrics.height()), &field)
        .width();
}

QWidget* bindLabel(Label& label, QWidget* parent) {
    return new ClickLabel(label, parent);
}

} // namespace ziru
