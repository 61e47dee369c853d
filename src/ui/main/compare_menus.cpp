/*
 * Appends the entries that keep and compare results to the given Files menu, with "-" entries as
 * separators. It also creates a separate popup menu on the window that repeats these actions,
 * except Export figures. The pointers are stored so that other code can attach their handlers.
 */
#include "ui/main/compare_menus.h"

namespace ziru {

CompareMenus::CompareMenus(Window& w, Menu& files) {
    files.add("FilesSep1", "-");
    ExportGraphsMnu = &files.add("ExportGraphsMnu", "Export &graphs...");
    PrintGraphsMnu = &files.add("PrintGraphsMnu", "&Print graphs...");
    ExportFiguresMnu = &files.add("ExportFiguresMnu", "Export &figures (CSV)...");
    CopyFiguresMnu = &files.add("CopyFiguresMnu", "&Copy figures");
    files.add("FilesSep2", "-");
    PinMnu = &files.add("PinMnu", "Pi&n this setup");
    CompareMnu = &files.add("CompareMnu", "Co&mpare pinned setups...");

    // The popup has no Export figures (CSV) entry, unlike the Files menu.
    GraphPopupMnu = &w.add<Menu>("GraphPopupMnu");
    PopExportGraphsMnu = &GraphPopupMnu->add("PopExportGraphsMnu", "Export graphs...");
    PopPrintGraphsMnu = &GraphPopupMnu->add("PopPrintGraphsMnu", "Print graphs...");
    PopCopyFiguresMnu = &GraphPopupMnu->add("PopCopyFiguresMnu", "Copy figures");
    GraphPopupMnu->add("PopSep", "-");
    PopPinMnu = &GraphPopupMnu->add("PopPinMnu", "Pin this setup");
    PopCompareMnu = &GraphPopupMnu->add("PopCompareMnu", "Compare pinned setups...");
}

} // namespace ziru
