#pragma once
// Caption colours of the wizard: what the user defines is red; the ratios
// the type table sets are dark blue until the user takes them over.

#include "core/plot_types.h"

namespace ziru {

inline constexpr Rgb kInputCaption{255, 0, 0};
inline constexpr Rgb kDarkBlue{0, 0, 192};
// A figure a plane check is about.
inline constexpr Rgb kCheckMark{192, 0, 0};

} // namespace ziru
