#include "model/esc_rating.h"

#include "core/motor_model.h"

namespace ziru {

void ChangeImaxESC(AppState& s) {
    static constexpr int kRatings[] = {8, 12, 18, 25, 30, 40, 60, 70, 80, 100, 200}; // A
    s.ImaxESC = 400;
    for (int rating : kRatings) {
        if (rating > s.CurMotor.Imax) {
            s.ImaxESC = rating;
            break;
        }
    }
    RiESCDefault(s);
}

} // namespace ziru
