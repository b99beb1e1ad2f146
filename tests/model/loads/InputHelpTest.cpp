// The input-data help's writes into the project's slices: the elements
// each button writes and no others, and the persons given as a number.
#include "model/loads/InputHelp.h"

#include "model/loads/LoadState.h"
#include "settings/schedules/ShemaGrupp.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(InputHelp, TheFlatsPersonHeatGoesIntoEveryRoomTypeAsWPerM2OrAsPersons) {
    LoadState l;
    l.Ll_Max_rumstyper = 2;
    std::array<double, kFlatSizes> flats{};
    flats[2] = 10;
    const FlatPersonHeat h = EstimateFlatPersonHeat(0, flats, 50, 50, 1000);
    PutFlatPersonHeat(l, h, false, 50, 50);
    EXPECT_EQ(l.Ll_PersonsAsNumber, 0);
    for (int u = 1; u <= 2; ++u)
        for (int r = 1; r <= 2; ++r)
            for (int s = 1; s <= 2; ++s) {
                EXPECT_FLOAT_EQ(l.Lv_Load(u, 2, 1, s, r), 0.77f);
                EXPECT_FLOAT_EQ(l.Lv_Load(u, 2, 2, s, r), 0.55f);
                EXPECT_FLOAT_EQ(l.Lv_SamEne(u, 2, 1, s, r), 1);
                EXPECT_FLOAT_EQ(l.Lv_SamEff(u, 2, 2, s, r), 1);
            }
    EXPECT_FLOAT_EQ(l.Lv_Load(1, 2, 1, 1, 3), 0);  // no third room type

    // As persons: F = 13.7 × 14 / 2400 = 0.07992; 70 and 30 % of it by day and night.
    l.Lv_PersonHeat = 100;
    PutFlatPersonHeat(l, h, true, 70, 30);
    EXPECT_EQ(l.Ll_PersonsAsNumber, 1);
    EXPECT_FLOAT_EQ(l.Lv_PersonHeat, 80);
    EXPECT_FLOAT_EQ(l.Lv_Load(2, 5, 1, 2, 1), 5.594f);  // 70 × 0.07992
    EXPECT_NEAR(l.Lv_Load(2, 5, 2, 2, 1), 2.3975, 0.0006);
}

TEST(InputHelp, AnActivityLoadGoesToTheButtonsDayPartSeasonAndDayType) {
    LoadState l;
    l.Ll_Max_rumstyper = 3;
    const ActivityLoad a = ActivityLoadOf(l, 1000, 2, ReferenceValue("70-90"), 10);
    EXPECT_DOUBLE_EQ(a.value, 8);
    EXPECT_FALSE(a.persons);
    PutActivityLoad(l, 2, 7, a);  // weekend, night, winter
    EXPECT_FLOAT_EQ(l.Lv_Load(2, 2, 2, 2, 2), 8);
    EXPECT_FLOAT_EQ(l.Lv_Load(1, 2, 2, 2, 2), 0);
    PutActivityLoad(l, 2, 0, a);
    EXPECT_FLOAT_EQ(l.Lv_Load(1, 2, 1, 1, 2), 8);

    // Persons given as a number: 1000 m² × 25 % × 8 W/m² / 80 W = 25 persons in the zone.
    l.Ll_PersonsAsNumber = 1;
    l.Lv_PersonHeat = 80;
    l.Lv_diff_area(2) = 25;
    const ActivityLoad p = ActivityLoadOf(l, 1000, 2, 80, 10);
    EXPECT_TRUE(p.persons);
    EXPECT_DOUBLE_EQ(p.value, 25);
    PutActivityLoad(l, 2, 1, p);
    EXPECT_FLOAT_EQ(l.Lv_Load(1, 5, 2, 1, 2), 25);
    EXPECT_FLOAT_EQ(l.Lv_Load(1, 2, 2, 1, 2), 0);  // not in the W/m² kind
}

TEST(InputHelp, ButtonsCloseForScheduledLoadsAndMissingSplits) {
    LoadState l;
    ShemaGrupp g;
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, {}};
    l.LI_Different_in_Year(1, 2, 1) = 1;
    for (int b = 0; b < 4; ++b) EXPECT_TRUE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), b)) << b;
    for (int b = 4; b < 8; ++b) EXPECT_FALSE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), b)) << b;  // no weekend split
    g.LShema(1, 2, 1, 1, msg);  // the persons' summer workday schedule
    EXPECT_FALSE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), 0));
    EXPECT_FALSE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), 1));
    EXPECT_TRUE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), 2));
    l.LI_Different_in_Year(1, 2, 1) = 0;  // the same all year: no winter values
    EXPECT_FALSE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), 2));
    l.Pl_SplitLoads = 1;
    EXPECT_TRUE(ActivityButtonOpen(ActivityRoomOf(l, g, 1), 4));
}

TEST(InputHelp, HotWaterAndIndoorTemperature) {
    LoadState l;
    l.QVV.Ene(0) = 30;
    PutHotWater(l, true, true);
    EXPECT_FLOAT_EQ(l.QVV.Ene(0), 20);  // 25 less 20 %
    PutHotWater(l, false, false);
    EXPECT_FLOAT_EQ(l.QVV.Ene(0), 20);
    LowestIndoorTemperature t{};
    PutIndoorTemperature(t);
    for (int u = 1; u <= 2; ++u)
        for (int p = 1; p <= 2; ++p) EXPECT_FLOAT_EQ(t(u, p), 21);
    EXPECT_FLOAT_EQ(t(1, 0), 0);
}

}  // namespace
}  // namespace kd7
