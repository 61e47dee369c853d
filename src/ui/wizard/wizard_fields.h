#pragma once
// The wizard's input fields. Each reads what was typed ("," as the decimal
// point, the sign dropped), converts it from the user's unit, corrects a
// value outside its range (with a message where one is due) and stores it
// in the plane; the window then runs the chain from the right step.

#include "ui/wizard/wizard_context.h"

namespace ziru {

void AUWCommitted(WizardContext& w);
void WingAreaCommitted(WizardContext& w);
void WingNbCommitted(WizardContext& w);
void PropNbCommitted(WizardContext& w);
void BladeNbCommitted(WizardContext& w);
void MotorNbCommitted(WizardContext& w);
void WingSpanCommitted(WizardContext& w);
void CzmaxCommitted(WizardContext& w);
void PropClearCommitted(WizardContext& w);
void GBCommitted(WizardContext& w);
// The two ratio fields take input only with the level "user basic ratios".
void ThrustRatioCommitted(WizardContext& w);
void SpeedRatioCommitted(WizardContext& w);

} // namespace ziru
