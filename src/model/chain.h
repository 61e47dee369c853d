#pragma once
// The recomputation chain that follows every change of the main window, as
// data: a Setup in, every result out. In order: the motor on its supply and
// the closed-form efficiency figures, the curves against current, the
// preselection of generic and library propellers, the re-selection of the
// propeller by its kind and change mode, and its operating point.
//
// Pure and re-entrant: it reads only its arguments, so any number of chains
// may run at once on the one shared catalog.

#include "model/curves.h"
#include "model/preselection.h"
#include "model/prop_point.h"
#include "model/setup.h"

namespace ziru {

struct ScrollRange {
    int min = 0, max = 0;
};

// The propeller in use after the change, and the scroll bar that shows it.
struct Selection {
    PropKind source = PropKind::Library;
    PropRecord prop;      // the propeller in use
    int16_t propIdx = 0;  // its position in its list
    ScrollRange range;    // of the scroll bar through the list
    int scrollValue = 0;  // the bar's position
    bool peakEff = false; // the most efficient propeller of the list is shown, unchanged
};

struct ChainResult {
    PreparedMotor motor;
    Curves curves;
    Preselection preselection;
    Selection selection;
    PropPoint point;
};

ChainResult RunChain(const Setup& in, const Catalog& catalog);

// The curves of the prepared motor for this setup.
Curves CurvesOf(const Setup& in, const PreparedMotor& motor);

// What the operating point of a propeller reads besides the drive.
PointInputs PointInputsOf(const Setup& in);

// The scroll range of the library list: the suitable window, widened to the
// most efficient propeller when that lies below it; 0..0 (the no-load entry)
// when the list is empty.
ScrollRange LibraryScrollRange(const Preselection& pre);

// Re-selects the propeller after a change, by its kind and the change mode.
Selection Reselect(const Setup& in, const Preselection& pre, const Catalog& catalog);

// Whether `prop` is the most efficient generic propeller, as sized.
bool IsBestGeneric(const Preselection& pre, const PropRecord& prop, int position);

} // namespace ziru
