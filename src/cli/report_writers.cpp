/*
 * Writes one Report as text, CSV or JSON. Text output aligns all group labels to one width and
 * each table column to its widest cell, counting UTF-8 characters rather than bytes. CSV writes
 * only the table when there is one. Otherwise it writes one row per group item, then the warnings
 * as rows of the same four columns. JSON nests items under their group key and wraps a value with
 * its unit when it has one. It then adds the table's units and rows at the top level, followed by
 * the warnings and the input notes.
 */
#include "cli/report_writers.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace ziru {

namespace {

using Json = nlohmann::ordered_json;

// Characters, not bytes: "°" takes one column.
size_t width(std::string_view text) {
    // Every byte is counted except UTF-8 continuation bytes (top two bits 10), which gives one
    // count per code point.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string padded(std::string_view text, size_t columns, bool right) {
    // Text already as wide as the column, or wider, is returned unpadded and never truncated.
    std::string fill(columns > width(text) ? columns - width(text) : 0, ' ');
    return right ? fill + std::string(text) : std::string(text) + fill;
}

// Each line of a message after the first, indented by `indent`.
std::string indentLines(const std::string& text, const std::string& indent) {
    std::string out;
    for (char c : text) {
        out += c;
        // A newline is followed by the indent, so "a\nb" with indent "    " becomes "a\n    b".
        // The first line is left for the caller to place.
        if (c == '\n') {
            out += indent;
        }
    }
    return out;
}

std::string withUnit(const std::string& name, const std::string& unit) {
    return unit.empty() ? name : name + " (" + unit + ")";
}

bool isNumber(const Cell& cell) {
    return std::holds_alternative<double>(cell.value);
}

// ----------------------------------------------------------------- text

void writeGroupsText(std::ostream& out, const std::vector<Group>& groups) {
    // One label width across all groups, so values line up down the whole output and not only
    // within a group.
    size_t labelWidth = 0;
    for (const Group& g : groups) {
        for (const Item& item : g.items) {
            labelWidth = std::max(labelWidth, width(item.label));
        }
    }
    for (const Group& g : groups) {
        out << g.title << '\n';
        for (const Item& item : g.items) {
            std::string value = item.cell.text;
            // The unit follows numbers only. Texts, flags and "n.a." stand alone even when the
            // item has a unit.
            if (!item.unit.empty() && isNumber(item.cell)) {
                value += ' ' + item.unit;
            }
            // Continuation lines of a value are indented by labelWidth + 4: the two leading
            // spaces, the label and the two separating spaces. They therefore start under the
            // first line of the value.
            out << "  " << padded(item.label, labelWidth, false) << "  "
                << indentLines(value, std::string(labelWidth + 4, ' ')) << '\n';
        }
        out << '\n';
    }
}

void writeTableText(std::ostream& out, const Table& table) {
    std::vector<size_t> widths;
    for (const Column& c : table.columns) {
        widths.push_back(width(withUnit(c.heading, c.unit)));
    }
    for (const auto& row : table.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            widths[i] = std::max(widths[i], width(row[i].text));
        }
    }
    // Numbers to the right, texts to the left, as in a table printed on paper.
    std::vector<bool> right(table.columns.size(), true);
    for (const auto& row : table.rows) {
        for (size_t i = 0; i < row.size(); ++i) {
            // A column stays right-aligned only while no row holds a string in it. Numbers, flags
            // and missing cells keep it right-aligned.
            right[i] = right[i] && !std::holds_alternative<std::string>(row[i].value);
        }
    }
    auto line = [&](auto textOf) {
        std::string text;
        for (size_t i = 0; i < table.columns.size(); ++i) {
            text += (i ? "  " : "") + padded(textOf(i), widths[i], right[i]);
        }
        // Drops the padding of the last column. For a line of spaces only, npos + 1 wraps to 0 and
        // the whole line is erased.
        text.erase(text.find_last_not_of(' ') + 1);
        out << text << '\n';
    };
    // The header line comes first, each heading shown as "Heading (unit)", then one line per row.
    line([&](size_t i) { return withUnit(table.columns[i].heading, table.columns[i].unit); });
    for (const auto& row : table.rows) {
        line([&](size_t i) { return row[i].text; });
    }
}

void writeText(std::ostream& out, const Report& r) {
    writeGroupsText(out, r.groups);
    if (r.table) {
        writeTableText(out, *r.table);
    }
    if (!r.warnings.empty()) {
        // A blank line separates the warnings from a table. After groups alone, the blank line
        // that ends each group already separates them.
        out << (r.table ? "\n" : "") << "Warnings\n";
        for (const std::string& w : r.warnings) {
            out << "  " << indentLines(w, "  ") << '\n';
        }
    }
}

// ------------------------------------------------------------------ CSV

std::string csvField(const std::string& text) {
    // Fields without a comma, quote or line break are written bare. Others are quoted with inner
    // quotes doubled: a"b becomes "a""b".
    if (text.find_first_of(",\"\n\r") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (char c : text) {
        quoted += c == '"' ? "\"\"" : std::string(1, c);
    }
    return quoted + '"';
}

std::string csvValue(const Cell& cell) {
    // A missing cell is an empty field, not "n.a.".
    return std::holds_alternative<std::monostate>(cell.value) ? "" : csvField(cell.text);
}

void writeCsv(std::ostream& out, const Report& r) {
    if (r.table) {
        std::string header;
        for (const Column& c : r.table->columns) {
            // The CSV header uses keys, not headings, with the unit appended as "key (unit)".
            header += (header.empty() ? "" : ",") + csvField(withUnit(c.key, c.unit));
        }
        out << header << '\n';
        for (const auto& row : r.table->rows) {
            std::string line;
            for (size_t i = 0; i < row.size(); ++i) {
                line += (i ? "," : "") + csvValue(row[i]);
            }
            out << line << '\n';
        }
        // With a table, the groups and warnings are not written, so a CSV file always has a single
        // shape.
        return;
    }
    out << "group,quantity,value,unit\n";
    for (const Group& g : r.groups) {
        for (const Item& item : g.items) {
            out << g.key << ',' << item.key << ',' << csvValue(item.cell) << ','
                << csvField(item.unit) << '\n';
        }
    }
    for (const std::string& w : r.warnings) {
        out << "warnings,warning," << csvField(w) << ",\n";
    }
}

// ----------------------------------------------------------------- JSON

Json valueJson(const Cell& cell) {
    return std::visit(
        [](const auto& v) -> Json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, double>) {
                // Whole figures as integers: "9590", not "9590.0".
                if (v == std::floor(v) && std::abs(v) < 1e15) {
                    return static_cast<long long>(v);
                }
                return v;
            } else {
                // Strings and bools pass through as JSON strings and booleans.
                return v;
            }
        },
        cell.value);
}

Json notesJson(const InputNotes& notes) {
    Json list = Json::array();
    for (const InputNote& n : notes) {
        list.push_back({{"option", n.option}, {"message", n.message}, {"corrected", n.corrected}});
    }
    return list;
}

Json tableJson(const Table& table) {
    Json units = Json::object();
    for (const Column& c : table.columns) {
        if (!c.unit.empty()) {
            // Only columns with a unit get an entry, keyed like the row fields, so a unitless
            // column has none.
            units[c.key] = c.unit;
        }
    }
    Json rows = Json::array();
    for (const auto& row : table.rows) {
        Json object = Json::object();
        for (size_t i = 0; i < row.size(); ++i) {
            object[table.columns[i].key] = valueJson(row[i]);
        }
        rows.push_back(std::move(object));
    }
    return {{"units", units}, {"rows", rows}};
}

void writeJson(std::ostream& out, const Report& r) {
    Json doc = {{"command", r.command}, {"unitSystem", r.unitSystem}};
    for (const Group& g : r.groups) {
        Json group = Json::object();
        for (const Item& item : g.items) {
            Json value = valueJson(item.cell);
            group[item.key] =
                item.unit.empty() ? value : Json{{"value", value}, {"unit", item.unit}};
        }
        doc[g.key] = group;
    }
    if (r.table) {
        // update adds the "units" and "rows" keys at the top level, beside the group objects.
        doc.update(tableJson(*r.table));
    }
    // Warnings are always written, as an empty array when there are none.
    doc["warnings"] = r.warnings;
    doc["inputNotes"] = notesJson(r.notes);
    // Two-space indent, non-ASCII kept as UTF-8 (ensure_ascii false), and invalid UTF-8 replaced
    // instead of throwing.
    out << doc.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
}

} // namespace

void WriteReport(std::ostream& out, const Report& report, OutputForm form) {
    switch (form) {
    case OutputForm::Text:
        writeText(out, report);
        return;
    case OutputForm::Csv:
        writeCsv(out, report);
        return;
    case OutputForm::Json:
        writeJson(out, report);
        return;
    }
}

void WriteNotes(std::ostream& err, const InputNotes& notes) {
    for (const InputNote& n : notes) {
        // Each note becomes one line prefixed with the program name and the option. Continuation
        // lines of the message are indented by four spaces.
        err << "ziru-calc: " << n.option << ": " << indentLines(n.message, "    ") << '\n';
    }
}

} // namespace ziru
