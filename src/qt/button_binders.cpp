// Push buttons, check boxes and option buttons.

#include "qt/binders.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace ziru {

namespace {

void syncText(QAbstractButton& w, const std::string& caption) {
    const QString text = toQString(caption);
    if (w.text() != text) {
        w.setText(text);
    }
}

} // namespace

QWidget* bindButton(Button& button, QWidget* parent) {
    auto* w = new QPushButton(parent);
    w->setAutoDefault(false); // Enter belongs to the fields
    auto sync = [w, &button] {
        syncText(*w, button.caption());
        syncCommon(*w, button);
    };
    QObject::connect(w, &QPushButton::clicked, w, [&button] { button.userClick(); });
    attachView(button, *w, sync);
    return w;
}

QWidget* bindCheckBox(CheckBox& box, QWidget* parent) {
    auto* w = new QCheckBox(parent);
    auto sync = [w, &box] {
        const QSignalBlocker block(w);
        syncText(*w, box.caption());
        w->setChecked(box.value() != 0);
        syncCommon(*w, box);
    };
    QObject::connect(w, &QCheckBox::clicked, w, [&box, sync] {
        box.userClick();
        sync();
    });
    attachView(box, *w, sync);
    return w;
}

QWidget* bindOptionButton(OptionButton& option, QWidget* parent) {
    auto* w = new QRadioButton(parent);
    // The toolkit keeps the groups exclusive; Qt would group by parent widget.
    w->setAutoExclusive(false);
    auto sync = [w, &option] {
        const QSignalBlocker block(w);
        syncText(*w, option.caption());
        w->setChecked(option.value());
        syncCommon(*w, option);
    };
    QObject::connect(w, &QRadioButton::clicked, w, [&option, sync] {
        option.userClick();
        sync();
    });
    attachView(option, *w, sync);
    return w;
}

} // namespace ziru
