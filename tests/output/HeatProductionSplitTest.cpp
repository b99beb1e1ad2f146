// The heat-production distribution: the week split, the per-unit slots and
// the year as the sum of the months against hand figures; the table texts;
// the picture's colours and stacking; the exports read back.
#include "output/HeatProductionSplit.h"

#include "platform/AtomicFile.h"
#include "platform/Encoding.h"
#include "platform/XlsxReader.h"
#include "simulation/project/KD7module.h"

#include <TempDir.h>

#include <gtest/gtest.h>

#include <sstream>

namespace kd7 {
namespace {

// Units 1..n; unit n gives consumer q in month m, day part d 100·n + 10·q + m
// (+0.5 at night) on workdays and a tenth of that at weekends.
HeatSplitSources Fixture(int n, bool weekSplit) {
    HeatSplitSources s;
    s.units = n;
    s.weekSplit = weekSplit;
    for (int u = 1; u <= n; ++u) s.names.push_back("Enhet " + std::string(1, char('A' + u - 1)));
    for (int e = 0; e <= 1; ++e)
        for (int u = 1; u <= n; ++u)
            for (int q = 1; q <= 3; ++q)
                for (int d = 1; d <= 2; ++d)
                    for (int m = 1; m <= 12; ++m) {
                        const double v = (100.0 * u + 10 * q + m + (d == 2 ? 0.5 : 0)) * (e == 1 ? 2 : 1);
                        s.heat(e, 1, u, q, d, m) = v;
                        s.heat(e, 2, u, q, d, m) = v / 10;
                        s.heat(e, 0, u, q, d, m) = v + v / 10;
                    }
    return s;
}

TEST(HeatProductionSplit, WithoutWeekendDataWorkdaysGetFiveSeventhsAndTheWeekIsTheirSum) {
    const HeatSplitSources s = Fixture(2, false);
    const HeatSplitTable t = HeatSplitOf(s, {0, 0, 0});
    for (int k = 0; k <= 3; ++k)
        for (int n = 0; n <= 2; ++n)
            for (int d = 1; d <= 2; ++d)
                for (int m = 1; m <= 12; ++m) {
                    // By hand: the week value of the slot.
                    double week = 0;
                    for (int u = 1; u <= 2; ++u) {
                        if (n != 0 && n != u) continue;
                        for (int q = 1; q <= 3; ++q)
                            if (k == 0 || k == q) week += s.heat(0, 0, u, q, d, m);
                    }
                    EXPECT_DOUBLE_EQ(t(k, n, d, 1, m), week * 5 / 7) << k << n << d << m;
                    EXPECT_DOUBLE_EQ(t(k, n, d, 2, m), (week + week) / 7);
                    EXPECT_DOUBLE_EQ(t(k, n, d, 0, m), t(k, n, d, 1, m) + t(k, n, d, 2, m));
                    EXPECT_NEAR(t(k, n, d, 0, m), week, 1e-9 * week);
                }
    // Hand figure: unit 1, radiators, January: day 111 + night 111.5 of the week's 1.1.
    EXPECT_NEAR(t(1, 1, 0, 0, 1), (111 + 111.5) * 1.1, 1e-9);
}

TEST(HeatProductionSplit, WithWeekendDataTheDayTypesAreTakenUnscaled) {
    const HeatSplitSources s = Fixture(2, true);
    const HeatSplitTable t = HeatSplitOf(s, {0, 0, 1});
    EXPECT_DOUBLE_EQ(t(2, 2, 1, 1, 3), s.heat(1, 1, 2, 2, 1, 3));
    EXPECT_DOUBLE_EQ(t(2, 2, 1, 2, 3), s.heat(1, 2, 2, 2, 1, 3));
    EXPECT_DOUBLE_EQ(t(2, 2, 1, 0, 3), s.heat(1, 1, 2, 2, 1, 3) + s.heat(1, 2, 2, 2, 1, 3));
    // Energy type 1 reads the used energy: twice the delivered of the fixture.
    EXPECT_DOUBLE_EQ(t(2, 2, 1, 1, 3), 2 * HeatSplitOf(s, {0, 0, 0})(2, 2, 1, 1, 3));
}

TEST(HeatProductionSplit, TheYearIsTheSumOfTheMonthsAndEachUnitSlotHoldsItsOwnUnit) {
    const HeatSplitSources s = Fixture(3, true);
    for (const HeatSplitChoice c : {HeatSplitChoice{0, 0, 0}, HeatSplitChoice{2, 0, 0}, HeatSplitChoice{0, 3, 0},
                                    HeatSplitChoice{3, 2, 0}}) {
        const HeatSplitTable t = HeatSplitOf(s, c);
        for (int n = 1; n <= 3; ++n) {
            // Radiators of unit n, whole day and week, January: day + night, workdays + weekends.
            const double jan = (100.0 * n + 11 + 100.0 * n + 11.5) * 1.1;
            EXPECT_NEAR(t(1, n, 0, 0, 1), jan, 1e-9) << c.unit << c.consumer << n;
            // Slot (0, n): the chosen consumers of unit n.
            double chosen = 0;
            for (int q = 1; q <= 3; ++q)
                if (c.consumer == 0 || c.consumer == q) chosen += (200.0 * n + 20 * q + 2 + 0.5) * 1.1;
            EXPECT_NEAR(t(0, n, 0, 0, 1), chosen, 1e-9);
        }
        for (int k = 0; k <= 3; ++k)
            for (int n = 0; n <= 3; ++n)
                for (int d = 0; d <= 2; ++d)
                    for (int w = 0; w <= 2; ++w) {
                        double y = 0;
                        for (int m = 1; m <= 12; ++m) y += t(k, n, d, w, m);
                        EXPECT_DOUBLE_EQ(t(k, n, d, w, 0), y);
                    }
        // Slot 0: the chosen units.
        double sel = 0;
        for (int n = 1; n <= 3; ++n)
            if (c.unit == 0 || c.unit == n) sel += t(0, n, 0, 0, 5);
        EXPECT_NEAR(t(0, 0, 0, 0, 5), sel, 1e-9);
    }
}

// From the run: a unit's heat of one class, 100 day-part hours spread evenly
// over the months. Radiators give 2 W/m² × 100 h / 12 each month; hot water
// that follows the monthly profile gives that times the month's factor, even
// hot water the same as the radiators.
TEST(HeatProductionSplit, HotWaterFollowsTheMonthlyProfileWhenChosen) {
    for (const std::int16_t realYear : {0, 1}) {
        SCOPED_TRACE(realYear);
        KD7module p;
        p.supply.EnergySupply.NrOfUnits = 1;
        p.run.Pl_UserDayLast = 1;
        p.run.Kv_ClassHours(1, 10) = 100;
        for (int m = 1; m <= 12; ++m) {
            p.climate.tables.Kv_MonthPartOfClass(0, m, 10) = 1.0f / 12;
            p.loads.HotWaterMonthProfile(m) = 0.5f + 0.1f * static_cast<float>(m);
        }
        p.results.UnitConsumerPower(1, 1, 1, 1, 10) = 2;
        p.results.UnitConsumerPower(1, 1, 3, 1, 10) = 2;
        p.loads.Bl_HotWaterRealYear = realYear;
        const HeatSplitSources s = HeatSplitSourcesOf(p);
        for (int m = 1; m <= 12; ++m) {
            const double even = 2.0 * 100 * (1.0f / 12);
            const double factor = realYear ? 0.5 + 0.1 * m : 1.0;
            EXPECT_NEAR(s.heat(0, 0, 1, 1, 1, m), even, 1e-4) << m;
            EXPECT_NEAR(s.heat(0, 0, 1, 3, 1, m), even * factor, 1e-4) << m;
            EXPECT_EQ(s.heat(0, 0, 1, 3, 2, m), 0.0) << m;
        }
    }
}

// A hot-water split alone runs one pass, which stands for the whole week:
// 2 kW of radiator heat for 100 h give 200 kWh a year, 5/7 of it on
// workdays and 2/7 at weekends, for all units and for the unit alone. The
// pass is neither counted for both week parts nor cut to its workday share.
TEST(HeatProductionSplit, OnePassWithAWeekSplitIsSharedBetweenTheWeekParts) {
    KD7module p;
    p.supply.EnergySupply.NrOfUnits = 1;
    p.loads.Pl_SplitHotWater = 1;
    p.run.Pl_SplitAny = -1;
    p.run.Pl_UserDayLast = 1;
    p.run.Kv_ClassHours(1, 10) = 100;
    for (int m = 1; m <= 12; ++m) p.climate.tables.Kv_MonthPartOfClass(0, m, 10) = 1.0f / 12;
    p.results.UnitConsumerPower(1, 1, 1, 1, 10) = 2;
    const HeatSplitSources s = HeatSplitSourcesOf(p);
    ASSERT_TRUE(s.weekSplit);
    struct Case {
        HeatSplitChoice choice;
        int k, n;  // the slot that holds the radiators of the unit
    };
    for (const Case c : {Case{{0, 1, 0}, 0, 0}, Case{{0, 1, 0}, 1, 1}, Case{{0, 0, 0}, 1, 0}, Case{{1, 1, 0}, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.choice.unit << c.choice.consumer << " slot " << c.k << c.n);
        const HeatSplitTable t = HeatSplitOf(s, c.choice);
        EXPECT_NEAR(t(c.k, c.n, 0, 0, 0), 200, 1e-3);
        EXPECT_NEAR(t(c.k, c.n, 0, 1, 0), 200.0 * 5 / 7, 1e-3);
        EXPECT_NEAR(t(c.k, c.n, 0, 2, 0), 200.0 * 2 / 7, 1e-3);
        EXPECT_NEAR(t(c.k, c.n, 1, 1, 4), 200.0 / 12 * 5 / 7, 1e-4);
        EXPECT_EQ(t(c.k, c.n, 2, 0, 4), 0.0);
    }
}

TEST(HeatProductionSplit, AUnitAboveTheCountGivesNothing) {
    const HeatSplitSources s = Fixture(2, false);
    const HeatSplitTable t = HeatSplitOf(s, {3, 0, 0});
    for (int m = 0; m <= 12; ++m) EXPECT_EQ(t(0, 0, 0, 0, m), 0.0);
    EXPECT_EQ(t(1, 1, 0, 0, 1), 0.0);
    EXPECT_FALSE(DrawPicture(t, s, {3, 0, 0}, false, false, {}).visible);
}

// The check line compares the selection's year with the energy-supply set's
// figure and scales the selection (not the units' own slots) to it.
TEST(HeatProductionSplit, TheCheckScalesTheSelectionToTheSetsFigure) {
    struct Case {
        const char* name;
        bool weekSplit;
        HeatSplitChoice choice;
        double referenceShare;  // the set's figure as a share of the table's year
    };
    for (const Case c : {Case{"all, one kind of day", false, {0, 0, 0}, 1.25}, Case{"all, week split", true, {0, 0, 0}, 0.8},
                         Case{"unit 2, radiators", true, {2, 1, 0}, 1.0}, Case{"no figure", false, {0, 0, 1}, 0.0}}) {
        SCOPED_TRACE(c.name);
        HeatSplitSources s = Fixture(2, c.weekSplit);
        const HeatSplitTable before = HeatSplitOf(s, c.choice);
        const double year = before(0, 0, 0, 0, 0);
        ASSERT_GT(year, 0.0);
        // The whole figure on unit 1 (or the chosen unit) of the chosen use.
        const int e = c.choice.energy;
        s.reference(e, c.choice.consumer, c.choice.unit == 0 ? 1 : c.choice.unit) = c.referenceShare * year;
        HeatSplitTable t = before;
        const HeatSplitCheck k = CheckHeatSplit(t, s, c.choice);
        EXPECT_DOUBLE_EQ(k.calc, year);
        EXPECT_NEAR(k.reference, c.referenceShare * year, 1e-9 * year);
        // Without a figure in the set the table stays as it is.
        const double factor = c.referenceShare > 0 ? c.referenceShare : 1.0;
        EXPECT_NEAR(k.factor, factor, 1e-12);
        // The shown months now add up to the set's figure; the units keep theirs.
        double months = 0;
        for (int m = 1; m <= 12; ++m) months += t(0, 0, 0, 0, m);
        EXPECT_NEAR(months, factor * year, 1e-9 * year);
        EXPECT_NEAR(t(1, 0, 2, 1, 3), before(1, 0, 2, 1, 3) * k.factor, 1e-9 * year);
        EXPECT_NEAR(t(0, 0, 1, 2, 7), before(0, 0, 1, 2, 7) * k.factor, 1e-9 * year);
        EXPECT_EQ(t(0, 1, 0, 0, 0), before(0, 1, 0, 0, 0));
    }
    // An empty table is not scaled: the factor is 1.
    HeatSplitSources none = Fixture(0, false);
    HeatSplitTable t = HeatSplitOf(none, {0, 0, 0});
    none.reference(0, 0, 1) = 50;
    const HeatSplitCheck k = CheckHeatSplit(t, none, {0, 0, 0});
    EXPECT_EQ(k.factor, 1.0);
    EXPECT_EQ(HeatSplitCheckLine({1234.4, 1230, 0.9964}, {}, ','), "Calc:1234 Facit:1230 Factor0,996400");
    EXPECT_EQ(HeatSplitCheckLine({0, 0, 1}, {"Calc:", "Reference:", "Factor"}, '.'), "Calc:0 Reference:0 Factor1.000000");
}

TEST(HeatProductionSplit, TableTexts) {
    // Whole numbers above 99, one decimal above 9, two above 0.0099, else four.
    const std::pair<double, const char*> four[] = {{100, "100"},    {99.5, "100"},  {99.2, "99"},    {99, "99.0"},
                                                   {9.5, "9.5"},    {9, "9.00"},    {0.05, "0.05"},  {0.009, "0.0090"},
                                                   {-3, "-3.00"},   {0, "0"},       {-0.009, "-0.0090"},
                                                   {123.4, "123"},  {12.34, "12.3"}, {-250, "-250"}, {-99.4, "-99"}};
    for (const auto& [v, want] : four) EXPECT_EQ(FourDigit(v, '.'), want) << v;
    EXPECT_EQ(FourDigit(12.5, ','), "12,5");
    EXPECT_EQ(Codex(0), 3);
    EXPECT_EQ(Codex(1), 1);
    EXPECT_EQ(Codex(2), 2);
    EXPECT_EQ(Codex(5), -1);
    HeatSplitGrid g;
    g.week = g.day = true;
    EXPECT_EQ(g.TableOf(Codex(5), 2), std::make_pair(1, 1));
    EXPECT_EQ(g.TableOf(2, 3), std::make_pair(2, 3));
    EXPECT_EQ(CellValue("1 234,5", true, ','), "1234,5");
    EXPECT_EQ(CellValue("1 234,5", true, '.'), "1234.5");
    EXPECT_EQ(CellValue("kWh", true, ','), "kWh");
    EXPECT_EQ(CellValue("1234", false, ','), "");
    EXPECT_EQ(CellValue("-", true, ','), "");
}

TEST(HeatProductionSplit, TheGridShowsTheLayoutsColumnsAndTheSumOfTheShownMonths) {
    const HeatSplitSources s = Fixture(1, true);
    const HeatSplitTable t = HeatSplitOf(s, {0, 0, 0});
    HeatSplitTexts texts;
    const HeatSplitGrid one = HeatSplitGridOf(t, false, false, texts, '.');
    EXPECT_TRUE(one.values(1, 1, 4).visible);
    EXPECT_FALSE(one.values(1, 2, 4).visible);
    EXPECT_EQ(one.unitColumn, 2);
    EXPECT_EQ(one.head2(1, 0).caption, "Totalt");
    EXPECT_EQ(one.values(1, 1, 4).caption, FourDigit(t(0, 0, 0, 0, 4), '.'));
    float year = 0;
    for (int m = 1; m <= 12; ++m) year += static_cast<float>(t(0, 0, 0, 0, m));
    EXPECT_EQ(one.values(1, 1, 0).caption, FourDigit(year, '.'));
    const HeatSplitGrid nine = HeatSplitGridOf(t, true, true, texts, '.');
    EXPECT_EQ(nine.unitColumn, 10);
    EXPECT_EQ(nine.values(2, 1, 7).caption, FourDigit(t(0, 0, 1, 2, 7), '.'));  // weekends, day
    EXPECT_EQ(nine.values(3, 3, 7).caption, FourDigit(t(0, 0, 0, 0, 7), '.'));
    const HeatSplitGrid week = HeatSplitGridOf(t, true, false, texts, '.');
    EXPECT_EQ(week.unitColumn, 4);
    EXPECT_EQ(week.values(1, 2, 7).caption, FourDigit(t(0, 0, 0, 2, 7), '.'));
    EXPECT_FALSE(week.values(2, 1, 7).visible);
}

TEST(HeatProductionSplit, PictureColours) {
    EXPECT_EQ(V_Color(0xFF, 2), 0xBFu);
    EXPECT_EQ(V_Color(0xFF00, 1), 0xDF00u);
    EXPECT_EQ(V_Color(0, 3), 0x60u);
    EXPECT_EQ(V_Color(0x808080, 1), 0x8080A0u);

    HeatSplitSources zero = Fixture(2, false);
    zero.heat.fill(0);
    EXPECT_FALSE(DrawPicture(HeatSplitOf(zero, {0, 0, 0}), zero, {0, 0, 0}, true, true, {}).visible);

    const HeatSplitSources six = Fixture(6, false);
    const HeatSplitTable t = HeatSplitOf(six, {0, 0, 0});
    HeatSplitColours user;
    const HeatSplitPicture p = DrawPicture(t, six, {0, 0, 0}, false, false, user);
    ASSERT_TRUE(p.visible);
    // Per month and unit the total box and three consumer boxes, stacked unit on unit.
    ASSERT_EQ(p.boxes.size(), 12u * 6 * 4);
    for (int u = 1; u <= 6; ++u) {
        const HeatSplitBox& b = p.boxes[static_cast<std::size_t>((u - 1) * 4)];
        if (u >= 5) {
            EXPECT_EQ(b.fill, 0xFFFFFFu) << u;
            EXPECT_EQ(b.line, 0u);
        } else {
            EXPECT_EQ(b.fill, user.back(u - 1)) << u;
        }
    }
    // The tallest stack reaches 100.
    double top = 0;
    for (const HeatSplitBox& b : p.boxes) top = std::max(top, b.bottom + b.height);
    EXPECT_NEAR(top, 100, 1e-4);  // the stacks are summed in single precision
    HeatSplitColours standard;
    standard.standard = true;
    const HeatSplitPicture q = DrawPicture(t, six, {0, 0, 0}, false, false, standard);
    const std::uint32_t want[6] = {0xFF, 0xFFFF, 0x40C0, 0x404080, 0x404080, 0x404080};
    for (int u = 1; u <= 6; ++u) {
        EXPECT_EQ(q.boxes[static_cast<std::size_t>((u - 1) * 4)].fill, want[u - 1]) << u;
        EXPECT_EQ(q.boxes[static_cast<std::size_t>((u - 1) * 4)].line, 0u);
    }
    // All units and one consumer: one box per unit of that consumer, stacked.
    const HeatSplitTable hot = HeatSplitOf(six, {0, 3, 0});
    const HeatSplitPicture h = DrawPicture(hot, six, {0, 3, 0}, false, false, user);
    ASSERT_TRUE(h.visible);
    ASSERT_EQ(h.boxes.size(), 12u * 6);
    EXPECT_EQ(h.boxes[1].pattern, 5);
    EXPECT_NEAR(h.boxes[1].bottom, h.boxes[0].height, 1e-12);
    // A single unit with both splits: four bars a month in the colour and its variants.
    const HeatSplitSources single = Fixture(1, true);
    const HeatSplitPicture f = DrawPicture(HeatSplitOf(single, {0, 0, 0}), single, {0, 0, 0}, true, true, user);
    ASSERT_EQ(f.boxes.size(), 12u * 4 * 3);
    EXPECT_DOUBLE_EQ(f.boxes[0].width, 0.225);
    EXPECT_EQ(f.boxes[3].fill, V_Color(user.back(0), 1));
    EXPECT_EQ(f.splitLabels(3), "Helg - Natt");
    // The names of units 2 to 4 stand in the legend only while the units are
    // stacked; one unit of several is named alone, as it is drawn alone.
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(p.unitShown(i)) << i;
    const HeatSplitPicture one = DrawPicture(HeatSplitOf(six, {2, 0, 0}), six, {2, 0, 0}, false, false, user);
    ASSERT_TRUE(one.visible);
    EXPECT_EQ(one.unitNames(0), six.names[1]);
    for (int i = 1; i <= 3; ++i) EXPECT_FALSE(one.unitShown(i)) << i;
}

// The split legend and the split bars describe what is drawn: one consumer
// of a single unit is one bar a month, so no split label shows; the fixed
// standard colours are a choice of colours only, so the ticked split boxes
// still split the bars of a single unit.
TEST(HeatProductionSplit, TheLegendAndTheBarsFollowWhatIsDrawn) {
    const HeatSplitSources single = Fixture(1, true);
    HeatSplitColours user;
    const HeatSplitTable radiators = HeatSplitOf(single, {0, 1, 0});
    const HeatSplitPicture one = DrawPicture(radiators, single, {0, 1, 0}, true, true, user);
    ASSERT_TRUE(one.visible);
    ASSERT_EQ(one.boxes.size(), 12u);
    // Radiators of the unit by hand: day and night, workdays and a tenth
    // more at weekends; December the largest month.
    const double jan = ((100.0 + 10 + 1) + (100.0 + 10 + 1 + 0.5)) * 1.1;
    const double max = ((100.0 + 10 + 12) + (100.0 + 10 + 12 + 0.5)) * 1.1;
    EXPECT_NEAR(one.boxes[0].height, jan / max * 100, 1e-9);
    EXPECT_NEAR(one.boxes[11].height, 100, 1e-9);
    EXPECT_DOUBLE_EQ(one.boxes[0].width, 0.9);
    for (int i = 0; i <= 3; ++i) {
        EXPECT_FALSE(one.splitShown(i)) << i;
        EXPECT_EQ(one.splitLabels(i), "-") << i;
    }

    HeatSplitColours standard;
    standard.standard = true;
    const HeatSplitPicture split = DrawPicture(HeatSplitOf(single, {0, 0, 0}), single, {0, 0, 0}, true, true, standard);
    ASSERT_EQ(split.boxes.size(), 12u * 4 * 3);
    EXPECT_EQ(split.boxes[0].fill, 0xFFu);
    EXPECT_EQ(split.boxes[3].fill, V_Color(0xFF, 1));
    EXPECT_EQ(split.boxes[3].line, 0u);
    EXPECT_TRUE(split.splitShown(3));
}

std::vector<std::vector<std::string>> Lines(const std::string& cp1252) {
    std::vector<std::vector<std::string>> out;
    const std::string text = Cp1252ToUtf8(cp1252);
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find("\r\n", at);
        EXPECT_NE(end, std::string::npos);
        const std::string line = text.substr(at, end - at);
        std::vector<std::string> fields;
        std::size_t f = 0;
        for (;;) {
            const std::size_t semi = line.find(';', f);
            fields.push_back(line.substr(f, semi == std::string::npos ? std::string::npos : semi - f));
            if (semi == std::string::npos) break;
            f = semi + 1;
        }
        out.push_back(fields);
        at = end + 2;
    }
    return out;
}

ExportTable Export(const HeatSplitSources& s, const HeatSplitChoice& c, bool week, bool day,
                   HeatSplitTable& t, HeatSplitGrid& g, char sign = '.') {
    t = HeatSplitOf(s, c);
    g = HeatSplitGridOf(t, week, day, {}, sign);
    HeatSplitExportInputs in{&t, &s, &g, c, "Projekt: a.kd7", "Ändringstid: 1", sign};
    return FillExportTable(in);
}

TEST(HeatProductionSplit, TheTextFileOfTheOneColumnLayout) {
    HeatSplitSources s = Fixture(2, false);
    s.names[0] = "=SUM(A1)";
    HeatSplitTable t;
    HeatSplitGrid g;
    const auto lines = Lines(ExportTableText(Export(s, {0, 0, 0}, false, false, t, g), '.'));
    ASSERT_GT(lines.size(), 40u);
    EXPECT_EQ(lines[2][0], "Månad");
    for (int m = 1; m <= 12; ++m) {
        const auto& l = lines[static_cast<std::size_t>(m + 2)];
        ASSERT_EQ(l.size(), 3u) << m;
        EXPECT_EQ(l[2], "kWh");
        EXPECT_NEAR(std::stod(l[1]), std::stod(FourDigit(t(0, 0, 0, 0, m), '.')), 1e-9);
    }
    EXPECT_EQ(lines[16][0], "Året");
    EXPECT_EQ(lines[15], std::vector<std::string>{""});
    // A name that would read as a formula keeps its text; no field ends a line empty.
    EXPECT_EQ(lines[18][1], "'=SUM(A1)");
    for (const auto& l : lines)
        if (l.size() > 1) { EXPECT_FALSE(l.back().empty()); }
    // Without weekend data the list carries the whole week under "-".
    EXPECT_EQ(lines[36][2], "-");
    EXPECT_EQ(lines[36][4], "Året");
    EXPECT_NEAR(std::stod(lines[36][5]), t(0, 1, 0, 0, 0), 1e-6 * t(0, 1, 0, 0, 0));
}

TEST(HeatProductionSplit, TheLongListIsWrittenWholeAndNumbersTakeTheDecimalSign) {
    HeatSplitSources s = Fixture(1, true);
    for (int m = 1; m <= 12; ++m) s.heat(0, 1, 1, 1, 1, m) = m == 1 ? 1234.5 : 0;
    HeatSplitTable t;
    HeatSplitGrid g;
    const std::string text = ExportTableText(Export(s, {0, 0, 0}, true, true, t, g, ','), ',');
    const auto lines = Lines(text);
    // 36 rows before the list, 4 consumers × 3 week parts × 3 day parts × 13 periods.
    ASSERT_EQ(lines.size(), 504u);
    EXPECT_EQ(lines[503][0], "Varmvatten");
    EXPECT_EQ(lines[503][4], "December");
    EXPECT_NE(text.find(";1234,5"), std::string::npos);
    // Nine columns: group headings in fields 3, 6, 9; the year line nine values and "kWh" in 11.
    EXPECT_EQ(lines[16].size(), 11u);
    EXPECT_EQ(lines[16][10], "kWh");
    EXPECT_EQ(lines[1][2], "arbetsdag");
    EXPECT_EQ(lines[1][1], "");
    // The title alone in the first row, the change time under it.
    EXPECT_EQ(lines[0], std::vector<std::string>{"Projekt: a.kd7"});
    EXPECT_EQ(lines[1][0], "Ändringstid: 1");
    const test::TempDir tmp;
    WriteExportText(Export(s, {0, 0, 0}, true, true, t, g, ','), ',', tmp.path() / "v.csv");
    EXPECT_EQ(ReadFileText(tmp.path() / "v.csv"), text);
}

TEST(HeatProductionSplit, TheWorkbookOfThreeUnitsHoldsTheTextFilesCells) {
    HeatSplitSources s = Fixture(3, true);
    // No hot water anywhere: no list rows of hot water.
    for (int e = 0; e <= 1; ++e)
        for (int w = 0; w <= 2; ++w)
            for (int u = 1; u <= 3; ++u)
                for (int d = 1; d <= 2; ++d)
                    for (int m = 1; m <= 12; ++m) s.heat(e, w, u, 3, d, m) = 0;
    HeatSplitTable t;
    HeatSplitGrid g;
    const ExportTable x = Export(s, {0, 0, 0}, false, true, t, g);
    const test::TempDir tmp;
    WriteExportWorkbook(x, tmp.path() / "v.xlsx");
    const XlsxReader r = XlsxReader::Open(tmp.path() / "v.xlsx");
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(std::get<std::string>(r.Cell(19, 4 * (n - 1) + 2)), s.names[static_cast<std::size_t>(n - 1)]);
        EXPECT_EQ(std::get<std::string>(r.Cell(20, 4 * (n - 1) + 2)), "All värme");
        EXPECT_DOUBLE_EQ(std::get<double>(r.Cell(22, 4 * (n - 1) + 3)), t(1, n, 0, 0, 1));
    }
    for (int row = 21; row <= 33; ++row) EXPECT_EQ(std::get<std::string>(r.Cell(row, 14)), "kWh") << row;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell(21, 15)));
    // The same cells as the text file.
    const auto lines = Lines(ExportTableText(x, '.'));
    for (int row = 1; row <= static_cast<int>(lines.size()); ++row)
        for (int c = 1; c <= static_cast<int>(lines[static_cast<std::size_t>(row - 1)].size()); ++c) {
            const std::string& f = lines[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(c - 1)];
            const XlsxValue v = r.Cell(row, c);
            if (f.empty()) EXPECT_TRUE(std::holds_alternative<std::monostate>(v)) << row << " " << c;
            else if (const double* d = std::get_if<double>(&v)) EXPECT_NEAR(*d, std::stod(f), 1e-9 * std::fabs(*d) + 1e-12);
            else EXPECT_EQ(std::get<std::string>(v), f) << row << " " << c;
        }
    // The list: consumers 0, 1, 2 only (3 units × 3 × 3 × 13 rows each).
    EXPECT_EQ(lines.size(), 36u + 3 * 3 * 3 * 3 * 13);
    for (std::size_t i = 36; i < lines.size(); ++i) EXPECT_NE(lines[i][0], "Varmvatten");
}

}  // namespace
}  // namespace kd7
