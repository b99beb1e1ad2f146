// kd7calc's text adds up as printed: the bought energies to "Bought energy in
// all", the building and the ventilation air to the design heating power, the
// months of the month table to its year, the balance items to the balance's
// gains and losses. A consultant adds the printed figures; the new school
// printed 27.9 + 12.8 W/m² above a design power of 40.6. Each figure is its
// own rounding, a group printed at one or two more decimals where its parts
// would not add up otherwise: no part is moved a last digit to make a sum.
#include "output/CalculationSummary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

// The numbers printed on the line whose caption starts `caption`.
std::vector<double> LineNumbers(const std::string& text, const std::string& caption) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("  " + caption, 0) != 0) continue;
        std::vector<double> out;
        std::istringstream words(line.substr(2 + caption.size()));
        for (std::string w; words >> w;) {
            char* end = nullptr;
            const double v = std::strtod(w.c_str(), &end);
            if (end && *end == '\0') out.push_back(v);
        }
        return out;
    }
    ADD_FAILURE() << "no line " << caption << "\n" << text;
    return {};
}

CalculationSummary Current(SummarySection s) {
    CalculationSummary sum;
    sum.project = "p.kd7";
    sum.current = true;
    sum.area = 600;
    sum.sections.push_back(std::move(s));
    return sum;
}

struct SumCase {
    const char* what;
    const char* section;
    const char* sumKey;
    const char* sumCaption;
    double sum, sumTotal;
    struct Part {
        const char* key;
        const char* caption;
        double perArea, total;
        double shownPerArea;  // the printed figure, worked out by hand
    };
    std::vector<Part> parts;
    double shownSum;
    const char* unit;
    const char* totalUnit;
    double digit;  // the last printed digit per m²
};

// Design powers print with the decimals that let each part, rounded alone,
// add up to the total rounded: 20.007 + 10.006 = 30.013 W/m² give 20.01 +
// 10.01 beside 30.01 at two decimals, so they print three, 20.007 + 10.006 =
// 30.013 (a part is never moved off its own rounding to make up the sum;
// 10.006 printed 10.00 before). The school's 27.8584 + 12.7605 = 40.6189 W/m² print
// 27.86 + 12.76 = 40.62 (the design-power page's figures; 27.9 + 12.8 printed
// beside 40.6 at one decimal), its 16.715 + 7.65633 = 24.37133 kW 16.7 + 7.7.
// The bought carriers print two decimals, each its own rounding (the figure
// the same quantity has elsewhere in the text), beside their total's own
// rounding where these add up: 10.26 + 20.26 = 30.52 kWh/m²; the standard
// set at Östersund 89.6684 + 101.467 = 191.1354 prints 89.67 + 101.47 =
// 191.14, 53801 + 60880.1 kWh 53801 + 60880 = 114681. The school's 54.384 +
// 59.5328 = 113.9168 rounded alone give 54.38 + 59.53 = 113.91 beside 113.92:
// the group prints three decimals, 54.384 + 59.533 = 113.917, the total the
// JSON's figure rounded (it printed 113.91, the sum of the parts, not the
// total), its 32630.4 + 35719.7 kWh 32630 + 35720 = 68350.
TEST(SummarySums, ThePartsOfASumAddUpToItAsPrinted) {
    const std::vector<SumCase> cases = {
        {"design power", "design", "power", "Design heating power", 30.013, 18.0078,
         {{"building", "Building", 20.007, 12.0042, 20.007}, {"coil", "Ventilation air", 10.006, 6.0036, 10.006}},
         30.013, "W/m2", "kW", 0.001},
        {"school design power", "design", "power", "Design heating power", 40.6189, 24.37133,
         {{"building", "Building", 27.8584, 16.715, 27.86}, {"coil", "Ventilation air", 12.7605, 7.65633, 12.76}},
         40.62, "W/m2", "kW", 0.01},
        // The office on Östersund: 32.1306 + 3.28147 = 35.412 W/m² print
        // 32.13 + 3.28 = 35.41.
        {"office design power on Östersund", "design", "power", "Design heating power", 35.412, 21.2472,
         {{"building", "Building", 32.1306, 19.2783, 32.13}, {"coil", "Ventilation air", 3.28147, 1.96888, 3.28}},
         35.41, "W/m2", "kW", 0.01},
        {"carriers of equal remainders", "bought", "total", "Bought energy in all", 30.52, 3052.0,
         {{"electricity", "Electricity", 10.26, 1026.0, 10.26}, {"district_heating", "District heating", 20.26, 2026.0, 20.26}},
         30.52, "kWh/m2", "kWh", 0.01},
        {"school carriers", "bought", "total", "Bought energy in all", 113.9168, 68350.1,
         {{"electricity", "Electricity", 54.384, 32630.4, 54.384}, {"district_heating", "District heating", 59.5328, 35719.7, 59.533}},
         113.917, "kWh/m2", "kWh", 0.001},
        {"standard carriers", "bought", "total", "Bought energy in all", 191.1354, 114681.1,
         {{"electricity", "Electricity", 89.6684, 53801.0, 89.67}, {"district_heating", "District heating", 101.467, 60880.1, 101.47}},
         191.14, "kWh/m2", "kWh", 0.01},
    };
    for (const SumCase& c : cases) {
        SCOPED_TRACE(c.what);
        SummarySection s{c.section, "Section", {}};
        // The design power heads its section; the bought energy in all ends its.
        auto sum = [&] {
            s.figures.push_back({c.sumKey, c.sumCaption, c.sum, c.unit});
            s.figures.push_back({std::string(c.sumKey) + "_total", c.sumCaption, c.sumTotal, c.totalUnit});
        };
        if (std::string(c.section) == "design") sum();
        for (const auto& p : c.parts) {
            s.figures.push_back({p.key, p.caption, p.perArea, c.unit});
            s.figures.push_back({std::string(p.key) + "_total", p.caption, p.total, c.totalUnit});
        }
        if (std::string(c.section) != "design") sum();
        if (std::string(c.section) == "design")
            s.figures.push_back({"outdoor_temp", "Design outdoor temperature", -17, "°C"});

        const std::string text = SummaryText(Current(s));
        const std::vector<double> total = LineNumbers(text, c.sumCaption);
        ASSERT_EQ(total.size(), 2u) << text;
        EXPECT_DOUBLE_EQ(total[0], c.shownSum) << text;
        double perArea = 0, building = 0;
        for (const auto& p : c.parts) {
            const std::vector<double> v = LineNumbers(text, p.caption);
            ASSERT_EQ(v.size(), 2u) << text;
            EXPECT_DOUBLE_EQ(v[0], p.shownPerArea) << p.key << "\n" << text;
            // Its own rounding: never further from its figure than half a last digit.
            EXPECT_LE(std::fabs(v[0] - p.perArea), c.digit / 2 + 1e-12) << p.key;
            perArea += v[0];
            building += v[1];
        }
        EXPECT_NEAR(perArea, total[0], 1e-9) << text;
        // The total is its own figure rounded, not the printed parts' sum.
        EXPECT_LE(std::fabs(total[0] - c.sum), c.digit / 2 + 1e-12) << text;
        EXPECT_NEAR(building, total[1], 1e-9) << text;
        // A figure that is no part stays its own rounding.
        if (std::string(c.section) == "design") {
            EXPECT_NE(text.find("-17.00 °C"), std::string::npos) << text;
        }
    }
}

// The school at Östersund, 600 m²: 21.047 + 11.3031 = 32.3502 kW printed
// 21.1 + 11.3 = 32.4, the building's 21.047 put up a tenth to make up the
// sum; rounded alone at one decimal they give 21.0 + 11.3 = 32.3 beside
// 32.4, so the kilowatts print two: 21.05 + 11.30 = 32.35, the run's 32.3502
// rounded. Each printed power per m² times the area gives its printed
// kilowatts: 35.08 × 0.6 = 21.048, 18.84 × 0.6 = 11.304, 53.92 × 0.6 = 32.352.
TEST(SummarySums, TheDesignPowersAreEachTheirOwnRoundingAndAddUp) {
    SummarySection s{"design", "Design heating power", {}};
    s.figures = {{"power", "Design heating power", 53.9169, "W/m2"},
                 {"power_total", "Design heating power", 32.3502, "kW"},
                 {"building", "Building", 35.0784, "W/m2"},
                 {"building_total", "Building", 21.047, "kW"},
                 {"coil", "Ventilation air heating", 18.8386, "W/m2"},
                 {"coil_total", "Ventilation air heating", 11.3031, "kW"},
                 {"outdoor_temp", "Design outdoor temperature", -17, "°C"}};
    const std::string text = SummaryText(Current(s));
    const struct {
        const char* caption;
        double perArea, kW;
    } lines[] = {{"Design heating power", 53.92, 32.35}, {"Building", 35.08, 21.05}, {"Ventilation air heating", 18.84, 11.30}};
    for (const auto& l : lines) {
        const std::vector<double> v = LineNumbers(text, l.caption);
        ASSERT_EQ(v.size(), 2u) << text;
        EXPECT_DOUBLE_EQ(v[0], l.perArea) << l.caption << "\n" << text;
        EXPECT_DOUBLE_EQ(v[1], l.kW) << l.caption << "\n" << text;
        EXPECT_NEAR(v[0] * 0.6, v[1], 0.005) << l.caption;
    }
    EXPECT_NE(text.find("32.35 kW"), std::string::npos) << text;
    EXPECT_NE(text.find("-17.00 °C"), std::string::npos) << text;
}

// Each column of the month table is a sum: its months make up its year.
// A column whose months, each rounded on its own, add up to its year rounded
// prints two decimals (0.5 × 12 = 6.00). Fans of 0.6452 and 0.6468 kWh/m² in
// alternate months, 7.752 a year: 12 × 0.65 = 7.80 beside 7.75 at two
// decimals, 6 × 0.645 + 6 × 0.647 = 7.752 at three, so the column prints
// three. Hot water of 5 kWh/m² spread by the days of the month (5 · 31 / 365
// = 0.424658, 5 · 28 / 365 = 0.383562, 5 · 30 / 365 = 0.410959) adds up at
// no precision up to four (4.96, 5.003, 5.0005 against 5): it prints four,
// the year its own rounding 5.0000 (the JSON's 5; it printed 5.0005, what the
// months' own roundings 7 · 0.4247 + 0.3836 + 4 · 0.4110 add up to). The
// months of one length are one figure each: the seven of 31 days, nearest
// half a digit, cannot give up five digits together (five of them once
// printed 0.4246 beside two 0.4247), so the four of 30 days give four
// (0.4109) and February the fifth (0.3835). The dwelling's 30 kWh/m²
// (30 · 31 / 365 = 2.547945, 30 · 28 / 365 = 2.301370, 30 · 30 / 365 =
// 2.465753; 29.9999 as rounded alone) likewise prints 30.0000, February,
// the one month without an equal, taking the digit: 2.3015. Heating of 10 + 11 · 3.97 beside
// 47.63 is no sum at all and stays as it is.
TEST(SummarySums, EachMonthColumnAddsUpToItsYearAsPrintedOrKeepsItsOwnRoundings) {
    const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (const double hotWater : {5.0, 30.0}) {
        SCOPED_TRACE(hotWater);
        SummarySection months{"months", "Month table (kWh/m²)", {}};
        for (int m = 0; m < 12; ++m)
            for (int k = 0; k < kMonthTableColumns; ++k) {
                const double v = k == 1   ? hotWater * days[m] / 365.0
                                 : k == 0 ? (m == 0 ? 10.0 : 3.97)
                                 : k == 3 ? (m % 2 == 0 ? 0.6452 : 0.6468)
                                          : 0.5;
                months.figures.push_back({"q" + std::to_string(k), "Q", v, "kWh/m2"});
            }
        for (int k = 0; k < kMonthTableColumns; ++k)
            months.figures.push_back({"q" + std::to_string(k) + "_year", "Q",
                                      k == 1 ? hotWater : k == 0 ? 47.63 : k == 3 ? 7.752 : 6.0, "kWh/m2"});
        ASSERT_TRUE(IsMonthTable(months));

        const std::vector<double> printed = PrintedFigures(months);
        // Own roundings at four decimals, and the last digits each month
        // length gives up (-1) or takes (1): all its months alike.
        const double own31 = hotWater == 5.0 ? 0.4247 : 2.5479, own30 = hotWater == 5.0 ? 0.4110 : 2.4658,
                     ownFeb = hotWater == 5.0 ? 0.3836 : 2.3014;
        const double step31 = 0, step30 = hotWater == 5.0 ? -1e-4 : 0, stepFeb = hotWater == 5.0 ? -1e-4 : 1e-4;
        double column = 0;
        for (int m = 0; m < 12; ++m) {
            const auto at = [&](int k) { return static_cast<std::size_t>(m * kMonthTableColumns + k); };
            const double hw = printed[at(1)];
            column += hw;
            const double expect = days[m] == 31   ? own31 + step31
                                  : days[m] == 30 ? own30 + step30
                                                  : ownFeb + stepFeb;
            EXPECT_NEAR(hw, expect, 1e-9) << m + 1;
            // Within one last digit of its own rounding, and of its value but
            // for the dwelling's February, which takes the digit 1.3 digits
            // from its value so that the months of 31 days print one figure.
            EXPECT_LE(std::fabs(hw - (days[m] == 31 ? own31 : days[m] == 30 ? own30 : ownFeb)), 1e-4 + 1e-9) << m + 1;
            EXPECT_LE(std::fabs(hw - hotWater * days[m] / 365.0), days[m] == 28 && hotWater == 30.0 ? 1.5e-4 : 1e-4)
                << m + 1;
            EXPECT_EQ(PrintedDecimals(months, at(1)), 4);
            EXPECT_NEAR(printed[at(0)], m == 0 ? 10.0 : 3.97, 1e-9) << m + 1;
            EXPECT_NEAR(printed[at(3)], m % 2 == 0 ? 0.645 : 0.647, 1e-9) << m + 1;
            EXPECT_EQ(PrintedDecimals(months, at(3)), 3);
            EXPECT_EQ(PrintedDecimals(months, at(2)), 2);
        }
        // The year is its own rounding, and the months add up to it.
        EXPECT_NEAR(printed[static_cast<std::size_t>(12 * kMonthTableColumns + 1)], hotWater, 1e-9);
        EXPECT_NEAR(column, hotWater, 1e-9);
        EXPECT_EQ(PrintedDecimals(months, 12 * kMonthTableColumns + 1), 4);
        EXPECT_EQ(PrintedDecimals(months, 12 * kMonthTableColumns + 3), 3);
        EXPECT_NEAR(printed[0], 10.0, 1e-9);
        EXPECT_NEAR(printed[static_cast<std::size_t>(12 * kMonthTableColumns)], 47.63, 1e-9);

        // kd7calc's text prints these figures, and the columns that are sums
        // add up as printed.
        const std::string text = SummaryText(Current(months));
        if (hotWater == 5.0) {
            EXPECT_NE(text.find("  Jan         10.00     0.4247       0.50      0.645         0.50\n"), std::string::npos) << text;
            EXPECT_NE(text.find("  Feb          3.97     0.3835       0.50      0.647         0.50\n"), std::string::npos) << text;
            EXPECT_NE(text.find("  Year        47.63     5.0000       6.00      7.752         6.00\n"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("  Jan         10.00     2.5479       0.50      0.645         0.50\n"), std::string::npos) << text;
            EXPECT_NE(text.find("  Year        47.63    30.0000       6.00      7.752         6.00\n"), std::string::npos) << text;
        }
    }
}

// The Swedish month table's heading "Tappvarmvatten" (14 characters) is wider
// than the column of 10: the headings after it stood four characters right of
// their figures. Each column is as wide as its heading; a heading's last
// character stands above its figures' last digit.
TEST(SummarySums, EachMonthColumnStandsUnderItsHeading) {
    SummarySection months{"months", "Månadstabell (kWh/m²)", {}};
    for (int m = 0; m < 13; ++m)
        for (int k = 0; k < kMonthTableColumns; ++k) months.figures.push_back({"q", "Q", m == 12 ? 12.0 : 1.0, "kWh/m2"});
    const Texts swedish = [](int n) -> std::string {
        switch (n) {
            case 12056: return "Värme";
            case 12002: return "Tappvarmvatten";
            case 12004: return "Kyla";
            case 12003: return "Fläktar";
            case 12036: return "El";
            default: return {};
        }
    };
    const std::string text = SummaryText(Current(months), swedish);
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto head = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.find("Tappvarmvatten") != std::string::npos; });
    ASSERT_NE(head, lines.end()) << text;
    ASSERT_NE(head + 1, lines.end());
    // The character column where each word of a line ends.
    auto ends = [](const std::string& l) {
        std::vector<std::size_t> out;
        std::size_t chars = 0;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if ((static_cast<unsigned char>(l[i]) & 0xC0) != 0x80) ++chars;
            if (l[i] != ' ' && (i + 1 == l.size() || l[i + 1] == ' ')) out.push_back(chars);
        }
        return out;
    };
    const std::vector<std::size_t> heads = ends(*head);
    const std::vector<std::size_t> first = ends(*(head + 1));  // "jan" and its five figures
    ASSERT_EQ(heads.size(), 5u) << *head;
    ASSERT_EQ(first.size(), 6u) << *(head + 1);
    for (std::size_t c = 0; c < 5; ++c) EXPECT_EQ(heads[c], first[c + 1]) << c << "\n" << text;
}

// The year balance item by item adds up to the balance block's gains and
// losses as printed, the block's sums at the items' decimals. The dwelling's
// losses 25.2994 + 27.8016 + 8.2362 + 2.5477 + 95.4386 + 25.3467 + 0.0976 +
// 0.8889 = 185.6567 rounded alone give 185.67 at two decimals beside 185.66,
// 185.658 at three beside 185.657; at four every item is its own figure and
// 185.6567. (The windows' -27.8016 printed -27.80 and the roof's -8.2362
// -8.23 before, moved to make up 185.66.) The standard set's gains 46.7401 +
// 17.1678 + 46.0003 + 17.52 + 46.0863 + 17.52 + 26.28 = 217.3145 likewise
// print four decimals; its fans 46.0863 printed 46.08 before, where their
// own rounding is 46.09. The unbooked free heat is in neither sum.
//
// The office on Östersund (its run's figures) adds up at no precision up
// to four: gains 57.58659 + 2.81052 + 40.73097 + 14.6 + 7.75625 + 16.06 +
// 23.36 = 162.90433 are 162.91 beside 162.90 at two, 162.905 beside 162.904
// at three, 162.9044 beside 162.9043 at four. The gains print their own
// 162.9043 (they printed 162.9044, what the items add up to), and the item
// nearest half a digit gives up the digit: the fans' 7.75625, 7.7562. The
// losses -162.9042583 (own -162.9043, the items' own roundings -162.9042)
// take a digit from the heat stored in the mass (0.0021586: 0.0021, its
// remainder 0.586 the nearest half of the items the workbook does not
// print); the walls, the room cooling and the ventilation keep the figures
// the workbook gives them (-28.4307, -17.1212, -19.4405). The imbalance
// before closure, -0.00714063, prints at their decimals, -0.0071 (it printed
// -0.01 beside 162.9044 and 162.9042); it is what the balance left open
// before its closure, no difference of the closed year's gains and losses.
//
// An item the workbook prints keeps its figure where another can move:
// losses of walls -0.333355, ventilation -0.333360 and fan heat out
// -0.333370, -1.000085 (own -1.0001) are -1.0002 as rounded alone (-0.99 and
// -0.999 beside -1.00 and -1.000 at two and three); the walls' remainder lies
// nearest half, but the fan heat out, which the workbook has no row of,
// takes the digit: -0.3333. A zero is kept as well: with doors at 0 the
// walls move rather than the doors reading -0.0001.
TEST(SummarySums, TheBalanceItemsAddUpToTheGainsAndTheLossesAsPrinted) {
    struct Item {
        const char* key;
        const char* caption;
        double value, shown;
    };
    const struct {
        const char* what;
        std::vector<Item> items;
        double shownGains, shownLosses;
        double imbalance;
        const char* shownImbalance;
        double hotWater = 0;  // the month table's year of hot water; 0 no month table
    } cases[] = {
        {"dwelling",
         {{"radiators", "Radiator heat", 91.4612, 91.4612},
          {"solar", "Sun through windows", 31.4155, 31.4155},
          {"persons", "Persons", 24.09, 24.09},
          {"fans", "Fan electricity", 10.95, 10.95},
          {"equipment", "Equipment", 13.87, 13.87},
          {"lighting", "Lighting", 13.8695, 13.8695},
          {"free_heat_not_booked", "Free heat not booked", 0.004, 0.0},
          {"walls", "Transmission, walls", -25.2994, -25.2994},
          {"windows", "Transmission, windows", -27.8016, -27.8016},
          {"roof", "Transmission, roof", -8.2362, -8.2362},
          {"slab", "Transmission, slab on ground", -2.5477, -2.5477},
          {"ventilation", "Ventilation", -95.4386, -95.4386},
          {"leakage", "Air leakage", -25.3467, -25.3467},
          {"heat_aired_out", "Excess heat aired out", -0.0976, -0.0976},
          {"heat_stored_in_mass", "Heat stored in the building's mass", -0.8889, -0.8889}},
         185.6562, 185.6567, 0, "0.0000"},
        {"standard",
         {{"radiators", "Radiator heat", 46.7401, 46.7401},
          {"heating_coil", "Heating coil in the supply air", 17.1678, 17.1678},
          {"solar", "Sun through windows", 46.0003, 46.0003},
          {"persons", "Persons", 17.52, 17.52},
          {"fans", "Fan electricity", 46.0863, 46.0863},
          {"equipment", "Equipment", 17.52, 17.52},
          {"lighting", "Lighting", 26.28, 26.28},
          {"cooling_supply_air", "Cooling in the supply air", -25.6837, -25.6837},
          {"walls", "Transmission, walls", -19.9173, -19.9172},
          {"ventilation", "Ventilation", -171.7136, -171.7136}},
         // Sides a ten-thousandth apart at 217, within what their
         // single-precision sums leave: a closed balance, one figure on both
         // sides (the gains'), a loss item giving the digit.
         217.3145, 217.3145, -0.00810938, "-0.0081"},
        {"office on Östersund",
         {{"radiators", "Radiator heat", 57.58659, 57.5866},
          {"heating_coil", "Heating coil in the supply air", 2.81052, 2.8105},
          {"solar", "Sun through windows", 40.73097, 40.7310},
          {"persons", "Persons", 14.6, 14.6},
          {"fans", "Fan electricity", 7.75625, 7.7562},
          {"equipment", "Equipment", 16.06, 16.06},
          {"lighting", "Lighting", 23.36, 23.36},
          {"cooling_supply_air", "Cooling in the supply air", -1.44926, -1.4493},
          {"cooling_rooms", "Cooling in the rooms", -17.1212, -17.1212},
          {"free_cooling", "Free cooling", 0, 0},
          {"walls", "Transmission, walls", -28.4307, -28.4307},
          {"windows", "Transmission, windows", -50.029, -50.029},
          {"doors", "Transmission, doors and gates", 0, 0},
          {"roof", "Transmission, roof", -9.80664, -9.8066},
          {"slab", "Transmission, slab on ground", -2.34757, -2.3476},
          {"ventilation", "Ventilation", -19.4405, -19.4405},
          {"leakage", "Air leakage", -30.1796, -30.1796},
          {"fan_heat_out", "Fan heat with the exhaust air / outside", -4.05511, -4.0551},
          {"heat_stored_in_mass", "Heat stored in the building's mass", 0.0021586, 0.0021},
          {"heat_carried_by_store", "Heat carried by the building's store", -0.0468369, -0.0468}},
         162.9043, 162.9043, -0.00714063, "-0.0071"},
        // The standard set at Borlänge: the heat 61.8449 + 26.4386 + 5.0000
        // rounded alone is 93.2835 against its own 93.2834, so the radiators
        // print the 61.8448 the heat needs (as the workbook's heat does) and
        // the sun, the one gain whose figure may rise toward its value, gives
        // the digit the gains lack (43.9929 before).
        {"standard set at Borlänge",
         {{"radiators", "Radiator heat", 61.8448515625, 61.8448},
          {"heating_coil", "Heating coil in the supply air", 26.43856640625, 26.4386},
          {"solar", "Sun through windows", 43.99293359375, 43.9930},
          {"persons", "Persons", 17.52, 17.52},
          {"fans", "Fan electricity", 43.5852265625, 43.5852},
          {"equipment", "Equipment", 17.52, 17.52},
          {"lighting", "Lighting", 26.28, 26.28},
          {"cooling_supply_air", "Cooling in the supply air", -23.321083984375, -23.3211},
          {"walls", "Transmission, walls", -23.988650390625, -23.9887},
          {"windows", "Transmission, windows", -42.212421875, -42.2124},
          {"roof", "Transmission, roof", -8.2744365234375, -8.2744},
          {"slab", "Transmission, slab on ground", -2.070638671875, -2.0706},
          {"ventilation", "Ventilation", -92.024453125, -92.0245},
          {"leakage", "Air leakage", -25.4643125, -25.4643},
          {"fan_heat_out", "Fan heat with the exhaust air / outside", -18.8479609375, -18.8479},
          {"heat_aired_out", "Excess heat aired out", -0.171362060546875, -0.1714},
          {"heat_stored_in_mass", "Heat stored in the building's mass", -0.6796861572265624, -0.6797},
          {"heat_carried_by_store", "Heat carried by the building's store", -0.12660289764404298, -0.1266}},
         237.1816, 237.1816, -0.01703125, "-0.0170", 5.0},
        {"a workbook item beside one it has no row of",
         {{"radiators", "Radiator heat", 1.000085, 1.0001},
          {"walls", "Transmission, walls", -0.333355, -0.3334},
          {"ventilation", "Ventilation", -0.333360, -0.3334},
          {"fan_heat_out", "Fan heat with the exhaust air / outside", -0.333370, -0.3333}},
         1.0001, 1.0001, 0, "0.0000"},
        {"a zero beside the workbook's items",
         {{"radiators", "Radiator heat", 1.000085, 1.0001},
          {"walls", "Transmission, walls", -0.333355, -0.3333},
          {"ventilation", "Ventilation", -0.333360, -0.3334},
          {"doors", "Transmission, doors and gates", 0, 0},
          {"slab", "Transmission, slab on ground", -0.333370, -0.3334}},
         1.0001, 1.0001, 0, "0.0000"},
    };
    // The gains by their items, not their signs: heat given off by the mass is
    // a loss item that may be positive.
    const auto gain = [](const std::string& key) {
        for (const char* k : {"radiators", "heating_coil", "solar", "persons", "fans", "equipment", "lighting"})
            if (key == k) return true;
        return false;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double gains = 0, losses = 0;
        SummarySection items{"balance_items", "Energy balance of the year by item (gains +, losses -)", {}};
        for (const Item& i : c.items) {
            items.figures.push_back({i.key, i.caption, i.value, "kWh/m2"});
            if (std::string(i.key) == "free_heat_not_booked") continue;
            (gain(i.key) ? gains : losses) += i.value;
        }
        SummarySection block{"balance", "Energy balance of the year", {}};
        block.figures.push_back({"gains", "Gains", gains, "kWh/m2"});
        block.figures.push_back({"losses", "Losses", -losses, "kWh/m2"});
        block.figures.push_back({"imbalance", "Imbalance before closure", c.imbalance, "kWh/m2"});
        CalculationSummary sum = Current(block);
        sum.sections.push_back(items);
        sum.sections.push_back({"energy", "Energy by part", {{"fans", "Fans", 7.75745, "kWh/m2"}}});
        if (c.hotWater != 0) {
            // A month table whose only figures are the hot water's, a twelfth a month.
            SummarySection months{"months", "Month table (kWh/m2)", {}};
            for (int m = 1; m <= 13; ++m)
                for (const char* column : {"heating", "hot_water", "cooling", "fans", "electricity"}) {
                    char key[32];
                    std::snprintf(key, sizeof key, m == 13 ? "%s_year" : "%s_%02d", column, m);
                    const bool hot = std::string(column) == "hot_water";
                    months.figures.push_back({key, key, hot ? (m == 13 ? c.hotWater : c.hotWater / 12) : 0.0, "kWh/m2"});
                }
            sum.sections.push_back(months);
        }
        const std::string text = SummaryText(sum);
        EXPECT_EQ(LineNumbers(text, "Fans"), std::vector<double>{7.76}) << text;

        const std::vector<double> g = LineNumbers(text, "Gains"), l = LineNumbers(text, "Losses");
        ASSERT_EQ(g.size(), 1u) << text;
        ASSERT_EQ(l.size(), 1u) << text;
        EXPECT_DOUBLE_EQ(g[0], c.shownGains) << text;
        EXPECT_DOUBLE_EQ(l[0], c.shownLosses) << text;
        // Each total its own rounding at four decimals; the losses of a
        // closed balance print the gains' figure, within a digit of their own.
        const bool closed = BalanceSidesClosed(gains, -losses);
        EXPECT_LE(std::fabs(g[0] - gains), 0.5e-4 + 1e-9) << text;
        EXPECT_LE(std::fabs(l[0] + losses), (closed ? 1e-4 : 0.5e-4) + 1e-9) << text;
        if (closed) {
            EXPECT_DOUBLE_EQ(l[0], g[0]) << text;
        }
        const std::size_t imbalance = text.find("  Imbalance before closure");
        ASSERT_NE(imbalance, std::string::npos) << text;
        const std::string line = text.substr(imbalance, text.find('\n', imbalance) - imbalance);
        EXPECT_NE(line.find(" " + std::string(c.shownImbalance) + " kWh/m²"), std::string::npos) << line;
        double printedGains = 0, printedLosses = 0;
        for (const Item& i : c.items) {
            const std::vector<double> v = LineNumbers(text, i.caption);
            ASSERT_EQ(v.size(), 1u) << i.caption << "\n" << text;
            EXPECT_DOUBLE_EQ(v[0], i.shown) << i.caption << "\n" << text;
            if (std::string(i.key) == "free_heat_not_booked") continue;
            (gain(i.key) ? printedGains : printedLosses) += v[0];
            // Within one last digit of its own rounding, and of its value.
            EXPECT_LE(std::fabs(v[0] - i.value), 1e-4 + 1e-9) << i.caption;
        }
        EXPECT_NEAR(printedGains, g[0], 1e-9) << text;
        EXPECT_NEAR(-printedLosses, l[0], 1e-9) << text;
        // The printed radiators and coil with the hot water give the heat's own rounding.
        if (c.hotWater != 0) {
            const double heat = c.items[0].value + c.items[1].value + c.hotWater;
            const double printed = LineNumbers(text, "Radiator heat")[0] + LineNumbers(text, "Heating coil")[0] + c.hotWater;
            EXPECT_NEAR(printed, std::round(heat * 1e4) / 1e4, 1e-9) << text;
        }
    }
}

}  // namespace
}  // namespace kd7
