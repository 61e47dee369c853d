#pragma once
// What a command prints, as data: single figures in groups, and a table of
// rows. The three output forms (text, CSV, JSON) are written from it, so
// that they always agree.

#include "cli/input_notes.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ziru {

// One figure: a number as shown (the window's pattern where the window
// shows it) with the value read back from that text, a text, a yes/no, or
// nothing ("n.a.", JSON null).
struct Cell {
    std::variant<std::monostate, double, std::string, bool> value;
    std::string text;
};

Cell Number(double value, std::string_view pattern);
Cell Whole(long long value);
Cell Text(std::string text);
Cell Flag(bool value);
Cell Missing();

struct Item {
    std::string key;   // JSON and CSV name
    std::string label; // what the text output shows
    std::string unit;  // empty for counts, ratios and texts
    Cell cell;
};

struct Group {
    std::string key;
    std::string title;
    std::vector<Item> items;
};

struct Column {
    std::string key;
    std::string heading;
    std::string unit;
};

struct Table {
    std::vector<Column> columns;
    std::vector<std::vector<Cell>> rows;
};

struct Report {
    std::string command;    // the subcommand
    std::string unitSystem; // "program", "metric" or "imperial"
    std::vector<Group> groups;
    std::optional<Table> table;
    std::vector<std::string> warnings; // what the main window would warn about
    InputNotes notes;                  // what the checks of the given values said
};

} // namespace ziru
