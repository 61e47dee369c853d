// Drop-down lists, scroll bars and frames.

#include "qt/binders.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <memory>

namespace ziru {

namespace {

// The narrowest a list can be: a short entry ("Auto", "3S 1P") shows whole.
constexpr int kListMinimumCharacters = 6;

} // namespace

QWidget* bindComboBox(ComboBox& combo, QWidget* parent) {
    auto* w = new QComboBox(parent);
    // The layout gives a list its width (the frame's field width or the
    // columns it spans), whatever its entries: with AdjustToContents Qt would
    // also resize the list to its entries from a timer after every refill,
    // behind the layout's back, so the width would depend on when the window
    // was drawn. The open list is as wide as its longest entry.
    w->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    w->setMinimumContentsLength(kListMinimumCharacters);
    auto filled = std::make_shared<uint64_t>(~uint64_t{0}); // revision of the entries shown
    auto sync = [w, &combo, filled] {
        const QSignalBlocker block(w);
        if (*filled != combo.itemsRevision()) {
            w->clear();
            for (const std::string& item : combo.items()) {
                w->addItem(toQString(item));
            }
            *filled = combo.itemsRevision();
            w->view()->setMinimumWidth(w->view()->sizeHintForColumn(0) +
                                       w->view()->verticalScrollBar()->sizeHint().width());
        }
        if (w->currentIndex() != combo.index()) {
            w->setCurrentIndex(combo.index());
        }
        syncCommon(*w, combo);
    };
    QObject::connect(w, &QComboBox::activated, w, [&combo, sync](int index) {
        combo.userSelect(index);
        sync();
    });
    attachView(combo, *w, sync);
    return w;
}

QWidget* bindScrollBar(HScrollBar& scroll, QWidget* parent) {
    auto* w = new QScrollBar(Qt::Horizontal, parent);
    w->setTracking(false); // the value changes when the thumb is let go
    w->setFocusPolicy(Qt::StrongFocus);
    auto sync = [w, &scroll] {
        const QSignalBlocker block(w);
        w->setRange(std::min(scroll.min(), scroll.max()), std::max(scroll.min(), scroll.max()));
        w->setInvertedAppearance(scroll.min() > scroll.max());
        w->setInvertedControls(scroll.min() > scroll.max());
        w->setSingleStep(scroll.smallChange());
        w->setPageStep(scroll.largeChange());
        w->setValue(scroll.value());
        syncCommon(*w, scroll);
    };
    QObject::connect(w, &QScrollBar::valueChanged, w, [&scroll, sync](int value) {
        scroll.userScroll(value);
        sync();
    });
    attachView(scroll, *w, sync);
    return w;
}

QWidget* bindFrame(Frame& frame, QWidget* parent) {
    auto* w = new QGroupBox(parent);
    auto sync = [w, &frame] {
        const QString title = toQString(frame.caption());
        if (w->title() != title) {
            w->setTitle(title);
        }
        syncCommon(*w, frame);
    };
    attachView(frame, *w, sync);
    return w;
}

} // namespace ziru
