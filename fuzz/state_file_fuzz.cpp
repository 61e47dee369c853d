// libFuzzer target: any bytes as a project and as the settings file must
// leave every value of the file finite and within what the program accepts.
// The reader writes nothing but those values, and the state starts sound,
// so the whole state stays free of NaN and infinity (the unit tests walk it
// whole; here that walk would slow the fuzzer a hundredfold). A violation
// aborts, so that the fuzzer keeps the input.

#include "core/startup.h"
#include "io/state_file_layout.h"
#include "io/state_file_reader.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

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

void require(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "state_file_fuzz: %s\n", what);
        std::abort();
    }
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

void readAndCheck(std::string_view text, StateFileKind kind) {
    static const AppState before = soundState();
    AppState s = before;
    std::vector<std::string> messages = ReadStateText(text, s, kind);
    for (const LineSpec& row : LayoutOf(kind)) {
        require(finite(row.target, s), "a value is not finite");
        require(HoldsAcceptedValue(row, s), "a value is outside what the program accepts");
    }
    require(s.MotorIndex <= s.MotorCount, "the motor index is past the catalog");
    require(messages.size() <= 2, "more messages than the release and the damage");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    readAndCheck(text, StateFileKind::Project);
    readAndCheck(text, StateFileKind::Settings);
    return 0;
}
