/*
 * Writes and reads comma-separated text and turns numbers into cells and back with std::to_chars
 * and std::from_chars, which ignore the locale. CsvText quotes only the cells that need it.
 * ReadCsv walks the text one character at a time, tracking whether it is inside quotes and whether
 * the current line has begun.
 */
#include "compare/csv.h"

#include <charconv>
#include <cmath>

namespace ziru {

namespace {

std::string quoted(const std::string& cell) {
    // A cell holding a comma, a quote, a CR or an LF is quoted, with inner quotes doubled: a"b
    // becomes "a""b".
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
        return cell;
    }
    std::string q = "\"";
    for (char c : cell) {
        q += c;
        if (c == '"') {
            q += '"';
        }
    }
    return q + "\"";
}

} // namespace

std::string CsvText(const std::vector<CsvRow>& rows) {
    std::string text;
    for (const CsvRow& row : rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            if (i > 0) {
                text += ',';
            }
            text += quoted(row[i]);
        }
        text += "\r\n";
    }
    return text;
}

std::vector<CsvRow> ReadCsv(std::string_view text) {
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string cell;
    bool inQuotes = false, rowStarted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inQuotes) {
            // Inside quotes, a doubled quote is a literal quote and a single quote ends the
            // quoting. Characters after the closing quote are added to the same cell.
            if (c != '"') {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                cell += '"';
                ++i;
            } else {
                inQuotes = false;
            }
            continue;
        }
        // Marks that the line has begun, so a last line without a line end still becomes a row,
        // and an empty text gives no rows.
        rowStarted = true;
        if (c == '"') {
            inQuotes = true;
        } else if (c == ',') {
            row.push_back(std::move(cell));
            cell.clear();
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            row.push_back(std::move(cell));
            cell.clear();
            rows.push_back(std::move(row));
            row.clear();
            rowStarted = false;
        } else {
            cell += c;
        }
    }
    // For example, "a,b" with no line end gives one row of two cells.
    if (rowStarted) {
        row.push_back(std::move(cell));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string CsvNumber(std::optional<double> value) {
    if (!value || !std::isfinite(*value)) {
        return {};
    }
    char buffer[32];
    // The shortest form that reads back to the same double needs at most 24 characters, so 32
    // bytes is enough.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, *value);
    return std::string(buffer, result.ptr);
}

std::optional<double> CsvNumberOf(std::string_view cell) {
    double value = 0;
    const auto result = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // Fails for an empty cell and for a cell with surrounding text or spaces, which leave ptr
    // short of the end. A leading "+" fails too, since from_chars does not accept it.
    if (cell.empty() || result.ec != std::errc() || result.ptr != cell.data() + cell.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace ziru
