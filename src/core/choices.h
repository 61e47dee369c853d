#pragma once
// The program's own choices that files and dumps store as texts: where the
// main window's propeller comes from, and which curve the lower graph shows.

#include "core/labelled_enum.h"

namespace ziru {

enum class PropKind { Library, Generic, Dummy }; // Dummy: no propeller (no-load test)

enum class LowerGraphKind { PowerIO, Rpm, Temp };

template <>
struct EnumLabels<PropKind> {
    static constexpr std::array<std::string_view, 3> values{"library", "generic", "dummy"};
};
template <>
struct EnumLabels<LowerGraphKind> {
    static constexpr std::array<std::string_view, 3> values{"PowerIO", "rpm", "Temp"};
};

} // namespace ziru
