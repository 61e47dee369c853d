// The wizard's texts in every unit the preferences offer.

#include "ui/wizard/wizard_lines.h"

#include <gtest/gtest.h>

namespace ziru {
namespace {

// Inputs matching the start-up default plane: 1000 g, 25 dm² of wing, a 1 m span, a 0.254 m (10
// inch) clearance and Czmax 0.9.
WizardInputs defaultPlane() {
    WizardInputs in;
    PlaneData& p = in.plane;
    p.AUW = 1000;
    p.CellType = "LiPo";
    p.PlaneType = "Trainer";
    p.Level = "medium";
    p.PropClear = 0.254f;
    p.PropNb = p.MotorNb = 1;
    p.BladeNb = 2;
    p.GB = 1;
    p.WingArea = 25;
    p.WingNb = 1;
    p.WingSpan = 1;
    p.Czmax = 0.9f;
    return in;
}

// The plane is sized once and then formatted in three unit sets, so only the conversion differs
// between rows. 40 g/dm² is 1000 g over 25 dm², and 13.11 oz/foot² is 35.27 oz over 2.691 foot².
// 650 gf is 22.9 ozf, and 101 W/kg is 45.9 W/lb.
TEST(WizardLines, ResultLinesInEachUnit) {
    const WizardInputs in = defaultPlane();
    const WizardResult r = SizePowerSystem(in);
    struct Row {
        const char* name;
        WizardUnits units;
        // Expected texts include the label padding, so every space counts.
        std::string wingLoad, cubic, stall, powerRatio, thrust, totalThrust, diameter;
    };
    // The empty braces give the default WizardUnits, the metric row.
    const Row rows[] = {
        {"metric",
         {},
         "Wing load                40.0  g/dm2",
         "Cubic wing load       8.0  kg/m3",
         "Stall speed               8.75  m/s",
         "Power ratio                  101  W/kg",
         "Static thrust                650  gf",
         "Total static thrust   650  gf",
         "10"},
        {"imperial per square foot",
         {MassUnit::Ounce, WingLoadingUnit::OuncePerFoot2, DimUnit::Inch, PropUnit::Cm,
          SpeedUnit::Mph, ThrustUnit::OunceForce, PowerLoadingUnit::WattPerPound},
         "Wing load                13.11  oz/foot2",
         "Cubic wing load       8.0  oz/foot3",
         "Stall speed               19.6  mph",
         "Power ratio                  45.9  W/lb",
         "Static thrust                22.9  ozf",
         "Total static thrust   22.9  ozf",
         "25.4"},
        {"per square inch",
         {MassUnit::Gram, WingLoadingUnit::OuncePerInch2, DimUnit::Mm, PropUnit::Inch,
          SpeedUnit::KmPerHour, ThrustUnit::GramForce, PowerLoadingUnit::WattPerOunce},
         "Wing load                0.091  oz/inch2",
         "Cubic wing load       8.0  oz/foot3",
         "Stall speed               31.5  km/h",
         "Power ratio                  2.88  W/oz",
         "Static thrust                650  gf",
         "Total static thrust   650  gf",
         "10"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PlaneLines plane = PlaneLinesOf(r, row.units);
        EXPECT_EQ(plane.WingLoad, row.wingLoad);
        EXPECT_EQ(plane.CubicLoad, row.cubic);
        EXPECT_EQ(plane.StallSpeed, row.stall);
        const PropLines prop = PropLinesOf(r, row.units);
        EXPECT_EQ(prop.PowerRatio, row.powerRatio);
        EXPECT_EQ(prop.StaticThrust, row.thrust);
        // The diameter text follows PropUnit: 10 in inches or 25.4 in centimetres, independent of
        // the mass and speed units.
        EXPECT_EQ(prop.PropDiam, row.diameter);
        EXPECT_EQ(MotorLinesOf(r, row.units).TotalThrust, row.totalThrust);
    }
}

// The plane's inputs as field texts. 1000 g is 35.27 oz, 1 m is 39.37 inch or 3.281 foot, and 25
// dm² is 387.5 inch² or 2.691 foot². With an imperial wing-loading unit the span is in inches or
// feet even when DimUnit is left at its default.
TEST(WizardLines, InputsInEachUnit) {
    const PlaneData plane = defaultPlane().plane;
    struct Row {
        const char* name;
        WizardUnits units;
        InputTexts expected;
    };
    const Row rows[] = {
        {"metric",
         {},
         {"1000", "g", "25.0", "dm2", "1", "1", "2", "1", "1000", "mm", "0.9", "10", "inch", "1"}},
        {"inch dimensions",
         {MassUnit::Ounce, WingLoadingUnit::GramPerDm2, DimUnit::Inch, PropUnit::Cm},
         {"35.27", "oz", "25.0", "dm2", "1", "1", "2", "1", "39.37", "inch", "0.9", "25.4", "cm",
          "1"}},
        {"square inches",
         {MassUnit::Gram, WingLoadingUnit::OuncePerInch2},
         {"1000", "g", "387.5", "inch2", "1", "1", "2", "1", "39.37", "inch", "0.9", "10", "inch",
          "1"}},
        {"square feet",
         {MassUnit::Gram, WingLoadingUnit::OuncePerFoot2},
         {"1000", "g", "2.691", "foot2", "1", "1", "2", "1", "3.281", "foot", "0.9", "10", "inch",
          "1"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const InputTexts t = InputTextsOf(plane, row.units);
        const InputTexts& e = row.expected;
        EXPECT_EQ(t.AUW, e.AUW);
        EXPECT_EQ(t.AUWUnit, e.AUWUnit);
        EXPECT_EQ(t.WingArea, e.WingArea);
        EXPECT_EQ(t.WingAreaUnit, e.WingAreaUnit);
        EXPECT_EQ(t.WingSpan, e.WingSpan);
        EXPECT_EQ(t.WingSpanUnit, e.WingSpanUnit);
        EXPECT_EQ(t.Czmax, e.Czmax);
        EXPECT_EQ(t.PropClear, e.PropClear);
        EXPECT_EQ(t.PropClearUnit, e.PropClearUnit);
        EXPECT_EQ(t.GB, e.GB);
    }
}

// Only Cells and Capacity are set, so these lines depend on them alone. The cell line has a
// leading space and an S, and FlightLinesOf takes the throttle percentage and minutes as
// arguments.
TEST(WizardLines, CellsAndFlightLines) {
    WizardResult r;
    r.Cells = 12;
    r.Capacity = 2500;
    EXPECT_EQ(MotorLinesOf(r, {}).Cells, " 12S");
    const FlightLines l = FlightLinesOf(r, 75, 10);
    EXPECT_EQ(l.Wot, "75% / WOT");
    EXPECT_EQ(l.Minutes, "10 minutes");
    EXPECT_EQ(l.Capacity, "Total capacity        2500  mAh");
}

} // namespace
} // namespace ziru
