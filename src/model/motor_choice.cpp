#include "model/motor_choice.h"

#include "core/motor_model.h"
#include "model/battery_packs.h"
#include "model/esc_rating.h"

namespace ziru {

void ChooseMotor(AppState& s, int index, MotorChosenBy by) {
    s.MotorIndex = index;
    s.CurMotor = s.MotorCatalog[index];
    if (s.CurMotor.Rth == 0) {
        ThermalFromWeight(s.CurMotor); // no thermal data: estimated from the weight
    }
    if (s.PackIndex == kAutoPack && by != MotorChosenBy::Restore) {
        s.Vbat = s.CurMotor.Vo; // the motor's own test voltage
    }
    if (s.TimeMotOn == 0) {
        s.TimeMotOn = 0.5f;
    }
    if (by == MotorChosenBy::User) {
        s.DPratio = s.DPratioDefault;
        ChangeImaxESC(s);
    }
}

} // namespace ziru
