#pragma once
// The 58 lines that project files and the settings file share: which value
// each line holds, where a reading stores it, and which values a reading
// accepts. The two kinds of file differ on a handful of lines only (the
// title, the battery voltage, the gearbox ratio and three control positions).

#include "core/globals.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace ziru {

inline constexpr int kStateFileLines = 58;

enum class StateFileKind { Project, Settings };

// A value of the state, by its stored type: text, single, variant (double),
// 16- and 32-bit integer, boolean.
template <class T>
struct StateRef {
    T& (*ref)(AppState&);
    const T& (*get)(const AppState&);
};

// A choice of the state (a unit, the propeller kind ...) stored as its label.
struct LabelRef {
    std::span<const std::string_view> labels; // every label of the choice
    std::string_view (*get)(const AppState&);
    // False, changing nothing, when `text` is no label of the choice.
    bool (*set)(AppState&, std::string_view text);
};

using LineTarget =
    std::variant<std::monostate, StateRef<std::string>, StateRef<float>, StateRef<double>,
                 StateRef<int16_t>, StateRef<int32_t>, StateRef<bool>, LabelRef>;

// Where the writer takes a line from.
enum class LineSource {
    Target,          // the line's value in the state
    Today,           // the day of writing
    MotorListIndex,  // the selected index of the main window's motor list
    ScrollPropValue, // the position of the main window's propeller scroll bar
    PropLockIndex,   // the selected index of the propeller change-mode list
    Idle,            // 0: no propeller kind is being processed while a file is written
};

// How the reader takes a line in.
enum class LineReading {
    Store,          // into the target, when accepted
    Drop,           // read and dropped
    CompareTitle,   // compared with AppTitle, not stored
    LeadingNumber,  // as text, then its leading number (decimal point)
    LimitToCatalog, // into the target, brought back to MotorCount when beyond it
};

// The numbers a reading accepts: min..max, compared once rounded to the
// stored type. Texts are free; a choice must be one of its labels.
struct Accepted {
    double min = 0;
    double max = 0;
    bool minExcluded = false;
};

struct LineSpec {
    std::string_view name; // documented name of the value
    LineTarget target;
    Accepted accepted;
    LineSource source = LineSource::Target;
    LineReading reading = LineReading::Store;
};

using StateFileLayout = std::array<LineSpec, kStateFileLines>;

// Line k of the file is element k - 1.
const StateFileLayout& LayoutOf(StateFileKind kind);

// Whether a reading accepts `value` for a line with these limits.
bool Admits(const Accepted& a, const std::string& value);
bool Admits(const Accepted& a, float value);
bool Admits(const Accepted& a, double value);
bool Admits(const Accepted& a, int16_t value);
bool Admits(const Accepted& a, int32_t value);
bool Admits(const Accepted& a, bool value);

// Whether the state holds, for this line's target, a value that a reading of
// the line accepts (always true for a line without a target).
bool HoldsAcceptedValue(const LineSpec& row, const AppState& s);

} // namespace ziru
