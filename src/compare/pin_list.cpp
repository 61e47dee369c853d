/*
 * Pins a setup by running the model chain on it once and keeps the results in a list of limited
 * size. Each PinnedSetup holds its own copy of the setup together with the prepared motor, curves,
 * operating point and figures. The comparison can then read a pin's figures without running the
 * model again.
 */
#include "compare/pin_list.h"

#include "core/formats.h"
#include "model/chain.h"

namespace ziru {

// The order matters: the curves and the operating point need the prepared motor, and the figures
// need both the motor and the point.
PinnedSetup Pinned(std::string label, const Setup& setup) {
    PinnedSetup p;
    p.label = std::move(label);
    p.setup = setup;
    p.motor = PrepareMotor(setup);
    p.curves = CurvesOf(setup, p.motor);
    p.point = EvaluateProp(p.motor.drive, setup.prop, PointInputsOf(setup));
    p.figures = FiguresOf(setup, p.motor, p.point);
    return p;
}

std::string DefaultPinLabel(const Setup& setup) {
    std::string prop = setup.prop.Brand + " " + setup.prop.Reference;
    // A library propeller is named by brand and reference; a dummy one is named "no propeller".
    // The voltage is shown with "##0.0#", so 11.1 V reads "11.1 V".
    if (setup.source == PropKind::Dummy) {
        prop = "no propeller";
    } else if (setup.source == PropKind::Generic) {
        // A generic propeller is known by its size (inches, as modellers name them).
        prop = setup.prop.Brand + " " +
               FormatDot(PropLengthShown(PropUnit::Inch, setup.prop.Diameter), "##0.#") + "x" +
               FormatDot(PropLengthShown(PropUnit::Inch, setup.prop.Pitch), "##0.#");
    }
    return setup.motor.Name + " / " + prop + " / " + FormatDot(setup.Vbat, "##0.0#") + " V";
}

bool PinList::pin(PinnedSetup pin) {
    // A pin that does not fit is dropped, and false tells the caller so.
    if (full()) {
        return false;
    }
    pins_.push_back(std::move(pin));
    return true;
}

bool PinList::unpin(int index) {
    // An index out of range changes nothing and returns false; after an erase, the later pins move
    // down one place.
    if (index < 0 || index >= static_cast<int>(pins_.size())) {
        return false;
    }
    pins_.erase(pins_.begin() + index);
    return true;
}

} // namespace ziru
