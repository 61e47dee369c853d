/*
 * Each export asks for a path through ChooseFileToWrite, does nothing when it gets an empty path,
 * and writes CSV through WriteTextFile. Each copy puts text on the host clipboard. Figures come
 * from ShownFigures and the compare table from the pins, both converted to the display units of
 * the state.
 */
#include "ui/main/figure_export.h"

#include "compare/compare_table.h"
#include "ui/main/file_choice.h"
#include "ui/main/pin_actions.h"

namespace ziru {

namespace {

// Dialog filter in the form description|pattern.
constexpr std::string_view kCsvFilter = "CSV (*.csv)|*.csv";

} // namespace

void ExportFigures(MainContext& m) {
    const std::string path = ChooseFileToWrite(m, kCsvFilter, "Export figures", ".csv");
    if (!path.empty()) {
        WriteTextFile(m, path, CsvText(FiguresCsv(ShownFigures(m), DisplayUnitsOf(m.s))));
    }
}

void CopyFigures(MainContext& m, Host& host) {
    host.setClipboardText(FiguresText(ShownFigures(m), DisplayUnitsOf(m.s)));
}

void ExportCompareTable(MainContext& m) {
    // Checked before any file dialog, so the user is not asked for a path when there is nothing to
    // write.
    if (m.pins.empty()) {
        m.dialogs.message("No setup is pinned: there is nothing to compare.");
        return;
    }
    const std::string path = ChooseFileToWrite(m, kCsvFilter, "Export compare table", ".csv");
    if (!path.empty()) {
        WriteTextFile(m, path, CsvText(CompareCsv(CompareOf(m.pins.pins(), DisplayUnitsOf(m.s)))));
    }
}

void CopyCompareTable(MainContext& m, Host& host) {
    host.setClipboardText(CompareTableText(m));
}

// With no pins this returns a help text, which the window then shows and Copy puts on the
// clipboard.
std::string CompareTableText(const MainContext& m) {
    if (m.pins.empty()) {
        return "No setup is pinned.\n\nPin the setup shown with \"Pin this setup\" in the "
               "\"&Files\" menu or on a graph (right-click), change the setup and pin it "
               "again: up to " +
               std::to_string(kMaxPins) + " setups side by side.\n";
    }
    return CompareText(CompareOf(m.pins.pins(), DisplayUnitsOf(m.s)));
}

// Only the first figure with a matching name is shown; a name that matches none does nothing.
void ShowInOtherUnits(MainContext& m, std::string_view figure) {
    for (const Figure& f : ShownFigures(m)) {
        if (f.name == figure) {
            m.dialogs.message(BothUnitSystemsText(f, DisplayUnitsOf(m.s)));
            return;
        }
    }
}

} // namespace ziru
