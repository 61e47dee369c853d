#pragma once
// The choice of the propeller in the main window: the kind buttons, the
// scroll bar through the current list, the "peak eff" button, the change
// policy after a motor or source change, and the operating-point update.

#include "ui/main/main_context.h"

namespace ziru {

// Fills the change-mode list: "To keep #", "Auto".
void PropPolitics(MainContext& m);

// A kind button turned on: 0 generic, 1 library, 2 no load.
void OptionPropClicked(MainContext& m, int kind);
// Any change of the scroll bar's value.
void ScrollPropChanged(MainContext& m);
// The "peak eff" button turned on.
void PoptimumClicked(MainContext& m);

// "peak eff" lit while the most efficient propeller of the list is shown.
void SyncPeakEffMark(MainContext& m);
// CurProp from the scroll position in the current kind's list.
void SelectCurProp(MainContext& m);
// Re-selects the propeller after a motor or source change, by PropSource and
// the change-mode list.
void ReselectProp(MainContext& m);
// Solves and shows the operating point of CurProp, cold and after the
// motor-on time, with its markers and warnings.
void UpDateProp(MainContext& m);

// The scroll range of the library list: the suitable window, widened to the
// most efficient propeller when that lies below it; 0..0 (the no-load entry)
// when the filtered list is empty.
struct ScrollRange {
    int min = 0, max = 0;
};
ScrollRange LibraryScrollRange(const AppState& s);

// Moves the bar to a new range, widening first so that its value is not
// driven through positions outside both ranges on the way.
void SetScrollRange(HScrollBar& bar, ScrollRange range);

} // namespace ziru
