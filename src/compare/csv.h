#pragma once
// Comma-separated text: cells quoted where they hold a comma, a quote or a
// line end, lines ended by CR LF; numbers in their shortest form that reads
// back to the same double, with a point whatever the user's locale.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ziru {

using CsvRow = std::vector<std::string>;

std::string CsvText(const std::vector<CsvRow>& rows);

// The rows of `text`; quoted cells may hold commas, quotes (doubled) and line
// ends. Accepts LF or CR LF line ends; a last line without its end counts.
std::vector<CsvRow> ReadCsv(std::string_view text);

// The shortest text that reads back to `value`; empty for none or a value
// that is not finite.
std::string CsvNumber(std::optional<double> value);

// The number of a cell written by CsvNumber; none for an empty or other cell.
std::optional<double> CsvNumberOf(std::string_view cell);

} // namespace ziru
