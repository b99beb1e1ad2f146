// Persons per flat, the person heat they give and the activity heat per
// floor area, against figures worked by hand; the activity table reader
// and the eight-row pages of the reference lists.
#include "model/loads/PersonHeat.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TEST(PersonHeat, TenTwoRoomFlatsBySourceZero) {
    // 10 × 1.37 = 13.70 persons; E = 13.7 × 80 × 14 = 15344 Wh a day;
    // 15344/24 = 639 W; day 15344 × 0.5 / 10 / 1000 = 0.767, night
    // 15344 × 0.5 / 14 / 1000 = 0.548 W/m²: day and night add up to E.
    std::array<double, kFlatSizes> flats{};
    flats[2] = 10;
    const FlatPersonHeat r = EstimateFlatPersonHeat(0, flats, 50, 50, 1000);
    EXPECT_NEAR(r.total, 13.70, 1e-9);
    EXPECT_NEAR(r.meanW, 639.33, 0.01);
    EXPECT_NEAR(r.dayWm2, 0.7672, 1e-4);
    EXPECT_NEAR(r.nightWm2, 0.5480, 1e-4);
    EXPECT_NEAR(r.dayWm2 * 10 * 1000 + r.nightWm2 * 14 * 1000, r.dailyWh, 1e-6);
    EXPECT_FALSE(r.noFlats);
}

TEST(PersonHeat, RowsWithoutAFigureAreLeftOutAndNoFlatsGiveTheHint) {
    std::array<double, kFlatSizes> flats;
    flats.fill(1);
    const FlatPersonHeat r = EstimateFlatPersonHeat(1, flats, 30, 70, 500);
    for (int i : {0, 1, 5, 6}) EXPECT_FALSE(r.persons[static_cast<std::size_t>(i)].has_value()) << i;
    EXPECT_NEAR(r.total, 1.62 + 2.65 + 3.09, 1e-9);

    const FlatPersonHeat none = EstimateFlatPersonHeat(0, {}, 30, 70, 500);
    EXPECT_DOUBLE_EQ(none.total, 0);
    EXPECT_DOUBLE_EQ(none.meanW, 0);
    EXPECT_TRUE(none.noFlats);
    // No floor area: no division, 0 W/m².
    const FlatPersonHeat noArea = EstimateFlatPersonHeat(0, flats, 30, 70, 0);
    EXPECT_DOUBLE_EQ(noArea.dayWm2, 0);
    EXPECT_GT(noArea.total, 0);
    // Source 2 as published: four rooms above five and six.
    EXPECT_DOUBLE_EQ(*PersonsPerFlat(2, 4), 4.4);
    EXPECT_FALSE(PersonsPerFlat(5, 0).has_value());
}

TEST(PersonHeat, ActivityRangesReadAsTheirMean) {
    EXPECT_DOUBLE_EQ(ReferenceValue("70-90"), 80);
    EXPECT_DOUBLE_EQ(ReferenceValue("1.8-2.2"), 2.0);
    EXPECT_DOUBLE_EQ(ReferenceValue("1,8-2,2"), 2.0);
    EXPECT_DOUBLE_EQ(ReferenceValue("-5"), -5);
    EXPECT_DOUBLE_EQ(ReferenceValue("text"), 0);
    // 80 W per person, 10 m² each: 8 W/m²; no area gives 0.
    EXPECT_DOUBLE_EQ(ActivityHeatPerArea(ReferenceValue("70-90"), 10), 8.0);
    EXPECT_DOUBLE_EQ(ActivityHeatPerArea(80, 0), 0);
}

TEST(PersonHeat, TheActivityTableAndItsPages) {
    const auto rows = ReadPersonActivities("Sovande\t40-50\r\n\nbara aktivitet\nGång\t110\textra\n");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].heat, "40-50");
    EXPECT_EQ(rows[1].heat, "");
    EXPECT_EQ(rows[2].heat, "110");
    std::string many;
    for (int i = 0; i < 150; ++i) many += "a\t1\n";
    EXPECT_EQ(ReadPersonActivities(many).size(), kMaxPersonActivities);

    // 20 rows scroll 0..13; at 13 rows 13..19; 5 rows need no scroll bar.
    EXPECT_EQ(ReferencePage::ScrollMax(20), 13);
    EXPECT_EQ(ReferencePage::Rows(20, 13), std::make_pair(13, 20));
    EXPECT_EQ(ReferencePage::Rows(20, 0), std::make_pair(0, 8));
    EXPECT_FALSE(ReferencePage::ScrollShown(5));
    EXPECT_EQ(ReferencePage::Rows(5, 0), std::make_pair(0, 5));
    EXPECT_EQ(ReferencePage::ScrollMax(10), 3);
    EXPECT_EQ(ReferencePage::Rows(10, 3), std::make_pair(3, 10));
    EXPECT_EQ(ReferencePage::Rows(0, 0), std::make_pair(0, 0));
}

}  // namespace
}  // namespace kd7
