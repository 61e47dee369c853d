// libFuzzer target: any bytes as a project and as the settings file must
// leave every value of the file finite and within what the program accepts,
// whichever default state the reading starts from: the first loading, the
// documented defaults, a fresh start with the catalog. The reader writes
// nothing but those values, and each state starts sound, so the whole state
// stays free of NaN and infinity (the unit tests walk it whole; here that
// walk would slow the fuzzer a hundredfold). A violation aborts, so that the
// fuzzer keeps the input.

#include "cli/fresh_state.h"
#include "core/startup.h"
#include "fuzz_check.h"
#include "io/documented_defaults.h"
#include "io/state_file_layout.h"
#include "io/state_file_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace {

using namespace ziru;

// The defaults of the first loading, with a custom motor that the program
// accepts, so that every value is sound before the reading.
AppState soundState() {
    AppState s;
    SubMain(s, nullptr);
    InitCatalogTexts(s);
    InitGlobals(s, nullptr);
    s.Vbat = 11.1f;
    MotorRecord& m = s.MotorCatalog[0];
    m.Kv = 1000;
    m.Io = 1;
    m.Vo = 10;
    m.Rpp = 0.05f;
    m.GearRatio = 1;
    m.GearEff = 1;
    return s;
}

void check(bool condition, const char* what) {
    require(condition, "state_file_fuzz", what);
}

// Every state a reading can start from, each checked sound once.
const std::vector<AppState>& startStates() {
    static const std::vector<AppState> states = [] {
        std::vector<AppState> s{soundState(), DocumentedDefaults(), *FreshState()};
        for (const AppState& state : s) {
            for (StateFileKind kind : {StateFileKind::Project, StateFileKind::Settings}) {
                for (const LineSpec& row : LayoutOf(kind)) {
                    check(HoldsAcceptedValue(row, state), "a default state is not sound");
                }
            }
        }
        return s;
    }();
    return states;
}

// Checked apart from the accepted ranges, so that a fault in their check
// cannot hide a NaN.
bool finite(const LineTarget& target, const AppState& s) {
    return std::visit(
        [&](const auto& t) {
            if constexpr (requires { std::isfinite(t.get(s)); }) {
                return static_cast<bool>(std::isfinite(t.get(s)));
            } else {
                return true;
            }
        },
        target);
}

void readAndCheck(std::string_view text, const AppState& before, StateFileKind kind) {
    AppState s = before;
    std::vector<std::string> messages = ReadStateText(text, s, kind);
    for (const LineSpec& row : LayoutOf(kind)) {
        check(finite(row.target, s), "a value is not finite");
        check(HoldsAcceptedValue(row, s), "a value is outside what the program accepts");
    }
    check(s.MotorIndex <= s.MotorCount, "the motor index is past the catalog");
    check(messages.size() <= 2, "more messages than the release and the damage");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const AppState& before : startStates()) {
        readAndCheck(text, before, StateFileKind::Project);
        readAndCheck(text, before, StateFileKind::Settings);
    }
    return 0;
}
