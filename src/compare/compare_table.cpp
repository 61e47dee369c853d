/*
 * Builds a comparison of pinned setups and writes it as aligned text or as CSV rows. CompareOf
 * converts each pin's figures into display units and works out each later setup's difference to
 * the first, keeping both formatted text and a raw number. CompareText and CompareCsv only lay out
 * that table. The first pin's figure list decides the rows, and every other pin is indexed by the
 * same position, so all pins must carry the same figures in the same order. FiguresText and
 * FiguresCsv lay out one setup the same way, without differences.
 */
#include "compare/compare_table.h"

#include "core/formats.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// A value with its sign, none where it shows as zero.
std::string signedText(double value, const char* pattern) {
    // Formats the magnitude and adds the sign itself, so a zero never shows as "-0" and a gain
    // gets an explicit "+".
    std::string magnitude = FormatDot(std::abs(value), pattern);
    if (magnitude.empty()) {
        magnitude = "0"; // a pattern of optional digits only
    }
    // Tests the value as the pattern shows it. With "##0.0", 0.04 shows as "0.0" with no sign,
    // while 0.06 shows "+0.1".
    if (FormatReadBack(std::abs(value), pattern) == 0) {
        return magnitude;
    }
    return (value < 0 ? "-" : "+") + magnitude;
}

// A difference with the figure's own pattern, and its share of the first
// value where that is not zero. A temperature has no share: its zero is
// only a convention.
std::string changeText(double difference, double first, const Figure& f) {
    std::string text = signedText(difference, f.pattern);
    // The share divides by the size of the first value, so its sign follows the difference. A
    // first value of -200 with a difference of 10 gives "+5.0 %", and a first value of 400 with a
    // difference of 50 gives "+12.5 %".
    if (first != 0 && f.quantity != Quantity::Temperature) {
        text += " (" + signedText(100 * difference / std::abs(first), "##0.0") + " %)";
    }
    return text;
}

// Columns padded to their widest cell: names and units left-aligned, figures
// right-aligned so that they line up. Widths count UTF-8 characters.
std::string aligned(const std::vector<std::vector<std::string>>& lines,
                    const std::vector<size_t>& leftColumns) {
    // A linear search, enough for the few columns passed.
    auto left = [&leftColumns](size_t i) {
        return std::find(leftColumns.begin(), leftColumns.end(), i) != leftColumns.end();
    };
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "°C" counts as 2
    // characters rather than 3 bytes.
    auto width = [](const std::string& s) {
        return static_cast<size_t>(
            std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    };
    std::vector<size_t> widths;
    for (const auto& line : lines) {
        // Rows may differ in length. The widths grow to cover the longest row, and a shorter row
        // simply writes fewer cells.
        widths.resize(std::max(widths.size(), line.size()), 0);
        for (size_t i = 0; i < line.size(); ++i) {
            widths[i] = std::max(widths[i], width(line[i]));
        }
    }
    std::string text;
    for (const auto& line : lines) {
        std::string row;
        for (size_t i = 0; i < line.size(); ++i) {
            // The first pass made widths[i] at least as large as each cell in column i, so this
            // subtraction cannot wrap.
            const std::string pad(widths[i] - width(line[i]), ' ');
            row += (i == 0 ? "" : "  ") + (left(i) ? line[i] + pad : pad + line[i]);
        }
        // Strips the padding left by a left-aligned last cell. A row of only spaces gives npos,
        // and npos + 1 wraps to 0, so the whole row is erased.
        row.erase(row.find_last_not_of(' ') + 1);
        text += row + "\n";
    }
    return text;
}

// Column names are 1-based: index 0 is "#1".
std::string column(size_t i) {
    return "#" + std::to_string(i + 1);
}

} // namespace

CompareTable CompareOf(const std::vector<PinnedSetup>& pins, const DisplayUnits& units) {
    CompareTable table;
    // No pins give a table with no labels and no rows, which CompareText renders as an empty
    // table.
    if (pins.empty()) {
        return table;
    }
    for (const PinnedSetup& pin : pins) {
        table.labels.push_back(pin.label);
    }
    const std::vector<Figure>& first = pins.front().figures;
    for (size_t f = 0; f < first.size(); ++f) {
        CompareRow row;
        row.name = first[f].name;
        for (const PinnedSetup& pin : pins) {
            row.values.push_back(Shown(pin.figures[f], units));
        }
        // The unit comes from the first setup's conversion; all pins use the same units, so their
        // labels agree as long as their figures do.
        row.unit = row.values.front().unit;
        // When the first setup lacks a value, for example with no operating point, every change in
        // that row is "n.a.".
        const std::optional<double> base = row.values.front().value;
        // Starts at 1 because the first setup is the base, so changes and differences each have
        // one entry fewer than values.
        for (size_t i = 1; i < row.values.size(); ++i) {
            const std::optional<double> v = row.values[i].value;
            if (base && v) {
                row.differences.push_back(*v - *base);
                row.changes.push_back(changeText(*v - *base, *base, first[f]));
            } else {
                row.differences.push_back(std::nullopt);
                row.changes.push_back("n.a.");
            }
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

std::string CompareText(const CompareTable& table) {
    std::string text;
    for (size_t i = 0; i < table.labels.size(); ++i) {
        text += column(i) + "  " + table.labels[i] + "\n";
    }
    std::vector<std::vector<std::string>> lines;
    // The two empty cells sit above the name and unit columns, followed by one "#n" per setup and
    // one "#n - #1" per later setup.
    std::vector<std::string> header{"", ""};
    for (size_t i = 0; i < table.labels.size(); ++i) {
        header.push_back(column(i));
    }
    for (size_t i = 1; i < table.labels.size(); ++i) {
        header.push_back(column(i) + " - #1");
    }
    lines.push_back(header);
    for (const CompareRow& row : table.rows) {
        std::vector<std::string> line{row.name, row.unit};
        for (const ShownFigure& v : row.values) {
            line.push_back(v.text);
        }
        // Changes follow all the values, so a table of a single pin has no change columns.
        line.insert(line.end(), row.changes.begin(), row.changes.end());
        lines.push_back(std::move(line));
    }
    // Names and units are left-aligned; values and changes are right-aligned so their digits line
    // up.
    return text + "\n" + aligned(lines, {0, 1});
}

// Uses the setups' own labels as headers and writes unrounded numbers in display units; a missing
// value or difference becomes an empty cell instead of "n.a.".
std::vector<CsvRow> CompareCsv(const CompareTable& table) {
    std::vector<CsvRow> rows;
    CsvRow header{"figure", "unit"};
    header.insert(header.end(), table.labels.begin(), table.labels.end());
    for (size_t i = 1; i < table.labels.size(); ++i) {
        header.push_back(column(i) + " - #1");
    }
    rows.push_back(header);
    for (const CompareRow& row : table.rows) {
        CsvRow r{row.name, row.unit};
        for (const ShownFigure& v : row.values) {
            r.push_back(CsvNumber(v.value));
        }
        for (const std::optional<double>& d : row.differences) {
            r.push_back(CsvNumber(d));
        }
        rows.push_back(std::move(r));
    }
    return rows;
}

std::string FiguresText(const std::vector<Figure>& figures, const DisplayUnits& units) {
    std::vector<std::vector<std::string>> lines;
    for (const Figure& f : figures) {
        const ShownFigure s = Shown(f, units);
        lines.push_back({f.name, s.text, s.unit});
    }
    // The columns are name, value and unit; the name and the unit are left-aligned.
    return aligned(lines, {0, 2});
}

std::vector<CsvRow> FiguresCsv(const std::vector<Figure>& figures, const DisplayUnits& units) {
    std::vector<CsvRow> rows{{"figure", "value", "unit"}};
    for (const Figure& f : figures) {
        const ShownFigure s = Shown(f, units);
        rows.push_back({f.name, CsvNumber(s.value), s.unit});
    }
    return rows;
}

} // namespace ziru
