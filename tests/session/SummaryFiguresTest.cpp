// The bought energy by carrier and the design heating power of kd7calc's
// summary, worked out by hand from the result set and the supply units.
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <regex>
#include <sstream>
#include <string>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double Value(const CalculationSummary& s, const std::string& section, const std::string& key) {
    const SummaryFigure* f = s.Find(section, key);
    EXPECT_TRUE(f) << section << "." << key;
    return f ? f->value : 0.0;
}

// The new dwelling heats with district heating: what the unit buys is the
// space heating and hot water divided by its efficiency; electricity is
// fans, household and property electricity (no cooling machine).
TEST(SummaryBought, DistrictHeatedDwelling) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    // A plant that loses a fifth of what it buys, so that the division shows.
    {
        const auto own = s->project().supply.EnergySupply.Unit(1);
        ASSERT_TRUE(own);
        own->Efficiency = 0.8f;
        ASSERT_TRUE(s->Calculate("Recalc").ok);
    }
    const KD7module& p = s->project();
    const CalculationSummary sum = test::SummaryOf(p, "dwelling");
    const auto& set = p.run.SupplyRun.EnergySupply;
    ASSERT_GE(set.UnitNr, 1);
    const auto unit = set.Unit(1);
    ASSERT_TRUE(unit);
    ASSERT_EQ(unit->FuelNr, 1) << unit->Name;
    ASSERT_FLOAT_EQ(unit->Efficiency, 0.8f);

    const ResultatClass& y = p.results.YearResultSet;
    const double heat = (double(y.HeatRad()->Ene(0)) + y.HeatBatt()->Ene(0) + y.HotWater()->Ene(0)) / 1000.0;
    ASSERT_GT(heat, 10.0);
    const double expectDistrict = heat / unit->Efficiency;
    EXPECT_NEAR(Value(sum, "bought", "district_heating"), expectDistrict, 0.002 * expectDistrict);
    EXPECT_NEAR(Value(sum, "bought", "district_heating_total"), expectDistrict * sum.area,
                0.002 * expectDistrict * sum.area);

    const double expectEl = (double(y.FanPart()->Ene(0)) + y.LightPart()->Ene(0) + y.AuxPart()->Ene(0) +
                             y.ExtraEl()->Ene(0) + y.CoolMachEl()->Ene(0) + y.CoolMachWaterEl()->Ene(0)) /
                            1000.0;
    ASSERT_GT(expectEl, 5.0);
    EXPECT_NEAR(Value(sum, "bought", "electricity"), expectEl, 0.001 * expectEl);
    EXPECT_NEAR(Value(sum, "bought", "total"), expectEl + expectDistrict, 0.002 * (expectEl + expectDistrict));
    EXPECT_EQ(sum.Find("bought", "other_fuels"), nullptr);
    EXPECT_EQ(sum.Find("bought", "electricity")->unit, "kWh/m2");
    EXPECT_EQ(sum.Find("bought", "electricity_total")->unit, "kWh");
}

// Text and JSON carry the new sections.
TEST(SummaryBought, TextAndJsonCarryBoughtAndDesign) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary sum = test::SummaryOf(s->project(), "dwelling");
    const std::string text = SummaryText(sum), json = SummaryJson(sum);
    for (const char* t : {"Bought energy by carrier", "District heating", "Design heating power",
                          "Design outdoor temperature"})
        EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const char* t : {"\"bought\":{", "\"district_heating\":{\"value\":", "\"design\":{",
                          "\"power_total\":{\"value\":", "\"unit\":\"kW\"", "\"outdoor_temp\":{\"value\":"})
        EXPECT_NE(json.find(t), std::string::npos) << t << "\n" << json;
    // A plausible design power for a new dwelling in Stockholm.
    EXPECT_GT(Value(sum, "design", "power"), 5.0);
    EXPECT_LT(Value(sum, "design", "power"), 100.0);
    EXPECT_LT(Value(sum, "design", "outdoor_temp"), 0.0);
}

// Without a current result there is no design case to show.
TEST(SummaryBought, NoDesignSectionWithoutResult) {
    KD7module p;
    const CalculationSummary sum = test::SummaryOf(p, "");
    EXPECT_FALSE(sum.current);
    EXPECT_EQ(sum.Find("design", "power"), nullptr);
    EXPECT_NE(sum.Find("bought", "electricity"), nullptr);
}

// A figure that rounds to nothing prints as 0, never with a sign ("-0.00
// kWh/m²" stood in the balance), in a single line, a pair and the month table.
TEST(SummaryText, AFigureThatRoundsToNothingHasNoSign) {
    CalculationSummary sum;
    sum.project = "p.kd7";
    sum.current = true;
    SummarySection balance{"balance", "Energy balance of the year", {}};
    struct Case {
        const char* key;
        double value;
        const char* unit;
        const char* shown;
    };
    const Case cases[] = {{"stored", -0.004, "kWh/m2", " 0.00 kWh/m²"},
                          {"aired", -0.006, "kWh/m2", " -0.01 kWh/m²"},
                          {"heating", -0.04, "kWh/m2", " 0.0 kWh/m²"}};
    balance.figures.push_back({cases[0].key, "Heat stored", cases[0].value, cases[0].unit});
    balance.figures.push_back({cases[1].key, "Excess heat aired out", cases[1].value, cases[1].unit});
    balance.figures.push_back({"heating", "Space heating", -0.04, "kWh/m2"});
    balance.figures.push_back({"heating_total", "", -0.4, "kWh"});
    sum.sections.push_back(balance);
    const std::string text = SummaryText(sum);
    EXPECT_FALSE(std::regex_search(text, std::regex(R"(-0(\.0+)? )"))) << text;
    for (const Case& c : cases) EXPECT_NE(text.find(c.shown), std::string::npos) << c.key << "\n" << text;
}

// A section's figures stand in one column whatever their captions' length:
// the Swedish design-power lines "Byggnaden (transmission, läckage minus
// tillskott)" (50 characters, "å" one) and "Dimensionerande utetemperatur för
// ventilationsluften" pushed their figures out of it, and a long text
// figure is printed whole.
TEST(SummaryText, LongCaptionsKeepTheSectionsColumn) {
    CalculationSummary sum;
    sum.project = "p.kd7";
    sum.current = true;
    SummarySection design{"design_power", "Dimensionerande värmeeffekt", {}};
    design.figures.push_back({"heating", "Dimensionerande värmeeffekt", 27.0, "W/m2"});
    design.figures.push_back({"heating_total", "", 16.2, "kW"});
    design.figures.push_back({"building", "Byggnaden (transmission, läckage minus tillskott)", 24.9, "W/m2"});
    design.figures.push_back({"building_total", "", 14.9, "kW"});
    design.figures.push_back({"outdoor", "Dimensionerande utetemperatur", -17.0, "°C"});
    design.figures.push_back({"outdoor_air", "Dimensionerande utetemperatur för ventilationsluften", -17.0, "°C"});
    const std::string longText(300, 'x');
    design.figures.push_back({"counted", "Tillskott som räknas", 0, "", longText});
    sum.sections.push_back(design);
    const std::string text = SummaryText(sum);
    // The character column where each line's figure ends (its last digit before the unit).
    std::vector<std::size_t> ends;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::regex figure(R"(-?[0-9]+\.[0-9]+ (W/m²|°C))");
        std::smatch m;
        if (!std::regex_search(line, m, figure)) continue;
        const std::string before = line.substr(0, static_cast<std::size_t>(m.position(0) + m.length(0)) - m[1].length() - 1);
        ends.push_back(CharCount(before));
    }
    ASSERT_EQ(ends.size(), 4u) << text;
    for (std::size_t e : ends) EXPECT_EQ(e, ends[0]) << text;
    EXPECT_NE(text.find(longText + "\n"), std::string::npos);
}

// A closed balance's two sides, apart by their single-precision residue
// (the issue's dwelling: 185.65665625 beside 185.656640625, which rounded
// on their own print 185.6567 and 185.6566), print one figure, and the
// losses' items add up to it as printed; sides truly apart print apart.
TEST(SummaryBalance, ClosedSidesPrintOneFigure) {
    struct Case {
        double gains, losses;
        bool closed;
    };
    const Case cases[] = {
        {185.65665625, 185.656640625, true},  // the residue of 1.6e-5 crosses a half digit
        {185.656640625, 185.65665625, true},  // the same the other way round
        {185.65665625, 185.6580, false},      // open by 1.3e-3: a figure of its own
        {185.65665625, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const Case& c : cases) EXPECT_EQ(BalanceSidesClosed(c.gains, c.losses), c.closed) << c.gains << " " << c.losses;

    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary real = test::SummaryOf(s->project(), "d");
    ASSERT_TRUE(real.current);
    for (const Case& c : cases) {
        if (!std::isfinite(c.losses)) continue;
        SCOPED_TRACE(c.losses);
        CalculationSummary sum = real;
        // The run's own balance, scaled so that its sides are the case's.
        const double gains = sum.Find("balance", "gains")->value, losses = sum.Find("balance", "losses")->value;
        ASSERT_GT(gains, 0);
        for (SummarySection& sec : sum.sections)
            for (SummaryFigure& f : sec.figures) {
                if (sec.key == "balance_items") f.value *= f.value >= 0 ? c.gains / gains : c.losses / losses;
                if (sec.key == "balance" && f.key == "gains") f.value = c.gains;
                if (sec.key == "balance" && f.key == "losses") f.value = c.losses;
            }
        TieBalanceSums(sum);
        const SummarySection *block = nullptr, *items = nullptr;
        for (const SummarySection& sec : sum.sections) {
            if (sec.key == "balance") block = &sec;
            if (sec.key == "balance_items") items = &sec;
        }
        ASSERT_TRUE(block && items);
        const std::vector<double> shown = PrintedFigures(*block);
        double g = 0, l = 0;
        int d = -1;
        for (std::size_t i = 0; i < block->figures.size(); ++i) {
            if (block->figures[i].key == "gains") g = shown[i], d = PrintedDecimals(*block, i);
            if (block->figures[i].key == "losses") l = shown[i];
        }
        ASSERT_GE(d, 0);
        const double scale = std::pow(10.0, d);
        if (c.closed) {
            EXPECT_EQ(std::llround(g * scale), std::llround(l * scale));
            EXPECT_EQ(std::llround(g * scale), std::llround(c.gains * scale));  // the gains' own rounding
            // The losses' items add up to that figure as printed.
            const std::vector<double> parts = PrintedFigures(*items);
            long long sumLosses = 0;
            for (std::size_t i = 0; i < parts.size(); ++i)
                if (items->figures[i].value < 0) sumLosses += std::llround(parts[i] * scale);
            EXPECT_EQ(-sumLosses, std::llround(l * scale));
        } else {
            EXPECT_NE(std::llround(g * scale), std::llround(l * scale));
        }
    }
}

}  // namespace
}  // namespace kd7
