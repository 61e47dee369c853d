// The plausibility check of a plane, message by message.

#include "wizard/plane_check.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Separator handed to CheckPlane; every expected message is built with it, so the test also checks
// where it is placed.
const std::string br = "\n\r";

TEST(PlaneCheck, MessagesByTypeWeightAndWingLoad) {
    // A weight finding is two lines: the finding and the request to check the weight value.
    const std::string heavyTrainer = "Plane seems heavy for a trainer (weight > 2000g)" + br +
                                     "Please check the All Up Weight value";
    struct Row {
        const char* name;
        const char* type;
        float auw;
        double wingLoad;
        std::string message;
        // Expected flags; the underscore keeps the second apart from the wing-load value above.
        bool weight, wingLoad_;
    };
    // In every row a wing-load finding is preceded by the separator, even with no weight finding
    // before it, which is why the 3D indoor and very light sport messages open with br.
    const Row rows[] = {
        {"plausible trainer", "Trainer", 1000, 40, "", false, false},
        {"heavy trainer, high load", "Trainer", 2500, 100,
         heavyTrainer + br + "Wing load seems high, please check AUW and wing area", true, true},
        {"trainer at 2000 g exactly", "Trainer", 2000, 60, "", false, false},
        {"heavy parkflyer", "Parkflyer", 2100, 30,
         "Plane seems heavy for a parkflyer (weight > 2000g)" + br +
             "Please check the All Up Weight value",
         true, false},
        {"heavy hand launch", "Hand launching", 4500, 40,
         "Plane seems heavy to be handlaunched (ratio 1.50 / commonly used limit)" + br +
             "Please check the All Up Weight value",
         true, false},
        {"3D indoor, load only", "3D Indoor", 400, 40,
         br + "Wing load seems high to fly indoor (ratio 2.00 / commonly used wing load)" + br +
             "Please check also the wing area",
         false, true},
        {"slow indoor, both", "Slow Indoor", 600, 24,
         "Plane seems heavy to fly indoor (ratio 1.20 / commonly used weight limit)" + br +
             "Please check the All Up Weight value" + br +
             "Wing load seems high to fly indoor (ratio 1.20 / commonly used wing load)" + br +
             "Please check also the wing area",
         true, true},
        {"very light sport", "Sport", 200, 8,
         br + "Wing load seems very low, please check AUW and wing area", false, true},
        {"limits add nothing", "Sport", 1000, 10, "", false, false},
        {"heavy racer: no type rule", "Racer", 30000, 60, "", false, false},
    };
    // Limits are strict: a trainer of exactly 2000 g passes, and a 30000 g racer draws nothing
    // because it has no weight rule.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaneData plane;
        plane.PlaneType = row.type;
        plane.AUW = row.auw;
        // The wing load is passed in, not derived, so only the type and the weight are set on the
        // plane.
        const PlaneCheck c = CheckPlane(plane, row.wingLoad, br);
        EXPECT_EQ(c.message, row.message);
        EXPECT_EQ(c.weight, row.weight);
        EXPECT_EQ(c.wingLoad, row.wingLoad_);
    }
}

} // namespace
} // namespace ziru
