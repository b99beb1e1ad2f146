// kd7calc as a user calls it for the spreadsheet export: a project workbook
// collecting two runs, with the project copies beside the project file.
#include "TempDir.h"

#include "base/NumberFormats.h"
#include "output/spreadsheet/ExcelResults.h"
#include "platform/AtomicFile.h"
#include "platform/XlsxReader.h"
#include "platform/ZipPackage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <sstream>
#include <string>
#include <string_view>
#include <sys/wait.h>

namespace {

namespace fs = std::filesystem;

struct Kd7calcSpreadsheet : ::testing::Test {
    kd7::test::TempDir tmp;
    std::string err;
    int Run(const std::string& args) {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + args +
                                " > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        err = kd7::ReadFileText(tmp / "err.txt");
        return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    }
};

double Number(const kd7::XlsxReader& r, int row, int column) {
    const auto v = r.Cell(row, column);
    const double* d = std::get_if<double>(&v);
    return d ? *d : -1e30;
}
std::string Text(const kd7::XlsxReader& r, int row, int column) {
    const auto v = r.Cell(row, column);
    const std::string* s = std::get_if<std::string>(&v);
    return s ? *s : std::string();
}

// The decimals each number cell of the first sheet shows, as a spreadsheet
// program reads its number format: the cell's style (s) in the styles'
// cell formats, its format code ("0.00": two); -1 for no fixed decimals.
std::map<std::pair<int, int>, int> CellDecimals(const fs::path& file) {
    const auto parts = kd7::ReadPackageParts(kd7::ReadFileBytes(file, 64u << 20),
                                             [](kd7::TextPiece, const std::string& part) {
                                                 throw std::runtime_error("package part " + part);
                                             });
    std::string styles, sheet;
    for (const auto& [name, bytes] : parts) {
        if (name == "xl/styles.xml") styles = bytes;
        if (name == "xl/worksheets/sheet1.xml") sheet = bytes;
    }
    auto attribute = [](std::string_view tag, std::string_view name) -> std::string {
        const std::string key = " " + std::string(name) + "=\"";
        const std::size_t at = tag.find(key);
        if (at == std::string_view::npos) return {};
        const std::size_t end = tag.find('"', at + key.size());
        return std::string(tag.substr(at + key.size(), end - at - key.size()));
    };
    auto tags = [](std::string_view text, std::string_view open, std::size_t from, std::size_t to) {
        std::vector<std::string_view> out;
        for (std::size_t at = text.find(open, from); at < to && at != std::string_view::npos; at = text.find(open, at + 1))
            out.push_back(text.substr(at, text.find('>', at) - at));
        return out;
    };
    // Built-in formats: 1 is "0", 2 "0.00"; the others the file defines.
    std::map<int, int> formatDecimals{{1, 0}, {2, 2}};
    for (std::string_view f : tags(styles, "<numFmt ", 0, styles.size())) {
        const std::string code = attribute(f, "formatCode");
        const std::size_t dot = code.find('.');
        formatDecimals[std::stoi(attribute(f, "numFmtId"))] =
            dot == std::string::npos ? 0 : static_cast<int>(code.find_first_not_of('0', dot + 1) == std::string::npos
                                                                 ? code.size() - dot - 1
                                                                 : code.find_first_not_of('0', dot + 1) - dot - 1);
    }
    const std::size_t xfs = styles.find("<cellXfs"), xfsEnd = styles.find("</cellXfs>");
    std::vector<int> styleDecimals;
    for (std::string_view xf : tags(styles, "<xf ", xfs, xfsEnd)) {
        const auto it = formatDecimals.find(std::stoi(attribute(xf, "numFmtId")));
        styleDecimals.push_back(it == formatDecimals.end() ? -1 : it->second);
    }
    std::map<std::pair<int, int>, int> out;
    for (std::string_view c : tags(sheet, "<c ", 0, sheet.size())) {
        const std::string style = attribute(c, "s");
        const std::size_t index = style.empty() ? 0 : static_cast<std::size_t>(std::stoi(style));
        out[kd7::XlsxReader::Address(attribute(c, "r"))] = index < styleDecimals.size() ? styleDecimals[index] : -1;
    }
    return out;
}

// A figure of kd7calc's JSON summary: section, key; NaN when it is not there.
double SummaryFigure(const std::string& json, const std::string& section, const std::string& key) {
    const std::size_t s = json.find("\"" + section + "\":{");
    if (s == std::string::npos) return NAN;
    const std::size_t end = json.find("}}", s);
    const std::string tag = "\"" + key + "\":{\"value\":";
    const std::size_t k = json.find(tag, s);
    if (k == std::string::npos || k > end) return NAN;
    return std::strtod(json.c_str() + k + tag.size(), nullptr);
}

// Whether a cell says `swedish` in the language kd7calc writes in: the
// Swedish text or its English counterpart (the row texts' two tables, the
// headings and units).
bool Says(const std::string& cell, const std::string& swedish) {
    if (cell == swedish) return true;
    static const std::vector<std::pair<std::string, std::string>> pairs = [] {
        std::vector<std::pair<std::string, std::string>> v = {{"Specifik energi", "Specific energy"},
                                                              {"Förluster", "Losses"},
                                                              {"Köpt energi", "Bought energy"},
                                                              {"[kWh/m²,år]", "[kWh/m²,year]"},
                                                              {"KD7 filer", "KD7 files"},
                                                              {"KörningsID'er", "Run IDs"},
                                                              {"Kommentarer", "Comments"}};
        for (int g = 0; g <= 5; ++g)
            for (std::size_t i = 0; i < kd7::ExportRowTexts(g).size(); ++i)
                v.emplace_back(kd7::ExportRowTexts(g)[i], kd7::ExportRowTexts(g, true)[i]);
        return v;
    }();
    for (const auto& [sv, en] : pairs)
        if (sv == swedish && cell == en) return true;
    return false;
}

// The first row of column 1 named `name`.
int RowOf(const kd7::XlsxReader& r, const std::string& name) {
    for (int row = 1; row < 200; ++row)
        if (Says(Text(r, row, 1), name)) return row;
    return 0;
}

// The workbook's bought-energy and specific-energy blocks of each default set
// hold the figures kd7calc prints for the same run: the heat units' bought
// energy is the district heating (and other fuels) bought, per m².
TEST_F(Kd7calcSpreadsheet, BoughtAndSpecificEnergyBlocksAreTheRunsFigures) {
    for (const std::string set : {"standard", "office", "dwelling", "school"}) {
        SCOPED_TRACE(set);
        ASSERT_EQ(Run("--new " + set + " --save " + set + ".kd7"), 0) << err;
        ASSERT_EQ(Run(set + ".kd7 --json"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run(set + ".kd7 --export-workbook " + set + ".xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / (set + ".xlsx"));

        const double district = SummaryFigure(json, "bought", "district_heating");
        const double other = SummaryFigure(json, "bought", "other_fuels");
        const double fuels = (std::isnan(district) ? 0 : district) + (std::isnan(other) ? 0 : other);
        ASSERT_GT(fuels, 1.0);
        const int heatBought = RowOf(r, "Köpt.Värme totalt"), elBought = RowOf(r, "Köpt.Värme-El totalt");
        ASSERT_GT(heatBought, 0);
        ASSERT_GT(elBought, 0);
        EXPECT_TRUE(Says(Text(r, heatBought, 5), "[kWh/m²,år]"));
        EXPECT_NEAR(Number(r, heatBought, 4) - Number(r, elBought, 4), fuels, 0.01);

        // Produced and bought heat: day and night add up to the year, and
        // the parts (radiators, supply air, hot water) to the total.
        for (const char* kind : {"Prod.", "Köpt."}) {
            double parts = 0;
            for (const std::string use : {"Radiatorvärme", "Ventilationsvärme", "Varmvattenvärme", "Värme totalt"}) {
                const int row = RowOf(r, kind + use);
                ASSERT_GT(row, 0) << kind << use;
                const double total = Number(r, row, 4);
                EXPECT_NEAR(Number(r, row, 2) + Number(r, row, 3), total, 1e-3 * (1 + total)) << kind << use;
                if (use == "Värme totalt") { EXPECT_NEAR(parts, total, 1e-3 * (1 + total)) << kind; }
                else parts += total;
            }
        }
        // Produced heat of the radiators is the radiator heat of the year's balance.
        EXPECT_NEAR(Number(r, RowOf(r, "Prod.Radiatorvärme"), 4), SummaryFigure(json, "balance_items", "radiators"),
                    0.01);

        // The heating power of each day part is radiators plus supply air,
        // without the hot-water tap peak; the whole day's is the larger part.
        const int powers = RowOf(r, "Powers");
        ASSERT_GT(powers, 0);
        auto powerRow = [&](const std::string& name) {
            for (int row = powers; row < 200; ++row)
                if (Says(Text(r, row, 1), name)) return row;
            return 0;
        };
        const int rad = powerRow("Radiatorvärme"), coil = powerRow("Ventilationsvärme"),
                  all = powerRow("Värme Totalt (radiatorer, tilluft)"), hot = powerRow("Varmvattenvärme");
        ASSERT_GT(all, 0);
        EXPECT_EQ(Text(r, all, 5), "[W/m²]");
        for (int c : {2, 3})
            EXPECT_NEAR(Number(r, all, c), Number(r, rad, c) + Number(r, coil, c), 1e-3) << c;
        EXPECT_NEAR(Number(r, all, 4), std::max(Number(r, all, 2), Number(r, all, 3)), 1e-3);
        EXPECT_GT(Number(r, hot, 4), 0);  // the hot water keeps its own power

        // Specific energy: kWh/m² like the energy block; the installed power in kW.
        const int spec = RowOf(r, "Specifik energi");
        ASSERT_GT(spec, 0);
        auto specRow = [&](const std::string& name) {
            for (int row = spec; row < 200; ++row)
                if (Says(Text(r, row, 1), name)) return row;
            return 0;
        };
        const int heat = specRow("Värme");
        ASSERT_GT(heat, 0);
        EXPECT_TRUE(Says(Text(r, heat, 5), "[kWh/m²,år]"));
        EXPECT_NEAR(Number(r, heat, 4), fuels + Number(r, elBought, 4), 0.01);
        EXPECT_NEAR(Number(r, specRow("Radiatorvärme"), 4), Number(r, RowOf(r, "Prod.Radiatorvärme"), 4), 0.01);
        for (const char* power : {"Installerad eleffekt", "Tillägg pga luftflödet", "Tillägg pga stor area"})
            EXPECT_EQ(Text(r, specRow(power), 5), "[kW]") << power;
        // One value a name: the parts add up to the specific energy, the
        // chillers' electricity in its rows "× 3" and not once more in the
        // property electricity (which once held it: 44.58 against 7.76).
        const std::vector<std::string>& names = kd7::ExportRowTexts(4);
        auto tripled = [&](std::size_t i) {
            for (int row = spec; row < 200; ++row)
                if (Text(r, row, 1) == names[i] + " × 3" || Text(r, row, 1) == kd7::ExportRowTexts(4, true)[i] + " × 3")
                    return row;
            return 0;
        };
        ASSERT_GT(tripled(5), 0);
        ASSERT_GT(tripled(6), 0);
        const double parts = Number(r, specRow(names[3]), 4) + Number(r, specRow(names[4]), 4) +
                             Number(r, tripled(5), 4) + Number(r, tripled(6), 4) + Number(r, specRow(names[12]), 4);
        EXPECT_NEAR(parts, Number(r, specRow(names[14]), 4), 0.02) << names[12];
    }
}

// The workbook as a user reads it: each cell holds its figure's exact value
// and shows it rounded by its number format; the rows of a group printed
// beside its sums (the energies: heat, electricity, cooling of their rows,
// each row's day and night of its whole day; the specific energy of its
// parts) show the decimals at which every figure's own rounding adds up to
// its sum's, the same for the whole group. The office on Östersund showed
// radiators 4.89 + 52.69 beside 57.59, hot water 2.09 + 2.92 beside 5.00
// (B6 held 2.09 for 2.0835, moved to make the column come out), fans 4.56 +
// 3.20 beside 7.75 and electricity 40.58 + 14.03 beside 54.60. Its ~26 sums
// add up at no precision from two to four: the table shows four, the parts
// their own figures and each sum cell what its shown parts add up to (it
// showed two and did not add up).
TEST_F(Kd7calcSpreadsheet, TheShownPartsOfASumAddUpToItsShownTotal) {
    const struct {
        const char* set;
        const char* site;
        int edition;
    } cases[] = {{"office", "Östersund", 24}, {"office", "Östersund", 33}, {"standard", "Växjö", 24},
                 {"standard", "Växjö", 33}, {"dwelling", "Borlänge", 28}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site + " " + std::to_string(k.edition));
        const std::string edition = " --edition " + std::to_string(k.edition);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + edition + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("p.kd7" + edition + " --export-workbook p.xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
        const auto decimals = CellDecimals(tmp / "p.xlsx");
        auto decimalsOf = [&](int row, int column) {
            const auto it = decimals.find({row, column});
            return it == decimals.end() ? -1 : it->second;
        };
        // The energies' sums: heat, electricity, cooling of their rows in
        // each column (day, night, the whole day), and each row's day and
        // night its whole day: the stored figures as ShownSums.
        const std::vector<std::string>& energy = kd7::ExportRowTexts(0);
        const std::pair<int, std::vector<int>> sums[] = {
            {4, {0, 1, 2, 3}}, {13, {6, 7, 8, 9, 10, 11, 12}}, {16, {14, 15}}};
        std::vector<int> rows;
        for (std::size_t i = 0; i < 17; ++i) rows.push_back(RowOf(r, energy[i]));
        ASSERT_GT(rows[0], 0);
        std::vector<kd7::ShownSum> energySums;
        bool exact = false;  // some cell holds more than a figure of two decimals
        for (int row : rows) {
            if (row <= 0) continue;
            energySums.push_back({{Number(r, row, 2), Number(r, row, 3)}, Number(r, row, 4)});
            // Held exactly, day and night make up the whole day.
            EXPECT_NEAR(Number(r, row, 2) + Number(r, row, 3), Number(r, row, 4), 1e-4 * (1 + Number(r, row, 4))) << row;
            for (int c = 2; c <= 4; ++c) exact = exact || std::fabs(Number(r, row, c) * 100 - std::round(Number(r, row, c) * 100)) > 1e-6;
        }
        EXPECT_TRUE(exact) << "the cells hold rounded figures";
        for (const auto& [total, parts] : sums)
            for (int c = 2; c <= 4; ++c) {
                kd7::ShownSum sum{{}, Number(r, rows[static_cast<std::size_t>(total)], c)};
                for (int i : parts) sum.parts.push_back(Number(r, rows[static_cast<std::size_t>(i)], c));
                energySums.push_back(sum);
            }
        // The group shows the fewest decimals, two to four, at which every
        // sum adds up as its cells show it; where its figures add up at none,
        // four, each sum cell holding what its shown parts add up to: within
        // half a last digit a part of the parts' figures.
        auto groupShows = [&](const std::vector<kd7::ShownSum>& group, const std::vector<std::pair<int, int>>& cells) {
            int want = 0;
            for (int d = 4; d >= 2; --d) {
                bool all = true;
                for (const kd7::ShownSum& sum : group) {
                    long long have = 0;
                    for (double part : sum.parts) have += kd7::ShownLastDigits(part, d);
                    all = all && have == kd7::ShownLastDigits(sum.total, d);
                }
                if (all) want = d;
            }
            EXPECT_GT(want, 0) << "the group adds up as shown at no precision";
            for (const kd7::ShownSum& sum : group) {
                double parts = 0;
                for (double part : sum.parts) parts += part;
                EXPECT_LE(std::fabs(sum.total - parts),
                          static_cast<double>(sum.parts.size()) / 2 * std::pow(10.0, -std::max(want, 2)) + 1e-9 * (1 + std::fabs(parts)))
                    << sum.total;
            }
            for (const auto& [row, column] : cells) EXPECT_EQ(decimalsOf(row, column), want) << row << ", " << column;
            return want;
        };
        std::vector<std::pair<int, int>> energyCells;
        for (int row : rows)
            if (row > 0)
                for (int c = 2; c <= 4; ++c) energyCells.push_back({row, c});
        RecordProperty("energy decimals", groupShows(energySums, energyCells));
        // The specific energy of its parts, the heat and the property electricity of theirs.
        const int spec = RowOf(r, "Specifik energi");
        ASSERT_GT(spec, 0);
        const std::vector<std::string>& names = kd7::ExportRowTexts(4);
        auto specRow = [&](std::size_t i) {
            for (int row = spec; row < 200; ++row) {
                const std::string t = Text(r, row, 1);
                if (Says(t, names[i]) || Says(t, names[i] + " × 3") || t == kd7::ExportRowTexts(4, true)[i] + " × 3")
                    return row;
            }
            return 0;
        };
        const std::pair<std::size_t, std::vector<std::size_t>> specSums[] = {
            {14, {3, 4, 5, 6, 12}}, {3, {0, 1, 2}}, {12, {7, 8, 9, 10, 11}}};
        std::vector<kd7::ShownSum> specGroup;
        std::vector<std::pair<int, int>> specCells;
        for (const auto& [total, parts] : specSums) {
            ASSERT_GT(specRow(total), 0) << names[total];
            kd7::ShownSum sum{{}, Number(r, specRow(total), 4)};
            specCells.push_back({specRow(total), 4});
            for (std::size_t i : parts) {
                ASSERT_GT(specRow(i), 0) << names[i];
                sum.parts.push_back(Number(r, specRow(i), 4));
                specCells.push_back({specRow(i), 4});
            }
            specGroup.push_back(sum);
        }
        RecordProperty("specific energy decimals", groupShows(specGroup, specCells));
    }
}

// A printed figure as it stands: its text, its value in last digits and its decimals.
struct Printed {
    std::string text;
    long long digits = 0;
    int decimals = 0;
};
Printed PrintedOf(const std::string& word) {
    Printed p{word, 0, 0};
    const std::size_t dot = word.find('.');
    p.decimals = dot == std::string::npos ? 0 : static_cast<int>(word.size() - dot - 1);
    std::string d;
    for (char c : word)
        if (c != '.') d += c;
    p.digits = std::stoll(d);
    return p;
}
// The figures on the text's line that starts with `caption` (after the
// indent), in `after` or after the line that says it.
std::vector<Printed> LineFigures(const std::string& text, const std::string& caption, const std::string& after = "") {
    std::size_t from = after.empty() ? 0 : text.find("\n" + after);
    if (from == std::string::npos) return {};
    const std::size_t at = text.find("\n  " + caption + " ", from);
    if (at == std::string::npos) return {};
    const std::string line = text.substr(at + 3 + caption.size(), text.find('\n', at + 1) - at - 3 - caption.size());
    std::vector<Printed> out;
    std::istringstream words(line);
    for (std::string w; words >> w;)
        if (!w.empty() && w.find_first_not_of("-0123456789.") == std::string::npos && w.find_first_of("0123456789") != std::string::npos)
            out.push_back(PrintedOf(w));
    return out;
}

// The result workbook read back as a user reads it: each figure as its
// number format shows it. The review's cases (Östersund): the sun through the
// windows 33.0804 + 7.6505 beside 40.7310 (office, school, standard); the
// dwelling's facades 64.2586 beside orientations of 64.2588 and walls plus
// windows of 64.2587; the balance items printed other than the text prints
// them (walls 28.4308 against 28.4307, ventilation 19.4404 against 19.4405,
// room cooling 17.1213 against 17.1212), moved to make the rows' sums when
// the totals were made of the shown parts. Now every sum of the energies and
// the losses adds up as shown (the losses by place, by kind and by
// orientation, every row's day and night its whole day); every balance item
// is its own rounding of the JSON's figure, the same figure the text prints
// at the same decimals, or a last digit from it where every part of its sum
// is such an item and one must give.
TEST_F(Kd7calcSpreadsheet, TheLossesAndTheEnergiesAddUpAsShownAndTheBalanceItemsAreTheTexts) {
    const struct {
        const char* set;
        const char* site;
    } cases[] = {{"office", "Östersund"}, {"school", "Östersund"}, {"standard", "Östersund"},
                 {"dwelling", "Östersund"}, {"dwelling", "Borlänge"}, {"standard", "Växjö"}};
    // The balance items: the text's caption, the JSON's key, the workbook's
    // group (0 energies, 3 losses) and row.
    const struct {
        const char* caption;
        const char* key;
        int group;
        int row;
    } items[] = {{"Radiator heat", "radiators", 0, 0},        {"Heating coil in the supply air", "heating_coil", 0, 1},
                 {"Sun through windows", "solar", 0, 19},       {"Fan electricity", "fans", 0, 10},
                 {"Equipment", "equipment", 0, 9},              {"Lighting", "lighting", 0, 8},
                 {"Cooling in the supply air", "cooling_supply_air", 0, 15},
                 {"Cooling in the rooms", "cooling_rooms", 0, 14}, {"Transmission, walls", "walls", 3, 4},
                 {"Transmission, windows", "windows", 3, 5},    {"Transmission, roof", "roof", 3, 8},
                 {"Transmission, slab on ground", "slab", 3, 9}, {"Ventilation", "ventilation", 3, 12},
                 {"Air leakage", "leakage", 3, 11}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("p.kd7 --export-workbook p.xlsx"), 0) << err;
        ASSERT_EQ(Run("p.kd7 --json"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run("p.kd7"), 0) << err;
        const std::string text = kd7::ReadFileText(tmp / "out.txt");
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
        int movedInTheBalance = 0;
        const auto decimals = CellDecimals(tmp / "p.xlsx");
        auto decimalsOf = [&](int row, int column) {
            const auto it = decimals.find({row, column});
            return it == decimals.end() ? -1 : it->second;
        };
        // The first row of each group's rows (the energies come before the powers).
        const int energy = RowOf(r, kd7::ExportRowTexts(0)[0]);
        const int losses = RowOf(r, kd7::ExportRowTexts(3)[0]);
        ASSERT_GT(energy, 0);
        ASSERT_GT(losses, energy);
        auto digits = [&](int row, int column) { return kd7::ShownLastDigits(Number(r, row, column), decimalsOf(row, column)); };
        // A sum as shown in each of the three columns: its parts at its decimals adding up to it.
        auto addsUp = [&](int first, int total, const std::vector<int>& parts, const std::string& what) {
            for (int c = 2; c <= 4; ++c) {
                const int d = decimalsOf(first + total, c);
                ASSERT_GE(d, 2) << what;
                long long sum = 0;
                for (int p : parts) {
                    EXPECT_EQ(decimalsOf(first + p, c), d) << what << " row " << first + p;
                    sum += digits(first + p, c);
                }
                EXPECT_EQ(sum, digits(first + total, c)) << what << " column " << c;
            }
        };
        const struct {
            int group;
            int total;
            std::vector<int> parts;
            const char* what;
        } sums[] = {{0, 4, {0, 1, 2, 3}, "heat"},
                    {0, 13, {6, 7, 8, 9, 10, 11, 12}, "electricity"},
                    {0, 16, {14, 15}, "cooling"},
                    {3, 10, {6, 8, 9}, "transmission by place"},
                    {3, 10, {4, 5, 7, 9}, "transmission by kind"},
                    {3, 6, {0, 1, 2, 3}, "facades by orientation"}};
        for (const auto& s : sums) addsUp(s.group == 0 ? energy : losses, s.total, s.parts, s.what);
        // Each row's day and night its whole day: the energies' rows of the
        // sums and the sun, every loss.
        std::vector<int> rows;
        for (int i = 0; i <= 16; ++i) rows.push_back(energy + i);
        rows.push_back(energy + 19);
        for (int i = 0; i <= 13; ++i) rows.push_back(losses + i);
        for (int row : rows) {
            EXPECT_EQ(digits(row, 2) + digits(row, 3), digits(row, 4)) << "row " << row;
            EXPECT_EQ(decimalsOf(row, 2), decimalsOf(row, 4)) << "row " << row;
        }
        // The balance items, parts of the sums: the JSON's figure rounded
        // (six significant digits) or a last digit from it, where all the
        // parts of a sum are items and one must give (the dwelling's windows
        // 33.6432 for 33.64326, beside walls, roof and slab of their own
        // under a transmission of its own); the text's figure where it
        // prints the same decimals. The totals their own roundings: the
        // cooling the JSON's, the transmission its items' added.
        double transmission = 0;
        for (const char* key : {"walls", "windows", "doors", "roof", "slab", "heat_to_adjoining_part"})
            transmission += std::fabs(SummaryFigure(json, "balance_items", key));
        // The transmission is a sum of its own over the hours: its items
        // added, each to six digits, come within a last digit of it (the
        // dwelling's 76.62713 beside its 76.6270).
        const struct {
            int row;
            double value;
            double within;  // last digits
        } totals[] = {{energy + 16, SummaryFigure(json, "energy", "cooling"), 0.5}, {losses + 10, transmission, 1.5}};
        for (const auto& t : totals) {
            ASSERT_FALSE(std::isnan(t.value)) << t.row;
            const int d = decimalsOf(t.row, 4);
            EXPECT_LE(std::fabs(Number(r, t.row, 4) - t.value), t.within * std::pow(10.0, -d) + 3e-5) << "row " << t.row;
            EXPECT_EQ(Number(r, t.row, 4), static_cast<double>(kd7::ShownLastDigits(Number(r, t.row, 4), d)) / std::pow(10.0, d))
                << "row " << t.row;
        }
        for (const auto& item : items) {
            const int row = (item.group == 0 ? energy : losses) + item.row;
            const int d = decimalsOf(row, 4);
            const double cell = Number(r, row, 4);
            const double v = std::fabs(SummaryFigure(json, "balance_items", item.key));
            ASSERT_FALSE(std::isnan(v)) << item.key;
            // The JSON's last place: the sixth significant digit.
            const int jsonDecimals = v > 0 ? 5 - static_cast<int>(std::floor(std::log10(v))) : d;
            if (jsonDecimals >= d) {
                EXPECT_LE(std::llabs(kd7::ShownLastDigits(cell, d) - kd7::ShownLastDigits(v, d)), 1)
                    << item.key << " shows " << cell;
            } else {
                EXPECT_LE(std::fabs(cell - v), 1.5 * std::pow(10.0, -d) + 0.5 * std::pow(10.0, -jsonDecimals))
                    << item.key << " shows " << cell;
            }
            const std::vector<Printed> printed = LineFigures(text, item.caption, "Energy balance of the year by item");
            ASSERT_FALSE(printed.empty()) << item.caption;
            if (printed[0].decimals == d) {
                const long long apart = std::llabs(std::llabs(printed[0].digits) - kd7::ShownLastDigits(cell, d));
                EXPECT_LE(apart, 1) << item.caption << " " << printed[0].text;
                movedInTheBalance += apart != 0;
            }
        }
        // Every gain has its workbook row, so where the gains add up at no
        // precision one of them gives up its last digit in the balance alone
        // (the office's fans, 7.7562 there against 7.7563): one at most.
        EXPECT_LE(movedInTheBalance, 1);
    }
}

// The specific energy's rows "× 3" beside the energy group's chillers'
// electricity: three times the operand as shown is the product as shown
// (the review read Malmö's 1.1109 beside 3.3329, Östersund's 6.8484 beside
// 20.5455); the specific energy still adds up as shown and is its own
// rounding; a row that is nothing (the school's solar collectors) shows
// nothing, never a digit moved onto it.
TEST_F(Kd7calcSpreadsheet, TheRowsTimesThreeMultiplyOutAsShownAndNothingStaysNothing) {
    const struct {
        const char* set;
        const char* site;
    } cases[] = {{"office", "Malmö"}, {"office", "Östersund"}, {"school", "Malmö"}, {"school", "Östersund"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("p.kd7 --export-workbook p.xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
        const auto decimals = CellDecimals(tmp / "p.xlsx");
        auto decimalsOf = [&](int row, int column) {
            const auto it = decimals.find({row, column});
            return it == decimals.end() ? -1 : it->second;
        };
        auto digits = [&](int row, int column) {
            return kd7::ShownLastDigits(Number(r, row, column), decimalsOf(row, column));
        };
        const int energy = RowOf(r, kd7::ExportRowTexts(0)[0]);
        const int losses = RowOf(r, kd7::ExportRowTexts(3)[0]);
        const int spec = RowOf(r, "Specifik energi") + 1;
        ASSERT_GT(energy, 0);
        ASSERT_GT(spec, losses);
        // The energy rows 6 and 7 are the operands of the specific energy's rows 5 and 6.
        for (const auto& [operand, product] : {std::pair{6, 5}, std::pair{7, 6}}) {
            const int a = energy + operand, p = spec + product;
            ASSERT_NE(Text(r, p, 1).find("× 3"), std::string::npos) << Text(r, p, 1);
            const int da = decimalsOf(a, 4), dp = decimalsOf(p, 4);
            ASSERT_GE(da, 2);
            ASSERT_GE(dp, 2);
            const double shownA = static_cast<double>(digits(a, 4)) / std::pow(10.0, da);
            EXPECT_EQ(kd7::ShownLastDigits(3 * shownA, dp), digits(p, 4))
                << Number(r, a, 4) << " × 3 beside " << Number(r, p, 4);
        }
        // The specific energy of its parts, as shown.
        const int d = decimalsOf(spec + 14, 4);
        long long sum = 0;
        for (int i : {3, 4, 5, 6, 12}) {
            EXPECT_EQ(decimalsOf(spec + i, 4), d) << "row " << i;
            sum += digits(spec + i, 4);
        }
        EXPECT_EQ(sum, digits(spec + 14, 4));
        // None of these sets has solar collectors, extra electricity users or
        // solar cells: those rows show nothing in every column; no energy
        // shows below nothing.
        for (int i : {3, 11, 12})
            for (int c = 2; c <= 4; ++c) EXPECT_EQ(digits(energy + i, c), 0) << "row " << i << " column " << c;
        for (int i = 0; i <= 16; ++i)
            for (int c = 2; c <= 4; ++c) EXPECT_GE(digits(energy + i, c), 0) << "row " << i << " column " << c;
    }
}

// kd7calc's text as a consultant reads it: every figure its own rounding,
// and the parts printed beside their sum add up to it as printed, a group at
// one or two more decimals where they would not otherwise; where no
// precision up to two more makes a group add up, it prints two more, every
// sum its own rounding (the JSON's figure) and the parts each within a last
// digit of theirs, those nearest half a digit giving up or taking the digit
// the sum needs. The review read the hot water's year "5.0005" for the JSON's
// 5 (the dwelling's "29.9999" for 30), the office's gains 162.9044 (the sum
// of the printed items) and "Imbalance before closure -0.01" beside them.
// The same quantity printed twice at the same decimals is the same figure:
// the office's fans of 7.75625 kWh/m² printed 7.75 in the balance and 7.76
// in the month table (moved a hundredth to make the balance's gains come
// out), the standard set's bought energy in all 104.20 against the JSON's
// 104.206 (the sum of the printed carriers); the balance items the result
// workbook prints as column totals (walls, roof, slab, ventilation, the
// rooms' and the coil's cooling) print their own rounding, as there.
TEST_F(Kd7calcSpreadsheet, TheTextAddsUpAsPrintedAndPrintsAQuantityOneWay) {
    const struct {
        const char* set;
        const char* site;
        int edition;
        const char* hotWaterYear;  // the month table's, as printed
    } cases[] = {{"office", "Östersund", 24, "5.0000"},   {"standard", "Växjö", 24, "5.0000"},
                 {"standard", "Växjö", 33, "5.0000"},     {"dwelling", "Stockholm", 24, "30.0000"},
                 {"school", "Stockholm", 24, "5.0000"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site + " " + std::to_string(k.edition));
        const std::string edition = " --edition " + std::to_string(k.edition);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + edition + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("p.kd7" + edition + " --json"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run("p.kd7" + edition), 0) << err;
        const std::string text = kd7::ReadFileText(tmp / "out.txt");
        // A printed figure is the JSON's (six significant digits) rounded.
        auto ownRounding = [&](const Printed& p, double v, const std::string& what) {
            const double scale = std::pow(10.0, p.decimals);
            EXPECT_LE(std::fabs(static_cast<double>(p.digits) / scale - v), 0.5 / scale + 5e-6 * std::fabs(v))
                << what << " " << p.text << " for " << v;
        };
        // A part of a group that adds up at no precision: within one last
        // digit of its own rounding.
        auto nearOwn = [&](const Printed& p, double v, const std::string& what) {
            const double scale = std::pow(10.0, p.decimals);
            EXPECT_LE(std::fabs(static_cast<double>(p.digits) / scale - v), 1.5 / scale + 5e-6 * std::fabs(v))
                << what << " " << p.text << " for " << v;
        };
        // A group adds up as printed, at its usual decimals or up to two more.
        auto addsUp = [&](const std::vector<Printed>& parts, const Printed& total, int usual, const std::string& what) {
            long long sum = 0;
            for (const Printed& p : parts) {
                EXPECT_EQ(p.decimals, total.decimals) << what << " " << p.text;
                sum += p.digits;
            }
            EXPECT_EQ(sum, total.digits) << what << ": the parts give " << sum << " beside " << total.text;
            EXPECT_GE(total.decimals, usual) << what;
            EXPECT_LE(total.decimals, usual + 2) << what;
        };
        // The bought energy: the carriers and the bought energy in all.
        std::vector<Printed> perM2, building;
        for (const auto& [caption, key] : std::vector<std::pair<std::string, std::string>>{
                 {"Electricity", "electricity"}, {"District heating", "district_heating"}, {"Other fuels", "other_fuels"}}) {
            const auto f = LineFigures(text, caption, "Bought energy by carrier");
            if (f.empty()) continue;
            ASSERT_EQ(f.size(), 2u) << caption << "\n" << text;
            nearOwn(f[0], SummaryFigure(json, "bought", key), caption);
            perM2.push_back(f[0]), building.push_back(f[1]);
        }
        const auto total = LineFigures(text, "Bought energy in all");
        ASSERT_EQ(total.size(), 2u) << text;
        ownRounding(total[0], SummaryFigure(json, "bought", "total"), "bought energy in all");
        addsUp(perM2, total[0], 2, "bought energy per m²");
        addsUp(building, total[1], 0, "bought energy of the building");
        // The balance items and the balance's gains and losses, each its own
        // rounding; the imbalance beside them at their decimals, its own too.
        const auto gains = LineFigures(text, "Gains (heating, sun, persons, electricity)");
        const auto losses = LineFigures(text, "Losses (envelope, air, cooling, storage in the mass)");
        const auto imbalance = LineFigures(text, "Imbalance before closure");
        ASSERT_EQ(gains.size(), 1u) << text;
        ASSERT_EQ(losses.size(), 1u) << text;
        ASSERT_EQ(imbalance.size(), 1u) << text;
        ownRounding(gains[0], SummaryFigure(json, "balance", "gains"), "gains");
        ownRounding(losses[0], SummaryFigure(json, "balance", "losses"), "losses");
        ownRounding(imbalance[0], SummaryFigure(json, "balance", "imbalance"), "imbalance");
        EXPECT_EQ(imbalance[0].decimals, gains[0].decimals) << "the imbalance beside the gains";
        const struct {
            const char* caption;
            const char* key;
            bool gain, workbook;  // a gain; a figure the result workbook prints
        } balanceItems[] = {
            {"Radiator heat", "radiators", true, true},
            {"Heating coil in the supply air", "heating_coil", true, true},
            {"Sun through windows", "solar", true, true},
            {"Persons", "persons", true, true},
            {"Fan electricity", "fans", true, true},
            {"Equipment", "equipment", true, true},
            {"Lighting", "lighting", true, true},
            {"Cooling in the supply air", "cooling_supply_air", false, true},
            {"Cooling in the rooms", "cooling_rooms", false, true},
            {"Free cooling", "free_cooling", false, false},
            {"Transmission, walls", "walls", false, true},
            {"Transmission, windows", "windows", false, true},
            {"Transmission, doors and gates", "doors", false, false},
            {"Transmission, roof", "roof", false, true},
            {"Transmission, slab on ground", "slab", false, true},
            {"Transmission to the adjoining building part", "heat_to_adjoining_part", false, false},
            {"Ventilation", "ventilation", false, true},
            {"Air leakage", "leakage", false, true},
            {"Heat from the air intake before the unit", "heat_from_intake_air", false, false},
            {"Fan heat with the exhaust air / outside", "fan_heat_out", false, false},
            {"Excess heat aired out", "heat_aired_out", false, false},
            {"Heat stored day -> night", "heat_stored_day_night", false, false},
            {"Heat stored in the building's mass", "heat_stored_in_mass", false, false},
            {"Heat carried by the building's store", "heat_carried_by_store", false, false},
        };
        std::vector<Printed> gainItems, lossItems;
        for (const auto& item : balanceItems) {
            const auto f = LineFigures(text, item.caption, "Energy balance of the year by item");
            ASSERT_EQ(f.size(), 1u) << item.caption << "\n" << text;
            const double v = SummaryFigure(json, "balance_items", item.key);
            nearOwn(f[0], v, item.caption);
            // The cooling and the envelope's items the workbook prints as
            // its column totals keep their own figure there and here.
            if (item.workbook && !item.gain) ownRounding(f[0], v, std::string(item.caption) + " (the workbook's)");
            if (item.gain) gainItems.push_back(f[0]);
            else lossItems.push_back({f[0].text, -f[0].digits, f[0].decimals});
        }
        EXPECT_EQ(gains[0].decimals, gainItems[0].decimals) << "the gains beside their items";
        addsUp(gainItems, gains[0], 2, "gains");
        addsUp(lossItems, losses[0], 2, "losses");
        // The month table: each column's months its year.
        const std::size_t months = text.find("\nMonth table");
        ASSERT_NE(months, std::string::npos) << text;
        std::vector<std::vector<Printed>> rows;
        std::string line;
        {
            std::istringstream table(text.substr(months + 1));
            std::getline(table, line), std::getline(table, line);  // caption, headings
            for (int m = 0; m < 13 && std::getline(table, line); ++m) {
                std::istringstream words(line);
                std::string name;
                words >> name;
                std::vector<Printed> row;
                for (std::string w; words >> w;) row.push_back(PrintedOf(w));
                ASSERT_EQ(row.size(), 5u) << line;
                rows.push_back(row);
            }
        }
        ASSERT_EQ(rows.size(), 13u);
        const char* columns[] = {"heating", "hot_water", "cooling", "fans", "electricity"};
        for (std::size_t c = 0; c < 5; ++c) {
            std::vector<Printed> column;
            for (std::size_t m = 0; m < 12; ++m) {
                column.push_back(rows[m][c]);
                char key[32];
                std::snprintf(key, sizeof key, "%s_%02zu", columns[c], m + 1);
                nearOwn(rows[m][c], SummaryFigure(json, "months", key), key);
            }
            addsUp(column, rows[12][c], 2, std::string("month column ") + columns[c]);
            ownRounding(rows[12][c], SummaryFigure(json, "months", std::string(columns[c]) + "_year"),
                        std::string(columns[c]) + " of the year");
        }
        EXPECT_EQ(rows[12][1].text, k.hotWaterYear) << text;
        // One quantity, one figure at one precision: the fans in the balance
        // and the month table's year, the electricity bought and the month
        // table's year.
        const auto fans = LineFigures(text, "Fan electricity");
        ASSERT_EQ(fans.size(), 1u);
        nearOwn(fans[0], SummaryFigure(json, "energy", "fans"), "fans in the balance");
        ownRounding(rows[12][3], SummaryFigure(json, "energy", "fans"), "fans in the month table");
        ownRounding(rows[12][4], SummaryFigure(json, "bought", "electricity"), "electricity in the month table");
        // A year its own rounding is the one figure of its quantity.
        if (fans[0].decimals == rows[12][3].decimals && rows[12][3].decimals == 2) { EXPECT_EQ(fans[0].text, rows[12][3].text); }
        if (perM2[0].decimals == rows[12][4].decimals && rows[12][4].decimals == 2) { EXPECT_EQ(perM2[0].text, rows[12][4].text); }
        // At the usual decimals elsewhere a quantity prints its own rounding
        // (the office's fans 7.8 by part beside 7.7563 in the month table).
        const auto fansElsewhere = LineFigures(text, "Fans", "Energy by part");
        ASSERT_FALSE(fansElsewhere.empty()) << text;
        ownRounding(fansElsewhere[0], SummaryFigure(json, "energy", "fans"), "fans by part");
    }
}

// The result workbook and a project workbook of two runs hold, for every
// default set, the run's figures of `kd7calc --json` (a table: row of the
// energy block -> the figures it is the sum of), in each run's column; the
// sheet is named, and a project never changed shows no change time.
TEST_F(Kd7calcSpreadsheet, ResultAndProjectWorkbooksHoldTheRunsFigures) {
    struct Row {
        const char* label;  // column A of the energy block
        std::vector<std::pair<const char*, const char*>> keys;  // summed JSON figures, kWh/m²
    };
    const Row rows[] = {
        {"Radiatorvärme", {{"balance_items", "radiators"}}},
        {"Ventilationsvärme", {{"balance_items", "heating_coil"}}},
        {"Varmvattenvärme", {{"energy", "hot_water"}}},
        {"Belysningsel", {{"balance_items", "lighting"}}},
        {"MaskinEl", {{"balance_items", "equipment"}}},
        {"FläktEl", {{"energy", "fans"}}},
        {"Total Kyla", {{"energy", "cooling"}}},
        {"Köpt.Värme totalt", {{"bought", "district_heating"}, {"bought", "other_fuels"}}},
    };
    for (const std::string set : {"standard", "office", "dwelling", "school"}) {
        SCOPED_TRACE(set);
        ASSERT_EQ(Run("--new " + set + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("--json p.kd7 --export-workbook alone.xlsx --add-run runs.xlsx --run-name one"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run("p.kd7 --add-run runs.xlsx --run-name two"), 0) << err;
        const kd7::XlsxReader alone = kd7::XlsxReader::Open(tmp / "alone.xlsx");
        const kd7::XlsxReader runs = kd7::XlsxReader::Open(tmp / "runs.xlsx");
        for (const kd7::XlsxReader* book : {&alone, &runs}) {
            ASSERT_EQ(book->SheetNames().size(), 1u);
            const std::string sheet = book->SheetNames().front();
            EXPECT_TRUE(sheet == "Results" || sheet == "Resultat") << sheet;
        }
        EXPECT_EQ(Text(runs, 2, 2), "one");
        EXPECT_EQ(Text(runs, 2, 6), "two");
        // The sum column of each block: D in the workbook alone, D and H for the two runs.
        const std::vector<std::pair<const kd7::XlsxReader*, int>> columns = {{&alone, 4}, {&runs, 4}, {&runs, 8}};
        for (const Row& row : rows) {
            double want = 0;
            for (const auto& [section, key] : row.keys) {
                const double v = SummaryFigure(json, section, key);
                if (!std::isnan(v)) want += v;
            }
            for (const auto& [book, column] : columns) {
                const int at = RowOf(*book, row.label);
                ASSERT_GT(at, 0) << row.label;
                EXPECT_NEAR(Number(*book, at, column), want, 1e-4 * (1 + want)) << row.label << " column " << column;
                // One unit column (E) beside the first run serves every run's row.
                EXPECT_TRUE(Says(Text(*book, at, 5), "[kWh/m²,år]")) << row.label;
            }
        }
        // Household electricity is lighting plus equipment, as kd7calc prints it.
        EXPECT_NEAR(Number(runs, RowOf(runs, "Belysningsel"), 8) + Number(runs, RowOf(runs, "MaskinEl"), 8),
                    SummaryFigure(json, "energy", "household_el"), 1e-3);
        // One language: under English headings no row text is Swedish.
        const bool english = RowOf(alone, "Energies") > 0;
        ASSERT_TRUE(english || RowOf(alone, "Energier") > 0);
        for (const kd7::XlsxReader* book : {&alone, &runs})
            for (int row = 1; row < 200; ++row) {
                const std::string a = Text(*book, row, 1);
                for (int g = 0; g <= 5 && !a.empty(); ++g)
                    for (std::size_t i = 0; i < kd7::ExportRowTexts(g).size(); ++i) {
                        const std::string& sv = kd7::ExportRowTexts(g)[i];
                        const std::string& en = kd7::ExportRowTexts(g, true)[i];
                        if (sv != en) { EXPECT_NE(a, english ? sv : en) << "row " << row; }
                    }
                for (const char* swedish : {"KD7 filer", "Köpt energi", "Förluster", "Specifik energi", "Regelverk"})
                    if (english) { EXPECT_NE(a, swedish) << "row " << row; }
            }
        const int changed = RowOf(runs, "Change time: ");
        if (changed > 0) { EXPECT_EQ(Text(runs, changed, 2), "–"); }
        fs::remove(tmp / "runs.xlsx");
    }
}

// Standard output holds the results alone: a new project workbook is started
// without a question, and what was written is told on standard error; with
// --json the output stays one JSON document.
TEST_F(Kd7calcSpreadsheet, NoQuestionAndNoNoticeOnStandardOutput) {
    ASSERT_EQ(Run("--new office --save p.kd7"), 0) << err;
    ASSERT_EQ(Run("p.kd7 --add-run book.xlsx --export-workbook one.xlsx"), 0) << err;
    const std::string out = kd7::ReadFileText(tmp / "out.txt");
    EXPECT_TRUE(fs::exists(tmp / "book.xlsx"));
    EXPECT_TRUE(fs::exists(tmp / "one.xlsx"));
    for (const char* notice : {"Ny fil", "hittas ej", "written to", "added to"})
        EXPECT_EQ(out.find(notice), std::string::npos) << notice << "\n" << out;
    EXPECT_EQ(err.find("hittas ej"), std::string::npos) << err;  // nothing asked
    EXPECT_NE(err.find("added to book.xlsx"), std::string::npos) << err;
    EXPECT_NE(err.find("results written to one.xlsx"), std::string::npos) << err;

    ASSERT_EQ(Run("p.kd7 --json --add-run book.xlsx --export-workbook two.xlsx"), 0) << err;
    const std::string json = kd7::ReadFileText(tmp / "out.txt");
    ASSERT_FALSE(json.empty());
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.find('\n'), json.size() - 1) << json;
    EXPECT_NE(err.find("run 2"), std::string::npos) << err;
}

// The style index of every number cell of the workbook's first sheet, by
// (row, column): the number format each cell was written with.
std::map<std::pair<int, int>, std::string> NumberStyles(const fs::path& book) {
    const kd7::Bytes bytes = kd7::ReadFileBytes(book);
    std::string sheet;
    for (auto& [name, part] : kd7::ReadPackageParts(bytes, [](kd7::TextPiece, const std::string& p) {
             throw std::runtime_error("damaged " + p);
         }))
        if (name == "xl/worksheets/sheet1.xml") sheet = part;
    std::map<std::pair<int, int>, std::string> out;
    for (std::size_t at = sheet.find("<c "); at != std::string::npos; at = sheet.find("<c ", at + 1)) {
        const std::size_t end = sheet.find('>', at);
        const std::string head = sheet.substr(at, end - at);
        if (head.find(" t=\"") != std::string::npos) continue;  // text cells
        const std::size_t r = head.find("r=\"");
        if (r == std::string::npos) continue;
        const auto rc = kd7::XlsxReader::Address(head.substr(r + 3, head.find('"', r + 3) - r - 3));
        const std::size_t st = head.find(" s=\"");
        out[rc] = st == std::string::npos ? "0" : head.substr(st + 4, head.find('"', st + 4) - st - 4);
    }
    return out;
}

// Ten runs added to one project workbook keep what the first has: each run
// heads its own columns, its figures keep their number formats, its name and
// comment are its own (no comment: none, never a placeholder), and no cell
// holds a folder of the user's.
TEST_F(Kd7calcSpreadsheet, TenRunsKeepTheirHeadingsFormatsAndNames) {
    ASSERT_EQ(Run("--new office --save proj.kd7"), 0) << err;
    for (int k = 1; k <= 10; ++k) {
        const std::string comment = k % 2 == 0 ? " --run-comment 'variant " + std::to_string(k) + "'" : "";
        ASSERT_EQ(Run("proj.kd7 --add-run book.xlsx --run-name R" + std::to_string(k) + comment), 0) << err;
    }
    const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "book.xlsx");
    const auto styles = NumberStyles(tmp / "book.xlsx");
    const std::string folder = tmp.path().string();
    for (const auto& [at, v] : r.Cells(r.SheetNames().front()))
        if (const auto* t = std::get_if<std::string>(&v)) {
            EXPECT_EQ(t->find(folder), std::string::npos) << *t;
            EXPECT_NE(*t, "abc");
        }
    // Nor does any other part of the package (its properties, names, print setup).
    for (auto& [name, part] : kd7::ReadPackageParts(kd7::ReadFileBytes(tmp / "book.xlsx"),
                                                    [](kd7::TextPiece, const std::string& p) {
                                                        throw std::runtime_error("damaged " + p);
                                                    }))
        EXPECT_EQ(part.find(folder), std::string::npos) << name;
    // Run 1's block is B to E (day, night, sum and the unit), each later one three columns.
    int headings = 0, formats = 0;
    for (int k = 1; k <= 10; ++k) {
        SCOPED_TRACE("run " + std::to_string(k));
        const int base = k == 1 ? 2 : 6 + 3 * (k - 2);
        EXPECT_EQ(Text(r, 1, base), "proj_" + std::to_string(k) + ".kd7");
        EXPECT_EQ(Text(r, 2, base), "R" + std::to_string(k));
        EXPECT_EQ(Text(r, 3, base), k % 2 == 0 ? "variant " + std::to_string(k) : "");
        // From the first group on (lines 4 and 5 name the run's project copy and its time).
        for (int row = 6; row < 150; ++row)
            for (int c = 0; c < 3; ++c) {
                const std::string first = Text(r, row, 2 + c);
                // The texts of run 1's columns (its headings) stand in every run's.
                if (!first.empty()) {
                    EXPECT_EQ(Text(r, row, base + c), first) << "row " << row;
                    ++headings;
                }
                const auto one = styles.find({row, 2 + c});
                if (one == styles.end()) continue;
                const auto mine = styles.find({row, base + c});
                ASSERT_NE(mine, styles.end()) << "row " << row;
                EXPECT_EQ(mine->second, one->second) << "row " << row;
                ++formats;
            }
    }
    EXPECT_GT(headings, 10 * 3);
    EXPECT_GT(formats, 10 * 30);
}

TEST_F(Kd7calcSpreadsheet, TwoRunsSideBySide) {
    ASSERT_EQ(Run("--new dwelling --save proj.kd7"), 0) << err;
    const std::string project = kd7::ReadFileText(tmp / "proj.kd7");
    ASSERT_EQ(Run("proj.kd7 --add-run book.xlsx --run-name Bas --run-comment 'som ritat'"), 0) << err;
    ASSERT_EQ(Run("proj.kd7 --add-run book.xlsx --run-name Variant"), 0) << err;
    EXPECT_TRUE(fs::exists(tmp / "proj_1.kd7"));
    EXPECT_TRUE(fs::exists(tmp / "proj_2.kd7"));
    EXPECT_EQ(kd7::ReadFileText(tmp / "proj.kd7"), project);  // the project keeps its own file

    const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "book.xlsx");
    EXPECT_TRUE(Says(Text(r, 1, 1), "KD7 filer")) << Text(r, 1, 1);
    EXPECT_EQ(Text(r, 1, 2), "proj_1.kd7");
    EXPECT_EQ(Text(r, 2, 2), "Bas");
    EXPECT_EQ(Text(r, 3, 2), "som ritat");
    EXPECT_EQ(Text(r, 1, 6), "proj_2.kd7");
    EXPECT_EQ(Text(r, 2, 6), "Variant");
    // Energy rows: day and night add up to the whole day, in both runs, and
    // the same project gives the same figures.
    int checked = 0;
    for (int row = 4; row < 120; ++row) {
        const std::string name = Text(r, row, 1);
        // Energies only: the maximum powers of the power group do not add.
        if ((Says(name, "Värme Totalt") || Says(name, "Total El") || Says(name, "Radiatorvärme")) &&
            Says(Text(r, row, 5), "[kWh/m²,år]") && Number(r, row, 2) > -1e29) {
            const double day = Number(r, row, 2), night = Number(r, row, 3), total = Number(r, row, 4);
            EXPECT_NEAR(day + night, total, 1e-3 * (1 + std::abs(total))) << name;
            EXPECT_NEAR(Number(r, row, 6) + Number(r, row, 7), Number(r, row, 8), 1e-3 * (1 + std::abs(total)));
            EXPECT_DOUBLE_EQ(Number(r, row, 8), total);
            ++checked;
        }
    }
    EXPECT_EQ(checked, 3);
    EXPECT_GT(Number(r, 4 + 2 + 1 + 4, 4), 0);  // "Värme Totalt" of a heated dwelling

    // A single export and a wrong call.
    ASSERT_EQ(Run("proj.kd7 --export-workbook one.xlsx"), 0) << err;
    const kd7::XlsxReader one = kd7::XlsxReader::Open(tmp / "one.xlsx");
    EXPECT_FALSE(Text(one, 3, 1).empty());
    EXPECT_EQ(Text(one, 3, 1), Text(r, 6, 1));       // the same heading, three lines up
    EXPECT_DOUBLE_EQ(Number(one, 8, 4), Number(r, 11, 4));
    EXPECT_EQ(Run("proj.kd7 --run-name X"), 1);

    // A template: one value column, only the heat-balance group.
    kd7::ExcelResults_Class t;
    t.DayAndNightValue = 0;
    t.Energyneed = t.Powerneed = t.BoughtEnergy = t.SpecificEnergy = t.BuildingParam = 0;
    t.Save(tmp / "mall.ETF");
    ASSERT_EQ(Run("proj.kd7 --export-template mall.ETF --export-workbook two.xlsx"), 0) << err;
    const kd7::XlsxReader two = kd7::XlsxReader::Open(tmp / "two.xlsx");
    EXPECT_TRUE(Says(Text(two, 3, 2), "Förluster"));
    EXPECT_TRUE(Says(Text(two, 4, 1), "Transmission söderfasad"));
    EXPECT_GT(Number(two, 4, 2), 0);
    EXPECT_TRUE(Says(Text(two, 4, 3), "[kWh/m²,år]"));
    EXPECT_TRUE(Text(two, 4, 4).empty());
    EXPECT_EQ(Run("proj.kd7 --export-template missing.ETF --export-workbook x.xlsx"), 2);
}


// A member of the JSON's installed-power limit parts; NaN for null or none.
double PowerPart(const std::string& json, const std::string& key) {
    const std::size_t at = json.find("\"limit_parts\":");
    if (at == std::string::npos) return NAN;
    const std::size_t power = json.find("\"installed_power_kw\":{", at);
    if (power == std::string::npos) return NAN;
    const std::size_t k = json.find("\"" + key + "\":", power);
    if (k == std::string::npos) return NAN;
    const char* v = json.c_str() + k + key.size() + 3;
    return std::string_view(v, 4) == "null" ? NAN : std::strtod(v, nullptr);
}

// kd7calc's JSON and its workbook give the same parts of the installed-power
// limit, the office's by hand in every edition with rules checked:
// 4.50 kW base, 0.022 × (0.50 − 0.35) × 600 = 1.98 kW for the air flow and
// 0.025 × (600 − 130) = 11.75 kW for the area, 18.23 kW in all.
TEST_F(Kd7calcSpreadsheet, TheJsonAndTheWorkbookGiveThePowerLimitsParts) {
    ASSERT_EQ(Run("--new office --save office.kd7"), 0) << err;
    for (const char* edition : {"24", "29", "33"}) {
        SCOPED_TRACE(edition);
        for (const char* language : {"sv", "en"}) {
            SCOPED_TRACE(language);
            const std::string base = std::string("office.kd7 --edition ") + edition + " --language " + language;
            ASSERT_EQ(Run(base + " --json"), 0) << err;
            const std::string json = kd7::ReadFileText(tmp / "out.txt");
            ASSERT_EQ(Run(base + " --export-workbook p.xlsx"), 0) << err;
            const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
            EXPECT_NEAR(PowerPart(json, "base"), 4.50, 1e-4);
            EXPECT_NEAR(PowerPart(json, "air_flow"), 0.022 * 0.15 * 600, 1e-4);
            EXPECT_NEAR(PowerPart(json, "large_area"), 0.025 * 470, 1e-4);
            const int spec = RowOf(r, "Specifik energi");
            ASSERT_GT(spec, 0);
            auto specRow = [&](const std::string& name) {
                for (int row = spec; row < 200; ++row)
                    if (Says(Text(r, row, 1), name)) return row;
                return 0;
            };
            EXPECT_NEAR(Number(r, specRow("Tillägg pga luftflödet"), 4), PowerPart(json, "air_flow"), 0.005);
            EXPECT_NEAR(Number(r, specRow("Tillägg pga stor area"), 4), PowerPart(json, "large_area"), 0.005);
        }
    }
}

// A member of the JSON's regulation block after `after` (its first member
// `key` from there on); NaN for null or none.
double RegulationFigure(const std::string& json, const std::string& after, const std::string& key) {
    const std::size_t at = json.find(after);
    if (at == std::string::npos) return NAN;
    const std::size_t k = json.find("\"" + key + "\":", at);
    if (k == std::string::npos) return NAN;
    const char* v = json.c_str() + k + key.size() + 3;
    return std::string_view(v, 4) == "null" ? NAN : std::strtod(v, nullptr);
}

// "Property electricity" is one figure in the JSON: the regulation's parts
// name the chillers' electricity apart, as its account does, in an edition
// that counts it in the property electricity (24) and in one that weighs it
// (33). The standard set at Östersund: the chillers' 4.6975 kWh/m² × 3 =
// 14.09 kWh/m² (24) belongs to the cooling, not to the property
// electricity's 41.17, and the three parts add up to the number.
TEST_F(Kd7calcSpreadsheet, TheRegulationsPartsAreTheAccountsParts) {
    ASSERT_EQ(Run("--new standard --site Östersund --save std.kd7"), 0) << err;
    for (const char* edition : {"24", "33"}) {
        SCOPED_TRACE(edition);
        ASSERT_EQ(Run(std::string("std.kd7 --json --edition ") + edition), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        const double heat = RegulationFigure(json, "\"parts_kwh_m2\":", "heat"),
                     cooling = RegulationFigure(json, "\"parts_kwh_m2\":", "cooling"),
                     property = RegulationFigure(json, "\"parts_kwh_m2\":", "property_electricity");
        const double number = RegulationFigure(json, "\"regulation\":", "number_kwh_m2");
        auto line = [&](const char* part) {
            return RegulationFigure(json, std::string("\"part\":\"") + part + "\"", "weighted_kwh_m2");
        };
        const double chillersEnergy =
            RegulationFigure(json, "\"part\":\"chillers_electricity\"", "energy_kwh_m2");
        EXPECT_GT(chillersEnergy, 1.0);
        EXPECT_NEAR(property, line("property_electricity"), 1e-3);
        EXPECT_NEAR(cooling, line("district_cooling") + line("chillers_electricity"), 1e-3);
        EXPECT_NEAR(heat, line("heat"), 1e-3);
        EXPECT_NEAR(heat + cooling + property, number, 2e-3);
        if (std::string(edition) == "24") {
            // Unweighted: the property electricity is the energy section's.
            EXPECT_NEAR(property, SummaryFigure(json, "energy", "property_el"), 1e-3);
            EXPECT_NEAR(line("chillers_electricity"), chillersEnergy * 3, 1e-3);
        }
    }
}

// A label names the one quantity under it. The power group's third column
// is each row's higher of the day's and the night's power (the heat total's
// is its own higher, not the sum of the parts' nor the design power), and
// the specific-energy group's installed power is the building's installed
// electric power the check judges, as kd7calc's JSON gives it, not a maximum.
TEST_F(Kd7calcSpreadsheet, ThePowerColumnAndTheInstalledPowerNameWhatTheyHold) {
    struct Case {
        const char* set;
        const char* site;  // empty: the set's own
        const char* language;
        const char* highest;    // the power group's third heading
        const char* installed;  // the installed power's row
        const char* stale[2];   // labels that named another quantity
    };
    const Case cases[] = {
        {"school", "Östersund", "en", "Highest (day/night)", "Installed electric power", {"Dim", "Max installed power"}},
        {"standard", "Östersund", "sv", "Högsta (dag/natt)", "Installerad eleffekt", {"Dim", "Max installerad effekt"}},
        {"office", "", "sv", "Högsta (dag/natt)", "Installerad eleffekt", {"Dim", "Max installerad effekt"}},
        {"dwelling", "", "en", "Highest (day/night)", "Installed electric power", {"Dim", "Max installed power"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " " + c.language);
        const std::string site = *c.site ? std::string(" --site ") + c.site : std::string();
        ASSERT_EQ(Run(std::string("--new ") + c.set + site + " --save p.kd7"), 0) << err;
        const std::string base = std::string("p.kd7 --language ") + c.language;
        ASSERT_EQ(Run(base + " --json"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run(base + " --export-workbook p.xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");

        const int powers = RowOf(r, std::string(c.language) == "en" ? "Powers" : "Effekter"), bought = RowOf(r, "Köpt energi");
        ASSERT_GT(powers, 0);
        ASSERT_GT(bought, powers);
        EXPECT_EQ(Text(r, powers, 4), c.highest);
        int rows = 0;
        for (int row = powers + 1; row < bought; ++row) {
            const auto d = r.Cell(row, 2), n = r.Cell(row, 3), h = r.Cell(row, 4);
            if (!std::holds_alternative<double>(h)) continue;
            ASSERT_TRUE(std::holds_alternative<double>(d) && std::holds_alternative<double>(n)) << row;
            EXPECT_NEAR(std::get<double>(h), std::max(std::get<double>(d), std::get<double>(n)), 1e-3)
                << Text(r, row, 1);
            ++rows;
        }
        EXPECT_GE(rows, 10);

        int installed = 0;
        for (int row = 1; row < 200; ++row) {
            const std::string a = Text(r, row, 1);
            for (int col = 1; col <= 5; ++col)
                for (const char* stale : c.stale) EXPECT_NE(Text(r, row, col), stale) << "row " << row;
            if (a == c.installed) installed = row;
        }
        ASSERT_GT(installed, 0);
        EXPECT_EQ(Text(r, installed, 5), "[kW]");
        const double kw = RegulationFigure(json, "\"regulation\":", "installed_power_kw");
        ASSERT_FALSE(std::isnan(kw));
        EXPECT_NEAR(Number(r, installed, 4), kw, 1e-4);
    }
}

}  // namespace

// One quantity, one figure at one precision across kd7calc's text and its
// result workbook: the review read the office's fans (exactly 7.75625 kWh/m²,
// on half a digit) 7.7562 in the text's balance, 7.7563 as the month table's
// year and 7.7562 among the workbook's energies (7.7561 beside them in its
// specific energy at Malmö), the electricity's year 54.6045 in the text
// against 54.6044 in the workbook, and the school's heat total 59.5327 (its
// parts added) against its own 59.5328. Every figure is its own rounding or
// one last digit from it, every total its own rounding, every group adds up
// as shown, and the Swedish workbook holds the English one's figures.
TEST_F(Kd7calcSpreadsheet, AQuantityPrintsOneFigureAtOnePrecisionInTheTextAndTheWorkbook) {
    const struct {
        const char* set;
        const char* site;
        const char* edition;
    } cases[] = {{"office", "Östersund", ""},
                 {"office", "Malmö", " --edition 33"},
                 {"school", "Stockholm", ""},
                 {"standard", "Borlänge", " --edition 33"},
                 {"standard", "Borlänge", " --edition 24"},
                 {"office", "Växjö", " --edition 33"},
                 {"dwelling", "Göteborg", ""}};
    // Where each quantity is printed: the text's balance item (its caption),
    // the text's month-table year (column, -1 none), the workbook's energy
    // row, loss row and specific-energy row (-1 none); the JSON's figure of it
    // and whether that is a total (its own rounding everywhere).
    const struct {
        const char* name;
        const char* caption;
        int monthColumn, energyRow, lossRow, specRow;
        const char* section;
        const char* key;
        bool total;
    } quantities[] = {
        {"fans", "Fan electricity", 3, 10, -1, 9, "energy", "fans", true},
        {"electricity", nullptr, 4, 13, -1, -1, "months", "electricity_year", true},
        {"hot water", nullptr, 1, 2, -1, 2, "energy", "hot_water", true},
        {"cooling", nullptr, 2, 16, -1, -1, "energy", "cooling", true},
        {"radiators", "Radiator heat", -1, 0, -1, 0, "balance_items", "radiators", false},
        {"coil", "Heating coil in the supply air", -1, 1, -1, 1, "balance_items", "heating_coil", false},
        {"lighting", "Lighting", -1, 8, -1, -1, "balance_items", "lighting", false},
        {"equipment", "Equipment", -1, 9, -1, -1, "balance_items", "equipment", false},
        {"sun", "Sun through windows", -1, 19, -1, -1, "balance_items", "solar", false},
        {"rooms' cooling", "Cooling in the rooms", -1, 14, -1, -1, "balance_items", "cooling_rooms", false},
        {"coil's cooling", "Cooling in the supply air", -1, 15, -1, -1, "balance_items", "cooling_supply_air", false},
        {"walls", "Transmission, walls", -1, -1, 4, -1, "balance_items", "walls", false},
        {"windows", "Transmission, windows", -1, -1, 5, -1, "balance_items", "windows", false},
        {"roof", "Transmission, roof", -1, -1, 8, -1, "balance_items", "roof", false},
        {"slab", "Transmission, slab on ground", -1, -1, 9, -1, "balance_items", "slab", false},
        {"leakage", "Air leakage", -1, -1, 11, -1, "balance_items", "leakage", false},
        {"ventilation", "Ventilation", -1, -1, 12, -1, "balance_items", "ventilation", false},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site + k.edition);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + k.edition + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run(std::string("p.kd7") + k.edition + " --json"), 0) << err;
        const std::string json = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run(std::string("p.kd7") + k.edition), 0) << err;
        const std::string text = kd7::ReadFileText(tmp / "out.txt");
        ASSERT_EQ(Run(std::string("p.kd7") + k.edition + " --export-workbook p.xlsx"), 0) << err;
        ASSERT_EQ(Run(std::string("p.kd7") + k.edition + " --language sv --export-workbook sv.xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
        const auto decimals = CellDecimals(tmp / "p.xlsx");
        auto decimalsOf = [&](int row, int column) {
            const auto it = decimals.find({row, column});
            return it == decimals.end() ? -1 : it->second;
        };
        auto cell = [&](int row) {
            const int d = decimalsOf(row, 4);
            return Printed{std::to_string(Number(r, row, 4)), kd7::ShownLastDigits(Number(r, row, 4), d), d};
        };
        const int energy = RowOf(r, kd7::ExportRowTexts(0)[0]);
        const int losses = RowOf(r, kd7::ExportRowTexts(3)[0]);
        const int spec = RowOf(r, "Specifik energi") + 1;
        ASSERT_GT(energy, 0);
        ASSERT_GT(losses, energy);
        ASSERT_GT(spec, losses);
        // The month table's year row.
        std::vector<Printed> year;
        {
            const std::size_t at = text.find("\n  Year ", text.find("\nMonth table"));
            ASSERT_NE(at, std::string::npos) << text;
            std::istringstream words(text.substr(at + 8, text.find('\n', at + 1) - at - 8));
            for (std::string w; words >> w;) year.push_back(PrintedOf(w));
            ASSERT_EQ(year.size(), 5u) << text;
        }
        for (const auto& q : quantities) {
            SCOPED_TRACE(q.name);
            const double v = std::fabs(SummaryFigure(json, q.section, q.key));
            ASSERT_FALSE(std::isnan(v));
            std::vector<std::pair<std::string, Printed>> where;
            if (q.caption) {
                const auto f = LineFigures(text, q.caption, "Energy balance of the year by item");
                ASSERT_EQ(f.size(), 1u) << q.caption;
                where.emplace_back("the text's balance", Printed{f[0].text, std::llabs(f[0].digits), f[0].decimals});
            }
            if (q.monthColumn >= 0) where.emplace_back("the month table's year", year[static_cast<std::size_t>(q.monthColumn)]);
            if (q.energyRow >= 0) where.emplace_back("the workbook's energies", cell(energy + q.energyRow));
            if (q.lossRow >= 0) where.emplace_back("the workbook's losses", cell(losses + q.lossRow));
            if (q.specRow >= 0) where.emplace_back("the workbook's specific energy", cell(spec + q.specRow));
            for (const auto& [output, p] : where) {
                // Its own rounding (a total) or a last digit from it; the
                // JSON's figure has six significant digits.
                const double scale = std::pow(10.0, p.decimals);
                const double within = (q.total ? 0.5 : 1.5) / scale + 5e-6 * v;
                EXPECT_LE(std::fabs(static_cast<double>(p.digits) / scale - v), within)
                    << output << " " << p.text << " for " << v;
            }
            for (std::size_t a = 0; a < where.size(); ++a)
                for (std::size_t b = a + 1; b < where.size(); ++b)
                    if (where[a].second.decimals == where[b].second.decimals) {
                        EXPECT_EQ(where[a].second.digits, where[b].second.digits)
                            << where[a].first << " " << where[a].second.text << ", " << where[b].first << " "
                            << where[b].second.text;
                    }
        }
        // The exactly half-digit fans: one figure, half away from zero.
        if (std::string(k.set) == "office") {
            const Printed fans = cell(energy + 10);
            if (fans.decimals == 4) { EXPECT_EQ(fans.digits, 77563); }
        }
        // The standard set at Borlänge (the sixth review): the heat 93.2834
        // of 61.8448 + 26.4386 + 5.0000 (the radiators' own 61.8449 gives the
        // digit); the specific energy prints the energies' figures of the
        // supply-air heat, the heat and the fans (not 43.58 at fewer
        // decimals), its row "× 3" within one of 3 × 9.32843.
        if (std::string(k.set) == "standard") {
            const double coil = SummaryFigure(json, "balance_items", "heating_coil");
            const double heat = SummaryFigure(json, "bought", "district_heating");
            const double fans = SummaryFigure(json, "energy", "fans");
            const struct {
                const char* name;
                int energyRow, specRow;
                double value, within;  // last digits from the value
            } pairs[] = {{"supply-air heat", 1, 1, coil, 1.0}, {"heat", 4, 3, heat, 0.5}, {"fans", 10, 9, fans, 0.5}};
            for (const auto& q : pairs) {
                SCOPED_TRACE(q.name);
                const Printed e = cell(energy + q.energyRow), sp = cell(spec + q.specRow);
                ASSERT_EQ(e.decimals, sp.decimals) << e.text << " " << sp.text;
                EXPECT_EQ(e.digits, sp.digits) << e.text << " " << sp.text;
                const double scale = std::pow(10.0, e.decimals);
                EXPECT_LE(std::fabs(static_cast<double>(e.digits) / scale - q.value), q.within / scale + 5e-6 * q.value)
                    << e.text << " for " << q.value;
            }
            // The row "× 3" within one last digit of three times the exact
            // operand, the account's 9.32843 kWh/m² of the chillers' electricity.
            const Printed times3 = cell(spec + 6);
            EXPECT_LE(std::fabs(static_cast<double>(times3.digits) / std::pow(10.0, times3.decimals) - 3 * 9.32843),
                      1.0 / std::pow(10.0, times3.decimals) + 1e-5)
                << times3.text;
        }
        // The heat total is its own rounding, the heat bought (the school's
        // district heating), not what its shown parts add up to.
        if (std::string(k.set) == "school") {
            const Printed heat = cell(energy + 4);
            const double bought = SummaryFigure(json, "bought", "district_heating");
            EXPECT_LE(std::fabs(static_cast<double>(heat.digits) / std::pow(10.0, heat.decimals) - bought),
                      0.5 * std::pow(10.0, -heat.decimals) + 5e-6 * bought)
                << heat.text;
        }
        // Each of the workbook's sums adds up as shown in its whole day.
        const struct {
            int first, total;
            std::vector<int> parts;
        } sums[] = {{energy, 4, {0, 1, 2, 3}},          {energy, 13, {6, 7, 8, 9, 10, 11, 12}},
                    {energy, 16, {14, 15}},             {losses, 10, {6, 8, 9}},
                    {spec, 14, {3, 4, 5, 6, 12}},       {spec, 3, {0, 1, 2}},
                    {spec, 12, {7, 8, 9, 10, 11}}};
        for (const auto& s : sums) {
            const Printed t = cell(s.first + s.total);
            long long sum = 0;
            for (int p : s.parts) {
                EXPECT_EQ(cell(s.first + p).decimals, t.decimals) << "row " << s.first + p;
                sum += cell(s.first + p).digits;
            }
            EXPECT_EQ(sum, t.digits) << "row " << s.first + s.total;
        }
        // Every sum of the sheet as a user reads it, in every column: the
        // energies, the powers and the bought energy by their totals, every
        // row's day and night its whole day (the powers' third column is
        // the higher of the two, a sum only where every figure of it peaks in
        // one column). The review read the standard set at Borlänge: the
        // powers' 31.58 + 16.85 beside 48.44 and 28.53 + 3.00 + 2.00 + 11.21
        // beside 44.75, the heat bought 10.916 + 8.420 + 2.084 beside 21.419.
        auto at = [&](int row, int column) {
            const int d = decimalsOf(row, column);
            return Printed{std::to_string(Number(r, row, column)), kd7::ShownLastDigits(Number(r, row, column), d), d};
        };
        auto isNumber = [&](int row, int column) { return std::holds_alternative<double>(r.Cell(row, column)); };
        auto addsUp = [&](int total, const std::vector<int>& parts, int column) {
            const Printed t = at(total, column);
            long long sum = 0;
            for (int p : parts) {
                EXPECT_EQ(at(p, column).decimals, t.decimals) << "row " << p << " column " << column;
                sum += at(p, column).digits;
            }
            EXPECT_EQ(sum, t.digits) << "row " << total << " column " << column << " " << t.text;
        };
        const int powers = RowOf(r, "Powers") + 1, bought = RowOf(r, "Bought energy") + 1;
        ASSERT_GT(powers, energy);
        ASSERT_GT(bought, powers);
        for (int column = 2; column <= 4; ++column) {
            SCOPED_TRACE("column " + std::to_string(column));
            for (const auto& [total, parts] : std::vector<std::pair<int, std::vector<int>>>{
                     {4, {0, 1, 2, 3}}, {13, {6, 7, 8, 9, 10, 11, 12}}, {16, {14, 15}}})
                addsUp(energy + total, [&] {
                    std::vector<int> rows;
                    for (int p : parts) rows.push_back(energy + p);
                    return rows;
                }(), column);
            for (const auto& [total, parts] :
                 std::vector<std::pair<int, std::vector<int>>>{{4, {0, 1}}, {13, {6, 7, 8, 9, 10, 11, 12}}, {16, {14, 15}}}) {
                std::vector<int> rows;
                bool oneColumn = true;
                for (int p : parts) rows.push_back(powers + p);
                for (int p : rows)
                    oneColumn = oneColumn && (Number(r, p, 4) == Number(r, p, 2)) == (Number(r, powers + total, 4) ==
                                                                                       Number(r, powers + total, 2));
                if (column < 4 || oneColumn) addsUp(powers + total, rows, column);
            }
            for (int block = 0; block < 5; ++block)
                if (isNumber(bought + 4 * block + 3, column))
                    addsUp(bought + 4 * block + 3, {bought + 4 * block, bought + 4 * block + 1, bought + 4 * block + 2},
                           column);
        }
        for (int row : {energy, bought})
            for (int i = 0; i < 20; ++i) {
                if (!isNumber(row + i, 2) || !isNumber(row + i, 4)) continue;
                // The persons' whole day is their own year, no sum of day and night.
                if (row == energy && i == 18) continue;
                addsUp(row + i, {row + i}, 4);
                EXPECT_EQ(at(row + i, 2).digits + at(row + i, 3).digits, at(row + i, 4).digits)
                    << "row " << row + i << " " << Text(r, row + i, 1);
            }
        // The rows "× 3" multiply out as printed: three times the operand
        // their label names (its own rounding of the account's operand), or
        // without one the operand as the energies print it; the product
        // itself within a digit and a half of three times the exact operand.
        for (const auto& [row, operand] : {std::pair{5, 6}, std::pair{6, 7}}) {
            SCOPED_TRACE(Text(r, spec + row, 1));
            const Printed p = at(spec + row, 4);
            // The exact operand: the account's chillers' electricity where
            // the other chiller has none (a cell of a group that falls back
            // holds its printed figure), else the cell.
            const int other = operand == 6 ? 7 : 6;
            const std::size_t chillers = json.find("\"part\":\"chillers_electricity\",\"energy_kwh_m2\":");
            const double account = chillers == std::string::npos
                                       ? std::nan("")
                                       : std::strtod(json.c_str() + json.find(':', json.find("energy_kwh_m2", chillers)) + 1, nullptr);
            const double operandValue = Number(r, energy + operand, 4) == 0 ? 0.0
                                        : Number(r, energy + other, 4) == 0 && std::isfinite(account)
                                            ? account
                                            : Number(r, energy + operand, 4);
            const double exact = 3 * operandValue;
            const std::string label = Text(r, spec + row, 1);
            const std::size_t times = label.rfind(" × 3");
            ASSERT_NE(times, std::string::npos) << label;
            const std::size_t space = label.rfind(' ', times - 1);
            const std::string word = label.substr(space + 1, times - space - 1);
            const bool named = !word.empty() && std::isdigit(static_cast<unsigned char>(word[0]));
            const Printed o = named ? PrintedOf(word) : at(energy + operand, 4);
            ASSERT_LE(o.decimals, p.decimals + 2) << label;
            if (named) {
                // The label's operand is its own rounding.
                EXPECT_EQ(o.digits, kd7::ShownLastDigits(operandValue, o.decimals, kd7::kSingleDigits)) << label;
            }
            EXPECT_EQ(p.digits, kd7::ShownLastDigits(3.0 * static_cast<double>(o.digits) * std::pow(10.0, -o.decimals),
                                                     p.decimals))
                << o.text << " × 3 against " << p.text;
            EXPECT_LE(std::fabs(static_cast<double>(p.digits) * std::pow(10.0, -p.decimals) - exact),
                      1.5 * std::pow(10.0, -p.decimals) + 1e-5 * exact)
                << p.text;
        }
        // The radiators one figure wherever they print at one precision: the
        // text's balance, the energies, the produced and the bought heat (the
        // standard set's one unit, district heating) and the specific energy
        // (61.8449 in the text against 61.8448 in the workbook, before).
        if (std::string(k.set) == "standard") {
            const auto f = LineFigures(text, "Radiator heat", "Energy balance of the year by item");
            ASSERT_EQ(f.size(), 1u);
            const double radiators = SummaryFigure(json, "balance_items", "radiators");
            std::vector<std::pair<std::string, Printed>> where{{"the text's balance", f[0]},
                                                               {"the energies", at(energy, 4)},
                                                               {"the produced heat", at(bought, 4)},
                                                               {"the bought heat", at(bought + 4, 4)},
                                                               {"the specific energy", at(spec, 4)}};
            for (const auto& [output, p] : where) {
                const double scale = std::pow(10.0, p.decimals);
                EXPECT_LE(std::fabs(static_cast<double>(p.digits) / scale - radiators), 1.0 / scale + 5e-6 * radiators)
                    << output << " " << p.text;
                for (const auto& [other, q] : where)
                    if (q.decimals == p.decimals) {
                        EXPECT_EQ(q.digits, p.digits) << output << " " << p.text << ", " << other << " " << q.text;
                    }
            }
            EXPECT_EQ(at(spec, 4).decimals, 4);
        }
        if (std::string(k.edition) == " --edition 24") {
            for (const auto& [caption, row] : std::vector<std::pair<std::string, int>>{
                     {"  heat", 3}, {"  chillers' electricity × 3", 6}, {"  property electricity", 12}}) {
                const auto f = LineFigures(text, caption, "  Edition 24: specific energy");
                ASSERT_EQ(f.size(), 1u) << caption;
                const Printed p = at(spec + row, 4);
                if (p.decimals == f[0].decimals) {
                    EXPECT_EQ(p.digits, f[0].digits) << caption << " " << p.text;
                }
            }
            const auto total = LineFigures(text, "Edition 24: specific energy", "Regulation check");
            ASSERT_FALSE(total.empty());
            if (at(spec + 14, 4).decimals == total[0].decimals) {
                EXPECT_EQ(at(spec + 14, 4).digits, total[0].digits);
            }
        }
        // The Swedish workbook holds the same figures.
        const kd7::XlsxReader sv = kd7::XlsxReader::Open(tmp / "sv.xlsx");
        for (int row = energy; row < spec + 15; ++row)
            for (int c = 2; c <= 4; ++c) EXPECT_EQ(Number(sv, row, c), Number(r, row, c)) << "row " << row << " column " << c;
    }
}

// A figure that rounds to nothing at its cell's decimals is stored as 0: a
// spreadsheet shows a stored -0.004 at two decimals as "-0" (school and
// standard sets' D18/D19, the ventilation air heating of the night).
TEST_F(Kd7calcSpreadsheet, AFigureRoundingToNothingIsStoredAsZeroNeverMinusZero) {
    const struct {
        const char* set;
        const char* site;
    } cases[] = {{"school", "Göteborg"}, {"standard", "Borlänge"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(std::string(k.set) + " " + k.site);
        ASSERT_EQ(Run(std::string("--new ") + k.set + " --site " + k.site + " --save p.kd7"), 0) << err;
        ASSERT_EQ(Run("p.kd7 --export-workbook p.xlsx"), 0) << err;
        const kd7::XlsxReader r = kd7::XlsxReader::Open(tmp / "p.xlsx");
        int zeros = 0;
        for (const auto& [cell, decimals] : CellDecimals(tmp / "p.xlsx")) {
            const double x = Number(r, cell.first, cell.second);
            if (x == -1e30) continue;
            const bool nothing = x == 0 || (decimals >= 0 && kd7::ShownLastDigits(x, decimals) == 0);
            if (!nothing) continue;
            ++zeros;
            EXPECT_EQ(x, 0.0) << "row " << cell.first << " column " << cell.second;
            EXPECT_FALSE(std::signbit(x)) << "row " << cell.first << " column " << cell.second;
        }
        EXPECT_GT(zeros, 0);
    }
}
