/*
 * Runs the propeller calculator window on its own propeller copy, prop_. load puts the main speed
 * on the scroll grid and copies the main propeller; fillList builds the list from the
 * brand-filtered catalog. Every later change (a list click, the scroll bar or a committed field)
 * ends in refresh. refresh shows the data, computes the load into AppState's Props figures and
 * into the shared ZiruProp, then shows the results. Typed values pass through the props_fields
 * corrections. shown_ keeps the text last written, so committing an unchanged field does nothing.
 */
#include "ui/props/props_window.h"

#include "catalog/prop_library.h"
#include "core/formats.h"
#include "core/motor_model.h"
#include "ui/props/props_fields.h"

#include <algorithm>
#include <cmath>

namespace ziru {

namespace {

// A pitch below this is the no-load test: nothing is absorbed.
constexpr double kLeastPitch = 0.0002; // m

// pitchTyped stores 0.0001 m for a zero pitch, which is below kLeastPitch, so that propeller
// absorbs nothing: its n100W reads n.a. and its figures are 0.
bool absorbs(const PropRecord& p) {
    return p.Pitch >= kLeastPitch && p.Kpower > 0 && p.Blades > 0 && p.Diameter > 0;
}

// The magnitude of a field's leading number, comma taken as point.
double typedValue(const TextBox& field) {
    // The absolute value makes a typed minus sign harmless, so every correction sees a magnitude.
    return std::abs(ParseLeadingNumber(ReplaceChar(field.text(), ',', '.')));
}

// Two lengths equal to the millimetre once rounded to 4 decimals.
bool sameLength(double a, double b) {
    // Worked: 0.25404 m and 0.2540 m both round to 0.254, so they count as the same pitch and
    // pitchTyped gives no new warning.
    return std::abs(FormatReadBack(a, "0.0000") - FormatReadBack(b, "0.0000")) < 0.001;
}

bool sameList(const FilteredList& a, const FilteredList& b) {
    // Only positions 1..count are compared; index[0] is left out.
    return a.count == b.count &&
           std::equal(a.index.begin() + 1, a.index.begin() + 1 + a.count, b.index.begin() + 1);
}

// The position showing library entry `entry` in `list`, 0 when none does.
int positionOf(const FilteredList& list, int entry) {
    for (int k = 1; k <= list.count; ++k) {
        if (list.index[k] == entry) {
            return k;
        }
    }
    return 0;
}

} // namespace

PropsWindow::PropsWindow(AppState& state, Application& app)
    : s_(state), app_(app), window_(app, "Props"), c_(window_) {
    window_.move(2400, 1200);
    window_.resize(3000, 2000); // grows to its content
    window_.onLoad = [this] { load(); };
    window_.onActivate = [this] { activated(); };
    c_.CloseMnu->onClick = [this] { app_.unload(window_); };
    c_.PrefMnu->onClick = [this] {
        // links_ is empty until setLinks is called, and until then the menu does nothing.
        if (links_.showPreferences) {
            links_.showPreferences();
        }
    };
    c_.PropsCombo->onClick = [this] { listClicked(); };
    c_.RpmScroll->onChange = [this] {
        s_.PropsRpm = 2.0 * c_.RpmScroll->value();
        refresh();
    };
    connectFields();
}

void PropsWindow::setLinks(PropsLinks links) {
    links_ = std::move(links);
}

void PropsWindow::show() {
    app_.show(window_);
}

void PropsWindow::connectFields() {
    c_.RpmTxt->onCommit = [this] { rpmTyped(); };
    c_.PdiamTxt->onCommit = [this] { diameterTyped(); };
    c_.PpitchTxt->onCommit = [this] { pitchTyped(); };
    c_.NblTxt->onCommit = [this] { bladesTyped(); };
    c_.Kpower->onCommit = [this] { kpowerTyped(); };
    c_.K2text->onCommit = [this] { k2Typed(); };
}

void PropsWindow::load() {
    // The main window's speed, on the scroll bar's grid (60..50000 rpm).
    const double mainRpm = std::isfinite(s_.PropRpm) ? s_.PropRpm : kPropsMinRpm;
    s_.PropsRpm = 2.0 * ScrollPositionOf(mainRpm);
    // "Custom" starts as the main window's propeller.
    prop_ = s_.CurProp;
    // A library propeller keeps the main window's index as its list position; any other source
    // starts at position 1.
    s_.PropsWinIdx = s_.PropSource == PropKind::Library ? s_.PropIdx : 1;
    fillList(s_.PropsWinIdx);
    c_.RpmScroll->setValue(ScrollPositionOf(s_.PropsRpm));
}

void PropsWindow::activated() {
    // The brand filter may have changed meanwhile: the list follows it,
    // keeping the propeller shown when the new list holds it.
    const FilteredList now = FilteredListOf(s_);
    // Worked: position 3 showed library entry 42, and the new list holds 42 at position 5, so the
    // list is rebuilt at 5. If 42 is gone, it is rebuilt at 1, and if Custom was shown, at 0. This
    // branch returns without a refresh.
    if (!sameList(listed_, now)) {
        const int shown = c_.PropsCombo->index();
        const int position = shown > 0 ? positionOf(now, listed_.index[shown]) : 0;
        fillList(shown > 0 && position == 0 ? 1 : position);
        return;
    }
    // The air or the units may have changed: everything is computed again.
    refresh();
}

void PropsWindow::fillList(int position) {
    listed_ = FilteredListOf(s_);
    window_.setCaption("Propeller calculator (" + NumberToText(listed_.count) + " props)");
    ComboBox& list = *c_.PropsCombo;
    list.clear();
    // Custom is position 0, so combo positions 1..count line up with listed_.index.
    list.addItem("Custom");
    for (int k = 1; k <= listed_.count; ++k) {
        const PropRecord& p = libraryEntry(k);
        list.addItem(p.Brand + "  " + p.Reference);
    }
    if (position < 0 || position > listed_.count) {
        position = listed_.count > 0 ? 1 : 0;
    }
    list.setIndex(position);
}

const PropRecord& PropsWindow::libraryEntry(int position) const {
    // Without a loaded catalog the built-in one is read, using the index that listed_ recorded
    // when the combo was filled.
    const Catalog& catalog = s_.Catalog ? *s_.Catalog : BuiltInCatalog();
    return catalog.PropLib[listed_.index[position]];
}

void PropsWindow::listClicked() {
    s_.PropsWinIdx = static_cast<int16_t>(c_.PropsCombo->index());
    // Zero and a negative index (no selection) both count as Custom.
    const bool custom = s_.PropsWinIdx <= 0;
    for (TextBox* field : {c_.PdiamTxt, c_.PpitchTxt, c_.NblTxt, c_.Kpower, c_.K2text}) {
        field->setEnabled(custom);
    }
    for (TextBox* field : {c_.HubTxt, c_.BoreTxt, c_.ChordTxt, c_.BlareaTxt}) {
        field->setEnabled(false);
    }
    // Choosing Custom leaves prop_ as it was, so editing starts from the last propeller shown.
    if (!custom) {
        // The entry as listed, even if the filter changed since.
        prop_ = libraryEntry(s_.PropsWinIdx);
    }
    refresh();
}

void PropsWindow::refresh() {
    ShowPropData();
    ComputePropLoad();
    ShowPropResults();
}

void PropsWindow::ShowPropData() {
    const PropUnit unit = s_.UnitProp;
    c_.PropNbref->setCaption("#" + NumberToText(s_.PropsWinIdx));
    c_.InchLabel0->setCaption(std::string(LabelOf(unit)));
    c_.InchLabel1->setCaption(std::string(LabelOf(unit)));
    // Worked: a 0.25 m diameter with a 20 mm chord gives 0.25 × 7.85 × 20 = 39.25 cm2. The area is
    // recomputed before each display.
    prop_.BladeArea = static_cast<float>(prop_.Diameter * 7.85 * prop_.Chord); // m x mm -> cm2
    const char* length = unit == PropUnit::Inch ? "##0.#" : "##0.##";
    // showText records the text so that committing this field unchanged is ignored; fields that
    // nobody commits use plain setText.
    showText(*c_.PdiamTxt, FormatDot(PropLengthShown(unit, prop_.Diameter), length));
    showText(*c_.PpitchTxt, FormatDot(PropLengthShown(unit, prop_.Pitch), length));
    c_.BoreTxt->setText(FormatDot(prop_.Bore, "##0.#"));
    c_.ChordTxt->setText(FormatDot(prop_.Chord, "##0.#"));
    c_.BlareaTxt->setText(FormatDot(prop_.BladeArea, "##0.#"));
    c_.HubTxt->setText(FormatDot(prop_.Hub, "##0.#"));
    showText(*c_.NblTxt, FormatDot(prop_.Blades, "##"));
    c_.CatLabel->setCaption(prop_.Category);
    c_.MatLabel->setCaption(prop_.Material);
    showText(*c_.Kpower, FormatDot(prop_.Kpower, "0.###"));
    showText(*c_.K2text, FormatDot(prop_.K2, "0.###"));
    c_.N100WText->setText(absorbs(prop_) ? FormatDot(PropRpm100W(s_.FactorPin, prop_), "#####0")
                                         : "n.a.");
}

void PropsWindow::ComputePropLoad() {
    // Raises any speed below 60 rpm to 60 and keeps the raised value in PropsRpm.
    s_.PropsRpm = std::max(s_.PropsRpm, kPropsMinRpm);
    // The shared working record follows the propeller computed here.
    s_.ZiruProp = prop_;
    if (!absorbs(prop_)) {
        s_.PropsPower = s_.PropsTorque = s_.PropsThrust = 0;
        return;
    }
    PropLoadResult load = PropLoadAt(DriveOf(s_), prop_.Kpower, prop_.K2, prop_.Pitch,
                                     prop_.Diameter, s_.PropsRpm, prop_.Blades);
    s_.PropsPower = load.Power;
    s_.PropsTorque = load.Torque;
    s_.PropsThrust = load.Thrust;
}

void PropsWindow::ShowPropResults() {
    const double rpm = s_.PropsRpm;
    showText(*c_.RpmTxt, FormatDot(rpm, "####0"));
    c_.PowerTxt->setText(FormatDot(s_.PropsPower, "####0.#"));

    c_.ThrLabl->setCaption(std::string(LabelOf(s_.UnitThrust)));
    // Gram-force is shown whole from the raw figure; other units are converted and shown to one
    // decimal.
    c_.ThrustTxt->setText(s_.UnitThrust == ThrustUnit::GramForce
                              ? FormatDot(s_.PropsThrust, "####0")
                              : FormatDot(ThrustShown(s_.UnitThrust, s_.PropsThrust), "###0.#"));

    // Worked: 6000 rpm with a 0.2 m pitch gives 20 m/s, and a 0.25 m diameter gives a tip speed of
    // about 78.5 m/s.
    const double pitchSpeed = rpm * prop_.Pitch / 60;               // m/s
    const double tipSpeed = prop_.Diameter * 3.14159265 * rpm / 60; // m/s
    const std::string speedUnit(LabelOf(s_.UnitSpeed));
    c_.PsLabl->setCaption(speedUnit);
    c_.TipSpdLbl->setCaption(speedUnit);
    c_.PspdTxt->setText(FormatDot(SpeedShown(s_.UnitSpeed, pitchSpeed), "###0.#"));
    c_.TipSpdTxt->setText(FormatDot(SpeedShown(s_.UnitSpeed, tipSpeed), "###0.#"));

    c_.TorqLabl->setCaption(std::string(LabelOf(s_.UnitTorque)));
    // The format is chosen from the raw torque, before conversion: in mN.m, 850 keeps one decimal
    // and 1200 is shown whole.
    const bool small = s_.PropsTorque < 1000;
    const bool metric = s_.UnitTorque == TorqueUnit::MilliNewtonMetre;
    const char* torque = metric ? (small ? "###0.#" : "####0") : (small ? "##0.##" : "###0.#");
    c_.TorqTxt->setText(FormatDot(TorqueShown(s_.UnitTorque, s_.PropsTorque), torque));
}

void PropsWindow::rpmTyped() {
    // Enter on the text last shown does nothing, so a rounded display is not read back as a new
    // value.
    if (untouched(*c_.RpmTxt)) {
        return;
    }
    Corrected rpm = RpmInRange(typedValue(*c_.RpmTxt));
    warn(rpm.warning);
    // Worked: 75.4 rounds to 75, which lands on position 38, that is 76 rpm.
    const int position = ScrollPositionOf(std::floor(rpm.value + 0.5));
    // A new position goes through the scroll bar's action. An equal one, such as 77 typed while
    // the bar shows 76 rpm, is refreshed here so that the field shows 76 again.
    if (position != c_.RpmScroll->value()) {
        c_.RpmScroll->setValue(position); // its action computes at the new speed
        return;
    }
    // Same position: the field shows the speed the figures are for.
    s_.PropsRpm = 2.0 * position;
    refresh();
}

void PropsWindow::diameterTyped() {
    if (untouched(*c_.PdiamTxt)) {
        return;
    }
    Corrected D =
        DiameterInRange(PropLengthTyped(s_.UnitProp, typedValue(*c_.PdiamTxt)), s_.LineBreak);
    warn(D.warning);
    // A local ratio: the main window's generic propellers keep theirs.
    warn(DiameterRatioWarning(D.value / prop_.Pitch, s_.LineBreak));
    // The corrected diameter is stored whatever the warnings said; the warnings only inform the
    // user.
    prop_.Diameter = static_cast<float>(D.value);
    refresh();
}

void PropsWindow::pitchTyped() {
    if (untouched(*c_.PpitchTxt)) {
        return;
    }
    // A pitch too small to be told from 0 is the no-load test; one beyond
    // any propeller stops where the figures still fit their fields.
    const double H =
        std::min(PropLengthTyped(s_.UnitProp, typedValue(*c_.PpitchTxt)), kPropsMaxPitch);
    if (H < 0.0001) {
        warn("warning : Propeller pitch = 0 : quasi no load " + s_.LineBreak);
        prop_.Pitch = 0.0001f;
    } else if (!sameLength(H, prop_.Pitch)) {
        warn(PitchRatioWarning(prop_.Diameter / H, s_.LineBreak));
        prop_.Pitch = static_cast<float>(H);
    }
    refresh();
}

void PropsWindow::bladesTyped() {
    if (untouched(*c_.NblTxt)) {
        return;
    }
    Corrected n = BladesInRange(typedValue(*c_.NblTxt));
    warn(n.warning);
    prop_.Blades = static_cast<int32_t>(n.value);
    refresh();
}

void PropsWindow::kpowerTyped() {
    if (untouched(*c_.Kpower)) {
        return;
    }
    Corrected Kp = KpowerInRange(typedValue(*c_.Kpower));
    warn(Kp.warning);
    prop_.Kpower = static_cast<float>(Kp.value);
    refresh();
}

void PropsWindow::k2Typed() {
    if (untouched(*c_.K2text)) {
        return;
    }
    Corrected K2 = K2InRange(typedValue(*c_.K2text));
    warn(K2.warning);
    prop_.K2 = static_cast<float>(K2.value);
    refresh();
}

void PropsWindow::showText(TextBox& field, std::string text) {
    shown_[&field] = text;
    field.setText(std::move(text));
}

bool PropsWindow::untouched(const TextBox& field) const {
    auto it = shown_.find(&field);
    // A field never written through showText always counts as touched.
    return it != shown_.end() && it->second == field.text();
}

void PropsWindow::warn(const std::string& text) const {
    // Empty text, which is what every check returns in range, shows nothing.
    if (!text.empty() && s_.WarningsOff == 0) {
        app_.dialogs().message(text);
    }
}

} // namespace ziru
