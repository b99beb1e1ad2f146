// The energy-balance result pages on the recording surface.
#include "print/ResultPages.h"

#include "base/FormatPattern.h"
#include "base/NumberFormats.h"

#include "PrintoutFixture.h"
#include "output/CalculationSummary.h"
#include "output/RunFigures.h"
#include "print/Printing.h"
#include "print/ResultRowFigures.h"
#include "QuietSession.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "results/StoredResultSets.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kd7::test {
namespace {

struct ResultPages : Printout {
    ResultatClass year;
    ResultPageInput in;
    void SetUp() override {
        Printout::SetUp();
        Texts({{2564, "Per m2"}, {2566, "Whole"}, {2570, "Powers"}, {2519, " (locked)"}, {1022, "Day"},
               {1023, "Night"}, {20965, "Highest (day/night)"}, {2572, "Energies"}, {2573, "Total"}});
        // The long names of the language in use; the set's own are older.
        Texts({{1531, "Radiatorer"}, {1484, "Personer"}, {1014, "Sol"}});
        year.HeatRad()->Namn("Radiators");
        year.PersonPart()->Namn("Persons");
        year.SolarPart()->Namn("Sun");
        in.rows.Bv_Totalyta = 200;
        in.rows.YearWord = "år";
    }
    // The y of the box of the text (its text stands at y + H/2 - 0.1).
    std::vector<double> RowTops(const std::string& name) const {
        std::vector<double> out;
        for (const auto& c : TextsNamed(name)) out.push_back(c.y1 - 0.45 / 2 + 0.1);
        return out;
    }
    // The energy table of the current page (or the stored page of set 1) as
    // printed, row by row: its day, night and whole figures.
    std::vector<std::array<std::string, 3>> EnergyTableShown(const ResultatClass& y, bool stored) {
        printer.calls.clear();
        EXPECT_TRUE(stored ? PrintStoredResults(engine, y, in, 0, 1, 0, src) : PrintResults(engine, y, in, src));
        const double top = stored ? 16.8 : 16.3, bottom = stored ? 27.0 : 26.5;
        std::map<long, std::array<std::string, 3>> lines;
        for (std::size_t i = 0; i < 3; ++i)
            for (const auto& t : TextsAtX(8.0 + 3.0 * static_cast<double>(i)))
                if (t.y1 > top && t.y1 < bottom && t.text.find_first_not_of("-0123456789.") == std::string::npos)
                    lines[std::lround(t.y1 * 20)][i] = t.text;
        std::vector<std::array<std::string, 3>> shown;
        for (const auto& [at, f] : lines) shown.push_back(f);
        return shown;
    }
};

TEST_F(ResultPages, PowerAndEnergyRowsInTheUnitsOfTheChoice) {
    // 25 W/m² radiators on 200 m²: 5 kW; 40 kWh/m² (40 000 Wh/m²): 8 MWh.
    year.HeatRad()->MaxEff(1, 25);
    year.HeatRad()->MaxEff(0, 25);
    year.HeatRad()->Ene(0, 40000);
    struct Case {
        std::int16_t perM2;
        const char *title, *power, *powerUnit, *energy, *energyUnit;
    } cases[] = {{0, "Per m2", "25.00", "[W/m²]", "40.00", "[kWh/m²,år]"},
                 {1, "Whole", "5.00", "[kW]", "8.00", "[MWh]"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.perM2);
        settings->ResPer_m2 = c.perM2;
        printer.calls.clear();
        ASSERT_TRUE(PrintResults(engine, year, in, src));
        EXPECT_TRUE(Has(printer.calls, c.title));
        EXPECT_EQ(TextsNamed(c.powerUnit).size(), 18u);
        EXPECT_EQ(TextsNamed(c.energyUnit).size(), 18u);
        // The radiator row: power at 6.3, energy at 16.45; whole day at x 14.
        const auto rows = RowTops("Radiatorer");
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_NEAR(rows[0], 6.3, 1e-4);
        EXPECT_NEAR(rows[1], 16.45, 1e-4);
        bool power = false, energy = false;
        for (const auto& t : TextsAtX(14)) {
            if (t.text == c.power && std::abs(t.y1 - (6.3 + 0.125)) < 1e-3) power = true;
            if (t.text == c.energy && std::abs(t.y1 - (16.45 + 0.125)) < 1e-3) energy = true;
        }
        EXPECT_TRUE(power);
        EXPECT_TRUE(energy);
    }
}

TEST_F(ResultPages, FourBandsASectionBehindTheirRows) {
    settings->ResPer_m2 = 0;
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    const auto yellow = printer.of("fill", RGB(255, 255, 0));
    ASSERT_EQ(yellow.size(), 2u);
    EXPECT_NEAR(yellow[0].y1, 14.95, 1e-4);  // below the solar row's top edge 14.8
    EXPECT_NEAR(yellow[0].y2, 15.8, 1e-4);
    EXPECT_NEAR(yellow[1].y1, 25.1, 1e-4);
    // Across the printable width (1.4 to 19.7, kept 0.01 inside).
    EXPECT_NEAR(yellow[1].x1, 1.41, 1e-4);
    EXPECT_NEAR(yellow[1].x2, 19.69, 1e-4);
    EXPECT_EQ(printer.count("fill", RGB(255, 0, 0)), 2);
    EXPECT_EQ(printer.count("fill", RGB(0, 255, 0)), 2);
    EXPECT_EQ(printer.count("fill", RGB(0, 0, 255)), 2);
    // An all-zero set still prints its 36 rows; the sun above the persons.
    EXPECT_EQ(TextsNamed("[W/m²]").size() + TextsNamed("[kWh/m²,år]").size(), 36u);
    EXPECT_NEAR(RowTops("Sol")[0], 14.8, 1e-4);
    EXPECT_NEAR(RowTops("Personer")[0], 15.3, 1e-4);
    // Each band before its rows: the red band comes before the radiator name.
    std::size_t band = 0, name = 0;
    for (std::size_t i = 0; i < printer.calls.size(); ++i) {
        if (!band && printer.calls[i].what == "fill" && printer.calls[i].colour == RGB(255, 0, 0)) band = i + 1;
        if (!name && printer.calls[i].text == "Radiatorer") name = i + 1;
    }
    EXPECT_LT(band, name);
}

// The column headings of each section stand above its first band, so that
// the band's frame line does not run through them (it did, through "Powers
// Day Night Dim" and "Energies Day Night Total", on the current and the
// stored results' pages).
TEST_F(ResultPages, TheHeadingsStandClearOfTheirSectionsFrameLine) {
    // Half a 10-point line on paper, in cm: a heading's middle at least so far above the band.
    constexpr double kHalfLine = 10 / 72.0 * 2.54 / 2;
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "current");
        printer.calls.clear();
        ASSERT_TRUE(stored ? PrintStoredResults(engine, year, in, 0, 0, 0, src) : PrintResults(engine, year, in, src));
        const auto red = printer.of("fill", RGB(255, 0, 0));
        ASSERT_EQ(red.size(), 2u);
        const double bandTop[2] = {red[0].y1, red[1].y1};
        const char* heads[2][4] = {{"Powers", "Day", "Night", "Highest (day/night)"}, {"Energies", "Day", "Night", "Total"}};
        for (int section = 0; section < 2; ++section)
            for (const char* head : heads[section]) {
                // The one of that name between the previous section and this band.
                const double from = section == 0 ? 0 : bandTop[0];
                bool found = false;
                for (const auto& t : TextsNamed(head)) {
                    const double middle = t.y1 + 0.1;  // the text stands at its box's middle - 0.1
                    if (middle < from || middle > bandTop[section] + 0.5) continue;
                    found = true;
                    EXPECT_LE(middle, bandTop[section] - kHalfLine) << head << " over the band at " << bandTop[section];
                }
                EXPECT_TRUE(found) << head;
            }
    }
}

TEST_F(ResultPages, TheLockedDesignPowerNamesItselfInThePowerHeadingOnly) {
    in.designPowerLocked = true;
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    EXPECT_TRUE(Has(printer.calls, "Powers (locked)"));
    EXPECT_TRUE(Has(printer.calls, "Energies"));
    printer.calls.clear();
    ASSERT_TRUE(PrintStoredResults(engine, year, in, 0, 0, 0, src));
    EXPECT_TRUE(Has(printer.calls, "Powers (enligt värmedim.meny)"));
    EXPECT_TRUE(Has(printer.calls, "Resultat"));
}

TEST_F(ResultPages, AStoredSetPrintsItsOwnValuesUnderTheCurrentNames) {
    StoredResultSets bars;
    // Set 3: radiators (item 0) 30 W/m² whole day, 50 000 Wh/m² a year;
    // persons (item 36) 4 W/m², 12 000 Wh/m².
    bars.StoredDataMem(0, 3, 3) = 30;
    bars.StoredDataMem(0, 3, 6) = 50000;
    bars.StoredDataMem(36, 3, 3) = 4;
    bars.StoredDataMem(36, 3, 6) = 12000;
    year.HeatRad()->MaxEff(0, 99);  // the current value, not printed for set 3
    in.rows.storedValue = StoredValuesOf(bars);
    settings->ResDecimals = 1;
    // Power unit 0 W/m², energy unit 1 kWh/m²: the energies are 50.0 and 12.0.
    ASSERT_TRUE(PrintStoredResults(engine, year, in, 0, 1, 3, src));
    auto valueAt = [&](double top) {
        for (const auto& t : TextsAtX(14))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string("none");
    };
    const auto rad = RowTops("Radiatorer");
    const auto per = RowTops("Personer");
    ASSERT_EQ(rad.size(), 2u);
    ASSERT_EQ(per.size(), 2u);
    EXPECT_NEAR(rad[1], 16.95, 1e-4);
    // The sun before the persons, as on the current page, in both sections.
    EXPECT_NEAR(RowTops("Sol")[0], 15.05, 1e-4);
    EXPECT_NEAR(per[0], 15.55, 1e-4);
    EXPECT_LT(RowTops("Sol")[1], per[1]);
    EXPECT_EQ(valueAt(rad[0]), "30.0");
    EXPECT_EQ(valueAt(rad[1]), "50.0");
    EXPECT_EQ(valueAt(per[0]), "4.0");
    EXPECT_EQ(valueAt(per[1]), "12.0");
    const auto yellow = printer.of("fill", RGB(255, 255, 0));
    ASSERT_EQ(yellow.size(), 2u);
    EXPECT_NEAR(yellow[0].y2, 16.2, 1e-4);
    EXPECT_NEAR(yellow[1].y1, 25.6, 1e-4);
    EXPECT_NEAR(yellow[1].y2, 26.8, 1e-4);
    EXPECT_TRUE(TextsNamed("Radiators").empty());
    EXPECT_EQ(year.HeatRad()->Namn(), "Radiators");  // the caller's set keeps its names
    // Set 0: the current results.
    printer.calls.clear();
    ASSERT_TRUE(PrintStoredResults(engine, year, in, 0, 0, 0, src));
    EXPECT_EQ(valueAt(RowTops("Radiatorer")[0]), "99.0");
    // The current results' page: one order of the free gains on every page.
    printer.calls.clear();
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    ASSERT_EQ(RowTops("Sol").size(), 2u);
    ASSERT_EQ(RowTops("Personer").size(), 2u);
    for (std::size_t s = 0; s < 2; ++s) EXPECT_LT(RowTops("Sol")[s], RowTops("Personer")[s]);
}

// A power in kW/m² keeps its digits whatever the user's decimals: 24 W/m²
// is 0.024 kW/m², not 0; the sun through the windows has no power of its
// own and prints "–" for it, on the current and the stored pages alike.
TEST_F(ResultPages, SmallPowersKeepTheirDigitsAndTheSunHasNoPower) {
    StoredResultSets bars;
    bars.StoredDataMem(0, 2, 3) = 24;       // radiators 24 W/m²
    bars.StoredDataMem(37, 2, 3) = 0;       // the sun: no power
    bars.StoredDataMem(37, 2, 6) = 46000;   // 46 kWh/m²
    in.rows.storedValue = StoredValuesOf(bars);
    settings->ResDecimals = 0;
    ASSERT_TRUE(PrintStoredResults(engine, year, in, 1, 1, 2, src));  // kW/m², kWh/m²
    auto valueAt = [&](double top) {
        for (const auto& t : TextsAtX(14))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string("none");
    };
    EXPECT_EQ(valueAt(RowTops("Radiatorer")[0]), "0.024");
    const auto sun = RowTops("Sol");
    ASSERT_EQ(sun.size(), 2u);
    EXPECT_EQ(valueAt(sun[0]), "–");
    EXPECT_EQ(valueAt(sun[1]), "46");
    printer.calls.clear();
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    EXPECT_EQ(valueAt(RowTops("Sol")[0]), "–");
}

// The power total holds the radiators and the coil, not the hot water's tap
// peak printed in the row above it; the energy total counts the hot water.
// One name once stood for both: the power row says what it holds. By hand:
// radiators 20 and coil 5 W/m² make 25; hot water's 3 W/m² stands apart;
// 40 + 10 + 20 kWh/m² make the energy's 70.
TEST_F(ResultPages, ThePowerTotalIsNamedWithoutTheHotWaterItDoesNotHold) {
    Texts({{1487, "Total heat"}, {20831, "Total heat without hot water"}, {818, "Hot water"}});
    year.HeatRad()->MaxEff(0, 20);
    year.HeatBatt()->MaxEff(0, 5);
    year.HotWater()->MaxEff(0, 3);
    year.TotalHeat()->MaxEff(0, 25);
    year.HeatRad()->Ene(0, 40000);
    year.HeatBatt()->Ene(0, 10000);
    year.HotWater()->Ene(0, 20000);
    year.TotalHeat()->Ene(0, 70000);
    settings->ResPer_m2 = 0;
    settings->ResDecimals = 2;
    auto valueAt = [&](double top) {
        for (const auto& t : TextsAtX(14))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string("none");
    };
    for (const bool stored : {false, true}) {
        SCOPED_TRACE(stored ? "stored" : "current");
        printer.calls.clear();
        ASSERT_TRUE(stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        const auto power = RowTops("Total heat without hot water");
        const auto energy = RowTops("Total heat");
        ASSERT_EQ(power.size(), 1u);
        ASSERT_EQ(energy.size(), 1u);
        EXPECT_LT(power[0], 16);  // the power section
        EXPECT_GT(energy[0], 16);
        EXPECT_EQ(valueAt(power[0]), "25.00");
        EXPECT_EQ(valueAt(energy[0]), "70.00");
        // The hot water's own rows, above the totals.
        const auto water = RowTops("Hot water");
        ASSERT_EQ(water.size(), 2u);
        EXPECT_EQ(valueAt(water[0]), "3.00");
        EXPECT_NEAR(water[0] + 0.5, power[0], 1e-4);
    }
}

// A whole-day peak of the total is never printed below its parts' peaks:
// the office at Östersund printed, at two significant digits, the total's
// 33.01 W/m² as "30" beside radiators 31.22 printed "31" (and hot water
// 0.57 as "0.60"). Its peaks: radiators 14.89 by day and 31.22 by night,
// coil 2.86 and 1.79, the total 17.74 and 33.01; the whole day takes the
// larger, 31.22, 2.86 and 33.01, which to two and three significant digits
// are 31, 2.9, 33 and 31.2, 2.86, 33.0.
TEST_F(ResultPages, AWholeDayPeakPrintsNoLowerThanItsPartsPeaks) {
    Texts({{20831, "Heat without hot water"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}});
    year.HeatRad()->MaxEff(1, 14.8877f);
    year.HeatRad()->MaxEff(2, 31.2189f);
    year.HeatRad()->MaxEff(0, 31.2189f);
    year.HeatBatt()->MaxEff(1, 2.8559f);
    year.HeatBatt()->MaxEff(2, 1.7926f);
    year.HeatBatt()->MaxEff(0, 2.8559f);
    year.TotalHeat()->MaxEff(1, 17.7436f);
    year.TotalHeat()->MaxEff(2, 33.0115f);
    year.TotalHeat()->MaxEff(0, 33.0115f);
    for (int p = 0; p <= 2; ++p) year.HotWater()->MaxEff(p, 0.57f);
    settings->ResPer_m2 = 0;
    const struct {
        std::int16_t decimals;
        const char *radiators, *coil, *water, *total;
    } cases[] = {{-2, "31", "2.9", "0.57", "33"}, {-3, "31.2", "2.86", "0.570", "33.0"}};
    auto valueAt = [&](const char* name, double x = 14) {
        const auto tops = RowTops(name);
        if (tops.empty()) return std::string("none");
        for (const auto& t : TextsAtX(x))
            if (std::abs(t.y1 - (tops[0] + 0.125)) < 1e-3) return t.text;
        return std::string("none");
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.decimals);
        settings->ResDecimals = c.decimals;
        printer.calls.clear();
        ASSERT_TRUE(PrintStoredResults(engine, year, in, 0, 1, 0, src));
        // The whole day prints the text of the part it is (the night's for
        // the radiators and the total, the day's for the coil), which may
        // carry the digits its column's sum asked for; at the user's digits
        // it is the figure worked out above.
        const struct {
            const char* name;
            double larger;
            const char* expected;
        } rows[] = {{"Radiators", 11, c.radiators}, {"Coil", 8, c.coil}, {"Heat without hot water", 11, c.total}};
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            const std::string whole = valueAt(r.name);
            ASSERT_NE(whole, "none");
            EXPECT_EQ(whole, valueAt(r.name, r.larger));
            EXPECT_EQ(StoredFigure(c.decimals, std::stod(whole), '.'), r.expected);
        }
        EXPECT_EQ(valueAt("Hot water"), c.water);
    }
}

// The highest column is the larger of the day's and the night's peak, so it
// prints that part's text: the office at Malmö printed radiators 8.1 by day,
// 21.9 by night and "22" as their highest, the total without hot water 9.7,
// 22.9 and "23". Day 8.1 + 1.6 = 9.7 and night 21.9 + 1.0 = 22.9 add up; the
// highest are the night's 21.9 and 22.9 and the coil's day 1.6.
TEST_F(ResultPages, TheHighestPrintsTheTextOfThePartItIs) {
    Texts({{20831, "Heat without hot water"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}});
    const struct {
        const char* name;
        FysikalClass* q;
        float day, night;
        std::size_t larger;  // 0 the day, 1 the night
    } rows[] = {{"Radiators", year.HeatRad().get(), 8.1f, 21.9f, 1},
                {"Coil", year.HeatBatt().get(), 1.6f, 1.0f, 0},
                {"Heat without hot water", year.TotalHeat().get(), 9.7f, 22.9f, 1},
                {"Hot water", year.HotWater().get(), 0.57f, 0.57f, 0}};
    for (const auto& r : rows) {
        r.q->MaxEff(1, r.day);
        r.q->MaxEff(2, r.night);
        r.q->MaxEff(0, std::max(r.day, r.night));
    }
    settings->ResPer_m2 = 0;
    auto textAt = [&](double x, double top) {
        for (const auto& t : TextsAtX(x))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string("none");
    };
    const struct {
        bool stored;
        std::int16_t decimals;
        const char *radiators, *total;
    } cases[] = {
        {false, 2, "21.90", "22.90"},
        {true, -3, "21.90", "22.90"},  // the coil's 1.00 gives the night's column two decimals
        {true, -2, "21.9", "22.9"},    // "22" + "1.0" is no "23": one decimal more
        {true, 1, "21.9", "22.9"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + std::to_string(c.decimals));
        settings->ResDecimals = c.decimals;
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        for (const auto& r : rows) {
            SCOPED_TRACE(r.name);
            const auto tops = RowTops(r.name);
            ASSERT_FALSE(tops.empty());
            const std::string part = textAt(r.larger == 0 ? 8 : 11, tops[0]);
            EXPECT_NE(part, "none");
            EXPECT_EQ(textAt(14, tops[0]), part);
        }
        EXPECT_EQ(textAt(14, RowTops("Radiators")[0]), c.radiators);
        EXPECT_EQ(textAt(14, RowTops("Heat without hot water")[0]), c.total);
    }
}

// The same rows of a calculated dwelling against kd7calc's figures: the
// energy total is its heating and hot water, the power row the one so named.
TEST_F(ResultPages, TheCalculatedDwellingsTotalsAreKd7calcs) {
    Texts({{1487, "Total heat"}, {20831, "Total heat without hot water"}});
    const auto session = QuietSession();
    ASSERT_TRUE(NewCalculated(*session, KindDwelling));
    const KD7module& p = session->project();
    double heating = -1, water = -1;
    for (const SummarySection& sec : SummaryOf(p, "p").sections)
        for (const SummaryFigure& f : sec.figures)
            if (sec.key == "energy" && f.key == "heating") heating = f.value;
            else if (sec.key == "energy" && f.key == "hot_water") water = f.value;
    ASSERT_GT(heating, 1);
    ASSERT_GT(water, 1);
    settings->ResPer_m2 = 0;
    ASSERT_TRUE(PrintResults(engine, p.results.YearResultSet, in, src));
    const auto power = RowTops("Total heat without hot water");
    const auto energy = RowTops("Total heat");
    ASSERT_EQ(power.size(), 1u);
    ASSERT_EQ(energy.size(), 1u);
    std::string total;
    for (const auto& t : TextsAtX(14))
        if (std::abs(t.y1 - (energy[0] + 0.125)) < 1e-3) total = t.text;
    ASSERT_FALSE(total.empty());
    // Printed with two decimals below 100, one up to 1000.
    EXPECT_NEAR(std::stod(total), heating + water, heating + water < 100 ? 0.0051 : 0.051) << total;
}

// The heat energies print with the total's decimals and add up to it as
// printed, on the current page and the stored page in the user's decimals
// or significant digits (the parts once printed 1.0 + 1.0 + 1.3 beside a
// total of 3.2). Every figure is its own rounding; where the parts would
// not add up so, the sum prints a decimal more, up to two: the office on Östersund's 57.5866 + 2.81052 + 5.0 = 65.3971
// kWh/m², two significant digits "65", whole parts 58 + 3 + 5 = 66, made up
// to 65 as 57 + 3 + 5 (57.59 printed 57); with one decimal 57.6 + 2.8 + 5.0
// = 65.4. 0.96 + 1.0 + 1.26 = 3.22: "3.2" took 1.0 + 1.0 + 1.2 (1.26
// printed 1.2); with two decimals 0.96 + 1.00 + 1.26 = 3.22. The user's
// fixed decimals get the decimal more as well (1.0 + 1.0 + 1.0 is no 3.1).
TEST_F(ResultPages, TheHeatEnergiesAddUpToTheirTotalAsPrinted) {
    Texts({{1487, "Total heat"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}});
    struct Case {
        bool stored;
        int decimals;               // the user's setting (stored page)
        double rad, coil, water;    // kWh/m²
        const char* total;          // by hand
        std::vector<std::string> shown;  // the parts as printed, by hand (none: not checked)
    } cases[] = {
        {true, 1, 1.04, 1.04, 1.04, "3.12", {"1.04", "1.04", "1.04"}},  // "1.0" each: 3.0, not 3.1
        {true, 1, 0.96, 1.0, 1.26, "3.22", {"0.96", "1.00", "1.26"}},   // 1.0 + 1.0 + 1.3 is no 3.2
        {true, -2, 0.96, 1.0, 1.26, "3.22", {"0.96", "1.00", "1.26"}},  // two significant digits
        // The default's whole numbers: 10 + 10 + 10 made up to 31 printed
        // a part 11; with one decimal 10.4 + 10.4 + 10.4 = 31.2.
        {true, 0, 10.4, 10.4, 10.4, "31.2", {"10.4", "10.4", "10.4"}},
        // The office on Stockholm's night electricity, as heat parts:
        // 10.37 + 1.1258 + 3.19375 = 14.68955, "15" of 10 + 1 + 3 printed
        // the 3.19 as 4; with one decimal 10.4 + 1.1 + 3.2 = 14.7.
        {true, 0, 10.37, 1.1258, 3.19375, "14.7", {"10.4", "1.1", "3.2"}},
        // "100.5" + "49.75" + "0.50" alone: the group prints at the finest,
        // no part coarser than alone ("50" was "49.75").
        {false, 0, 100.5, 49.75, 0.5, "150.75", {"100.50", "49.75", "0.50"}},
        {false, 0, 20.004, 20.004, 20.004, "60.012", {"20.004", "20.004", "20.004"}},  // 20.00 each: 60.00
        {true, -2, 57.5866, 2.81052, 5.0, "65.4", {"57.6", "2.8", "5.0"}},
    };
    settings->ResPer_m2 = 0;
    auto at = [&](double top) {
        for (const auto& t : TextsAtX(14))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string();
    };
    auto decimalsOf = [](const std::string& t) {
        const auto dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? "stored " : "current ") + c.total);
        settings->ResDecimals = static_cast<std::int16_t>(c.decimals);
        const double parts[3] = {c.rad, c.coil, c.water};
        FysikalClass* items[3] = {year.HeatRad().get(), year.HeatBatt().get(), year.HotWater().get()};
        for (int k = 0; k < 3; ++k) items[k]->Ene(0, static_cast<float>(parts[k] * 1000));
        year.TotalHeat()->Ene(0, static_cast<float>((c.rad + c.coil + c.water) * 1000));
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        const auto total = RowTops("Total heat");
        ASSERT_EQ(total.size(), 1u);
        const std::string printed = at(total[0]);
        EXPECT_EQ(printed, c.total);
        double sum = 0;
        std::vector<std::string> shown;
        for (const char* name : {"Radiators", "Coil", "Hot water"}) {
            const auto rows = RowTops(name);
            ASSERT_EQ(rows.size(), 2u) << name;
            const std::string t = at(rows[1]);  // the energy row
            EXPECT_EQ(decimalsOf(t), decimalsOf(printed)) << name << " " << t;
            sum += std::stod(t);
            shown.push_back(t);
        }
        if (!c.shown.empty()) {
            EXPECT_EQ(shown, c.shown);
        }
        EXPECT_NEAR(sum, std::stod(printed), 1e-9);
        for (int k = 0; k < 3; ++k) items[k]->Ene(0, 0);
    }
}

// A zero prints with its column's decimals, on the current page as on the
// stored one: the coil's 0 kWh/m² in a sum of 1.26 + 0 + 0.96 = 2.22 and the
// persons' lone 0 read "0.00" beside "1.26" (they read "0", and the stored
// page of the same year "0.00").
TEST_F(ResultPages, AZeroHasTheDecimalsOfItsColumn) {
    Texts({{1487, "Total heat"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}});
    year.HeatRad()->Ene(0, 1260);
    year.HotWater()->Ene(0, 960);
    year.TotalHeat()->Ene(0, 2220);
    year.HeatRad()->MaxEff(0, 12.5f);
    settings->ResPer_m2 = 0;
    auto at = [&](double top) {
        for (const auto& t : TextsAtX(14))
            if (std::abs(t.y1 - (top + 0.125)) < 1e-3) return t.text;
        return std::string();
    };
    const struct {
        bool stored;
        int decimals;
        char sign;
        const char* total;
        const char* zero;
    } cases[] = {{false, 0, '.', "2.22", "0.00"}, {true, 2, '.', "2.22", "0.00"}, {false, 0, ',', "2,22", "0,00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? "stored " : "current ") + c.sign);
        settings->ResDecimals = static_cast<std::int16_t>(c.decimals);
        settings->DecimalSign = std::string(1, c.sign);
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        const auto total = RowTops("Total heat");
        ASSERT_EQ(total.size(), 1u);
        EXPECT_EQ(at(total[0]), c.total);
        const auto coil = RowTops("Coil");
        ASSERT_EQ(coil.size(), 2u);
        EXPECT_EQ(at(coil[0]), c.zero);  // its power, alone
        EXPECT_EQ(at(coil[1]), c.zero);  // its energy, a part of the sum
        const auto persons = RowTops("Personer");
        ASSERT_EQ(persons.size(), 2u);
        for (const double top : persons) EXPECT_EQ(at(top), c.zero);
    }
}

// A power total and its parts add up as printed where the parts' largest
// powers come at one time, so that the total is their sum: the dwelling on
// Göteborg's stored page printed lighting 1.0 + equipment 1.0 + fans 1.3
// under "Total electricity 3.2" W/m² (1 + 1 + 1.25 = 3.25, by hand). A total
// below its parts' sum (their peaks at different hours) is no sum: each
// figure keeps its own rounding.
TEST_F(ResultPages, PowerTotalsThatAreTheirPartsSumAddUpAsPrinted) {
    Texts({{1543, "Total electricity"}, {1481, "Lighting"}, {1478, "Equipment"}, {1474, "Fans"},
           {20831, "Heat without hot water"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}});
    struct Case {
        bool stored;
        int decimals;
        const char* total;                  // the row of the total
        std::vector<const char*> names;     // its parts' rows
        std::vector<double> parts;          // W/m², each period alike
        double sum;                         // the total's largest power, W/m²
        bool madeUp;                        // the parts are printed to add up
    } cases[] = {
        {true, 0, "Total electricity", {"Lighting", "Equipment", "Fans"}, {1, 1, 1.25}, 3.25, true},
        {true, -2, "Total electricity", {"Lighting", "Equipment", "Fans"}, {1, 1, 1.25}, 3.25, true},
        {false, 0, "Total electricity", {"Lighting", "Equipment", "Fans"}, {0.333, 0.333, 0.333}, 0.999, true},
        // The hot water's tap peak is printed above the heating power's
        // total but is no part of it: 30.004 + 10.004 = 40.008.
        {false, 0, "Heat without hot water", {"Radiators", "Coil"}, {30.004, 10.004}, 40.008, true},
        {true, 0, "Total electricity", {"Lighting", "Equipment", "Fans"}, {2, 0, 1.25}, 2.6, false},
    };
    settings->ResPer_m2 = 0;
    year.HotWater()->MaxEff(1, 100), year.HotWater()->MaxEff(2, 100), year.HotWater()->MaxEff(0, 100);
    auto number = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? "stored " : "current ") + c.total + " " + std::to_string(c.sum));
        settings->ResDecimals = static_cast<std::int16_t>(c.decimals);
        std::vector<FysikalClass*> items;
        for (const char* n : c.names) {
            const std::string name = n;
            items.push_back(name == "Lighting"    ? year.LightPart().get()
                            : name == "Equipment" ? year.AuxPart().get()
                            : name == "Fans"      ? year.FanPart().get()
                            : name == "Radiators" ? year.HeatRad().get()
                                                  : year.HeatBatt().get());
        }
        FysikalClass* total = c.total == std::string("Total electricity") ? year.ElTotal().get() : year.TotalHeat().get();
        for (int period : {0, 1, 2}) {
            for (std::size_t k = 0; k < items.size(); ++k) items[k]->MaxEff(period, static_cast<float>(c.parts[k]));
            total->MaxEff(period, static_cast<float>(c.sum));
        }
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        for (double x : {8.0, 11.0, 14.0}) {
            auto at = [&](const char* name) {
                const auto tops = RowTops(name);
                EXPECT_FALSE(tops.empty()) << name;
                for (const auto& t : TextsAtX(x))
                    if (!tops.empty() && std::abs(t.y1 - (tops[0] + 0.125)) < 1e-3) return t.text;
                return std::string();
            };
            const std::string printed = at(c.total);
            ASSERT_FALSE(printed.empty()) << x;
            double sum = 0;
            std::string shown;
            for (const char* n : c.names) {
                const std::string t = at(n);
                ASSERT_FALSE(t.empty()) << n;
                sum += number(t);
                shown += t + " ";
            }
            if (c.madeUp) EXPECT_NEAR(sum, number(printed), 1e-9) << shown << "=> " << printed << " at x " << x;
            else EXPECT_GT(sum - number(printed), 0.5) << shown << "=> " << printed << " at x " << x;
        }
        for (FysikalClass* q : items)
            for (int period : {0, 1, 2}) q->MaxEff(period, 0);
        for (int period : {0, 1, 2}) total->MaxEff(period, 0);
    }
}

// The heating power's total sums its radiators and coil by day and by night,
// though its whole day's peak comes at another hour than theirs (the coil's
// by day, the radiators' by night): the day and night columns still add up
// as printed, each total its own rounding, each part within one last digit
// of its value; the whole day keeps its own figures. The review's pages
// printed, by night, 21 + 2.6 under "23" (20.85 + 2.55 = 23.40), 12 + 12
// under "23", 23 + 2.9 under "26", 6.94 + 7.11 under "14.04", 8.93 + 1.71
// under "10.65", 15 + 2.9 under "18" and 31 + 1.8 under "33".
TEST_F(ResultPages, PowerColumnsThatSumTheirPartsAddUpThoughTheWholeDayDoesNot) {
    Texts({{20831, "Heat without hot water"}, {1531, "Radiators"}, {2889, "Coil"}});
    struct Case {
        bool stored;
        int decimals;
        std::array<double, 2> day, night;  // radiators and coil, W/m²; the total is their sum
    } cases[] = {
        {true, -2, {14.2, 2.8}, {20.85, 2.55}},     // school, Malmö
        {false, 0, {14.2, 2.8}, {20.85, 2.55}},
        {true, -2, {22.97, 2.93}, {11.6, 11.6}},    // school, Stockholm
        {true, 2, {22.97, 2.93}, {6.935, 7.105}},
        {false, 0, {6.935, 7.105}, {11.6, 11.6}},
        {true, -2, {15.4, 2.9}, {31.4, 1.8}},       // office, Östersund
        {true, -3, {8.934, 1.714}, {31.4, 1.8}},
        {true, 2, {8.934, 1.714}, {15.4, 2.9}},
        {true, -2, {11.6, 11.6}, {22.97, 2.93}},    // both peaks by night: all three columns sums
    };
    settings->ResPer_m2 = 0;
    auto number = [](std::string t) {
        std::replace(t.begin(), t.end(), ',', '.');
        return std::stod(t);
    };
    auto decimalsOf = [](const std::string& t) {
        const auto at = t.find_first_of(".,");
        return at == std::string::npos ? 0 : static_cast<int>(t.size() - at - 1);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored ? "stored " : "current ") + std::to_string(c.decimals) + " " +
                     std::to_string(c.day[0]) + " " + std::to_string(c.night[0]));
        settings->ResDecimals = static_cast<std::int16_t>(c.decimals);
        const double dayTotal = c.day[0] + c.day[1], nightTotal = c.night[0] + c.night[1];
        year.HeatRad()->MaxEff(1, static_cast<float>(c.day[0]));
        year.HeatBatt()->MaxEff(1, static_cast<float>(c.day[1]));
        year.TotalHeat()->MaxEff(1, static_cast<float>(dayTotal));
        year.HeatRad()->MaxEff(2, static_cast<float>(c.night[0]));
        year.HeatBatt()->MaxEff(2, static_cast<float>(c.night[1]));
        year.TotalHeat()->MaxEff(2, static_cast<float>(nightTotal));
        // Each part's peak over the whole day, and the total's, which is no sum of them.
        year.HeatRad()->MaxEff(0, static_cast<float>(std::max(c.day[0], c.night[0])));
        year.HeatBatt()->MaxEff(0, static_cast<float>(std::max(c.day[1], c.night[1])));
        year.TotalHeat()->MaxEff(0, static_cast<float>(std::max(dayTotal, nightTotal)));
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, year, in, 0, 1, 0, src) : PrintResults(engine, year, in, src));
        auto at = [&](const char* name, double x) {
            const auto tops = RowTops(name);
            EXPECT_FALSE(tops.empty()) << name;
            for (const auto& t : TextsAtX(x))
                if (!tops.empty() && std::abs(t.y1 - (tops[0] + 0.125)) < 1e-3) return t.text;
            return std::string();
        };
        const double radPeak = std::max(c.day[0], c.night[0]), coilPeak = std::max(c.day[1], c.night[1]);
        const double peak = std::max(dayTotal, nightTotal);
        // Where both peaks come in one period the whole day is their sum too.
        const bool wholeSums = std::fabs(radPeak + coilPeak - peak) < 1e-9;
        std::vector<std::pair<double, std::array<double, 3>>> columns{
            {8.0, {c.day[0], c.day[1], dayTotal}},
            {11.0, {c.night[0], c.night[1], nightTotal}},
        };
        if (wholeSums) columns.push_back({14.0, {radPeak, coilPeak, peak}});
        for (const auto& [x, v] : columns) {
            const std::string rad = at("Radiators", x), coil = at("Coil", x), total = at("Heat without hot water", x);
            ASSERT_FALSE(rad.empty() || coil.empty() || total.empty()) << x;
            const int d = decimalsOf(total);
            EXPECT_EQ(decimalsOf(rad), d) << rad << " + " << coil << " => " << total;
            EXPECT_EQ(decimalsOf(coil), d) << rad << " + " << coil << " => " << total;
            const double unit = std::pow(10.0, -d);
            EXPECT_NEAR(number(rad) + number(coil), number(total), unit / 10) << rad << " + " << coil << " => " << total;
            // The total its own rounding; the parts within one last digit of theirs.
            EXPECT_NEAR(number(total), std::round(v[2] / unit) * unit, unit / 10) << total;
            EXPECT_LE(std::fabs(number(rad) - v[0]), 1.5 * unit) << rad;
            EXPECT_LE(std::fabs(number(coil) - v[1]), 1.5 * unit) << coil;
        }
        if (!wholeSums) {
            // The whole day is no column sum: it prints the text of the
            // period whose peak it is.
            EXPECT_EQ(at("Heat without hot water", 14.0), at("Heat without hot water", dayTotal > nightTotal ? 8.0 : 11.0));
        }
    }
}

// Every energy row's day and night add up to its whole day as printed, and
// every column's parts to its total, each figure its own rounding (within
// half a last digit of its value, never a digit moved to make a sum come
// out). The review's pages printed fans 2.74 + 1.92 under a whole day of
// "4.65" (its own 4.66 moved down so that the electricity column came out),
// electricity 24.35 + 8.42 beside "32.76", the standard set's 5.00 + 24.35
// beside "29.36"; and with two significant digits 4.9 + 53 beside 57.6, the
// coil's 1.3 + 1 (1.48 printed 1) beside 2.8, the hot water's 1 + 0.15
// beside 1.45. By hand, in Wh/m²: electricity 24 351 + 8 420 = 32 771,
// whose figures at two decimals 24.35 + 8.42 = 32.77 but lighting's 6.12 +
// 2.01 is no 8.14 (8.137), so the group prints three decimals; the heat's
// 5 004 + 24 354 = 29 358 likewise (5.00 + 24.35 is no 29.36). With two
// significant digits the heat group's day total 7.56 asks one decimal, where
// 1.3 + 0.1 is no 1.5 (1.31 + 0.14 = 1.45): two decimals, all exact.
TEST_F(ResultPages, EveryPrintedSumAddsUpInBothDirections) {
    Texts({{1487, "Total heat"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"}, {1543, "Total electricity"},
           {1481, "Lighting"}, {1478, "Equipment"}, {1474, "Fans"}, {7424, "Extra"}});
    struct Row {
        const char* name;
        FysikalClass* (*of)(ResultatClass&);
        int day, night;  // Wh/m²
    };
    struct Case {
        const char* what;
        bool stored;
        int decimals;
        std::vector<Row> rows;
        // Hand figures: row name, whole day as printed.
        std::vector<std::pair<const char*, const char*>> whole;
    };
    auto rad = [](ResultatClass& y) { return y.HeatRad().get(); };
    auto coil = [](ResultatClass& y) { return y.HeatBatt().get(); };
    auto water = [](ResultatClass& y) { return y.HotWater().get(); };
    auto light = [](ResultatClass& y) { return y.LightPart().get(); };
    auto equip = [](ResultatClass& y) { return y.AuxPart().get(); };
    auto fans = [](ResultatClass& y) { return y.FanPart().get(); };
    auto extra = [](ResultatClass& y) { return y.ExtraEl().get(); };
    const std::vector<Row> office = {{"Lighting", light, 6124, 2013}, {"Equipment", equip, 8937, 3102},
                                     {"Fans", fans, 2744, 1916},      {"Extra", extra, 6546, 1389},
                                     {"Radiators", rad, 5004, 24354}};
    const std::vector<Row> significant = {
        {"Radiators", rad, 4930, 52660}, {"Coil", coil, 1320, 1480}, {"Hot water", water, 1310, 140}};
    const Case cases[] = {
        {"current office", false, 0, office,
         {{"Total electricity", "32.771"}, {"Fans", "4.660"}, {"Lighting", "8.137"}, {"Total heat", "29.358"}}},
        {"stored office, two decimals", true, 2, office, {{"Total electricity", "32.771"}, {"Fans", "4.660"}}},
        {"stored, two significant digits", true, -2, significant,
         {{"Radiators", "57.59"}, {"Coil", "2.80"}, {"Hot water", "1.45"}, {"Total heat", "61.84"}}},
    };
    const char* heatParts[] = {"Radiators", "Coil", "Hot water"};
    const char* elParts[] = {"Lighting", "Equipment", "Fans", "Extra"};
    settings->ResPer_m2 = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings->ResDecimals = static_cast<std::int16_t>(c.decimals);
        ResultatClass y;
        std::map<std::string, std::array<double, 3>> exact;  // kWh/m²
        for (const Row& r : c.rows) {
            FysikalClass* q = r.of(y);
            q->Ene(1, static_cast<float>(r.day));
            q->Ene(2, static_cast<float>(r.night));
            q->Ene(0, static_cast<float>(r.day + r.night));
            exact[r.name] = {r.day / 1000.0, r.night / 1000.0, (r.day + r.night) / 1000.0};
        }
        auto totalOf = [&](const char* name, FysikalClass* total, const auto& parts) {
            std::array<double, 3> t{};
            for (const char* p : parts)
                if (exact.count(p))
                    for (int i = 0; i < 3; ++i) t[static_cast<std::size_t>(i)] += exact[p][static_cast<std::size_t>(i)];
            total->Ene(1, static_cast<float>(t[0] * 1000));
            total->Ene(2, static_cast<float>(t[1] * 1000));
            total->Ene(0, static_cast<float>(t[2] * 1000));
            exact[name] = t;
        };
        totalOf("Total heat", y.TotalHeat().get(), heatParts);
        totalOf("Total electricity", y.ElTotal().get(), elParts);
        printer.calls.clear();
        ASSERT_TRUE(c.stored ? PrintStoredResults(engine, y, in, 0, 1, 0, src) : PrintResults(engine, y, in, src));
        // The energy row's three figures as printed.
        auto figures = [&](const std::string& name) {
            std::array<std::string, 3> out;
            const auto tops = RowTops(name);
            if (tops.empty()) return out;
            const double top = tops.back();
            const double xs[3] = {8, 11, 14};
            for (int i = 0; i < 3; ++i)
                for (const auto& t : TextsAtX(xs[i]))
                    if (std::abs(t.y1 - (top + 0.125)) < 1e-3) out[static_cast<std::size_t>(i)] = t.text;
            return out;
        };
        auto decimalsOf = [](const std::string& t) {
            const auto dot = t.find('.');
            return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
        };
        // Whole last digits of a printed figure.
        auto digits = [&](const std::string& t) {
            return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t)));
        };
        std::map<std::string, std::array<std::string, 3>> shown;
        for (const auto& [name, v] : exact) {
            const auto f = figures(name);
            shown[name] = f;
            for (int i = 0; i < 3; ++i) {
                const std::string& t = f[static_cast<std::size_t>(i)];
                ASSERT_FALSE(t.empty()) << name << " column " << i;
                // Its own rounding, and all figures of the row alike.
                EXPECT_LE(std::abs(std::stod(t) - v[static_cast<std::size_t>(i)]),
                          0.5 * std::pow(10.0, -decimalsOf(t)) + 1e-9)
                    << name << " " << t;
                EXPECT_EQ(decimalsOf(t), decimalsOf(f[0])) << name;
            }
            EXPECT_EQ(digits(f[0]) + digits(f[1]), digits(f[2]))
                << name << ": " << f[0] << " + " << f[1] << " => " << f[2];
        }
        for (const auto& [total, parts] :
             {std::pair{"Total heat", std::vector<const char*>(std::begin(heatParts), std::end(heatParts))},
              std::pair{"Total electricity", std::vector<const char*>(std::begin(elParts), std::end(elParts))}})
            for (std::size_t i = 0; i < 3; ++i) {
                long long sum = 0;
                std::string line;
                for (const char* p : parts) {
                    const std::string t = shown.count(p) ? shown[p][i] : figures(p)[i];
                    if (t.empty()) continue;
                    EXPECT_EQ(decimalsOf(t), decimalsOf(shown[total][i])) << p;
                    sum += digits(t);
                    line += t + " + ";
                }
                EXPECT_EQ(sum, digits(shown[total][i])) << line << "=> " << shown[total][i];
            }
        for (const auto& [name, text] : c.whole) EXPECT_EQ(shown[name][2], text) << name;
    }
}

// A group that adds up at none of the usual decimals and the two after them
// prints at the finest, every sum its own rounding and the fewest parts,
// those nearest half a digit, giving up or taking the digit it needs; the
// energies are a table both ways (each row's day and night its whole day,
// each column's parts its total). By hand, in kWh/m²: 0.33333 × 3 = 0.99999
// is 0.99 against 1.00, 0.999 against 1.000, 0.9999 against 1.0000. The
// total prints its own 1.0000 (it printed 0.9999, the sum of the parts as
// printed), and one part (the first of equal ones, the radiators) takes the
// digit: 0.3334 + 0.3333 + 0.3333. With nights alike each part's whole day
// is 0.66666 (0.6667 alone, 2.0001 of three beside the corner's own 2.0000):
// the radiators' whole day gives a digit up, 0.6666, and the coil's and the
// hot water's take one each in a column of their own, day and night, so
// that every row and column adds up: 0.3334 + 0.3333 = 0.6667, 0.3333 +
// 0.3334 = 0.6667, the columns 1.0000 and the corner 2.0000 (it printed
// 1.9998). The heating power keeps its own "1.00": 0.6 + 0.6 at different
// hours is no 0.99999.
TEST_F(ResultPages, ASumThatAddsUpAtNoDecimalsKeepsItsOwnRoundingAndItsPartsTakeTheDigit) {
    Texts({{1487, "Total heat"}, {1531, "Radiators"}, {2889, "Coil"}, {818, "Hot water"},
           {20831, "Heat without hot water"}});
    settings->ResPer_m2 = 0;
    using Row = std::array<const char*, 3>;
    struct Case {
        float night;  // Wh/m² of each part; the day is 333.33
        Row radiators, coil, water, total;
    } cases[] = {
        {0, {"0.3334", "0.0000", "0.3334"}, {"0.3333", "0.0000", "0.3333"}, {"0.3333", "0.0000", "0.3333"},
         {"1.0000", "0.0000", "1.0000"}},
        {333.33f, {"0.3333", "0.3333", "0.6666"}, {"0.3334", "0.3333", "0.6667"}, {"0.3333", "0.3334", "0.6667"},
         {"1.0000", "1.0000", "2.0000"}},
    };
    auto at = [&](const char* name, double x, bool power = false) {
        const auto tops = RowTops(name);
        for (const auto& t : TextsAtX(x))
            if (!tops.empty() && std::abs(t.y1 - ((power ? tops.front() : tops.back()) + 0.125)) < 1e-3) return t.text;
        return std::string();
    };
    auto digits = [](const std::string& t) { return std::llround(std::stod(t) * 1e4); };
    for (FysikalClass* q : {year.HeatRad().get(), year.HeatBatt().get()})
        for (int period : {0, 1, 2}) q->MaxEff(period, 0.6f);
    for (int period : {0, 1, 2}) year.TotalHeat()->MaxEff(period, 0.99999f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.night);
        for (FysikalClass* q : {year.HeatRad().get(), year.HeatBatt().get(), year.HotWater().get()}) {
            q->Ene(1, 333.33f);
            q->Ene(2, c.night);
            q->Ene(0, 333.33f + c.night);
        }
        const std::array<double, 3> part = {0.33333, c.night / 1000.0, 0.33333 + c.night / 1000.0};
        const std::array<double, 3> own = {0.99999, 3 * c.night / 1000.0, 0.99999 + 3 * c.night / 1000.0};
        year.TotalHeat()->Ene(1, 999.99f);
        year.TotalHeat()->Ene(2, 3 * c.night);
        year.TotalHeat()->Ene(0, 999.99f + 3 * c.night);
        printer.calls.clear();
        ASSERT_TRUE(PrintResults(engine, year, in, src));
        const std::pair<const char*, const Row*> rows[] = {
            {"Radiators", &c.radiators}, {"Coil", &c.coil}, {"Hot water", &c.water}, {"Total heat", &c.total}};
        std::array<long long, 3> columns{};
        for (const auto& [name, want] : rows) {
            std::array<std::string, 3> got;
            for (std::size_t i = 0; i < 3; ++i) {
                got[i] = at(name, 8.0 + 3.0 * static_cast<double>(i));
                EXPECT_EQ(got[i], (*want)[i]) << name << " column " << i;
                if (got[i].empty()) return;
                // A part within one last digit of its own rounding; the
                // total its own rounding.
                const double value = std::string(name) == "Total heat" ? own[i] : part[i];
                EXPECT_LE(std::abs(std::stod(got[i]) - value), (std::string(name) == "Total heat" ? 0.5 : 1.5) * 1e-4)
                    << name << " " << got[i];
                if (std::string(name) != "Total heat") columns[i] += digits(got[i]);
            }
            EXPECT_EQ(digits(got[0]) + digits(got[1]), digits(got[2])) << name;
        }
        for (std::size_t i = 0; i < 3; ++i) {
            const std::string total = at("Total heat", 8.0 + 3.0 * static_cast<double>(i));
            EXPECT_EQ(columns[i], digits(total)) << i;
            EXPECT_EQ(total, FormatPattern(own[i], "0.0000")) << i;
            EXPECT_EQ(at("Heat without hot water", 8.0 + 3.0 * static_cast<double>(i), true), "1.00") << i;
        }
    }
    // A total that is no sum of its parts (1.5 beside 0.99999) is never
    // replaced by their sum: every figure keeps its usual rounding.
    year.TotalHeat()->Ene(1, 1500);
    year.TotalHeat()->Ene(2, 0);
    year.TotalHeat()->Ene(0, 1500);
    for (FysikalClass* q : {year.HeatRad().get(), year.HeatBatt().get(), year.HotWater().get()}) {
        q->Ene(2, 0);
        q->Ene(0, 333.33f);
    }
    printer.calls.clear();
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    EXPECT_EQ(at("Total heat", 8), "1.50");
    EXPECT_EQ(at("Total heat", 14), "1.50");
    EXPECT_EQ(at("Radiators", 8), "0.33");
}

// The energy section of the four default sets, calculated, per m² and for
// the whole building: every row's day and night add up to its whole day as
// printed and every column's parts to its total; every total's whole day
// (the heat, the electricity, the cooling) is its own rounding of the row's
// value, its day and night too where their own roundings make up the whole
// day's (one of them within a last digit else), and every part within one
// last digit of its own. A group that adds up at no precision printed its totals as what its
// printed parts add up to, a figure the same quantity has nowhere else (the
// office's heat 65.3972 beside the workbook's 65.3971).
TEST_F(ResultPages, TheDefaultSetsPagesAddUpWithEveryTotalItsOwnRounding) {
    const auto session = QuietSession();
    for (const int kind : {KindStandard, KindOffice, KindDwelling, KindSchool}) {
        ASSERT_TRUE(NewCalculated(*session, kind));
        const KD7module& p = session->project();
        const ResultatClass& y = p.results.YearResultSet;
        // The energy rows top to bottom, as the page lays them out.
        const FysikalClass* rows[] = {y.HeatRad(),     y.HeatBatt(),      y.HotWater(),   y.TotalHeat(), y.HeatHX(),
                                      y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(),   y.FanPart(),
                                      y.ExtraEl(),     y.ElTotal(),       y.CoolMachWater(), y.CoolBatt(), y.CoolTotal(),
                                      y.CoolHX(),      y.SolarPart(),     y.PersonPart()};
        in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
        for (const std::int16_t perM2 : {std::int16_t{0}, std::int16_t{1}}) {
            SCOPED_TRACE("set " + std::to_string(kind) + (perM2 == 0 ? " per m²" : " whole"));
            settings->ResPer_m2 = perM2;
            printer.calls.clear();
            ASSERT_TRUE(PrintResults(engine, y, in, src));
            std::vector<std::array<double, 3>> values;
            for (const FysikalClass* q : rows) values.push_back(EnergyRowValues(engine, *q, in.rows));
            // The energy section's figures line by line: the day, night and
            // whole-day cells at 8, 11 and 14.
            std::map<long, std::array<std::string, 3>> lines;
            for (std::size_t i = 0; i < 3; ++i)
                for (const auto& t : TextsAtX(8.0 + 3.0 * static_cast<double>(i)))
                    if (t.y1 > 16.3 && t.y1 < 26.5 && t.text.find_first_not_of("-0123456789.") == std::string::npos)
                        lines[std::lround(t.y1 * 20)][i] = t.text;
            ASSERT_EQ(lines.size(), 18u);
            std::vector<std::array<std::string, 3>> shown;
            for (const auto& [at, f] : lines) shown.push_back(f);
            auto decimalsOf = [](const std::string& t) {
                const auto dot = t.find('.');
                return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
            };
            auto digits = [&](const std::string& t) { return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t))); };
            auto ownDigits = [&](double v, int d) { return ShownLastDigits(v, d, kSingleDigits); };
            for (std::size_t r = 0; r < shown.size(); ++r) {
                for (const std::string& f : shown[r]) ASSERT_FALSE(f.empty()) << "row " << r;
                EXPECT_EQ(digits(shown[r][0]) + digits(shown[r][1]), digits(shown[r][2]))
                    << "row " << r << ": " << shown[r][0] << " + " << shown[r][1] << " => " << shown[r][2];
            }
            const struct {
                std::size_t first, last, total;
            } groups[] = {{0, 2, 3}, {5, 10, 11}, {12, 13, 14}};
            for (const auto& g : groups)
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::string& total = shown[g.total][i];
                    const int d = decimalsOf(total);
                    // The corner is its own rounding; the total's day and
                    // night are too where theirs make up the corner's,
                    // else one of them gives up or takes the digit.
                    const std::array<double, 3>& t = values[g.total];
                    const bool dayAndNight = ownDigits(t[0], d) + ownDigits(t[1], d) == ownDigits(t[2], d);
                    if (i == 2 || dayAndNight) {
                        EXPECT_EQ(digits(total), ownDigits(t[i], d))
                            << "total row " << g.total << " column " << i << ": " << total << " for " << t[i];
                    } else {
                        EXPECT_LE(std::llabs(digits(total) - ownDigits(t[i], d)), 1)
                            << "total row " << g.total << " column " << i << ": " << total << " for " << t[i];
                    }
                    long long sum = 0;
                    std::string line;
                    for (std::size_t r = g.first; r <= g.last; ++r) {
                        const std::string& f = shown[r][i];
                        EXPECT_EQ(decimalsOf(f), d) << "row " << r << " " << f;
                        EXPECT_LE(std::llabs(digits(f) - ownDigits(values[r][i], d)), 1)
                            << "row " << r << " column " << i << ": " << f << " for " << values[r][i];
                        sum += digits(f);
                        line += f + " + ";
                    }
                    EXPECT_EQ(sum, digits(total)) << line << "=> " << total;
                }
        }
    }
}

// The page's energy rows beside kd7calc's text: a quantity the text prints
// at the same decimals (a balance item, a month table's year) is the text's
// figure here too; the office's fans at Östersund are exactly 7.75625 kWh/m²,
// on half a digit, and one figure.
TEST_F(ResultPages, AnEnergyRowAtTheTextsDecimalsIsTheTextsFigure) {
    for (const std::int32_t site : {5, 3}) {
        const auto session = QuietSession(site);
        for (const int kind : {KindOffice, KindSchool}) {
            SCOPED_TRACE("site " + std::to_string(site) + " set " + std::to_string(kind));
            ASSERT_TRUE(NewCalculated(*session, kind));
            const KD7module& p = session->project();
            const ResultatClass& y = p.results.YearResultSet;
            const RunFigures text = RunFiguresOf(
                SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "p"));
            // The page's rows (top to bottom) and the text's names of them.
            const std::vector<std::pair<std::size_t, const char*>> named = {
                {0, "balance_items.radiators"},  {1, "balance_items.heating_coil"}, {2, "months.hot_water_year"},
                {7, "balance_items.lighting"},   {8, "balance_items.equipment"},    {9, "balance_items.fans"},
                {9, "months.fans_year"},         {11, "months.electricity_year"},   {14, "months.cooling_year"},
                {16, "balance_items.solar"}};
            in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
            in.text = text;
            settings->ResPer_m2 = 0;
            printer.calls.clear();
            ASSERT_TRUE(PrintResults(engine, y, in, src));
            std::map<long, std::string> lines;
            for (const auto& t : TextsAtX(14.0))
                if (t.y1 > 16.3 && t.y1 < 26.5 && t.text.find_first_not_of("-0123456789.") == std::string::npos)
                    lines[std::lround(t.y1 * 20)] = t.text;
            ASSERT_EQ(lines.size(), 18u);
            std::vector<std::string> shown;
            for (const auto& [at, f] : lines) shown.push_back(f);
            int compared = 0;
            for (const auto& [row, name] : named) {
                const std::string& f = shown[row];
                const auto dot = f.find('.');
                const int d = dot == std::string::npos ? 0 : static_cast<int>(f.size() - dot - 1);
                const auto figure = text.Shown(name, d);
                if (!figure) continue;
                ++compared;
                EXPECT_EQ(std::llround(std::stod(f) * std::pow(10.0, d)), *figure) << name << " " << f;
            }
            EXPECT_GT(compared, 0);
        }
    }
}

// Where the text moves a quantity a digit at the decimals the page prints
// it at (a balance item that gives the digit of the text's own sum), the page
// prints the text's figure of it or prints its group at other decimals:
// never one quantity two ways at one precision. Its sums add up as printed,
// every total its own rounding and every part within a digit of its own. Each
// named row of the office at Östersund in turn, moved up and down a digit.
TEST_F(ResultPages, AQuantityTheTextMovedPrintsTheTextsFigureOrOtherDecimals) {
    const auto session = QuietSession(5);
    ASSERT_TRUE(NewCalculated(*session, KindOffice));
    const KD7module& p = session->project();
    const ResultatClass& y = p.results.YearResultSet;
    const FysikalClass* rows[] = {y.HeatRad(),     y.HeatBatt(),      y.HotWater(),   y.TotalHeat(), y.HeatHX(),
                                  y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(), y.AuxPart(),   y.FanPart(),
                                  y.ExtraEl(),     y.ElTotal(),       y.CoolMachWater(), y.CoolBatt(), y.CoolTotal(),
                                  y.CoolHX(),      y.SolarPart(),     y.PersonPart()};
    in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    settings->ResPer_m2 = 0;
    auto decimalsOf = [](const std::string& t) {
        const auto dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    auto digits = [&](const std::string& t) { return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t))); };
    auto page = [&] {
        printer.calls.clear();
        EXPECT_TRUE(PrintResults(engine, y, in, src));
        std::map<long, std::array<std::string, 3>> lines;
        for (std::size_t i = 0; i < 3; ++i)
            for (const auto& t : TextsAtX(8.0 + 3.0 * static_cast<double>(i)))
                if (t.y1 > 16.3 && t.y1 < 26.5 && t.text.find_first_not_of("-0123456789.") == std::string::npos)
                    lines[std::lround(t.y1 * 20)][i] = t.text;
        std::vector<std::array<std::string, 3>> shown;
        for (const auto& [at, f] : lines) shown.push_back(f);
        return shown;
    };
    in.text = RunFigures{};
    const auto plain = page();
    ASSERT_EQ(plain.size(), 18u);
    std::vector<std::array<double, 3>> values;
    for (const FysikalClass* q : rows) values.push_back(EnergyRowValues(engine, *q, in.rows));
    const std::vector<std::pair<std::size_t, const char*>> named = {
        {0, "balance_items.radiators"}, {1, "balance_items.heating_coil"}, {7, "balance_items.lighting"},
        {8, "balance_items.equipment"}, {9, "balance_items.fans"},         {16, "balance_items.solar"}};
    int moved = 0;
    for (const auto& [row, name] : named)
        for (const int step : {-1, 1}) {
            SCOPED_TRACE(std::string(name) + (step < 0 ? " down" : " up"));
            const int d = decimalsOf(plain[row][2]);
            const long long figure = digits(plain[row][2]) + step;
            in.text = RunFigures{};
            in.text.Show(name, d, figure);
            const auto shown = page();
            ASSERT_EQ(shown.size(), 18u);
            if (decimalsOf(shown[row][2]) == d) {
                EXPECT_EQ(digits(shown[row][2]), figure) << shown[row][2];
                ++moved;
            }
            for (std::size_t r = 0; r < shown.size(); ++r)
                EXPECT_EQ(digits(shown[r][0]) + digits(shown[r][1]), digits(shown[r][2]))
                    << "row " << r << ": " << shown[r][0] << " + " << shown[r][1] << " => " << shown[r][2];
            const struct {
                std::size_t first, last, total;
            } groups[] = {{0, 2, 3}, {5, 10, 11}, {12, 13, 14}};
            for (const auto& g : groups)
                for (std::size_t i = 0; i < 3; ++i) {
                    const std::string& total = shown[g.total][i];
                    const int td = decimalsOf(total);
                    EXPECT_EQ(digits(total), ShownLastDigits(values[g.total][i], td, kSingleDigits)) << total;
                    long long sum = 0;
                    for (std::size_t r = g.first; r <= g.last; ++r) {
                        EXPECT_EQ(decimalsOf(shown[r][i]), td) << "row " << r;
                        // Every figure within a digit of its own rounding.
                        EXPECT_LE(std::llabs(digits(shown[r][i]) - ShownLastDigits(values[r][i], td, kSingleDigits)),
                                  1)
                            << "row " << r << " " << shown[r][i];
                        sum += digits(shown[r][i]);
                    }
                    EXPECT_EQ(sum, digits(total)) << "group of row " << g.total << " column " << i;
                }
        }
    // The page does not only step aside: somewhere it prints the text's figure itself.
    RecordProperty("moved figures printed", moved);
}

// The chillers' two energy rows make the regulation account's operand, the
// chillers' electricity (standard set at Östersund: 4.6975303 kWh/m², the
// account's "4.698 × 1.00 × 3.00"): where the electricity group gives a digit,
// another part gives it, so that the two rows printed add up to the
// account's figure at the same decimals, on the current page and on the
// stored page of the current set alike. The group still adds up as printed.
// Where the group prints a decimal finer than the account's (its total's day
// and night keeping their own figures), the two rows are their own figures.
TEST_F(ResultPages, TheChillersRowsAddUpToTheAccountsChillerElectricity) {
    const auto session = QuietSession(5);
    ASSERT_TRUE(NewCalculated(*session, KindStandard));
    const KD7module& p = session->project();
    const ResultatClass& y = p.results.YearResultSet;
    in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    in.text = RunFiguresOf(
        SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "p"));
    settings->ResPer_m2 = 0;
    const double chillers = static_cast<double>(EnergyRowValues(engine, *y.CoolMachWaterEl(), in.rows)[2]) +
                            EnergyRowValues(engine, *y.CoolMachEl(), in.rows)[2];
    ASSERT_NEAR(chillers, 4.6975, 5e-4);
    auto decimalsOf = [](const std::string& t) {
        const auto dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    auto digits = [&](const std::string& t) { return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t))); };
    const bool pages[] = {false, true};
    int compared = 0;
    for (const bool stored : pages) {
        SCOPED_TRACE(stored ? "stored page" : "current page");
        const std::vector<std::array<std::string, 3>> shown = EnergyTableShown(y, stored);
        ASSERT_EQ(shown.size(), 18u);
        // The total's day and night are figures of their own: both pages
        // printed the night 45.958 for 45.9586758, the only total left to give
        // the corner's digit at three decimals (43.7097 + 45.9587 = 89.6684
        // by day and night at four, 43.710 + 45.959 = 89.669 beside 89.668 at
        // three). At four every total is its own.
        for (std::size_t i = 0; i < 2; ++i) {
            const double own = EnergyRowValues(engine, *y.ElTotal(), in.rows)[i];
            EXPECT_EQ(digits(shown[11][i]), ShownLastDigits(own, decimalsOf(shown[11][i]), kSingleDigits))
                << "column " << i << ": " << shown[11][i] << " for " << own;
        }
        const std::string& water = shown[5][2];
        const std::string& machines = shown[6][2];
        const int d = decimalsOf(water);
        ASSERT_EQ(decimalsOf(machines), d);
        ++compared;
        if (d != 3) {
            // Finer than the account's: the two rows their own figures.
            EXPECT_EQ(d, 4);
            EXPECT_EQ(digits(water), ShownLastDigits(EnergyRowValues(engine, *y.CoolMachWaterEl(), in.rows)[2], d, kSingleDigits));
            EXPECT_EQ(digits(machines), ShownLastDigits(EnergyRowValues(engine, *y.CoolMachEl(), in.rows)[2], d, kSingleDigits));
        } else {
            EXPECT_EQ(digits(water) + digits(machines), RunFigureDigits(chillers, 3)) << water << " + " << machines;
        }
        long long sum = 0;
        for (std::size_t r = 5; r <= 10; ++r) sum += digits(shown[r][2]);
        EXPECT_EQ(sum, digits(shown[11][2]));
        EXPECT_EQ(digits(shown[11][2]), ShownLastDigits(EnergyRowValues(engine, *y.ElTotal(), in.rows)[2], d, kSingleDigits));
    }
    EXPECT_EQ(compared, 2);
}

// The office at Göteborg: the fans are 4.5625 + 3.19375 = 7.75625 kWh/m²
// (1.25 W/m² over the hours of each period, by hand), the day exactly half a
// digit at three decimals. Both pages printed 4.563 | 3.194 | 7.757, the
// fans' year a digit off the 7.756 the text and the result window show;
// the day gives the digit instead: 4.562 + 3.194 = 7.756. The balance
// items' years (lighting, equipment, fans) are their own rounding, no other
// row is more than a digit off its own, and the table adds up both ways.
TEST_F(ResultPages, TheFansYearKeepsItsOwnFigureWhereItsDayIsOnHalfADigit) {
    const auto session = QuietSession(2);
    ASSERT_TRUE(NewCalculated(*session, KindOffice));
    const KD7module& p = session->project();
    const ResultatClass& y = p.results.YearResultSet;
    in.rows.Bv_Totalyta = p.building.Bv_Totalyta;
    in.text = RunFiguresOf(
        SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "p"));
    settings->ResPer_m2 = 0;
    const auto fans = EnergyRowValues(engine, *y.FanPart(), in.rows);
    ASSERT_NEAR(fans[0], 4.5625, 1e-5);
    ASSERT_NEAR(fans[1], 3.19375, 1e-5);
    ASSERT_NEAR(fans[2], 7.75625, 1e-5);
    auto decimalsOf = [](const std::string& t) {
        const auto dot = t.find('.');
        return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
    };
    auto digits = [&](const std::string& t) { return std::llround(std::stod(t) * std::pow(10.0, decimalsOf(t))); };
    const FysikalClass* parts[] = {y.CoolMachWaterEl(), y.CoolMachEl(), y.LightPart(),
                                   y.AuxPart(),         y.FanPart(),    y.ExtraEl()};
    const bool pages[] = {false, true};
    for (const bool stored : pages) {
        SCOPED_TRACE(stored ? "stored page" : "current page");
        const std::vector<std::array<std::string, 3>> shown = EnergyTableShown(y, stored);
        ASSERT_EQ(shown.size(), 18u);
        const int d = decimalsOf(shown[11][2]);
        SCOPED_TRACE("at " + std::to_string(d) + " decimals");
        EXPECT_GE(d, 3);
        if (d == 3) {
            EXPECT_EQ(shown[9][0], "4.562");
            EXPECT_EQ(shown[9][1], "3.194");
            EXPECT_EQ(shown[9][2], "7.756");
        }
        std::array<long long, 3> sums{};
        for (std::size_t r = 5; r <= 10; ++r) {
            SCOPED_TRACE("row " + std::to_string(r) + ": " + shown[r][0] + " | " + shown[r][1] + " | " + shown[r][2]);
            ASSERT_EQ(decimalsOf(shown[r][2]), d);
            // Lighting, equipment and fans are balance items, figures of
            // their own; a chiller's row or the extra electricity may give.
            const long long own =
                ShownLastDigits(EnergyRowValues(engine, *parts[r - 5], in.rows)[2], d, kSingleDigits);
            if (r >= 7 && r <= 9) {
                EXPECT_EQ(digits(shown[r][2]), own);
            } else {
                EXPECT_LE(std::llabs(digits(shown[r][2]) - own), 1);
            }
            EXPECT_EQ(digits(shown[r][0]) + digits(shown[r][1]), digits(shown[r][2]));
            for (std::size_t i = 0; i < 3; ++i) sums[i] += digits(shown[r][i]);
        }
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(sums[i], digits(shown[11][i])) << "column " << i;
        EXPECT_EQ(digits(shown[11][2]), ShownLastDigits(EnergyRowValues(engine, *y.ElTotal(), in.rows)[2], d, kSingleDigits));
        // The chillers' two rows still make the account's chiller electricity.
        if (d == 3) {
            const double chillers = static_cast<double>(EnergyRowValues(engine, *y.CoolMachWaterEl(), in.rows)[2]) +
                                    EnergyRowValues(engine, *y.CoolMachEl(), in.rows)[2];
            EXPECT_EQ(digits(shown[5][2]) + digits(shown[6][2]), RunFigureDigits(chillers, 3));
        }
    }
}

TEST_F(ResultPages, ThePreviewGetsTheSamePage) {
    RecordingSurface preview;
    preview.charWidth = 0.01;
    preview.lineHeight = 0.2;
    engine.SetPreview(&preview);
    settings->prints().preview = true;
    ASSERT_TRUE(PrintResults(engine, year, in, src));
    EXPECT_TRUE(printer.textCalls().empty());
    EXPECT_EQ(preview.of("fill", RGB(255, 255, 0)).size(), 2u);
}

}  // namespace
}  // namespace kd7::test
