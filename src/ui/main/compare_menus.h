#pragma once
// The entries of the "&Files" menu that keep and compare results (graphs
// to a file or the printer, figures to a file or the clipboard, pins), and
// the popup menu of a right-click on a graph.

#include "toolkit/menu.h"
#include "toolkit/window.h"

namespace ziru {

struct CompareMenus {
    // Adds the entries to `files`, and the popup menu to `window`.
    CompareMenus(Window& window, Menu& files);

    Menu *ExportGraphsMnu, *PrintGraphsMnu, *ExportFiguresMnu, *CopyFiguresMnu, *PinMnu,
        *CompareMnu;
    // Shown by a right-click on a graph; not on the menu bar.
    Menu* GraphPopupMnu;
    Menu *PopExportGraphsMnu, *PopPrintGraphsMnu, *PopCopyFiguresMnu, *PopPinMnu, *PopCompareMnu;
};

} // namespace ziru
