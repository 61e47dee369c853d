// Choosing a motor and a battery pack, as the program state takes them.

#include "catalog/motor_catalog.h"
#include "model/battery_packs.h"
#include "model/motor_choice.h"

#include <gtest/gtest.h>
#include <memory>

namespace ziru {
namespace {

TEST(ChooseMotor, TakesTheEntryWithWhatANewMotorBringsAlong) {
    auto s = std::make_unique<AppState>();
    FillMotorCatalog(*s);
    s->PackIndex = kAutoPack;
    s->TimeMotOn = 0;
    s->DPratio = 2.5; // typed for the previous motor's propeller
    ChooseMotor(*s, 40);
    EXPECT_EQ(s->MotorIndex, 40);
    EXPECT_EQ(s->CurMotor, s->MotorCatalog[40]);
    EXPECT_EQ(s->Vbat, s->CurMotor.Vo);
    EXPECT_EQ(s->TimeMotOn, 0.5f);
    EXPECT_EQ(s->DPratio, s->DPratioDefault);
    EXPECT_GT(s->ImaxESC, s->CurMotor.Imax);

    // Another pack keeps its voltage and the time chosen.
    s->PackIndex = 2;
    s->Vbat = 14.8f;
    s->TimeMotOn = 2;
    ChooseMotor(*s, 1);
    EXPECT_EQ(s->Vbat, 14.8f);
    EXPECT_EQ(s->TimeMotOn, 2.0f);
}

TEST(ChooseMotor, EstimatesTheThermalDataOfACustomMotorWithoutThem) {
    auto s = std::make_unique<AppState>();
    s->MotorCatalog[0].Kv = 1000;
    s->MotorCatalog[0].Imax = 20;
    ChooseMotor(*s, 0);
    EXPECT_EQ(s->CurMotor.We, 50.0f);
    EXPECT_FLOAT_EQ(s->CurMotor.Rth, 0.75f);
    EXPECT_FLOAT_EQ(s->CurMotor.TauTh, 0.3f);
    EXPECT_EQ(s->ImaxESC, 25);
}

TEST(BatteryPacks, CellCountNearestToTheVoltageWithinThePackRange) {
    const BatteryPack& lipo = kBatteryPacks[2];
    EXPECT_EQ(lipo.name, "LiPo 3.7 V");
    EXPECT_EQ(NearestCellCount(lipo, 11.1), 3);
    EXPECT_EQ(NearestCellCount(lipo, 12.9), 3);
    EXPECT_EQ(NearestCellCount(lipo, 100), 15);
    EXPECT_EQ(NearestCellCount(kBatteryPacks[5], 1), 4); // NiMH: 4 cells at least
    EXPECT_EQ(PackVoltage(lipo, 3), 11.1f);
    EXPECT_EQ(PackVoltage(lipo, 15), 55.5f);
    EXPECT_FALSE(kBatteryPacks[0].hasCells());
    EXPECT_FALSE(kBatteryPacks[kAutoPack].hasCells());
}

} // namespace
} // namespace ziru
