// The model-folder state slices: copies are independent, the bounds of the
// tables that readers index differently are the owners', and each differently
// indexing reader goes through its accessor.
#include "model/project/EconomyInput.h"
#include "model/project/RegulationInput.h"
#include "model/supply/SupplyState.h"
#include "model/ventilation/VentilationState.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(VentilationState, CopyIsIndependent) {
    VentilationState a;
    a.Bv_SysLossTable(2, 6, 6) = 7.5f;
    a.Bs_FlowTextProject(1, 12) = "1,2 l/s";
    a.Bl_DetaljFan(2).Text = "fan";
    a.AktivNattKyla.IndoorTempMin = 18;
    VentilationState b = a;
    b.Bv_SysLossTable(2, 6, 6) = 1.0f;
    b.Bs_FlowTextProject(1, 12) = "changed";
    b.Bl_DetaljFan(2).Text = "other";
    b.AktivNattKyla.IndoorTempMin = 30;
    b.Lv_ExtraLoss(1, 3, 3) = 4.0f;
    EXPECT_EQ(a.Bv_SysLossTable(2, 6, 6), 7.5f);
    EXPECT_EQ(a.Bs_FlowTextProject(1, 12), "1,2 l/s");
    EXPECT_EQ(a.Bl_DetaljFan(2).Text, "fan");
    EXPECT_EQ(a.AktivNattKyla.IndoorTempMin, 18);
    EXPECT_EQ(a.Lv_ExtraLoss(1, 3, 3), 0.0f);
    EXPECT_FALSE(a == b);
}

TEST(VentilationState, HighRiskBoundsAreTheOwners) {
    using V = VentilationState;
    // Option switches (u, 0..3); the 1-based readers go through AirControlOption.
    EXPECT_EQ(decltype(V::Bl_AirControlOptionProject)::lower(1), 0);
    EXPECT_EQ(decltype(V::Bl_AirControlOptionProject)::upper(1), 3);
    // Supply-air options: option index first (0..1), then the user-day type.
    EXPECT_EQ(decltype(V::Bl_DiffInAirTempProject)::lower(0), 0);
    EXPECT_EQ(decltype(V::Bl_DiffInAirTempProject)::upper(0), 1);
    EXPECT_EQ(decltype(V::Bl_DiffInAirTempProject)::lower(1), 1);
    // Heat-recovery switches 0..9 in memory.
    EXPECT_EQ(decltype(V::Bv_HxOptions)::upper(1), 9);
    // Loss table (u, row 1..6, column 0..6).
    EXPECT_EQ(decltype(V::Bv_SysLossTable)::lower(1), 1);
    EXPECT_EQ(decltype(V::Bv_SysLossTable)::upper(1), 6);
    EXPECT_EQ(decltype(V::Bv_SysLossTable)::upper(2), 6);
    // Extra losses (0..1, 0..3, 0..3) = 32 values.
    EXPECT_EQ(decltype(V::Lv_ExtraLoss)::size, 32u);
    // Set points: second index -2..2 in memory.
    EXPECT_EQ(decltype(V::Lv_MaxTillatenTemp)::lower(1), -2);
    // Fan detail 1..2 (C52).
    EXPECT_EQ(decltype(V::Bl_DetaljFan)::lower(0), 1);
    EXPECT_EQ(decltype(V::Bl_DetaljFan)::upper(0), 2);
    V v;
    EXPECT_THROW(v.Bl_AirControlOptionProject(1, 4), RangeError);
    EXPECT_EQ(v.Bv_MinTempBeforeHX(1), -99.0f);  // "none" in a new project
}

// C41: the 1-based option readers read element k - 1; the site correction is k = 4.
TEST(VentilationState, C41_OneBasedOptionReadersUseKMinusOne) {
    VentilationState v;
    v.Bl_AirControlOptionProject(2, 3) = 1;
    EXPECT_EQ(v.AirControlOption(2, 4), 1);
    v.AirControlOption(1, 1) = 5;
    EXPECT_EQ(v.Bl_AirControlOptionProject(1, 0), 5);
    EXPECT_THROW(v.AirControlOption(1, 0), RangeError);
}

// C35: Bl_InAirTempOption(k 1..2, u) is option k - 1.
TEST(VentilationState, C35_InAirTempOptionIsOptionKMinusOne) {
    VentilationState v;
    v.Bl_DiffInAirTempProject(1, 2) = 1;  // do not cool the supply air, type 2
    EXPECT_EQ(v.InAirTempOption(2, 2), 1);
    EXPECT_EQ(v.InAirTempOption(1, 2), 0);
}

// C42: the stored switches Bv_SysHourValue_1(u, 1..10) are Bv_HxOptions(u, k - 1).
TEST(VentilationState, C42_StoredHeatRecoverySwitchesAreIndexPlusOne) {
    VentilationState v;
    v.HxOptionStored(1, 10) = 1.0f;
    EXPECT_EQ(v.Bv_HxOptions(1, 9), 1.0f);
    EXPECT_THROW(v.HxOptionStored(1, 11), RangeError);
}

// C24: the flat heat-recovery row Bv_HxData(u, k), k = 2(b - 1) + (pair - 1).
TEST(VentilationState, C24_FlatHeatRecoveryValues) {
    VentilationState v;
    v.Bv_SysHourValue_2(1, 1, 1) = -20;  // T1
    v.Bv_SysHourValue_2(1, 2, 1) = 10;   // T2
    v.Bv_SysHourValue_2(1, 1, 2) = 80;   // efficiency at T1
    v.Bv_SysHourValue_2(2, 2, 10) = 3;
    EXPECT_EQ(v.HxDataFlat(1, 0), -20);
    EXPECT_EQ(v.HxDataFlat(1, 1), 10);
    EXPECT_EQ(v.HxDataFlat(1, 2), 80);
    EXPECT_EQ(v.HxDataFlat(2, 19), 3);
    EXPECT_THROW(v.HxDataFlat(1, 20), RangeError);
}

// Extra losses: the flat Bv_ExtraLoss(e), e = i + 2k + 8f (first index fastest).
TEST(VentilationState, ExtraLossFlatEntryIsIPlusTwoKPlusEightF) {
    VentilationState v;
    v.Lv_ExtraLoss(1, 2, 3) = 9;  // e = 1 + 4 + 24 = 29
    EXPECT_EQ(v.ExtraLossFlat(29), 9);
    v.ExtraLossFlat(8) = 2;  // i 0, k 0, f 1
    EXPECT_EQ(v.Lv_ExtraLoss(0, 0, 1), 2);
    EXPECT_THROW(v.ExtraLossFlat(32), RangeError);
}

// Loss table: the flat FanTable(u, n), n = (row - 1) + 6 × column; values 8, 9 are
// (3, 1), (4, 1) (motor efficiencies), switches 26, 27 are (3, 4), (4, 4).
TEST(VentilationState, LossTableFlatIndex) {
    VentilationState v;
    v.Bv_SysLossTable(1, 3, 1) = 90;
    v.Bv_SysLossTable(1, 4, 1) = 85;
    v.Bv_SysLossTable(2, 3, 4) = 1;
    v.Bv_SysLossTable(2, 4, 4) = -1;
    EXPECT_EQ(v.LossTableFlat(1, 8), 90);
    EXPECT_EQ(v.LossTableFlat(1, 9), 85);
    EXPECT_EQ(v.LossTableFlat(2, 26), 1);
    EXPECT_EQ(v.LossTableFlat(2, 27), -1);
    EXPECT_THROW(v.LossTableFlat(1, 42), RangeError);
}

// C49: two-flow operation is on only for 1; a stored -1 is off.
TEST(VentilationState, C49_TwoFlowOnlyForOne) {
    VentilationState v;
    v.Bl_TwoFlow(1) = 1;
    v.Bl_TwoFlow(2) = -1;
    EXPECT_TRUE(v.TwoFlowOn(1));
    EXPECT_FALSE(v.TwoFlowOn(2));
}

// C38: a highest supply-air temperature of -50 or below means no curve.
TEST(VentilationState, C38_NoSupplyAirCurveAtMinusFiftyOrBelow) {
    VentilationState v;
    v.Bv_SupplyAirTemp_high(1) = -999;
    v.Bv_SupplyAirTemp_high(2) = -50;
    EXPECT_FALSE(v.HasSupplyAirCurve(1));
    EXPECT_FALSE(v.HasSupplyAirCurve(2));
    v.Bv_SupplyAirTemp_high(2) = -49.5f;
    EXPECT_TRUE(v.HasSupplyAirCurve(2));
}

// C37: a highest allowed indoor temperature of 100 or more means no upper limit.
TEST(VentilationState, C37_NoMaximumFromOneHundred) {
    VentilationState v;
    v.Lv_MaxTillatenTemp(1, 1) = 999;
    v.Lv_MaxTillatenTemp(1, 2) = 100;
    v.Lv_MaxTillatenTemp(2, 1) = 26;
    EXPECT_FALSE(v.HasMaxIndoorTemp(1, 1));
    EXPECT_FALSE(v.HasMaxIndoorTemp(1, 2));
    EXPECT_TRUE(v.HasMaxIndoorTemp(2, 1));
}

// C25: one minimum flow for every reader, chosen by Bv_FlowSort(5).
TEST(VentilationState, C25_MinimumFlowPercentOrAbsolute) {
    VentilationState v;
    v.Bv_MinFlow(1, 0) = 40;    // % of the design flow
    v.Bv_MinFlow(1, 1) = 0.3f;  // l/s·m²
    v.Bv_FlowSort(5) = 0;
    EXPECT_FLOAT_EQ(v.MinFlowAbsolute(1, 2.0f), 0.8f);
    v.Bv_FlowSort(5) = 1;
    EXPECT_FLOAT_EQ(v.MinFlowAbsolute(1, 2.0f), 0.3f);
}

TEST(SupplyState, CopyIsIndependentAndDefaultsAreTheOwners) {
    SupplyState a;
    a.UnitClassResults(2, 3, 3, 25, 100) = 5;
    a.DesignPowerSettings.LockedBuildingPower(1, 1) = 12;
    SupplyState b = a;
    b.UnitClassResults(2, 3, 3, 25, 100) = 6;
    b.DesignPowerSettings.LockedBuildingPower(1, 1) = 0;
    b.KVI_HEATGEN(25, 12, -100) = 1;
    EXPECT_EQ(a.UnitClassResults(2, 3, 3, 25, 100), 5);
    EXPECT_EQ(a.DesignPowerSettings.LockedBuildingPower(1, 1), 12);
    EXPECT_EQ(a.KVI_HEATGEN(25, 12, -100), 0);
    EXPECT_EQ(a.DesignPowerSettings.IndoorTempAuto, 1);
    EXPECT_EQ(a.DesignPowerSettings.DUTOwn(0, 1), -9.0f);
    EXPECT_EQ(a.DesignPowerSettings.EUTOwn(1, 0), -26.0f);
    EXPECT_EQ(a.DesignPowerSettings.DayNightSeparate, 1);
}

// C8: the year loop's plane 1..4 is the owner's block 0..3 (plane 1 delivered, 4 the ratio).
TEST(SupplyState, C8_PlaneIsBlockPlusOne) {
    SupplyState s;
    s.UnitClassResults(1, 2, 0, 3, -7) = 100;  // delivered
    s.UnitClassResults(1, 2, 3, 3, -7) = 0.5f; // ratio
    EXPECT_EQ(s.UnitClassPlane(1, 2, 1, 3, -7), 100);
    EXPECT_EQ(s.UnitClassPlane(1, 2, 4, 3, -7), 0.5f);
    EXPECT_THROW(s.UnitClassPlane(1, 2, 0, 3, -7), RangeError);
    EXPECT_EQ(SupplyState::HeatGenColumn(1, 0, 1), 1);
    EXPECT_EQ(SupplyState::HeatGenColumn(2, 1, 3), 12);
}

// §2 item 30: the tariff's six values with the day part fastest.
TEST(EconomyInput, Item30_TariffDayPartFastest) {
    EconomyInput e;
    e.ElTariff(2, 1) = 0.2f;
    e.ElTariff(1, 3) = 0.7f;
    EXPECT_EQ(e.Pv_ElTariff(1), 0.2f);
    EXPECT_EQ(e.Pv_ElTariff(4), 0.7f);
    EXPECT_THROW(e.ElTariff(3, 1), RangeError);
    EXPECT_THROW(e.ElTariff(1, 4), RangeError);
}

TEST(EconomyInput, CopyIsIndependentAndNewProjectDefaults) {
    EconomyInput a;
    a.Pv_EkonomiCase.Comment = "case";
    EconomyInput b = a;
    b.Pv_EkonomiCase.Comment = "x";
    b.Pv_EkonomiRef.R17 = 1;
    b.Pv_EnergyTax(5) = 1;
    EXPECT_EQ(a.Pv_EkonomiCase.Comment, "case");
    EXPECT_EQ(a.Pv_EkonomiRef.R17, 5);
    EXPECT_EQ(a.Pv_EnergyTax(5), 0);
    // A project read from a file starts from the seasonal tariff's defaults too.
    EXPECT_EQ(a.ElTariff(1, 1), 0.00036f);
    EXPECT_EQ(a.ElTariff(2, 2), 0.000144f);
    EXPECT_EQ(a.ElTariff(2, 3), 0.000096f);
    EXPECT_EQ(a.Pv_EkonomiCase.EnergyCost1, 0.5f);
    EXPECT_EQ(a.Pv_EkonomiCase.Rate, 5);
}

TEST(RegulationInput, CopyIsIndependent) {
    RegulationInput a;
    a.Pv_RegulationLegacy(15) = 3;
    RegulationInput b = a;
    b.Pv_RegulationLegacy(15) = 4;
    b.Pl_RegulationChoice(2) = 1;
    EXPECT_EQ(a.Pv_RegulationLegacy(15), 3);
    EXPECT_EQ(a.Pl_RegulationChoice(2), 0);
    EXPECT_THROW(a.Pv_RegulationLegacy(0), RangeError);
}

}  // namespace
}  // namespace kd7
