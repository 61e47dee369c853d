#pragma once
// The main window's input fields: motor, source, ESC, gearbox and motor-on
// time. Each reads what was typed, corrects a value outside its range with a
// warning, stores it and asks for the recomputation it needs.

#include "ui/main/main_context.h"

namespace ziru {

void RppCommitted(MainContext& m);
void IoCommitted(MainContext& m);
void VoCommitted(MainContext& m);
void KvCommitted(MainContext& m);
void ImaxCommitted(MainContext& m);
void TimaxCommitted(MainContext& m);
void WeCommitted(MainContext& m);
void VbatCommitted(MainContext& m);
void RibatCommitted(MainContext& m);
void ImaxESCCommitted(MainContext& m);
void RiESCCommitted(MainContext& m);
void IescCommitted(MainContext& m);
void GBratioCommitted(MainContext& m);
void GBeffCommitted(MainContext& m);
void TimeMotOnCommitted(MainContext& m);

} // namespace ziru
