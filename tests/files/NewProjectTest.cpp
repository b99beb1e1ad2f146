// New projects from the default input sets: the values that differ between
// the sets, the copy into user-day type 2, a calculation without messages,
// and a round trip through the project file. Also the reset of the monthly
// operating tables and the class code of a wall value.
#include "climate/sites/BuiltInClimates.h"
#include "base/NumericHelpers.h"
#include "files/DefaultInputSets.h"
#include "files/FileState.h"
#include "files/NewProject.h"
#include "files/ProjectFile.h"
#include "model/supply/PrimEnergyData.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "LanguageFiles.h"
#include "ProjectFileFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kd7 {
namespace {

constexpr int kSite = 2;  // a built-in site

struct NewProjectFixture : ::testing::Test {
    Machine m;
    FileState files;
    std::unique_ptr<ClimateLoadContext> climate;
    NewProjectFixture() {
        const fs::path dir = m.tmp.path() / "climate";
        fs::create_directories(dir / "klm");
        MakeBuiltInClimateFiles(dir / "klm");
        climate = std::make_unique<ClimateLoadContext>(m.ui);
        climate->climateDir = dir;
    }
    PrimEnergyData heatPlants;
    bool plantsRead = false;
    NewProjectContext Context() {
        // Read once; an unread block answers Has for any index, so it cannot tell.
        if (!plantsRead) {
            plantsRead = true;
            HeatPlantReadOptions o;
            o.fileName = "Data English.KD7HPData";
            EXPECT_TRUE(heatPlants.ReadFile(fs::path(KD7_SOURCE_DIR) / "data" / "HeatPlants" / o.fileName, m.ui, o).ok);
        }
        NewProjectContext c{DefaultSetContext{*m.settings, *climate, {}, &files, nullptr}, m.tmp.path(), &m.clock,
                            nullptr, &heatPlants};
        return c;
    }
    KD7module Make(DefaultSet s) {
        auto c = Context();
        return NewProject(s, c, kSite);
    }
};

// The final values of the sets, written down from the table of the sets.
struct Expected {
    DefaultSet set;
    float limits[3];
    float window[4];
    float minT, maxT, setT;
    int userFlowSel, systemval;
    float flowMax, flowDim, hygDay, hygNight;
    int nightFan, ac;
    float ventParD, ventParE;
    float coolingDim;  // -1: the site's highest day-part temperature
    float load[12];
    int different[3];
    float hotEff, hotEne;
    float airing[4];
};

const Expected kExpected[] = {
    {DefaultSet::Standard, {0, 0, 0}, {40.3f, 5.04f, 5.04f, 40.3f}, 20, 22, 20, -1, 2, 4, 5, 0.3f, 0.3f, -1, -1, 1.25f,
     1.25f, 22, {3, 3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2}, {0, 0, 0}, 5000.0f / 8760, 5, {23, 22, 0, 0}},
    {DefaultSet::Office, {4, 25, 0}, {40.3f, 5.04f, 5.04f, 40.3f}, 21, 25, 23, -1, 3, 4, 5, 0.5f, 0.25f, -1, -1, 1.25f,
     1.25f, 23, {5, 1, 5, 1, 4, 0, 4, 0, 3, 1, 3, 1}, {0, 0, 0}, 5000.0f / 8760, 5, {23, 22, 0, 0}},
    {DefaultSet::Dwelling, {4, 25, 0}, {20, 10, 10, 20}, 21, 99, 20, -1, 4, 4, 5, 0.5f, 0.5f, -1, -1, 0, 2.5f, 99,
     {1, 2, 1, 2, 1, 4, 1, 4, 1, 2, 1, 2}, {0, 0, 0}, 109.35f, 30, {28, 23, 0.7f, 0.7f}},
    {DefaultSet::School, {4, 25, 0}, {40.3f, 5.04f, 5.04f, 40.3f}, 20, 999, 21, 1, 1, 2.5f, 2.5f, 0.5f, 0.5f, 0, 0, 1.25f,
     1.25f, -1, {2, 0, 4, 1, 3, 0, 5, 1, 2, 1, 2, 1}, {-1, -1, 0}, 5000.0f / 8760, 5, {23, 22, 0, 0}},
};

TEST_F(NewProjectFixture, EachSetHasItsFinalValuesInBothUserDayTypes) {
    for (const Expected& e : kExpected) {
        SCOPED_TRACE(static_cast<int>(e.set));
        const KD7module p = Make(e.set);
        const VentilationState& v = p.ventilation;
        for (int i = 0; i <= 3; ++i) EXPECT_FLOAT_EQ(p.building.Bv_Window(i, 0), e.window[i]);
        EXPECT_EQ(v.Bl_VentSwitches(1, 0), 0);
        EXPECT_EQ(v.Bl_DayTypeFlag(1), 0);
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(v.Bv_VentLimits(1, i), e.limits[i]);
        for (int u = 1; u <= 2; ++u) {
            SCOPED_TRACE(u);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(v.Lv_MinTillatenTemp(u, k), e.minT);
                EXPECT_EQ(v.Lv_MaxTillatenTemp(u, k), e.maxT);
                EXPECT_EQ(v.Lv_BörTemp(u, k), e.setT);
                EXPECT_EQ(v.Lv_BörTempStd(u, k), e.setT);
            }
            EXPECT_EQ(v.Bl_UserFlowSel(u), e.userFlowSel);
            EXPECT_EQ(v.Bv_Systemval(u), e.systemval);
            EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(u), e.flowMax);
            EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Dim(u), e.flowDim);
            EXPECT_FLOAT_EQ(v.Bv_HygienFlow(u, 1), e.hygDay);
            EXPECT_FLOAT_EQ(v.Bv_HygienFlow(u, 2), e.hygNight);
            EXPECT_EQ(v.Bv_NightFan(u), e.nightFan);
            EXPECT_EQ(v.Bl_AC(u), e.ac);
            EXPECT_EQ(v.Bl_ACnight(u), 1);
            EXPECT_FLOAT_EQ(v.Bv_VentParD(u), e.ventParD);
            EXPECT_FLOAT_EQ(v.Bv_VentParE(u), e.ventParE);
            // The system values are the set's: no lower limit before the
            // exchanger (-99) and halves for A and B.
            EXPECT_FLOAT_EQ(v.Bv_SysValC(u), -99);
            EXPECT_FLOAT_EQ(v.Bv_SysValA(u), 0.5f);
            EXPECT_FLOAT_EQ(v.Bv_SysValB(u), 0.5f);
            const float cooling = e.coolingDim >= 0 ? e.coolingDim : p.climate.tables.Kv_RowTable(0, 0);
            EXPECT_FLOAT_EQ(v.Bv_CoolingDimTemp(u), cooling);
            EXPECT_EQ(v.Bs_FlowTextProject(u, 0), e.flowMax == 4 ? "4" : "2.5");
            // Every room-type slot of the written type carries the loads; the
            // copy into type 2 covers the room types in use.
            for (int room : {1, u == 1 ? 100 : 1}) {
                int n = 0;
                for (int j = 1; j <= 3; ++j) {
                    EXPECT_EQ(p.loads.LI_Different_in_Year(u, j, room), e.different[j - 1]);
                    for (int b = 1; b <= 2; ++b)
                        for (int a = 1; a <= 2; ++a) EXPECT_EQ(p.loads.Lv_Load(u, j, a, b, room), e.load[n++]);
                }
            }
        }
        EXPECT_FLOAT_EQ(p.loads.QVV.Eff(0), e.hotEff);
        EXPECT_FLOAT_EQ(p.loads.QVV.Ene(0), e.hotEne);
        EXPECT_FLOAT_EQ(p.loads.QVV.Ene(1) + p.loads.QVV.Ene(2), e.hotEne);
        EXPECT_FLOAT_EQ(v.Bv_Fonsteroppning.TempHigh, e.airing[0]);
        EXPECT_FLOAT_EQ(v.Bv_Fonsteroppning.TempLow, e.airing[1]);
        EXPECT_FLOAT_EQ(v.Bv_Fonsteroppning.Opening1, e.airing[2]);
        EXPECT_FLOAT_EQ(v.Bv_Fonsteroppning.Opening2, e.airing[3]);
        // What every set shares.
        EXPECT_EQ(p.building.Bv_Totalyta, 600);
        EXPECT_EQ(p.loads.Bv_Antal_ExtraEl, 6);
        EXPECT_EQ(p.record.Pv_ChangeTime, 999999999999.0);
        EXPECT_EQ(files.Pv_SaveTime, p.record.Pv_ChangeTime);
        EXPECT_EQ(p.record.StapleName(12), "Simulering 12");
        // The identity fields start empty: their names are labels, not values.
        for (int i = 0; i <= 10; ++i) EXPECT_EQ(p.record.Bs_beskriv(i), "") << i;
        EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, kSite);
        EXPECT_TRUE(v.Bv_SysLossTable(1, 3, 1) == v.Bv_SysLossTable(2, 3, 1));
    }
}

// The fans' heat reaches the air only through the loss table, so a new
// project carries the standard table of its system type in both user-day
// types: 90 % fans after the exchanger with their motors in the air stream,
// and for exhaust air (type 4) the whole exhaust rise before the exchanger.
TEST_F(NewProjectFixture, EachSetHasTheLossTableOfItsSystemType) {
    struct Row {
        DefaultSet set;
        int systemval;
        float supplyShares[3], exhaustShares[3];
    };
    const Row rows[] = {
        {DefaultSet::Standard, 2, {0, 5, 35}, {25, 5, 0}},
        {DefaultSet::Office, 3, {0, 5, 35}, {25, 5, 0}},
        {DefaultSet::Dwelling, 4, {0, 0, 0}, {100, 0, 0}},
        {DefaultSet::School, 1, {0, 5, 35}, {25, 5, 0}},
    };
    for (const Row& e : rows) {
        const KD7module p = Make(e.set);
        const auto& v = p.ventilation;
        for (int u = 1; u <= 2; ++u) {
            SCOPED_TRACE(testing::Message() << "set " << static_cast<int>(e.set) << ", type " << u);
            ASSERT_EQ(v.Bv_Systemval(u), e.systemval);
            for (int c = 1; c <= 3; ++c) {
                EXPECT_EQ(v.Bv_SysLossTable(u, 1, c), e.supplyShares[c - 1]);
                EXPECT_EQ(v.Bv_SysLossTable(u, 2, c), e.exhaustShares[c - 1]);
            }
            for (int fan = 3; fan <= 4; ++fan) {
                EXPECT_EQ(v.Bv_SysLossTable(u, fan, 1), 90);  // motor efficiency, %
                EXPECT_EQ(v.Bv_SysLossTable(u, fan, 2), 90);  // fan efficiency, %
                EXPECT_EQ(v.Bv_SysLossTable(u, fan, 3), 1);   // fan after the exchanger
                EXPECT_EQ(v.Bv_SysLossTable(u, fan, 4), 0);   // motor in the air stream
            }
            for (int r = 5; r <= 6; ++r)
                for (int c = 0; c <= 6; ++c) EXPECT_EQ(v.Bv_SysLossTable(u, r, c), 0);
        }
    }
    // Type 0 (no system) has ideal fans and no shares.
    const auto t = StandardSystemLossTables();
    EXPECT_EQ(t(0, 3, 1), 100);
    EXPECT_EQ(t(0, 4, 2), 100);
    EXPECT_EQ(t(0, 1, 3), 0);
    EXPECT_EQ(t(0, 2, 1), 0);
}

TEST_F(NewProjectFixture, TheSchoolsCoolingDesignTemperatureComesFromTheSite) {
    const KD7module p = Make(DefaultSet::School);
    EXPECT_GT(p.climate.tables.Kv_RowTable(0, 0), 15.0f);  // a Swedish summer day
    EXPECT_EQ(p.ventilation.Bv_CoolingDimTemp(1), p.climate.tables.Kv_RowTable(0, 0));
}

TEST_F(NewProjectFixture, KindsChooseTheirSetsAndKeptNamesSurvive) {
    EXPECT_EQ(DefaultSetOfKind(0), DefaultSet::Standard);
    EXPECT_EQ(DefaultSetOfKind(4), DefaultSet::Standard);
    EXPECT_EQ(DefaultSetOfKind(-1), DefaultSet::Standard);
    EXPECT_EQ(DefaultSetOfKind(2), DefaultSet::Dwelling);
    EXPECT_EQ(DefaultSiteOf("EESTI"), 337418);
    EXPECT_EQ(DefaultSiteOf("SVENSKA"), 37405);

    KD7module old;
    old.record.Bs_beskriv(3) = "Kvarteret Eken";
    old.record.Bl_BeskrivKeep(3) = -1;
    old.record.Bs_beskriv(4) = "Byts";
    auto c = Context();
    c.previous = &old.record;
    const KD7module p = NewProject(DefaultSet::Office, c, kSite);
    EXPECT_EQ(p.record.Bs_beskriv(3), "Kvarteret Eken");
    EXPECT_EQ(p.record.Bs_beskriv(4), "");
    EXPECT_EQ(p.record.Bs_beskriv(10), "");
    EXPECT_EQ(files.Ps_NotesTempFile, (m.tmp.path() / ("KD7_Notes_Temp" + Global::TimeStamp(m.clock) + ".rtf")).string());
}

// The names a new project is given are in the language it is made in:
// each bar set's name and the project description's headings. Once made,
// they are the project's own texts and are stored as they stand.
TEST_F(NewProjectFixture, TheGivenNamesAreInTheLanguageTheProjectIsMadeIn) {
    const struct {
        const char* file;
        const char* bar1;
        const char* bar12;
    } cases[] = {{"english.cod", "Simulation 1", "Simulation 12"}, {"svenska.cod", "Simulering 1", "Simulering 12"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const Texts texts = test::LanguageFile(k.file);
        auto c = Context();
        c.set.languageText = texts;
        const KD7module fresh = NewProject(DefaultSet::Standard, c, kSite);
        EXPECT_EQ(fresh.record.StapleName(1), k.bar1);
        EXPECT_EQ(fresh.record.StapleName(12), k.bar12);
    }
}

TEST_F(NewProjectFixture, WhatTheRecordsLeaveOutTravelsInTheLateSections) {
    KD7module p = Make(DefaultSet::Standard);
    auto unit = p.supply.EnergySupply.Unit(1);
    ASSERT_TRUE(unit);
    unit->Price.Taxa.EnergiUpplösning = 4;
    unit->Price.Taxa.EffektNivåer = 7;
    unit->Price.Taxa_man.EnergiUpplösning = 1;
    unit->Price.Taxa_man.EffektNivåer = 2;
    unit->MontUsage(7) = 0;
    unit->MontUsage(8) = 0.25f;
    p.ventilation.Bv_SFP_ZeroFlow(2) = 0.3f;
    p.ventilation.Bv_SFP_Exponent(1) = 2.5f;
    p.ventilation.Bv_SFP_ExponentType(1) = 3;
    p.ventilation.Bv_SFP_ExponentOn(2) = 1;
    auto ctx = m.ctx();
    const Bytes file = WriteProjectBody(p, ctx);
    KD7module over = Make(DefaultSet::Standard);
    ReadProjectBody(file, over, ctx);
    const auto back = over.supply.EnergySupply.Unit(1);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Price.Taxa.EnergiUpplösning, 4);
    EXPECT_EQ(back->Price.Taxa.EffektNivåer, 7);
    EXPECT_EQ(back->Price.Taxa_man.EnergiUpplösning, 1);
    EXPECT_EQ(back->Price.Taxa_man.EffektNivåer, 2);
    // The monthly operation typed in the heat-supply editor is kept too.
    EXPECT_EQ(back->MontUsage(7), 0);
    EXPECT_EQ(back->MontUsage(8), 0.25f);
    EXPECT_EQ(back->MontUsage(1), 1);
    // The specific-fan-power panel's curve too.
    EXPECT_EQ(over.ventilation.Bv_SFP_ZeroFlow(2), 0.3f);
    EXPECT_EQ(over.ventilation.Bv_SFP_Exponent(1), 2.5f);
    EXPECT_EQ(over.ventilation.Bv_SFP_ExponentType(1), 3);
    EXPECT_EQ(over.ventilation.Bv_SFP_ExponentOn(2), 1);
}

TEST_F(NewProjectFixture, EachSetIsCalculatedWithoutAMessageAndRoundTrips) {
    for (DefaultSet s : {DefaultSet::Standard, DefaultSet::Office, DefaultSet::Dwelling, DefaultSet::School}) {
        SCOPED_TRACE(static_cast<int>(s));
        KD7module p = Make(s);
        EXPECT_TRUE(m.ui.said().empty());

        KD7module run = p;
        ScriptedRunContext rc;
        const RunOutcome out = D____M_A_I_N(run, rc);
        EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
        EXPECT_EQ(rc.NoticeCount(), 0);
        for (const auto& said : rc.dialogs().said())
            if (said.kind != "progress") ADD_FAILURE() << said.kind << ": " << said.text;

        auto ctx = m.ctx();
        ApplySaveRules(p);
        const Bytes file = WriteProjectBody(p, ctx);
        // Read over a copy of the project: what is filed comes back as it
        // was written, and nothing the file holds is lost.
        KD7module over = p;
        ReadProjectBody(file, over, ctx);
        EXPECT_TRUE(over.building == p.building);
        EXPECT_TRUE(over.ventilation == p.ventilation);
        EXPECT_TRUE(over.record == p.record);
        EXPECT_TRUE(over.economy == p.economy);
        EXPECT_TRUE(over.regulation == p.regulation);
        // The hot-water record derives its profiles again when it is read.
        for (int i = 0; i <= 2; ++i) {
            EXPECT_EQ(over.loads.QVV.Eff(i), p.loads.QVV.Eff(i));
            EXPECT_EQ(over.loads.QVV.Ene(i), p.loads.QVV.Ene(i));
        }
        EXPECT_EQ(over.loads.QVV.DayShare, p.loads.QVV.DayShare);
        over.loads.QVV = p.loads.QVV;
        ExpectSameLoads(p.loads, over.loads);
        // Read into a fresh project: the set's values are there, and the
        // file written from it reads and writes the same bytes again.
        KD7module back;
        ReadProjectBody(file, back, ctx);
        EXPECT_EQ(back.climate.tables.MyClimate.SiteNr, kSite);
        EXPECT_EQ(back.ventilation.Bv_Systemval(2), p.ventilation.Bv_Systemval(2));
        EXPECT_EQ(back.ventilation.Lv_BörTemp(1, 1), p.ventilation.Lv_BörTemp(1, 1));
        for (int j = -1; j <= 3; ++j) EXPECT_EQ(back.loads.Lv_Load(2, j, 1, 2, 1), p.loads.Lv_Load(2, j, 1, 2, 1));
        EXPECT_TRUE(back.loads.QVV.Eff(0) == p.loads.QVV.Eff(0));
        EXPECT_TRUE(back.building.Bv_Window == p.building.Bv_Window);
        const Bytes again = WriteProjectBody(back, ctx);
        // A new project's file is already as a read gives it back: the
        // second write holds the first one's bytes (the hot-water model's
        // season shares of unset season limits were 0 and came back 0.5).
        ASSERT_EQ(again.size(), file.size());
        const auto differ = std::mismatch(file.begin(), file.end(), again.begin());
        EXPECT_TRUE(differ.first == file.end()) << "first different byte " << (differ.first - file.begin());
        KD7module third;
        ReadProjectBody(again, third, ctx);
        EXPECT_TRUE(WriteProjectBody(third, ctx) == again);
    }
}

TEST(ResetInputTables, GivesTheNeutralStateAndKeepsWhatItDoesNotOwn) {
    LoadState l;
    l.Lv_MonthInput(3, 4).Days = 7;
    l.Lv_MonthFraction(9, 2) = 0.25f;
    l.Lv_MonthDays(10, 0) = 11;
    l.Lv_MonthExtra(11, 3) = 5;
    l.Ll_MonthFlags(12) = 4;
    ResetInputTables(l);
    const LoadState once = l;
    ResetInputTables(l);
    EXPECT_TRUE(l.Ll_MonthFlags == once.Ll_MonthFlags && l.Lv_MonthFraction == once.Lv_MonthFraction &&
                l.Lv_MonthInput == once.Lv_MonthInput && l.Lv_MonthExtra == once.Lv_MonthExtra);

    EXPECT_EQ(l.Ll_MonthFlags(1), 0);
    EXPECT_EQ(l.Ll_MonthFlags(2), 1);
    const std::int16_t states[9] = {0, 0, 2, 2, 0, 2, 2, 0, 0};
    for (int i = 0; i <= 8; ++i) {
        EXPECT_EQ(l.Ll_MonthFlags(3 + i), states[i]) << i;
        EXPECT_EQ(l.Lv_MonthDays(i, 0), 365);
        EXPECT_EQ(l.Lv_MonthFraction(i, 0), 12);
        EXPECT_EQ(l.Lv_MonthInput(i, 6).Percent, 100);
        EXPECT_EQ(l.Lv_MonthFraction(i, 6), 1);
        EXPECT_EQ(l.Lv_MonthExtra(i, 0), 0);
    }
    EXPECT_EQ(l.Lv_MonthInput(3, 4).Days, 7);  // the monthly day entries are kept
    EXPECT_EQ(l.Lv_MonthFraction(9, 2), 0.25f);
    EXPECT_EQ(l.Lv_MonthDays(10, 0), 11);
    EXPECT_EQ(l.Lv_MonthExtra(11, 3), 5);
    EXPECT_EQ(l.Ll_MonthFlags(12), 4);
}

}  // namespace
}  // namespace kd7
