// The curve catalogue and the two curve exports over a small climate made
// here: five classes from -10 °C to -8 °C with their day and night hours,
// a few curves with known values, and hand sums (class hours × power =
// energy, the months add up to the year, the running hours end at the
// normal year's 3650 and 5110).
#include "output/CurveExport.h"
#include "base/FormatPattern.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace kd7 {
namespace {

std::vector<std::string> Lines(const std::string& s, char end = '\n') {
    std::vector<std::string> out;
    std::string line;
    std::istringstream in(s);
    while (std::getline(in, line, end)) out.push_back(line);
    return out;
}

struct CurveFixture : ::testing::Test {
    std::unique_ptr<CurveTables> t = std::make_unique<CurveTables>();
    MapTextTable texts;
    // Day hours of the classes -20..-16 (sum 1000) and night hours (sum 2000).
    const float day[5] = {100, 200, 400, 200, 100};
    const float night[5] = {200, 400, 800, 400, 200};

    void SetUp() override {
        texts.SetStrings(1003, "Utetemperatur (klass)");
        texts.SetStrings(1004, "Medelutetemperatur i klassen");
        texts.SetStrings(1005, "(ingen)");
        for (int n = 1006; n <= 1021; ++n) texts.SetStrings(n, "Kurva " + std::to_string(n));
        texts.SetStrings(1022, "Dag");
        texts.SetStrings(1023, "Natt");
        texts.SetStrings(1024, "Utetemperatur [°C]");
        texts.SetStrings(1025, "Medelutetemperatur [°C]");
        for (int n = 1027; n <= 1044; ++n) texts.SetStrings(n, "Rubrik " + std::to_string(n));
        texts.SetStrings(1045, "Storhet ");
        texts.SetStrings(7493, "Producerad värme");
        texts.SetStrings(7494, "Tillförd energi");
        texts.SetStrings(7495, "Specifik effekt P");
        texts.SetStrings(7496, "Specifik effekt R");
        texts.SetStrings(7497, "radiatorer");
        texts.SetStrings(7498, "ventilation");
        texts.SetStrings(7499, "varmvatten");
        texts.SetStrings(7500, "producerad värme");
        texts.SetStrings(7501, "tillförd energi");
        texts.SetStrings(5431, "Radiatorer");
        texts.SetStrings(5470, "Ventilation");
        texts.SetStrings(5468, "Varmvatten");
        t->LowestClass = -20;
        t->HighestClass = -16;
        for (int i = 0; i < 5; ++i) {
            const int c = -20 + i;
            t->ClassHours(1, c) = day[i];
            t->ClassHours(2, c) = night[i];
            t->ClassHours(0, c) = day[i] + night[i];
            for (int d = 0; d <= 2; ++d) t->ClassMeanTemp(d, c) = c / 2.0f + 0.1f;
            // Month shares: January 3/4, March 1/4 of every class.
            t->ClassMonthShare(1, c) = 0.75f;
            t->ClassMonthShare(3, c) = 0.25f;
            // Q1 (position 16): day 12.35 W/m² weekdays, 20 weekends; night half of it.
            for (int d = 1; d <= 2; ++d) {
                t->ClassPowerRecord(d, c, 0) = d == 1 ? 12.35f : 6.0f;
                t->ClassPowerRecord(d, c, 1) = d == 1 ? 20.0f : 10.0f;
            }
            // Indoor temperature mean (position 3): 21 weekday, 18 weekend.
            for (int d = 1; d <= 2; ++d) t->IndoorTemp(1, d, c) = 21, t->IndoorTemp(2, d, c) = 18;
        }
        t->Bv_Totalyta = 200;
        t->UnitNames = {"Panna", "Värmepump"};
    }
    void Units(int n) {
        t->UnitNames.clear();
        for (int i = 1; i <= n; ++i) t->UnitNames.push_back("Enhet" + std::to_string(i));
    }
};

TEST_F(CurveFixture, CataloguePairsWeekPartsAndUnitPositions) {
    EXPECT_FLOAT_EQ(SD(7, 14, 0), 9);
    EXPECT_FLOAT_EQ(SD(7, 14, 1), -9999);
    EXPECT_FLOAT_EQ(SD(7, 14, -1), 7);  // no split: the weekday value
    EXPECT_FLOAT_EQ(SD(7, 14, 2), 7);
    EXPECT_FLOAT_EQ(SD(7, 14, 3), 14);
    CurveLookup l;
    // A pair entry through GetValue: indoor temperature 21 / 18.
    EXPECT_FLOAT_EQ(GetValue(*t, 3, 1, -18, 0, l), (5 * 21.0f + 2 * 18.0f) / 7);
    EXPECT_FLOAT_EQ(GetValue(*t, 3, 1, -18, -1, l), 21);
    EXPECT_FLOAT_EQ(GetValue(*t, 3, 1, -18, 1, l), -9999);
    EXPECT_FLOAT_EQ(GetValue(*t, 1, 2, -17, -1, l), -8.5f);

    // Seven units; unit n kind k stands at 21 + 6(n - 1) + k and reads its own table.
    Units(7);
    for (int n = 1; n <= 7; ++n)
        for (int k = 0; k <= 5; ++k) t->UnitClassPower(1, n, k, 1, -18) = 0.2f * (10 * n + k);  // kW
    const auto entries = CurveCatalogueEntries(*t, texts, false);
    ASSERT_EQ(entries.size(), 21u + 42u);
    EXPECT_EQ(entries[21], "Enhet1 1 Producerad värme Radiatorer");
    EXPECT_EQ(entries[26], "Enhet1 1 Tillförd energi Varmvatten");
    EXPECT_EQ(entries[27], "Enhet2 2 Producerad värme Radiatorer");
    for (int k = 0; k <= 5; ++k)  // kW over 200 m² in W/m²
        EXPECT_NEAR(GetValue(*t, 21 + k, 1, -18, -1, l), 0.2 * (10 + k) / 200 * 1000, 1e-3) << k;
    EXPECT_NEAR(GetValue(*t, 27, 1, -18, -1, l), 0.2 * 20 / 200 * 1000, 1e-3);
    // The seventh unit is listed and gives its own values.
    for (int k = 0; k <= 5; ++k)
        EXPECT_NEAR(GetValue(*t, 21 + 36 + k, 1, -18, -1, l), 0.2 * (70 + k) / 200 * 1000, 1e-3) << k;
    // Past the last unit: no source.
    EXPECT_FLOAT_EQ(GetValue(*t, 21 + 42, 1, -18, -1, l), -1000);
    // The eight-column list adds the five hot-water entries after the units.
    const auto eight = CurveCatalogueEntries(*t, texts, true);
    ASSERT_EQ(eight.size(), 21u + 42u + 5u);
    EXPECT_EQ(eight[63], "Tappvarmvattenvärme");
}

TEST_F(CurveFixture, SixColumnsLinesHeadingsAndRunningHours) {
    SixColumnRun r;
    r.separator = ";";
    // No active column: the reference-only lines.
    auto out = SixColumnText(*t, r, texts);
    auto lines = Lines(out.text);
    ASSERT_EQ(lines.size(), 2u + 5u);
    EXPECT_EQ(lines[0], "Dag;Natt;");
    EXPECT_EQ(lines[1], "Utetemperatur [°C];Utetemperatur [°C];");
    EXPECT_EQ(lines[2], "-10.0;-10.0;");
    EXPECT_EQ(lines[6], "-08.0;-08.0;");
    EXPECT_EQ(out.text.back(), '\n');

    // Week choice 1 takes three fields; running hours end at 3650 and 5110.
    r.col = {16, 13, 0, 0, 0, 0};
    r.week = {0, 1, -1, 0, 0, 0, 0};
    lines = Lines(SixColumnText(*t, r, texts).text);
    EXPECT_EQ(lines[0], "Dag;Dag medelvärde;Dag vardag;Dag helg;Dag;Natt;Natt medelvärde;Natt vardag;Natt helg;Natt;");
    EXPECT_EQ(lines[1], "Utetemperatur [°C];Rubrik 1042;Rubrik 1042;Rubrik 1042;Rubrik 1039;"
                        "Utetemperatur [°C];Rubrik 1042;Rubrik 1042;Rubrik 1042;Rubrik 1039;");
    // Day: mean of 12.35 and 20, 12.35, 20; running hours 100 × 3.65.
    EXPECT_EQ(lines[2], "-10.0;14.54;12.35;20.00;365.00;-10.0;07.14;06.00;10.00;511.00;");
    EXPECT_EQ(lines[6], "-08.0;14.54;12.35;20.00;3650.00;-08.0;07.14;06.00;10.00;5110.00;");
    // Week choice 2 on the running hours: 3650 × 5/7.
    r.week = {0, 1, 2, 0, 0, 0, 0};
    lines = Lines(SixColumnText(*t, r, texts).text);
    EXPECT_EQ(lines[6].substr(lines[6].find("20.00;") + 6, 8), "2607.14;");

    // Formats: two integer digits, two decimals, the minus kept.
    t->IndoorTemp(1, 1, -20) = 5.25f;
    t->IndoorTemp(1, 2, -20) = -3.5f;
    r.col = {3, 0, 0, 0, 0, 0};
    r.week = {-1, -1, -1, -1, -1, -1, -1};
    lines = Lines(SixColumnText(*t, r, texts).text);
    EXPECT_EQ(lines[2], "-10.0;05.25;-10.0;-03.50;");
    r.week[1] = 1;  // "both" looked up directly gives -9999
    CurveLookup l;
    EXPECT_EQ(FormatPattern(GetValue(*t, 3, 1, -20, 1, l), "00.00"), "-9999.00");

    // The file: the text in one piece, then CR LF.
    const auto file = std::filesystem::temp_directory_path() / "kd7_six_columns.txt";
    WriteSixColumnFile(file, SixColumnText(*t, r, texts).text);
    const std::string written = ReadFileText(file);
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written.substr(written.size() - 3), "\n\r\n");
    std::filesystem::remove(file);
}

TEST_F(CurveFixture, SixColumnsDayPartWithoutHoursGivesZerosAndSaysSoOnce) {
    for (int c = -20; c <= -16; ++c) t->ClassHours(2, c) = 0;
    SixColumnRun r;
    r.separator = ";";
    r.col = {14, 13, 0, 0, 0, 0};
    r.week = {-1, -1, -1, -1, -1, -1, -1};
    const auto out = SixColumnText(*t, r, texts);
    ASSERT_EQ(out.notices.size(), 1u);
    const auto lines = Lines(out.text);
    EXPECT_EQ(lines[6], "-08.0;365.00;3650.00;-08.0;00.00;00.00;");
}

EightColumnRun OneMonth(int quantity) {
    EightColumnRun r;
    r.separator = ";";
    r.col = {quantity, 0, 0, 0, 0, 0, 0, 0};
    r.week = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    r.dayParts = {false, true, false, false};
    r.scopes[4] = true;  // March
    return r;
}

TEST_F(CurveFixture, EightColumnsTextFileAndWorkbook) {
    const EightColumnRun r = OneMonth(16);
    const CurveTable table = EightColumnTable(*t, r, texts);
    const auto clip = CurveTableText(table, ";", "\n");
    const auto lines = Lines(clip);
    ASSERT_EQ(lines.size(), 3u + 5u);
    EXPECT_EQ(lines[0], "Mars;");
    EXPECT_EQ(lines[1], "Dag;Dag;");
    EXPECT_EQ(lines[2], "Utetemperatur [°C];Rubrik 1042;");
    EXPECT_EQ(lines[3], "-10.0;12.35;");
    EXPECT_EQ(clip.find('\r'), std::string::npos);

    const auto dir = std::filesystem::temp_directory_path();
    WriteCurveTableFile(dir / "kd7_curves.txt", table, ";");
    const std::string file = ReadFileText(dir / "kd7_curves.txt");
    EXPECT_EQ(file.substr(0, 17), "Mars;\r\nDag;Dag;\r\n");
    EXPECT_EQ(Lines(file, '\n')[3], "-10.0;12.35;\r");
    std::filesystem::remove(dir / "kd7_curves.txt");

    // A decimal comma in the texts; the workbook holds numbers all the same.
    EightColumnRun comma = r;
    comma.decimalSign = ',';
    comma.scopes[0] = true;  // the whole year stacks above March
    const CurveTable two = EightColumnTable(*t, comma, texts);
    ASSERT_EQ(two.blocks.size(), 2u);
    EXPECT_EQ(two.rows[3][1], "12,35");
    WriteCurveTableWorkbook(dir / "kd7_curves.xlsx", two);
    const XlsxReader book = XlsxReader::Open(dir / "kd7_curves.xlsx");
    EXPECT_EQ(std::get<std::string>(book.Cell(1, 1)), "Årsdata");
    EXPECT_EQ(std::get<std::string>(book.Cell(2, 2)), "Dag");
    EXPECT_EQ(std::get<std::string>(book.Cell(3, 1)), "Utetemperatur [°C]");
    EXPECT_DOUBLE_EQ(std::get<double>(book.Cell(4, 1)), -10);
    EXPECT_NEAR(std::get<double>(book.Cell(4, 2)), 12.35, 1e-9);
    // March follows directly below the last class of the year, its headings as text.
    EXPECT_EQ(std::get<std::string>(book.Cell(9, 1)), "Mars");
    EXPECT_EQ(std::get<std::string>(book.Cell(10, 1)), "Dag");
    EXPECT_EQ(std::get<std::string>(book.Cell(11, 2)), "Rubrik 1042");
    EXPECT_DOUBLE_EQ(std::get<double>(book.Cell(16, 1)), -8);
    std::filesystem::remove(dir / "kd7_curves.xlsx");
}

// The specific powers P and R and the hot-water losses to the heated and
// the unheated zone have no figure in the calculation: every cell shows "–"
// (text in the workbook), in power and in energy, while the columns beside
// them keep their numbers; a table that holds them shows them.
TEST_F(CurveFixture, QuantitiesTheCalculationDoesNotGiveShowADash) {
    const int hot = HotWaterFirstOf(*t);  // heat, loss heated, loss unheated, heating, primary demand
    for (int d = 1; d <= 2; ++d)
        for (int c = -20; c <= -16; ++c) {
            t->ClassSpecificPower(d, c, 0) = 7.5f;
            for (int u = 1; u <= 2; ++u) t->HotWaterByClass(d, c, 1, u) = 0.25f, t->HotWaterByClass(d, c, 3, u) = 3.0f;
        }
    EightColumnRun r = OneMonth(16);
    r.col = {19, 16, 20, hot + 1, hot + 2, hot, 0, 0};
    for (bool energy : {false, true}) {
        r.energy = energy;
        const CurveTable table = EightColumnTable(*t, r, texts);
        ASSERT_EQ(table.rows.size(), 3u + 5u);
        for (std::size_t i = 3; i < table.rows.size(); ++i) {
            const auto& row = table.rows[i];
            ASSERT_EQ(row.size(), 7u);
            for (std::size_t c : {1u, 3u, 4u, 5u}) EXPECT_EQ(row[c], kNoFigure) << i << " " << c << " " << energy;
            EXPECT_NE(row[2], kNoFigure);
            EXPECT_NE(row[6], kNoFigure);
        }
        if (energy) continue;
        // March's day hours at -10 °C are 1/4 of 100 h: the power itself is shown.
        EXPECT_EQ(table.rows[3][2], "12.35");
        EXPECT_EQ(table.rows[3][6], "03.00");
        const auto file = std::filesystem::temp_directory_path() / "kd7_curves_dash.xlsx";
        WriteCurveTableWorkbook(file, table);
        const XlsxReader book = XlsxReader::Open(file);
        EXPECT_EQ(std::get<std::string>(book.Cell(4, 2)), kNoFigure);
        EXPECT_NEAR(std::get<double>(book.Cell(4, 3)), 12.35, 1e-9);
        std::filesystem::remove(file);
    }
    SixColumnRun six;
    six.separator = ";";
    six.col = {19, 16, 0, 0, 0, 0};
    six.week = {-1, -1, -1, -1, -1, -1, -1};
    const auto lines = Lines(SixColumnText(*t, six, texts).text);
    EXPECT_EQ(lines[2], "-10.0;–;12.35;-10.0;–;06.00;");
    // Tables that hold the quantities show them.
    t->HasSpecificPower = t->HasHotWaterLosses = true;
    r.energy = false;
    const CurveTable held = EightColumnTable(*t, r, texts);
    EXPECT_EQ(held.rows[3][1], "07.50");
    EXPECT_EQ(held.rows[3][4], "00.25");
}

TEST_F(CurveFixture, EightColumnsBothWeekPartsGiveNoFigureNotAMarker) {
    // "Both weekday and weekend" in a column: its weekday/weekend quantity has
    // no one figure; in power and energy mode, in every day part, the cell
    // says so instead of writing -9999 (or -9999 scaled by hours, or summed).
    EightColumnRun r = OneMonth(16);
    r.col = {16, 1, 14, 0, 0, 0, 0, 0};
    r.week = {0, 1, 1, 1, 0, 0, 0, 0, 0};
    r.dayParts = {true, true, true, false};
    for (bool energy : {false, true}) {
        r.energy = energy;
        const CurveTable table = EightColumnTable(*t, r, texts);
        ASSERT_EQ(table.rows.size(), 3u + 5u);
        for (std::size_t i = 3; i < table.rows.size(); ++i) {
            const auto& row = table.rows[i];
            ASSERT_EQ(row.size(), 3u * (1u + 3u));
            for (std::size_t part = 0; part < 3; ++part) {
                EXPECT_EQ(row[4 * part + 1], kNoFigure) << i << " " << part << " " << energy;
                EXPECT_EQ(row[4 * part + 3], kNoFigure) << i << " " << part << " " << energy;
                EXPECT_EQ(row[4 * part + 2].find("9999"), std::string::npos);
            }
        }
        // The class temperature has no week part: -10 °C stays.
        EXPECT_EQ(table.rows[3][2], "-10.00");
    }
    // The week mean of the same column is a figure: (5 x 12.35 + 2 x 20) / 7.
    r.week[1] = 0;
    r.energy = false;
    EXPECT_EQ(EightColumnTable(*t, r, texts).rows[3][5], "14.54");
}

TEST_F(CurveFixture, EightColumnsEnergiesAreClassHoursTimesPowerAndMonthsAddToTheYear) {
    EightColumnRun r = OneMonth(16);
    r.col[1] = 14;  // hours in the class
    r.col[2] = 13;  // running hours
    r.dayParts = {true, true, true, false};
    r.scopes = {};
    r.scopes[0] = r.scopes[2] = r.scopes[4] = true;  // year, January, March
    r.energy = true;
    r.week = {0, -1, -1, -1, -1, -1, -1, -1, -1};
    const CurveTable table = EightColumnTable(*t, r, texts);
    ASSERT_EQ(table.blocks.size(), 3u);
    // Headings: the energy unit of the year and of a month.
    auto rowOf = [&](int block, int i) { return table.rows[table.blocks[block].firstRow + i]; };
    EXPECT_EQ(rowOf(0, 1)[0], "DYGN");
    EXPECT_EQ(rowOf(0, 1).size(), 12u);
    double yearDay = 0, yearNight = 0, year24 = 0, months24 = 0, hours = 0;
    for (int i = 0; i < 5; ++i) {
        const auto y = rowOf(0, 3 + i);
        // Day part 1 cells start at 4: reference, Q1, hours, running hours.
        const double eDay = CellNumber(y[5]), eNight = CellNumber(y[9]), e24 = CellNumber(y[1]);
        // Hand sum: W/m² × normal-year hours / 1000 = kWh/m²; day 3.65 h per climate hour, night 2.555.
        EXPECT_NEAR(eDay, 12.35 * day[i] * 3.65 / 1000, 6e-4) << i;
        EXPECT_NEAR(eNight, 6.0 * night[i] * 2.555 / 1000, 6e-4) << i;
        EXPECT_NEAR(e24, eDay + eNight, 1e-3) << i;
        yearDay += eDay, yearNight += eNight, year24 += e24;
        hours += CellNumber(y[6]);
        for (int b = 1; b <= 2; ++b) months24 += CellNumber(rowOf(b, 3 + i)[1]) / 1000;  // Wh → kWh
        // Hours and running hours stay hours in energy mode.
        EXPECT_EQ(y[7], FormatPattern([&] {
                      double s = 0;
                      for (int j = 0; j <= i; ++j) s += day[j] * 3.65;
                      return s;
                  }(), "00.00"));
    }
    EXPECT_NEAR(hours, 3650, 0.05);
    // The running hours advance once per class, also with the 24-hour column beside them.
    EXPECT_EQ(rowOf(0, 7)[3], "8760.00");
    EXPECT_EQ(rowOf(0, 7)[7], "3650.00");
    EXPECT_EQ(rowOf(0, 7)[11], "5110.00");
    EXPECT_NEAR(yearDay, 12.35 * 3650 / 1000, 3e-3);
    EXPECT_NEAR(yearNight, 6.0 * 5110 / 1000, 3e-3);
    EXPECT_NEAR(months24, year24, 2e-3);  // the months' shares add to 1
    EXPECT_NE(rowOf(0, 2)[1].find("Rubrik 1042"), std::string::npos);
}

// Two running-hours columns in one row show the same hours up to the class:
// March takes a quarter of each class's day hours, normalised by
// 3650 / 1000 day hours, so 0.25 × 3.65 × (100, 300, 700, 900, 1000).
TEST_F(CurveFixture, EightColumnsTwoRunningHoursColumnsCountEachClassOnce) {
    EightColumnRun r = OneMonth(13);
    r.col[1] = 13;
    const CurveTable table = EightColumnTable(*t, r, texts);
    ASSERT_EQ(table.blocks.size(), 1u);
    const char* hand[5] = {"91.25", "273.75", "638.75", "821.25", "912.50"};
    for (int i = 0; i < 5; ++i) {
        const auto& row = table.rows[table.blocks[0].firstRow + 3 + i];
        ASSERT_EQ(row.size(), 3u) << i;
        EXPECT_EQ(row[1], hand[i]) << i;
        EXPECT_EQ(row[2], hand[i]) << i;
    }
}

TEST_F(CurveFixture, EightColumnsDaysBlockAndItsAbsence) {
    EightColumnRun r = OneMonth(16);
    r.scopes = {};
    r.scopes[1] = true;
    // Without day-by-day temperatures: the message and no rows.
    CurveTable none = EightColumnTable(*t, r, texts);
    ASSERT_EQ(none.notices.size(), 1u);
    EXPECT_EQ(none.notices[0], kNoDayTemperatures);
    EXPECT_EQ(none.rows.size(), 3u);
    // With them: 366 rows dated 01-01 to 12-31 and 01-01 again.
    t->DetaljedTemp = true;
    for (int d = 0; d <= 365; ++d) t->DayTemp(1, d) = -9.0f;
    const CurveTable days = EightColumnTable(*t, r, texts);
    ASSERT_EQ(days.rows.size(), 3u + 366u);
    EXPECT_EQ(days.rows[1][0], "");
    EXPECT_EQ(days.rows[2][0], "Dagnr");
    EXPECT_EQ(days.rows[3][1], "01-01");
    EXPECT_EQ(days.rows[3 + 58][1], "02-28");
    EXPECT_EQ(days.rows[3 + 59][1], "03-01");
    EXPECT_EQ(days.rows[3 + 364][1], "12-31");
    EXPECT_EQ(days.rows[3 + 365][0], "365");
    EXPECT_EQ(days.rows[3 + 365][1], "01-01");
    EXPECT_EQ(days.rows[3][2], "-09.0");  // the day's class
    EXPECT_EQ(days.rows[3][3], "12.35");
    const auto file = std::filesystem::temp_directory_path() / "kd7_days.xlsx";
    WriteCurveTableWorkbook(file, days);
    const XlsxReader book = XlsxReader::Open(file);
    EXPECT_DOUBLE_EQ(std::get<double>(book.Cell(5, 1)), 1);
    EXPECT_EQ(std::get<std::string>(book.Cell(5, 2)), "01-02");
    std::filesystem::remove(file);
}

TEST_F(CurveFixture, PreviewOfAMonthWithEightQuantities) {
    EightColumnRun r = OneMonth(16);
    r.col = {16, 3, 14, 13, 1, 2, 21, 22};
    r.week = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    const CurvePreview p = EightColumnPreview(*t, r, texts, 4);
    EXPECT_EQ(p.headers.size(), 1u + 18u);
    ASSERT_EQ(p.cells.size(), 5u);
    EXPECT_EQ(p.cells[0].size(), 19u);
    EXPECT_EQ(p.title, "Mars");
    EXPECT_EQ(p.where, "Vald temperatur");
    EXPECT_DOUBLE_EQ(p.values[0][1], -10);
    // The chart: "Dag och natt" draws both blocks, 16 series; series 16 repeats
    // the colour of series 1 with a pattern.
    const PreviewChart both = PreviewChartOf(p, 0);
    ASSERT_EQ(both.series.size(), 16u);
    EXPECT_EQ(both.series[0].name, "Rubrik 1042 dag");
    EXPECT_EQ(both.series[8].name, "Rubrik 1042 natt");
    EXPECT_EQ(both.series[15].rgb, PreviewSeriesColour(1));
    EXPECT_TRUE(both.series[15].patterned);
    EXPECT_EQ(both.labels[0], "-10.0 C");
    EXPECT_NEAR(both.series[0].values[0], 14.54, 1e-9);  // the week mean of 12.35 and 20
    // "Summa" adds the night to the day; "Natt" reads the night block.
    EXPECT_NEAR(PreviewChartOf(p, 3).series[0].values[0], 14.54 + 7.14, 1e-9);
    EXPECT_NEAR(PreviewChartOf(p, 2).series[0].values[0], 7.14, 1e-9);
    EXPECT_EQ(PreviewSeriesColour(22), PreviewSeriesColour(8));
}


// A calculated project's classes −1 °C..+1 °C with a weekday/weekend split.
std::unique_ptr<KD7module> SmallCalculatedProject(float area, int units) {
    auto p = std::make_unique<KD7module>();
    p->run.Kl_FtempMin(0) = -2;
    p->run.Kl_FtempMax(0) = 2;
    p->run.Pl_SplitAny = 1;
    p->building.Bv_Totalyta = area;
    p->supply.EnergySupply.NrOfUnits = static_cast<std::int16_t>(units);
    return p;
}

// A calculated project's unit curves: what a unit delivered (kinds 0..2) and
// what it used for that (kinds 3..5) come from the pass of each user-day type,
// so the weekend's supplied energy is the weekend pass's, not the last pass's.
TEST(CurveTablesOfProject, UnitCurvesOfEachUserDayTypeFromItsOwnPass) {
    auto p = SmallCalculatedProject(250, 2);
    // kW by user-day type u, unit n, use (1 radiators, 2 ventilation, 3 hot water).
    for (int u = 1; u <= 2; ++u)
        for (int n = 1; n <= 2; ++n)
            for (int use = 1; use <= 3; ++use) {
                p->results.UnitConsumerPower(u, n, use, 1, 0) = 1.0f * u + 10.0f * n + 0.1f * use;
                p->results.UnitConsumerUsed(u, n, use, 2, 0) = 2.0f * u + 20.0f * n + 0.1f * use;
            }
    const auto t = CurveTablesOf(*p);
    ASSERT_EQ(t->UnitNames.size(), 2u);
    const CurveLookup l;
    // Position 21 + 6(n − 1) + k, W/m² = kW × 1000 / 250 m².
    struct Case { int n, k, d, w; float kW; } cases[] = {
        {1, 0, 1, 2, 11.1f}, {1, 0, 1, 3, 12.1f}, {2, 2, 1, 3, 22.3f},
        {1, 3, 2, 2, 22.1f}, {1, 3, 2, 3, 24.1f}, {2, 5, 2, 2, 42.3f}, {2, 5, 2, 3, 44.3f},
        {2, 4, 2, 0, (5 * 42.2f + 2 * 44.2f) / 7},
    };
    for (const Case& c : cases) {
        const int q = 21 + 6 * (c.n - 1) + c.k;
        EXPECT_NEAR(GetValue(*t, q, c.d, 0, c.w, l), c.kW * 4.0f, 1e-3f) << "unit " << c.n << " kind " << c.k
                                                                          << " week choice " << c.w;
    }
    // What a unit used is no delivery: the day part without it stays 0.
    EXPECT_EQ(GetValue(*t, 21 + 3, 1, 0, 2, l), 0.0f);
}


// The hot-water columns of a calculated project: the run's hot water has no
// losses of its own, so its primary demand is its heat (60 % of which warms
// the building here) and the two loss columns are 0, weekday and weekend alike.
TEST(CurveTablesOfProject, HotWaterColumnsOfTheRunsHotWater) {
    auto p = SmallCalculatedProject(100, 1);
    for (int d = 0; d <= 2; ++d) {
        p->run.Lv_HotWaterPower(d, 0, 1) = 2.5f;          // W/m²
        p->run.Lv_HotWaterHeatToHouse(d, 0, 1) = 1.5f;    // 60 % of it
    }
    const auto t = CurveTablesOf(*p);
    CurveLookup l;
    l.hotWater = true;
    const int first = HotWaterFirstOf(*t);
    ASSERT_EQ(first, 27);  // after the six entries of the one unit
    // In list order: heat, losses to the heated zone, losses to the unheated
    // zone, heating of the heated zone, primary demand.
    const float expected[5] = {2.5f, 0.0f, 0.0f, 1.5f, 2.5f};
    for (int i = 0; i < 5; ++i)
        for (int d = 1; d <= 2; ++d)
            for (int w : {0, 2, 3}) {
                EXPECT_FLOAT_EQ(GetValue(*t, first + i, d, 1, w, l), expected[i])
                    << "hot-water column " << i << " day part " << d << " week choice " << w;
            }
}

}  // namespace
}  // namespace kd7
