#pragma once
// The propellers that suit a motor: the optimum propeller and the ten
// generic sizes around it, the most efficient of each list, and the window
// of library propellers between too light and the first that overloads the
// motor.

#include "model/curves.h"
#include "model/setup.h"

#include <span>

namespace ziru {

struct Preselection {
    OptimumSizing optimum;                // sized at 5 % above IetaGraph
    double DPratio = 0;                   // the ratio used (the default when none was set)
    std::array<PropRecord, 11> generic{}; // entries 1..10, sized around the optimum
    int16_t BestGenericIdx = 0;           // 0: no generic propeller gives a point
    int16_t BestLibIdx = 0;               // 0: no library propeller gives a point
    int16_t LibMinIdx = 1, LibMaxIdx = 0;
    double LibMinN100W = 0, LibMaxN100W = 0; // as found, or as they were
};

// Runs the generic and the library preselection for the prepared motor.
Preselection Preselect(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                       const Catalog& catalog);

// The two halves: the optimum with the generic family, then the library
// window (which compares with the optimum's speed for 100 W). The walk
// through the library solves each propeller after the motor-on time up to
// the end of the window; `walked`, when given, receives those solutions,
// entry k for position k (entries past the window's end are left alone).
void GenericPreselected(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                        Preselection& out);
void LibraryPreselected(const Setup& in, const PreparedMotor& motor, const Curves& curves,
                        const Catalog& catalog, Preselection& out, std::span<Solution> walked = {});

} // namespace ziru
