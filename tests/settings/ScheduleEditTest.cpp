// The schedule-editing model: opening, adding and removing changes, sorting
// and the time-order check of OK.
#include "settings/schedules/ScheduleEdit.h"

#include <LanguageFiles.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

using namespace kd7;

namespace {

// A schedule with the given change times (value i + 1 each), midnight and
// the end of day around them.
Shema Changes(std::initializer_list<float> times) {
    Shema s;
    int i = 0;
    s.Mat(0, 0) = 0;
    s.Mat(0, 1) = 0;
    for (float t : times) {
        ++i;
        s.Mat(i, 0) = t;
        s.Mat(i, 1) = static_cast<float>(i);
    }
    s.Ntal = static_cast<std::int16_t>(i);
    s.Mat(i + 1, 0) = 1440;
    s.Mat(i + 1, 1) = 0;
    return s;
}

std::vector<float> Times(const ScheduleEditModel& m) {
    std::vector<float> t;
    for (int i = 1; i <= m.Ntal(); ++i) t.push_back(m.Time(i));
    return t;
}

std::vector<float> Values(const ScheduleEditModel& m) {
    std::vector<float> v;
    for (int i = 0; i <= m.Ntal() + 1; ++i) v.push_back(m.Value(i));
    return v;
}

}  // namespace

TEST(ScheduleEditModel, NewScheduleIsTheDayFromTheOwnersValues) {
    ShemaGrupp group;
    ScheduleKey persons{1, 2, 1, 1, 1.5f, 0.25f};
    ScheduleEditModel m(group, persons);
    EXPECT_EQ(m.Ntal(), 2);
    EXPECT_EQ(Times(m), (std::vector<float>{480, 1080}));
    EXPECT_FLOAT_EQ(m.Time(3), 1440);
    EXPECT_EQ(Values(m), (std::vector<float>{0.25f, 1.5f, 0.25f, 0}));

    // Equal day and night values: a load of the day part only.
    // The room's own value by day, not a fixed 1.5 in its place.
    ScheduleKey equal{1, 2, 1, 1, 5.0f, 5.0f};
    EXPECT_EQ(Values(ScheduleEditModel(group, equal)), (std::vector<float>{0, 5.0f, 0, 0}));
}

TEST(ScheduleEditModel, TypedTimesInMinutes) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"8", 480}, {"8:30", 510}, {"8,5", 510}, {"8.5", 510}, {":45", 45}, {"1.5", 90}, {"", 0}, {"25", 1500},
        // Half a minute goes to the even minute: 8:30.5 is 510, 8:31.5 is 512;
        // 0.0125 h is 0.75 min, the whole minute nearest it 1.
        {"8:30,5", 510}, {"8:31.5", 512}, {"0:0.5", 0}, {"0:1.5", 2}, {"0,0125", 1}};
    for (const auto& [text, minutes] : cases) {
        EXPECT_EQ(ScheduleEditModel::ClockTextToMinutes(text), minutes) << text;
        EXPECT_EQ(ScheduleEditModel::TextToMinutes(text), minutes) << text;
    }
    // Hours beyond any 16-bit count of minutes are not midnight: they stay
    // outside the day, so adding a change there is refused, not put at 00:00.
    for (const char* huge : {"1000", "99999999999", "1e300", "-1e300", "1e400"}) {
        const int m = ScheduleEditModel::ClockTextToMinutes(huge);
        EXPECT_TRUE(m < 0 || m > 1440) << huge << " " << m;
    }
    ShemaGrupp none;
    ScheduleEditModel add(none, ScheduleKey{1, 1, 1, 1, 1, 0});
    EXPECT_EQ(add.AddChange("1000", 2), ScheduleEditModel::TextTimeOutsideDay);
    EXPECT_FLOAT_EQ(add.Value(0), 0);
    EXPECT_EQ(ScheduleEditModel::Klockslag(510), "08:30");
    EXPECT_EQ(ScheduleEditModel::Klockslag(450), "07:30");
    EXPECT_EQ(ScheduleEditModel::Klockslag(1440), "24:00");
    // A stored time between whole minutes shows its nearest minute.
    EXPECT_EQ(ScheduleEditModel::Klockslag(510.4), "08:30");
    EXPECT_EQ(ScheduleEditModel::Klockslag(510.6), "08:31");
    EXPECT_EQ(ScheduleEditModel::Klockslag(599.7), "10:00");
}

TEST(ScheduleEditModel, ValuesAsTheListShowsThem) {
    EXPECT_EQ(ScheduleEditModel::ShownValue(2), "2");
    EXPECT_EQ(ScheduleEditModel::ShownValue(2.004f), "2");
    EXPECT_EQ(ScheduleEditModel::ShownValue(0.5f), "0.50");
    EXPECT_EQ(ScheduleEditModel::ShownValue(0.03f), "3.00E-02");
    EXPECT_EQ(ScheduleEditModel::ShownValue(2.996f), "3.00");
    EXPECT_EQ(ScheduleEditModel::ShownValue(0), "0");
}

TEST(ScheduleEditModel, AddingAndRemovingChanges) {
    ScheduleEditModel m(Changes({480, 1080}));
    EXPECT_EQ(m.AddChange("12:00", 5), 0);
    EXPECT_EQ(Times(m), (std::vector<float>{480, 720, 1080}));
    EXPECT_EQ(m.Ntal(), 3);
    EXPECT_FLOAT_EQ(m.Value(2), 5);
    EXPECT_FLOAT_EQ(m.Value(3), 2);  // the change at 1080 kept its value

    // A time already present replaces its value.
    EXPECT_EQ(m.AddChange("8:00", 7), 0);
    EXPECT_EQ(m.Ntal(), 3);
    EXPECT_FLOAT_EQ(m.Value(1), 7);
    EXPECT_EQ(m.AddChange("24:00", 9), 0);
    EXPECT_FLOAT_EQ(m.Value(4), 9);
    EXPECT_EQ(m.AddChange("0:00", 4), 0);
    EXPECT_FLOAT_EQ(m.Value(0), 4);
    EXPECT_EQ(m.Ntal(), 3);

    for (const char* bad : {"-1:00", "25"}) {
        EXPECT_EQ(m.AddChange(bad, 1), ScheduleEditModel::TextTimeOutsideDay) << bad;
        EXPECT_EQ(m.Ntal(), 3);
    }

    float half = 0;
    ASSERT_TRUE(ScheduleEditModel::ParseValue("Halvfart", half));
    EXPECT_FLOAT_EQ(half, 0.5f);
    float v = 0;
    EXPECT_FALSE(ScheduleEditModel::ParseValue("abc", v));
    EXPECT_TRUE(ScheduleEditModel::ParseValue("2,5", v));
    EXPECT_FLOAT_EQ(v, 2.5f);

    EXPECT_TRUE(m.RemoveChange(2));
    EXPECT_EQ(Times(m), (std::vector<float>{480, 1080}));
    EXPECT_FLOAT_EQ(m.Value(3), 9);  // the end of day moved up with its value
    EXPECT_FALSE(m.RemoveChange(0));
    EXPECT_FALSE(m.RemoveChange(3));

    ScheduleEditModel one(Changes({600}));
    EXPECT_TRUE(one.RemoveChange(1));
    EXPECT_EQ(one.Ntal(), 0);
    EXPECT_FLOAT_EQ(one.Time(1), 1440);
}

TEST(ScheduleEditModel, TheRemoveListAndAChangeClickedIntoTheDiagram) {
    // Midnight at 0, 08:00 at 1, 18:30 at 2, in the list's two formats.
    Shema s = Changes({480, 1110});
    s.Mat(2, 1) = 0.5f;
    ScheduleEditModel m(s);
    m.SetDecimalSign(',');
    EXPECT_EQ(m.ChangeListLines({}), (std::vector<std::string>{"Vid midnatt: 0,00", "Kl 08:00 värde 01,00",
                                                               "Kl 18:30 värde 00,50"}));
    const kd7::Texts english = [](int n) {
        return n == 2363 ? std::string("At midnight: ") : n == 2364 ? std::string("At ") : std::string(" value ");
    };
    m.SetDecimalSign('.');
    EXPECT_EQ(m.ChangeListLines(english)[1], "At 08:00 value 01.00");
    ScheduleEditModel none(Changes({}));
    EXPECT_EQ(none.ChangeListLines({}).size(), 1u);

    // A click at 12:02 and 3.96 W/m²: a change at 12:00 (5-minute times) of
    // 4.0 (a step of 0.1), between the two that were there.
    EXPECT_EQ(m.AddChangeAt(722, 3.96f, 0.1f), 0);
    EXPECT_EQ(Times(m), (std::vector<float>{480, 720, 1110}));
    EXPECT_NEAR(m.Value(2), 4.0, 1e-6);
    // Below the axis is 0; left of midnight and right of the day end nothing.
    EXPECT_EQ(m.AddChangeAt(903, -2, 0.1f), 0);
    EXPECT_FLOAT_EQ(m.Value(3), 0);
    EXPECT_EQ(m.AddChangeAt(-10, 1, 0.1f), ScheduleEditModel::TextTimeOutsideDay);
    EXPECT_EQ(m.AddChangeAt(1450, 1, 0.1f), ScheduleEditModel::TextTimeOutsideDay);
    EXPECT_EQ(m.Ntal(), 4);

    ShemaGrupp group;
    ScheduleEditModel fan = ScheduleEditModel::ForFan(group, 1, FanLevels{2, 1, 0.5f, 0.5f, true});
    EXPECT_EQ(fan.AddChangeAt(1200, 0.6f, 0.01f), 0);  // two speeds: half speed is nearest
    EXPECT_EQ(Times(fan), (std::vector<float>{480, 1080, 1200}));
    EXPECT_FLOAT_EQ(fan.Value(3), 0.5f);
}

TEST(ScheduleEditModel, AHundredthChangeIsRefused) {
    ScheduleEditModel m(Changes({}));
    for (int i = 1; i <= Shema::MaxNtal; ++i)
        ASSERT_EQ(m.AddChange(":" + std::to_string(i * 14), 1), 0) << i;  // 14-minute steps
    EXPECT_EQ(m.Ntal(), 99);
    const Shema before = m.Working();
    EXPECT_EQ(m.AddChange("0:07", 1), ScheduleEditModel::TextScheduleFull);
    EXPECT_EQ(m.Working(), before);
}

TEST(ScheduleEditModel, AcceptChecksTheTimeOrder) {
    int asked = 0;
    const auto yes = [&] { ++asked; return true; };
    const auto no = [&] { ++asked; return false; };

    ScheduleEditModel equal(Changes({480, 480, 1080}));
    EXPECT_EQ(equal.Accept(no), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(asked, 0);

    ScheduleEditModel a(Changes({600, 300, 900}));
    EXPECT_EQ(a.Accept(no), ScheduleEditModel::AcceptResult::Declined);
    EXPECT_EQ(Times(a), (std::vector<float>{600, 300, 900}));  // nothing changed
    EXPECT_EQ(a.Accept(yes), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(Times(a), (std::vector<float>{600, 601, 602}));

    ScheduleEditModel b(Changes({60, 120, 100, 200}));
    EXPECT_EQ(b.Accept(yes), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(Times(b), (std::vector<float>{60, 120, 121, 122}));

    // Clamped to the day first; changes at 24:00 at the end are dropped.
    ScheduleEditModel c(Changes({-30, 600, 2000}));
    EXPECT_EQ(c.Accept(no), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(Times(c), (std::vector<float>{0, 600}));
    EXPECT_FLOAT_EQ(c.Time(3), 1440);
    // The end of day keeps the value outside the changes, not the dropped change's 3.
    EXPECT_FLOAT_EQ(c.Value(3), 0);

    ScheduleEditModel all(Changes({1440, 1440}));
    EXPECT_EQ(all.Accept(no), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(all.Ntal(), 0);

    ScheduleEditModel late(Changes({600, 1439.5f}));
    EXPECT_EQ(late.Accept(no), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_EQ(Times(late), (std::vector<float>{600, 1439.5f}));

    // A correction that would run past 24:00 is refused and changes nothing.
    ScheduleEditModel full(Changes({1439, 1438, 1437}));
    EXPECT_EQ(full.Accept(yes), ScheduleEditModel::AcceptResult::Refused);
    EXPECT_EQ(Times(full), (std::vector<float>{1439, 1438, 1437}));
}

TEST(ScheduleEditModel, SortKeepsTheValuesWithTheirTimes) {
    ScheduleEditModel m(Changes({900, 300, 600}));
    m.Sort();
    EXPECT_EQ(Times(m), (std::vector<float>{300, 600, 900}));
    EXPECT_EQ(Values(m), (std::vector<float>{0, 2, 3, 1, 0}));
    EXPECT_TRUE(m.InOrder());

    ScheduleEditModel past(Changes({600, 480, 480, 1500}));
    EXPECT_FALSE(past.InOrder());
    past.Sort();
    EXPECT_EQ(Times(past), (std::vector<float>{480, 480, 600}));
    EXPECT_FLOAT_EQ(past.Time(4), 1440);
}

TEST(ScheduleEditModel, StoredUnderTheKeyItWasOpenedFor) {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp group;
    // Lighting 10 W/m² from 08:00 to 18:00, then switched off at 16:00.
    ScheduleKey lighting{1, 1, 1, 3, 10, 0};
    ScheduleEditModel m(group, lighting);
    ASSERT_EQ(m.AddChange("16:00", 0), 0);
    ASSERT_EQ(m.Accept({}), ScheduleEditModel::AcceptResult::Accepted);
    m.StoreInto(group, msg);
    EXPECT_EQ(group.FindShema(1, 1, 1, 1), nullptr);
    const Shema* s = group.FindShema(1, 1, 1, 3);
    ASSERT_NE(s, nullptr);
    // Day part 08-18: 8 of its 10 hours at 10 W/m²; night part: none.
    EXPECT_NEAR(s->Avg(1), 8.0, 1e-4);
    EXPECT_NEAR(s->Avg(2), 0.0, 1e-4);

    // A heating unit's pattern is edited on a copy: the original stays.
    Shema pattern;
    pattern.New_DayTimeControlPattern("");
    const Shema before = pattern;
    ScheduleEditModel unit(pattern);
    unit.AddChange("12:00", 0);
    EXPECT_EQ(pattern, before);
}

TEST(ScheduleEditModel, AFanScheduleOpensWithItsStatesAndStoresItsFlowAverages) {
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    ShemaGrupp group;
    const FanLevels levels{2.0f, 1.0f, 0.5f, 0.3f, false};
    ScheduleEditModel m = ScheduleEditModel::ForFan(group, 2, levels);
    EXPECT_TRUE(m.IsFan());
    EXPECT_FALSE(m.TwoSpeeds());
    EXPECT_EQ(Times(m), (std::vector<float>{480, 1080}));
    EXPECT_EQ(Values(m), (std::vector<float>{0, 1, 0, 0}));
    EXPECT_TRUE(m.Working().Vag);

    // A fan runs in states only; no load value is negative.
    EXPECT_EQ(m.AddChange("12:00", 0.7f), ScheduleEditModel::TextNotAFanState);
    EXPECT_EQ(m.AddChange("12:00", -1), ScheduleEditModel::TextNegative);
    EXPECT_EQ(m.Ntal(), 2);
    ScheduleEditModel load(Changes({480}));
    EXPECT_EQ(load.AddChange("12:00", -0.5f), ScheduleEditModel::TextNegative);
    EXPECT_EQ(load.AddChange("12:00", 0.7f), 0);

    // Fans off (hygiene flow) from 22:00 to 06:00, full speed in between.
    ASSERT_EQ(m.AddChange("6:00", 1), 0);
    ASSERT_TRUE(m.RemoveChange(2));  // the change at 08:00
    ASSERT_TRUE(m.RemoveChange(2));  // the change at 18:00
    ASSERT_EQ(m.AddChange("22:00", 0), 0);
    ASSERT_EQ(m.Accept({}), ScheduleEditModel::AcceptResult::Accepted);
    m.StoreInto(group, msg);
    EXPECT_EQ(group.FindShema(1, 0, 1, 1), nullptr);
    const Shema* s = group.FindShema(2, 0, 1, 1);
    ASSERT_NE(s, nullptr);
    // Day part 08-18 all at full speed; night part 18-08 (14 h): 6 h full
    // speed and 8 h hygiene flow.
    EXPECT_NEAR(s->Avg(1), 2.0, 1e-5);
    EXPECT_NEAR(s->Avg(2), (6 * 2.0 + 8 * 0.3) / 14, 1e-5);

    // Opened again it is the stored schedule, with today's flows.
    const ScheduleEditModel again = ScheduleEditModel::ForFan(group, 2, {3.0f, 1.5f, 0, 0, true});
    EXPECT_EQ(Times(again), (std::vector<float>{360, 1320}));
    EXPECT_FLOAT_EQ(again.Working().VagHel, 3.0f);
    EXPECT_TRUE(again.TwoSpeeds());
}

TEST(ScheduleEditModel, TheDiagramsValueMarks) {
    const auto text = [](int n) { return "t" + std::to_string(n); };
    struct Case {
        float largest;
        float top;
        std::vector<float> marks;
        std::vector<std::string> labels;
    };
    const std::vector<Case> cases = {
        // 15 rounds up to 20, the 2 scale: quarters, each labelled.
        {15, 20, {0, 5, 10, 15, 20}, {"0", "5", "10", "15", "20"}},
        // 3 rounds up to 5: tenths, every second labelled.
        {3, 5, {0, 0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4.5f, 5}, {"0", "", "1", "", "2", "", "3", "", "4", "", "5"}},
        // 0.8 rounds up to 1: tenths, each labelled.
        {0.8f, 1, {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1},
         {"0", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1"}},
    };
    for (const Case& c : cases) {
        Shema s = Changes({480, 1080});
        s.Mat(1, 1) = c.largest;
        s.Mat(2, 1) = 0;
        const auto scale = ScheduleEditModel(s, ScheduleKey{1, 1, 1, 1, 0, 0}).Scale(text);
        ASSERT_TRUE(scale.has_value()) << c.largest;
        EXPECT_FLOAT_EQ(scale->top, c.top) << c.largest;
        std::vector<float> marks;
        std::vector<std::string> labels;
        for (const ScheduleMark& k : scale->marks) {
            marks.push_back(k.value);
            labels.push_back(k.label);
        }
        ASSERT_EQ(marks.size(), c.marks.size()) << c.largest;
        for (std::size_t i = 0; i < marks.size(); ++i) EXPECT_NEAR(marks[i], c.marks[i], 1e-6) << c.largest;
        EXPECT_EQ(labels, c.labels) << c.largest;
    }

    // Every value 0: no scale, nothing drawn.
    Shema zero = Changes({480});
    zero.Mat(1, 1) = 0;
    EXPECT_FALSE(ScheduleEditModel(zero, ScheduleKey{1, 1, 1, 1, 0, 0}).Scale(text).has_value());

    // A fan with one speed: off and running under a top of 1.2; with two
    // speeds half speed between them.
    ShemaGrupp group;
    const auto one = ScheduleEditModel::ForFan(group, 1, {2, 1, 0, 0, false}).Scale(text);
    ASSERT_TRUE(one.has_value());
    EXPECT_FLOAT_EQ(one->top, 1.2f);
    ASSERT_EQ(one->marks.size(), 2u);
    EXPECT_FLOAT_EQ(one->marks[1].value, 1);
    EXPECT_EQ(one->marks[0].label, "t2299");
    EXPECT_EQ(one->marks[1].label, "t2302");
    const auto two = ScheduleEditModel::ForFan(group, 1, {2, 1, 0, 0, true}).Scale(text);
    ASSERT_EQ(two->marks.size(), 3u);
    EXPECT_FLOAT_EQ(two->marks[1].value, 0.5f);
    EXPECT_EQ(two->marks[1].label, "t2300");
    const auto fan = ScheduleEditModel::ForFan(group, 1, {2, 1, 0, 0, true});
    EXPECT_EQ(fan.ValueText(0.5f, text), "t2300");
    EXPECT_EQ(fan.ValueText(1, text), "t2301");
}

TEST(ScheduleEditModel, ValuesAsTheScrolledListShowsThem) {
    EXPECT_EQ(ScheduleEditModel::FormatVärde(2.5f, true), "02.50");
    EXPECT_EQ(ScheduleEditModel::FormatVärde(2.5f, false), "2.50");
    EXPECT_EQ(ScheduleEditModel::FormatVärde(2, true), "2");
    // Only values below 0.05 take the exponent form.
    EXPECT_EQ(ScheduleEditModel::ShownValue(0.07f), "0.07");
    EXPECT_EQ(ScheduleEditModel::ShownValue(0.02f), "2.00E-02");
}

TEST(ScheduleEditModel, SortClampsLikeOkAndDropsChangesAtTheEndOfDay) {
    Shema s = Changes({600, 1440, -20});
    s.Mat(1, 1) = -3;
    ScheduleEditModel m(s);
    m.Sort();
    EXPECT_EQ(Times(m), (std::vector<float>{0, 600}));
    EXPECT_FLOAT_EQ(m.Value(2), 0);  // the negative value of the change at 600
    EXPECT_FLOAT_EQ(m.Time(3), 1440);
    EXPECT_FLOAT_EQ(m.Value(3), 0);  // not the dropped change's 2
}

TEST(ScheduleEditModel, TheCaptionNamesTheDayTypeOnlyWhenTheOwnerSplitsThem) {
    const auto none = [](int) { return std::string(); };
    ShemaGrupp group;
    ScheduleEditModel persons(group, ScheduleKey{2, 2, 1, 1, 1, 0});
    EXPECT_EQ(persons.Caption(none), "Schema för personer");
    persons.SetDaySplit(true);
    EXPECT_EQ(persons.Caption(none), "Schema för personer Helgdagar");
    ScheduleEditModel lighting(group, ScheduleKey{1, 1, 1, 1, 1, 0, true});
    EXPECT_EQ(lighting.Caption(none), "Schema för belysning Vardagar");
    ScheduleEditModel fan = ScheduleEditModel::ForFan(group, 2, {});
    fan.SetDaySplit(true);
    EXPECT_EQ(fan.Caption([](int n) { return n == 2297 ? std::string("Fans") : std::string(); }), "Fans");
    // In a language the day type is that language's word too.
    const Texts english = test::LanguageFile("english.cod");
    EXPECT_EQ(persons.Caption(english), english(2289) + " " + english(10070));
    EXPECT_EQ(lighting.Caption(english), english(2285) + " " + english(4428));
    EXPECT_EQ(english(4428), "Workdays");
    // A placeholder of a missing text is no caption.
    EXPECT_EQ(persons.Caption([](int n) { return "<" + std::to_string(n) + ">"; }), "Schema för personer Helgdagar");
}

TEST(ScheduleEditModel, ANewScheduleIsNamedByText2304WhileTheGroupHasNoTemplates) {
    const auto text = [](int n) { return n == 2304 ? std::string("Nytt namn") : std::string(); };
    ShemaGrupp group;
    ASSERT_EQ(group.G_Antal, 0);
    EXPECT_EQ(ScheduleEditModel(group, ScheduleKey{1, 2, 1, 1, 1, 0}, text).Working().Namn, "Nytt namn");
    EXPECT_EQ(ScheduleEditModel(group, ScheduleKey{1, 2, 1, 1, 1, 0}).Working().Namn, "New name for new schedule");
    EXPECT_EQ(ScheduleEditModel::ForFan(group, 1, {}, text).Working().Namn, "Nytt namn");
    // A stored schedule keeps its name; with templates a new one is not renamed.
    ScriptedUserDialogs ui;
    ShemaGruppMessages msg{ui, [](int) { return std::string(); }};
    group.LShema(1, 2, 1, 1, msg).Namn = "Kontor";
    EXPECT_EQ(ScheduleEditModel(group, ScheduleKey{1, 2, 1, 1, 1, 0}, text).Working().Namn, "Kontor");
    group.G_Antal = 1;
    EXPECT_NE(ScheduleEditModel(group, ScheduleKey{1, 3, 1, 1, 1, 0}, text).Working().Namn, "Nytt namn");
}

TEST(ScheduleEditModel, OkSetsNegativeValuesToZero) {
    Shema s = Changes({600, 900});
    s.Mat(2, 1) = -2;
    ScheduleEditModel m(s);
    ASSERT_EQ(m.Accept({}), ScheduleEditModel::AcceptResult::Accepted);
    EXPECT_FLOAT_EQ(m.Value(1), 1);
    EXPECT_FLOAT_EQ(m.Value(2), 0);
}

// One row typed straight in: the count of changes, the row, its time and
// value; what makes no day changes nothing.
TEST(ScheduleEditModel, ARowTypedStraightInKeepsTheDayWhole) {
    struct Case {
        int n, k;
        float minutes, value;
        int refusal;
        std::vector<float> times, values;  // changes 1..n after, and the end of day's value last
    };
    const std::vector<Case> cases = {
        // A third change after 08:00 and 18:00; the day ends with its value.
        {3, 3, 1200, 4, 0, {480, 1080, 1200}, {1, 2, 4, 4}},
        // Two more changes: the first new one repeats the last until typed.
        {4, 4, 1300, 5, 0, {480, 1080, 1080, 1300}, {1, 2, 2, 5, 5}},
        // Midnight and the end of day keep their times.
        {2, 0, 300, 7, 0, {480, 1080}, {1, 2, 0}},
        {2, 3, 300, 7, 0, {480, 1080}, {1, 2, 7}},
        // One change fewer: the day ends at 24:00 with the last change's value.
        {1, 1, 600, 3, 0, {600}, {3, 3}},
        // Refused or out of range: unchanged.
        {2, 1, 500, -1, ScheduleEditModel::TextNegative, {480, 1080}, {1, 2, 0}},
        {2, 4, 500, 1, 0, {480, 1080}, {1, 2, 0}},
        {100, 1, 500, 1, 0, {480, 1080}, {1, 2, 0}},
        {-1, 0, 500, 1, 0, {480, 1080}, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        ScheduleEditModel m(Changes({480, 1080}));
        EXPECT_EQ(m.SetRow(c.n, c.k, c.minutes, c.value), c.refusal) << c.n << " " << c.k;
        EXPECT_EQ(Times(m), c.times) << c.n << " " << c.k;
        std::vector<float> values;
        for (int i = 1; i <= m.Ntal() + 1; ++i) values.push_back(m.Value(i));
        EXPECT_EQ(values, c.values) << c.n << " " << c.k;
        EXPECT_FLOAT_EQ(m.Time(0), 0);
        EXPECT_FLOAT_EQ(m.Working().Mat(m.Ntal() + 1, 0), 1440);
    }
}

TEST(ScheduleEditModel, AGridTimeMovesOnlyAChange) {
    ScheduleEditModel m(Changes({480, 1080}));
    EXPECT_TRUE(m.SetRowTime(2, 900));
    EXPECT_FALSE(m.SetRowTime(0, 60));  // midnight is fixed
    EXPECT_FALSE(m.SetRowTime(3, 60));  // so is the end of day
    EXPECT_EQ(Times(m), (std::vector<float>{480, 900}));
    EXPECT_FLOAT_EQ(m.Time(0), 0);
}

namespace {

// What a press takes hold of: the nearest step within reach wins over a
// level; a point near neither takes nothing.
TEST(ScheduleEditModel, APressGripsTheNearestStepBeforeALevel) {
    const ScheduleEditModel m(Changes({480, 600}));  // 0 | 1 from 08:00 | 2 from 10:00 | 0 at 24:00
    struct Case {
        float minutes, value;
        ScheduleGrip::Part part;
        int row;
    } cases[] = {
        {484, 0.5f, ScheduleGrip::Part::Time, 1},    // on the 08:00 step
        {596, 1.5f, ScheduleGrip::Part::Time, 2},    // on the 10:00 step
        {700, 2.05f, ScheduleGrip::Part::Value, 2},  // on the level from 10:00
        {200, 0.1f, ScheduleGrip::Part::Value, 0},   // midnight's level
        {484, 3.0f, ScheduleGrip::Part::None, -1},   // above the step's reach
        {300, 1.0f, ScheduleGrip::Part::None, -1},   // near nothing
    };
    for (const Case& c : cases) {
        const ScheduleGrip g = m.GripAt(c.minutes, c.value, 10, 0.2f);
        EXPECT_EQ(g.part, c.part) << c.minutes << " " << c.value;
        EXPECT_EQ(g.row, c.row) << c.minutes << " " << c.value;
    }
}

TEST(ScheduleEditModel, ADraggedTimeKeepsTheOrderAndADraggedLevelItsKind) {
    ScheduleEditModel m(Changes({480, 600}));
    EXPECT_EQ(m.DragTime(1, 700), 1);  // stops at the next change
    EXPECT_FLOAT_EQ(m.Time(1), 600);
    EXPECT_EQ(m.DragTime(2, 452), 1);  // two at 10:00: the first moves earlier
    EXPECT_FLOAT_EQ(m.Time(1), 450);   // on the smallest selectable time, 5 min
    EXPECT_FLOAT_EQ(m.Time(2), 600);
    EXPECT_EQ(m.DragTime(0, 100), 0);  // midnight and the end of day keep theirs
    EXPECT_EQ(m.DragTime(3, 100), 0);
    EXPECT_FLOAT_EQ(m.Time(0), 0);
    EXPECT_EQ(m.DragValue(1, 3.14f, 0.1f), 0);
    EXPECT_NEAR(m.Value(1), 3.1, 1e-6);
    EXPECT_EQ(m.DragValue(2, -1, 0.1f), 0);  // never below 0
    EXPECT_FLOAT_EQ(m.Value(2), 0);
    EXPECT_FLOAT_EQ(m.Value(3), 0);  // the last change's value ends the day

    ShemaGrupp none;
    ScheduleEditModel fan = ScheduleEditModel::ForFan(none, 1, FanLevels{2, 1, 0.5f, 0.5f, false});
    EXPECT_EQ(fan.DragValue(1, 0.6f, 0.01f), 0);  // one speed: on or off
    EXPECT_FLOAT_EQ(fan.Value(1), 1);
    EXPECT_EQ(fan.DragValue(1, 0.4f, 0.01f), 0);
    EXPECT_FLOAT_EQ(fan.Value(1), 0);
}

}  // namespace
