// The mean indoor temperature view's texts over a hand-filled table: the
// third column's heading per period (built in and in each language file),
// the label-to-table mapping and the one- and two-decimal formats.
#include "output/MeanIndoorTempView.h"

#include "simulation/project/RunState.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>

#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

TEST(MeanIndoorTempView, PeriodNamesAndHeadings) {
    auto r = std::make_unique<RunState>();
    struct Case {
        int period;
        const char *name, *heading;
    } cases[] = {
        {0, "Hela året", "Medel över året"},
        {1, "Januari", "Medel månaden Januari"},
        {3, "Mars", "Medel månaden Mars"},
        {12, "December", "Medel månaden December"},
        {13, "Sommarhalvåret", "Medel över Sommarhalvåret"},
        {14, "Vinterhalvåret", "Medel över Vinterhalvåret"},
        {15, "Hela året", "Medel över året"},  // outside the list: the year
        {-1, "Hela året", "Medel över året"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MeanIndoorPeriodName(c.period), c.name) << c.period;
        EXPECT_EQ(MeanIndoorTempOf(*r, c.period, false).yearHeading, c.heading) << c.period;
    }
}

// The period names other callers take (lists, headings) follow the language:
// the same table read through each language file.
TEST(MeanIndoorTempView, PeriodNamesAndHeadingsFollowTheLanguage) {
    auto r = std::make_unique<RunState>();
    struct Case {
        int period;
        const char *english, *englishHeading, *swedish, *swedishHeading;
    } cases[] = {
        {0, "The whole year", "Mean over the year", "Hela året", "Medel över året"},
        {3, "March", "Mean of the month March", "Mars", "Medel månaden Mars"},
        {10, "October", "Mean of the month October", "Oktober", "Medel månaden Oktober"},
        {13, "Summer half-year", "Mean over Summer half-year", "Sommarhalvåret", "Medel över Sommarhalvåret"},
        {14, "Winter half-year", "Mean over Winter half-year", "Vinterhalvåret", "Medel över Vinterhalvåret"},
        {99, "The whole year", "Mean over the year", "Hela året", "Medel över året"},
    };
    const Texts english = test::LanguageFile("english.cod"), swedish = test::LanguageFile("svenska.cod");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.period);
        EXPECT_EQ(MeanIndoorPeriodName(c.period, english), c.english);
        EXPECT_EQ(MeanIndoorTempOf(*r, c.period, false, english).yearHeading, c.englishHeading);
        EXPECT_EQ(MeanIndoorPeriodName(c.period, swedish), c.swedish);
        EXPECT_EQ(MeanIndoorTempOf(*r, c.period, false, swedish).yearHeading, c.swedishHeading);
        EXPECT_TRUE(test::ForeignWords(MeanIndoorTempOf(*r, c.period, false, english).yearHeading,
                                       test::ShownLanguage::English)
                        .empty());
    }
}

TEST(MeanIndoorTempView, EachLabelShowsItsGroupAndDayPartInTheChosenFormat) {
    auto r = std::make_unique<RunState>();
    // A distinct value per (group, day part) of March; the year holds others.
    for (int g = 0; g <= 2; ++g)
        for (int d = 0; d <= 2; ++d) {
            r->Lv_MeanIndoorTemp(g, 3, d) = 20.0f + g + d / 10.0f + 0.067f;
            r->Lv_MeanIndoorTemp(g, 0, d) = 5.0f;
        }
    const MeanIndoorTempTexts one = MeanIndoorTempOf(*r, 3, false), two = MeanIndoorTempOf(*r, 3, true);
    const char* wantOne[9] = {"21.2", "22.2", "21.3", "22.3", "21.1", "22.1", "20.2", "20.3", "20.1"};
    const char* wantTwo[9] = {"21.17", "22.17", "21.27", "22.27", "21.07", "22.07", "20.17", "20.27", "20.07"};
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(one.values[i], wantOne[i]) << i;
        EXPECT_EQ(two.values[i], wantTwo[i]) << i;
    }
    r->Lv_MeanIndoorTemp(0, 3, 0) = 20.567f;
    EXPECT_EQ(MeanIndoorTempOf(*r, 3, true).values[8], "20.57");
    EXPECT_EQ(MeanIndoorTempOf(*r, 3, false).values[8], "20.6");
    // The program's decimal sign, as every other figure the user reads.
    EXPECT_EQ(MeanIndoorTempOf(*r, 3, true, {}, ',').values[8], "20,57");
    EXPECT_EQ(MeanIndoorTempOf(*r, 3, false, {}, ',').values[0], "21,2");
    EXPECT_FALSE(one.weekSplit);
    r->Pl_SplitAny = 1;
    EXPECT_TRUE(MeanIndoorTempOf(*r, 3, false).weekSplit);
}

}  // namespace
}  // namespace kd7
