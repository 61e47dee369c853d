/*
 * Suggests an ESC for a motor: a rating strictly above its Imax, then RiESC from that rating.
 */
#include "model/esc_rating.h"

#include "core/motor_model.h"

namespace ziru {

int32_t EscRatingAbove(double Imax) {
    static constexpr int32_t kRatings[] = {8, 12, 18, 25, 30, 40, 60, 70, 80, 100, 200}; // A
    for (int32_t rating : kRatings) {
        if (rating > Imax) {
            return rating;
        }
    }
    // E.g. Imax 200: no listed rating exceeds it, so 400.
    return 400;
}

void ChangeImaxESC(AppState& s) {
    s.ImaxESC = EscRatingAbove(s.CurMotor.Imax);
    RiESCDefault(s);
}

} // namespace ziru
