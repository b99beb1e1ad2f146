// The energy-balance result pages on the recording surface.
#include "print/ResultPages.h"

#include "PrintoutFixture.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "results/StoredResultSets.h"
#include "settings/ProgramSettings.h"

namespace kd7::test {
namespace {

struct ResultPages : Printout {
    ResultatClass year;
    ResultPageInput in;
    void SetUp() override {
        Printout::SetUp();
        Texts({{2564, "Per m2"}, {2566, "Whole"}, {2570, "Powers"}, {2519, " (locked)"}, {1022, "Day"},
               {1023, "Night"}, {1835, "Dim"}, {2572, "Energies"}, {2573, "Total"}});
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
        const char* heads[2][4] = {{"Powers", "Day", "Night", "Dim"}, {"Energies", "Day", "Night", "Total"}};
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
    EXPECT_NEAR(per[0], 15.05, 1e-4);  // the persons before the sun
    EXPECT_NEAR(RowTops("Sol")[0], 15.55, 1e-4);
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
