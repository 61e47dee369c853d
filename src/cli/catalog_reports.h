#pragma once
// The built-in catalogs as tables: the motors and the propeller library,
// narrowed to the entries whose texts contain a search text (letter case
// ignored) and, for propellers, to one brand.

#include "cli/report.h"
#include "core/globals.h"

#include <string>

namespace ziru {

Report MotorsReport(const AppState& s, const std::string& search);

// `brand`: "All" or a library brand as the library spells it.
Report PropellersReport(const AppState& s, const std::string& search, const std::string& brand);

} // namespace ziru
