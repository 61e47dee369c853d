/*
 * Tests the propeller window's field helpers. They map a speed to a scroll-bar position and clamp
 * rpm, diameter, blade count and two K factors into the window's limits. Each clamp returns a
 * Corrected value and warning pair, which is compared exactly. The diameter/pitch ratio warnings
 * differ per field.
 */
#include "ui/props/props_fields.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Line break shared by the helpers and the expected texts.
const std::string br = "\n\r";

// The position is rpm / 2 with halves going to the even neighbour: 12345 gives 6172.5 and then
// 6172, while 12347 gives 6173.5 and then 6174. Below 60 rpm the position stays 30, and above
// 50000 rpm it stays 25000.
TEST(PropsFields, ScrollPositionIsHalfTheSpeedRoundedToEven) {
    struct Case {
        double rpm;
        int position;
    } const cases[] = {{12345, 6172}, {12347, 6174}, {9590, 4795}, {9591, 4796},
                       {61, 30},      {30, 30},      {1e9, 25000}, {50000, 25000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rpm);
        EXPECT_EQ(ScrollPositionOf(c.rpm), c.position);
    }
}

// Each helper runs once while the array is initialised. The limits read from the cases are: rpm
// 60..50000, diameter 0.02..1.25 m, blades 1..10, Kpower 0.4..1.5 and K2 up to 2. A value exactly
// at a limit (1.25 m, 10.4 blades, K2 1.7) passes without a warning.
TEST(PropsFields, ValuesAreCorrectedIntoTheWindowsOwnLimits) {
    struct Case {
        const char* name;
        Corrected corrected;
        double value;
        std::string warning;
    } const cases[] = {
        {"slow", RpmInRange(30), 60, "warning : minimum range is rpm = 60"},
        {"fast", RpmInRange(60000), 50000, "warning : maximum range is rpm = 50000"},
        {"speed", RpmInRange(12345), 12345, ""},
        {"tiny", DiameterInRange(0.01, br), 0.02,
         "warning : Propeller diameter too small" + br + "around 2 cm (0.8 inch) will be selected"},
        {"huge", DiameterInRange(1.4, br), 1.25,
         "warning : Propeller diameter out of range" + br +
             "around 1.25 m (49.2 inch) will be selected"},
        {"1.25 m", DiameterInRange(1.25, br), 1.25, ""},
        {"no blade", BladesInRange(0.4), 1, "warning : minimum is 1 blade"},
        {"10.4 blades", BladesInRange(10.4), 10, ""},
        {"10.5 blades", BladesInRange(10.5), 10, "warning : maximum is 10 blades"},
        {"Kp 1.7", KpowerInRange(1.7), 1.5, "warning : maximum range is K = 1.5"},
        {"Kp 0.3", KpowerInRange(0.3), 0.4, "warning : minimum range is K = 0.4"},
        {"K2 1.7", K2InRange(1.7), 1.7, ""},
        {"K2 2.5", K2InRange(2.5), 2, "warning : maximum range is K = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.corrected.value, c.value);
        EXPECT_EQ(c.corrected.warning, c.warning);
    }
}

// The two fields use different limits. A ratio of 0.85 warns for the diameter but not for the
// pitch. A ratio of 2.6 is silent for the diameter but warns for the pitch.
TEST(PropsFields, RatioWarningsOfEachField) {
    EXPECT_EQ(DiameterRatioWarning(0.85, br),
              "warning : Propeller diameter seems low vs the pitch" + br);
    EXPECT_EQ(DiameterRatioWarning(11, br),
              "warning : Propeller diameter seems high vs the pitch" + br);
    EXPECT_EQ(DiameterRatioWarning(2.6, br), "");
    EXPECT_EQ(PitchRatioWarning(0.82, br),
              "warning : Propeller pitch seems high vs the diameter" + br);
    EXPECT_EQ(PitchRatioWarning(2.6, br),
              "warning : Propeller pitch seems low vs the diameter" + br);
    EXPECT_EQ(PitchRatioWarning(0.85, br), "");
}

} // namespace
} // namespace ziru
