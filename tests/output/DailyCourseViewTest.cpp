// The daily course of one class: phases kept from the model's records against
// hand-worked exponential approaches, the drawn curve's mean, the axis and
// grid rules, the slider, the class search and the stored reference.
#include "output/DailyCourseView.h"
#include "simulation/physics/DailyTemperature.h"
#include "simulation/physics/IndoorCourse.h"
#include "simulation/project/KD7module.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

using test::RecordingSurface;

ExpDrift Drift(int direction, double from, double towards, double stop, double period, double rate) {
    ExpDrift d;
    d.direction = direction;
    d.upper = direction > 0 ? towards : from;
    d.lower = direction > 0 ? from : towards;
    d.stop = stop;
    d.period = period;
    d.rate = rate;
    ExpDriftTime(d);
    return d;
}

// Class 10 (5 °C): by day the room warms from 18 toward 22 at 0.5 per hour
// and never meets its stop; at night it cools from 22 toward 16 at 0.2 per
// hour until the heating holds it at 19.
struct OneCourse {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    double nightStop = std::log((22.0 - 16.0) / (19.0 - 16.0)) / 0.2;  // 3.466 h
    double dayMean = 22 - 4 * (1 - std::exp(-0.5 * 10)) / (0.5 * 10);
    double nightMean = (16 * nightStop + 6 * (1 - std::exp(-0.2 * nightStop)) / 0.2 + 19 * (14 - nightStop)) / 14;

    OneCourse() {
        RunState& r = p->run;
        r.USERDAY_I = 1;
        for (int k = 1; k <= 8; ++k) r.DayCourseRecords(k, 10) = DayCourseRecord{};
        StoreTempRecord(r, 6, 10, 1, 0, 10, 1, Drift(1, 18, 22, 25, 10, 0.5));
        const ExpDrift night = Drift(-1, 22, 16, 19, 14, 0.2);
        StoreTempRecord(r, 5, 10, 2, 0, 14, 3, night);
        StoreTempRecord(r, 51, 10, 2, night.time, 14 - night.time, 4, HeldDrift(19));
        r.DayCourseRecords(1, 10).staticTemp = 22;
        r.DayCourseRecords(2, 10).staticTemp = 16;
        r.DayCourseRecords(1, 10).nightCooling = 1;
        r.ReturnTemp_Room(1, 1, 10) = static_cast<float>(dayMean);
        r.ReturnTemp_Room(1, 2, 10) = static_cast<float>(nightMean);
        p->ventilation.Lv_BörTemp(1, 1) = 21;
        p->ventilation.Lv_MaxTillatenTemp(1, 1) = 26;
        p->ventilation.Lv_MinTillatenTemp(1, 1) = 18;
        KeepIndoorCourses(r, 10, 10);
    }
    const IndoorCourseTable& course() const { return p->run.IndoorCourseByTemp(1); }
};

// ∫ of the black curve pieces over [from, to) divided by the hours.
double DrawnMean(const RecordingSurface& s, double from, double to) {
    double area = 0, hours = 0;
    // The last two black lines are the day and night means.
    for (std::size_t i = 0; i + 2 < s.lines.size(); ++i) {
        const auto& l = s.lines[i];
        if (l.colour != 0 || l.x2 <= l.x1 || l.x1 < from - 1e-9 || l.x2 > to + 1e-9) continue;
        area += (l.y1 + l.y2) / 2 * (l.x2 - l.x1);
        hours += l.x2 - l.x1;
    }
    EXPECT_NEAR(hours, to - from, 1e-4);
    return area / hours;
}

TEST(DailyCourse, PhasesAgainstTheHandWorkedApproach) {
    OneCourse k;
    const IndoorCourseTable& c = k.course();
    EXPECT_EQ(c(10, 0).count, 6);
    EXPECT_FLOAT_EQ(c(10, 0).mode, 1);
    EXPECT_FLOAT_EQ(c(10, 0).tempB, 18);  // warming: starts at B
    EXPECT_FLOAT_EQ(c(10, 0).tempA, 22);
    EXPECT_FLOAT_EQ(c(10, 0).firstLength, 10);
    EXPECT_NEAR(c(10, 0).averageTemp, k.dayMean, 1e-4);
    EXPECT_EQ(c(10, 1).count, 0);  // no held rest by day
    EXPECT_NEAR(c(10, 2).firstLength, k.nightStop, 1e-4);
    EXPECT_FLOAT_EQ(c(10, 2).startHour, 10);
    EXPECT_NEAR(c(10, 3).startHour, 10 + k.nightStop, 1e-4);
    EXPECT_FLOAT_EQ(c(10, 3).curveFactor, 0);  // held: a flat line
    EXPECT_FLOAT_EQ(c(10, 3).tempA, 19);
    EXPECT_EQ(c(10, 0).flag, 1);
    EXPECT_FLOAT_EQ(c(10, 0).staticTemp, 22);
    EXPECT_FLOAT_EQ(c(10, 1).staticTemp, 16);
    // Classes outside the run are not computed.
    EXPECT_EQ(c(9, 0).count, 0);
    EXPECT_EQ(c(11, 0).count, 0);

    // The drawn curve's means over the day and the night agree with the hand
    // results (ten pieces a phase: within 0.03 K).
    RecordingSurface s;
    DailyCourseOptions o;
    o.max = 30;
    o.min = 10;
    const DailyCourseShown shown = DrawDailyCourse(s, *k.p, 10, o, nullptr);
    EXPECT_FALSE(shown.notComputed);
    EXPECT_TRUE(shown.nightCooling);
    EXPECT_NEAR(DrawnMean(s, 0, 10), k.dayMean, 0.03);
    EXPECT_NEAR(DrawnMean(s, 10, 24), k.nightMean, 0.03);
    EXPECT_EQ(shown.dayStatic, "22");
    EXPECT_EQ(shown.nightStatic, "16");
    EXPECT_EQ(shown.columns[0].nrtex, "6");
    EXPECT_EQ(shown.columns[0].Starttemp, "18");
    EXPECT_EQ(shown.columns[0].totemp, "22");
    EXPECT_EQ(shown.columns[2].Starttemp, "22");  // the night, cooling from A
    EXPECT_EQ(shown.columns[2].totemp, "16");
    // The set point + 0.01 yellow, the band red and blue, over the whole day.
    EXPECT_EQ(s.count("line", RGB(255, 255, 0)), 1);
    EXPECT_EQ(s.count("line", RGB(255, 0, 0)), 1);
    EXPECT_EQ(s.count("line", RGB(0, 0, 255)), 1);
}

TEST(DailyCourse, AClassWithoutAModelCourseHoldsItsMeans) {
    // A system without the day model leaves no records: the day and night
    // means are held flat.
    auto p = std::make_unique<KD7module>();
    RunState& r = p->run;
    r.USERDAY_I = 2;
    r.ReturnTemp_Room(2, 1, -4) = 21.5f;
    r.ReturnTemp_Room(2, 2, -4) = 19.0f;
    KeepIndoorCourses(r, -4, -4);
    const IndoorCourseTable& c = r.IndoorCourseByTemp(2);
    EXPECT_GT(c(-4, 0).count, 0);
    RecordingSurface s;
    DailyCourseOptions o;
    o.max = 30;
    o.min = 10;
    DrawDailyCourse(s, *p, -4, o, nullptr);
    EXPECT_NEAR(DrawnMean(s, 0, 10), 21.5, 1e-5);
    EXPECT_NEAR(DrawnMean(s, 10, 24), 19.0, 1e-5);
}

TEST(DailyCourse, ADriftEndingEarlyHoldsWhereItEnded) {
    // Night cooling from 24 toward 14 at 0.3 per hour down to 20: the model
    // writes the drift up to the stop only.
    OneCourse k;
    RunState& r = k.p->run;
    for (int s = 3; s <= 4; ++s) r.DayCourseRecords(s, 10) = DayCourseRecord{};
    ExpDrift d = Drift(-1, 24, 14, 20, 14, 0.3);
    ExpDriftTemp(d);
    ASSERT_LT(d.time, 14);
    StoreTempRecord(r, 125, 10, 2, 0, d.time, -3, d);
    KeepIndoorCourses(r, 10, 10);
    const DayCoursePhase& rest = k.course()(10, 3);
    EXPECT_EQ(rest.count, 125);
    EXPECT_NEAR(rest.startHour, 10 + d.time, 1e-4);
    EXPECT_NEAR(rest.tempA, 20, 1e-3);
    // ∫ over the night by hand: the drift to the stop, then 20 °C held.
    const double t = std::log(10.0 / 6.0) / 0.3;
    const double night = (14 * t + 10 * (1 - std::exp(-0.3 * t)) / 0.3 + 20 * (14 - t)) / 14;
    RecordingSurface s;
    DailyCourseOptions o;
    DrawDailyCourse(s, *k.p, 10, o, nullptr);
    EXPECT_NEAR(DrawnMean(s, 10, 24), night, 0.03);
}

TEST(DailyCourse, UncomputedAndOutOfRangeClasses) {
    OneCourse k;
    RecordingSurface s;
    DailyCourseOptions o;
    EXPECT_TRUE(DrawDailyCourse(s, *k.p, 30, o, nullptr).notComputed);
    RecordingSurface none;
    EXPECT_TRUE(DrawDailyCourse(none, *k.p, 250, o, nullptr).notComputed);
    EXPECT_TRUE(none.lines.empty());
    // Equal axis limits leave nothing to scale to: nothing is drawn.
    o.max = o.min = 20;
    RecordingSurface flat;
    EXPECT_FALSE(DrawDailyCourse(flat, *k.p, 10, o, nullptr).notComputed);
    EXPECT_TRUE(flat.lines.empty());
    EXPECT_TRUE(flat.boxes.empty());
}

TEST(DailyCourse, AxisLimitsGridAndSlider) {
    struct Case {
        float highest, lowest;
        double max, min;
    };
    const Case cases[] = {{23.4f, 18.2f, 30, 0}, {30.0f, 20.0f, 40, 10}, {29.9f, 10.5f, 30, 0}};
    for (const Case& c : cases) {
        auto r = std::make_unique<RunState>();
        r->Kl_FtempMin(0) = -2;
        r->Kl_FtempMax(0) = 3;
        for (int t = -2; t <= 3; ++t) {
            r->ReturnTemp_Room(1, 0, t) = c.lowest + 1;
            r->ReturnTemp_Room(1, -1, t) = c.lowest + 1;
        }
        r->ReturnTemp_Room(1, 0, 1) = c.highest;
        r->ReturnTemp_Room(1, -1, -2) = c.lowest;
        const DailyCourseAxis a = DailyCourseAxisOf(*r, 1);
        EXPECT_DOUBLE_EQ(a.max, c.max) << c.highest;
        EXPECT_DOUBLE_EQ(a.min, c.min) << c.lowest;
    }
    struct Grid {
        double max, min, step;
        int horizontal;
    };
    for (const Grid& g : {Grid{30, 15, 1, 16}, Grid{30, 10, 5, 5}, Grid{40, 0, 10, 5}, Grid{30, 0, 5, 7}}) {
        EXPECT_DOUBLE_EQ(DailyCourseGridStep(g.max - g.min), g.step);
        RecordingSurface s;
        DrawEmptyDailyCourse(s, g.max, g.min);
        EXPECT_EQ(s.count("line", RGB(255, 255, 255)), g.horizontal + 23) << g.max - g.min;
        EXPECT_EQ(s.boxes.size(), 2u);
    }
    EXPECT_DOUBLE_EQ(DailyCourseSliderTemp(0, 600), -50);
    EXPECT_DOUBLE_EQ(DailyCourseSliderTemp(600, 600), 50);
    EXPECT_DOUBLE_EQ(DailyCourseSliderTemp(300, 600), 0);
}

TEST(DailyCourse, ClassSearchByTheDayAndNightTemperatures) {
    auto r = std::make_unique<RunState>();
    // Classes 0..4: day 1 °C warmer than the class, night 1 °C colder;
    // beyond them the tables' zeros.
    for (int t = -100; t <= 100; ++t) r->Kv_ClassTemp(1, t) = r->Kv_ClassTemp(2, t) = -60;
    for (int t = 0; t <= 4; ++t) {
        r->Kv_ClassTemp(1, t) = static_cast<float>(t / 2.0 + 1);
        r->Kv_ClassTemp(2, t) = static_cast<float>(t / 2.0 - 1);
    }
    EXPECT_EQ(DailyCourseClassOf(*r, 0.5), 0);   // between night and day of class 0
    EXPECT_EQ(DailyCourseClassOf(*r, 2.9), 4);   // only class 4's day is above
    EXPECT_EQ(DailyCourseClassOf(*r, -70), -100);  // no class holds it: the first with a warmer day
    EXPECT_FALSE(DailyCourseClassOf(*r, 3.5));  // warmer than every day: no class
}

TEST(DailyCourse, StoringTheReferenceKeepsItsStaticTemperatures) {
    OneCourse k;
    auto ref = std::make_unique<IndoorCourseTable>();
    (*ref)(10, 0).staticTemp = 5;
    StoreDailyCourseReference(k.course(), *ref);
    EXPECT_EQ((*ref)(10, 0).count, 6);
    EXPECT_EQ((*ref)(10, 0).flag, 1);
    EXPECT_FLOAT_EQ((*ref)(10, 2).firstLength, k.course()(10, 2).firstLength);
    EXPECT_FLOAT_EQ((*ref)(10, 0).staticTemp, 5);
    EXPECT_FLOAT_EQ((*ref)(10, 1).staticTemp, 0);
    // Drawn with the reference: yellow curves beside the black ones.
    RecordingSurface s;
    DailyCourseOptions o;
    o.reference = ref.get();
    const DailyCourseShown shown = DrawDailyCourse(s, *k.p, 10, o, nullptr);
    EXPECT_TRUE(shown.nightCoolingRef);
    EXPECT_GE(s.count("line", RGB(255, 255, 0)), 30);
}

// A run keeps the courses of its classes; an earlier run's courses outside
// them (a wider, a shifted or a disjoint span, or none) must not outlive it:
// the table equals the one a fresh run state gets from the same records.
TEST(DailyCourse, AnEarlierRunsCoursesOutsideTheClassesKeptAreNew) {
    struct Case {
        int earlierFirst, earlierLast, first, last;
    };
    const Case cases[] = {
        {-60, 40, -10, 20},   // narrower inside
        {-60, -30, 10, 30},   // disjoint, below
        {20, 30, -50, 60},    // wider
        {-100, 100, 0, 0},    // every class, then one
        {-20, 20, 5, 4},      // nothing kept the second time
    };
    // Records of the model for every class: a day drift in every third
    // class, the rest only its means (held flat); `shift` makes the earlier
    // run's values differ from the later one's.
    auto fill = [](RunState& r, float shift) {
        r.USERDAY_I = 1;
        for (int c = -100; c <= 100; ++c) {
            for (int k = 1; k <= 8; ++k) r.DayCourseRecords(k, c) = DayCourseRecord{};
            r.ReturnTemp_Room(1, 1, c) = 21.0f + shift + c / 100.0f;
            r.ReturnTemp_Room(1, 2, c) = 19.0f + shift - c / 100.0f;
            if (c % 3 == 0) StoreTempRecord(r, 6, c, 1, 0, 10, 1, Drift(1, 18 + shift, 22, 25, 10, 0.5));
        }
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.earlierFirst << ".." << k.earlierLast << " then " << k.first << ".."
                                        << k.last);
        auto kept = std::make_unique<RunState>();
        fill(*kept, 1.5f);
        KeepIndoorCourses(*kept, k.earlierFirst, k.earlierLast);
        ASSERT_NE(kept->IndoorCourseByTemp(1)(k.earlierFirst, 0).count, 0);
        fill(*kept, 0.0f);
        KeepIndoorCourses(*kept, k.first, k.last);

        auto fresh = std::make_unique<RunState>();
        fill(*fresh, 0.0f);
        KeepIndoorCourses(*fresh, k.first, k.last);
        EXPECT_TRUE(kept->IndoorCourseByTemp(1) == fresh->IndoorCourseByTemp(1));
        for (int c = -100; c <= 100; ++c)
            if (c < k.first || c > k.last) {
                for (int s = 0; s <= 7; ++s) ASSERT_EQ(kept->IndoorCourseByTemp(1)(c, s), DayCoursePhase{}) << c;
            }
        EXPECT_TRUE(kept->IndoorCourseByTemp(2) == IndoorCourseTable{});
    }
}

}  // namespace
}  // namespace kd7
