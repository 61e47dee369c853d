#pragma once
// The figures of the setup shown, and the compare table of the pins: to a
// CSV file, to the clipboard as text, and one figure in the other unit
// system.

#include "toolkit/host.h"
#include "ui/main/main_context.h"

#include <string_view>

namespace ziru {

void ExportFigures(MainContext& m);
void CopyFigures(MainContext& m, Host& host);

void ExportCompareTable(MainContext& m);
void CopyCompareTable(MainContext& m, Host& host);

// The compare table as the compare window shows it.
std::string CompareTableText(const MainContext& m);

// Shows the figure named `figure` in the display units and in the other
// unit system.
void ShowInOtherUnits(MainContext& m, std::string_view figure);

} // namespace ziru
