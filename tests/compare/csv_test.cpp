// Comma-separated text reads back to the cells and the numbers written.

#include "compare/compare_table.h"
#include "compare/csv.h"
#include "compare_fixture.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Cells containing a comma or a quote are wrapped in quotes, with each inner quote doubled, and
// every line ends with CRLF. A cell containing a line feed also reads back unchanged.
TEST(Csv, CellsWithSeparatorsQuotesAndLineEndsReadBack) {
    const std::vector<CsvRow> rows = {
        {"plain", "with, comma", "with \"quote\""},
        {"two\nlines", "", "x"},
    };
    const std::string text = CsvText(rows);
    EXPECT_EQ(text.substr(0, text.find("\r\n")), "plain,\"with, comma\",\"with \"\"quote\"\"\"");
    EXPECT_EQ(ReadCsv(text), rows);
}

// The reader also accepts plain LF line ends and a last line with no line end. Empty text gives no
// rows.
TEST(Csv, LastLineWithoutItsEndAndLfOnly) {
    EXPECT_EQ(ReadCsv("a,b\nc,d"), (std::vector<CsvRow>{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(ReadCsv(""), std::vector<CsvRow>{});
}

// Values such as 1.0/3 need every significant digit written to read back bit for bit. Both nullopt
// and NaN are written as an empty cell. Reading an empty cell, or a number followed by a unit,
// gives nullopt.
TEST(Csv, NumbersReadBackExactly) {
    for (double v : {0.1, 1.0 / 3, -2.5e-7, 12345.678901234567, 1e300}) {
        SCOPED_TRACE(v);
        EXPECT_EQ(CsvNumberOf(CsvNumber(v)), v);
    }
    EXPECT_EQ(CsvNumber(std::nullopt), "");
    EXPECT_EQ(CsvNumber(std::numeric_limits<double>::quiet_NaN()), "");
    EXPECT_EQ(CsvNumberOf(""), std::nullopt);
    EXPECT_EQ(CsvNumberOf("12 A"), std::nullopt);
}

// In both unit systems, every figure row holds the name, the number and the unit exactly as Shown
// gives them.
TEST(Csv, FiguresOfASetupReadBackToTheSameNumbers) {
    const PinnedSetup pin = PinOf(7, 14.8f);
    for (const DisplayUnits& units : {kMetricUnits, kImperialUnits}) {
        const std::vector<CsvRow> rows = ReadCsv(CsvText(FiguresCsv(pin.figures, units)));
        ASSERT_EQ(rows.size(), pin.figures.size() + 1);
        EXPECT_EQ(rows[0], (CsvRow{"figure", "value", "unit"}));
        for (size_t i = 0; i < pin.figures.size(); ++i) {
            SCOPED_TRACE(pin.figures[i].name);
            const ShownFigure shown = Shown(pin.figures[i], units);
            EXPECT_EQ(rows[i + 1][0], pin.figures[i].name);
            EXPECT_EQ(CsvNumberOf(rows[i + 1][1]), shown.value);
            EXPECT_EQ(rows[i + 1][2], shown.unit);
        }
    }
}

} // namespace
} // namespace ziru
