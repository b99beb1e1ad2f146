// The ventilation-unit list and one unit's settings without windows.
#include "model/ventilation/gui/overview/VentilationUnitList.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace kd7 {
namespace {

// Drives the unit list through its calls and compares the texts it builds and the values it hands
// back. Each list is built from a set, takes edits to the selected unit in the shown day type and
// season, and writes to a set through Commit. Split switches come before the choice of day type or
// season, since switching a split on goes back to its first period.
TEST(VentilationUnitList, ANewSetListsTwoUnusedCavUnitsAndAddSelectsTheThird) {
    Aggregate_All_Class set;
    VentilationUnitList l(set);
    EXPECT_EQ(l.Items(), (std::vector<std::string>{"Aggregat 1 CAV (Används ej!)", "Aggregat 2 CAV (Används ej!)"}));
    l.Add();
    EXPECT_EQ(l.selected(), 2);
    EXPECT_EQ(l.unit().Name, "Aggregat 3");
    ASSERT_EQ(l.Items().size(), 3u);
    l.SetUse(true);
    l.SetType(5);
    l.SetName("Kontor");
    // The unit is now in use, so its line drops the "not used" note and ends with the word for
    // type 5.
    EXPECT_EQ(l.Items()[2], "Kontor Kylbafflar");
    // Nothing reaches the program's set before Ok.
    EXPECT_EQ(set.NrOfAggregat, 1);
    l.Commit(set);
    // The count holds the highest zero-based unit index: 1 for the two units of a new set, 2 once
    // the third is added.
    EXPECT_EQ(set.NrOfAggregat, 2);
    EXPECT_EQ(set.Aggregat(0, 0, 2)->Name, "Kontor");
    EXPECT_EQ(set.Aggregat(0, 0, 2)->Enabled, 1);
}

TEST(VentilationUnitList, PeriodCaptions) {
    struct Case {
        bool week, year;
        int day, season;
        const char* caption;
    };
    // With one split on, the other index must not show: week split with day 0 and season 1 gives
    // only "Vardagar". With both on, the day word turns singular, "Vardag".
    const Case cases[] = {
        {false, false, 1, 1, "Klimathållningssystem"},
        {true, false, 0, 1, "Klimathållningssystem - Vardagar"},
        {true, false, 1, 0, "Klimathållningssystem - Helger"},
        {false, true, 1, 0, "Klimathållningssystem - Sommar"},
        {false, true, 0, 1, "Klimathållningssystem - Vinter"},
        {true, true, 0, 0, "Klimathållningssystem - Vardag - Sommar"},
        {true, true, 1, 0, "Klimathållningssystem - Helg - Sommar"},
        {true, true, 0, 1, "Klimathållningssystem - Vardag - Vinter"},
        {true, true, 1, 1, "Klimathållningssystem - Helg - Vinter"},
    };
    Aggregate_All_Class set;
    for (const Case& c : cases) {
        VentilationUnitList l(set);
        // Both splits are set before the period is chosen; the other way round, the chosen 1 would
        // fall back to 0.
        l.SetWeekSplit(c.week);
        l.SetYearSplit(c.year);
        l.ShowDayType(c.day);
        l.ShowSeason(c.season);
        EXPECT_EQ(l.PeriodCaption(), c.caption);
    }
}

TEST(VentilationUnitList, SwitchingASplitOnShowsItsFirstPeriodAndUnitsArePerPeriod) {
    Aggregate_All_Class set;
    VentilationUnitList l(set);
    l.ShowDayType(1);
    l.ShowSeason(1);
    l.SetWeekSplit(true);
    l.SetYearSplit(true);
    EXPECT_EQ(l.dayType(), 0);
    EXPECT_EQ(l.season(), 0);
    l.SetName("Sommar vardag");
    l.ShowSeason(1);
    // The name typed under season 0 belongs to that period alone, so season 1 still shows the
    // default one.
    EXPECT_EQ(l.unit().Name, "Aggregat 1");
}

TEST(VentilationUnitList, TheUnitHeadingNamesTheUnitsType) {
    Aggregate_All_Class set;
    VentilationUnitList l(set);
    EXPECT_EQ(l.UnitHeading(), "CAV");
    l.SetWeekSplit(true);
    l.SetType(1);
    EXPECT_EQ(l.UnitHeading(), "VAV - Vardagar");
    l.SetType(9);  // no such type: unchanged
    EXPECT_EQ(l.unit().AggregatTyp, 1);
}

// The lines, period captions and unit heading in another language: the
// heading names the type in place of the language's system word.
TEST(VentilationUnitList, ListAndCaptionsSpeakTheGivenLanguage) {
    const std::map<int, std::string> english = {{17416, "Climate-control system"}, {17479, "(Not used!)"},
                                                {17472, "Chilled beams"}, {17347, "Weekend"},
                                                {796, "Winter"}, {17484, "Weekdays"}, {10883, "Unit %1"}};
    Aggregate_All_Class set;
    // The lambda holds the map by reference, so the map has to outlive the list's calls to it.
    VentilationUnitList l(set, [&english](int n) {
        const auto it = english.find(n);
        return it == english.end() ? std::string() : it->second;
    });
    // The name comes from the set and stays as it is; only the note is translated. The map has no
    // entry for CAV, which still appears.
    EXPECT_EQ(l.Items()[0], "Aggregat 1 CAV (Not used!)");
    l.SetType(5);
    l.SetUse(true);
    EXPECT_EQ(l.Items()[0], "Aggregat 1 Chilled beams");
    EXPECT_EQ(l.PeriodCaption(), "Climate-control system");
    l.SetWeekSplit(true);
    EXPECT_EQ(l.UnitHeading(), "Chilled beams - Weekdays");
    l.SetYearSplit(true);
    l.ShowDayType(1);
    l.ShowSeason(1);
    EXPECT_EQ(l.PeriodCaption(), "Climate-control system - Weekend - Winter");

    // A unit added is named in the language; the names the set holds stay,
    // and so does a name a slot already carries (typed or stored).
    Aggregate_All_Class named;
    // Index 3 lies beyond the units in use, so it takes a second Add to reach this name. The first
    // Add fills index 2 and numbers it from one, "Unit 3".
    named.Aggregat(0, 0, 3)->Name = "Kök";
    VentilationUnitList m(named, [&english](int n) {
        const auto it = english.find(n);
        return it == english.end() ? std::string() : it->second;
    });
    m.Add();
    EXPECT_EQ(m.unit().Name, "Unit 3");
    m.Add();
    EXPECT_EQ(m.unit().Name, "Kök");
    EXPECT_EQ(m.Items()[0], "Aggregat 1 CAV (Not used!)");
    m.Commit(named);
    EXPECT_EQ(named.Aggregat(0, 0, 2)->Name, "Unit 3");
}

}  // namespace
}  // namespace kd7
