// The solar-cell consumers and plant: calendar helpers, the consumer tables,
// the installation list and the distribution by priority.
#include "model/supply/SolarCellConsumers.h"

#include "platform/Errors.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace kd7 {
namespace {

TEST(SolarCellPlant, CalendarHelpers) {
    struct Case {
        int m, d, nr;
    };
    // Day numbers count from 1 in a year with a 28-day February: 1 March is 31 + 28 + 1 = 60 and
    // 31 December 365.
    for (const Case c : {Case{1, 1, 1}, Case{3, 1, 60}, Case{7, 1, 182}, Case{12, 31, 365}, Case{2, 28, 59}})
        EXPECT_EQ(Solarcell_Class::Daynr(c.m, c.d), c.nr) << c.m << "-" << c.d;
    // The pairs sit on both sides of each switch: index 1 holds from hour 8 through hour 17, index
    // 2 for the hours around it.
    for (const auto& [h, index] : std::map<int, int>{{0, 2}, {7, 2}, {8, 1}, {17, 1}, {18, 2}, {23, 2}})
        EXPECT_EQ(Solarcell_Class::GetDayIndex(h), index) << h;
    // Day 6 of the year is the one weekend day of its week.
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 6), 2);
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 7), 1);
    // One week after day 6, so the index is 2 again; day 7 in between is already back at 1.
    EXPECT_EQ(Solarcell_Class::GetWeekDayIndex(1, 13), 2);
}

// A value written through index 0 is read back at index 1. Index 0 itself stays 0 until index 2 is
// written, and then holds the rest: 5 - 3 = 2.
TEST(SolarCellConsumer, ProduceDeliverAndDemand) {
    SolarCells_OneConsumer_Class c;
    c.Produce(0, 3, 4, 5, 5);
    EXPECT_EQ(c.Produce(0, 3, 4, 5), 0);
    EXPECT_EQ(c.Produce(1, 3, 4, 5), 5);
    c.Produce(2, 3, 4, 5, 3);
    EXPECT_EQ(c.Produce(0, 3, 4, 5), 2);
    c.Deliver(1, 2, 3, 4);
    EXPECT_EQ(c.Deliver(1, 2, 3), 4);
    EXPECT_EQ(c.Demand(7, 1, 1, 1), 0);
    c.Set_Demand_Step(7);
    EXPECT_EQ(c.Demand(7, 12, 31, 23), 100);
    EXPECT_EQ(c.Demand(7, 0, 1, 1), 0);  // month 0 is not filled
    // An index outside its table must raise RangeError rather than reach a neighbouring entry.
    EXPECT_THROW(c.Deliver(13, 1, 1), RangeError);
    EXPECT_THROW(c.Demand(26, 1, 1, 1), RangeError);
}

// The fourth argument picks the curve from the two values after it: 0 keeps the first all day, 2
// switches between them, 1 swings around the first with the second as amplitude, and -2 is that
// swing moved by 12 hours.
TEST(SolarCellConsumer, DayCurvesByMode) {
    SolarCells_OneConsumer_Class c;
    ASSERT_TRUE(c.Set_Demand_24Hr(1, 5, 5, 0, 3, 2));
    EXPECT_EQ(c.Demand(1, 5, 5, 12), 3);
    ASSERT_TRUE(c.Set_Demand_24Hr(1, 5, 5, 2, 3, 2));
    EXPECT_EQ(c.Demand(1, 5, 5, 7), 2);
    // Hours 8 to 18 take the first value. The step thus ends one hour later than index 1 of
    // GetDayIndex, which stops after 17.
    EXPECT_EQ(c.Demand(1, 5, 5, 8), 3);
    EXPECT_EQ(c.Demand(1, 5, 5, 18), 3);
    EXPECT_EQ(c.Demand(1, 5, 5, 19), 2);
    ASSERT_TRUE(c.Set_Demand_24Hr(1, 5, 5, 1, 3, 2));
    EXPECT_NEAR(c.Demand(1, 5, 5, 6), 3 + 2 * std::sin(2 * 3.1416 * 6 / 23), 1e-5);
    ASSERT_TRUE(c.Set_Demand_24Hr(1, 5, 5, -2, 3, 2));
    // Hour 0 reads the sine at 12, just past its half turn, so the demand is slightly below the
    // base: about 2.73.
    EXPECT_NEAR(c.Demand(1, 5, 5, 0), 3 + 2 * std::sin(2 * 3.1416 * 12 / 23), 1e-5);
    // An unknown mode is reported and changes nothing.
    ScriptedUserDialogs ui;
    EXPECT_FALSE(c.Set_Demand_24Hr(1, 5, 5, 7, 9, 9, &ui));
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "Value 7 in fourth parameter are not implemented, in call to "
                                "SolarCells_OneConsumer_Class.Set_Demand_24Hr");
    EXPECT_NEAR(c.Demand(1, 5, 5, 0), 3 + 2 * std::sin(2 * 3.1416 * 12 / 23), 1e-5);
}

// The setter limits the number to 1..25 and writes the result back into its argument, so the
// caller's 0 becomes 1 and its 40 becomes 25.
TEST(SolarCellInstallation, HeatersAndConsumers) {
    SolarCells_AllConsumer_Class a;
    std::int16_t n = 0;
    a.Heaters_NrOf(n);
    EXPECT_EQ(n, 1);
    EXPECT_EQ(a.Heaters_NrOf(), 1);
    n = 40;
    a.Heaters_NrOf(n);
    EXPECT_EQ(n, 25);
    EXPECT_EQ(a.Heaters_NrOf(), 25);
    // A number without a consumer gives null, so a caller must test the pointer before using it.
    EXPECT_EQ(a.OneConsumer(13), nullptr);
    EXPECT_EQ(a.OneConsumer(0, 2, 1), &a.Heater(2).OneConsumer(1));
    // The sample demands: base 2 × |6 − m|, amplitude 1.
    EXPECT_EQ(a.OneConsumer(6)->Demand(2, 1, 1, 0), 10);
    // In month 6 the base is 2 × |6 - 6| = 0 and only the shifted sine is left, about -0.136: a
    // sample demand can be negative.
    EXPECT_NEAR(a.Heater(2).OneConsumer(1).Demand(2, 6, 1, 0), std::sin(2 * 3.1416 * 12 / 23), 1e-6);
    a.Set_Demand_Raw();
    EXPECT_EQ(a.OneConsumer(3)->Demand(0, 4, 4, 4), 100);
    EXPECT_EQ(a.OneConsumer(1)->Demand(0, 4, 4, 4), 0);  // not Heat
}

TEST(SolarCellPlant, InstallationList) {
    Solarcell_Class p;
    EXPECT_EQ(p.SolarCell_NrOf(), 1);
    // A number past the list falls back to entry 0 instead of failing. That is why the check after
    // AddSolarCell compares addresses: entry 2 must be an installation of its own, not the
    // fallback.
    EXPECT_EQ(&p.Solarcell(5), &p.Solarcell(0));
    SolarCells_AllConsumer_Class* first = &p.Solarcell(1);
    p.AddSolarCell();
    EXPECT_EQ(p.SolarCell_NrOf(), 2);
    EXPECT_NE(&p.Solarcell(2), &p.Solarcell(0));
    p.RemoveSolarCell();
    EXPECT_EQ(p.SolarCell_NrOf(), 1);
    // Adding and removing at the end must not move the first installation, since references to it
    // may be held.
    EXPECT_EQ(&p.Solarcell(1), first);
}

// Stands in for the climate and building side. Radiation lasts from hour 8 to 16, but the hourly
// part is 1 at noon only. The maps are asked with contains first because at() throws on a missing
// key; an absent consumer has priority 0 and demand 0.
struct Climate : SolarCellSource {
    std::map<int, std::string> dates;
    std::map<int, float> demand;  // by consumer
    std::map<int, std::int16_t> priority;
    float Radiation(int, int, int h, int) const override { return h >= 8 && h <= 16 ? 240.0f : 0.0f; }
    float RadiationPart(int, int, int h, int) const override { return h == 12 ? 1.0f : 0.0f; }
    std::int16_t Priority(int j) const override { return priority.contains(j) ? priority.at(j) : 0; }
    float Demand(int j, int, int, int) const override { return demand.contains(j) ? demand.at(j) : 0; }
    void SetDemand(int j, int, int, int, float v) override { demand[j] = v; }
    std::string Radiation_FindIndex(int t) const override { return dates.contains(t) ? dates.at(t) : ""; }
};

TEST(SolarCellPlant, DistributesTheDatesOfAClass) {
    Climate c;
    // Dates are month-day pieces after the first semicolon: 15 June and 2 July.
    c.dates[10] = "x;6-15;7-2";
    Solarcell_Class p;
    // PowerGen takes no source argument, so Mother has to be set before it is called.
    p.Mother = &c;
    // The day's generation: 0.3 × 9 × 240 / 24 = 27, all of it at noon.
    EXPECT_NEAR(p.PowerGen(6, 10), 27, 1e-4);
    p.DistrubutePower(c, 10, 1);
    SolarCells_OneConsumer_Class& own = p.Solarcell(1).Myself;
    EXPECT_NEAR(own.Produce(1, 6, 15, 12), 27, 1e-4);
    EXPECT_EQ(own.Produce(1, 6, 15, 11), 0);
    EXPECT_NEAR(own.Produce(1, 7, 2, 12), 27, 1e-4);
    // The actual date is left at the last one handled.
    EXPECT_EQ(p.Actual_Month, 7);
    EXPECT_EQ(p.Actual_Day, 2);
    // Another mode changes nothing.
    Solarcell_Class q;
    q.Mother = &c;
    q.DistrubutePower(c, 10, 2);
    EXPECT_EQ(q.Solarcell(1).Myself.Produce(1, 6, 15, 12), 0);
}

TEST(SolarCellPlant, ClassWithoutDates) {
    Climate c;
    // Nothing stands before the first semicolon, and the class then counts as having no dates
    // although 6-15 follows. Were that date used, noon would hold 27; instead the production at
    // the actual date is cleared.
    c.dates[3] = ";6-15";
    Solarcell_Class p;
    p.Mother = &c;
    p.Actual_Month = 6;
    p.Actual_Day = 15;
    p.Solarcell(1).Myself.Produce(0, 6, 15, 12, 9);
    p.DistrubutePower(c, 3, 1);
    EXPECT_EQ(p.Solarcell(1).Myself.Produce(1, 6, 15, 12), 0);
    // The first call cleared the hour, so it is filled again to let the second call show its own
    // clearing.
    p.Solarcell(1).Myself.Produce(0, 6, 15, 12, 9);
    p.DistrubutePower(c, 4, 1);  // no text at all
    EXPECT_EQ(p.Solarcell(1).Myself.Produce(1, 6, 15, 12), 0);
}

TEST(SolarCellPlant, LevelWithoutDemandClearsTheHour) {
    Climate c;
    c.priority = {{1, 1}, {2, 2}};
    Solarcell_Class p;
    p.Mother = &c;
    p.Actual_Month = 5;
    p.Actual_Day = 5;
    p.Actual_Hr = 12;
    SolarCells_AllConsumer_Class& a = p.Solarcell(1);
    a.OneConsumer(1)->Deliver(5, 5, 12, 8);
    a.OneConsumer(1)->Produce(0, 5, 5, 12, 8);
    // The call carries no date or hour: it works on Actual_Month, Actual_Day and Actual_Hr set
    // above. The demand map is empty, so level 1 has nothing to cover and the 8 stored beforehand
    // must go.
    p.DistrubSorarElectric(1, 1, 1, 0);
    EXPECT_EQ(a.OneConsumer(1)->Deliver(5, 5, 12), 0);
    EXPECT_EQ(a.OneConsumer(1)->Produce(1, 5, 5, 12), 0);
}

}  // namespace
}  // namespace kd7
