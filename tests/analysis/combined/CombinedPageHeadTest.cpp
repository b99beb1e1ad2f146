// The page head of the combination's printouts: the zone counts described,
// the combination's climates and description texts in place of the open
// project's.
#include "analysis/combined/CombinedPageHead.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

std::string Text(int n) {
    if (n == 9283) return "Tidszoner: ";
    if (n == 9284) return "Areazoner: ";
    if (n == 3237) return "Samkörning av filen ";
    return "<" + std::to_string(n) + ">";
}

BatchTable Table(int times, int areas) {
    BatchTable t;
    t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
    t.Bv_ZonAntalArea = static_cast<float>(areas);
    for (int i = 1; i <= times; ++i)
        for (int j = 1; j <= areas; ++j) t.Bv_BatchFiler(i, j).Filname = "/data/zon" + std::to_string(i) + ".kd7";
    return t;
}

TEST(CombinedPageHead, TheDescriptionNamesTheTimeSharesAndTheZoneAreas) {
    CombinedOutcome r;
    struct Case {
        int times, areas;
        const char* want;
    };
    const Case cases[] = {
        {1, 1, "Samkörning av filen zon1.kd7"},
        {3, 1, "Tidszoner: 5/7, 40%, 2/7"},
        {1, 3, "Areazoner: 500 m², 300 m², 200 m²"},
        {3, 3, "Tidszoner: 5/7, 40%, 2/7; Areazoner: 500 m², 300 m², 200 m²"},
    };
    r.BatchZoneArea(1) = 500;
    r.BatchZoneArea(2) = 300;
    r.BatchZoneArea(3) = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        BatchTable t = Table(c.times, c.areas);
        t.Bv_BatchFiler(1, 0).Time = 5;
        t.Bv_BatchFiler(2, 0).TimeSort = 1;
        t.Bv_BatchFiler(2, 0).Time = 40;
        t.Bv_BatchFiler(3, 0).Time = 2;
        EXPECT_EQ(CombinedDescription(t, r, Text), c.want);
    }
}

TEST(CombinedPageHead, TheOpenProjectGivesOnlyTheMoment) {
    PageFormSources open;
    open.projectFile = "open.kd7";
    open.changeTime = 20170501;
    open.Bs_beskriv[0] = "Det öppna projektet";
    open.placeName = "Kiruna";
    open.systemType = 1;
    open.supplyAirFlow = 0.35f;
    open.specialControl = 1;
    open.reportValue = [](int, int) { return std::string("x"); };
    open.now = {2017, 5, 1, 8, 9, 10};
    CombinedOutcome r;
    r.description[0] = "Zonbolaget AB";
    r.climateNames = "Lund och Malmö";
    r.BatchZoneArea(1) = 600;
    r.BatchZoneArea(2) = 400;
    const BatchTable t = Table(1, 2);
    const PageFormSources s = CombinedPageSources(open, t, r, Text);
    ASSERT_TRUE(s.batch);
    EXPECT_EQ(s.batch->table, t);
    EXPECT_EQ(s.batch->Bv_BatchArea[1], 600);
    EXPECT_EQ(s.batch->Bv_BatchArea[2], 400);
    EXPECT_EQ(s.batch->Bs_BatchDescription, "Areazoner: 600 m², 400 m²");
    EXPECT_EQ(s.Bs_beskriv[0], "Zonbolaget AB");
    EXPECT_EQ(s.placeName, "Lund och Malmö");
    EXPECT_TRUE(s.projectFile.empty());
    EXPECT_EQ(s.changeTime, 999999999999.0);
    EXPECT_EQ(s.systemType, -1);
    EXPECT_EQ(s.specialControl, 0);
    EXPECT_FALSE(s.reportValue);
    EXPECT_EQ(s.now, open.now);
}

}  // namespace
}  // namespace kd7
