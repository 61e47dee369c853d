// Drop-down lists, scroll bars and frames.

#include "qt/binders.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <memory>

namespace ziru {

namespace {

// The narrowest a list can be: a short entry ("Auto", "3S 1P") shows whole.
constexpr int kListMinimumCharacters = 6;

// A drop-down list as wide as its longest entry (or the room the layout gives
// it), measured when its entries change. Qt's AdjustToContents would also
// resize the list to its entries from a timer after every refill, behind the
// layout's back, so that its width depended on when the window was drawn.
class ListBox : public QComboBox {
public:
    explicit ListBox(QWidget* parent) : QComboBox(parent) {
        setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        setMinimumContentsLength(kListMinimumCharacters);
    }

    void fill(const std::vector<std::string>& items) {
        clear();
        int widest = 0;
        for (const std::string& item : items) {
            const QString text = toQString(item);
            addItem(text);
            widest = std::max(widest, fontMetrics().horizontalAdvance(text));
        }
        QStyleOptionComboBox option;
        initStyleOption(&option);
        entriesWidth_ =
            style()->sizeFromContents(QStyle::CT_ComboBox, &option, QSize(widest, 1), this).width();
        view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                                view()->verticalScrollBar()->sizeHint().width());
        updateGeometry();
    }

    QSize sizeHint() const override { return widened(QComboBox::sizeHint()); }
    QSize minimumSizeHint() const override { return widened(QComboBox::minimumSizeHint()); }

private:
    QSize widened(QSize size) const {
        size.setWidth(std::max(size.width(), entriesWidth_));
        return size;
    }

    int entriesWidth_ = 0;
};

} // namespace

QWidget* bindComboBox(ComboBox& combo, QWidget* parent) {
    auto* w = new ListBox(parent);
    auto filled = std::make_shared<uint64_t>(~uint64_t{0}); // revision of the entries shown
    auto sync = [w, &combo, filled] {
        const QSignalBlocker block(w);
        if (*filled != combo.itemsRevision()) {
            w->fill(combo.items());
            *filled = combo.itemsRevision();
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
