#include "qt/qt_dialogs.h"

#include "qt/binders.h"
#include "toolkit/dialog_text.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>

namespace ziru {

namespace {

// A box that opens while a scroll bar's arrow or trough is held takes the
// mouse: the bar never sees the button go up and keeps stepping under the
// box, one recomputation (and box) per step. The click that opened the box
// has done its one step; it ends here. A bar that is not held ignores the
// release.
void releaseHeldSliders() {
    const QList<QWidget*> widgets = QApplication::allWidgets();
    for (QWidget* w : widgets) {
        if (auto* slider = qobject_cast<QAbstractSlider*>(w)) {
            const QPointF inside(0, 0);
            QMouseEvent release(QEvent::MouseButtonRelease, inside, slider->mapToGlobal(inside),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &release);
        }
    }
}

int showBox(std::string_view text, QMessageBox::StandardButtons buttons) {
    releaseHeldSliders();
    QMessageBox box(QMessageBox::NoIcon, QString(), toQString(plainLineBreaks(text)), buttons,
                    QApplication::activeWindow());
    return box.exec();
}

} // namespace

void QtDialogs::message(std::string_view text) {
    showBox(text, QMessageBox::Ok);
}

bool QtDialogs::ask(std::string_view text) {
    return showBox(text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

std::string QtDialogs::chooseFile(FileMode mode, std::string_view filter, std::string_view title) {
    QWidget* parent = QApplication::activeWindow();
    const QString caption = toQString(title);
    const QString filters = qtFileFilter(filter);
    const QString path =
        mode == FileMode::Save
            ? QFileDialog::getSaveFileName(parent, caption, QString(), filters, nullptr,
                                           QFileDialog::DontConfirmOverwrite)
            : QFileDialog::getOpenFileName(parent, caption, QString(), filters);
    return toStdString(path);
}

QString qtFileFilter(std::string_view filter) {
    QStringList entries;
    for (const FileFilterEntry& e : parseFileFilter(filter)) {
        QStringList patterns;
        for (const std::string& p : e.patterns) {
            patterns << toQString(p);
        }
        QString entry = toQString(e.description);
        if (!entry.contains('(')) {
            entry += " (" + patterns.join(' ') + ")";
        }
        entries << entry;
    }
    return entries.join(";;");
}

} // namespace ziru
