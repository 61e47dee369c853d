// Figures of a pinned setup, and a figure in the other unit system.

#include "compare/figures.h"
#include "compare_fixture.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Returns nullptr when no figure has that name.
const Figure* named(const std::vector<Figure>& figures, std::string_view name) {
    for (const Figure& f : figures) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

// The pinned figures must equal the chain's own operating point exactly. Efficiency is shown as a
// percentage of OpEta, so 0.8 is shown as 80.
TEST(Figures, APinnedSetupShowsItsOwnOperatingPoint) {
    const ziru::Setup in = ChosenSetup(5, 11.1f);
    const PinnedSetup pin = Pinned("a", in);
    const ChainResult chain = RunChain(in, BuiltInCatalog());
    ASSERT_TRUE(pin.point.valid());
    EXPECT_EQ(*named(pin.figures, "Current")->value, chain.point.OpCurrent);
    EXPECT_EQ(*named(pin.figures, "Thrust")->value, chain.point.OpThrust);
    EXPECT_DOUBLE_EQ(*named(pin.figures, "Efficiency")->value, 100 * chain.point.OpEta);
}

// Without an operating point, the computed figures read "n.a.". The battery voltage is an input,
// so it still shows 11.1.
TEST(Figures, WithoutAnOperatingPointTheyReadNotAvailable) {
    ziru::Setup in = ChosenSetup(5, 11.1f);
    in.prop.Diameter = 1.6f; // far too large: the motor stalls
    in.prop.Pitch = 1.5f;
    const PinnedSetup pin = Pinned("stall", in);
    ASSERT_FALSE(pin.point.valid());
    EXPECT_EQ(Shown(*named(pin.figures, "Thrust"), kMetricUnits).text, "n.a.");
    EXPECT_EQ(Shown(*named(pin.figures, "Battery voltage"), kMetricUnits).text, "11.1");
}

// The swap works quantity by quantity: in a metric set whose speed is km/h, speed becomes mph, and
// in the imperial set mph becomes km/h.
TEST(Figures, TheOtherUnitSystemSwapsEveryQuantity) {
    EXPECT_EQ(OtherUnitSystem(kMetricUnits), kImperialUnits);
    DisplayUnits mixed = kMetricUnits;
    mixed.speed = SpeedUnit::KmPerHour;
    EXPECT_EQ(OtherUnitSystem(mixed).speed, SpeedUnit::Mph);
    EXPECT_EQ(OtherUnitSystem(kImperialUnits).speed, SpeedUnit::KmPerHour);
}

// Worked examples: 1000 gf is 35.27 ozf, 15 °C is 59 °F, and a diameter stored as 0.254 shows as
// 10 inch, which is 25.4 cm. A Plain quantity keeps its own unit in both systems, and a missing
// value reads "n.a." on both sides with the units kept.
TEST(Figures, BothUnitSystemsText) {
    struct Row {
        const char* name;
        Figure figure;
        DisplayUnits units;
        const char* text;
    };
    const Row rows[] = {
        {"thrust",
         {"Thrust", Quantity::Thrust, 1000.0, {}, "####0"},
         kMetricUnits,
         "Thrust  1000 gf  =  35.27 ozf"},
        {"temperature",
         {"Temp. (estim.)", Quantity::Temperature, 15.0, {}, "##0.#"},
         kImperialUnits,
         "Temp. (estim.)  59 °F  =  15 °C"},
        {"diameter",
         {"Propeller diameter", Quantity::PropLength, 0.254, {}, "##0.##"},
         kImperialUnits,
         "Propeller diameter  10 inch  =  25.4 cm"},
        {"plain",
         {"Current", Quantity::Plain, 12.5, "A", "##0.###"},
         kMetricUnits,
         "Current  12.5 A  (the same in both unit systems)"},
        {"none",
         {"Thrust", Quantity::Thrust, std::nullopt, {}, "####0"},
         kMetricUnits,
         "Thrust  n.a. gf  =  n.a. ozf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BothUnitSystemsText(row.figure, row.units), row.text);
    }
}

} // namespace
} // namespace ziru
