/*
 * Compares the load inputs of two projects group by group, so that a round-trip test can tell
 * whether a written and reread project kept them. Each check is non-fatal: a mismatch in one group
 * is recorded and the later groups are still compared. The unnamed namespace gives each including
 * source its own copy, and one that needs just the machine may leave the comparison uncalled.
 * SummerPeriods is not compared here, so a test that depends on it must check it itself.
 */
#pragma once
// What the project-file and archive-file tests share: a machine with its
// settings (tests/support), and the comparison of the loads slice.
#include "model/loads/LoadState.h"

#include <ProjectMachine.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Machine;

// The loads slice without its two objects: the hot-water model is a section
// with its own tests, the internal heat sources are not filed.
[[maybe_unused]] void ExpectSameLoads(const LoadState& a, const LoadState& b) {
    EXPECT_TRUE(a.QVV == b.QVV);
    EXPECT_TRUE(a.BenHotWater == b.BenHotWater);
    // std::tie holds references and compares position by position, so a new field must go into
    // both lists at the same place. Bl_HotWaterRealYear must be in range beforehand: a filed 2
    // reads back as 0 and would fail here.
    EXPECT_TRUE(std::tie(a.Kv_ColdWaterTempMonth, a.HotWaterMonthProfile, a.Bl_HotWaterRealYear, a.Pl_SplitHotWater,
                         a.Bl_HotWaterCirc, a.Bv_HotWaterCirc1, a.Bv_HotWaterCirc2, a.Bv_HotWaterSamman,
                         a.Bv_HeatHotWaterDrifttid) ==
                std::tie(b.Kv_ColdWaterTempMonth, b.HotWaterMonthProfile, b.Bl_HotWaterRealYear, b.Pl_SplitHotWater,
                         b.Bl_HotWaterCirc, b.Bv_HotWaterCirc1, b.Bv_HotWaterCirc2, b.Bv_HotWaterSamman,
                         b.Bv_HeatHotWaterDrifttid));
    EXPECT_TRUE(std::tie(a.Lv_Load, a.Lv_SamEne, a.Lv_SamEff, a.LI_Different_in_Year, a.Ll_CoolCounter, a.Lv_diff_area,
                         a.Ps_Typename, a.Ll_Max_rumstyper, a.Ll_diff_area_m2, a.Bv_A_Sam, a.Bv_Ene_Eff) ==
                std::tie(b.Lv_Load, b.Lv_SamEne, b.Lv_SamEff, b.LI_Different_in_Year, b.Ll_CoolCounter, b.Lv_diff_area,
                         b.Ps_Typename, b.Ll_Max_rumstyper, b.Ll_diff_area_m2, b.Bv_A_Sam, b.Bv_Ene_Eff));
    EXPECT_TRUE(std::tie(a.Ll_PersonsAsNumber, a.Ll_PersonVariated, a.Ll_TwoUserDays, a.Pl_SplitLoads, a.Lv_PersonHeat,
                         a.Ll_PersonNorm, a.Ll_PersonSource, a.Lv_PersonTable, a.Lv_PersonDayShare, a.Ll_UserOption,
                         a.Pl_BuildingType, a.Bv_Antal_ExtraEl, a.Bv_ExtraEl) ==
                std::tie(b.Ll_PersonsAsNumber, b.Ll_PersonVariated, b.Ll_TwoUserDays, b.Pl_SplitLoads, b.Lv_PersonHeat,
                         b.Ll_PersonNorm, b.Ll_PersonSource, b.Lv_PersonTable, b.Lv_PersonDayShare, b.Ll_UserOption,
                         b.Pl_BuildingType, b.Bv_Antal_ExtraEl, b.Bv_ExtraEl));
    // A failure says just that this group differs, not which field; callers looping over seeds add
    // a trace to identify the project.
    EXPECT_TRUE(std::tie(a.Ll_MonthFlags, a.Lv_MonthFraction, a.Lv_MonthDays, a.Lv_MonthInput, a.Lv_MonthRelative,
                         a.Lv_MonthExtra, a.Lv_MonthReduction, a.Lv_ClassWeight, a.Lv_ClassHours, a.Lv_MonthCutOff) ==
                std::tie(b.Ll_MonthFlags, b.Lv_MonthFraction, b.Lv_MonthDays, b.Lv_MonthInput, b.Lv_MonthRelative,
                         b.Lv_MonthExtra, b.Lv_MonthReduction, b.Lv_ClassWeight, b.Lv_ClassHours, b.Lv_MonthCutOff));
}

}  // namespace
}  // namespace kd7
