// The climate-control template: where each value of both dialogs' layouts
// lies in the file (offsets counted by hand from the layout), what a saved
// template reads back to, the rules of the reader, an older file written
// here byte by byte, and the unit list.
#include "files/SystemTemplate.h"

#include "base/TextFields.h"
#include "files/SystemFile.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <TempDir.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <variant>

namespace kd7 {
namespace {

using Field = std::variant<std::int16_t*, float*>;

// A working copy with the weekend schedule only: the second column is type 2.
std::unique_ptr<SystemTemplateCopy> WeekendCopy() {
    // GSEdit gets one schedule under the key (2, 0, 1, 1), and that alone makes SecondColumn pick
    // type 2. A plain SystemTemplateCopy has no such schedule, and its second column repeats type
    // 1, as the split-off test shows.
    auto c = std::make_unique<SystemTemplateCopy>();
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, {}};
    c->GSEdit.LShema(2, 0, 1, 1, msg);
    return c;
}

// Writes a default Shema and measures the result, so the offsets in kRows stay free of the size of
// a schedule record. If the record grows, the table still holds, because the tests add this number
// to the offset.
std::size_t ScheduleRecordBytes() {
    BinaryWriter w;
    Shema().ShemaPut(w);
    return w.size();
}

// One value of the layout under three names, together with its place in the file and a way to
// reach the variable. A new row needs an offset counted as if the schedule record took no bytes.
struct Row {
    const char* system;  // the system-values dialog's name (template Part)
    const char* type;    // the system-type dialog's name
    const char* state;   // where it lives here
    // The schedule record sits between bytes 8 and 14 of the counting, ahead of the mark at 10. A
    // value counted at 14 is therefore found at 14 plus ScheduleRecordBytes() in a real file.
    std::size_t offset;  // from the start of the file, before the schedule record
    // Returns a pointer into the objects passed in, so the same row can first set the value in the
    // copy that is written and then find it in the copy that was read back. The pointer is valid
    // only as long as those objects live.
    std::function<Field(SystemTemplateCopy&, VentilationState&)> at;
    // It matters for the width as well as the type: an 'S' row takes four bytes in the file
    // although its variable is a 16-bit Integer, so the test must read a Single there.
    char file = 0;  // 'S': a Single in the file over an Integer variable
};

// Offsets of an empty name, empty texts and only the weekend schedule: the
// name takes 2 bytes, items 2 and 3 eight; the schedule record follows, then
// the mark of item 5 at 10.
const Row kRows[] = {
    {"Bl_SysFourFlagsEdit(1, 1)", "Bl_AirControlOption(1, 0)", "Bl_AirControlOptionProject(1, 0)", 14,
     [](auto& c, auto&) { return Field{&c.edit.Bl_AirControlOptionProject(1, 0)}; }},
    {"Bl_SysFourFlagsEdit(2, 2)", "Bl_AirControlOption(d2, 1)", "Bl_AirControlOptionProject(2, 1)", 20,
     [](auto& c, auto&) { return Field{&c.edit.Bl_AirControlOptionProject(2, 1)}; }},
    {"Bv_SysMonthValueEdit(2, 1)", "Bv_SpecialInairValue(d2, 1)", "Bv_SpecialInairValueProject(2, 1)", 46,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SpecialInairValueProject(2, 1)}; }},
    {"Bv_SystemvalEdit(2)", "Bl_VentSystemType(d2)", "Bv_Systemval(2)", 144,
     [](auto& c, auto&) { return Field{&c.edit.Bv_Systemval(2)}; }},
    {"Bl_SysOptionEdit(1, 2)", "Bl_DiffInAirTemp(0, d2)", "Bl_DiffInAirTempProject(0, 2)", 152,
     [](auto& c, auto&) { return Field{&c.edit.Bl_DiffInAirTempProject(0, 2)}; }},
    {"Bv_SysOptionValueEdit(2)", "Bv_DiffInAirTempValue(d2)", "Bv_DiffInAirTempValueProject(2)", 154,
     [](auto& c, auto&) { return Field{&c.edit.Bv_DiffInAirTempValueProject(2)}; }},
    {"Bv_SysLossTableEdit(2, 1, 0)", "Bv_VentLossData(d2, 0, 0)", "Bv_SysLossTable(2, 1, 0)", 166,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SysLossTable(2, 1, 0)}; }},
    {"Bl_SysItemNrEdit(2, 0)", "Bl_FlowSort(d2, 0)", "Bl_FlowSortProject(2, 0)", 504,
     [](auto& c, auto&) { return Field{&c.edit.Bl_FlowSortProject(2, 0)}; }},
    {"Bv_FantalEdit(2)", "Bv_CAVSFP(d2)", "Bv_Fantal(2)", 610, [](auto& c, auto&) { return Field{&c.edit.Bv_Fantal(2)}; }},
    {"Bv_Leaking2Edit", "Bv_LeakfaktCAV", "Bv_Leaking2Edit", 618, [](auto& c, auto&) { return Field{&c.Bv_Leaking2Edit}; }},
    {"Bl_DetaljFanEdit(2).nr", "the number of Bl_DetaljFanCopy(d2)", "Bl_DetaljFan(2).nr", 628,
     [](auto& c, auto&) { return Field{&c.edit.Bl_DetaljFan(2).nr}; }},
    {"Bl_ACnightEdit(2)", "Bl_ACNightOn(d2)", "Bl_ACnight(2)", 640, [](auto& c, auto&) { return Field{&c.edit.Bl_ACnight(2)}; }},
    {"Bv_SysPercentEdit(2, 2, 1)", "fan row 1, second value of d2", "Bv_SystemTable(2, 2, 1)", 654,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SystemTable(2, 2, 1)}; }},
    {"Bl_SysDayFlag_4Edit(2)", "Bl_HygienExist(d2)", "Bv_HygienExist(2)", 724,
     [](auto& c, auto&) { return Field{&c.edit.Bv_HygienExist(2)}; }},
    {"Bv_KomcoolValue(2)", "Bv_AuxCoolPower(d2)", "Bv_KomCool(2)", 778, [](auto& c, auto&) { return Field{&c.edit.Bv_KomCool(2)}; }},
    {"Bl_SysCoolFlagEdit(1)", "Bl_BegrCool(1)", "Bl_Sys3CoolCheck(1)", 802,
     [](auto& c, auto&) { return Field{&c.edit.Bl_Sys3CoolCheck(1)}; }},
    {"Bv_SysCoolValueEdit(1)", "Bv_MaxCoolM(1)", "Bv_Sys3CoolPower(1)", 804,
     [](auto& c, auto&) { return Field{&c.edit.Bv_Sys3CoolPower(1)}; }},
    {"iMemory_CoolOn(1)", "CoolOnMemory(1)", "CoolOnMemory(1)", 808, [](auto& c, auto&) { return Field{&c.CoolOnMemory(1)}; }},
    {"Bv_CoolRegenEdit(1)", "Bl_CoolReGen(1)", "Bv_CoolRegen(1)", 810, [](auto& c, auto&) { return Field{&c.edit.Bv_CoolRegen(1)}; }},
    {"Bl_UserFlowSelEdit(1)", "Bl_AutoFlow(1)", "Bl_UserFlowSel(1)", 816,
     [](auto& c, auto&) { return Field{&c.edit.Bl_UserFlowSel(1)}; }},
    {"Bv_FreeCoolTempEdit(1)", "Bv_FreeCoolDiff(1)", "Bv_FreeCoolTemp(1)", 866,
     [](auto& c, auto&) { return Field{&c.edit.Bv_FreeCoolTemp(1)}; }},
    {"Pv_BrytPunktEdit(1)", "Bl_FanNightMode(1)", "Pv_BrytPunkt(1)", 870, [](auto& c, auto&) { return Field{&c.edit.Pv_BrytPunkt(1)}; }},
    {"Bv_CoolFactorEdit(1)", "Bv_CAVCoolFactor(1)", "Bv_CoolFactor(1)", 876, [](auto& c, auto&) { return Field{&c.edit.Bv_CoolFactor(1)}; }},
    {"Bl_FreeCoolEdit(1)", "Bl_FreeCooling(1)", "Bl_FreeCool(1)", 880, [](auto& c, auto&) { return Field{&c.edit.Bl_FreeCool(1)}; }},
    {"Bv_VerkningsgradEdit(1)", "Bv_CAVHeatRecovery(1)", "Bv_Verkningsgrad(1)", 888,
     [](auto& c, auto&) { return Field{&c.edit.Bv_Verkningsgrad(1)}; }},
    {"Bv_SysDayValue_1Edit(1)", "first Single of the heat-exchanger data (1)", "Bv_HxExhaustLimitOn(1)", 892,
     [](auto& c, auto&) { return Field{&c.edit.Bv_HxExhaustLimitOn(1)}; }, 'S'},
    {"Bv_SysHourValue_1Edit(1, 1)", "first element of the point list (1)", "Bv_HxOptions(1, 0)", 896,
     [](auto& c, auto&) { return Field{&c.edit.Bv_HxOptions(1, 0)}; }},
    {"Bv_SysDayValue_2Edit(1)", "second Single of the heat-exchanger data (1)", "Bv_VerkningsgradVari(1)", 900,
     [](auto& c, auto&) { return Field{&c.edit.Bv_VerkningsgradVari(1)}; }},
    {"Bv_SysHourValue_2Edit(1, 1, 2)", "element 3 of the second point list (1)", "Bv_SysHourValue_2(1, 1, 2)", 904,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SysHourValue_2(1, 1, 2)}; }},
    {"Bv_SupplyAirTemp_highEdit(1)", "Bv_SupplyTempCold(1)", "Bv_SupplyAirTemp_high(1)", 940,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SupplyAirTemp_high(1)}; }},
    {"Bv_MinFlowEdit(1, 1)", "Bv_CAVMinFlow(1, 1)", "Bv_MinFlow(1, 1)", 948, [](auto& c, auto&) { return Field{&c.edit.Bv_MinFlow(1, 1)}; }},
    {"Bl_TwoFlowEdit(1)", "Bl_CAVTwoFlow(1)", "Bl_TwoFlow(1)", 952, [](auto& c, auto&) { return Field{&c.edit.Bl_TwoFlow(1)}; }},
    {"Bv_DFlowBreakEdit(1, 1)", "Bv_CAVFlowParam(1, 1)", "Bv_DFlowBreak(1, 1)", 958,
     [](auto& c, auto&) { return Field{&c.edit.Bv_DFlowBreak(1, 1)}; }},
    {"Bv_NightOnlyLowFlowEdit(1)", "Bl_FFnatt(1)", "Bv_NightOnlyLowFlow(1)", 964,
     [](auto& c, auto&) { return Field{&c.edit.Bv_NightOnlyLowFlow(1)}; }},
    {"Bv_SupplyAirFlow_MaxEdit(1)", "Bv_CAVMaxFlow(1)", "Bv_SupplyAirFlow_Max(1)", 966,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SupplyAirFlow_Max(1)}; }},
    {"Bv_Max_int_BelastningEdit(1)", "Bv_CAVMaxLoad(1)", "Bv_Max_int_Belastning(1)", 974,
     [](auto& c, auto&) { return Field{&c.edit.Bv_Max_int_Belastning(1)}; }},
    {"Bv_UteTempMax_inblåsEdit(1)", "Bv_OutTempWarm(1)", "Bv_UteTempMax_inblås(1)", 978,
     [](auto& c, auto&) { return Field{&c.edit.Bv_UteTempMax_inblås(1)}; }},
    {"Bv_UteTempMin_inblåsEdit(1)", "Bv_OutTempCold(1)", "Bv_UteTempMin_inblås(1)", 982,
     [](auto& c, auto&) { return Field{&c.edit.Bv_UteTempMin_inblås(1)}; }},
    {"Bv_HygienFlowEdit(1, 2)", "Bv_CAVHygFlow(1, 1)", "Bv_HygienFlow(1, 2)", 990,
     [](auto& c, auto&) { return Field{&c.edit.Bv_HygienFlow(1, 2)}; }},
    {"Bv_SysTableValueEdit(1, 0)", "fan value (1, 0) of the system editor", "Bv_SystemSeriesD(1, 0)", 1006,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SystemSeriesD(1, 0)}; }},
    {"Bv_FreqContrEdit(1)", "Bl_CAVFreqContr(1)", "Bv_FreqContr(1)", 1058, [](auto& c, auto&) { return Field{&c.edit.Bv_FreqContr(1)}; }},
    {"Bv_NightFanEdit(1)", "Bl_NightFanOn(1)", "Bv_NightFan(1)", 1060, [](auto& c, auto&) { return Field{&c.edit.Bv_NightFan(1)}; }},
    {"Bl_ForcedNightCoolEdit(1)", "Bl_ANK(1)", "Bl_ForcedNightCool(1)", 1062,
     [](auto& c, auto&) { return Field{&c.edit.Bl_ForcedNightCool(1)}; }},
    {"Bv_ForcedNightCool_OFFEdit(1)", "Bv_ANKTemp(1)", "Bv_ForcedNightCool_OFF(1)", 1066,
     [](auto& c, auto&) { return Field{&c.edit.Bv_ForcedNightCool_OFF(1)}; }},
    {"Bl_FanShareManual(2)", "(not in the system-type dialog's block)", "Bl_FanShareManual(2)", 1074,
     [](auto& c, auto&) { return Field{&c.Bl_FanShareManual(2)}; }},
    {"Bv_SupplyFanShareEdit(1)", "Bv_SFPFlowData1(1)", "Bv_SFP_FlowData1(1)", 1076,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_FlowData1(1)}; }},
    {"Bv_ExhaustFanShareEdit(1)", "Bv_SFPFlowData2(1)", "Bv_SFP_FlowData2(1)", 1080,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_FlowData2(1)}; }},
    {"Bv_FanHXValue_2Edit(1)", "Bv_SFPZeroFlow(1)", "Bv_SFP_ZeroFlow(1)", 1084,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_ZeroFlow(1)}; }},
    {"Bl_FanHXFlag_3Edit(1)", "Bv_SFPExponentType(1)", "Bv_SFP_ExponentType(1)", 1088,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_ExponentType(1)}; }, 'S'},
    {"Bv_FanHXValue_4Edit(1)", "Bl_SFPExponent(1)", "Bv_SFP_ExponentOn(1)", 1092,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_ExponentOn(1)}; }},
    {"Bv_FanHXValue_1Edit(1)", "the SFP value stored before Bv_SFPZeroFlow(1)", "Bv_SFP_Exponent(1)", 1094,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_Exponent(1)}; }},
    {"Bv_HXLowTempEdit(1)", "Bv_LowLimitTemp(1)", "Bv_MinTempBeforeHX(1)", 1106,
     [](auto& c, auto&) { return Field{&c.edit.Bv_MinTempBeforeHX(1)}; }},
    {"Bv_FanHXValue_8Edit(1)", "Bv_SFPAdvanced1(1)", "Bv_SFP_ValueE(1)", 1110, [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_ValueE(1)}; }},
    {"Bv_FanHXValue_9Edit(1)", "Bv_SFPAdvanced2(1)", "Bv_SFP_ValueF(1)", 1114, [](auto& c, auto&) { return Field{&c.edit.Bv_SFP_ValueF(1)}; }},
    {"Bl_UserFlowSel(1) (project)", "Bl_UserFlowSel(1)", "project Bl_UserFlowSel(1)", 1118,
     [](auto&, auto& p) { return Field{&p.Bl_UserFlowSel(1)}; }},
    {"Bv_HygienFlow(1, 2) (project)", "Bv_HygienFlow(1, 1)", "project Bv_HygienFlow(1, 2)", 1132,
     [](auto&, auto& p) { return Field{&p.Bv_HygienFlow(1, 2)}; }},
    {"Bv_SupplyAirTemp_highEdit(2)", "Bv_SupplyTempCold(d2)", "Bv_SupplyAirTemp_high(2)", 1206 + 142,
     [](auto& c, auto&) { return Field{&c.edit.Bv_SupplyAirTemp_high(2)}; }},
    {"Bv_SysLimitValueEdit(2, 1)", "Bv_SFPVariation(d2, 1)", "Bv_VentLimits(2, 1)", 1618,
     [](auto& c, auto&) { return Field{&c.edit.Bv_VentLimits(2, 1)}; }},
    {"Bv_SysHourValue_1Edit(2, 3)", "third element of the point list (d2)", "Bv_HxOptions(2, 2)", 1638,
     [](auto& c, auto&) { return Field{&c.edit.Bv_HxOptions(2, 2)}; }},
    {"Bl_SysDayFlag_3Edit(2)", "the heat-exchanger Integer (d2)", "Bv_VerkningsgradFull(2)", 1652,
     [](auto& c, auto&) { return Field{&c.edit.Bv_VerkningsgradFull(2)}; }},
    {"Bl_SysOptionEdit(2, 2)", "Bl_DiffInAirTemp(1, 2)", "Bl_DiffInAirTempProject(1, 2)", 1656,
     [](auto& c, auto&) { return Field{&c.edit.Bl_DiffInAirTempProject(1, 2)}; }},
};

// Sets one value at a time, writes the file, looks for the value at its counted offset, then reads
// the file into fresh objects and looks for it in its variable. The first half catches a value
// written in the wrong place; the second catches a reader that disagrees with the writer.
TEST(SystemTemplate, EachItemOfBothLayoutsLiesWhereTheLayoutPutsItAndReadsBackIntoItsVariable) {
    const std::size_t schedule = ScheduleRecordBytes();
    {
        // The whole length is checked first. Without the schedule record the parts add up to 1658:
        // 798 bytes before the first block, 408 for each of the two blocks (798 to 1206 and 1206
        // to 1614), then 44 for the values after them.
        auto c = WeekendCopy();
        VentilationState p;
        EXPECT_EQ(WriteTemplateFile("", *c, p).size(), 1658 + schedule);
    }
    for (const Row& r : kRows) {
        // New objects for each row keep a value set for an earlier row from turning up in this
        // file and hiding a wrong offset.
        auto c = WeekendCopy();
        auto p = std::make_unique<VentilationState>();
        // The shift applies from byte 10 on, where the mark of item 5 follows the schedule record.
        // For example, Bv_Systemval(2) is counted at 144 and read at 144 plus the record size.
        const std::size_t at = r.offset + (r.offset >= 10 ? schedule : 0);
        const Field f = r.at(*c, *p);
        // Integers get 77, except the DiffInAirTemp switches, which get -1. The name search also
        // matches Bv_DiffInAirTempValueProject, but that one is a float and takes the other
        // branch. 7.25 has an exact binary form, so it can be compared without a tolerance.
        if (auto* i = std::get_if<std::int16_t*>(&f)) **i = std::string(r.state).find("DiffInAirTemp") != std::string::npos ? -1 : 77;
        else **std::get_if<float*>(&f) = 7.25f;
        const Bytes b = WriteTemplateFile("", *c, *p);
        // The width on file follows from this: two bytes for a plain Integer, four for a Single.
        // An 'S' row counts as a Single here although its variable is an Integer, and its 77 is
        // expected as 77.0.
        const bool integer = std::holds_alternative<std::int16_t*>(f) && r.file != 'S';
        // Stops the test if the file is too short, so the read below stays inside the buffer.
        ASSERT_GE(b.size(), at + (integer ? 2 : 4)) << r.system;
        BinaryReader in(b);
        in.seek(at);
        if (integer) EXPECT_EQ(in.i16(), **std::get_if<std::int16_t*>(&f)) << r.system << " / " << r.type;
        else if (r.file == 'S') EXPECT_EQ(in.f32(), 77.0f) << r.system << " / " << r.type;
        else EXPECT_EQ(in.f32(), 7.25f) << r.system << " / " << r.type;

        auto back = WeekendCopy();
        auto q = std::make_unique<VentilationState>();
        ScriptedUserDialogs ui;
        ASSERT_TRUE(ReadTemplateFile(b, *back, *q, true, ui)) << r.system;
        // The same accessor is applied to the objects just read, while f still points into the
        // objects that were written. Comparing the two shows that the value came back into the
        // same variable, not merely into the same place in the file.
        const Field g = r.at(*back, *q);
        if (auto* i = std::get_if<std::int16_t*>(&g)) EXPECT_EQ(**i, **std::get_if<std::int16_t*>(&f)) << r.state;
        else EXPECT_EQ(**std::get_if<float*>(&g), 7.25f) << r.state;
    }
}

// A working copy whose carried values differ by type, and the project's.
void Fill(SystemTemplateCopy& c, VentilationState& p) {
    // The counter gives a new number at each call: 0.75, 1.0, 1.25 and so on. No two fields share
    // a number, so swapped fields show up, and steps of 0.25 are exact in a float, which allows
    // comparison with ==. Adding a call in the middle changes the numbers after it.
    float x = 0.5f;
    auto n = [&x] { return x += 0.25f; };
    VentilationState& e = c.edit;
    for (int u = 1; u <= 2; ++u) {
        e.Bv_Systemval(u) = static_cast<std::int16_t>(u);
        e.Bv_Fantal(u) = n();
        e.Bv_SupplyAirTemp_high(u) = n();
        e.Bv_SpecialInairValueProject(u, 5) = n();
        e.Bv_SysLossTable(u, 3, 2) = n();
        e.Bv_VentLimits(u, 1) = n();
        e.Bs_FlowTextProject(u, 2) = "text " + std::to_string(u);
        // The letter outside ASCII makes the round trip depend on the text coding too, not only on
        // lengths and positions.
        e.Bl_DetaljFan(u).Text = "fläkt";
        for (int k = 1; k <= 2; ++k) {
            // Working copy and project get different temperatures for the same key. For type 1 at
            // night (second index 2) Lv_BörTemp is 4.0 in the working copy and 4.75 in the
            // project, so a test can tell which of the two the file was written from.
            e.Lv_MinTillatenTemp(u, k) = n(), e.Lv_MaxTillatenTemp(u, k) = n(), e.Lv_BörTemp(u, k) = n();
            p.Lv_MinTillatenTemp(u, k) = n(), p.Lv_MaxTillatenTemp(u, k) = n(), p.Lv_BörTemp(u, k) = n();
        }
        // The project holds 3 and 4 where the working copy holds 1 and 2. A writer or reader that
        // mixes up the two objects is caught by this.
        p.Bv_Systemval(u) = static_cast<std::int16_t>(u + 2);
        p.Bv_SupplyAirFlow_Dim(u) = n();
        c.CoolOnMemory(u) = static_cast<std::int16_t>(u);
    }
    c.SplitBox = 1;
    c.Bl_FanShareManual(2) = 1;
    c.Bv_LeakingEdit = 0.6f;
}

// Reads into an empty copy and an empty project whose day temperatures differ from the file's. The
// three sources are then told apart: day values from the receiving project, night values from the
// file's working copy, and the project's own items from the project that was saved.
TEST(SystemTemplate, SavedAndLoadedBackGivesTheWorkingValuesWithTheDayTemperaturesOfTheProject) {
    auto c = WeekendCopy();
    auto p = std::make_unique<VentilationState>();
    Fill(*c, *p);
    const Bytes b = WriteTemplateFile("Kontor", *c, *p);
    EXPECT_EQ(KindOfSystemFile(b), SystemFileKind::Template);

    auto back = std::make_unique<SystemTemplateCopy>();
    auto q = std::make_unique<VentilationState>();
    // Day values (second index 1) that do not occur in the file: Lv_BörTemp becomes 21.5 for type
    // 1 and 22.5 for type 2. If the reader took the file's day values, the first checks below
    // would fail.
    for (int u = 1; u <= 2; ++u) q->Lv_BörTemp(u, 1) = 20.5f + u, q->Lv_MinTillatenTemp(u, 1) = 18, q->Lv_MaxTillatenTemp(u, 1) = 26;
    ScriptedUserDialogs ui;
    EXPECT_EQ(ReadTemplateFile(b, *back, *q, true, ui), std::optional<std::string>("Kontor"));
    EXPECT_TRUE(ui.said().empty());
    for (int u = 1; u <= 2; ++u) {
        // Day: the project's; night: the file's, in the project and the working copy.
        EXPECT_EQ(back->edit.Lv_BörTemp(u, 1), 20.5f + u);
        EXPECT_EQ(back->edit.Lv_MinTillatenTemp(u, 1), 18);
        // The night value in the file comes from the saved working copy, not from the saved
        // project. For type 1 this is 4.0, where the project p had 4.75.
        EXPECT_EQ(q->Lv_BörTemp(u, 2), c->edit.Lv_BörTemp(u, 2));
        EXPECT_EQ(back->edit.Lv_MaxTillatenTemp(u, 2), c->edit.Lv_MaxTillatenTemp(u, 2));
        EXPECT_EQ(q->Lv_MinTillatenTemp(u, 2), c->edit.Lv_MinTillatenTemp(u, 2));
        // The project's own items.
        EXPECT_EQ(q->Bv_Systemval(u), p->Bv_Systemval(u));
        EXPECT_EQ(q->Bv_SupplyAirFlow_Dim(u), p->Bv_SupplyAirFlow_Dim(u));
    }
    // The rest of the working copy comes back as it was.
    auto expected = std::make_unique<VentilationState>(c->edit);
    // The temperatures are taken out of the comparison because their day part now belongs to the
    // receiving project. The checks above have covered them by hand.
    expected->Lv_MinTillatenTemp = back->edit.Lv_MinTillatenTemp;
    expected->Lv_MaxTillatenTemp = back->edit.Lv_MaxTillatenTemp;
    expected->Lv_BörTemp = back->edit.Lv_BörTemp;
    // Only the second user-day type's limit values are in a template.
    EXPECT_EQ(back->edit.Bv_VentLimits(1, 1), 0);
    expected->Bv_VentLimits(1, 1) = 0;
    // Compares the whole state, so a carried field that Fill leaves alone is checked only at its
    // default value. A new field of the template is really tested here only after Fill gives it a
    // value of its own.
    EXPECT_TRUE(back->edit == *expected);
    EXPECT_EQ(back->SplitBox, 1);
    EXPECT_EQ(back->Bl_FanShareManual(2), 1);
    EXPECT_EQ(back->CoolOnMemory(2), 2);
    EXPECT_EQ(back->Bv_LeakingEdit, 0.6f);
    // The copy started without schedules, so the one under type 2 must come from the file, and the
    // reader must not invent one for type 1.
    EXPECT_NE(back->GSEdit.FindShema(2, 0, 1, 1), nullptr);
    EXPECT_EQ(back->GSEdit.FindShema(1, 0, 1, 1), nullptr);
    // And it writes the same file again.
    // With the day values it was saved with, it writes the same file again.
    for (int u = 1; u <= 2; ++u) {
        // The file also stores the day temperatures, so they must match again before the bytes
        // can. The project q keeps its own 21.5 and 22.5, and the files still agree, which shows
        // that the writer takes the day values from the working copy.
        back->edit.Lv_MinTillatenTemp(u, 1) = c->edit.Lv_MinTillatenTemp(u, 1);
        back->edit.Lv_MaxTillatenTemp(u, 1) = c->edit.Lv_MaxTillatenTemp(u, 1);
        back->edit.Lv_BörTemp(u, 1) = c->edit.Lv_BörTemp(u, 1);
    }
    EXPECT_EQ(WriteTemplateFile("Kontor", *back, *q), b);

    // Without the split box the box stays as it is.
    auto keep = std::make_unique<SystemTemplateCopy>();
    auto q2 = std::make_unique<VentilationState>();
    // The fourth argument decides whether the split box is read. The file holds 1, and the box of
    // the new copy stays at 0 when the argument is false.
    ASSERT_TRUE(ReadTemplateFile(b, *keep, *q2, false, ui));
    EXPECT_EQ(keep->SplitBox, 0);
}

// Without a weekend schedule the writer puts type 1 into both columns. What Fill stored for type 2
// is lost on saving, and after loading, type 2 equals type 1.
TEST(SystemTemplate, WithTheSplitOffBothColumnsHoldTheFirstUserDayType) {
    auto c = std::make_unique<SystemTemplateCopy>();  // no weekend schedule
    auto p = std::make_unique<VentilationState>();
    Fill(*c, *p);
    // Fill sets SplitBox to 1, yet the second column is still 1: the choice rests on the schedules
    // in GSEdit, not on the box. The checks below mean nothing unless this holds.
    ASSERT_EQ(SecondColumn(c->GSEdit), 1);
    const Bytes b = WriteTemplateFile("s", *c, *p);
    auto back = std::make_unique<SystemTemplateCopy>();
    auto q = std::make_unique<VentilationState>();
    ScriptedUserDialogs ui;
    ASSERT_TRUE(ReadTemplateFile(b, *back, *q, true, ui));
    const VentilationState& e = back->edit;
    const VentilationState& one = c->edit;
    EXPECT_EQ(e.Bv_Systemval(2), one.Bv_Systemval(1));
    EXPECT_EQ(e.Bv_Fantal(2), one.Bv_Fantal(1));
    EXPECT_EQ(e.Bv_SupplyAirTemp_high(2), one.Bv_SupplyAirTemp_high(1));
    EXPECT_EQ(e.Bv_SpecialInairValueProject(2, 5), one.Bv_SpecialInairValueProject(1, 5));
    EXPECT_EQ(e.Bv_SysLossTable(2, 3, 2), one.Bv_SysLossTable(1, 3, 2));
    // The limit values are stored for the second column, which is type 1 here. Type 2 therefore
    // reads back 1.75, the number Fill gave type 1, and not its own 6.25.
    EXPECT_EQ(e.Bv_VentLimits(2, 1), one.Bv_VentLimits(1, 1));
    EXPECT_EQ(e.Bs_FlowTextProject(2, 2), "text 1");
    // The project's items follow the same column rule: type 2 reads back 3 although the saved
    // project had 4 there.
    EXPECT_EQ(q->Bv_Systemval(2), p->Bv_Systemval(1));
    EXPECT_EQ(q->Lv_BörTemp(2, 2), one.Lv_BörTemp(1, 2));
    EXPECT_EQ(back->GSEdit.FindShema(2, 0, 1, 1), nullptr);
}

// In a new file the length of a raw text comes from the file, not from the text already in memory.
// Wrong lengths would shift what follows, so the test looks at values behind the raw texts as well
// as at a text itself.
TEST(SystemTemplate, AChangedRawTextNoLongerShiftsTheRestOfANewFile) {
    auto c = WeekendCopy();
    auto p = std::make_unique<VentilationState>();
    Fill(*c, *p);
    c->edit.Bs_FlowTextProject(1, 1) = "0,35";
    // This value is stored once more at the end of its block, behind the raw texts, so it comes
    // back right only if the reader has stayed in step.
    c->edit.Bv_ForcedNightCool_OFF(2) = 23.5f;
    const Bytes b = WriteTemplateFile("s", *c, *p);
    // The working copy now holds texts of other lengths than those written.
    auto back = WeekendCopy();
    // One text in memory is longer than the file's and one is empty, which covers a shift in both
    // directions.
    back->edit.Bs_FlowTextProject(1, 1) = "a much longer text than the file's";
    back->edit.Bs_FlowTextProject(2, 3) = "";
    auto q = std::make_unique<VentilationState>();
    ScriptedUserDialogs ui;
    ASSERT_TRUE(ReadTemplateFile(b, *back, *q, true, ui));
    EXPECT_EQ(back->edit.Bs_FlowTextProject(1, 1), "0,35");
    EXPECT_EQ(back->edit.Bv_ForcedNightCool_OFF(2), 23.5f);
    EXPECT_EQ(back->edit.Bv_VentLimits(2, 1), c->edit.Bv_VentLimits(2, 1));
}

// A template of mark 1.1 as an older writer wrote it, byte by byte: no
// lengths before the raw texts, nothing after the second block.
struct OldFile {
    BinaryWriter w;
    void I(std::int16_t v) { w.i16(v); }
    void S(float v) { w.f32(v); }
    void Is(int n) { for (int k = 0; k < n; ++k) I(0); }
    void Ss(int n) { for (int k = 0; k < n; ++k) S(0); }
    void CS(const std::string& t) { WriteCodedString(w, t); }
    void M() { S(1.1f); }
};

// Builds the file without using WriteTemplateFile, so a mistake shared by the present writer and
// reader cannot hide. The numbers in its comments are the items of the layout. Most values are
// zero; those that are not are the ones the test looks at or must see ignored.
Bytes OldTemplate(const std::string& rawText) {
    OldFile f;
    f.CS("C:\\KD7\\Klimat\\Gammal.kds");
    f.I(1), f.I(1), f.I(0), f.I(0);  // 2, 3: split on, no schedules
    f.M(), f.Is(8), f.M(), f.Ss(26), f.M();
    f.I(3), f.I(4);                      // 10
    f.I(0), f.S(0), f.I(0), f.S(0), f.M();  // 11, 12
    f.Ss(84);                            // 13
    // 14: the texts the older writer held; it wrote items 1..3 again as raw texts.
    for (int i = 0; i <= 12; ++i) f.CS(i >= 1 && i <= 3 ? rawText : ""), f.CS(i >= 1 && i <= 3 ? rawText : ""), f.I(0), f.I(0);
    f.M();                               // 15
    // Both fan values are 2.5, then the two leakage values follow; the second, 0.6, must end up in
    // Bv_Leaking2Edit.
    f.S(2.5f), f.S(2.5f), f.S(0.4f), f.S(0.6f);  // 16, 17
    f.Is(4), f.CS(""), f.CS(""), f.Is(4), f.Ss(20), f.Is(2);  // 18..21
    // Neither these day values nor the night values below may come out of the reading. The test
    // expects 19, 21 and 25 from the project for both, and none of those numbers occurs here.
    f.S(20), f.S(20), f.S(26), f.S(26), f.S(22), f.S(22);  // 22: day
    f.S(15), f.S(15), f.S(17), f.S(17), f.S(30), f.S(30);  // 23: night
    f.Ss(6);                             // 24..26
    // One block for each user-day type, with the same layout in both.
    for (int block = 1; block <= 2; ++block) {
        f.S(0), f.I(0), f.S(0), f.I(0), f.I(0), f.S(0), f.I(0);  // 27.1
        f.Ss(10);
        f.I(0), f.I(0), f.S(0), f.S(0), f.I(0), f.I(0), f.I(0), f.S(0), f.I(0), f.I(0), f.I(0);
        f.I(static_cast<std::int16_t>(block + 2)), f.S(0);  // the type again: the second read stays
        f.Ss(11);
        f.Ss(4), f.I(0), f.Ss(2), f.I(0), f.I(0), f.Ss(7), f.Is(4), f.S(0);  // 27.5
        f.Ss(13), f.Is(2), f.Ss(2), f.I(0), f.Is(2);  // 27.6 .. 27.8
        f.Ss(4), f.I(0), f.Ss(6);            // 27.9
        f.Is(3), f.Ss(3);                    // 27.10
        // Only the characters are written, nine bytes in a block for "XYZ". The reader has to know
        // the length 3 beforehand, from the texts that item 14 loaded for both types.
        for (int k = 1; k <= 3; ++k) f.w.bytes(rawText.data(), rawText.size());  // 27.11
        // Item 2 was "XYZ" in item 14 and is "gammal" here. The test expects "gammal", so the
        // block, read later, has the last word; the sort numbers likewise become the block's own
        // number.
        for (int i = 0; i <= 12; ++i) f.CS(i == 2 ? "gammal" : ""), f.I(static_cast<std::int16_t>(block));
        // Bv_ForcedNightCool_OFF occurs twice in a block: as 0 in the earlier run of zeros and
        // again here. For type 2 the expected result is 19.5, so the later value must stay.
        f.S(0), f.S(block == 2 ? 19.5f : 0), f.M();  // 27.13
    }
    return f.w.data();
}

// Checks three things an old file demands: raw texts read without stored lengths, values the old
// mark lacks set to a defined result, and night temperatures taken from the project.
TEST(SystemTemplate, AnOlderFileReadsAsItsWriterMeantIt) {
    auto c = std::make_unique<SystemTemplateCopy>();
    // Raw texts of mark 1.1 are read with the lengths of the texts in memory
    // at that moment: those item 14 has just read.
    for (int u = 1; u <= 2; ++u)
        for (int k = 1; k <= 3; ++k) c->edit.Bs_FlowTextProject(u, k) = "a text of another length";
    // Values that differ from zero, so that a value the reader clears can be told from one it
    // leaves alone. The limit values, the heat-recovery options and Bv_VerkningsgradFull must
    // become 0, while InAirTempOption(2, u) must still be -1 afterwards.
    for (int u = 1; u <= 2; ++u) {
        c->edit.Bv_VentLimits(2, u) = 9;
        c->edit.HxOptionStored(u, 3) = 9;
        c->edit.Bv_VerkningsgradFull(u) = 1;
        c->edit.InAirTempOption(2, u) = -1;
    }
    auto p = std::make_unique<VentilationState>();
    for (int u = 1; u <= 2; ++u) p->Lv_BörTemp(u, 1) = 21, p->Lv_MinTillatenTemp(u, 1) = 19, p->Lv_MaxTillatenTemp(u, 1) = 25;
    ScriptedUserDialogs ui;
    ASSERT_EQ(ReadTemplateFile(OldTemplate("XYZ"), *c, *p, true, ui), std::optional<std::string>("C:\\KD7\\Klimat\\Gammal.kds"));
    EXPECT_TRUE(ui.said().empty());
    const VentilationState& e = c->edit;
    EXPECT_EQ(e.Bv_Systemval(1), 3);
    EXPECT_EQ(e.Bv_Systemval(2), 4);
    EXPECT_EQ(c->Bv_Leaking2Edit, 0.6f);
    // In step after the raw texts: the coded texts and the last values of block 2.
    EXPECT_EQ(e.Bs_FlowTextProject(2, 2), "gammal");
    EXPECT_EQ(e.Bl_FlowSortProject(2, 12), 2);
    EXPECT_EQ(e.Bv_ForcedNightCool_OFF(2), 19.5f);
    // Mark 1.1: no limit values and no heat-recovery values; they are 0.
    for (int k = 0; k <= 2; ++k) EXPECT_EQ(e.Bv_VentLimits(2, k), 0);
    for (int u = 1; u <= 2; ++u) {
        for (int k = 2; k <= 4; ++k) EXPECT_EQ(e.HxOptionStored(u, k), 0);
        EXPECT_EQ(e.Bv_VerkningsgradFull(u), 0);
        // The file ends before the second option: it keeps its value.
        EXPECT_EQ(e.InAirTempOption(2, u), -1);
        // Before mark 1.4 the night values are the project's day values.
        EXPECT_EQ(p->Lv_BörTemp(u, 2), 21);
        EXPECT_EQ(p->Lv_MinTillatenTemp(u, 2), 19);
        EXPECT_EQ(e.Lv_MaxTillatenTemp(u, 2), 25);
        EXPECT_EQ(e.Lv_BörTemp(u, 1), 21);
    }
    // No schedules in the file: the working group has none for those keys.
    EXPECT_EQ(c->GSEdit.FindShema(2, 0, 1, 1), nullptr);
}

// A refused file must leave both objects as they were and give exactly one message. This holds
// even when the file is a true template that breaks off halfway.
TEST(SystemTemplate, OtherKindsAndDamagedFilesAreRefusedAndChangeNothing) {
    auto src = WeekendCopy();
    VentilationState p0;
    Fill(*src, p0);
    const Bytes good = WriteTemplateFile("s", *src, p0);
    const std::string batch = "FileType\tKDS0701\r\nFiles\t0\r\n";
    const auto project = std::make_unique<KD7module>();
    const Bytes system = WriteSystemFile(*project, ShemaGrupp());
    // In order: a batch text file, a system file, a template cut off after 900 bytes and an empty
    // file. The uncut template has at least 1658 bytes, so the third case ends far too early, and
    // whatever was read before the cut must not reach the caller's objects.
    const Bytes cases[] = {Bytes(batch.begin(), batch.end()), system, Bytes(good.begin(), good.begin() + 900), Bytes{}};
    for (const Bytes& b : cases) {
        auto c = std::make_unique<SystemTemplateCopy>();
        // The template holds 1 here, and 4 for the project's second type, which is set to 3 below.
        // Any value that slips through from the cut file would therefore be noticed.
        c->edit.Bv_Systemval(1) = 4;
        auto p = std::make_unique<VentilationState>();
        p->Bv_Systemval(2) = 3;
        ScriptedUserDialogs ui;
        EXPECT_FALSE(ReadTemplateFile(b, *c, *p, true, ui));
        ASSERT_EQ(ui.messages().size(), 1u);
        // rfind with position 0 tests only the beginning of the message, so the text after it may
        // differ between the four cases.
        EXPECT_EQ(ui.messages()[0].rfind("Ej tolkbar fil!", 0), 0u);
        EXPECT_EQ(c->edit.Bv_Systemval(1), 4);
        EXPECT_EQ(p->Bv_Systemval(2), 3);
    }
}

// Answering no must return false and leave the old content; answering yes must replace it with the
// same bytes that WriteTemplateFile gives. The answers are set before each call, since the
// question is asked during the call.
TEST(SystemTemplate, SavingOntoAnExistingFileAsks) {
    test::TempDir tmp;
    const auto file = tmp.path() / "System.kds";
    WriteFileAtomic(file, std::string("old"));
    auto c = std::make_unique<SystemTemplateCopy>();
    VentilationState p;
    ScriptedUserDialogs ui;
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(SaveTemplateFile(file, "System", *c, p, ui));
    EXPECT_EQ(ReadFileText(file), "old");
    ASSERT_EQ(ui.said().size(), 1u);
    EXPECT_EQ(ui.said()[0].kind, "ask");
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(SaveTemplateFile(file, "System", *c, p, ui));
    EXPECT_EQ(ReadFileBytes(file), WriteTemplateFile("System", *c, p));
    // A new file is written without a question.
    ui.clear();
    EXPECT_TRUE(SaveTemplateFile(tmp.path() / "Ny.kds", "Ny", *c, p, ui));
    EXPECT_TRUE(ui.said().empty());
    // Both System.kds, now replaced, and the new Ny.kds are found in the folder.
    EXPECT_EQ(TemplateFiles(tmp.path()).size(), 2u);
}

// Rows count from 0, so "Kontor" is row 1. Take on a listed name changes the path of that row and
// leaves the count at 2; on an unknown name it adds a row, which makes "Skola" row 2.
TEST(SystemUnitList, ATemplateWhoseNameIsListedReplacesThatRowsPath) {
    SystemUnitList list;
    ASSERT_TRUE(list.Add("System", "/a/System.kds"));
    ASSERT_TRUE(list.Add("Kontor", "/a/Kontor.kds"));
    ASSERT_TRUE(list.Take("Kontor", "/b/Kontor2.kds"));
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Path(1), "/b/Kontor2.kds");
    ASSERT_TRUE(list.Take("Skola", "/b/Skola.kds"));
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Name(2), "Skola");
    // 257 rows at most; a full list refuses and keeps its rows.
    while (list.Count() < SystemUnitList::kRows) ASSERT_TRUE(list.Add("n" + std::to_string(list.Count()), "p"));
    EXPECT_FALSE(list.Add("one more", "p"));
    EXPECT_FALSE(list.Take("another", "p"));
    // Take still works on a full list if the name is listed, because replacing a path needs no new
    // row.
    EXPECT_TRUE(list.Take("System", "/c/System.kds"));
    EXPECT_EQ(list.Path(0), "/c/System.kds");
    EXPECT_EQ(list.Count(), SystemUnitList::kRows);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A switch stored as a Single but held in a 16-bit Integer can carry a number that does not fit.
// The reader has to refuse the whole file then, as it does for a damaged one, and not store a
// converted value.
TEST(SystemTemplate, ASwitchBeyondItsRangeRefusesTheFile) {
    auto c = WeekendCopy();
    VentilationState p;
    Bytes b = WriteTemplateFile("", *c, p);
    BinaryWriter big;
    // -1e9 lies far below -32768, the least value of a 16-bit Integer. Writing it through
    // BinaryWriter gives the four bytes in the form the reader expects.
    big.f32(-1e9f);
    // Overwrites the value in place, so the length and the rest of the file stay valid and the
    // range is the only reason for refusal. 892 is the counted offset from kRows, moved by the
    // schedule record.
    std::memcpy(b.data() + 892 + ScheduleRecordBytes(), big.data().data(), 4);  // Bv_SysDayValue_1Edit(1)
    auto back = WeekendCopy();
    // A mark of the caller's own: it must still be 1 after the refusal.
    back->edit.Bv_HxExhaustLimitOn(1) = 1;
    VentilationState q;
    ScriptedUserDialogs ui;
    EXPECT_FALSE(ReadTemplateFile(b, *back, q, true, ui));
    EXPECT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(back->edit.Bv_HxExhaustLimitOn(1), 1);
}

}  // namespace
}  // namespace kd7
