#pragma once
// Between the program state and the model: the setup the documented globals
// describe, and the results copied back into the globals the windows show.

#include "core/globals.h"
#include "model/chain.h"

namespace ziru {

// The setup of the state, with the change mode the main window's list shows.
Setup SetupOf(const AppState& s, ChangeMode mode);

// The motor as the state holds it after a chain (nothing recomputed).
PreparedMotor PreparedOf(const AppState& s);

// What the operating point of a propeller reads of the state besides the drive.
PointInputs PointInputsOf(const AppState& s);

// The motor's part of a chain: the motor on its supply, the closed-form
// figures, air, curves.
void ApplyMotor(AppState& s, const PreparedMotor& motor);
void ApplyCurves(AppState& s, const Curves& curves);
void ApplyPreselection(AppState& s, const Preselection& pre);
void ApplySelection(AppState& s, const Selection& selection);
// The operating point of CurProp; ZiruProp becomes CurProp.
void ApplyPoint(AppState& s, const PropPoint& point);

// All of the above, in the chain's order.
void ApplyChain(AppState& s, const ChainResult& r);

} // namespace ziru
