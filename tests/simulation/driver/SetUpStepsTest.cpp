// The driver's set-up steps against hand sums: intake-air curve and
// foundation mix, storage share, schedule day-part maxima and the weighted
// loads, internal gains of the design days, the design supply-air flow, the
// envelope figures against the U-value model, operating-period factors and
// the copies between the user-day types.
#include "model/envelope/uvalue/UmClass.h"
#include "platform/Errors.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ShemaGrupp.h"
#include "settings/startup/StartupConstants.h"
#include "simulation/driver/ClassBoundaryTemps.h"
#include "simulation/driver/DayTypeCopies.h"
#include "simulation/driver/EnvelopeFigures.h"
#include "simulation/physics/EnvelopeLoss.h"
#include "simulation/driver/LoadSchedules.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <set>
#include <string>

namespace kd7 {
namespace {

// ---- foundation and intake air ----

TEST(IntakeAir, SpecialCurve) {
    const struct {
        float to, expected;
    } cases[] = {{-20, 5}, {-10, 5}, {0, 10}, {5, 12.5f}, {10, 15}, {20, 15}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(IntakeCurve(c.to, -10, 10, 5, 15), c.expected) << c.to;
}

struct FoundationFixture : ::testing::Test {
    void SetUp() override {
        run = std::make_unique<RunState>();
        vent = std::make_unique<VentilationState>();
        for (int dp = 1; dp <= 2; ++dp)
            for (int t = -100; t <= 100; ++t) run->Kv_ClassTemp(dp, t) = t / 2.0f + (dp == 2 ? -2.0f : 0.0f);
        run->Kv_SmoothTempMax(1) = 27.5f;
        run->Kv_SmoothTempMax(2) = 20.0f;
        b.Bv_Base(0) = 100;  // m²
        b.Bv_Base(2) = 0.2f;  // W/m²K: B = 20 W/K
        b.Bv_Base(3) = 8;     // °C
        b.Bv_BaseMixShare = 0.25f;
    }
    void SetCoupling(std::array<float, 4> c) {
        for (int k = 0; k <= 3; ++k) b.Bv_BaseCoupling(k) = c[static_cast<std::size_t>(k)];
    }
    BuildingInput b;
    std::unique_ptr<RunState> run;
    std::unique_ptr<VentilationState> vent;
};

TEST_F(FoundationFixture, MixOfOutdoorAndFixedTemperature) {
    SetCoupling({10, 3, 5, 2});  // Eo = 30, Ef = 10 W/K
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->Bv_BaseUA, 20.0f);
    // With an outdoor coupling half the foundation's UA is on the outdoor
    // side: s = 0.5; Xo = 30 + 10 = 40, Xf = 10 + 10 = 20, W = 2/3.
    const float to = -5.0f;  // class -10, day part 1
    EXPECT_NEAR(run->GroundSideTemp(0, 1, -10), (2.0f * to + 8) / 3, 1e-5);
    EXPECT_FLOAT_EQ(run->GroundSideTemp(1, 1, -10), 0.25f * to + 0.75f * 8);
    EXPECT_FLOAT_EQ(run->GroundSideTemp(2, 1, -10), 0.5f * to + 0.5f * 8);
    // An outdoor coupling much smaller than the fixed one does not lower the
    // outdoor half: Eo = 1, Ef = 100 gives Xo = 11, Xf = 110, W = 1/11.
    SetCoupling({1, 1, 10, 10});
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->GroundSideTemp(2, 1, -10), 0.5f * to + 0.5f * 8);
    EXPECT_NEAR(run->GroundSideTemp(0, 1, -10), (to + 10 * 8) / 11, 1e-5);
    SetCoupling({10, 3, 5, 2});
    FoundationAndIntakeTemps(b, *vent, *run);
    // Stored at p = day part − 1: the night row holds the night temperatures.
    EXPECT_FLOAT_EQ(run->Lv_BaseTemp(1, 1, -10), 0.25f * (to - 2) + 0.75f * 8);
    // 27.5 °C is class 55.
    for (int i = 0; i <= 2; ++i) {
        EXPECT_FLOAT_EQ(run->Lv_BaseDesignTemp(i, 0), run->Lv_BaseTemp(i, 0, 55)) << i;
        EXPECT_FLOAT_EQ(run->Lv_BaseDesignTemp(i, 1), run->Lv_BaseTemp(i, 1, 40)) << i;
    }
}

TEST_F(FoundationFixture, NoOutdoorCouplingGivesTheFixedTemperature) {
    SetCoupling({0, 3, 5, 2});
    FoundationAndIntakeTemps(b, *vent, *run);
    for (int t : {-100, 0, 100}) {
        EXPECT_FLOAT_EQ(run->GroundSideTemp(0, 1, t), 8.0f);
        EXPECT_FLOAT_EQ(run->GroundSideTemp(2, 2, t), 8.0f);
    }
    b.Bv_BaseMixShare = 1;
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->GroundSideTemp(1, 1, 30), 15.0f);
}

// A building without a slab on the ground (its area or U-value 0) and no
// coupling of the foundation space: nothing draws the space towards the
// outdoor air, so it keeps its fixed temperature, as it does with a slab of
// any UA however small; the run goes on.
TEST_F(FoundationFixture, NoCouplingAndNoSlabKeepTheFixedTemperature) {
    const float to = -5.0f;  // class -10, day part 1
    struct Case {
        const char* what;
        float area, u;
    } cases[] = {{"no slab area", 0, 0.3f}, {"a U-value of 0", 50, 0}, {"both 0", 0, 0}, {"a slab of 1e-6 W/K", 1e-3f, 1e-3f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetCoupling({0, 0, 0, 0});
        b.Bv_Base(0) = c.area;
        b.Bv_Base(2) = c.u;
        b.Bv_BaseMixShare = 0.25f;
        ASSERT_NO_THROW(FoundationAndIntakeTemps(b, *vent, *run));
        EXPECT_FLOAT_EQ(run->Bv_BaseUA, c.area * c.u);
        for (int j = 1; j <= 2; ++j)
            for (int t : {-100, -10, 0, 55, 100}) {
                EXPECT_FLOAT_EQ(run->GroundSideTemp(0, j, t), 8.0f) << j << " " << t;
                EXPECT_FLOAT_EQ(run->GroundSideTemp(2, j, t), 8.0f) << j << " " << t;
            }
        // The mixed variant keeps its share of the outdoor air.
        EXPECT_FLOAT_EQ(run->GroundSideTemp(1, 1, -10), 0.25f * to + 0.75f * 8);
    }
}

// Couplings that cancel each other leave no weight to form: an error, never
// a temperature that is no number.
TEST_F(FoundationFixture, CouplingsThatCancelAreAnError) {
    SetCoupling({1, 2, -2, 1});
    b.Bv_Base(0) = 0;
    EXPECT_THROW(FoundationAndIntakeTemps(b, *vent, *run), KD7Error);
}

TEST_F(FoundationFixture, IntakeAirOfThePassType) {
    SetCoupling({1, 1, 1, 1});
    run->USERDAY_I = 2;
    vent->AirControlOption(2, 1) = 1;
    for (int k = 0; k <= 3; ++k) vent->Bv_SpecialInairValueProject(2, k) = std::array<float, 4>{-10, 10, 5, 15}[static_cast<std::size_t>(k)];
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 1, -40), 5.0f);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 1, 40), 15.0f);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 1, 0), 10.0f);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 2, 4), 10.0f);  // night: 2 − 2 = 0 °C
    EXPECT_EQ(run->IntakeTemp(1, 1, 0), 0.0f);         // the other type is not touched

    // Coinciding outdoor temperatures with different intake temperatures: no curve.
    vent->Bv_SpecialInairValueProject(2, 1) = -10;
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 1, 40), 20.0f);
    // ... but a constant intake temperature is a curve.
    vent->Bv_SpecialInairValueProject(2, 3) = 5;
    FoundationAndIntakeTemps(b, *vent, *run);
    EXPECT_FLOAT_EQ(run->IntakeTemp(2, 1, 40), 5.0f);
    // Switch off: the class temperatures.
    vent->AirControlOption(2, 1) = 0;
    FoundationAndIntakeTemps(b, *vent, *run);
    for (int t = -100; t <= 100; t += 25) EXPECT_EQ(run->IntakeTemp(2, 2, t), run->Kv_ClassTemp(2, t));
}

// ---- heat-storage share ----

TEST(HeatStorage, PlainSteps) {
    const struct {
        float s, share;
    } cases[] = {{0, 1.0f}, {1, 0.72f}, {299999, 0.72f}, {300000, 0.70f}, {1250000, 0.70f}, {1250001, 0.67f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(HeatStorageShare(c.s, 0, 0.72f, 0.70f, 0.67f), c.share) << c.s;
}

TEST(HeatStorage, GradedLines) {
    const StorageLimits t;
    auto share = [&](float s) { return HeatStorageShare(s, 3, 0.72f, 0.70f, 0.67f, t); };
    EXPECT_FLOAT_EQ(share(0), 1.0f);
    EXPECT_NEAR(share(t.t1 / 2), 0.86f, 1e-6);
    EXPECT_NEAR(share(t.t1), 0.72f, 1e-6);
    EXPECT_FLOAT_EQ(share(t.t3 + 1), 0.5f);  // above T3: 0.5, not a3
    // (T2, T3]: from a2 to a3 and never outside.
    EXPECT_NEAR(share((t.t2 + t.t3) / 2), 0.685f, 1e-6);
    for (float s = t.t2 + 1; s <= t.t3; s += 100000) {
        EXPECT_LE(share(s), 0.70f);
        EXPECT_GE(share(s), 0.67f);
    }
    EXPECT_NEAR(share(t.t3), 0.67f, 1e-6);
}

// ---- schedules and loads ----

Shema MakeSchedule(std::initializer_list<std::pair<float, float>> rows) {
    Shema s;
    int i = 0;
    for (const auto& [time, value] : rows) {
        s.Mat(i, 0) = time;
        s.Mat(i, 1) = value;
        ++i;
    }
    s.Ntal = static_cast<int16_t>(i - 2);
    return s;
}

TEST(ScheduleMax, DayAndNightBreakPoints) {
    const struct {
        Shema s;
        float day, night;
    } cases[] = {
        // A break point at 08:00 starts the day part with its own value.
        {MakeSchedule({{0, 0.2f}, {420, 0.9f}, {480, 0.4f}, {1440, 0.4f}}), 0.4f, 0.9f},
        // Break points at 07:00 and 09:00: the 07:00 value is in force at 08:00.
        {MakeSchedule({{0, 0.2f}, {420, 0.7f}, {540, 0.3f}, {1440, 0.3f}}), 0.7f, 0.7f},
        // The value in force at 18:00 counts in the night.
        {MakeSchedule({{0, 0.1f}, {600, 0.8f}, {1200, 0.3f}, {1440, 0.3f}}), 0.8f, 0.8f},
        // A break point at 18:00 belongs to the night only.
        {MakeSchedule({{0, 0.1f}, {600, 0.2f}, {1080, 0.6f}, {1440, 0.6f}}), 0.2f, 0.6f},
        {MakeSchedule({{0, 0.5f}, {1440, 0.5f}}), 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(ScheduleDayPartMax(c.s, 1), c.day) << c.s.Mat(1, 0);
        EXPECT_FLOAT_EQ(ScheduleDayPartMax(c.s, 2), c.night) << c.s.Mat(1, 0);
    }
}

struct LoadsFixture : ::testing::Test {
    void SetUp() override {
        run = std::make_unique<RunState>();
        loads = std::make_unique<LoadState>();
        loads->Ll_Max_rumstyper = 2;
        loads->Lv_diff_area(1) = 60;
        loads->Lv_diff_area(2) = 40;
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int n = 1; n <= 2; ++n) {
                    loads->Lv_Load(1, 1, a, b, n) = n == 1 ? 10.0f : 5.0f;  // lighting W/m²
                    loads->Lv_Load(1, 2, a, b, n) = 4;
                    loads->Lv_Load(1, 3, a, b, n) = 6;
                    for (int k = 1; k <= 3; ++k) {
                        loads->Lv_SamEne(1, k, a, b, n) = 0.5f;
                        loads->Lv_SamEff(1, k, a, b, n) = 0.8f;
                    }
                }
    }
    // The run's copy of the loads, taken from the input as it stands.
    LoadRunCopy& Started() {
        levels.Start(*loads);
        return levels;
    }
    std::unique_ptr<RunState> run;
    std::unique_ptr<LoadState> loads;
    LoadRunCopy levels;
    ScriptedRunContext ctx;
    ResultatClass set;
};

// A group that names the schedules of every kind, season and room of
// user-day type 1 but holds none of them.
ShemaGrupp NamedButMissing() {
    ShemaGrupp g;
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int n = 1; n <= 2; ++n) g.ExistShema(1, k, s, n, 50);
    return g;
}

TEST_F(LoadsFixture, WithoutSchedulesTheEnteredLevelsWeighByArea) {
    const ShemaGrupp none = NamedButMissing();
    ScheduleLoads(*loads, Started(), 600, &none, set, *run, ctx);
    // Lighting: (10·60·0.5 + 5·40·0.5)/100 = 4; power and maximum (10·60 + 5·40)·0.8/100 = 6.4.
    const FysikalClass& light = *set.user(1, 1);
    EXPECT_FLOAT_EQ(light.Ene(1), 4.0f);
    EXPECT_FLOAT_EQ(light.Eff(2), 6.4f);
    EXPECT_FLOAT_EQ(light.MaxEff(1), 6.4f);
    EXPECT_FLOAT_EQ(set.LightPart()->Eff(1), 6.4f);
    EXPECT_FLOAT_EQ(set.AuxPart()->MaxEff(2), 6 * 0.8f);
    EXPECT_FLOAT_EQ(set.PersonPart()->Eff(1), 4 * 0.8f);
    // 3 kinds × 2 day parts × 2 seasons × 2 rooms missing; two told.
    EXPECT_EQ(run->Pl_MessageCount, 24);
    EXPECT_EQ(ctx.NoticeCount("MissingSchedule"), 2);
    const auto said = ctx.dialogs().messages();
    ASSERT_FALSE(said.empty());
    EXPECT_EQ(said.front(), "Kan ej hitta schema för Belysning,Rum 1 , var god att åtgärda detta!");
}

// A run given no schedule group, or a group that names no schedule for the
// rooms (a new project), takes the typed levels and reports nothing.
TEST_F(LoadsFixture, NoScheduleGroupNoMessage) {
    const ShemaGrupp empty;
    for (const ShemaGrupp* group : {static_cast<const ShemaGrupp*>(nullptr), &empty}) {
        ScriptedRunContext c;
        RunState r;
        ScheduleLoads(*loads, Started(), 600, group, set, r, c);
        EXPECT_FLOAT_EQ(set.user(1, 1)->Ene(1), 4.0f);
        EXPECT_FLOAT_EQ(set.LightPart()->Eff(1), 6.4f);
        EXPECT_EQ(r.Pl_MessageCount, 0);
        EXPECT_EQ(c.NoticeCount("MissingSchedule"), 0);
        EXPECT_TRUE(c.dialogs().messages().empty());
    }
}

TEST_F(LoadsFixture, OneRoomTypeMessageHasNoRoomPart) {
    loads->Ll_Max_rumstyper = 1;
    loads->Lv_diff_area(1) = 100;
    loads->LI_Different_in_Year(1, 1, 1) = 1;
    const ShemaGrupp none = NamedButMissing();
    ScheduleLoads(*loads, Started(), 600, &none, set, *run, ctx);
    const auto said = ctx.dialogs().messages();
    ASSERT_EQ(said.size(), 2u);
    EXPECT_EQ(said[0], "Kan ej hitta schema för Belysning,Sommar , var god att åtgärda detta!");
    EXPECT_EQ(said[1], "Kan ej hitta schema för Belysning,Vinter , var god att åtgärda detta!");
}

// The missing-schedule notice is said in the run's language: the load, its
// season and its room in that language too, and no word of the other.
TEST_F(LoadsFixture, AMissingScheduleIsToldInTheRunsLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        int roomTypes;
        const char* first;
    } cases[] = {
        {"english.cod", test::ShownLanguage::English, 2, "Cannot find the schedule for Lighting, room 1: please put this right!"},
        {"english.cod", test::ShownLanguage::English, 1, "Cannot find the schedule for Lighting, summer: please put this right!"},
        {"svenska.cod", test::ShownLanguage::Swedish, 2, "Kan ej hitta schema för Belysning,Rum 1 , var god att åtgärda detta!"},
        {"svenska.cod", test::ShownLanguage::Swedish, 1, "Kan ej hitta schema för Belysning,Sommar , var god att åtgärda detta!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + ", room types " + std::to_string(c.roomTypes));
        SetUp();
        if (c.roomTypes == 1) {
            loads->Ll_Max_rumstyper = 1;
            loads->Lv_diff_area(1) = 100;
            loads->LI_Different_in_Year(1, 1, 1) = 1;
        }
        ScriptedRunContext told({}, test::LanguageFile(c.file));
        const ShemaGrupp none = NamedButMissing();
        ResultatClass results;
        ScheduleLoads(*loads, Started(), 600, &none, results, *run, told);
        const auto said = told.dialogs().messages();
        ASSERT_FALSE(said.empty());
        EXPECT_EQ(said.front(), c.first);
        for (const std::string& m : said) EXPECT_TRUE(test::ForeignWords(m, c.shown).empty()) << m;
    }
}

TEST_F(LoadsFixture, ScheduledLevelsAndPersonsByNumber) {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp group;
    // Lighting of room 1: 0.5 before 08:00 and after 18:00, 1.0 in the day part.
    Shema& light = group.LShema(1, 1, 1, 1, msg);
    light = MakeSchedule({{0, 0.5f}, {480, 1.0f}, {1080, 0.5f}, {1440, 0.5f}});
    // Persons of room 2, as a number of persons: 3 in the day part, 1 else.
    group.LShema(1, 2, 1, 2, msg) = MakeSchedule({{0, 1}, {480, 3}, {1080, 1}, {1440, 1}});
    loads->Ll_PersonsAsNumber = 1;
    loads->Lv_PersonHeat = 100;
    loads->LI_Different_in_Year(1, 1, 1) = 1;  // room 1 lighting: the summer schedule only
    for (int a = 1; a <= 2; ++a)
        for (int b = 1; b <= 2; ++b)
            for (int n = 1; n <= 2; ++n) loads->Lv_Load(1, 5, a, b, n) = 12;  // persons
    const LoadState before = *loads;
    ScheduleLoads(*loads, Started(), 600, &group, set, *run, ctx);

    // Persons per m²: 100 W × 12 / (600 × 60 %) and / (600 × 40 %).
    EXPECT_FLOAT_EQ(levels.Lv_Load(1, 2, 1, 2, 1), 1200.0f / 360);
    // Room 1 lighting follows its schedule's averages with simultaneity 1.
    EXPECT_FLOAT_EQ(levels.Lv_Load(1, 1, 1, 1, 1), 1.0f);
    EXPECT_FLOAT_EQ(levels.Lv_Load(1, 1, 2, 1, 1), 0.5f);
    EXPECT_EQ(levels.Lv_SamEff(1, 1, 1, 1, 1), 1.0f);
    EXPECT_EQ(levels.Lv_Load(1, 1, 1, 1, 2), before.Lv_Load(1, 1, 1, 1, 2));
    // Lighting, day part, summer: energy with room 1 at its schedule's average
    // and the energy simultaneity it has: (1·60·0.5 + 5·40·0.5)/100 = 1.3
    // (night (0.5·60·0.5 + 5·40·0.5)/100 = 1.15); power (1·60·1 + 5·40·0.8)/100
    // = 2.2; maximum (60·1 + 5·40·0.8)/100 = 2.2.
    EXPECT_FLOAT_EQ(set.user(1, 1)->Ene(1), 1.3f);
    EXPECT_FLOAT_EQ(set.user(1, 1)->Ene(2), 1.15f);
    EXPECT_FLOAT_EQ(set.user(1, 1)->Eff(1), 2.2f);
    EXPECT_FLOAT_EQ(set.user(1, 1)->MaxEff(1), 2.2f);
    // Night part: power (0.5·60 + 160)/100 = 1.9.
    EXPECT_FLOAT_EQ(set.user(1, 1)->Eff(2), 1.9f);
    // Persons, day part, summer: room 2's schedule maximum 3 persons → 100·3/240 W/m².
    const float room1 = 1200.0f / 360 * 60 * 0.8f;
    EXPECT_NEAR(set.user(2, 1)->MaxEff(1), (room1 + 40 * 300.0f / 240) / 100, 1e-5);
    // Winter has no schedule for the lighting of room 1: the entered level.
    EXPECT_FLOAT_EQ(set.user(1, 2)->Eff(1), 6.4f);
    // Season 0 holds the larger of the two.
    EXPECT_FLOAT_EQ(set.user(1, 0)->Eff(1), 6.4f);
    EXPECT_FLOAT_EQ(set.LightPart()->Eff(1), 6.4f);
}

// ---- design power ----

TEST(DesignGains, HandSumsOfTheDesignDays) {
    auto run = std::make_unique<RunState>();
    auto loads = std::make_unique<LoadState>();
    ScriptedRunContext ctx;
    ResultatClass set;
    // Exch(k, season).Eff(day part): lighting, persons, machines.
    for (int k = 1; k <= 3; ++k)
        for (int s = 1; s <= 2; ++s)
            for (int d = 1; d <= 2; ++d) set.Exch(k, s)->Eff(d, k * (s == 1 ? 1.0 : 2.0) + (d == 2 ? 0.5 : 0.0));
    loads->HotWaterModel.HeatToBuildingShare = 20;
    loads->QVV.Ene(1) = 10;
    loads->QVV.Ene(2) = 5;
    DesignPower(*loads, set, *run, ctx);
    const float h1 = 20 * 10 / 100.0f / 3.65f, h2 = 20 * 5 / 100.0f / 5.11f;
    EXPECT_NEAR(run->Lv_DesignGains(4), 1 + 2 + 3 + h1, 1e-5);
    EXPECT_NEAR(run->Lv_DesignGains(5), 1.5f + 2.5f + 3.5f + h2, 1e-5);
    EXPECT_NEAR(run->Lv_DesignGains(7), 2 + 4 + 6 + h1, 1e-5);
    EXPECT_NEAR(run->Lv_DesignGains(8), 2.5f + 4.5f + 6.5f + h2, 1e-5);
    EXPECT_FLOAT_EQ(run->Lv_DesignGains(3), run->Lv_DesignGains(5));
    EXPECT_FLOAT_EQ(run->Lv_DesignGains(6), run->Lv_DesignGains(8));
    // Class 0 carries the summer gains, class −1 the winter gains.
    EXPECT_NEAR(run->Lv_GainPerArea(1, 0, 1, 0), 6 + h1, 1e-5);
    EXPECT_NEAR(run->Lv_GainPerArea(1, 0, 1, -1), 12 + h1, 1e-5);
    EXPECT_FLOAT_EQ(run->Lv_GainPerArea(1, 3, 2, 100), 3.5f);
    EXPECT_EQ(run->Lv_GainPerArea(1, 4, 1, 0), 0.0f);  // the solar item is left alone
    // No share: no hot-water heat.
    loads->HotWaterModel.HeatToBuildingShare = -5;
    DesignPower(*loads, set, *run, ctx);
    EXPECT_FLOAT_EQ(run->Lv_DesignGains(4), 6.0f);
    EXPECT_FLOAT_EQ(run->Lv_GainPerArea(1, 0, 2, -50), 13.5f);
}

// ---- design supply-air flow ----

struct FlowCase {
    int type, choice;
    float high, q;
    float dim, max, minRun;
};

class DesignFlow : public ::testing::TestWithParam<FlowCase> {};

TEST_P(DesignFlow, ByTypeAndChoice) {
    const FlowCase c = GetParam();
    auto run = std::make_unique<RunState>();
    auto v = std::make_unique<VentilationState>();
    ScriptedRunContext ctx;
    v->Bv_Systemval(1) = static_cast<int16_t>(c.type);
    v->Bl_UserFlowSel(1) = static_cast<int16_t>(c.choice);
    v->Bv_SupplyAirTemp_high(1) = c.high;
    v->Bv_SupplyAirFlow_Max(1) = 2.0f;
    v->Bv_SupplyAirFlow_Dim(1) = 0.9f;
    v->Bv_MinFlow(1, 0) = 40;    // per cent
    v->Bv_MinFlow(1, 1) = 0.6f;  // absolute
    run->Bv_FlowSortRun(5) = 1;
    run->Bv_HygienFlowRun(1, 1) = 0.5f;
    run->Bv_HygienFlowRun(1, 2) = 0.7f;
    SetDesignAirFlow(c.q, *v, *run, ctx);
    EXPECT_FLOAT_EQ(v->Bv_SupplyAirFlow_Dim(1), c.dim);
    EXPECT_FLOAT_EQ(run->Bv_SupplyAirFlow_DimRun(1), c.dim);
    EXPECT_FLOAT_EQ(v->Bv_SupplyAirFlow_Max(1), c.max);
    EXPECT_FLOAT_EQ(run->Bv_MinFlowRun, c.minRun);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DesignFlow,
    ::testing::Values(FlowCase{0, 0, 18, 3.0f, 0.0f, 2.0f, 0.0f},     // no system: 0 whatever the hygiene flows
                      FlowCase{1, 0, 18, 3.0f, 2.0f, 2.0f, 40.0f},    // above the maximum: the maximum
                      FlowCase{1, 0, 18, 1.5f, 1.5f, 2.0f, 40.0f},    // below: the calculated flow
                      FlowCase{1, 0, 18, 0.6f, 0.7f, 2.0f, 40.0f},    // raised to the larger hygiene flow
                      FlowCase{1, 0, 18, 0.7f, 0.7f, 2.0f, 40.0f},    // equal to a hygiene flow: unchanged
                      FlowCase{1, -1, -900, 1.0f, 2.0f, 2.0f, 40.0f},  // no supply-air curve: the maximum
                      FlowCase{1, 1, 18, 1.0f, 2.0f, 2.0f, 40.0f},
                      FlowCase{1, 7, 18, 1.0f, 0.9f, 2.0f, 40.0f},     // bad choice: told, Dim kept
                      FlowCase{2, -1, 18, 3.0f, 3.0f, 3.0f, 0.6f},     // VAV: the calculated flow is the maximum
                      FlowCase{4, 0, 18, 3.0f, 0.9f, 2.0f, 0.0f},      // exhaust air: hygiene limits only
                      FlowCase{6, 0, 18, 3.0f, 0.9f, 2.0f, 0.0f}));    // unknown type: nothing changes

TEST(DesignFlowVav, MinimumFlowAsShareOfTheDesignFlow) {
    auto run = std::make_unique<RunState>();
    auto v = std::make_unique<VentilationState>();
    ScriptedRunContext ctx;
    v->Bv_Systemval(1) = 2;
    v->Bl_UserFlowSel(1) = 1;
    v->Bv_SupplyAirTemp_high(1) = 18;
    v->Bv_SupplyAirFlow_Max(1) = 2.0f;
    v->Bv_MinFlow(1, 0) = 40;
    SetDesignAirFlow(1, *v, *run, ctx);
    EXPECT_FLOAT_EQ(run->Bv_MinFlowRun, 0.8f);
    EXPECT_EQ(v->Bv_SupplyAirFlow_Calc(1), 0.0f);
}

// ---- envelope ----

BuildingInput Box() {
    BuildingInput b;
    b.Bv_Roof(0) = 200;
    b.Bv_Roof(2) = 0.15f;
    b.Bv_Roof(3) = 10;  // roof windows
    b.Bv_Roof(6) = 1.3f;
    for (int j = 0; j <= 3; ++j) {
        b.Bv_Wall(j, 0) = 100 + 10.0f * j;
        b.Bv_Wall(j, 1) = 0.02f;  // heaviness: not a U-value
        b.Bv_Wall(j, 2) = 0.2f + 0.05f * j;
        b.Bv_Window(j, 0) = 15;
        b.Bv_Window(j, 2) = 1.1f + 0.1f * j;
        b.Bv_PortArea(j) = j == 0 ? 4.0f : 0.0f;
        b.Bv_PortUVal(j) = 1.5f;
    }
    b.Bv_Floor(0) = 200;  // floor area per storey
    b.Bv_Floor(3) = 2.6f;  // storeys
    return b;
}

TEST(Envelope, AreasOfTheBox) {
    auto run = std::make_unique<RunState>();
    const BuildingInput b = Box();
    EnvelopeAreas(b, *run);
    EXPECT_FLOAT_EQ(run->Bv_TotalOmgivningsyta, 200 + 460);
    EXPECT_FLOAT_EQ(run->Bv_WallFloorArea, 460 + 2 * 2 * 200);  // two whole storeys
    BuildingInput flat = b;
    flat.Bv_Floor(3) = 0;
    flat.Bv_Roof(2) = 0;
    EnvelopeAreas(flat, *run);
    EXPECT_FLOAT_EQ(run->Bv_WallFloorArea, 460);
    EXPECT_FLOAT_EQ(run->Bv_TotalOmgivningsyta, 660);  // the roof counts whatever its U-value
}

TEST(Envelope, MeanUValueEqualsTheUValueModel) {
    auto run = std::make_unique<RunState>();
    auto v = std::make_unique<VentilationState>();
    const BuildingInput b = Box();  // no leakage, no ground slab, no bridges
    MeanUValue(b, *v, *run);
    BuildingInputEnvelope input(b);
    UmClass model;
    model.SetInput(&input);
    ScriptedUserDialogs ui;
    model.Calc(ui);
    // Hand sum: roof 190·0.15 + 10·1.3; walls (gross − windows − doors)·U + windows + doors.
    double ua = 190 * 0.15 + 10 * 1.3, area = 200;
    for (int j = 0; j <= 3; ++j) {
        const double gross = 100 + 10.0 * j, door = j == 0 ? 4 : 0;
        ua += (gross - 15 - door) * (0.2 + 0.05 * j) + 15 * (1.1 + 0.1 * j) + door * 1.5;
        area += gross;
    }
    EXPECT_NEAR(run->Bv_MeanUValue, ua / area, 1e-5);
    EXPECT_NEAR(run->Bv_MeanUValue, model.UM(), 1e-5);

    // The air-loss share raises it by 1 + L / S.
    BuildingInput leaky = b;
    leaky.Bv_Leaking = 0.5f;
    leaky.Bv_VOLYM = 1800;  // L = 0.5 × 1800 / 3600 × 1215.6 = 303.9 W/K without a temperature factor
    run->Bv_UA(6) = 150;
    run->Bv_UA(8) = 50;
    MeanUValue(leaky, *v, *run);
    EXPECT_NEAR(run->Bv_MeanUValue, ua / area * (1 + 303.9 / 200), 1e-4);

    BuildingInput none;
    EXPECT_THROW(MeanUValue(none, *v, *run), KD7Error);
}

TEST(Envelope, RoofWithoutUValueAndAllWindowFacade) {
    auto run = std::make_unique<RunState>();
    auto v = std::make_unique<VentilationState>();
    BuildingInput b;
    b.Bv_Roof(0) = 100;  // U-value 0: not in the mean
    b.Bv_Wall(0, 0) = 50;
    b.Bv_Wall(0, 2) = 0.3f;
    b.Bv_Window(0, 0) = 50;
    b.Bv_Window(0, 2) = 1.0f;
    MeanUValue(b, *v, *run);
    EXPECT_FLOAT_EQ(run->Bv_MeanUValue, 1.0f);
}

// ---- operating periods ----

TEST(PeriodFactors, OperatedShareOfEachClass) {
    auto run = std::make_unique<RunState>();
    auto loads = std::make_unique<LoadState>();
    // Class -20 occurs only in January, class 30 only in July, class 0 half in each.
    run->Kv_MonthShareRun(1, -20) = 1;
    run->Kv_MonthShareRun(7, 30) = 1;
    run->Kv_MonthShareRun(1, 0) = 0.5f;
    run->Kv_MonthShareRun(7, 0) = 0.5f;
    for (int m = 1; m <= 12; ++m) {
        loads->Lv_MonthFraction(0, m) = m <= 3 || m >= 10 ? 1.0f : 0.0f;  // winter months only
        loads->Lv_MonthFraction(3, m) = m / 12.0f;
        loads->Lv_MonthFraction(6, m) = 0.5f;
    }
    PeriodClassFactors(*loads, *run);
    EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(1, 0, -20), 1.0f);
    EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(2, 0, 30), 0.0f);
    EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(1, 0, 0), 0.5f);
    EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(2, 6, 0), 0.5f);  // every row alike
    EXPECT_EQ(run->Lv_PeriodClassWeight(1, 0, 50), 0.0f);      // never occurs
    EXPECT_FLOAT_EQ(run->Lv_PeriodMonthWeight(0, 1), 0.75f);
    EXPECT_FLOAT_EQ(run->Lv_PeriodMonthWeight(2, 0), 1.5f);
    EXPECT_FLOAT_EQ(run->Lv_MonthFractionMean(0), 0.5f);
    EXPECT_NEAR(run->Lv_MonthFractionMean(3), 78.0 / 144, 1e-6);
    EXPECT_EQ(loads->Lv_MonthFraction(3, 0), 0.0f);  // the input keeps its own column 0

    // Operated all year: factor 1 wherever the class occurs; again gives the same.
    for (int m = 1; m <= 12; ++m) loads->Lv_MonthFraction(0, m) = 1;
    PeriodClassFactors(*loads, *run);
    const auto once = std::make_unique<RunState>(*run);
    PeriodClassFactors(*loads, *run);
    EXPECT_TRUE(*run == *once);
    for (int t : {-20, 0, 30}) EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(1, 0, t), 1.0f) << t;
}

// The classes with hours are found wherever they lie among those without:
// the table's first and last class, one alone among empty neighbours, two
// side by side across a group of eight, and a share that is not a number
// (which counts as hours: it makes its class's factor and weight not a
// number, as it does the month's weight).
TEST(PeriodFactors, EveryClassWithHoursIsFoundAndANaNShareCounts) {
    auto run = std::make_unique<RunState>();
    auto loads = std::make_unique<LoadState>();
    for (int m = 1; m <= 12; ++m) {
        loads->Lv_MonthFraction(0, m) = m <= 3 || m >= 10 ? 1.0f : 0.25f;
        loads->Lv_MonthFraction(6, m) = 1.0f;
    }
    struct Share {
        int month, t;
        float h;
        double factor, weight;  // by hand: operated share of the month, hours
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Share shares[] = {{1, -100, 0.5f, 1.0, 0.5},   {7, 100, 0.25f, 0.25, 0.25}, {4, -37, 0.75f, 0.25, 0.75},
                            {11, -93, 0.5f, 1.0, 0.5},   {11, -92, 0.5f, 1.0, 0.5},   {2, 3, nan, nan, nan},
                            {2, 4, nan, nan, nan}};
    for (const Share& s : shares) run->Kv_MonthShareRun(s.month, s.t) = s.h;
    PeriodClassFactors(*loads, *run);
    for (const Share& s : shares) {
        SCOPED_TRACE(s.t);
        for (int p = 1; p <= 2; ++p) {
            if (std::isnan(s.factor)) {
                EXPECT_TRUE(std::isnan(run->Lv_PeriodClassFactor(p, 0, s.t)));
                EXPECT_TRUE(std::isnan(run->Lv_PeriodClassWeight(p, 4, s.t)));
            } else {
                EXPECT_FLOAT_EQ(run->Lv_PeriodClassFactor(p, 0, s.t), static_cast<float>(s.factor));
                EXPECT_FLOAT_EQ(run->Lv_PeriodClassWeight(p, 4, s.t), static_cast<float>(s.weight));
            }
        }
    }
    // No hours anywhere else: +0 there.
    for (int t : {-99, -91, -36, 2, 5, 99}) {
        EXPECT_EQ(run->Lv_PeriodClassWeight(1, 0, t), 0.0f) << t;
        EXPECT_FALSE(std::signbit(run->Lv_PeriodClassFactor(2, 0, t))) << t;
    }
    EXPECT_FLOAT_EQ(run->Lv_PeriodMonthWeight(0, 11), 1.0f);
    EXPECT_TRUE(std::isnan(run->Lv_PeriodMonthWeight(0, 2)));
}

// ---- copies between the user-day types ----

TEST(DayTypeCopies, TheTableNamesEachSettingOnce) {
    int n = 0;
    const HvacCopyEntry* t = HvacCopyTable(n);
    std::set<std::string> names;
    for (int i = 0; i < n; ++i) EXPECT_TRUE(names.insert(std::string(t[i].name)).second) << t[i].name;
    EXPECT_GE(n, 55);
}

TEST(DayTypeCopies, ThePairOfCopiesTakesTheUnion) {
    auto v = std::make_unique<VentilationState>();
    v->Bv_Systemval(1) = 2;
    v->Bv_ForcedNightCool_ON(1) = 22;  // the shorter copy only
    v->Bv_SFP_FlowData1(1) = 1.5f;     // the main copy only
    v->Bs_FlowTextProject(1, 12) = "0.35 l/s";
    v->Bl_DetaljFan(1).Text = "detail";
    v->Bl_DiffInAirTempProject(1, 1) = 1;
    for (int b = 1; b <= 10; ++b) {
        v->Bv_SysHourValue_2(1, 2, b) = 10.0f + b;
        v->Bv_SysHourValue_2(2, 2, b) = -1;
    }
    for (int k = 0; k <= 6; ++k) {
        v->Lv_extrem(1, 2, k) = 5.0f + k;
        v->Lv_extrem(2, 2, k) = -1;
    }
    v->Bv_CoolingDimTemp(1) = 30;  // not a copied setting
    v->Lv_MinTillatenTemp(1, 2) = 16;
    v->Bv_SysLossTable(1, 6, 6) = 0.6f;

    VentilationState same = *v;
    CopyHvacDayType(same, 1, 1);
    EXPECT_TRUE(same == *v);

    SetHvacDayTypeFrom(*v, 2, 1);
    CopyHvacDayType(*v, 1, 2);
    EXPECT_EQ(v->Bv_Systemval(2), 2);
    EXPECT_EQ(v->Bv_ForcedNightCool_ON(2), 22.0f);
    EXPECT_EQ(v->Bv_SFP_FlowData1(2), 1.5f);
    EXPECT_EQ(v->Bs_FlowTextProject(2, 12), "0.35 l/s");
    EXPECT_EQ(v->Bl_DiffInAirTempProject(1, 2), 1);
    EXPECT_EQ(v->Lv_MinTillatenTemp(2, 2), 16.0f);
    EXPECT_EQ(v->Bv_SysLossTable(2, 6, 6), 0.6f);
    EXPECT_EQ(v->Bv_SysHourValue_2(2, 2, 4), 14.0f);
    EXPECT_EQ(v->Bv_SysHourValue_2(2, 2, 5), -1.0f);  // duct rows stay
    EXPECT_EQ(v->Lv_extrem(2, 2, 1), 6.0f);
    EXPECT_EQ(v->Lv_extrem(2, 2, 0), -1.0f);
    EXPECT_EQ(v->Lv_extrem(2, 2, 6), -1.0f);
    EXPECT_EQ(v->Bv_CoolingDimTemp(2), 0.0f);
    // The fan-detail records stay two records.
    v->Bl_DetaljFan(1).Text = "changed";
    EXPECT_EQ(v->Bl_DetaljFan(2).Text, "detail");

    EXPECT_THROW(CopyHvacDayType(*v, 1, 3), RangeError);
}

TEST(DayTypeCopies, LoadsWithoutScheduleGoToType2) {
    auto loads = std::make_unique<LoadState>();
    loads->Ll_Max_rumstyper = 2;
    for (int n = 0; n <= 2; ++n)
        for (int k = 1; k <= 3; ++k) {
            loads->Lv_Load(1, k, 2, 2, n) = 10.0f * k + n;
            loads->Lv_SamEff(1, k, 1, 1, n) = 0.7f;
            loads->LI_Different_in_Year(1, k, n) = 1;
        }
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp group;
    group.LShema(1, 2, 2, 1, msg);  // persons of room 1 have a (winter) schedule

    LoadRunCopy all;
    all.Start(*loads);
    CopyLoadsToDayType2(loads->Ll_Max_rumstyper, all, nullptr);
    EXPECT_EQ(all.Lv_Load(2, 2, 2, 2, 1), 21.0f);
    EXPECT_EQ(all.Lv_Load(2, 1, 2, 2, 0), 0.0f);  // room 0 never

    LoadRunCopy some;
    some.Start(*loads);
    CopyLoadsToDayType2(loads->Ll_Max_rumstyper, some, &group);
    EXPECT_EQ(some.Lv_Load(2, 2, 2, 2, 1), 0.0f);  // driven by a schedule: left alone
    EXPECT_EQ(some.LI_Different_in_Year(2, 2, 1), 0);
    EXPECT_EQ(some.Lv_Load(2, 3, 2, 2, 1), 31.0f);
    EXPECT_EQ(some.Lv_SamEff(2, 1, 1, 1, 2), 0.7f);
    EXPECT_EQ(some.LI_Different_in_Year(2, 1, 2), 1);
}

// Only the classes with hours are written; what an earlier run wrote of the
// others (a wider, a shifted or a disjoint set of classes, or every class
// after a month whose share was not a number) is cleared: the tables are
// bit for bit those a new run state gets.
TEST(PeriodFactors, AnEarlierRunLeavesNothingInTheClassesWithoutHours) {
    struct Classes {
        int lo, hi;            // the classes with hours (none when lo > hi)
        bool nanShare = false;  // January's operated share is not a number
    };
    struct Case {
        Classes earlier, later;
    };
    const Case cases[] = {
        {{-60, 40}, {-10, 20}},        // narrower inside
        {{-60, -30}, {10, 40}},        // disjoint
        {{0, 20}, {-80, 90}},          // wider
        {{-30, 30, true}, {-10, 20}},  // every class written, then a few
        {{-30, 30}, {1, 0}},           // then no class at all
    };
    auto run = [](RunState& r, const Classes& c) {
        auto loads = std::make_unique<LoadState>();
        for (int m = 1; m <= 12; ++m) {
            loads->Lv_MonthFraction(0, m) = m <= 3 || m >= 10 ? 1.0f : 0.25f;
            loads->Lv_MonthFraction(6, m) = 0.5f;
        }
        if (c.nanShare) loads->Lv_MonthFraction(0, 1) = std::numeric_limits<float>::quiet_NaN();
        r.Kv_MonthShareRun.fill(0.0f);
        // Class t in the months around its own, so the factors differ by class.
        for (int t = c.lo; t <= c.hi; ++t) {
            const int m = 1 + (t + 100) % 12;
            r.Kv_MonthShareRun(m, t) = 0.75f;
            r.Kv_MonthShareRun(1 + m % 12, t) = 0.25f;
        }
        PeriodClassFactors(*loads, r);
    };
    constexpr std::size_t kBytes = 3 * 9 * 201 * sizeof(float);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.earlier.lo << ".." << c.earlier.hi << " then " << c.later.lo << ".."
                                        << c.later.hi);
        auto kept = std::make_unique<RunState>();
        run(*kept, c.earlier);
        run(*kept, c.later);
        auto fresh = std::make_unique<RunState>();
        run(*fresh, c.later);
        EXPECT_EQ(std::memcmp(&kept->Lv_PeriodClassFactor(0, 0, -100), &fresh->Lv_PeriodClassFactor(0, 0, -100), kBytes),
                  0);
        EXPECT_EQ(std::memcmp(&kept->Lv_PeriodClassWeight(0, 0, -100), &fresh->Lv_PeriodClassWeight(0, 0, -100), kBytes),
                  0);
        EXPECT_TRUE(kept->Lv_PeriodMonthWeight == fresh->Lv_PeriodMonthWeight);
        // By hand: the operated shares of the class's two months weighted
        // 3 : 1, and its weight the hours (1); nothing without hours.
        for (int t = -100; t <= 100; ++t) {
            const bool hours = t >= c.later.lo && t <= c.later.hi;
            const int m = 1 + (t + 100) % 12, next = 1 + m % 12;
            auto operated = [](int month) { return month <= 3 || month >= 10 ? 1.0 : 0.25; };
            const double want = hours ? 0.75 * operated(m) + 0.25 * operated(next) : 0.0;
            EXPECT_NEAR(fresh->Lv_PeriodClassFactor(1, 3, t), want, 1e-6) << t;
            EXPECT_NEAR(fresh->Lv_PeriodClassWeight(2, 0, t), hours ? 1.0 : 0.0, 1e-6) << t;
        }
    }
}

}  // namespace
}  // namespace kd7
