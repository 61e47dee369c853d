/*
 * Checks that ChangeImaxESC picks the first listed ESC rating strictly above the motor's maximum
 * current (18 A gives 25, 200 A gives 400) and sets RiESC to 0.5 / rating + 0.002.
 */
#include "model/esc_rating.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

TEST(ChangeImaxESC, FirstStandardRatingAboveTheMotorLimit) {
    struct Case {
        float imax;
        int32_t esc;
    };
    const Case cases[] = {{7, 8},     {17.9f, 18}, {18, 25},  {104, 200},
                          {199, 200}, {200, 400},  {250, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.imax);
        AppState s;
        s.CurMotor.Imax = c.imax;
        ChangeImaxESC(s);
        EXPECT_EQ(s.ImaxESC, c.esc);
        EXPECT_FLOAT_EQ(s.RiESC, static_cast<float>(0.5 / c.esc + 0.002));
    }
}

} // namespace
} // namespace ziru
