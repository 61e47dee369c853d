/*
 * Sets the propeller in use from the kind buttons, the scroll bar and the "peak eff" button. Each
 * path ends in the same chain: SelectCurProp reads CurProp from the bar's position in the current
 * kind's list, SyncPeakEffMark lights or clears "peak eff", and UpDateProp solves and shows the
 * operating point. The shared flag m.propBusy makes ScrollPropChanged skip that chain while code
 * moves the bar itself. OptionPropClicked and ShowSelection raise the flag around their range and
 * value changes, so positions passed on the way are not solved.
 */
#include "ui/main/prop_selection.h"

#include "catalog/prop_library.h"
#include "core/formats.h"
#include "core/motor_model.h"
#include "model/state_bridge.h"
#include "ui/main/field_marks.h"
#include "ui/main/graphs.h"
#include "ui/main/motor_display.h"
#include "ui/main/prop_display.h"

#include <algorithm>

namespace ziru {

namespace {

// Item positions of the change-mode list, in the order PropPolitics adds them.
constexpr int kToKeep = 0;
constexpr int kAuto = 1;

// The preselection's findings as the state holds them.
Preselection preselectionOf(const AppState& s) {
    Preselection pre;
    pre.generic = s.GenericProps;
    pre.BestGenericIdx = s.BestGenericIdx;
    pre.BestLibIdx = s.BestLibIdx;
    pre.LibMinIdx = s.LibMinIdx;
    pre.LibMaxIdx = s.LibMaxIdx;
    return pre;
}

} // namespace

// Widening to the union of the old and new ranges first keeps the value inside the range at each
// step. For example, going from 1..10 to 12..20 sets 1..20, then 12..20. Setting min 12 directly
// would give min above max.
void SetScrollRange(HScrollBar& bar, ScrollRange range) {
    bar.setMin(std::min(range.min, bar.min()));
    bar.setMax(std::max(range.max, bar.max()));
    bar.setMin(range.min);
    bar.setMax(range.max);
}

ScrollRange LibraryScrollRange(const AppState& s) {
    return LibraryScrollRange(preselectionOf(s));
}

// The order here must match kToKeep and kAuto.
void PropPolitics(MainContext& m) {
    m.c.PropLock->addItem("To keep #");
    m.c.PropLock->addItem("Auto");
}

ChangeMode ChangeModeOf(const MainControls& c) {
    // Any index other than the two items, for example with nothing chosen, gives ChangeMode::None.
    switch (c.PropLock->index()) {
    case kToKeep:
        return ChangeMode::ToKeep;
    case kAuto:
        return ChangeMode::Auto;
    default:
        return ChangeMode::None;
    }
}

int OptionOfKind(PropKind kind) {
    switch (kind) {
    case PropKind::Generic:
        return 0;
    case PropKind::Library:
        return 1;
    case PropKind::Dummy:
        break;
    }
    // Dummy falls through to option 2.
    return 2;
}

void OptionPropClicked(MainContext& m, int kind) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    // While busy, the bar's change events do not select or solve, so the chain below runs once.
    // For the library, an empty range (max 0) puts the bar at 0 instead of BestLibIdx.
    m.propBusy = true;
    if (kind == 0) {
        s.PropSource = PropKind::Generic;
        SetScrollRange(bar, {1, 10});
        bar.setValue(s.BestGenericIdx);
    } else if (kind == 1) {
        s.PropSource = PropKind::Library;
        ScrollRange range = LibraryScrollRange(s);
        SetScrollRange(bar, range);
        bar.setValue(range.max == 0 ? 0 : s.BestLibIdx);
    } else {
        s.PropSource = PropKind::Dummy;
        SetScrollRange(bar, {0, 0});
        bar.setValue(0);
    }
    SelectCurProp(m);
    SyncPeakEffMark(m);
    UpDateProp(m);
    m.propBusy = false;
}

void ScrollPropChanged(MainContext& m) {
    // The filtering runs on every change, even a code-driven one. Only changes made while not busy
    // select and solve.
    FilterProps(m.s);
    if (!m.propBusy) {
        SelectCurProp(m);
        SyncPeakEffMark(m);
        UpDateProp(m);
    }
}

void PoptimumClicked(MainContext& m) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    // Any source other than Library, including Dummy, goes to the generic list and turns its
    // button on.
    bool generic = s.PropSource != PropKind::Library;
    if (generic) {
        (*m.c.OptionProp)[0].setValue(true);
    }
    int best = generic ? s.BestGenericIdx : s.BestLibIdx;
    // Moving the bar lets ScrollPropChanged do the selecting. A bar already at the best index
    // sends no change, so a hand-edited propeller there is re-selected here.
    if (bar.value() != best) {
        bar.setValue(best);
    } else if (generic && !m.propBusy && !IsBestGeneric(preselectionOf(s), s.CurProp, best)) {
        // Already there, but with values typed by hand: back to the
        // propeller the preselection sized.
        SelectCurProp(m);
        UpDateProp(m);
    }
}

void SyncPeakEffMark(MainContext& m) {
    AppState& s = m.s;
    int value = m.c.ScrollProp->value();
    switch (s.PropSource) {
    case PropKind::Generic:
        // Generic compares CurProp itself, so values typed by hand unlight the mark. Library
        // compares only the index, and BestLibIdx 0 means no best was found.
        m.c.Poptimum->setValue(IsBestGeneric(preselectionOf(s), s.CurProp, value));
        break;
    case PropKind::Library:
        m.c.Poptimum->setValue(s.BestLibIdx > 0 && value == s.BestLibIdx);
        break;
    case PropKind::Dummy:
        m.c.Poptimum->setValue(false);
        break;
    }
}

void SelectCurProp(MainContext& m) {
    AppState& s = m.s;
    int value = m.c.ScrollProp->value();
    switch (s.PropSource) {
    case PropKind::Dummy:
        s.CurProp = FilteredProp(s, 0);
        break;
    case PropKind::Generic:
        // PropIdx keeps the bar's value unclamped. Only the list index is clamped, to 0..10 for
        // generic and 0..kPropSlots-1 for library.
        s.PropIdx = static_cast<int16_t>(value);
        s.CurProp = s.GenericProps[std::clamp(value, 0, 10)];
        break;
    case PropKind::Library:
        s.PropIdx = static_cast<int16_t>(value);
        s.CurProp = FilteredProp(s, std::clamp(value, 0, kPropSlots - 1));
        break;
    }
}

void ShowSelection(MainContext& m, const Selection& selection) {
    HScrollBar& bar = *m.c.ScrollProp;
    // The bar follows the new range and the re-selected propeller without
    // solving each position it passes: the chain solved the one in use.
    m.propBusy = true;
    SetScrollRange(bar, selection.range);
    bar.setValue(selection.scrollValue);
    m.propBusy = false;
    m.c.Poptimum->setValue(selection.peakEff);
}

void UpDateProp(MainContext& m) {
    m.point = EvaluateProp(DriveOf(m.s), m.s.CurProp, PointInputsOf(m.s));
    ApplyPoint(m.s, m.point);
    // The graph is drawn before the figures and warnings of the same point are shown.
    Graph_Lower(m); // drawn as far as the new operating point
    ShowPoint(m);
}

void ShowPoint(MainContext& m) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    const PropPoint& p = m.point;
    PlaceMarkers(m);
    if (p.hot) {
        // Larger propellers of the list stay out of reach until the next
        // preselection or change of kind.
        bar.setMax(bar.value());
    }
    // With min 1, value 7 and max 10 the label reads "001>007<010".
    m.c.ScanLabel->setCaption(FormatDot(bar.min(), "000") + ">" + FormatDot(bar.value(), "000") +
                              "<" + FormatDot(bar.max(), "000"));
    DisplayRatioEtamax(m);
    DisplayProp(m);
    ShowMarks(m); // in place while a box is up

    // Each lasting warning is tied to its condition on this point, and its message goes with it.
    m.warnWhile(LastingWarning::NoPoint, !p.valid(), FaultMessage(p.fault));
    m.warnWhile(LastingWarning::HotMotor, p.hot, HotMotorWarning(s.LineBreak));
    m.warnWhile(LastingWarning::BatteryDrop, p.batteryDrop, BatteryDropWarning());
}

} // namespace ziru
