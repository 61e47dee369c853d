#include "ui/main/prop_selection.h"

#include "catalog/prop_library.h"
#include "core/formats.h"
#include "ui/main/graphs.h"
#include "ui/main/motor_display.h"
#include "ui/main/operating_point.h"
#include "ui/main/prop_display.h"

#include <algorithm>

namespace ziru {

namespace {

constexpr int kToKeep = 0;
constexpr int kAuto = 1;

} // namespace

void SetScrollRange(HScrollBar& bar, ScrollRange range) {
    bar.setMin(std::min(range.min, bar.min()));
    bar.setMax(std::max(range.max, bar.max()));
    bar.setMin(range.min);
    bar.setMax(range.max);
}

ScrollRange LibraryScrollRange(const AppState& s) {
    if (s.LibMaxIdx < s.LibMinIdx) {
        return {0, 0};
    }
    int min = s.LibMinIdx;
    if (s.BestLibIdx >= 1 && s.BestLibIdx < min) {
        min = s.BestLibIdx;
    }
    return {min, s.LibMaxIdx};
}

void PropPolitics(MainContext& m) {
    m.c.PropLock->addItem("To keep #");
    m.c.PropLock->addItem("Auto");
}

void OptionPropClicked(MainContext& m, int kind) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    s.PropBusy = 1;
    if (kind == 0) {
        s.PropSource = "generic";
        SetScrollRange(bar, {1, 10});
        bar.setValue(s.BestGenericIdx);
    } else if (kind == 1) {
        s.PropSource = "library";
        ScrollRange range = LibraryScrollRange(s);
        SetScrollRange(bar, range);
        bar.setValue(range.max == 0 ? 0 : s.BestLibIdx);
    } else {
        s.PropSource = "dummy";
        SetScrollRange(bar, {0, 0});
        bar.setValue(0);
    }
    SelectCurProp(m);
    UpDateProp(m);
    s.PropBusy = 0;
}

void ScrollPropChanged(MainContext& m) {
    FilterProps(m.s);
    SyncPeakEffMark(m);
    if (m.s.PropBusy == 0) {
        SelectCurProp(m);
        UpDateProp(m);
    }
}

void PoptimumClicked(MainContext& m) {
    AppState& s = m.s;
    if (s.PropSource != "library") {
        (*m.c.OptionProp)[0].setValue(true);
        m.c.ScrollProp->setValue(s.BestGenericIdx);
    } else {
        m.c.ScrollProp->setValue(s.BestLibIdx);
    }
}

void SyncPeakEffMark(MainContext& m) {
    AppState& s = m.s;
    int value = m.c.ScrollProp->value();
    if (s.PropSource == "generic") {
        m.c.Poptimum->setValue(value == s.BestGenericIdx);
        DisplayRatioEtamax(m);
    } else if (s.PropSource == "library") {
        m.c.Poptimum->setValue(value == s.BestLibIdx);
        DisplayRatioEtamax(m);
    } else if (s.PropSource == "dummy") {
        m.c.Poptimum->setValue(false);
    }
}

void SelectCurProp(MainContext& m) {
    AppState& s = m.s;
    int value = m.c.ScrollProp->value();
    if (s.PropSource == "dummy") {
        s.CurProp = s.FilteredProps[0];
    } else if (s.PropSource == "generic") {
        s.PropIdx = static_cast<int16_t>(value);
        s.CurProp = s.GenericProps[std::clamp(value, 0, 10)];
    } else if (s.PropSource == "library") {
        s.PropIdx = static_cast<int16_t>(value);
        s.CurProp = s.FilteredProps[std::clamp(value, 0, kPropSlots - 1)];
    }
}

void ReselectProp(MainContext& m) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    // The position never leaves the bar's range, so that the propeller shown
    // and the bar agree.
    auto inRange = [&](int index) {
        return std::clamp(index, std::min(bar.min(), bar.max()), std::max(bar.min(), bar.max()));
    };
    int mode = m.c.PropLock->index();
    if (s.PropSource == "generic") {
        if (mode == kAuto) {
            int best = inRange(s.BestGenericIdx);
            s.CurProp = s.GenericProps[best];
            bar.setValue(best);
        }
    } else if (s.PropSource == "library") {
        if (mode != kToKeep) {
            s.PropIdx = s.BestLibIdx;
        } else if (s.CurProp.N100W < s.LibMaxN100W) {
            s.PropIdx = s.LibMaxIdx; // heavier than the last suitable propeller
        } else if (s.CurProp.N100W > s.LibMinN100W) {
            s.PropIdx = s.LibMinIdx; // lighter than the first suitable one
        }
        s.PropIdx = static_cast<int16_t>(inRange(s.PropIdx));
        s.CurProp = s.FilteredProps[s.PropIdx];
        bar.setValue(s.PropIdx);
    } else if (s.PropSource == "dummy") {
        s.CurProp = s.FilteredProps[0];
    }
}

void UpDateProp(MainContext& m) {
    AppState& s = m.s;
    HScrollBar& bar = *m.c.ScrollProp;
    s.ZiruProp = s.CurProp;
    double coldEta = 0;
    SolveIntoResults(s, 0, coldEta);
    PlaceColdMarker(m, ShaftEfficiencyPercent(s, s.Pin, s.Pout));
    SolveIntoResults(s, s.TimeMotOn);
    PlaceWarmMarkers(m, ShaftEfficiencyPercent(s, s.Pin, s.Pout));
    if (s.Tmotor > s.TmaxMotor) {
        // Larger propellers of the list stay out of reach until the next
        // preselection or change of kind.
        bar.setMax(bar.value());
        const std::string& br = s.LineBreak;
        m.warn("Motor temperature seems too high, reduce :" + br + "the propeller size" + br +
               "or the Time motor ON" + br + "or the source voltage (or number of battery cells)");
    }
    m.c.ScanLabel->setCaption(FormatDot(bar.min(), "000") + ">" + FormatDot(bar.value(), "000") +
                              "<" + FormatDot(bar.max(), "000"));
    DisplayRatioEtamax(m);
    DisplayProp(m);
}

} // namespace ziru
