#include "io/state_file_layout.h"

#include "core/limits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ziru {
namespace {

template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Type = T;
};

template <auto Member>
constexpr LineTarget state() {
    using T = typename MemberOf<decltype(Member)>::Type;
    return StateRef<T>{[](AppState& s) -> T& { return s.*Member; },
                       [](const AppState& s) -> const T& { return s.*Member; }};
}

// A field of the custom motor, entry 0 of the catalog.
template <auto Member>
constexpr LineTarget customMotor() {
    using T = typename MemberOf<decltype(Member)>::Type;
    return StateRef<T>{[](AppState& s) -> T& { return s.MotorCatalog[0].*Member; },
                       [](const AppState& s) -> const T& { return s.MotorCatalog[0].*Member; }};
}

template <auto Member>
constexpr LineTarget motorInUse() {
    using T = typename MemberOf<decltype(Member)>::Type;
    return StateRef<T>{[](AppState& s) -> T& { return s.CurMotor.*Member; },
                       [](const AppState& s) -> const T& { return s.CurMotor.*Member; }};
}

constexpr Accepted between(double min, double max) {
    return {min, max, false, {}};
}
constexpr Accepted aboveZeroUpTo(double max) {
    return {0, max, true, {}};
}
constexpr Accepted oneOf(std::span<const std::string_view> choices) {
    return {0, 0, false, choices};
}
constexpr Accepted anyValue() {
    return {};
}

// Fields that warn about a large value but keep it have no upper limit of
// their own; the fields' common ceiling stands in.
constexpr double kOpenEnd = kLargestValue;
constexpr double kAnySingle = std::numeric_limits<float>::max();
constexpr int kLastPropSlot = kPropSlots - 1;
constexpr int kLastMotorSlot = kMotorSlots - 1;

// The labels that the preferences window sets, and the choices of the
// propeller source and the lower graph.
constexpr std::string_view kTempUnits[] = {"C", "F"};
constexpr std::string_view kPropUnits[] = {"inch", "cm"};
constexpr std::string_view kDimUnits[] = {"mm", "inch"};
constexpr std::string_view kSpeedUnits[] = {"m/s", "km/h", "mph"};
constexpr std::string_view kMassUnits[] = {"g", "oz"};
constexpr std::string_view kThrustUnits[] = {"gf", "ozf"};
constexpr std::string_view kTorqueUnits[] = {"mN.m", "ozf.in"};
constexpr std::string_view kAltUnits[] = {"m", "ft"};
constexpr std::string_view kWingLoadingUnits[] = {"g/dm2", "oz/inch2", "oz/foot2"};
constexpr std::string_view kPowerLoadingUnits[] = {"W/kg", "W/lb", "W/oz"};
constexpr std::string_view kPropSources[] = {"library", "generic", "dummy"};
constexpr std::string_view kLowerGraphs[] = {"PowerIO", "rpm", "Temp"};

// The accepted values follow the input fields: a limit a field corrects to
// is a limit here; a value the model divides by (Kv, Rpp, Vo, the gear
// ratios and efficiencies, the ESC current) never reaches zero.
constexpr StateFileLayout kProjectLayout = {{
    {"AppTitle", state<&AppState::AppTitle>(), anyValue()},
    {"date", std::monostate{}, anyValue(), LineSource::Today, LineReading::Drop},
    {"UnitTemp", state<&AppState::UnitTemp>(), oneOf(kTempUnits)},
    {"UnitProp", state<&AppState::UnitProp>(), oneOf(kPropUnits)},
    {"UnitDim", state<&AppState::UnitDim>(), oneOf(kDimUnits)},
    {"UnitSpeed", state<&AppState::UnitSpeed>(), oneOf(kSpeedUnits)},
    {"UnitMass", state<&AppState::UnitMass>(), oneOf(kMassUnits)},
    {"UnitThrust", state<&AppState::UnitThrust>(), oneOf(kThrustUnits)},
    {"UnitTorque", state<&AppState::UnitTorque>(), oneOf(kTorqueUnits)},
    {"UnitAlt", state<&AppState::UnitAlt>(), oneOf(kAltUnits)},
    {"DPratio", state<&AppState::DPratio>(), aboveZeroUpTo(kOpenEnd)},
    {"DPratioDefault", state<&AppState::DPratioDefault>(), between(0.85, 2.3)},
    {"Tamb", state<&AppState::Tamb>(), between(-50, 60)},
    {"Altitude", state<&AppState::Altitude>(), between(-200, 10000)},
    {"Vbat", state<&AppState::Vbat>(), between(1, kOpenEnd)},
    {"Ribat", state<&AppState::Ribat>(), between(0, kOpenEnd)},
    {"RiESC", state<&AppState::RiESC>(), between(0, kOpenEnd)},
    {"Iesc", state<&AppState::Iesc>(), between(0, kOpenEnd)},
    {"Name", customMotor<&MotorRecord::Name>(), anyValue()},
    {"Style", customMotor<&MotorRecord::Style>(), anyValue()},
    {"TauTh", customMotor<&MotorRecord::TauTh>(), between(0, kOpenEnd)},
    {"Diam", customMotor<&MotorRecord::Diam>(), between(0, kOpenEnd)},
    {"Imax", customMotor<&MotorRecord::Imax>(), between(0, kOpenEnd)},
    {"Io", customMotor<&MotorRecord::Io>(), between(0.01, kOpenEnd)},
    {"Io2", customMotor<&MotorRecord::Io2>(), between(-kOpenEnd, kOpenEnd)},
    {"Rth", customMotor<&MotorRecord::Rth>(), between(0, kOpenEnd)},
    {"Kv", customMotor<&MotorRecord::Kv>(), between(10, 100000)},
    {"Leng", customMotor<&MotorRecord::Leng>(), between(0, kOpenEnd)},
    {"GearEff", customMotor<&MotorRecord::GearEff>(), aboveZeroUpTo(1)},
    {"GearRatio", customMotor<&MotorRecord::GearRatio>(), between(1, 20)},
    {"Rpp", customMotor<&MotorRecord::Rpp>(), between(0.001, kOpenEnd)},
    {"ShDiam", customMotor<&MotorRecord::ShDiam>(), between(0, kOpenEnd)},
    {"ShLeng", customMotor<&MotorRecord::ShLeng>(), between(-1, kOpenEnd)},
    {"Timax", customMotor<&MotorRecord::Timax>(), between(0, kOpenEnd)},
    {"Spare", customMotor<&MotorRecord::Spare>(), between(-kAnySingle, kAnySingle)},
    {"Vo", customMotor<&MotorRecord::Vo>(), between(1, kOpenEnd)},
    {"Vo2", customMotor<&MotorRecord::Vo2>(), between(0, kOpenEnd)},
    {"We", customMotor<&MotorRecord::We>(), between(0, kOpenEnd)},
    {"GBratio", state<&AppState::GBratio>(), between(1, 20)},
    {"CurMotor.GearEff", motorInUse<&MotorRecord::GearEff>(), aboveZeroUpTo(1)},
    {"MotorIndex", state<&AppState::MotorIndex>(), between(0, kLastMotorSlot), LineSource::Target,
     LineReading::LimitToCatalog},
    {"PropSource", state<&AppState::PropSource>(), oneOf(kPropSources)},
    {"LibMinIdx", state<&AppState::LibMinIdx>(), between(0, kLastPropSlot)},
    {"LibMaxIdx", state<&AppState::LibMaxIdx>(), between(0, kLastPropSlot)},
    {"PropsWinIdx", state<&AppState::PropsWinIdx>(), between(0, kLastPropSlot),
     LineSource::ScrollPropValue},
    {"PropBusy", state<&AppState::PropBusy>(), between(0, 1)},
    {"MotorEdited", state<&AppState::MotorEdited>(), between(0, 3)},
    {"ImaxESC", state<&AppState::ImaxESC>(), between(5, 400)},
    {"TimeMotOn", state<&AppState::TimeMotOn>(), between(0, kOpenEnd)},
    {"PropLockMode", state<&AppState::PropLockMode>(), between(0, 1), LineSource::PropLockIndex},
    {"LowerGraph", state<&AppState::LowerGraph>(), oneOf(kLowerGraphs)},
    {"PackIndex", state<&AppState::PackIndex>(), between(0, 7)},
    {"Language", state<&AppState::Language>(), anyValue()},
    {"BrandFilter", state<&AppState::BrandFilter>(), anyValue()},
    {"TotalRatio", state<&AppState::TotalRatio>(), between(1, 400)},
    {"UnitWingLoading", state<&AppState::UnitWingLoading>(), oneOf(kWingLoadingUnits)},
    {"UnitPowerLoading", state<&AppState::UnitPowerLoading>(), oneOf(kPowerLoadingUnits)},
    {"StdAtmosphere", state<&AppState::StdAtmosphere>(), anyValue()},
}};

// The settings file: the title is checked instead of stored, the battery
// voltage is read leniently, the external gearbox ratio gives way to the
// custom motor's own ratio, the motor index comes from the motor list and
// the change mode from the state.
constexpr StateFileLayout settingsLayout() {
    StateFileLayout layout = kProjectLayout;
    layout[0].reading = LineReading::CompareTitle;
    layout[14].reading = LineReading::LeadingNumber;
    layout[38] = layout[29];
    layout[40].source = LineSource::MotorListIndex;
    layout[49].source = LineSource::Target;
    return layout;
}

constexpr StateFileLayout kSettingsLayout = settingsLayout();

template <class T>
bool admitsNumber(const Accepted& a, T value) {
    double v = value;
    if (!std::isfinite(v)) {
        return false;
    }
    // The limits as the stored type holds them, so that 0.01 admits 0.01f.
    double min = static_cast<T>(a.min);
    double max = static_cast<T>(a.max);
    return (a.minExcluded ? v > min : v >= min) && v <= max;
}

} // namespace

const StateFileLayout& LayoutOf(StateFileKind kind) {
    return kind == StateFileKind::Project ? kProjectLayout : kSettingsLayout;
}

bool Admits(const Accepted& a, const std::string& value) {
    return a.choices.empty() || std::ranges::find(a.choices, value) != a.choices.end();
}

bool Admits(const Accepted& a, float value) {
    return admitsNumber(a, value);
}
bool Admits(const Accepted& a, double value) {
    return admitsNumber(a, value);
}
bool Admits(const Accepted& a, int16_t value) {
    return admitsNumber(a, value);
}
bool Admits(const Accepted& a, int32_t value) {
    return admitsNumber(a, value);
}
bool Admits(const Accepted&, bool) {
    return true;
}

bool HoldsAcceptedValue(const LineSpec& row, const AppState& s) {
    return std::visit(
        [&](const auto& target) {
            if constexpr (std::is_same_v<std::decay_t<decltype(target)>, std::monostate>) {
                return true;
            } else {
                return Admits(row.accepted, target.get(s));
            }
        },
        row.target);
}

} // namespace ziru
