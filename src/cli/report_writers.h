#pragma once
// A report as text for a person (aligned figures and columns), as CSV for
// a spreadsheet, or as one JSON document (pretty-printed, UTF-8) for a
// program. The notes on the given values are in the JSON document; the
// caller writes them to standard error in every form.

#include "cli/report.h"

#include <ostream>

namespace ziru {

enum class OutputForm { Text, Csv, Json };

void WriteReport(std::ostream& out, const Report& report, OutputForm form);

// One line per note: "--kv: warning : Kv < 100 rpm/V ..." with later lines
// of a message indented.
void WriteNotes(std::ostream& err, const InputNotes& notes);

} // namespace ziru
