#pragma once
// The figures of the pinned setups side by side, with each setup's
// difference to the first one; as aligned text for the screen and the
// clipboard, and as comma-separated values for a file. The figures of a
// single setup (the one in the window) come out the same way.

#include "compare/csv.h"
#include "compare/figures.h"
#include "compare/pin_list.h"

#include <optional>
#include <string>
#include <vector>

namespace ziru {

struct CompareRow {
    std::string name, unit;
    std::vector<ShownFigure> values;                // one per setup
    std::vector<std::string> changes;               // setups 2.. against setup 1: "+12.5 (+4.1 %)"
    std::vector<std::optional<double>> differences; // the same as numbers, display units
};

struct CompareTable {
    std::vector<std::string> labels; // of the setups, in pin order
    std::vector<CompareRow> rows;    // in figure order
};

CompareTable CompareOf(const std::vector<PinnedSetup>& pins, const DisplayUnits& units);

// "#1  label" lines, then the table in aligned columns.
std::string CompareText(const CompareTable& table);

// A header ("figure", "unit", the labels, "#2 - #1" ...) and one row per figure.
std::vector<CsvRow> CompareCsv(const CompareTable& table);

// One setup's figures: "name  value unit" lines, aligned.
std::string FiguresText(const std::vector<Figure>& figures, const DisplayUnits& units);

// A header ("figure", "value", "unit") and one row per figure.
std::vector<CsvRow> FiguresCsv(const std::vector<Figure>& figures, const DisplayUnits& units);

} // namespace ziru
