#pragma once
// The choice of the propeller in the main window: the kind buttons, the
// scroll bar through the current list, the "peak eff" button, the change
// policy after a motor or source change, and the operating-point update.

#include "ui/main/main_context.h"

namespace ziru {

// Fills the change-mode list: "To keep #", "Auto".
void PropPolitics(MainContext& m);
// The change mode the list shows.
ChangeMode ChangeModeOf(const MainControls& c);

// A kind button turned on: 0 generic, 1 library, 2 no load.
void OptionPropClicked(MainContext& m, int kind);
// The option button of a kind, and back.
int OptionOfKind(PropKind kind);
// Any change of the scroll bar's value.
void ScrollPropChanged(MainContext& m);
// The "peak eff" button turned on.
void PoptimumClicked(MainContext& m);

// "peak eff" lit while the most efficient propeller of the list is shown,
// unchanged.
void SyncPeakEffMark(MainContext& m);
// CurProp from the scroll position in the current kind's list.
void SelectCurProp(MainContext& m);
// Shows a chain's re-selection: the scroll bar's range and position.
void ShowSelection(MainContext& m, const Selection& selection);
// Solves the operating point of CurProp, cold and after the motor-on time,
// and shows it.
void UpDateProp(MainContext& m);
// Shows the operating point in m.point: markers, scan label, indicator,
// figures, and the warnings it raises.
void ShowPoint(MainContext& m);

// The scroll range of the library list for the state's last preselection.
ScrollRange LibraryScrollRange(const AppState& s);

// Moves the bar to a new range, widening first so that its value is not
// driven through positions outside both ranges on the way.
void SetScrollRange(HScrollBar& bar, ScrollRange range);

} // namespace ziru
