#include "qt/window_layout.h"

#include "qt/binders.h"
#include "qt/picture_widget.h"
#include "qt/twips.h"
#include "toolkit/surface.h"

#include <QAction>
#include <QBoxLayout>
#include <QGridLayout>
#include <QMenu>
#include <algorithm>
#include <map>
#include <tuple>

namespace ziru {

namespace {

using Children = std::map<const Control*, std::vector<Control*>>;

Children childrenOf(const Window& window) {
    Children children;
    for (Control* c : window.controls()) {
        if (c->kind() != "Menu") {
            children[c->parent()].push_back(c);
        }
    }
    return children;
}

bool grows(const Control& control, const Children& children) {
    if (control.place().grows) {
        return true;
    }
    auto it = children.find(&control);
    return it != children.end() &&
           std::any_of(it->second.begin(), it->second.end(),
                       [&](const Control* c) { return grows(*c, children); });
}

class Builder {
public:
    explicit Builder(const Window& window) : children_(childrenOf(window)) {}

    QWidget* body() {
        auto* body = new QWidget;
        auto* outer = new QVBoxLayout(body);
        auto* columns = new QHBoxLayout;
        outer->addLayout(columns, 1);
        std::map<int, std::map<int, std::vector<Control*>>> byColumn;
        for (Control* c : topLevel()) {
            byColumn[c->place().column][c->place().row].push_back(c);
        }
        bool anyGrows = false;
        for (auto& [column, rows] : byColumn) {
            if (column == kFooterColumn) {
                continue;
            }
            auto* layout = new QVBoxLayout;
            const bool columnGrows = addRows(*layout, body, rows);
            anyGrows = anyGrows || columnGrows;
            columns->addLayout(layout, columnGrows ? 1 : 0);
        }
        if (!anyGrows) {
            columns->addStretch(1);
        }
        if (auto footer = byColumn.find(kFooterColumn); footer != byColumn.end()) {
            // A growing control takes the strip's spare width, else it stays at the end.
            auto* strip = new QHBoxLayout;
            bool stripGrows = false;
            for (auto& [row, controls] : footer->second) {
                for (Control* c : controls) {
                    const bool g = grows(*c, children_);
                    stripGrows = stripGrows || g;
                    strip->addWidget(build(*c, body), g ? 1 : 0);
                }
            }
            if (!stripGrows) {
                strip->addStretch(1);
            }
            outer->addLayout(strip);
        }
        return body;
    }

private:
    std::vector<Control*> topLevel() const {
        auto it = children_.find(nullptr);
        return it == children_.end() ? std::vector<Control*>{} : it->second;
    }

    // Rows down one column; true when one of them grows.
    bool addRows(QVBoxLayout& layout, QWidget* parent, std::map<int, std::vector<Control*>>& rows) {
        bool columnGrows = false;
        for (auto& [row, controls] : rows) {
            const bool rowGrows =
                std::any_of(controls.begin(), controls.end(),
                            [&](const Control* c) { return grows(*c, children_); });
            columnGrows = columnGrows || rowGrows;
            if (controls.size() == 1) {
                layout.addWidget(build(*controls.front(), parent), rowGrows ? 1 : 0);
                continue;
            }
            auto* side = new QHBoxLayout;
            for (Control* c : controls) {
                side->addWidget(build(*c, parent), grows(*c, children_) ? 1 : 0);
            }
            layout.addLayout(side, rowGrows ? 1 : 0);
        }
        if (!columnGrows) {
            layout.addStretch(1);
        }
        return columnGrows;
    }

    QWidget* build(Control& control, QWidget* parent) {
        QWidget* w = bindByKind(control, parent);
        if (auto* frame = dynamic_cast<Frame*>(&control)) {
            fillFrame(*frame, *w);
        }
        QSizePolicy policy = w->sizePolicy();
        if (grows(control, children_)) {
            policy = QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        }
        // A control of a frame that is hidden keeps its room: nothing else
        // in the frame moves when it appears or goes.
        policy.setRetainSizeWhenHidden(control.parent() != nullptr);
        w->setSizePolicy(policy);
        return w;
    }

    QWidget* bindByKind(Control& control, QWidget* parent) {
        if (auto* c = dynamic_cast<TextBox*>(&control)) {
            return bindTextBox(*c, parent);
        }
        if (auto* c = dynamic_cast<Label*>(&control)) {
            return bindLabel(*c, parent);
        }
        if (auto* c = dynamic_cast<Button*>(&control)) {
            return bindButton(*c, parent);
        }
        if (auto* c = dynamic_cast<CheckBox*>(&control)) {
            return bindCheckBox(*c, parent);
        }
        if (auto* c = dynamic_cast<OptionButton*>(&control)) {
            return bindOptionButton(*c, parent);
        }
        if (auto* c = dynamic_cast<ComboBox*>(&control)) {
            return bindComboBox(*c, parent);
        }
        if (auto* c = dynamic_cast<HScrollBar*>(&control)) {
            return bindScrollBar(*c, parent);
        }
        if (auto* c = dynamic_cast<Frame*>(&control)) {
            return bindFrame(*c, parent);
        }
        if (auto* c = dynamic_cast<PictureBox*>(&control)) {
            auto* picture = new PictureWidget(*c, parent);
            for (Control* child : childrenIn(control)) {
                if (auto* marker = dynamic_cast<Marker*>(child)) {
                    picture->addMarker(*marker);
                }
            }
            return picture;
        }
        return new QWidget(parent); // a kind without a look of its own
    }

    std::vector<Control*> childrenIn(const Control& control) const {
        auto it = children_.find(&control);
        return it == children_.end() ? std::vector<Control*>{} : it->second;
    }

    // The frame's grid; children are created in the order the Tab key takes.
    void fillFrame(const Frame& frame, QWidget& box) {
        std::vector<Control*> inside = childrenIn(frame);
        // A frame's grid is caption | field | unit triples side by side: the
        // order runs down each triple, row by row, the left triple first.
        std::stable_sort(inside.begin(), inside.end(), [](const Control* a, const Control* b) {
            auto key = [](const Place& p) { return std::tuple(p.column / 3, p.row, p.column); };
            return key(a->place()) < key(b->place());
        });
        auto* grid = new QGridLayout(&box);
        // Rows a little closer than the style's default: the window's many
        // rows still fit a laptop screen.
        grid->setVerticalSpacing(std::max(2, grid->verticalSpacing() * 2 / 3));
        int lastColumn = -1;
        bool anyGrows = false;
        for (Control* c : inside) {
            const Place& p = c->place();
            QWidget* w = build(*c, &box);
            fitField(*c, *w, frame);
            grid->addWidget(w, p.row, p.column, p.rowSpan, p.columnSpan);
            lastColumn = std::max(lastColumn, p.column + p.columnSpan - 1);
            if (grows(*c, children_)) {
                anyGrows = true;
                grid->setRowStretch(p.row, 1);
                grid->setColumnStretch(p.column, 1);
            }
        }
        if (!anyGrows) {
            grid->setColumnStretch(lastColumn + 1, 1); // keep the grid to the left
        }
    }

    // One field width per frame; a field spanning columns takes their width.
    // The frame's width in twips is a number of characters (as the headless
    // surface measures them) that a field shows whole in its real font.
    static void fitField(const Control& control, QWidget& w, const Frame& frame) {
        const int digits = static_cast<int>(frame.fieldWidth() / HeadlessSurface::kCharWidth) - 1;
        const int width = std::max(twipsToPixels(frame.fieldWidth(), w), fieldWidthFor(w, digits));
        if (dynamic_cast<const TextBox*>(&control) && control.place().columnSpan == 1) {
            w.setFixedWidth(width);
        } else if (dynamic_cast<const ComboBox*>(&control)) {
            w.setMinimumWidth(width);
        } else if (auto* label = dynamic_cast<const Label*>(&control);
                   label && control.place().columnSpan == 1) {
            if (label->align() == Align::Right) {
                w.setMinimumWidth(width); // a figure shown as a label: room for it to change
            } else if (label->caption().empty()) {
                // Filled later (a count, a unit): room for a short one, so
                // that the grid does not shift when it fills.
                w.setMinimumWidth(w.fontMetrics().horizontalAdvance(QStringLiteral("0000")));
            }
        }
    }

    Children children_;
};

void syncAction(QAction& action, const Menu& menu) {
    const QString text = toQString(menu.caption());
    if (action.text() != text) {
        action.setText(text);
    }
    action.setSeparator(menu.caption() == "-");
    action.setEnabled(menu.enabled());
    action.setVisible(menu.visible());
    action.setCheckable(menu.checked());
    action.setChecked(menu.checked());
}

void bindMenu(Menu& menu, QWidget& container) {
    QAction* action = nullptr;
    if (menu.entries().empty()) {
        action = new QAction(&container);
        QObject::connect(action, &QAction::triggered, action, [&menu, action] {
            menu.userClick();
            syncAction(*action, menu);
        });
    } else {
        auto* sub = new QMenu(&container);
        for (Menu* entry : menu.entries()) {
            bindMenu(*entry, *sub);
        }
        action = sub->menuAction();
    }
    action->setObjectName(toQString(menu.name()));
    container.addAction(action);
    menu.setView([action, &menu] { syncAction(*action, menu); });
    syncAction(*action, menu);
    QObject::connect(action, &QObject::destroyed, [&menu] { menu.setView(nullptr); });
}

} // namespace

QWidget* buildWindowBody(Window& window) {
    return Builder(window).body();
}

void buildMenus(const Window& window, QMenuBar& bar) {
    for (Menu* menu : window.menus()) {
        bindMenu(*menu, bar);
    }
}

} // namespace ziru
