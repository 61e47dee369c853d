#include "qt/qt_dialogs.h"

#include "qt/binders.h"
#include "toolkit/dialog_text.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace ziru {

namespace {

int showBox(std::string_view text, QMessageBox::StandardButtons buttons) {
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
