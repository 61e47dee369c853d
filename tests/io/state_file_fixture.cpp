/*
 * Builds the program states, random line values and exact state comparisons used by the state-file
 * tests. startedState runs the program's startup steps, and knownState sets chosen values on top
 * of that. randomizeLines and copyLineValue walk a file kind's line layout and act on each line's
 * target through std::visit. differences flattens both states into pairs of path and value text
 * with Flattener, then reports the paths whose texts differ. Floats and doubles are compared by
 * bit pattern, so a NaN matches the same NaN and 0 differs from -0. fileLines and fileText split
 * and join lines on CR LF.
 */
#include "io/state_file_fixture.h"

#include "core/startup.h"
#include "core/state_fields.h"

#include <bit>
#include <cmath>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace ziru::test {
namespace {

using Flat = std::vector<std::pair<std::string, std::string>>;

// Every field of the state as its path and an exact text of its value.
struct Flattener {
    // Refers to the caller's list, which it only appends to.
    Flat& out;

    // if constexpr picks the first branch that fits. Floats and doubles are caught before the
    // general arithmetic branch, which then covers bool and the integer types.
    template <class T>
    void operator()(const std::string& path, const T& value) const {
        if constexpr (std::is_same_v<T, float>) {
            // The bit pattern is used instead of std::to_string, which keeps six decimals:
            // 0.0000001f and 0 would both print as 0.000000.
            out.emplace_back(path, std::to_string(std::bit_cast<uint32_t>(value)));
        } else if constexpr (std::is_same_v<T, double>) {
            out.emplace_back(path, std::to_string(std::bit_cast<uint64_t>(value)));
        } else if constexpr (std::is_arithmetic_v<T>) {
            out.emplace_back(path, std::to_string(value));
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.emplace_back(path, value);
        } else if constexpr (LabelledEnum<T>) {
            out.emplace_back(path, std::string(LabelOf(value)));
        } else if constexpr (std::is_same_v<T, Rgb>) {
            // A colour flattens to one "r,g,b" text rather than three paths.
            out.emplace_back(path, std::to_string(value.r) + "," + std::to_string(value.g) + "," +
                                       std::to_string(value.b));
        } else if constexpr (requires { VisitFields(value, *this); }) {
            VisitFields(value, [&](const char* name, const auto& field) {
                (*this)(path + "." + name, field);
            });
        } else {
            // Anything left is treated as an indexed sequence with size(). Each element recurses
            // with [i] appended to the path.
            for (size_t i = 0; i < value.size(); ++i) {
                (*this)(path + "[" + std::to_string(i) + "]", value[i]);
            }
        }
    }
};

// The pairs come in VisitFields order. differences relies on this order to match the two states
// entry by entry.
Flat flatten(const AppState& s) {
    Flat out;
    Flattener flattener{out};
    VisitFields(s, [&](const char* name, const auto& field) { flattener(name, field); });
    return out;
}

// Produces 0 to 12 pieces. Some pieces are several bytes long, so the byte length can exceed 12.
std::string randomText(std::mt19937& rng) {
    // Blanks at either end, a single quote and letters beyond ASCII must
    // survive; double quotes and line breaks are stored otherwise.
    static const std::string pieces[] = {"a", "Z", "7", " ", "'",  "#",  ",",  ".", "/",
                                         "-", "é", "ç", "°", "\t", "x1", "Kv", "@"};
    std::uniform_int_distribution<int> length(0, 12);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1);
    std::string text;
    for (int n = length(rng); n > 0; --n) {
        text += pieces[piece(rng)];
    }
    return text;
}

// Picks the minimum, the maximum, any value between them, or a value at most 100 above the
// minimum, each with a chance of one in four. The bounds are first converted to T so they are
// values T stores.
template <class T>
T randomNumber(const Accepted& a, double maxOverride, std::mt19937& rng) {
    double min = static_cast<T>(a.min);
    // maxOverride lowers the top bound only for catalog index lines. HUGE_VAL leaves a.max in
    // force.
    double max = std::min<double>(static_cast<T>(a.max), maxOverride);
    std::uniform_real_distribution<double> anywhere(min, max);
    // Keeps small values common on wide ranges: with min 0 and max 65535, this case draws from 0
    // to 100.
    std::uniform_real_distribution<double> nearMin(min, std::min(max, min + 100));
    for (;;) {
        double x = 0;
        switch (rng() % 4) {
        case 0:
            x = min;
            break;
        case 1:
            x = max;
            break;
        case 2:
            x = anywhere(rng);
            break;
        default:
            x = nearMin(rng);
            break;
        }
        if constexpr (std::is_integral_v<T>) {
            // Rounding before the cast turns 3.6 into 4 rather than truncating it to 3.
            x = std::round(x);
        }
        T value = static_cast<T>(x);
        // Any candidate Admits rejects is drawn again. The loop ends only when one is accepted.
        if (Admits(a, value)) {
            return value;
        }
    }
}

} // namespace

// Runs the startup steps in this order so the state matches the first loading of the main window.
AppState startedState() {
    AppState s;
    SubMain(s, nullptr);
    InitCatalogTexts(s);
    InitGlobals(s, nullptr);
    return s;
}

AppState knownState() {
    AppState s = startedState();
    s.UnitTemp = TempUnit::Fahrenheit;
    s.UnitProp = PropUnit::Cm;
    s.UnitDim = DimUnit::Inch;
    s.UnitSpeed = SpeedUnit::KmPerHour;
    s.UnitMass = MassUnit::Ounce;
    s.UnitThrust = ThrustUnit::OunceForce;
    s.UnitTorque = TorqueUnit::OunceForceInch;
    s.UnitAlt = AltUnit::Foot;
    s.DPratio = 1.45;
    s.Tamb = 21.5;
    s.Altitude = 350;
    s.Vbat = 11.1f;
    s.Ribat = 0.012f;
    s.RiESC = 0.029778f;
    s.Iesc = 0.02f;
    // Only catalog entry 0 is changed, so a file round trip exercises that motor's lines.
    MotorRecord& m = s.MotorCatalog[0];
    m.Name = "# 12 modified";
    m.Style = "12N14P outrunner";
    m.TauTh = 2.2f;
    m.Diam = 35.5f;
    m.Imax = 38;
    m.Io = 1.25f;
    m.Io2 = 0.9f;
    m.Rth = 0.62f;
    m.Kv = 1100;
    m.Leng = 42;
    m.GearEff = 0.92f;
    m.GearRatio = 4;
    m.Rpp = 0.0315f;
    m.ShDiam = 5;
    m.ShLeng = -1;
    m.Timax = 0.25f;
    m.Spare = 0;
    m.Vo = 11.1f;
    m.Vo2 = 7.4f;
    m.We = 128.5f;
    // GBratio and CurMotor.GearEff differ from the catalog motor's GearRatio 4 and GearEff 0.92.
    // This lets tests see which source a file line takes.
    s.GBratio = 2.5f;
    s.CurMotor.GearEff = 0.95f;
    s.MotorIndex = 0;
    s.PropSource = PropKind::Generic;
    s.LibMinIdx = 6;
    s.LibMaxIdx = 57;
    s.PropsWinIdx = 4;
    s.MotorEdited = 3;
    s.ImaxESC = 30;
    s.TimeMotOn = 1.5f;
    s.PropLockMode = 1;
    s.LowerGraph = LowerGraphKind::Temp;
    s.PackIndex = 2;
    s.Language = "Français";
    s.BrandFilter = "APC";
    s.TotalRatio = 10;
    s.UnitWingLoading = WingLoadingUnit::OuncePerFoot2;
    s.UnitPowerLoading = PowerLoadingUnit::WattPerPound;
    s.StdAtmosphere = true;
    return s;
}

// Brace order follows MainWindowControls: motor selection, propeller scroll position, then the
// change mode.
MainWindowControls controlsShowing(const AppState& s) {
    return {s.MotorIndex, s.PropsWinIdx, s.PropLockMode};
}

void randomizeLines(AppState& s, StateFileKind kind, std::mt19937& rng) {
    for (const LineSpec& row : LayoutOf(kind)) {
        // A reading brings the motor index back into the catalog.
        double maxOverride = row.reading == LineReading::LimitToCatalog ? s.MotorCount : HUGE_VAL;
        // Strings get random text, label targets get one of their labels, bools get a coin flip,
        // and numbers get a value of the target's own type. Lines whose target is monostate are
        // left alone.
        std::visit(
            [&](const auto& target) {
                using Target = std::decay_t<decltype(target)>;
                if constexpr (std::is_same_v<Target, StateRef<std::string>>) {
                    target.ref(s) = randomText(rng);
                } else if constexpr (std::is_same_v<Target, LabelRef>) {
                    target.set(s, target.labels[rng() % target.labels.size()]);
                } else if constexpr (std::is_same_v<Target, StateRef<bool>>) {
                    target.ref(s) = rng() % 2 == 0;
                } else if constexpr (!std::is_same_v<Target, std::monostate>) {
                    using T = std::decay_t<decltype(target.get(s))>;
                    target.ref(s) = randomNumber<T>(row.accepted, maxOverride, rng);
                }
            },
            row.target);
    }
}

// Label targets are copied through get and set. Other targets are copied by reference, and
// monostate lines copy nothing.
void copyLineValue(const LineSpec& row, const AppState& from, AppState& to) {
    std::visit(
        [&](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, LabelRef>) {
                target.set(to, target.get(from));
            } else if constexpr (!std::is_same_v<Target, std::monostate>) {
                target.ref(to) = target.get(from);
            }
        },
        row.target);
}

// Splits only on CR LF, so a lone LF or CR stays inside a line. A trailing CR LF adds no empty
// line: "a\r\nb\r\n" gives {"a", "b"}, while "a\r\n\r\n" gives {"a", ""}.
std::vector<std::string> fileLines(std::string_view text) {
    std::vector<std::string> lines;
    while (!text.empty()) {
        size_t end = text.find("\r\n");
        lines.emplace_back(text.substr(0, end));
        // With no CR LF left, the rest is the last line and the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
    }
    return lines;
}

// Every line gets CR LF, the last one included, so fileText(fileLines(t)) equals t whenever t ends
// in CR LF.
std::string fileText(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r\n";
    }
    return text;
}

// Entries are paired by position, which depends on both states flattening in the same order.
std::vector<std::string> differences(const AppState& a, const AppState& b) {
    Flat fa = flatten(a);
    Flat fb = flatten(b);
    std::vector<std::string> paths;
    for (size_t i = 0; i < fa.size(); ++i) {
        if (fa[i].second != fb[i].second) {
            paths.push_back(fa[i].first);
        }
    }
    return paths;
}

// Returns a 1-based line number. An unknown name throws invalid_argument carrying that name, which
// fails the calling test.
int lineOf(StateFileKind kind, std::string_view name) {
    const StateFileLayout& layout = LayoutOf(kind);
    for (size_t i = 0; i < layout.size(); ++i) {
        if (layout[i].name == name) {
            return static_cast<int>(i) + 1;
        }
    }
    throw std::invalid_argument(std::string(name));
}

} // namespace ziru::test
