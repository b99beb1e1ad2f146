// The design heating power page on the recording surface.
#include "print/DesignPowerPage.h"
#include "print/EnvelopePages.h"

#include "LanguageFiles.h"
#include "PrintoutFixture.h"
#include "QuietSession.h"
#include "model/supply/SupplyState.h"
#include "base/NumberFormats.h"
#include "simulation/accumulation/DesignHeatPower.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace kd7::test {
namespace {

struct DesignPowerPage : Printout {
    DesignPowerData d{};
    void SetUp() override {
        Printout::SetUp();
        d.DUTChoice(0) = 1;
        d.EUTChoice(0) = 1;
        // Every gain pair distinct, so that a printed value names its row.
        d.GainGround(0) = 1.25f;
        d.GainGround(1) = 1.5f;
        d.GainVentilation(0) = 2.25f;
        d.GainSun(0) = 3.25f;
        d.GainInternal(0) = 4.25f;
        d.RecoveryRise(0) = 5.25f;
        d.FanRise(0) = 6.25f;
        d.OwnGain(0) = 7.25f;
        // Separate day and night values, so that each column prints its own.
        d.DayNightDiffer = 1;
    }
    // The value texts of section row r, day column first.
    std::vector<std::string> RowValues(int r) const {
        std::vector<std::string> out;
        const double y = 8.92 + 0.6 * r + 0.25 - 0.1;
        for (double x : {11.0, 14.5})
            for (const auto& t : TextsAtX(x))
                if (std::abs(t.y1 - y) < 1e-3) out.push_back(t.text);
        return out;
    }
    static std::string F(float v) { return FormatByType(v, 2, {}, '.'); }
    // A figure of a group that adds up at two decimals: its zeros kept.
    static std::string G(float v) { return FormatDecimals(2, v, 0, 40, '.'); }
};

TEST_F(DesignPowerPage, TheProgramsUAIsTheSumOfTheTwoTermsInKilowatts) {
    DesignPowerRecord set;
    set.UAAuto = 1;
    const DesignPowerData r = SetpointHeatRecord(set, {20, 80000, 20000});
    EXPECT_FLOAT_EQ(r.UA, 100);
    set.UAAuto = 0;
    set.UAValue = 3.5f;
    EXPECT_FLOAT_EQ(SetpointHeatRecord(set, {20, 80000, 20000}).UA, 3.5f);
    ASSERT_TRUE(PrintSetpointHeat(engine, r, src));
    bool shown = false;
    for (const auto& t : TextsAtX(16))
        if (t.text == F(100)) shown = true;
    EXPECT_TRUE(shown);
    EXPECT_EQ(TextsNamed("[kW/°C]").size(), 1u);
}

TEST_F(DesignPowerPage, AnUnsetGainChoiceCountsEveryProgramGainWithoutChangingTheSettings) {
    DesignPowerRecord set;
    set.GainFlags = 0;
    const DesignPowerRecord before = set;
    const DesignPowerData r = SetpointHeatRecord(set, {});
    EXPECT_EQ(r.GainOptions, 126);
    EXPECT_EQ(r.OwnGainOn, 0);
    EXPECT_EQ(set.GainFlags, before.GainFlags);
    set.GainFlags = 2 + 1 + 128;  // a stray bit above the seven is dropped
    EXPECT_EQ(SetpointHeatRecord(set, {}).GainOptions, 3);
    EXPECT_EQ(SetpointHeatRecord(set, {}).OwnGainOn, 1);
}

TEST_F(DesignPowerPage, OnlyTheChosenGainsPrintTheirPairs) {
    struct Case {
        int mask;
        std::vector<int> printed;  // the gain rows with values
    } cases[] = {{2, {6}}, {126, {6, 8, 10, 11, 20, 21}}, {1, {13}}, {0, {}}};
    const int gainRows[] = {6, 8, 10, 11, 13, 20, 21};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mask);
        printer.calls.clear();
        printer.lines.clear();
        d.GainOptions = static_cast<std::int16_t>(c.mask);
        d.OwnGainOn = static_cast<std::int16_t>(c.mask & 1);
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        for (int r : gainRows) {
            const bool on = std::find(c.printed.begin(), c.printed.end(), r) != c.printed.end();
            EXPECT_EQ(RowValues(r).size(), on ? 2u : 0u) << "row " << r;
        }
        if (c.mask == 2) {
            EXPECT_EQ(RowValues(6), (std::vector<std::string>{G(1.25f), G(1.5f)}));
            // The box and its text come after the row's cleared label cell,
            // which would hide them.
            std::size_t value = 0, box = 0;
            for (std::size_t i = 0; i < printer.calls.size(); ++i) {
                if (printer.calls[i].text == F(1.25f)) value = i + 1;
                if (printer.calls[i].text.rfind("Värmeeffekttillskott från bottenplattan", 0) == 0) box = i + 1;
            }
            EXPECT_GT(box, value);
        }
        if (c.mask == 1) { EXPECT_EQ(RowValues(13)[0], F(7.25f)); }
        // Seven gain boxes, each crossed (two lines) when its bit is set.
        std::size_t crosses = 0;
        for (const auto& l : printer.lines)
            if (l.width == 4) ++crosses;
        EXPECT_EQ(crosses, 2 * (c.printed.size() + 1 /* the program's ventilation temperature */));
    }
}

// A gain box's text ends before the day column, however long its caption
// (the Swedish ones are): a longer text is drawn smaller.
TEST_F(DesignPowerPage, ABoxsTextEndsBeforeTheFigures) {
    printer.perPoint = true;
    printer.charWidth = 0.02;  // 0.2 cm a character at 10 points
    Texts({{574, "Programmets dimensionerande utetemperatur för ventilationsluft"}});
    d.GainOptions = 126;
    ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
    int boxes = 0;
    for (const auto& c : printer.textCalls()) {
        if (!(c.x1 > 1.5 && c.x1 < 3)) continue;
        bool gainRow = false;
        for (int r : {0, 1, 6, 8, 10, 11, 13, 18, 19, 20, 21})
            gainRow = gainRow || std::abs(c.y1 - (8.9 + 0.6 * r + 0.3 - 0.1 * c.font.size)) < 0.15;
        if (!gainRow) continue;
        ++boxes;
        EXPECT_LE(c.x1 + printer.charWidth * static_cast<double>(c.text.size()) * c.font.size, 11.0) << c.text;
    }
    EXPECT_GE(boxes, 7);
}

TEST_F(DesignPowerPage, PowerUnitsPerSquareMetreOrForTheWholeBuilding) {
    struct Case {
        std::int16_t whole;
        const char *power, *flow, *other;
    } cases[] = {{0, "[W/m²]", "[l/s,m²]", "[kW]"}, {1, "[kW]", "[l/s]", "[W/m²]"}};
    for (const Case& c : cases) {
        printer.calls.clear();
        d.WholeBuilding = c.whole;
        d.GainOptions = 126;
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        // Rows 4, 6, 8, 10, 11, 12, 14, 24, 28 and the design power under them carry the power unit.
        EXPECT_EQ(TextsNamed(c.power).size(), 10u);
        EXPECT_EQ(TextsNamed(c.flow).size(), 1u);
        EXPECT_TRUE(TextsNamed(c.other).empty());
    }
}

TEST_F(DesignPowerPage, OwnTemperaturesWithoutSeparateDayAndNight) {
    DesignPowerRecord set;
    set.DUTChoice = 1;
    set.EUTChoice = 1;
    set.DayNightSeparate = 0;
    set.DUTOwn(0, 1) = -5;
    set.DUTOwn(1, 1) = -12;
    set.EUTOwn(0, 1) = -20;
    set.EUTOwn(1, 1) = -22;
    const DesignPowerData r = SetpointHeatRecord(set, {});
    EXPECT_FLOAT_EQ(r.OwnDUT(0), -12);
    EXPECT_FLOAT_EQ(r.OwnDUT(1), -12);
    // The ventilation air keeps its own value per day part.
    EXPECT_FLOAT_EQ(r.OwnEUT(0), -20);
    EXPECT_FLOAT_EQ(r.OwnEUT(1), -22);
    ASSERT_TRUE(PrintSetpointHeat(engine, r, src));
    EXPECT_EQ(RowValues(0), (std::vector<std::string>{F(-12), F(-12)}));
    EXPECT_TRUE(RowValues(1).empty());
    EXPECT_EQ(RowValues(19), (std::vector<std::string>{G(-20), G(-22)}));
    EXPECT_TRUE(RowValues(18).empty());
}

// The page of a calculated project prints kd7calc's design heating power
// (and the window's) as its total, the larger of the day and night parts,
// with the gains the window counts: one figure, for each default set.
TEST_F(DesignPowerPage, ThePrintedDesignPowerIsKd7calcsForEachDefaultSet) {
    Texts({{20968, "Building sum"}, {17194, "Building and ventilation"}});
    for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        SCOPED_TRACE(kind);
        const auto session = QuietSession();
        ASSERT_TRUE(NewCalculated(*session, kind));
        const KD7module& p = session->project();
        double reported = -1;
        for (const SummarySection& sec : SummaryOf(p, "p").sections)
            for (const SummaryFigure& f : sec.figures)
                if (sec.key == "design" && f.key == "power") reported = f.value;
        ASSERT_GT(reported, 1);
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, DesignPowerPageRecord(p), src));
        const std::vector<std::string> total = RowValues(28);
        ASSERT_EQ(total.size(), 2u);
        const double printed = std::max(std::stod(total[0]), std::stod(total[1]));
        // Two decimals on the page.
        EXPECT_NEAR(printed, reported, 0.0051) << total[0] << " / " << total[1];
        // A label names one quantity: the building's sum (row 14) and the
        // whole total with the ventilation air (row 28) are named apart.
        // Both were once "Total design heating power (transmission + leakage)".
        EXPECT_EQ(TextsNamed("Building sum").size(), 1u);
        ASSERT_EQ(TextsNamed("Building and ventilation").size(), 1u);
        // Said once beneath them: the larger part is the design power.
        const std::vector<std::string> design = RowValues(29);
        ASSERT_EQ(design.size(), 1u);
        EXPECT_NEAR(std::stod(design[0]), reported, 0.0051) << design[0];
    }
}

// The design page's UA is the UA to outdoor air: the office's 331.824 W/°C
// of the U-value summary less its floor towards the ground, 11.85, printed
// 0.32 kW/°C. It once printed as "The program's UA value" beside the
// summary's "UA value" 331.82: one name, two quantities.
TEST_F(DesignPowerPage, TheProgramsUAIsNamedApartFromTheUValueSummarysUA) {
    const auto session = QuietSession(0);
    ASSERT_TRUE(NewCalculated(*session, KindOffice));
    const KD7module& p = session->project();
    const UValueSummary summary = SummarizeUValues(p.building, p.envelope.MyUm);
    const DesignPowerData r = DesignPowerPageRecord(p);
    EXPECT_NEAR(summary.Column[6].J, 331.824, 1e-3);
    EXPECT_NEAR(r.UA * 1000.0, summary.Column[6].J - summary.Column[5].J, 1e-2);
    for (const char* language : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(language);
        const kd7::Texts words = LanguageFile(language);
        for (int n : {20821, 2415, 4372, 4377}) {
            ASSERT_FALSE(words(n).empty()) << n;
            settings->Language().SetStrings(n, words(n));
        }
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, r, src));
        EXPECT_EQ(TextsNamed(words(20821)).size(), 1u);
        EXPECT_TRUE(TextsNamed(words(2415)).empty());
        for (int summaryLabel : {4372, 4377}) EXPECT_NE(words(20821), words(summaryLabel));
        bool figure = false;
        for (const auto& t : TextsAtX(16)) figure = figure || t.text == F(r.UA);
        EXPECT_TRUE(figure) << F(r.UA);
    }
}

// One label a quantity, in the catalogue's words of either language: the
// power before the gains (33.635 on the standard set) keeps "transmission +
// leakage", the building's power after them (31.585) a name of its own, and
// the last section, the building and its ventilation air together, is not
// headed as the ventilation air's own section.
TEST_F(DesignPowerPage, EachPowerHasItsOwnLabelInBothLanguages) {
    for (const char* language : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(language);
        const kd7::Texts words = LanguageFile(language);
        for (int n : {3569, 20968, 572, 20969, 17194, 1022, 1023}) {
            ASSERT_FALSE(words(n).empty()) << n;
            settings->Language().SetStrings(n, words(n));
        }
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        EXPECT_EQ(TextsNamed(words(3569)).size(), 1u);
        EXPECT_EQ(TextsNamed(words(20968)).size(), 1u);
        EXPECT_EQ(TextsNamed(words(17194)).size(), 1u);
        // The ventilation air heads its own section only; the total its own.
        EXPECT_EQ(TextsNamed(words(572)).size(), 1u);
        EXPECT_EQ(TextsNamed(words(20969)).size(), 1u);
        // No two rows say "transmission + leakage".
        int both = 0;
        for (const auto& c : printer.calls)
            if (c.what == "text" && (c.text.find("transmission + leakage") != std::string::npos ||
                                     c.text.find("Transmission + läckage") != std::string::npos))
                ++both;
        EXPECT_EQ(both, 1);
    }
}

// Without separate day and night values the window shows the night's
// figures in both columns, since they serve both; the page once printed the
// day part's own (internal gains 9 against the window's 4.14, a total of
// 22.12 beside the design power of 26.98), read as a second design power.
TEST_F(DesignPowerPage, TheDayColumnIsTheWindowsWithOrWithoutSeparateDayAndNight) {
    d = DesignPowerData{};
    d.DUTChoice(0) = 1;
    d.EUTChoice(0) = 1;
    d.GainOptions = 126;
    d.DesignTemp(4) = -10, d.DesignTemp(5) = -17;
    d.DesignTemp(2) = -11, d.DesignTemp(3) = -18;
    d.BuildingPower(2) = 25.5f, d.BuildingPower(3) = 27.19f;
    d.GainGround(0) = -0.5f, d.GainGround(1) = -0.26f;
    d.GainInternal(0) = 9, d.GainInternal(1) = 4.14f;
    d.GainSum(0) = 7.14f, d.GainSum(1) = 2.28f;
    d.BuildingPower(0) = 20.05f, d.BuildingPower(1) = 24.91f;
    d.CoilInletTemp(0) = 15.5f, d.CoilInletTemp(1) = 14.6f;
    d.CoilPower(0) = 2.07f, d.CoilPower(1) = 2.07f;
    d.TotalPower(0) = 22.12f, d.TotalPower(1) = 26.98f;
    struct Row {
        int row;
        float day, night;
    } rows[] = {{2, -10, -17},      {3, -11, -18},       {4, 25.5f, 27.19f},  {6, -0.5f, -0.26f},
                {11, 9, 4.14f},     {12, 7.14f, 2.28f},  {14, 20.05f, 24.91f}, {22, 15.5f, 14.6f},
                {24, 2.07f, 2.07f}, {28, 22.12f, 26.98f}};
    for (const std::int16_t separate : {0, 1}) {
        SCOPED_TRACE(separate);
        printer.calls.clear();
        d.DayNightDiffer = separate;
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        // The design temperatures stand alone; every other row is a figure
        // of a group at its two decimals.
        for (const Row& r : rows) {
            const auto shown = r.row <= 3 ? F : G;
            EXPECT_EQ(RowValues(r.row), (std::vector<std::string>{shown(separate ? r.day : r.night), shown(r.night)}))
                << "row " << r.row;
        }
        // The design power, said once, is the larger part's either way.
        EXPECT_EQ(RowValues(29), (std::vector<std::string>{G(26.98f)}));
    }
}

// The ventilation block reads as a sum: the ventilation air's design
// temperature, the recovery's rise and the rest of the rise give the coil's
// inlet temperature as printed. The office on Östersund printed the fan rise
// of the window, 1.20, where -27 + 38.86 + 1.20 = 13.06 is not its 12.60:
// the rest is 12.60 + 27 - 38.86 = 0.74 (the supply fan's heat before and
// after the recovery). Without the recovery the rest is the whole rise.
TEST_F(DesignPowerPage, TheVentilationLinesAddUpToTheCoilInletAsPrinted) {
    struct Case {
        int mask;
        float eut, recovery, fan, inlet;
        const char* rest;  // by hand, as printed
    } cases[] = {{126, -27, 38.86f, 1.2f, 12.6f, "0.74"},
                 {126, -26.84f, 44.1f, 0.9f, 17.26f, "0.00"},
                 {2 + 64, -20, 30, 1.2f, -18.5f, "1.50"},
                 // Pre-heating to -15 without the fan-heat option: its lift is the rest.
                 {2 + 32, -27, 18.5f, 0, 3.5f, "12.00"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.inlet);
        printer.calls.clear();
        printer.lines.clear();
        d.GainOptions = static_cast<std::int16_t>(k.mask);
        d.EUTByProgram(0) = d.EUTByProgram(1) = k.eut;
        d.RecoveryRise(0) = d.RecoveryRise(1) = k.recovery;
        d.FanRise(0) = d.FanRise(1) = k.fan;
        d.CoilInletTemp(0) = d.CoilInletTemp(1) = k.inlet;
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        const auto rest = RowValues(21);
        ASSERT_EQ(rest.size(), 2u);
        EXPECT_EQ(rest[0], k.rest);
        const bool recovered = (k.mask >> 5 & 1) != 0;
        double sum = 0;
        for (int r : {18, 20, 21}) {
            const auto v = RowValues(r);
            if (r == 20 && !recovered) {
                EXPECT_TRUE(v.empty());
                continue;
            }
            ASSERT_EQ(v.size(), 2u) << "row " << r;
            sum += std::stod(v[0]);
        }
        EXPECT_NEAR(sum, std::stod(RowValues(22).at(0)), 1e-9);
        EXPECT_TRUE(TextsNamed("Temperaturhöjning pga friktionsvärme").empty());
    }
}

// The counted gains add up to their sum as printed: the school on Malmö's
// ground slab, ventilation, sun and internal gains printed -0.24 - 6.08 +
// 0.58 + 4.71 = -1.03 under a sum of -1.02 (their figures add to -1.0249,
// by hand). A gain that does not count is printed as its own figure.
TEST_F(DesignPowerPage, TheCountedGainsAddUpToTheirSumAsPrinted) {
    struct Case {
        int mask;
        float ground, ventilation, sun, internal;
    } cases[] = {{126, -0.2449f, -6.0849f, 0.5751f, 4.7300f},
                 {126, 1.004f, 2.004f, 3.004f, 4.004f},
                 {2 + 8, 0.335f, -9.1f, 1.335f, 2.2f}};
    const int rows[] = {6, 8, 10, 11};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.ground);
        printer.calls.clear();
        d.GainOptions = static_cast<std::int16_t>(k.mask);
        const float gains[] = {k.ground, k.ventilation, k.sun, k.internal};
        float sum = 0;
        for (int part : {0, 1}) {
            d.GainGround(part) = k.ground, d.GainVentilation(part) = k.ventilation;
            d.GainSun(part) = k.sun, d.GainInternal(part) = k.internal;
        }
        for (int g = 0; g < 4; ++g)
            if ((k.mask >> (g + 1) & 1) != 0) sum += gains[g];
        d.GainSum(0) = d.GainSum(1) = sum;
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        const auto total = RowValues(12);
        ASSERT_EQ(total.size(), 2u);
        for (std::size_t column = 0; column < 2; ++column) {
            double added = 0;
            for (int g = 0; g < 4; ++g) {
                const auto v = RowValues(rows[g]);
                if ((k.mask >> (g + 1) & 1) == 0) {
                    EXPECT_TRUE(v.empty()) << "row " << rows[g];
                    continue;
                }
                ASSERT_EQ(v.size(), 2u) << "row " << rows[g];
                EXPECT_LT(std::abs(std::stod(v[column]) - gains[g]), 0.01) << "row " << rows[g];
                added += std::stod(v[column]);
            }
            EXPECT_NEAR(added, std::stod(total[column]), 1e-9) << "column " << column;
        }
    }
}

// The design power's caption says which part it is: "the larger of day and
// night" only where the two are separate; otherwise the night's serves both.
TEST_F(DesignPowerPage, TheDesignPowersCaptionSaysWhichPartItIs) {
    Texts({{13909, "LARGER OF DAY AND NIGHT"}, {20988, "NIGHT SERVES BOTH"}});
    d.TotalPower(0) = 22.12f, d.TotalPower(1) = 26.98f;
    d.CoilPower(0) = d.CoilPower(1) = 2.07f;
    for (const std::int16_t separate : {0, 1}) {
        SCOPED_TRACE(separate);
        printer.calls.clear();
        d.DayNightDiffer = separate;
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        EXPECT_EQ(TextsNamed("LARGER OF DAY AND NIGHT").size(), separate ? 1u : 0u);
        EXPECT_EQ(TextsNamed("NIGHT SERVES BOTH").size(), separate ? 0u : 1u);
        EXPECT_EQ(RowValues(29), (std::vector<std::string>{F(26.98f)}));
    }
}

// The outdoor-dependent power (row 4) less the gains counted (row 12) is the
// building's sum (row 14), and it adds up so as printed. The dwelling's
// 23.6957 − (−16.5154) = 40.2111 W/m² printed 23.70 + 16.52 beside 40.21
// (23.70 + 16.52 = 40.22); the figures now print at the fewest decimals at
// which each one's own rounding adds up, 23.696 − (−16.515) = 40.211.
// Figures that add up as printed keep their own rounding; a figure that
// makes up no such sum keeps its own too, at the page's decimals with its
// zeros ("25.50", as the window shows it).
TEST_F(DesignPowerPage, TheDependentPowerLessTheGainsGivesTheBuildingsSumAsPrinted) {
    const struct {
        const char* what;
        float dep, gains, sum;
        const char* shownDep;
    } cases[] = {
        {"the dwelling", 23.6957f, -16.5154f, 40.2111f, "23.696"},
        {"adds up alone", 25.004f, 5.002f, 20.002f, "25.00"},
        {"no such sum", 25.5f, 7.14f, 20.05f, "25.50"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.DayNightDiffer = 1;
        for (int part : {0, 1}) {
            d.BuildingPower(2 + part) = c.dep;
            d.GainSum(part) = c.gains;
            d.BuildingPower(part) = c.sum;
        }
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        const std::vector<std::string> dep = RowValues(4), gains = RowValues(12), sum = RowValues(14);
        ASSERT_EQ(dep.size(), 2u);
        ASSERT_EQ(gains.size(), 2u);
        ASSERT_EQ(sum.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            EXPECT_EQ(dep[k], c.shownDep);
            if (std::string(c.what) != "no such sum") {
                EXPECT_NEAR(std::stod(dep[k]) - std::stod(gains[k]), std::stod(sum[k]), 1e-9)
                    << dep[k] << " - " << gains[k] << " = " << sum[k];
            }
        }
    }
    // Every default set's page adds up so.
    for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        SCOPED_TRACE(kind);
        const auto session = QuietSession();
        ASSERT_TRUE(NewCalculated(*session, kind));
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, DesignPowerPageRecord(session->project()), src));
        const std::vector<std::string> dep = RowValues(4), gains = RowValues(12), sum = RowValues(14);
        ASSERT_EQ(dep.size(), 2u);
        ASSERT_EQ(gains.size(), 2u);
        ASSERT_EQ(sum.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k)
            EXPECT_NEAR(std::stod(dep[k]) - std::stod(gains[k]), std::stod(sum[k]), 1e-9)
                << dep[k] << " - " << gains[k] << " = " << sum[k];
    }
}

// The building's and the ventilation air's power add up to the design power
// as printed, on the gains and the outdoor-dependent power down. The office on
// Malmö printed 22.76 + 1.76 beside 24.53 (kd7calc: 24.526); figures as
// 22.7641 + 1.7621 = 24.5262 adds up at three decimals. Where no decimals up to
// four add up, the total keeps its own rounding and a part takes the digit.
TEST_F(DesignPowerPage, TheBuildingAndTheVentilationAddUpToTheTotalAsPrinted) {
    const struct {
        const char* what;
        float building, coil, total;
        const char* shownTotal;
        int decimals;
    } cases[] = {
        {"the office on Malmö", 22.7641f, 1.7621f, 24.5262f, "24.526", 3},
        {"adds up at two", 20.001f, 3.002f, 23.003f, "23.00", 2},
        {"adds up at no decimals", 0.444551f, 0.444551f, 0.889102f, "0.8891", 4},
    };
    const int rows[] = {4, 6, 8, 10, 11, 12, 14, 24, 28};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.GainOptions = 126;
        for (int part : {0, 1}) {
            // Gains that add up at any decimals, so that the case is the total's.
            d.GainGround(part) = -0.2401f, d.GainVentilation(part) = -6.0801f;
            d.GainSun(part) = 0.5701f, d.GainInternal(part) = 4.7301f;
            d.GainSum(part) = -1.02f;
            d.BuildingPower(part) = c.building;
            d.BuildingPower(2 + part) = c.building + d.GainSum(part);
            d.CoilPower(part) = c.coil;
            d.TotalPower(part) = c.total;
        }
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        std::map<int, std::vector<std::string>> v;
        for (int r : rows) {
            v[r] = RowValues(r);
            ASSERT_EQ(v[r].size(), 2u) << "row " << r;
        }
        const auto at = [&](int r, std::size_t k) { return std::stod(v[r][k]); };
        const double digit = std::pow(10.0, -c.decimals);
        for (std::size_t k = 0; k < 2; ++k) {
            // One last place for every figure of the group.
            for (int r : rows) {
                const std::string& t = v[r][k];
                EXPECT_EQ(t.size() - t.find('.') - 1, static_cast<std::size_t>(c.decimals)) << "row " << r << ": " << t;
            }
            // The total is its own rounding; the parts within a last digit of theirs.
            EXPECT_EQ(v[28][k], c.shownTotal);
            EXPECT_LE(std::abs(at(14, k) - c.building), digit * 1.0001);
            EXPECT_LE(std::abs(at(24, k) - c.coil), digit * 1.0001);
            // Every group adds up as printed.
            EXPECT_NEAR(at(14, k) + at(24, k), at(28, k), digit / 10) << v[14][k] << " + " << v[24][k];
            EXPECT_NEAR(at(4, k) - at(12, k), at(14, k), digit / 10) << v[4][k] << " - " << v[12][k];
            EXPECT_NEAR(at(6, k) + at(8, k) + at(10, k) + at(11, k), at(12, k), digit / 10);
        }
        // The design power beneath is the total's figure.
        const std::vector<std::string> design = RowValues(29);
        ASSERT_EQ(design.size(), 1u);
        EXPECT_EQ(design[0], c.shownTotal);
    }
    // Every default set's page adds up so, its design power kd7calc's rounded.
    for (int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        SCOPED_TRACE(kind);
        const auto session = QuietSession();
        ASSERT_TRUE(NewCalculated(*session, kind));
        const DesignPowerData rec = DesignPowerPageRecord(session->project());
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, rec, src));
        const std::vector<std::string> building = RowValues(14), coil = RowValues(24), total = RowValues(28);
        ASSERT_EQ(total.size(), 2u);
        ASSERT_EQ(building.size(), 2u);
        ASSERT_EQ(coil.size(), 2u);
        for (std::size_t k = 0; k < 2; ++k) {
            const int part = k == 0 && rec.DayNightDiffer == 0 ? 1 : static_cast<int>(k);
            const int places = static_cast<int>(total[k].size() - total[k].find('.') - 1);
            const double digit = std::pow(10.0, -places);
            EXPECT_NEAR(std::stod(building[k]) + std::stod(coil[k]), std::stod(total[k]), digit / 10)
                << building[k] << " + " << coil[k] << " = " << total[k];
            EXPECT_NEAR(std::stod(total[k]), static_cast<double>(ShownLastDigits(rec.TotalPower(part), places)) * digit,
                        digit / 10);
        }
    }
}

// A part that is a whole or a tenth prints its zeros at its group's decimals:
// the review's dwelling at Malmö printed "6.5" for the internal gain beside
// its sum "-14.80", the standard set at Stockholm "7" beside "2.12", and its
// fans' rise "0.3" above the coil inlet's "13.08". Every figure of each group
// has the total's last place and the group adds up as printed; the inlet's
// temperature is the outdoor air's, the recovery's rise and the fans' rise
// (hand sums: -2.05 - 3.15 - 3.10 - 6.50 = -14.80; -2.33 - 1.10 - 1.45 + 7.00
// = 2.12; -17.00 + 29.78 + 0.30 = 13.08).
TEST_F(DesignPowerPage, APartThatIsAWholeOrATenthPrintsAtItsGroupsDecimals) {
    const struct {
        const char* what;
        float ground, ventilation, sun, internal, sum, building, coil;
    } cases[] = {
        {"the dwelling at Malmö", -2.05f, -3.15f, -3.1f, -6.5f, -14.8f, 30.0f, 1.5f},
        {"the standard set at Stockholm", -2.33f, -1.1f, -1.45f, 7.0f, 2.12f, 20.4f, 3.0f},
    };
    const int powerRows[] = {4, 6, 8, 10, 11, 12, 14, 24, 28};
    auto decimalsOf = [](const std::string& t) {
        const std::size_t dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        d.GainOptions = 126;
        for (int part : {0, 1}) {
            d.GainGround(part) = c.ground, d.GainVentilation(part) = c.ventilation;
            d.GainSun(part) = c.sun, d.GainInternal(part) = c.internal;
            d.GainSum(part) = c.sum;
            d.BuildingPower(part) = c.building;
            d.BuildingPower(2 + part) = c.building + c.sum;
            d.CoilPower(part) = c.coil;
            d.TotalPower(part) = c.building + c.coil;
            d.EUTByProgram(part) = -17.0f;
            d.RecoveryRise(part) = 29.78f;
            d.CoilInletTemp(part) = 13.08f;
        }
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, d, src));
        std::map<int, std::vector<std::string>> v;
        for (int r : {4, 6, 8, 10, 11, 12, 14, 18, 20, 21, 22, 24, 28}) {
            v[r] = RowValues(r);
            ASSERT_EQ(v[r].size(), 2u) << "row " << r;
        }
        const auto at = [&](int r, std::size_t k) { return std::stod(v[r][k]); };
        for (std::size_t k = 0; k < 2; ++k) {
            const int places = decimalsOf(v[12][k]);
            EXPECT_EQ(places, 2) << v[12][k];
            for (int r : powerRows) EXPECT_EQ(decimalsOf(v[r][k]), places) << "row " << r << ": " << v[r][k];
            EXPECT_NEAR(at(6, k) + at(8, k) + at(10, k) + at(11, k), at(12, k), 1e-6);
            EXPECT_NEAR(at(14, k) + at(24, k), at(28, k), 1e-6);
            for (int r : {18, 20, 21, 22}) EXPECT_EQ(decimalsOf(v[r][k]), 2) << "row " << r << ": " << v[r][k];
            EXPECT_NEAR(at(18, k) + at(20, k) + at(21, k), at(22, k), 1e-6)
                << v[18][k] << " + " << v[20][k] << " + " << v[21][k] << " = " << v[22][k];
        }
        EXPECT_EQ(v[11][0], c.internal == 7.0f ? "7.00" : "-6.50");
        EXPECT_EQ(v[21][0], "0.30");
        EXPECT_EQ(v[18][0], "-17.00");
    }
    // The review's projects: the dwelling at Malmö and the standard set at
    // Stockholm, every part of each group at its total's last place.
    for (const auto& [kind, site] : {std::pair{KindDwelling, 0}, std::pair{KindStandard, 3}}) {
        SCOPED_TRACE(kind);
        const auto session = QuietSession(site);
        ASSERT_TRUE(NewCalculated(*session, kind));
        printer.calls.clear();
        ASSERT_TRUE(PrintSetpointHeat(engine, DesignPowerPageRecord(session->project()), src));
        for (std::size_t k = 0; k < 2; ++k) {
            const std::vector<std::string> total = RowValues(12);
            ASSERT_EQ(total.size(), 2u);
            for (int r : powerRows)
                for (const std::string& t : RowValues(r))
                    EXPECT_EQ(decimalsOf(t), decimalsOf(total[k])) << "row " << r << ": " << t << " beside " << total[k];
            for (int r : {18, 19, 20, 21, 22})
                for (const std::string& t : RowValues(r)) EXPECT_EQ(decimalsOf(t), 2) << "row " << r << ": " << t;
        }
    }
}

}  // namespace
}  // namespace kd7::test
