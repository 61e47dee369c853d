// Push buttons, check boxes and option buttons.

#include "qt/binders.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <algorithm>
#include <vector>

namespace ziru {

namespace {

void syncText(QAbstractButton& w, const std::string& caption) {
    const QString text = toQString(caption);
    if (w.text() != text) {
        w.setText(text);
    }
}

// An option button. The buttons of one group are one stop of the Tab key (the
// one that is on, else the first); the arrow keys move to the next or
// previous button of the group and turn it on, as on every desktop.
class OptionRadio : public QRadioButton {
public:
    OptionRadio(OptionButton& option, QWidget* parent) : QRadioButton(parent), option_(option) {
        // The toolkit keeps the groups exclusive; Qt would group by parent widget.
        setAutoExclusive(false);
        connect(this, &QRadioButton::clicked, this, [this] {
            option_.userClick();
            sync();
        });
        attachView(option_, *this, [this] { sync(); });
    }

    void sync() {
        const QSignalBlocker block(this);
        syncText(*this, option_.caption());
        setChecked(option_.value());
        syncTabStops();
        syncCommon(*this, option_);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        const int key = event->key();
        if (!option_.group() || (key != Qt::Key_Left && key != Qt::Key_Up && key != Qt::Key_Right &&
                                 key != Qt::Key_Down)) {
            QRadioButton::keyPressEvent(event);
            return;
        }
        const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
        if (OptionButton* next = neighbour(forward)) {
            if (auto* w = window()->findChild<QWidget*>(toQString(next->name()))) {
                w->setFocus(Qt::TabFocusReason);
            }
            next->userClick();
        }
    }

private:
    // The one Tab stop of the group moves with the button that is on.
    void syncTabStops() {
        const OptionGroup* group = option_.group();
        if (!group) {
            setFocusPolicy(Qt::StrongFocus);
            return;
        }
        const int selected = group->selected();
        for (const auto& [index, button] : group->buttons()) {
            const bool stop =
                selected < 0 ? button == group->buttons().begin()->second : index == selected;
            QWidget* w = button == &option_
                             ? this
                             : window()->findChild<QWidget*>(toQString(button->name()));
            if (w) {
                w->setFocusPolicy(stop ? Qt::StrongFocus : Qt::ClickFocus);
            }
        }
    }

    // The next (or previous) button of the group that takes input, round
    // the end; nullptr when there is no other.
    OptionButton* neighbour(bool forward) const {
        std::vector<OptionButton*> ring;
        for (const auto& [index, button] : option_.group()->buttons()) {
            if (button == &option_ || button->takesInput()) {
                ring.push_back(button);
            }
        }
        if (!forward) {
            std::reverse(ring.begin(), ring.end());
        }
        const auto self = std::find(ring.begin(), ring.end(), &option_);
        if (ring.size() < 2 || self == ring.end()) {
            return nullptr;
        }
        return std::next(self) == ring.end() ? ring.front() : *std::next(self);
    }

    OptionButton& option_;
};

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
    return new OptionRadio(option, parent);
}

} // namespace ziru
