/*
 * The preferences window ties every control to a field of the shared AppState. The constructor
 * builds the controls and connects each handler once. load() runs on each showing and puts the
 * state back into the controls. The three text fields commit through the air_fields parsers, and
 * air changes recompute the density. The close menu commits all three fields and unloads the
 * window, and each unload writes the user's preferences file. The links to other windows are
 * optional callbacks set through setLinks and checked before each call.
 */
#include "ui/prefs/preferences_window.h"

#include "catalog/prop_library.h"
#include "core/motor_model.h"
#include "io/user_prefs_file.h"
#include "ui/prefs/air_fields.h"

#include <algorithm>

namespace ziru {

namespace {

// The unit of each button or list item, in their order.
constexpr TempUnit kTempUnits[] = {TempUnit::Celsius, TempUnit::Fahrenheit};
constexpr AltUnit kAltUnits[] = {AltUnit::Metre, AltUnit::Foot};
constexpr MassUnit kMassUnits[] = {MassUnit::Gram, MassUnit::Ounce};
constexpr DimUnit kDimUnits[] = {DimUnit::Inch, DimUnit::Mm};
constexpr SpeedUnit kSpeedUnits[] = {SpeedUnit::MetrePerSecond, SpeedUnit::KmPerHour,
                                     SpeedUnit::Mph};
constexpr TorqueUnit kTorqueUnits[] = {TorqueUnit::MilliNewtonMetre, TorqueUnit::OunceForceInch};
constexpr ThrustUnit kThrustUnits[] = {ThrustUnit::GramForce, ThrustUnit::OunceForce};
constexpr PropUnit kPropUnits[] = {PropUnit::Inch, PropUnit::Cm};
constexpr PowerLoadingUnit kPowerLoadingUnits[] = {
    PowerLoadingUnit::WattPerKg, PowerLoadingUnit::WattPerPound, PowerLoadingUnit::WattPerOunce};
constexpr WingLoadingUnit kWingLoadingUnits[] = {
    WingLoadingUnit::GramPerDm2, WingLoadingUnit::OuncePerInch2, WingLoadingUnit::OuncePerFoot2};

// Item texts in the same order as kPowerLoadingUnits and kWingLoadingUnits.
constexpr const char* kPowerLoadingItems[] = {"W/kg", "W/lb", "W/oz"};
constexpr const char* kWingLoadingItems[] = {"g/dm2", "oz/in^2", "oz/foot^2"};
// Item 0, "All", is the choice that filters nothing.
constexpr const char* kBrands[] = {
    "All", "APC", "GWS", "Graupner", "Aeronaut", "Align", "Master Airscrew"};

// Returns the unit's index in `order`, or 0 when the unit is not there, so an unlisted unit
// selects the first button. Example: SpeedUnit::Mph gives 2.
template <class E, size_t N>
int positionOf(const E (&order)[N], E unit) {
    const auto* it = std::find(std::begin(order), std::end(order), unit);
    return it == std::end(order) ? 0 : static_cast<int>(it - std::begin(order));
}

// Sets `unit` from the button turned on, then runs `then`.
template <class E, size_t N>
void bindOptions(OptionGroup& group, E& unit, const E (&order)[N],
                 std::function<void()> then = {}) {
    // The handler holds references to the state field and the static order array. `index` must be
    // below N, one button per entry.
    group.onClick = [&unit, &order, then = std::move(then)](int index) {
        unit = order[index];
        if (then) {
            then();
        }
    };
}

// Sets `unit` from the item chosen; no choice is the first unit.
template <class E, size_t N>
void bindList(ComboBox& list, E& unit, const E (&order)[N]) {
    // index() of -1, meaning nothing is chosen, becomes 0 through std::max.
    list.onClick = [&list, &unit, &order] { unit = order[std::max(list.index(), 0)]; };
}

template <size_t N>
void fill(ComboBox& list, const char* const (&items)[N]) {
    for (const char* item : items) {
        list.addItem(item);
    }
}

} // namespace

PreferencesWindow::PreferencesWindow(AppState& state, Application& app, std::string workDir)
    : s_(state), app_(app), workDir_(std::move(workDir)), window_(app, "Preferences"), c_(window_) {
    window_.setCaption("Preferences");
    window_.move(1200, 900);
    window_.resize(3000, 2000); // grows to its content
    window_.onLoad = [this] { load(); };
    // Every unload writes the preferences, including the one closeMenu does.
    window_.onUnload = [this] { saveUserPrefs(); };
    c_.CloseMenu->onClick = [this] { closeMenu(); };
    connectUnits();
    connectOthers();
    connectFields();
}

void PreferencesWindow::setLinks(PrefsLinks links) {
    links_ = std::move(links);
}

void PreferencesWindow::show() {
    app_.showModal(window_);
}

void PreferencesWindow::connectUnits() {
    // Temperature and altitude are stored in degC and m. Switching their unit only rewrites the
    // field text.
    bindOptions(*c_.TunitOption, s_.UnitTemp, kTempUnits, [this] { DisplayT(); });
    bindOptions(*c_.ZOption, s_.UnitAlt, kAltUnits, [this] { DisplayZ(); });
    // The motor dimensions window shows masses and lengths: it is rebuilt
    // in the new unit at its next opening.
    auto closeDimensions = [this] {
        if (links_.closeMotorDimensions) {
            links_.closeMotorDimensions();
        }
    };
    bindOptions(*c_.WeOption, s_.UnitMass, kMassUnits, closeDimensions);
    bindOptions(*c_.MdimOption, s_.UnitDim, kDimUnits, closeDimensions);
    bindOptions(*c_.SpeedOption, s_.UnitSpeed, kSpeedUnits);
    bindOptions(*c_.TorcOption, s_.UnitTorque, kTorqueUnits);
    bindOptions(*c_.ThrustOption, s_.UnitThrust, kThrustUnits);
    bindOptions(*c_.PdimOption, s_.UnitProp, kPropUnits);
    bindList(*c_.WLCombo, s_.UnitWingLoading, kWingLoadingUnits);
    bindList(*c_.P_WCombo, s_.UnitPowerLoading, kPowerLoadingUnits);
}

void PreferencesWindow::connectOthers() {
    // Index 0 ("All") and -1 (no choice) both store "All". The library is refiltered at once.
    c_.PropFilterCombo->onClick = [this] {
        const int item = c_.PropFilterCombo->index();
        s_.BrandFilter = item > 0 ? c_.PropFilterCombo->text() : "All";
        FilterProps(s_);
    };
    // Index 0 is black and 1 is white, the same positions load() reads back.
    c_.BlackOption->onClick = [this](int index) { s_.BlackOnWhite = static_cast<int16_t>(index); };
    c_.WarningOption->onClick = [this](int index) { s_.WarningsOff = index; };
    c_.ISA_Check->onClick = [this] {
        s_.StdAtmosphere = c_.ISA_Check->value() != 0;
        DisplayAirD();
    };
}

void PreferencesWindow::connectFields() {
    c_.TambText->onCommit = [this] { temperatureTyped(c_.TambText->text()); };
    c_.ZText->onCommit = [this] { altitudeTyped(c_.ZText->text()); };
    c_.DovPText->onCommit = [this] { ratioTyped(c_.DovPText->text()); };
}

// The ratio field shows DPratioDefault, not the current DPratio.
void PreferencesWindow::load() {
    // The ratio every motor choice starts from.
    showRatio();
    // Any other stored value leaves both background buttons as they were.
    if (s_.BlackOnWhite == 0 || s_.BlackOnWhite == 1) {
        (*c_.BlackOption)[s_.BlackOnWhite].setValue(true);
    }
    loadUnitOptions();
    loadLists();
    (*c_.WarningOption)[s_.WarningsOff != 0 ? 1 : 0].setValue(true);
    c_.ISA_Check->setValue(s_.StdAtmosphere ? 1 : 0);
    DisplayAirD();
}

void PreferencesWindow::loadUnitOptions() {
    (*c_.TunitOption)[positionOf(kTempUnits, s_.UnitTemp)].setValue(true);
    (*c_.MdimOption)[positionOf(kDimUnits, s_.UnitDim)].setValue(true);
    (*c_.PdimOption)[positionOf(kPropUnits, s_.UnitProp)].setValue(true);
    (*c_.SpeedOption)[positionOf(kSpeedUnits, s_.UnitSpeed)].setValue(true);
    (*c_.ZOption)[positionOf(kAltUnits, s_.UnitAlt)].setValue(true);
    (*c_.ThrustOption)[positionOf(kThrustUnits, s_.UnitThrust)].setValue(true);
    (*c_.TorcOption)[positionOf(kTorqueUnits, s_.UnitTorque)].setValue(true);
    (*c_.WeOption)[positionOf(kMassUnits, s_.UnitMass)].setValue(true);
}

// A brand filter not found in kBrands selects item 0, "All".
void PreferencesWindow::loadLists() {
    fill(*c_.WLCombo, kWingLoadingItems);
    c_.WLCombo->setIndex(positionOf(kWingLoadingUnits, s_.UnitWingLoading));
    fill(*c_.P_WCombo, kPowerLoadingItems);
    c_.P_WCombo->setIndex(positionOf(kPowerLoadingUnits, s_.UnitPowerLoading));
    fill(*c_.PropFilterCombo, kBrands);
    const auto* brand = std::find(std::begin(kBrands), std::end(kBrands), s_.BrandFilter);
    c_.PropFilterCombo->setIndex(
        brand == std::end(kBrands) ? 0 : static_cast<int>(brand - std::begin(kBrands)));
}

void PreferencesWindow::DisplayT() {
    c_.TambText->setText(TambFieldText(s_));
}

void PreferencesWindow::DisplayZ() {
    c_.ZText->setText(AltitudeFieldText(s_));
}

void PreferencesWindow::DisplayAirD() {
    // The standard atmosphere's temperature follows the altitude.
    c_.TambText->setEnabled(!s_.StdAtmosphere);
    // The density is recomputed on every air change before the fields are shown again.
    s_.AirDensity = AirDensityAt(s_, s_.Altitude, s_.Tamb);
    DisplayT();
    DisplayZ();
    c_.AirDLabel->setCaption(AirDensityCaption(s_));
}

void PreferencesWindow::temperatureTyped(const std::string& text) {
    s_.Tamb = TambFromText(text, s_.UnitTemp);
    DisplayAirD();
}

void PreferencesWindow::altitudeTyped(const std::string& text) {
    s_.Altitude = AltitudeFromText(text, s_.UnitAlt);
    DisplayAirD();
}

void PreferencesWindow::ratioTyped(const std::string& text) {
    // Unchanged, the ratio must not take the main window's propeller away.
    if (text == shownRatio_) {
        return;
    }
    // A corrected ratio is never below 0.9, so the pitch division below never divides by zero.
    RatioTyped r = DPratioFromText(text, s_.LineBreak);
    if (!r.warning.empty()) {
        warn(r.warning);
    }
    // Every motor choice starts again from the default: it keeps the ratio.
    s_.DPratio = r.DPratio;
    s_.DPratioDefault = r.DPratio;
    // Example: a diameter of 10 with a ratio of 1.25 gives a pitch of 8.
    s_.CurProp.Pitch = static_cast<float>(s_.CurProp.Diameter / s_.DPratio);
    // This also updates shownRatio_, so committing the same text again changes nothing.
    showRatio();
    if (links_.selectOptimum) {
        links_.selectOptimum();
    }
}

void PreferencesWindow::showRatio() {
    shownRatio_ = RatioFieldText(s_.DPratioDefault);
    c_.DovPText->setText(shownRatio_);
}

void PreferencesWindow::closeMenu() {
    // Every text is read first: showing one value rewrites the other fields.
    const std::string altitude = c_.ZText->text();
    const std::string temperature = c_.TambText->text();
    const std::string ratio = c_.DovPText->text();
    // The air first, so that the optimum propeller is sized in the air accepted.
    altitudeTyped(altitude);
    temperatureTyped(temperature);
    ratioTyped(ratio);
    app_.unload(window_);
}

void PreferencesWindow::saveUserPrefs() {
    // WriteUserPrefs returns messages to show, and each one is shown in turn.
    for (const std::string& message : WriteUserPrefs(workDir_, s_)) {
        app_.dialogs().message(message);
    }
}

void PreferencesWindow::warn(const std::string& text) const {
    // WarningsOff is 0 when the "Yes" button is on.
    if (s_.WarningsOff == 0) {
        app_.dialogs().message(text);
    }
}

} // namespace ziru
