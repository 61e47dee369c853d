#pragma once
// The largest magnitude a typed or read value keeps. Fields that only warn
// about a high value keep it, up to here: far beyond any power train, and
// low enough that every product the model forms stays finite in single
// precision.

namespace ziru {

inline constexpr double kLargestValue = 1e6;

} // namespace ziru
