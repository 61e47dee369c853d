/*
 * Builds the 58-row state-file tables at compile time. Each row names a line and binds it to a
 * state member: directly, in the custom motor of catalog entry 0, in the motor in use, or through
 * enum labels. It also gives the accepted range and optional source and reading modes. Row order
 * is line order. The settings table is the project table with five rows changed by position.
 * LayoutOf gives a file kind its table, and HoldsAcceptedValue checks a member's current value
 * against its row.
 */
#include "io/state_file_layout.h"

#include "core/limits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ziru {
namespace {

// Only the pointer-to-member specialization is defined: from T C::* it yields T, so the helpers
// below learn a field's type from the member pointer alone.
template <class M>
struct MemberOf;
template <class C, class T>
struct MemberOf<T C::*> {
    using Type = T;
};

template <auto Member>
constexpr LineTarget state() {
    using T = typename MemberOf<decltype(Member)>::Type;
    // Captureless lambdas keep the row usable in a constant expression: one gives write access for
    // reading a file, the other const access for writing one.
    return StateRef<T>{[](AppState& s) -> T& { return s.*Member; },
                       [](const AppState& s) -> const T& { return s.*Member; }};
}

// A field of the custom motor, entry 0 of the catalog.
template <auto Member>
constexpr LineTarget customMotor() {
    using T = typename MemberOf<decltype(Member)>::Type;
    // Resolves MotorCatalog[0] on each call, so the line follows whatever motor that entry holds
    // at the time.
    return StateRef<T>{[](AppState& s) -> T& { return s.MotorCatalog[0].*Member; },
                       [](const AppState& s) -> const T& { return s.MotorCatalog[0].*Member; }};
}

template <auto Member>
constexpr LineTarget labelled() {
    using E = typename MemberOf<decltype(Member)>::Type;
    // The line holds the enum's label, not its number. Text that FromLabel does not recognize
    // leaves the member unchanged and reports false.
    return LabelRef{LabelsOf<E>(), [](const AppState& s) { return LabelOf(s.*Member); },
                    [](AppState& s, std::string_view text) {
                        std::optional<E> value = FromLabel<E>(text);
                        if (value) {
                            s.*Member = *value;
                        }
                        return value.has_value();
                    }};
}

template <auto Member>
constexpr LineTarget motorInUse() {
    using T = typename MemberOf<decltype(Member)>::Type;
    // Lets a project store the gear efficiency of the motor in use apart from the custom entry's.
    return StateRef<T>{[](AppState& s) -> T& { return s.CurMotor.*Member; },
                       [](const AppState& s) -> const T& { return s.CurMotor.*Member; }};
}

constexpr Accepted between(double min, double max) {
    // Closed range: between(0, 7) takes 0 and 7 and refuses 8.
    return {min, max, false};
}
constexpr Accepted within(ValueRange range) {
    return between(range.min, range.max);
}
constexpr Accepted aboveZeroUpTo(double max) {
    // Zero is refused and the upper end admitted, so GearEff refuses 0 and accepts 1.
    return {0, max, true};
}
constexpr Accepted anyValue() {
    // A default Accepted. The string, bool and label checks below never read its limits.
    return {};
}

// Fields that warn about a large value but keep it have no upper limit of
// their own; the fields' common ceiling stands in.
constexpr double kOpenEnd = kLargestValue;
// Lets the Spare row admit any finite float.
constexpr double kAnySingle = std::numeric_limits<float>::max();
// The largest index a library or catalog slot can take.
constexpr int kLastPropSlot = kPropSlots - 1;
constexpr int kLastMotorSlot = kMotorSlots - 1;

// The accepted values follow the input fields: a limit a field corrects to
// is a limit here; a value the model divides by (Kv, Rpp, Vo, the gear
// ratios and efficiencies, the ESC current) never reaches zero.
constexpr StateFileLayout kProjectLayout = {{
    {"AppTitle", state<&AppState::AppTitle>(), anyValue()},
    {"date", std::monostate{}, anyValue(), LineSource::Today, LineReading::Drop},
    {"UnitTemp", labelled<&AppState::UnitTemp>(), anyValue()},
    {"UnitProp", labelled<&AppState::UnitProp>(), anyValue()},
    {"UnitDim", labelled<&AppState::UnitDim>(), anyValue()},
    {"UnitSpeed", labelled<&AppState::UnitSpeed>(), anyValue()},
    {"UnitMass", labelled<&AppState::UnitMass>(), anyValue()},
    {"UnitThrust", labelled<&AppState::UnitThrust>(), anyValue()},
    {"UnitTorque", labelled<&AppState::UnitTorque>(), anyValue()},
    {"UnitAlt", labelled<&AppState::UnitAlt>(), anyValue()},
    {"DPratio", state<&AppState::DPratio>(), aboveZeroUpTo(kOpenEnd)},
    {"DPratioDefault", state<&AppState::DPratioDefault>(), within(kDPratioDefaultRange)},
    {"Tamb", state<&AppState::Tamb>(), within(kTambRange)},
    {"Altitude", state<&AppState::Altitude>(), within(kAltitudeRange)},
    {"Vbat", state<&AppState::Vbat>(), within(kVoltageRange)},
    {"Ribat", state<&AppState::Ribat>(), between(0, kOpenEnd)},
    {"RiESC", state<&AppState::RiESC>(), between(0, kOpenEnd)},
    {"Iesc", state<&AppState::Iesc>(), within(kIescRange)},
    {"Name", customMotor<&MotorRecord::Name>(), anyValue()},
    {"Style", customMotor<&MotorRecord::Style>(), anyValue()},
    {"TauTh", customMotor<&MotorRecord::TauTh>(), between(0, kOpenEnd)},
    {"Diam", customMotor<&MotorRecord::Diam>(), between(0, kOpenEnd)},
    {"Imax", customMotor<&MotorRecord::Imax>(), within(kImaxRange)},
    {"Io", customMotor<&MotorRecord::Io>(), within(kIoRange)},
    {"Io2", customMotor<&MotorRecord::Io2>(), between(-kOpenEnd, kOpenEnd)},
    {"Rth", customMotor<&MotorRecord::Rth>(), between(0, kOpenEnd)},
    {"Kv", customMotor<&MotorRecord::Kv>(), within(kKvRange)},
    {"Leng", customMotor<&MotorRecord::Leng>(), between(0, kOpenEnd)},
    {"GearEff", customMotor<&MotorRecord::GearEff>(), aboveZeroUpTo(1)},
    {"GearRatio", customMotor<&MotorRecord::GearRatio>(), between(1, 20)},
    {"Rpp", customMotor<&MotorRecord::Rpp>(), within(kRppRange)},
    {"ShDiam", customMotor<&MotorRecord::ShDiam>(), between(0, kOpenEnd)},
    {"ShLeng", customMotor<&MotorRecord::ShLeng>(), between(-1, kOpenEnd)},
    {"Timax", customMotor<&MotorRecord::Timax>(), within(kTimaxRange)},
    {"Spare", customMotor<&MotorRecord::Spare>(), between(-kAnySingle, kAnySingle)},
    {"Vo", customMotor<&MotorRecord::Vo>(), within(kVoltageRange)},
    {"Vo2", customMotor<&MotorRecord::Vo2>(), between(0, kOpenEnd)},
    {"We", customMotor<&MotorRecord::We>(), between(0, kWeightRange.max)},
    {"GBratio", state<&AppState::GBratio>(), within(kGBratioRange)},
    {"CurMotor.GearEff", motorInUse<&MotorRecord::GearEff>(), aboveZeroUpTo(1)},
    {"MotorIndex", state<&AppState::MotorIndex>(), between(0, kLastMotorSlot), LineSource::Target,
     LineReading::LimitToCatalog},
    {"PropSource", labelled<&AppState::PropSource>(), anyValue()},
    {"LibMinIdx", state<&AppState::LibMinIdx>(), between(0, kLastPropSlot)},
    {"LibMaxIdx", state<&AppState::LibMaxIdx>(), between(0, kLastPropSlot)},
    {"PropsWinIdx", state<&AppState::PropsWinIdx>(), between(0, kLastPropSlot),
     LineSource::ScrollPropValue},
    {"PropBusy", std::monostate{}, anyValue(), LineSource::Idle, LineReading::Drop},
    {"MotorEdited", state<&AppState::MotorEdited>(), between(0, 3)},
    {"ImaxESC", state<&AppState::ImaxESC>(), within(kImaxESCRange)},
    {"TimeMotOn", state<&AppState::TimeMotOn>(), between(0, kTimeMotOnRange.max)},
    {"PropLockMode", state<&AppState::PropLockMode>(), between(0, 1), LineSource::PropLockIndex},
    {"LowerGraph", labelled<&AppState::LowerGraph>(), anyValue()},
    {"PackIndex", state<&AppState::PackIndex>(), between(0, 7)},
    {"Language", state<&AppState::Language>(), anyValue()},
    {"BrandFilter", state<&AppState::BrandFilter>(), anyValue()},
    {"TotalRatio", state<&AppState::TotalRatio>(), between(1, 400)},
    {"UnitWingLoading", labelled<&AppState::UnitWingLoading>(), anyValue()},
    {"UnitPowerLoading", labelled<&AppState::UnitPowerLoading>(), anyValue()},
    {"StdAtmosphere", state<&AppState::StdAtmosphere>(), anyValue()},
}};

// The settings file: the title is checked instead of stored, the battery
// voltage is read leniently, the external gearbox ratio gives way to the
// custom motor's own ratio, the motor index comes from the motor list and
// the change mode from the state.
constexpr StateFileLayout settingsLayout() {
    // The indices below are positions in kProjectLayout and must move with any row inserted before
    // them.
    StateFileLayout layout = kProjectLayout;
    layout[0].reading = LineReading::CompareTitle;
    // Row 14 is Vbat.
    layout[14].reading = LineReading::LeadingNumber;
    // Row 38, GBratio, becomes a copy of row 29, so the settings file stores the custom motor's
    // GearRatio on that line, under that name and with its 1 to 20 limits.
    layout[38] = layout[29];
    // Row 40 is MotorIndex.
    layout[40].source = LineSource::MotorListIndex;
    // Row 49 is PropLockMode.
    layout[49].source = LineSource::Target;
    return layout;
}

constexpr StateFileLayout kSettingsLayout = settingsLayout();

template <class T>
bool admitsNumber(const Accepted& a, T value) {
    // Widening to double lets one comparison serve every numeric type. NaN and infinity are
    // refused before the range test.
    double v = value;
    if (!std::isfinite(v)) {
        return false;
    }
    // The limits as the stored type holds them, so that 0.01 admits 0.01f.
    double min = static_cast<T>(a.min);
    double max = static_cast<T>(a.max);
    // With minExcluded set, equality with min fails: aboveZeroUpTo(1) on 0.0f tests 0 > 0, which
    // is false.
    return (a.minExcluded ? v > min : v >= min) && v <= max;
}

} // namespace

const StateFileLayout& LayoutOf(StateFileKind kind) {
    // Any kind other than Project gets the settings table.
    return kind == StateFileKind::Project ? kProjectLayout : kSettingsLayout;
}

bool Admits(const Accepted&, const std::string&) {
    return true;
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

// Rows with no member behind them and labelled rows pass unchecked. The rest read the member
// through the row's const accessor, and the member's type picks the Admits overload.
bool HoldsAcceptedValue(const LineSpec& row, const AppState& s) {
    return std::visit(
        [&](const auto& target) {
            using Target = std::decay_t<decltype(target)>;
            if constexpr (std::is_same_v<Target, std::monostate> ||
                          std::is_same_v<Target, LabelRef>) {
                return true;
            } else {
                return Admits(row.accepted, target.get(s));
            }
        },
        row.target);
}

} // namespace ziru
