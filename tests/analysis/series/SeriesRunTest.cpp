// The series workbook: column letters, the reading of a variant column, and
// the series over a workbook that the template writer made, checked against
// each variant calculated alone; the workbook keeps what the run does not
// write, and the open project stays as it was. Also through kd7calc.
#include "LanguageTable.h"
#include "QuietSession.h"
#include "ShownStyle.h"
#include "TempDir.h"
#include "WordedFaults.h"

#include "analysis/series/ResetCheck.h"
#include "analysis/series/SeriesRun.h"
#include "base/Texts.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/XlsxEditor.h"
#include "platform/XlsxReader.h"
#include "results/ResultRows.h"
#include "results/ResultUnits.h"
#include "session/VariantRuns.h"
#include "settings/language/LanguageTexts.h"
#include "simulation/project/KD7module.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <sys/wait.h>
#include <tuple>

namespace {

using namespace kd7;
using namespace kd7::test;
namespace fs = std::filesystem;

// One column of the input sheet read, undone or judged alone, as the run
// does each of its columns through tables it makes once.
VariantReading ReadColumn(KD7module& p, const XlsxReader& book, int column, int userDay) {
    return ReadSeriesVariant(p, SeriesRows(p, userDay), SeriesColumnsOf(book, {column}).front(), userDay);
}

void ResetColumn(KD7module& p, const KD7module& base, int userDay) {
    if (&p == &base) return;
    // The table takes targets by reference; nothing is written through the base's.
    ResetSeriesVariant(p, SeriesRows(p, userDay), base, SeriesRows(const_cast<KD7module&>(base), userDay), userDay);
}

std::optional<std::string> ColumnFault(const KD7module& p, const XlsxReader& book, int column, int userDay,
                                       const TextTable& texts) {
    return SeriesVariantFault(p, SeriesRows(const_cast<KD7module&>(p), userDay), SeriesColumnsOf(book, {column}).front(),
                              userDay, texts);
}

TEST(SeriesWorkbook, ColumnLettersBothWays) {
    const std::pair<const char*, int> letters[] = {{"A", 1}, {"a", 1}, {"Z", 26}, {"AB", 28}, {"ab", 28},
                                                   {"AZ", 52}, {"ZZ", 702}, {"ABC", 731}, {"", 0}, {"B2", 0}};
    for (const auto& [t, n] : letters) EXPECT_EQ(ColNr(t), n) << t;
    const std::pair<int, const char*> numbers[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {53, "BA"}, {702, "ZZ"}};
    for (const auto& [n, t] : numbers) EXPECT_EQ(ColText(n), t) << n;
}

// One column of labels for sixteen result rows, with no group heads over
// them as the result window has: each label names one quantity. The hand
// figures: radiators 30 + coil 10 = 40 W/m² of heating power (the hot
// water's 100 W/m² tap peak is no part of it), while the heat energy 60 +
// 20 + 50 = 130 kWh/m² holds the hot water; so the two heat totals are two
// quantities and carry two names.
TEST(SeriesWorkbook, EachOutputLabelNamesOneQuantity) {
    for (const char* language : {"english.cod", "svenska.cod"}) {
        const LanguageTable texts(language);
        SeriesFigures f;
        for (int i = 0; i < 16; ++i) f.rowNames[static_cast<std::size_t>(i)] = texts.Strings(StoredRowText(i));
        const float power[4] = {30, 10, 100, 40}, energy[4] = {60, 20, 50, 130};
        for (int i = 0; i < 4; ++i)
            for (int k = 1; k <= 3; ++k) {
                f.values[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = power[i];
                f.values[static_cast<std::size_t>(i)][static_cast<std::size_t>(k + 3)] = energy[i];
            }
        f.floorArea = 100;
        for (int kind = 1; kind <= 3; ++kind) {
            std::map<int, std::string> label;
            std::map<int, double> value;
            for (const SeriesCell& c : SeriesOutputCells(f, kind, 2, texts, ResultUnits{})) {
                if (c.column == 1 && std::holds_alternative<std::string>(c.value)) label[c.row] = std::get<std::string>(c.value);
                if (c.column == 2 && std::holds_alternative<double>(c.value)) value[c.row] = std::get<double>(c.value);
            }
            for (const auto& [first, last] : {std::pair{4, 19}, std::pair{23, 38}}) {
                std::map<std::string, int> seen;
                for (int row = first; row <= last; ++row) {
                    ASSERT_FALSE(label[row].empty()) << language << " kind " << kind << " row " << row;
                    const auto [at, fresh] = seen.emplace(label[row], row);
                    EXPECT_TRUE(fresh) << language << " kind " << kind << ": \"" << label[row] << "\" names rows "
                                       << at->second << " and " << row;
                }
            }
            // The heat totals add up their parts as labelled.
            EXPECT_NEAR(value[7], value[4] + value[5], 1e-6 * value[7]) << language;
            EXPECT_NEAR(value[26], value[23] + value[24] + value[25], 1e-6 * value[26]) << language;
            EXPECT_NE(label[7], label[26]) << language << " kind " << kind;
        }
    }
}

// A figure as a number format with d decimals shows it, in units of its last decimal.
long long ShownUnits(double v, const std::string& format) {
    const int d = format.size() > 2 ? static_cast<int>(format.size()) - 2 : 0;
    return std::llround(v * std::pow(10.0, d));
}

// Each total of an output column whose parts add up to it (to a float's
// precision) is shown, with its parts, at one number format under which
// the parts as shown add up to the total as shown, and at no more decimals
// than that needs (two at the least, four at the most). Rows of the sheet:
// powers 4..19, energies 23..38; heat 7 = 4 + 5 (+ 6 for the energy),
// electricity 15 = 9..14, cooling 18 = 16 + 17.
void ExpectGroupsAddUpAsShown(const std::map<int, double>& value, const std::map<int, std::string>& format,
                              const std::string& where) {
    for (int first : {4, 23}) {
        const bool energy = first == 23;
        const std::vector<std::pair<int, std::vector<int>>> groups = {
            {3, energy ? std::vector<int>{0, 1, 2} : std::vector<int>{0, 1}}, {11, {5, 6, 7, 8, 9, 10}}, {14, {12, 13}}};
        for (const auto& [total, parts] : groups) {
            const int t = first + total;
            if (!value.count(t)) continue;
            double sum = 0, size = std::fabs(value.at(t));
            for (int i : parts) sum += value.at(first + i), size += std::fabs(value.at(first + i));
            if (std::fabs(sum - value.at(t)) > 2e-6 * size) continue;  // no sum: nothing can add up
            const std::string& f = format.at(t);
            for (int i : parts) EXPECT_EQ(format.at(first + i), f) << where << " row " << first + i;
            auto addsUp = [&](const std::string& g) {
                long long shown = 0;
                for (int i : parts) shown += ShownUnits(value.at(first + i), g);
                return shown == ShownUnits(value.at(t), g);
            };
            // Every group adds up as its cells show it: at four, where its
            // figures add up at no precision, the cells hold the shown figures.
            EXPECT_TRUE(addsUp(f)) << where << " row " << t << " at " << f;
            bool held = true;  // the cells hold figures as shown at four decimals
            for (int i : parts) held = held && std::fabs(value.at(first + i) * 1e4 - std::round(value.at(first + i) * 1e4)) < 1e-6;
            if (f != "0.00" && !(f == "0.0000" && held)) {
                EXPECT_FALSE(addsUp(f.substr(0, f.size() - 1))) << where << " row " << t << " needs no " << f;
            }
        }
    }
}

// The review's case: the electricity parts 6.85 + 0.58 + 23.36 + 16.06 +
// 7.76 = 54.61 shown under a total of 54.60. Parts that do not add up as
// shown are shown with their total at one more decimal, up to two more; a
// largest power of a total (not its parts' largest added) keeps two, under a
// note that says so.
TEST(SeriesWorkbook, AGroupShownBesideItsTotalAddsUpAsShown) {
    const LanguageTable texts("english.cod");
    struct Case {
        const char* what;
        std::vector<std::pair<int, float>> energies;  // result row, Wh/m² (shown in kWh/m²)
        int total;                                    // the total's result row
        const char* format;                           // of the group's rows
    };
    const Case cases[] = {
        {"review: 54.61 of parts under 54.60", {{5, 0}, {6, 6848}, {7, 578}, {8, 23358}, {9, 16058}, {10, 7758}},
         11, "0.000"},
        {"adds up at two decimals", {{5, 0}, {6, 10000}, {7, 20250}, {8, 0}, {9, 0}, {10, 0}}, 11, "0.00"},
        {"needs four", {{0, 1004.4f}, {1, 1004.4f}, {2, 1004.4f}}, 3, "0.0000"},
        {"does not add up at four either: four", {{0, 1004.4f}, {1, 1004.46f}, {2, 1004.46f}}, 3, "0.0000"},
        {"cooling", {{12, 1004}, {13, 1004}}, 14, "0.000"},
    };
    for (const Case& k : cases) {
        SeriesFigures f;
        f.floorArea = 100;
        for (int i = 0; i < 16; ++i) f.rowNames[static_cast<std::size_t>(i)] = texts.Strings(StoredRowText(i));
        float total = 0;
        for (const auto& [row, v] : k.energies) {
            f.values[static_cast<std::size_t>(row)][6] = v;
            total += v;
        }
        f.values[static_cast<std::size_t>(k.total)][6] = total;
        // The powers: the heat total a largest power of its own, 33.01
        // beside radiators' 31.22 and supply air's 2.86 (the review's).
        f.values[0][3] = 31.22f, f.values[1][3] = 2.86f, f.values[3][3] = 33.01f;
        std::map<int, double> value;
        std::map<int, std::string> format, label;
        for (const SeriesCell& c : SeriesOutputCells(f, 3, 2, texts, ResultUnits{})) {
            if (c.column == 1 && std::holds_alternative<std::string>(c.value)) label[c.row] = std::get<std::string>(c.value);
            if (c.column != 2 || c.row > 38 || !std::holds_alternative<double>(c.value)) continue;
            value[c.row] = std::get<double>(c.value);
            ASSERT_TRUE(c.style) << c.row;
            format[c.row] = c.style->numberFormat;
        }
        EXPECT_EQ(format[23 + k.total], k.format) << k.what;
        for (const auto& [row, v] : k.energies) EXPECT_EQ(format[23 + row], k.format) << k.what << " row " << row;
        ExpectGroupsAddUpAsShown(value, format, k.what);
        // The stored figures stay as calculated where the group adds up at
        // some precision; where it adds up at none, each is the figure shown
        // at four, within a last digit of its value, and the total its own
        // rounding (1.0044 + 1.0045 + 1.0045 against 3.0133: the two equal
        // figures keep one figure, so the 1.0044 gives up its digit).
        const bool none = std::string(k.what).find("either") != std::string::npos;
        for (const auto& [row, v] : k.energies) {
            if (!none) {
                EXPECT_NEAR(value[23 + row], v / 1000.0, 1e-6) << k.what;
            } else {
                EXPECT_LE(std::fabs(value[23 + row] - v / 1000.0), 1e-4 + 1e-6) << k.what << " row " << row;
            }
        }
        if (none) {
            EXPECT_DOUBLE_EQ(value[23 + k.total], 3.0133) << k.what;
            EXPECT_EQ(value[23 + 1], value[23 + 2]) << k.what;
        }
        // Rows outside any group, and the powers' heat total that is no sum, keep two.
        EXPECT_EQ(format[23 + 4], "0.00") << k.what;
        for (int row : {4, 5, 7}) EXPECT_EQ(format[row], "0.00") << k.what << " row " << row;
        EXPECT_EQ(label[3], texts.Strings(20820));
    }
    // The heat production, kWh a year: whole kWh where the uses add up to
    // all uses so (the office's 34552 + 1686 + 3000 = 39238), one more
    // decimal where they do not (1 + 1 + 0 against 3).
    struct Heat {
        std::array<float, 4> e;  // all uses, radiators, ventilation, hot water
        const char* format;
    };
    const Heat heat[] = {{{39238.265625f, 34551.953125f, 1686.3098f, 3000.0005f}, "0"}, {{3.0f, 1.4f, 1.4f, 0.2f}, "0.0"}};
    for (const Heat& h : heat) {
        SeriesFigures f;
        f.E2 = h.e;
        f.E3 = h.e;
        for (const SeriesCell& c : SeriesOutputCells(f, 3, 2, texts, ResultUnits{}))
            if (c.column == 2 && c.row >= 42 && c.row <= 50 && std::holds_alternative<double>(c.value)) {
                ASSERT_TRUE(c.style) << c.row;
                EXPECT_EQ(c.style->numberFormat, h.format) << c.row << " " << h.e[0];
            }
    }
}

// Every figure of the output sheets carries a number format: the powers'
// and energies' two decimals where their groups add up so, the heat
// production's produced and bought heat on the whole day's sheet whole kWh
// or the decimals its uses need (rows 42 to 50 were once left General).
TEST(SeriesWorkbook, EveryFigureCellHasTheFiguresFormat) {
    const LanguageTable texts("english.cod");
    SeriesFigures f;
    for (int j = 0; j < 4; ++j) f.E2[static_cast<std::size_t>(j)] = f.E3[static_cast<std::size_t>(j)] = 1234.5678f;
    f.floorArea = 100;
    for (int kind = 1; kind <= 3; ++kind) {
        std::set<int> rows;
        for (const SeriesCell& c : SeriesOutputCells(f, kind, 2, texts, ResultUnits{})) {
            if (c.column != 2 || !std::holds_alternative<double>(c.value)) continue;
            rows.insert(c.row);
            ASSERT_TRUE(c.style.has_value()) << "kind " << kind << " row " << c.row;
            if (c.row <= 38) {
                EXPECT_EQ(c.style->numberFormat, "0.00") << "kind " << kind << " row " << c.row;
            } else {
                EXPECT_FALSE(c.style->numberFormat.empty()) << "kind " << kind << " row " << c.row;
            }
        }
        if (kind == 3) {
            for (int row : {42, 43, 44, 45, 47, 48, 49, 50}) EXPECT_TRUE(rows.count(row)) << row;
        }
    }
}

// A workbook with an input sheet whose column B holds `cells` (row → value).
Bytes InputBook(const std::vector<std::pair<int, std::variant<std::string, double>>>& cells, const fs::path& dir) {
    MapTextTable none;
    KD7module empty;
    const fs::path f = dir / "in.xlsx";
    EXPECT_TRUE(WriteSeriesTemplate(empty, f, none, 1).ok);
    XlsxEditor e = XlsxEditor::Open(f);
    for (int row = 3; row <= 124; ++row) e.Clear("Input data", row, 2);
    for (const auto& [row, v] : cells) {
        if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, 2, *t);
        else e.SetNumber("Input data", row, 2, std::get<double>(v));
    }
    return e.ToBytes();
}

TEST(SeriesWorkbook, ReadingAVariantColumn) {
    test::TempDir tmp;
    KD7module p;
    p.building.Bv_Wall(0, 0) = 55;
    p.building.Bv_Totalyta = 600;
    p.building.Bv_VOLYM = 1500;
    p.loads.Ll_Max_rumstyper = 3;
    // Row 3 empty, row 56 a text: row 60 after it keeps the project's value.
    {
        const XlsxReader book = XlsxReader::FromBytes(InputBook({{12, 7.5}, {56, std::string("many")}, {60, 99.0}}, tmp.path()));
        KD7module q = p;
        const VariantReading r = ReadColumn(q, book, 2, 1);
        EXPECT_EQ(q.building.Bv_Wall(0, 0), 0.0f) << "an empty numeric cell stores 0";
        EXPECT_EQ(q.building.Bv_Window(0, 0), 7.5f);
        EXPECT_EQ(r.stoppedAt, 56);
        EXPECT_EQ(q.building.Bv_VOLYM, 1500.0f);
        EXPECT_EQ(q.building.Bv_Totalyta, 600.0f);
        EXPECT_EQ(q.loads.Ll_Max_rumstyper, 3.0f) << "row 108 was never reached";
    }
}

TEST(SeriesWorkbook, LaterRowsWinAndOneRoomTypeStays) {
    test::TempDir tmp;
    const XlsxReader book = XlsxReader::FromBytes(
        InputBook({{82, 4.0}, {83, 5.0}, {70, std::string("0.35")}, {102, 7.0}, {103, 8.0}, {105, std::string("0.5")},
                   {108, 3.0}, {110, 12.0}, {124, std::string("FILE")}},
                  tmp.path()));
    KD7module q;
    q.loads.Ll_Max_rumstyper = 3;
    const VariantReading r = ReadColumn(q, book, 2, 1);
    EXPECT_EQ(r.stoppedAt, 0);
    EXPECT_EQ(r.heatFile, "FILE");
    EXPECT_EQ(q.ventilation.Bl_FlowSortProject(1, 0), 7);
    EXPECT_EQ(q.ventilation.Bl_FlowSortProject(1, 1), 8);
    EXPECT_EQ(q.ventilation.Bs_FlowTextProject(1, 1), "0.5");
    EXPECT_EQ(q.loads.Ll_Max_rumstyper, 1.0f);
    EXPECT_EQ(q.loads.Lv_Load(1, 1, 1, 1, 1), 12.0f);
    EXPECT_EQ(q.loads.Lv_SamEne(1, 3, 2, 2, 1), 1.0f);
}

TEST(SeriesWorkbook, TemplateShowsTheLastRoomType) {
    MapTextTable none;
    KD7module p;
    p.loads.Ll_Max_rumstyper = 3;
    p.loads.Lv_Load(1, 2, 2, 1, 3) = 17.5f;  // load 2, night, summer, room type 3
    p.loads.Lv_Load(1, 2, 2, 1, 1) = 1.0f;
    std::map<std::pair<int, int>, std::variant<std::monostate, std::string, double>> cells;
    for (const SeriesCell& c : SeriesTemplateCells(p, none, 1)) cells[{c.row, c.column}] = c.value;
    EXPECT_EQ(std::get<double>(cells[{116, 2}]), 17.5);
    EXPECT_EQ(std::get<std::string>(cells[{116, 1}]), "Lv_Load(USERDAY_I,2, night, summer,3)");
    EXPECT_EQ(std::get<std::string>(cells[{124, 2}]), "FILE");
    EXPECT_EQ(std::get<std::string>(cells[{125, 1}]), "END");
}

// The template shows an input as it was typed, not its float's binary
// value spelt out (the review's 0.019999999552965164 for 0.02), and a text
// input that holds a number (the flow exceptions' "4", "0.25") as the number
// it is; reading the column back gives the same inputs, float for float and
// text for text.
TEST(SeriesWorkbook, TheTemplateShowsInputsAsTyped) {
    test::TempDir tmp;
    MapTextTable none;
    KD7module p;
    p.building.Bv_Wall(0, 1) = 0.02f;    // row 7
    p.building.Bv_Wall(0, 2) = 0.2f;     // row 8
    p.building.Bv_Window(0, 0) = 40.3f;  // row 12
    p.ventilation.Bs_FlowTextProject(1, 0) = "4";      // row 69
    p.ventilation.Bs_FlowTextProject(1, 3) = "0.25";   // row 72
    p.ventilation.Bs_FlowTextProject(1, 4) = "0.50";   // row 73: not the form a number reads back as
    p.ventilation.Bs_FlowTextProject(1, 5) = "day";    // row 74
    const fs::path f = tmp.path() / "typed.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(p, f, none, 1).ok);
    const XlsxReader book = XlsxReader::Open(f);
    struct Case {
        int row;
        std::variant<std::string, double> shown;
    };
    const Case cases[] = {{7, 0.02}, {8, 0.2}, {12, 40.3}, {69, 4.0}, {72, 0.25},
                          {73, std::string("0.50")}, {74, std::string("day")}};
    for (const Case& k : cases) {
        const XlsxValue v = book.Cell("Input data", k.row, 2);
        if (const double* want = std::get_if<double>(&k.shown)) {
            ASSERT_TRUE(std::holds_alternative<double>(v)) << k.row;
            EXPECT_EQ(std::get<double>(v), *want) << k.row;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(v)) << k.row;
            EXPECT_EQ(std::get<std::string>(v), std::get<std::string>(k.shown)) << k.row;
        }
    }
    // As the file stores it.
    const std::string sheet = XlsxEditor::Open(f).PartText("xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("<v>0.02</v>"), std::string::npos);
    EXPECT_EQ(sheet.find("0.0199999"), std::string::npos);
    // Read back into another project: the same inputs.
    KD7module q;
    const VariantReading read = ReadColumn(q, book, 2, 1);
    EXPECT_GE(read.rowsRead, 100);
    EXPECT_EQ(q.building.Bv_Wall(0, 1), 0.02f);
    EXPECT_EQ(q.building.Bv_Wall(0, 2), 0.2f);
    EXPECT_EQ(q.building.Bv_Window(0, 0), 40.3f);
    for (int i : {0, 3, 4, 5}) EXPECT_EQ(q.ventilation.Bs_FlowTextProject(1, i), p.ventilation.Bs_FlowTextProject(1, i)) << i;
}

std::map<std::string, std::string> Parts(const fs::path& f) {
    const XlsxEditor e = XlsxEditor::Open(f);
    std::map<std::string, std::string> out;
    for (const std::string& n : e.PartNames()) out[n] = e.PartText(n);
    return out;
}

struct Series : ::testing::Test {
    test::TempDir tmp;
    std::unique_ptr<ProjectSession> s = QuietSession();
    MapTextTable texts;
    fs::path book = tmp.path() / "series.xlsx";

    void SetUp() override {
        ASSERT_TRUE(NewCalculated(*s, KindDwelling));
        texts.SetStrings(2875, "Effekter");
        ASSERT_TRUE(WriteSeriesTemplate(s->project(), book, texts, 1).ok);
        // Variants C..F: column B with the floor area, a wall U-value and the volume changed.
        XlsxEditor e = XlsxEditor::Open(book);
        const XlsxReader r = XlsxReader::Open(book);
        for (int col = 3; col <= 6; ++col)
            for (int row = 3; row <= 124; ++row) {
                const XlsxValue v = r.Cell("Input data", row, 2);
                if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, col, *d);
                else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, col, *t);
            }
        e.SetNumber("Input data", 60, 3, 450);
        e.SetNumber("Input data", 8, 4, 0.9);
        e.SetNumber("Input data", 56, 5, 4000);
        e.SetText("Input data", 8, 6, "x");  // reading stops at row 8: F is B up to row 7
        ASSERT_TRUE(e.AddSheet("Mine"));
        e.SetText("Mine", 1, 1, "keep me");
        e.Save(book);
    }

    SeriesOutcome Run(const std::string& first, const std::string& last, bool total, bool day = false) {
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = first, r.lastColumn = last, r.total = total, r.day = day;
        HeadlessDialogs ui(nullptr, true);
        ParallelOptions o;
        o.threads = 3;
        return RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
    }
};

// Only a heat file a column names and that is not there is told: the
// template's placeholder, an empty row 124 or a file beside the workbook
// are not.
TEST_F(Series, OnlyANamedHeatFileThatIsMissingIsTold) {
    WriteFileAtomic(tmp.path() / "here.heat", std::string_view("x"));
    struct Case {
        const char* row124;
        bool told;
    };
    for (const Case& c : {Case{"FILE", false}, Case{"", false}, Case{"here.heat", false}, Case{"gone.heat", true}}) {
        {
            XlsxEditor e = XlsxEditor::Open(book);
            e.SetText("Input data", 124, 2, c.row124);
            e.Save(book);
        }
        const SeriesOutcome out = Run("B", "B", false);
        ASSERT_TRUE(out.ok) << out.message;
        EXPECT_EQ(out.heatFileMissing, c.told) << "row 124: " << c.row124;
    }
}

TEST_F(Series, EachColumnHoldsItsOwnVariantAndNothingElseChanges) {
    // The program's own note under the powers' head, longer than any label.
    texts.SetStrings(20820, LanguageTable("english.cod").Strings(20820));
    const KD7module before = s->project();
    ASSERT_TRUE(s->WriteCopyTo(tmp.path() / "copy.kd7"));
    const Bytes projectBefore = ReadFileBytes(tmp.path() / "copy.kd7");
    const auto partsBefore = Parts(book);
    const SeriesOutcome out = Run("B", "F", true, true);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.calculated, 5);
    EXPECT_EQ(out.written, 5);
    // Row 124 holds the template's placeholder: no heat file named, none missing.
    EXPECT_FALSE(out.heatFileMissing);
    ASSERT_TRUE(s->WriteCopyTo(tmp.path() / "copy.kd7"));
    EXPECT_EQ(ReadFileBytes(tmp.path() / "copy.kd7"), projectBefore)
        << "the open project is unchanged";

    const XlsxReader after = XlsxReader::Open(book);
    const XlsxReader input = XlsxReader::FromBytes(ReadFileBytes(book));
    std::vector<double> heat;
    for (int col = 2; col <= 6; ++col) {
        SCOPED_TRACE(col);
        // The variant alone: a copy with its column, calculated in a session of its own.
        KD7module alone = before;
        ReadColumn(alone, input, col, 1);
        auto own = QuietSession();
        own->project() = alone;
        ASSERT_TRUE(own->Calculate("alone").ok);
        const SeriesFigures f = SeriesFiguresOf(own->project().results.YearResultSet,
                                                own->project().run.SupplyRun.EnergySupply, own->project().building.Bv_Totalyta,
                                                texts);
        for (int kind : {1, 3})
            for (const SeriesCell& c : SeriesOutputCells(f, kind, col, texts, ResultUnits{})) {
                if (c.column != col || !std::holds_alternative<double>(c.value)) continue;
                const XlsxValue got = after.Cell(SeriesOutputSheet(kind), c.row, col);
                ASSERT_TRUE(std::holds_alternative<double>(got)) << c.row;
                EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(got)), static_cast<float>(std::get<double>(c.value)))
                    << SeriesOutputSheet(kind) << " row " << c.row;
            }
        heat.push_back(std::get<double>(after.Cell("Output Total", 26, col)));  // total heat energy
        // The year's heat production once, on the whole day's sheet: produced
        // heat, then the fuel bought for it, each under a label of its own.
        for (const char* part : {"Output Day", "Output Night"})
            for (int row = 40; row <= 50; ++row)
                EXPECT_TRUE(std::holds_alternative<std::monostate>(after.Cell(part, row, col))) << part << " row " << row;
        const XlsxValue produced = after.Cell("Output Total", 42, col), bought = after.Cell("Output Total", 47, col);
        ASSERT_TRUE(std::holds_alternative<double>(produced) && std::holds_alternative<double>(bought));
        EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(produced)), f.E2[1]);
        EXPECT_FLOAT_EQ(static_cast<float>(std::get<double>(bought)), f.E3[1]);
        EXPECT_NE(after.Cell("Output Total", 42, 1), after.Cell("Output Total", 47, 1));
        EXPECT_EQ(std::get<std::string>(after.Cell("Output Total", 2, 1)), "Effekter [W/m²]");
    }
    // The variants differ where their inputs do; F stopped before its change.
    EXPECT_NE(heat[1], heat[0]);
    EXPECT_GT(heat[2], heat[0]) << "a worse wall U-value needs more heat";
    EXPECT_DOUBLE_EQ(heat[4], heat[0]);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(after.Cell("Output Night", 26, 2)));
    // The output sheets print on A4 one page wide, their setup where a
    // worksheet keeps it (properties first, the page after its margins).
    {
        const XlsxEditor e = XlsxEditor::Open(book);
        for (const char* part : {"xl/worksheets/sheet2.xml", "xl/worksheets/sheet3.xml"}) {
            pugi::xml_document x;
            const std::string text = e.PartText(part);
            ASSERT_TRUE(x.load_buffer(text.data(), text.size())) << part;
            const pugi::xml_node ws = x.document_element();
            EXPECT_STREQ(ws.first_child().name(), "sheetPr") << part;
            EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1") << part;
            const pugi::xml_node setup = ws.child("pageSetup");
            EXPECT_STREQ(setup.attribute("paperSize").value(), "9") << part;
            EXPECT_STREQ(setup.attribute("fitToWidth").value(), "1") << part;
            EXPECT_STREQ(setup.attribute("fitToHeight").value(), "0") << part;
            // The row names' column as wide as its longest name.
            const pugi::xml_node first = ws.child("cols").find_child_by_attribute("col", "min", "1");
            ASSERT_TRUE(first) << part;
            EXPECT_STREQ(first.attribute("max").value(), "1") << part;
            // The template's sheets: the input, then the whole day's output, then the day part's.
            std::size_t longest = 0;
            for (int row = 1; row <= 55; ++row) {
                if (row == 3) continue;  // the note, which wraps within the column (below)
                const XlsxValue name = after.Cell(std::string(part).ends_with("2.xml") ? "Output Total" : "Output Day", row, 1);
                if (const auto* t = std::get_if<std::string>(&name)) longest = std::max(longest, CharCount(*t));
            }
            EXPECT_GT(longest, 10u) << part;
            EXPECT_GE(first.attribute("width").as_double(), static_cast<double>(longest)) << part;
            EXPECT_EQ(ws.child("cols").next_sibling(), ws.child("sheetData")) << part;
            // The note under the powers' head, longer than the labels'
            // column, wraps within it in a row as high as its lines: it
            // prints inside the page, not past the figures' last column.
            {
                const XlsxValue note = after.Cell(std::string(part).ends_with("2.xml") ? "Output Total" : "Output Day", 3, 1);
                ASSERT_TRUE(std::holds_alternative<std::string>(note)) << part;
                const double width = first.attribute("width").as_double();
                const double chars = static_cast<double>(CharCount(std::get<std::string>(note)));
                ASSERT_GT(chars, width) << part << ": the note fits its column anyway";
                const pugi::xml_node row3 = ws.child("sheetData").find_child_by_attribute("row", "r", "3");
                ASSERT_TRUE(row3) << part;
                EXPECT_STREQ(row3.attribute("customHeight").value(), "1") << part;
                EXPECT_GE(row3.attribute("ht").as_double(), 15.0 * std::ceil(chars / width)) << part;
                const pugi::xml_node a3 = row3.find_child_by_attribute("c", "r", "A3");
                ASSERT_TRUE(a3) << part;
                pugi::xml_document styles;
                const std::string stylesText = e.PartText("xl/styles.xml");
                ASSERT_TRUE(styles.load_buffer(stylesText.data(), stylesText.size()));
                pugi::xml_node xf = styles.document_element().child("cellXfs").first_child();
                for (int n = a3.attribute("s").as_int(); n > 0 && xf; --n) xf = xf.next_sibling("xf");
                ASSERT_TRUE(xf) << part;
                EXPECT_STREQ(xf.child("alignment").attribute("wrapText").value(), "1") << part;
            }
            if (const pugi::xml_node margins = ws.child("pageMargins")) {
                EXPECT_EQ(margins.next_sibling(), setup) << part;
            }
        }
    }

    // The figures show two decimals, not every digit a float has (a group
    // whose parts add up to its total one or two more, checked below); the
    // powers' heat total, heat recovery, electricity total and cooling total
    // and the energies' head are bold: as a spreadsheet program reads the
    // parts of the saved workbook.
    {
        const XlsxEditor e = XlsxEditor::Open(book);
        const std::string styles = e.PartText("xl/styles.xml");
        const std::pair<const char*, const char*> sheets[] = {{"xl/worksheets/sheet2.xml", "Output Total"},
                                                              {"xl/worksheets/sheet3.xml", "Output Day"}};
        for (const auto& [part, name] : sheets) {
            const std::string sheet = e.PartText(part);
            for (int col = 2; col <= 6; ++col) {
                std::map<int, std::string> format;
                for (int row = 4; row <= 38; ++row) {
                    if (row >= 20 && row <= 22) continue;
                    const bool bold = row == 7 || row == 8 || row == 15 || row == 18;
                    const std::string at = ColText(col) + std::to_string(row);
                    const test::ShownStyle shown = test::StyleShown(sheet, styles, at);
                    EXPECT_TRUE(shown.numberFormat == "0.00" || shown.numberFormat == "0.000" ||
                                shown.numberFormat == "0.0000")
                        << part << " " << at << " " << shown.numberFormat;
                    EXPECT_EQ(shown, (test::ShownStyle{shown.numberFormat, bold, true, true})) << part << " " << at;
                    format[row] = shown.numberFormat;
                }
                std::map<int, double> value;
                for (int row = 4; row <= 38; ++row)
                    if (const XlsxValue v = after.Cell(name, row, col); std::holds_alternative<double>(v))
                        value[row] = std::get<double>(v);
                ExpectGroupsAddUpAsShown(value, format, std::string(name) + " " + ColText(col));
            }
            EXPECT_TRUE(test::StyleShown(sheet, styles, "A21").bold) << part;
            for (const char* plain : {"A2", "A7", "A23", "B2"})
                EXPECT_FALSE(test::StyleShown(sheet, styles, plain).bold) << part << " " << plain;
        }
    }

    const auto partsAfter = Parts(book);
    for (const auto& [name, text] : partsBefore) {
        const bool output = name == "xl/worksheets/sheet2.xml" || name == "xl/worksheets/sheet3.xml";
        if (name == "xl/styles.xml") {
            // Only added to: the entries there were keep their numbers.
            for (const char* list : {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs", "cellStyles"}) {
                const auto was = test::StyleEntries(text, list), is = test::StyleEntries(partsAfter.at(name), list);
                ASSERT_GE(is.size(), was.size()) << list;
                EXPECT_TRUE(std::equal(was.begin(), was.end(), is.begin())) << list;
            }
        } else if (!output) {
            EXPECT_EQ(partsAfter.at(name), text) << name << " changed";
        }
    }
    EXPECT_EQ(partsAfter.size(), partsBefore.size());
    EXPECT_EQ(std::get<std::string>(after.Cell("Mine", 1, 1)), "keep me");
}

// The template's input sheet prints on A4 one page wide, its descriptions and
// units in columns as wide as their longest text (at the default width the
// values in B cut "Facade Wall area (incl. windows) South").
TEST_F(Series, TheTemplatesInputSheetKeepsItsTextsWhole) {
    const fs::path fresh = tmp.path() / "widths.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(s->project(), fresh, texts, 1).ok);
    const XlsxReader r = XlsxReader::Open(fresh);
    const XlsxEditor e = XlsxEditor::Open(fresh);
    pugi::xml_document x;
    const std::string text = e.PartText("xl/worksheets/sheet1.xml");
    ASSERT_TRUE(x.load_buffer(text.data(), text.size()));
    const pugi::xml_node ws = x.document_element();
    EXPECT_STREQ(ws.child("sheetPr").child("pageSetUpPr").attribute("fitToPage").value(), "1");
    EXPECT_STREQ(ws.child("pageSetup").attribute("paperSize").value(), "9");
    EXPECT_STREQ(ws.child("pageSetup").attribute("fitToWidth").value(), "1");
    for (int column : {1, 3}) {
        std::size_t longest = 0;
        for (int row = 1; row <= 125; ++row) {
            const XlsxValue v = r.Cell("Input data", row, column);
            if (const auto* t = std::get_if<std::string>(&v)) longest = std::max(longest, CharCount(*t));
        }
        EXPECT_GT(longest, column == 1 ? 30u : 3u) << column;
        const pugi::xml_node col = ws.child("cols").find_child_by_attribute("col", "min", std::to_string(column).c_str());
        ASSERT_TRUE(col) << column;
        EXPECT_GE(col.attribute("width").as_double(), static_cast<double>(longest)) << column;
    }
}

// The template's unit column is no variant: a range over it calculates and
// counts only the variants; each output column is headed by its variant's
// name.
TEST_F(Series, TheUnitColumnIsNoVariantAndEachOutputColumnIsNamed) {
    const fs::path fresh = tmp.path() / "fresh.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(s->project(), fresh, texts, 1).ok);
    {
        XlsxEditor e = XlsxEditor::Open(fresh);
        e.SetText("Input data", 1, 2, "Base case");
        e.Save(fresh);
    }
    ASSERT_EQ(std::get<std::string>(XlsxReader::Open(fresh).Cell("Input data", 3, 3)), "m²") << "C holds the units";
    book = fresh;
    const SeriesOutcome out = Run("B", "C", true);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.calculated, 1);
    EXPECT_EQ(out.written, 1);
    EXPECT_EQ(out.notVariants, std::vector<int>{3});
    ASSERT_EQ(out.variants.size(), 1u);
    EXPECT_EQ(out.variants[0].name, "Base case");
    const XlsxReader r = XlsxReader::Open(fresh);
    EXPECT_EQ(std::get<std::string>(r.Cell("Output Total", 1, 2)), "Base case");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("Output Total", 1, 3)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(r.Cell("Output Total", 26, 3))) << "nothing for the units";
    // The fixture's columns C..F are variants (their inputs are numbers),
    // named by their letters.
    book = tmp.path() / "series.xlsx";
    const SeriesOutcome all = Run("B", "F", true);
    ASSERT_EQ(all.variants.size(), 5u);
    EXPECT_EQ(all.variants[1].name, "C");
    EXPECT_EQ(std::get<std::string>(XlsxReader::Open(book).Cell("Output Total", 1, 4)), "D");
}

// A worker's project is made the base again between columns by putting
// back only the values a column's reading may write: after any column, even
// one that changes every row or stops part-way, and for either user-day
// type, that gives the base's project file byte for byte, and every slice
// the reset check compares equals the base's.
TEST_F(Series, AColumnsValuesPutBackMakeTheBaseAgain) {
    {
        // G: every input row changed (0.5 is within every row's bounds).
        XlsxEditor e = XlsxEditor::Open(book);
        for (int row = 3; row <= 123; ++row) e.SetNumber("Input data", row, 7, 0.5);
        e.SetText("Input data", 124, 7, "heat.txt");
        e.Save(book);
    }
    // Room types and summing factors a reading overwrites, unlike the new
    // dwelling's own.
    KD7module base = s->project();
    base.loads.Ll_Max_rumstyper = 3;
    for (int u = 1; u <= 2; ++u)
        for (int j = 1; j <= 3; ++j)
            for (int a = 1; a <= 2; ++a)
                for (int b = 1; b <= 2; ++b) base.loads.Lv_SamEne(u, j, a, b, 1) = 0.5f, base.loads.Lv_SamEff(u, j, a, b, 1) = 0.25f;
    auto fileOf = [&](const KD7module& p) {
        auto own = QuietSession();
        own->project() = p;
        EXPECT_TRUE(own->WriteCopyTo(tmp.path() / "copy.kd7"));
        return ReadFileBytes(tmp.path() / "copy.kd7");
    };
    const Bytes wanted = fileOf(base);
    const XlsxReader input = XlsxReader::Open(book);
    for (int userDay : {1, 2})
        for (int col = 3; col <= 7; ++col) {
            SCOPED_TRACE(testing::Message() << "user day " << userDay << ", column " << col);
            KD7module copy = base;
            ReadColumn(copy, input, col, userDay);
            if (col != 6) { EXPECT_NE(fileOf(copy), wanted) << "the column changes the project"; }
            ResetColumn(copy, base, userDay);
            EXPECT_EQ(fileOf(copy), wanted);
            EXPECT_NO_THROW(CheckResetToBase(copy, base));
        }
}

TEST_F(Series, NothingWrittenWhenNothingIsAsked) {
    const Bytes before = ReadFileBytes(book);
    const SeriesOutcome backwards = Run("F", "B", true);
    EXPECT_TRUE(backwards.ok);
    EXPECT_EQ(backwards.calculated, 0);
    const SeriesOutcome noSheet = Run("B", "C", false);
    EXPECT_TRUE(noSheet.ok);
    EXPECT_EQ(noSheet.calculated, 2);
    EXPECT_EQ(noSheet.written, 0);
    EXPECT_EQ(ReadFileBytes(book), before);
}

// A range beyond the columns the input sheet uses is refused before anything
// is calculated (a mistyped B:XFE would be thousands of empty variants); an
// empty column inside the range is no variant (its empty cells would be a
// building of no floor area, a division by zero).
TEST_F(Series, BeyondTheUsedColumnsIsRefusedAndAnEmptyColumnIsSkipped) {
    texts.SetStrings(15250, "columns %1 beyond %2");
    const Bytes before = ReadFileBytes(book);
    for (const auto& [first, last] : {std::pair{"B", "G"}, std::pair{"B", "XFE"}, std::pair{"H", "Z"}}) {
        const SeriesOutcome out = Run(first, last, true);
        EXPECT_FALSE(out.ok) << last;
        EXPECT_EQ(out.calculated, 0) << last;
        EXPECT_EQ(out.message, std::string("columns ") + first + ":" + last + " beyond F");
        EXPECT_EQ(ReadFileBytes(book), before) << "nothing written";
    }
    {
        XlsxEditor e = XlsxEditor::Open(book);
        for (int row = 1; row <= 125; ++row) e.Clear("Input data", row, 4);
        e.Save(book);
    }
    const SeriesOutcome out = Run("B", "F", true);
    ASSERT_TRUE(out.ok) << out.message;
    EXPECT_EQ(out.calculated, 4);
    EXPECT_EQ(out.notVariants, std::vector<int>{4});
    std::vector<int> columns;
    for (const SeriesVariant& v : out.variants) columns.push_back(v.column);
    EXPECT_EQ(columns, (std::vector<int>{2, 3, 5, 6}));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(XlsxReader::Open(book).Cell("Output Total", 26, 4)));
}

// A refused run's message carries the series' title in the run's language,
// and the built-in one without a language.
TEST_F(Series, ARefusedRunIsToldUnderTheTitleInTheRunsLanguage) {
    for (const auto& [title, shown] : {std::pair{"", "[Multi runs] "}, std::pair{"Serieberäkningar", "[Serieberäkningar] "}}) {
        texts.SetStrings(12849, title);
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        HeadlessDialogs ui(out, false);
        SeriesRequest r;
        r.workbook = book;
        r.firstColumn = "B", r.lastColumn = "XFE", r.total = true;
        const SeriesOutcome o = RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), {});
        EXPECT_FALSE(o.ok);
        std::rewind(out);
        std::string said;
        for (int c; (c = std::fgetc(out)) != EOF;) said.push_back(static_cast<char>(c));
        std::fclose(out);
        EXPECT_EQ(said.rfind(shown, 0), 0u) << said;
    }
}

// Each column's cells are checked where the column is calculated: with bad
// cells in several columns the first of them is told, however many workers
// run and whichever finds its bad cell first, nothing is counted as
// calculated and the workbook stays as it was.
TEST_F(Series, TheFirstBadColumnIsToldAndNothingIsWritten) {
    texts.SetStrings(15022, "column %1 row %2 out of bounds");
    texts.SetStrings(15023, "column %1 row %2 negative");
    struct Case {
        std::vector<std::pair<int, int>> bad;  // (column, row) made negative
        const char* said;
    };
    const Case cases[] = {
        {{{4, 3}, {6, 3}}, "column D row 3 negative"},
        {{{6, 8}}, "column F row 8 out of bounds"},  // after every sound variant (F's text is later)
        {{{5, 60}, {3, 24}}, "column C row 24 out of bounds"},
    };
    const Bytes fixture = ReadFileBytes(book);
    for (const Case& c : cases) {
        WriteFileAtomic(book, fixture);
        {
            XlsxEditor e = XlsxEditor::Open(book);
            for (const auto& [col, row] : c.bad) e.SetNumber("Input data", row, col, -1);
            e.Save(book);
        }
        const Bytes before = ReadFileBytes(book);
        for (unsigned threads : {1u, 3u, 8u})
            for (bool stopButton : {false, true}) {
                SCOPED_TRACE(std::string(c.said) + ", threads " + std::to_string(threads) + (stopButton ? ", stop" : ""));
                SeriesRequest r;
                r.workbook = book;
                r.firstColumn = "B", r.lastColumn = "F", r.total = true;
                HeadlessDialogs ui(nullptr, true);
                std::atomic<bool> stop{false};
                ParallelOptions o;
                o.threads = threads;
                if (stopButton) o.stopFlag = &stop;
                const SeriesOutcome out =
                    RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
                EXPECT_FALSE(out.ok);
                EXPECT_TRUE(out.badCell);
                EXPECT_EQ(out.message, c.said);
                EXPECT_EQ(out.calculated, 0);
                EXPECT_EQ(out.written, 0);
                EXPECT_TRUE(out.variants.empty());
                EXPECT_FALSE(out.heatFileMissing) << "nothing told of a run that is refused";
                EXPECT_EQ(ReadFileBytes(book), before);
            }
    }
}

TEST_F(Series, AWorkbookThatIsNoneIsRefusedAndKept) {
    const fs::path bad = tmp.path() / "old.xls";
    const std::string compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 13);
    WriteFileAtomic(bad, compound);
    SeriesRequest r;
    r.workbook = bad;
    r.total = true;
    HeadlessDialogs ui(nullptr, true);
    const SeriesOutcome out =
        RunSeries(s->project(), r, texts, ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()));
    EXPECT_FALSE(out.ok);
    EXPECT_NE(out.message.find(".xlsx"), std::string::npos) << out.message;
    EXPECT_EQ(ReadFileText(bad), compound);
    EXPECT_FALSE(WriteSeriesTemplate(s->project(), bad, texts, 1).ok);
    EXPECT_EQ(ReadFileText(bad), compound);
}

// A language file as the table the series reads its texts from.
struct LanguageOf final : TextTable {
    explicit LanguageOf(Texts t) : texts(std::move(t)) {}
    std::string Strings(int n) const override {
        const std::string t = texts(n);
        return t.empty() ? "<" + std::to_string(n) + ">" : t;
    }
    void SetStrings(int, std::string) override {}
    Texts texts;
};

// The input sheet's own row labels are in the template's language: a Swedish
// template holds none of the English ones and the reverse.
TEST(SeriesWorkbook, TheTemplatesRowLabelsAreInItsLanguage) {
    const std::vector<std::pair<int, std::string>> english = {
        {62, "Attic"}, {67, "Hyg exist"}, {69, "FlowExcData(0)"}, {81, "FlowExcData(12)"}, {82, "FlowExcSort(0)"}, {94, "FlowExcSort(12)"}};
    const std::vector<std::pair<int, std::string>> swedish = {
        {62, "Vind"}, {67, "Hygienflöde finns"}, {69, "Flödesundantag data(0)"}, {81, "Flödesundantag data(12)"},
        {82, "Flödesundantag typ(0)"}, {94, "Flödesundantag typ(12)"}};
    const KD7module p;
    for (const auto& [t, own, other, shown] :
         {std::tuple{&EnglishTexts(), &english, &swedish, ShownLanguage::English},
          std::tuple{&SwedishTexts(), &swedish, &english, ShownLanguage::Swedish}}) {
        SCOPED_TRACE(shown == ShownLanguage::English ? "English" : "Swedish");
        std::map<int, std::string> labels;
        for (const SeriesCell& c : SeriesTemplateCells(p, LanguageOf(*t), 1))
            if (const auto* text = std::get_if<std::string>(&c.value); text && c.column == 1) labels[c.row] = *text;
        for (const auto& [row, label] : *own) EXPECT_EQ(labels[row], label) << row;
        for (const auto& [row, label] : labels) {
            for (const auto& [r, foreign] : *other) EXPECT_NE(label, foreign) << row;
        }
        for (int row : {62, 67, 69, 82}) EXPECT_EQ(ForeignWords(labels[row], shown, {}), std::vector<std::string>{}) << row;
    }
}

// Each input row names the unit of what it holds: the roof windows'
// U-value in W/m²·°C as the facade windows' (it said "-"), the indoor
// temperatures in °C (they said "-"), the dimensionless ones "-".
TEST(SeriesWorkbook, EveryInputRowNamesItsUnit) {
    const struct {
        int row;
        const char* unit;
    } cases[] = {{24, "W/m²·°C"}, {38, "W/m²·°C"}, {44, "W/m²·°C"}, {46, "W/m²·°C"}, {47, "°C"},
                 {64, "°C"},      {65, "°C"},      {66, "°C"},      {41, "-"},       {20, "-"}};
    const KD7module p;
    for (const auto* t : {&EnglishTexts(), &SwedishTexts()}) {
        std::map<int, std::string> units;
        for (const SeriesCell& c : SeriesTemplateCells(p, LanguageOf(*t), 1))
            if (const auto* text = std::get_if<std::string>(&c.value); text && c.column == 3) units[c.row] = *text;
        for (const auto& c : cases) EXPECT_EQ(units[c.row], c.unit) << c.row;
    }
}

// A variant reads by row, whatever the labels in column A: a workbook made
// before the labels followed the language, or in the other language, reads
// the same values and is not refused.
TEST(SeriesWorkbook, AWorkbookWithOlderOrOtherLanguageLabelsStillReads) {
    test::TempDir tmp;
    KD7module p;
    p.ventilation.Bv_HygienExist(1) = 0;
    const struct {
        const char* what;
        const Texts* made;
        bool oldLabels;
    } cases[] = {{"Swedish with the older English labels", &SwedishTexts(), true},
                 {"Swedish", &SwedishTexts(), false},
                 {"English", &EnglishTexts(), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path f = tmp.path() / "older.xlsx";
        ASSERT_TRUE(WriteSeriesTemplate(p, f, LanguageOf(*c.made), 1).ok);
        XlsxEditor e = XlsxEditor::Open(f);
        if (c.oldLabels) {
            e.SetText("Input data", 62, 1, "Attic");
            e.SetText("Input data", 67, 1, "Hyg exist");
            for (int i = 0; i <= 12; ++i) {
                e.SetText("Input data", 69 + i, 1, "FlowExcData(" + std::to_string(i) + ")");
                e.SetText("Input data", 82 + i, 1, "FlowExcSort(" + std::to_string(i) + ")");
            }
        }
        e.SetNumber("Input data", 67, 2, 1);
        e.SetText("Input data", 71, 2, "0.4");
        e.SetNumber("Input data", 84, 2, 3);
        e.Save(f);
        const XlsxReader book = XlsxReader::Open(f);
        for (const Texts* reading : {&SwedishTexts(), &EnglishTexts()})
            EXPECT_EQ(ColumnFault(p, book, 2, 1, LanguageOf(*reading)), std::nullopt);
        KD7module q = p;
        const VariantReading r = ReadColumn(q, book, 2, 1);
        EXPECT_EQ(r.stoppedAt, 0);
        EXPECT_EQ(q.ventilation.Bv_HygienExist(1), 1);
        EXPECT_EQ(q.ventilation.Bs_FlowTextProject(1, 2), "0.4");
        EXPECT_EQ(q.ventilation.Bl_FlowSortProject(1, 2), 3);
    }
}

// Why a workbook cannot be read is said in the series' language.
TEST_F(Series, AWorkbookThatCannotBeReadIsToldInTheSeriesLanguage) {
    WriteFileAtomic(tmp.path() / "old.xls", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 rest", 13));
    fs::create_directories(tmp.path() / "folder.xlsx");
    const struct {
        const char* file;
        const char* english;
        const char* swedish;
    } cases[] = {
        {"missing.xlsx", "The workbook cannot be read: The file or its folder does not exist.",
         "Arbetsboken kan inte läsas: Filen eller dess mapp finns inte."},
        {"folder.xlsx", "The workbook cannot be read: It is not a regular file", "Arbetsboken kan inte läsas: Det är ingen vanlig fil"},
        {"old.xls", "A binary .xls workbook cannot be used", "En binär .xls-arbetsbok kan inte användas"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        auto say = [&](const Texts& t) {
            SeriesRequest r;
            r.workbook = tmp.path() / c.file;
            r.total = true;
            HeadlessDialogs ui(nullptr, true);
            const SeriesOutcome out = RunSeries(s->project(), r, LanguageOf(t), ResultUnits{}, 1, ui,
                                                HeadlessJobSessions(QuietOptions()));
            EXPECT_FALSE(out.ok);
            return out.message;
        };
        ExpectSaidInBothLanguages(say, c.english, c.swedish);
    }
}

// The series' refusals of a workbook it can read are said in its language:
// columns that are no column letters, a sheet the run needs that is gone,
// and a run stopped before its first column.
TEST_F(Series, ARefusedSeriesIsToldInTheSeriesLanguage) {
    auto renamed = [&](const char* from, const char* to) {
        const fs::path f = tmp.path() / (std::string(to) + ".xlsx");
        XlsxEditor e = XlsxEditor::Open(book);
        EXPECT_TRUE(e.RenameSheet(from, to));
        e.Save(f);
        return f;
    };
    const fs::path noInput = renamed("Input data", "Indata"), noDay = renamed("Output Day", "Dag");
    const struct {
        fs::path workbook;
        const char* first;
        const char* last;
        bool stopped;
        const char* english;
        const char* swedish;
    } cases[] = {
        {book, "1", "C", false, "\"1\" is no column of the workbook", "\"1\" är ingen kolumn i arbetsboken"},
        {book, "B", "C3", false, "\"C3\" is no column of the workbook", "\"C3\" är ingen kolumn i arbetsboken"},
        {noInput, "B", "C", false, "The workbook has no sheet \"Input data\"", "Arbetsboken har inget blad \"Input data\""},
        {noDay, "B", "C", false, "The workbook has no sheet \"Output Day\"", "Arbetsboken har inget blad \"Output Day\""},
        {book, "B", "C", true, "The series was stopped before column B", "Serien stoppades före kolumn B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        const Bytes before = ReadFileBytes(c.workbook);
        auto say = [&](const Texts& t) {
            SeriesRequest r;
            r.workbook = c.workbook;
            r.firstColumn = c.first, r.lastColumn = c.last, r.total = true, r.day = true;
            HeadlessDialogs ui(nullptr, true);
            std::atomic<bool> stop{c.stopped};
            ParallelOptions o;
            o.stopFlag = &stop;
            const SeriesOutcome out =
                RunSeries(s->project(), r, LanguageOf(t), ResultUnits{}, 1, ui, HeadlessJobSessions(QuietOptions()), o);
            EXPECT_FALSE(out.ok);
            EXPECT_EQ(out.written, 0);
            return out.message;
        };
        ExpectSaidInBothLanguages(say, c.english, c.swedish, {"Input data", "Output Day"});
        EXPECT_EQ(ReadFileBytes(c.workbook), before) << "nothing written";
    }
}

TEST(XlsxEditor, CellsGoInOrderAndSheetsAreAdded) {
    test::TempDir tmp;
    MapTextTable none;
    KD7module p;
    const fs::path f = tmp.path() / "t.xlsx";
    ASSERT_TRUE(WriteSeriesTemplate(p, f, none, 1).ok);
    XlsxEditor e = XlsxEditor::Open(f);
    EXPECT_EQ(e.SheetNames(), (std::vector<std::string>{"Input data", "Output Total", "Output Day", "Output Night"}));
    e.SetNumber("Output Day", 5, 27, 1.5);
    e.SetNumber("Output Day", 5, 3, 2.5);
    e.SetText("Output Day", 1, 27, "AA1");
    e.Clear("Output Day", 9, 9);
    EXPECT_THROW(e.SetNumber("Nope", 1, 1, 1), FileError);
    const XlsxReader r = XlsxReader::FromBytes(e.ToBytes());
    EXPECT_EQ(std::get<double>(r.Cell("Output Day", "AA5")), 1.5);
    EXPECT_EQ(std::get<double>(r.Cell("Output Day", "C5")), 2.5);
    EXPECT_EQ(std::get<std::string>(r.Cell("Output Day", "AA1")), "AA1");
    EXPECT_EQ(ColumnLetters(27), "AA");
    EXPECT_THROW(XlsxEditor::FromBytes(Bytes{'P', 'K', 3, 4}), FileError);
}

// A user's series through kd7calc: template, variants, run.
TEST(SeriesKd7calc, TemplateAndRunFromTheCommandLine) {
    test::TempDir tmp;
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    auto run = [&](const std::string& args, std::string* out = nullptr) {
        const fs::path o = tmp.path() / "out.txt";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args + " > '" +
                                o.string() + "' 2> '" + (tmp.path() / "err.txt").string() + "'";
        const int rc = std::system(cmd.c_str());
        if (out) *out = ReadFileText(o) + ReadFileText(tmp.path() / "err.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    };
    ASSERT_EQ(run("--new dwelling --save p.kd7"), 0);
    const Bytes project = ReadFileBytes(tmp.path() / "p.kd7");
    std::string out;
    ASSERT_EQ(run("p.kd7 --series-template s.xlsx", &out), 0) << out;
    {
        XlsxEditor e = XlsxEditor::Open(tmp.path() / "s.xlsx");
        const XlsxReader r = XlsxReader::Open(tmp.path() / "s.xlsx");
        for (int row = 3; row <= 124; ++row) {
            const XlsxValue v = r.Cell("Input data", row, 2);
            if (const double* d = std::get_if<double>(&v)) e.SetNumber("Input data", row, 3, *d);
            else if (const auto* t = std::get_if<std::string>(&v)) e.SetText("Input data", row, 3, *t);
        }
        e.SetNumber("Input data", 8, 3, 1.2);
        e.SetText("Input data", 124, 3, "gone.heat");  // a heat file that is not there
        e.Save(tmp.path() / "s.xlsx");
    }
    ASSERT_EQ(run("p.kd7 --series s.xlsx --series-columns B:C --series-output total", &out), 0) << out;
    EXPECT_NE(out.find("2 variants calculated, 2 written"), std::string::npos) << out;
    EXPECT_NE(out.find("Cannot find the heat file!"), std::string::npos) << out;
    // The run's notices in the language of --language.
    ASSERT_EQ(run("p.kd7 --language sv --series s.xlsx --series-columns B:C --series-output total", &out), 0) << out;
    EXPECT_NE(out.find("Hittar inte värmefilen!"), std::string::npos) << out;
    EXPECT_EQ(ForeignWords(out, ShownLanguage::Swedish, {"p.kd7", "s.xlsx"}), std::vector<std::string>{}) << out;
    const XlsxReader r = XlsxReader::Open(tmp.path() / "s.xlsx");
    const double b = std::get<double>(r.Cell("Output Total", 26, 2)), c = std::get<double>(r.Cell("Output Total", 26, 3));
    EXPECT_GT(c, b) << "column C's worse wall needs more heat";
    // The heat production rows are the run's: the whole day (row 45) is the
    // sum of radiators, supply air and hot water, and more for the worse wall.
    for (int col : {2, 3}) {
        auto at = [&](int row) { return std::get<double>(r.Cell("Output Total", row, col)); };
        EXPECT_GT(at(42), 0) << col;
        EXPECT_NEAR(at(42) + at(43) + at(44), at(45), 1e-3 * at(45)) << col;
    }
    EXPECT_GT(std::get<double>(r.Cell("Output Total", 45, 3)), std::get<double>(r.Cell("Output Total", 45, 2)));
    EXPECT_EQ(ReadFileBytes(tmp.path() / "p.kd7"), project) << "the project file is not touched";
    // As JSON: each variant column with its name and figures, the heat
    // production as the output sheet holds it (row 45 the whole day in kWh).
    std::string json;
    ASSERT_EQ(run("--json p.kd7 --series s.xlsx --series-columns B:C --series-output total", &json), 0) << json;
    json = ReadFileText(tmp.path() / "out.txt");
    EXPECT_EQ(json.find('\n'), json.size() - 1) << "one document: " << json;
    const std::size_t series = json.find("\"series\":{");
    ASSERT_NE(series, std::string::npos) << json;
    EXPECT_NE(json.find("\"calculated\":2,\"written\":2", series), std::string::npos) << json;
    const XlsxReader again = XlsxReader::Open(tmp.path() / "s.xlsx");
    for (const char* col : {"B", "C"}) {
        const std::size_t v = json.find("{\"column\":\"" + std::string(col) + "\",\"name\":\"" + col + "\"", series);
        ASSERT_NE(v, std::string::npos) << col << json;
        const std::size_t total = json.find("\"total\":", json.find("\"heat_production_kwh\":", v));
        EXPECT_NEAR(std::strtod(json.c_str() + total + 8, nullptr),
                    std::get<double>(again.Cell("Output Total", 45, ColNr(col))), 0.5)
            << col;
        EXPECT_EQ(std::get<std::string>(again.Cell("Output Total", 1, ColNr(col))), col) << "the column is named";
    }
    EXPECT_EQ(ReadFileBytes(tmp.path() / "p.kd7"), project) << "the project file is not touched";
    EXPECT_EQ(run("p.kd7 --series-columns B:C"), 1) << "the columns go with --series";
    EXPECT_NE(run("p.kd7 --series nosuch.xlsx --series-output total"), 0);
}

}  // namespace
