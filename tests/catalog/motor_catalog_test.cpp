/*
 * Checks the built-in motor table and the motor catalog built from it at start-up. The MotorTable
 * tests read kMotorTable directly: per-field counts and extremes, the format of names and styles,
 * fields that must be given in pairs, and bands of plausible values per weight class. The
 * MotorCatalog and MotorList tests start from StartedState, or repeat its steps so they can change
 * the state before Motor_List runs. They check that catalog entries 1..MotorCount mirror table
 * rows 0..count-1 (entry i matches row i-1), that entry 0 holds the custom motor, and that each
 * motor gives a plausible operating point.
 */
#include "catalog/catalog.h"
#include "catalog/motor_catalog.h"
#include "catalog/motor_table.h"
#include "catalog_fixture.h"
#include "core/motor_model.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <regex>
#include <set>

namespace ziru {
namespace {

using testing::StartedState;

// Every row gives the value (count 121) or some rows do and the others hold 0.
struct RangeCase {
    const char* name;
    // A pointer to member, so one loop can read any float column of a row.
    float MotorRow::*field;
    float lo, hi;
    // Number of rows whose value is non-zero; 121 means every row of the table gives it.
    int given;
};

// Where lo equals hi, as for Timax at 0.25, every row that gives the value holds that same value.
const RangeCase kRanges[] = {
    {"Kv", &MotorRow::Kv, 186, 3600, 121},
    {"Io", &MotorRow::Io, 0.48f, 6.67f, 121},
    {"Vo", &MotorRow::Vo, 8, 40, 121},
    {"Io2", &MotorRow::Io2, 0.42f, 4.29f, 79},
    {"Vo2", &MotorRow::Vo2, 5, 10.07f, 79},
    {"Imax", &MotorRow::Imax, 7, 104, 121},
    {"Timax", &MotorRow::Timax, 0.25f, 0.25f, 121},
    {"Rpp", &MotorRow::Rpp, 0.0085f, 0.323f, 121},
    {"Rth", &MotorRow::Rth, 0.278f, 0.87f, 32},
    {"TauTh", &MotorRow::TauTh, 1.7f, 3.0f, 32},
    {"We", &MotorRow::We, 19, 655, 121},
    {"AddWeight", &MotorRow::AddWeight, 6.7f, 6.7f, 2},
    {"Diam", &MotorRow::Diam, 28, 63, 121},
    {"Leng", &MotorRow::Leng, 12, 70, 121},
    {"ShDiam", &MotorRow::ShDiam, 3.17f, 8, 121},
};

TEST(MotorTable, StatedRangesAndCounts) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        std::vector<float> given;
        for (const MotorRow& row : kMotorTable) {
            // A 0 counts as "not given", so for fields with a count of 121 no row may hold a real
            // 0.
            if (row.*c.field != 0) {
                given.push_back(row.*c.field);
            }
        }
        // ASSERT rather than EXPECT, so a wrong count ends this case before min_element and
        // max_element are read; every count here is positive, so an empty vector never reaches the
        // dereference.
        ASSERT_EQ(static_cast<int>(given.size()), c.given);
        // Exact float equality works because the table and these cases use the same literals, for
        // example 0.48f.
        EXPECT_EQ(*std::min_element(given.begin(), given.end()), c.lo);
        EXPECT_EQ(*std::max_element(given.begin(), given.end()), c.hi);
    }
}

TEST(MotorTable, EveryRowIsComplete) {
    // "ZK", four digits, a dash, a winding number and an optional D, E or S; "ZK5045-11" matches.
    const std::regex scheme("ZK[0-9]{4}-[0-9]+[DES]?");
    std::set<std::string> names;
    for (const MotorRow& row : kMotorTable) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(std::regex_match(row.Name, scheme));
        // set::insert returns false in .second when the name was already there.
        EXPECT_TRUE(names.insert(row.Name).second) << "name used twice";
        const std::string style = row.Style;
        EXPECT_TRUE(style == "Integrated ESC" || style == "Sensored inrunner 2 poles" ||
                    std::regex_match(style, std::regex("Stator [0-9]+x[0-9]+, outrunner "
                                                       "[0-9]+N[0-9]+P, (wye|delta)")))
            << style;
        // AddWeight is non-zero exactly on the rows styled "Integrated ESC", and nowhere else.
        EXPECT_EQ(row.AddWeight != 0, style == "Integrated ESC");
        // A second no-load point is complete and lies below the first.
        EXPECT_EQ(row.Io2 == 0, row.Vo2 == 0);
        if (row.Vo2 != 0) {
            EXPECT_LT(row.Vo2, row.Vo);
            EXPECT_LT(row.Io2, row.Io);
        }
        // Thermal data come in pairs; a row with neither gets both from its weight, as the Fill
        // test checks.
        EXPECT_EQ(row.Rth == 0, row.TauTh == 0);
        // -1 marks a shaft length that is not given; any given length lies from 10 to 47.5.
        EXPECT_TRUE(row.ShLeng == -1 || (row.ShLeng >= 10 && row.ShLeng <= 47.5f)) << row.ShLeng;
    }
}

// 10th and 90th percentiles of 885 commercial outrunners by weight class.
struct WeightBand {
    // Each band is an open interval, so neighbouring bands do not overlap.
    float minWe, maxWe;
    float kvLo, kvHi, rmLo, rmHi, ioLo, ioHi, imaxLo, imaxHi;
};

// Class limits are shared, such as 30 for the first two bands; a motor of 45 g falls only in the
// 30–60 band and must have a Kv from 964 to 2304.
const WeightBand kBands[] = {
    {15, 30, 1318, 2438, 0.171f, 0.552f, 0.35f, 1.40f, 6, 12.3f},
    {30, 60, 964, 2304, 0.059f, 0.333f, 0.52f, 2.07f, 10, 28},
    {60, 120, 888, 2536, 0.026f, 0.188f, 0.75f, 2.61f, 20, 40},
    {120, 250, 738, 1396, 0.0095f, 0.061f, 1.44f, 3.46f, 37, 70},
    {250, 700, 250, 748, 0.006f, 0.069f, 1.46f, 4.82f, 50, 100},
};

TEST(MotorTable, OutrunnersScaleLikeRealMotorsOfTheirWeight) {
    for (const MotorRow& row : kMotorTable) {
        SCOPED_TRACE(row.Name);
        if (std::string(row.Style) == "Sensored inrunner 2 poles") {
            continue; // car-style inrunners: more Kv and current than an outrunner of their size
        }
        const WeightBand* band = nullptr;
        for (const WeightBand& b : kBands) {
            if (row.We > b.minWe && row.We < b.maxWe) {
                band = &b;
            }
        }
        // A weight exactly on a limit, such as 60, matches no band because both comparisons are
        // strict.
        ASSERT_NE(band, nullptr) << "weight on a class boundary: " << row.We;
        if (std::string(row.Name) != "ZK5045-11") { // the slow winding for the largest props
            EXPECT_GE(row.Kv, band->kvLo);
            EXPECT_LE(row.Kv, band->kvHi);
        }
        EXPECT_GE(row.Rpp, band->rmLo);
        EXPECT_LE(row.Rpp, band->rmHi);
        EXPECT_GE(row.Io, band->ioLo);
        EXPECT_LE(row.Io, band->ioHi);
        EXPECT_GE(row.Imax, band->imaxLo);
        EXPECT_LE(row.Imax, band->imaxHi);
    }
}

// The ESC a user would fit: the first standard rating above the motor's Imax.
int32_t escRatingAbove(float imax) {
    // Strictly above: an Imax of 25 gives 30, not 25; an Imax of 7 gives 8; anything of 200 or
    // more gives 400.
    for (int32_t rating : {8, 12, 18, 25, 30, 40, 60, 70, 80, 100, 200}) {
        if (rating > imax) {
            return rating;
        }
    }
    return 400;
}

TEST(MotorCatalog, EveryMotorRunsAtItsMaximumCurrentOnItsOwnVoltage) {
    AppState s = StartedState();
    for (int i = 1; i <= s.MotorCount; ++i) {
        const MotorRecord& m = s.MotorCatalog[i];
        SCOPED_TRACE(m.Name);
        // The motor, a supply at its own no-load test voltage Vo, and a matching ESC are all set
        // before RiESCDefault and IoAtVoltage run on this state.
        s.CurMotor = m;
        s.Vbat = m.Vo;
        s.ImaxESC = escRatingAbove(m.Imax);
        RiESCDefault(s);
        IoAtVoltage(s);
        MotorState at = MotorStateAtCurrent(s, m.Imax, 0);
        // A positive Rpm at Imax shows that the resistive drop has not used up the whole supply
        // voltage.
        EXPECT_GT(at.Rpm, 0) << "no back-EMF left";
        double eta = at.Pout / at.Pin;
        EXPECT_GT(eta, 0.60);
        EXPECT_LT(eta, 0.95);
    }
}

TEST(MotorCatalog, FillWritesTheRowsWithGearAndThermalData) {
    AppState s = StartedState();
    EXPECT_EQ(s.MotorCount, kCatalogMotorCount);
    // Every catalog entry gets a gear ratio and efficiency of 1, and the whole drive gets a total
    // ratio of 1.
    EXPECT_EQ(s.TotalRatio, 1);
    for (int i = 1; i <= s.MotorCount; ++i) {
        const MotorRecord& m = s.MotorCatalog[i];
        const MotorRow& row = kMotorTable[i - 1];
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(m.Name, row.Name);
        EXPECT_EQ(m.Kv, row.Kv);
        EXPECT_EQ(m.ShLeng, row.ShLeng);
        EXPECT_EQ(m.Spare, 0);
        EXPECT_EQ(m.GearRatio, 1.0f);
        EXPECT_EQ(m.GearEff, 1.0f);
        // Starting from the entry itself means only the thermal fields can differ; rows without
        // Rth have it cleared and recomputed from the weight, while other rows keep the table's
        // pair.
        MotorRecord expected = m;
        if (row.Rth == 0) {
            expected.Rth = 0;
            ThermalFromWeight(expected);
        } else {
            expected.Rth = row.Rth;
            expected.TauTh = row.TauTh;
        }
        EXPECT_EQ(m.Rth, expected.Rth);
        EXPECT_EQ(m.TauTh, expected.TauTh);
        EXPECT_GT(m.TauTh, 0);
    }
    // Slots after the catalog, up to kMotorSlots - 1, must stay default-constructed.
    for (int i = kCatalogMotorCount + 1; i < kMotorSlots; ++i) {
        EXPECT_EQ(s.MotorCatalog[i], MotorRecord{}) << "entry " << i;
    }
}

TEST(MotorCatalog, RowWithoutWeightGetsTheEstimateOf50Grams) {
    AppState s = StartedState();
    MotorRecord m = s.MotorCatalog[1];
    m.We = 0;
    m.Rth = 0;
    // With We at 0, the estimate uses 50 g, which gives an Rth of 0.75 and a TauTh of 0.3.
    ThermalFromWeight(m);
    EXPECT_EQ(m.We, 50);
    EXPECT_FLOAT_EQ(m.Rth, 0.75f);
    EXPECT_FLOAT_EQ(m.TauTh, 0.3f);
}

TEST(MotorList, FirstLoadingMakesTheDefaultMotorTheCustomOne) {
    AppState s;
    SubMain(s, nullptr);
    s.LoadCount = 1;
    InitCatalogTexts(s);
    InitGlobals(s, FillPropLibrary);
    // The steps of StartedState are repeated so the list Motor_List returns can be kept: 122
    // items, the custom entry first, then the 121 catalog motors, ending with table row 120.
    std::vector<std::string> items = Motor_List(s);
    ASSERT_EQ(items.size(), 122u);
    EXPECT_EQ(items[0], "Custom/user");
    EXPECT_EQ(items[1], s.MotorCatalog[1].Name);
    EXPECT_EQ(items[121], kMotorTable[120].Name);
    // The default motor under the name the list shows.
    MotorRecord named = s.MotorCatalog[s.DefaultMotor];
    named.Name = "Custom/user";
    // Entry 0 equals the default motor in every field but its name.
    EXPECT_EQ(s.MotorCatalog[0], named);
}

TEST(MotorList, FirstLoadingKeepsACustomMotorTheSettingsBroughtBack) {
    AppState s;
    SubMain(s, nullptr);
    s.LoadCount = 1;
    InitCatalogTexts(s);
    InitGlobals(s, FillPropLibrary);
    // Entry 0 as the settings would restore it, a catalog motor renamed and with a changed Kv;
    // Motor_List must keep it rather than replace it with the default.
    s.MotorCatalog[0] = BuiltInCatalog().MotorCatalog[12];
    s.MotorCatalog[0].Name = "# 12 modified";
    s.MotorCatalog[0].Kv = 1500;
    std::vector<std::string> items = Motor_List(s);
    EXPECT_EQ(items[0], "# 12 modified");
    EXPECT_EQ(s.MotorCatalog[0].Kv, 1500);
}

TEST(MotorList, LaterLoadingsKeepTheCustomMotor) {
    AppState s = StartedState();
    s.MotorCatalog[0].Name = "My motor";
    s.MotorCatalog[0].Kv = 777;
    s.MotorCatalog[5].Kv = 1; // a catalog entry changed by mistake is restored
    // A LoadCount of 2 takes the path of later loadings: entry 0 is kept, and entry 5 is set back
    // to table row 4.
    s.LoadCount = 2;
    std::vector<std::string> items = Motor_List(s);
    ASSERT_EQ(items.size(), 122u);
    EXPECT_EQ(items[0], "My motor");
    EXPECT_EQ(s.MotorCatalog[0].Kv, 777);
    EXPECT_EQ(s.MotorCatalog[5].Kv, kMotorTable[4].Kv);
}

TEST(MotorCatalog, DefaultMotorSuitsThreeCellsAndTenInchPropellers) {
    AppState s = StartedState();
    const MotorRecord& m = s.MotorCatalog[s.DefaultMotor];
    s.CurMotor = m;
    // 11.1 V is three lithium cells at 3.7 V nominal.
    s.Vbat = 11.1f;
    s.ImaxESC = escRatingAbove(m.Imax);
    RiESCDefault(s);
    IoAtVoltage(s);
    // Diameter and pitch are in metres: 0.254 m is 10 inches and 0.127 m is 5 inches, with neutral
    // coefficients of 1.
    s.ZiruProp.Diameter = 0.254f;
    s.ZiruProp.Pitch = 0.127f;
    s.ZiruProp.Blades = 2;
    s.ZiruProp.Kpower = 1;
    s.ZiruProp.K2 = 1;
    OperatingPoint op;
    SolveOperatingPoint(s, 0, op);
    // The solved point must draw between half of Imax and Imax, at an efficiency above 70 %.
    EXPECT_GT(op.Current, 0.5 * m.Imax);
    EXPECT_LT(op.Current, m.Imax);
    EXPECT_GT(op.Eta, 0.7);
}

} // namespace
} // namespace ziru
