// kd7calc's regulation-check text of a calculated office in each language:
// one value a name, and the installed-power limit with the parts it adds up
// from as printed.
#include "output/RegulationCheckText.h"

#include "model/regulation/BBRText13Sheet.h"
#include "model/regulation/RegulationResult.h"
#include "platform/UserDialogs.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "PrintedSums.h"
#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

namespace kd7 {
namespace {

// The lines of `text` that start (after their blanks) with `caption`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& caption) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find_first_not_of(' ') != std::string::npos && line.compare(line.find_first_not_of(' '), caption.size(), caption) == 0)
            out.push_back(line);
    return out;
}

// The first number of a line after its caption.
double FigureOf(const std::string& line, const std::string& caption) {
    const auto n = test::PrintedNumbers(line.substr(line.find(caption) + caption.size()));
    return n.empty() ? NAN : n.front().value;
}

// The office (600 m², 0.50 l/s,m² design air flow, Stockholm, no site
// factor): by hand its installed-power limit is 4.50 + 0.022 × 0.15 × 600
// + 0.025 × (600 − 130) = 4.50 + 1.98 + 11.75 = 18.23 kW in each edition.
// The check's cooling (bought energy for cooling) is not the cooling
// delivered that the energy lines name "Cooling": a name of its own.
TEST(RegulationCheckText, ThePowerLimitsPartsAndTheCheckedCoolingAreNamedApart) {
    struct Case {
        int edition;
        test::ShownLanguage language;
    };
    const Case cases[] = {{24, test::ShownLanguage::English}, {24, test::ShownLanguage::Swedish},
                          {29, test::ShownLanguage::English}, {33, test::ShownLanguage::Swedish}};
    for (const Case& k : cases) {
        const bool en = k.language == test::ShownLanguage::English;
        SCOPED_TRACE("edition " + std::to_string(k.edition) + (en ? " en" : " sv"));
        ScriptedUserDialogs ui;
        auto session = test::OfficeOnEdition(ui, k.edition);
        ASSERT_NE(session, nullptr);
        session->Calculate("regulation");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        const Texts tx = test::LanguageFile(en ? "english.cod" : "svenska.cod");
        const std::string text = RegulationCheckWholeText(tx, session->project());

        const std::string limitName = en ? "Installed electric power limit" : "Gräns för installerad eleffekt";
        const auto limit = LinesWith(text, limitName);
        ASSERT_EQ(limit.size(), 1u) << text;
        const std::string base = en ? "of which base power" : "varav grundeffekt";
        const std::string flow = en ? "of which air-flow power" : "varav effekttillägg, luftflöde";
        const std::string area = en ? "of which large-area power" : "varav effekttillägg, stor area";
        const auto baseLines = LinesWith(text, base), areaLines = LinesWith(text, area), flowLines = LinesWith(text, flow);
        ASSERT_EQ(baseLines.size(), 1u) << text;
        ASSERT_EQ(areaLines.size(), 1u) << text;
        // A name of its own: the energy limit's air-flow addition is another figure.
        ASSERT_EQ(flowLines.size(), 1u) << text;
        const double b = FigureOf(baseLines[0], base), f = FigureOf(flowLines.back(), flow),
                     a = FigureOf(areaLines[0], area), l = FigureOf(limit[0], limitName);
        EXPECT_DOUBLE_EQ(b, 4.50);
        EXPECT_DOUBLE_EQ(f, 1.98);
        EXPECT_DOUBLE_EQ(a, 11.75);
        EXPECT_DOUBLE_EQ(l, 18.23);
        for (const std::string& line : {baseLines[0], flowLines.back(), areaLines[0]})
            EXPECT_NE(line.find(" kW"), std::string::npos) << line;
        char sum[120];
        std::snprintf(sum, sizeof sum, "%.2f + %.2f + %.2f => %.2f", b, f, a, l);
        EXPECT_EQ(test::AccountLineFault(sum), "") << sum;

        // One value a name: "Cooling" once, the check's own cooling under its name.
        const std::string cooling = en ? "Cooling " : "Kyla ";
        EXPECT_EQ(LinesWith(text, cooling).size(), 0u) << text;
        const std::string counted = en ? "Bought energy for cooling" : "Köpt energi för kyla";
        ASSERT_EQ(LinesWith(text, counted).size(), 1u) << text;
        // No sentinel, no hyphen for a missing value, no word of the other language.
        for (const char* mark : {"9999", "-99", " - \n", "  -\n"}) EXPECT_EQ(text.find(mark), std::string::npos) << mark;
        EXPECT_TRUE(test::ForeignWords(text, k.language, {"Stockholm", "Stokholm.klm", "SVERIGE", "FEBY12"}).empty())
            << ::testing::PrintToString(test::ForeignWords(text, k.language));
    }
}

// The office's chillers: at edition 24 the check counts their electricity
// three times beside the property electricity, from 25 in its cooling. The
// figures the check reads are the same quantities in every edition: the
// property electricity prints the account's own (no indented "part" of
// three times the chillers under it, 22.3 under 7.8), and the bought energy
// for cooling is the chillers' electricity of the account (district cooling
// 0), not 0.0 at 24 and 7.4 at 28 and 33.
TEST(RegulationCheckText, TheFiguresNameTheSameQuantitiesInEveryEdition) {
    std::vector<double> cooling;
    for (const int edition : {24, 28, 33}) {
        SCOPED_TRACE("edition " + std::to_string(edition));
        ScriptedUserDialogs ui;
        auto session = test::OfficeOnEdition(ui, edition);
        ASSERT_NE(session, nullptr);
        session->Calculate("regulation");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        const Texts tx = test::LanguageFile("english.cod");
        const std::string text = RegulationCheckWholeText(tx, session->project());
        // The line after the property electricity is its sibling, not a part.
        const std::size_t at = text.find("  Property electricity ");
        ASSERT_NE(at, std::string::npos) << text;
        const std::size_t next = text.find('\n', at) + 1;
        EXPECT_EQ(text.compare(next, 24, "  Household electricity "), 0) << text.substr(at, 200);
        const auto bought = LinesWith(text, "Bought energy for cooling");
        ASSERT_EQ(bought.size(), 1u) << text;
        cooling.push_back(FigureOf(bought[0], "Bought energy for cooling"));
        float chillers = 0;
        for (const RegulationAccountLine& l : RegulationResultOf(session->project().run.RegulationCheckRun).account)
            if (l.part == RegulationPart::ChillerElectricity) chillers = l.energy;
        if (edition != 28) {
            EXPECT_GT(chillers, 1.0f);
            EXPECT_NEAR(cooling.back(), chillers, 0.05) << bought[0];
        }
    }
    ASSERT_EQ(cooling.size(), 3u);
    EXPECT_GT(cooling[0], 1.0);
    EXPECT_EQ(cooling[0], cooling[1]);
    EXPECT_EQ(cooling[0], cooling[2]);
}

// The new dwelling's fans run 1.25 W/m² all year: 1.25 × 8760 / 1000 =
// 10.95 kWh/m², the property electricity of its check, held in single
// precision as 10.9499998. Half away from zero it prints 11.0 in the check as
// under "Fans" in the energy lines; it printed 10.9 beside the fans' 11.0 and
// the account's 10.95.
TEST(RegulationCheckText, AFigureAtItsHalfPrintsAsTheEnergyLinesPrintIt) {
    ScriptedUserDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
    const Texts tx = test::LanguageFile("english.cod");
    const std::string text = RegulationCheckWholeText(tx, session->project());
    const auto lines = LinesWith(text, "Property electricity");
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_DOUBLE_EQ(FigureOf(lines[0], "Property electricity"), 11.0) << text;
    const std::string summary = SummaryText(test::SummaryOf(session->project(), "dwelling.kd7"), tx);
    for (const char* caption : {"Fans", "Property electricity (regulation check)"}) {
        const auto shown = LinesWith(summary, caption);
        ASSERT_FALSE(shown.empty()) << caption << "\n" << summary;
        EXPECT_DOUBLE_EQ(FigureOf(shown[0], caption), 11.0) << shown[0];
    }
}

// Whether `printed` is `value` computed from printed figures, to half a unit
// of its last printed digit.
bool GivesAsPrinted(double value, const test::PrintedNumber& printed) {
    return std::fabs(value - printed.value) <= 0.5 * std::pow(10.0, -printed.decimals) + 1e-9;
}

// The review's cases: the standard set at Växjö and the office at Östersund
// on editions 24 and 33. Each account line of the text multiplies out as
// printed (weighted = energy × weight × factor) and the lines add up to the
// number printed above them; every "=>" line of the regulation report sheet
// multiplies out and adds up as printed (the cooling's "14.90 * 1.80 =>
// 26.83" gave 26.82), and the terms of a sum print at the decimals of the
// sum below them ("14.904 … Sum = 14.904", never "14.90 … Sum = 14.904").
// The standard set's edition-33 account adds up at none of two to four
// decimals (the float sum of its weighted figures is 158.573925, its number
// 158.573914): at four the number keeps its own rounding, 158.5739, and the
// property electricity gives up the lost digit, 81.3362. The energy limit's
// air-flow addition says that the flow is counted only up to 1.00 l/s,m².
TEST(RegulationCheckText, TheAccountMultipliesOutAndAddsUpAsPrinted) {
    struct Case {
        int kind;
        std::int32_t site;
        int edition;
        test::ShownLanguage language;
        int decimals;  // of the number and its lines
    };
    const Case cases[] = {
        {KindStandard, 1, 24, test::ShownLanguage::English, 3}, {KindStandard, 1, 24, test::ShownLanguage::Swedish, 3},
        {KindStandard, 1, 33, test::ShownLanguage::English, 4}, {KindStandard, 1, 33, test::ShownLanguage::Swedish, 4},
        {KindOffice, 5, 33, test::ShownLanguage::English, 2},   {KindOffice, 5, 33, test::ShownLanguage::Swedish, 2},
        {KindOffice, 5, 24, test::ShownLanguage::English, 2}};
    for (const Case& k : cases) {
        const bool en = k.language == test::ShownLanguage::English;
        SCOPED_TRACE("kind " + std::to_string(k.kind) + " edition " + std::to_string(k.edition) + (en ? " en" : " sv"));
        ScriptedUserDialogs ui;
        HeadlessOptions o = test::QuietOptions(k.site);
        o.dialogs = &ui;
        auto session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, k.kind));
        BBR_Class& check = session->project().RegulationCheck;
        check.Version = static_cast<std::int16_t>(k.edition);
        check.SetVersion(k.edition, ui);
        session->Calculate("regulation");
        ASSERT_TRUE(session->project().results.ResultsCurrent);
        const Texts tx = test::LanguageFile(en ? "english.cod" : "svenska.cod");
        const std::string text = RegulationCheckWholeText(tx, session->project());

        // One edition a check: the chosen one.
        const std::string chosen = std::to_string(k.edition) + " (";
        EXPECT_NE(text.find(chosen), std::string::npos) << text;
        EXPECT_EQ(text.find(en ? ", for edition" : ", för utgåva"), std::string::npos) << text;

        // The account: "part  weighted kWh/m² = energy × weight × factor".
        const std::string kind = en ? (k.edition >= 25 ? "Primary-energy number" : "Specific energy")
                                    : (k.edition >= 25 ? "Primärenergital" : "Specifik energianvändning");
        std::istringstream in(text.substr(text.find(en ? "Regulation result:" : "Kravresultat:")));
        std::optional<test::PrintedNumber> number;
        std::vector<test::PrintedNumber> weighted;
        for (std::string line; std::getline(in, line);) {
            if (!number && line.find(kind) != std::string::npos) number = test::PrintedNumbers(line).front();
            if (line.find(" = ") == std::string::npos || line.find("kWh/m") == std::string::npos) continue;
            const auto n = test::PrintedNumbers(line);
            ASSERT_EQ(n.size(), 4u) << line;
            weighted.push_back(n[0]);
            EXPECT_TRUE(GivesAsPrinted(n[1].value * n[2].value * n[3].value, n[0])) << line;
        }
        ASSERT_TRUE(number.has_value()) << text;
        ASSERT_EQ(weighted.size(), 4u) << text;
        for (const auto& w : weighted) EXPECT_EQ(w.decimals, number->decimals) << text;
        EXPECT_EQ(number->decimals, k.decimals) << text;
        EXPECT_TRUE(test::PartsAddUpAsPrinted(weighted, *number)) << text;
        // The number is its own rounding of the check's figure, and each
        // line within a last digit of its own.
        const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
        ASSERT_TRUE(r.number.has_value());
        EXPECT_TRUE(GivesAsPrinted(*r.number, *number)) << text;
        ASSERT_EQ(r.account.size(), weighted.size());
        for (std::size_t i = 0; i < weighted.size(); ++i)
            EXPECT_LE(std::fabs(weighted[i].value - r.account[i].weighted), 1.5 * std::pow(10.0, -weighted[i].decimals))
                << text;

        // The regulation report sheet of the same check.
        const BBR_Class& run = session->project().run.RegulationCheckRun;
        const BBRText13Sheet sheet = k.edition >= 29 ? FillBBRText29(run, "site", 600, false, ui, en ? '.' : ',', tx)
                                                     : FillBBRText13(run, "site", 600, en ? '.' : ',', tx);
        std::vector<std::string> lines;
        for (const BBRSheetLine& l : sheet.Lines) lines.push_back(l.Text);
        for (const std::string& fault : test::AccountLineFaults(lines)) ADD_FAILURE() << fault;
        // A block's terms ("a + b - c") add up to the sum the next line
        // multiplies ("Sum = s * f => p"), printed at the same decimals.
        if (k.edition >= 29)
            for (const auto& [termsName, sumName] :
                 {std::pair<const char*, const char*>{"Värme", "Värmeenergi"}, {"Kyla", "Kylenergi"}, {"Fastighetsel", "FastEl"}}) {
                const BBRSheetLine* termsLine = sheet.Line(termsName);
                const BBRSheetLine* sumLine = sheet.Line(sumName);
                ASSERT_TRUE(termsLine && sumLine) << termsName;
                auto terms = test::PrintedNumbers(termsLine->Text);
                const std::string& t = termsLine->Text;
                std::size_t term = 0;
                for (std::size_t at = 0; at + 3 <= t.size(); ++at) {
                    const bool plus = t.compare(at, 3, " + ") == 0, minus = t.compare(at, 3, " - ") == 0;
                    if ((plus || minus) && ++term < terms.size() && minus) terms[term].value = -terms[term].value;
                }
                const test::PrintedNumber sum =
                    test::PrintedNumbers(sumLine->Text.substr(sumLine->Text.find(" = "))).front();
                for (const auto& n : terms) EXPECT_EQ(n.decimals, sum.decimals) << t << " / " << sumLine->Text;
                EXPECT_TRUE(test::PartsAddUpAsPrinted(terms, sum)) << t << " / " << sumLine->Text;
            }
        // Its sum lines ("a + b - c => d") add up exactly, not only within a digit.
        for (const std::string& l : lines) {
            const std::size_t arrow = l.find(" => ");
            // A flow addition multiplies out: "k × (q - 0.35) => a", "k × (q - 0.35) × A m² => a".
            if (const std::size_t colon = l.find("l/s,m²: "); colon != std::string::npos && arrow != std::string::npos) {
                const auto n = test::PrintedNumbers(l.substr(colon + 8));
                // A mean flow above the one counted is said to be counted only up to it.
                const auto all = test::PrintedNumbers(l);
                if (l.find("×") != std::string::npos && l.find(en ? "mean flow" : "medelflöde") != std::string::npos &&
                    n.size() == 4u && all.front().value > n[1].value + 1e-9) {
                    EXPECT_NE(l.find(en ? "counted up to " : "räknat upp till "), std::string::npos) << l;
                }
                ASSERT_TRUE(n.size() == 4u || n.size() == 5u) << l;
                const double a = (n[1].value - n[2].value) * n[0].value * (n.size() == 5u ? n[3].value : 1.0);
                EXPECT_TRUE(GivesAsPrinted(a, n.back())) << l;
                continue;
            }
            if (arrow == std::string::npos || l.find('*') != std::string::npos || l.find("\xC3\x97") != std::string::npos ||
                l.find(':') != std::string::npos || l.find('(') != std::string::npos)
                continue;
            auto terms = test::PrintedNumbers(l.substr(0, arrow));
            if (terms.empty()) continue;
            std::size_t term = 0;
            for (std::size_t at = 0; at + 3 <= arrow; ++at) {
                const bool plus = l.compare(at, 3, " + ") == 0, minus = l.compare(at, 3, " - ") == 0;
                if ((plus || minus) && ++term < terms.size() && minus) terms[term].value = -terms[term].value;
            }
            EXPECT_TRUE(test::PartsAddUpAsPrinted(terms, test::PrintedNumbers(l.substr(arrow)).front())) << l;
        }
    }
}

// The review's cases: the standard set on Borlänge and the dwelling on
// Göteborg at editions 24 and 33. The supplied heat and its parts are one
// group: the standard set's 61.8448 + 26.4386 + 5.0000 gives 61.8 + 26.4 +
// 5.0 = 93.2 at one decimal against 93.3, at two 61.84 + 26.44 + 5.00 =
// 93.28. The heat is its own rounding of the check's figure (up to edition
// 24 the JSON's regulation part "heat"), each part within a last digit of
// its own.
TEST(RegulationCheckText, TheSuppliedHeatAddsUpFromItsPartsAsPrinted) {
    struct Case {
        int kind;
        std::int32_t site;
        int edition;
        int decimals;  // of the group, by the hand sums above (0 where not pinned)
    };
    const Case cases[] = {{KindStandard, 4, 24, 2}, {KindStandard, 4, 33, 2}, {KindDwelling, 2, 24, 0},
                          {KindDwelling, 2, 33, 0}};
    for (const Case& k : cases) {
        for (const bool en : {true, false}) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + " edition " + std::to_string(k.edition) + (en ? " en" : " sv"));
            ScriptedUserDialogs ui;
            HeadlessOptions o = test::QuietOptions(k.site);
            o.dialogs = &ui;
            auto session = MakeHeadlessSession(o);
            ASSERT_TRUE(test::NewCalculated(*session, k.kind));
            BBR_Class& check = session->project().RegulationCheck;
            check.Version = static_cast<std::int16_t>(k.edition);
            check.SetVersion(k.edition, ui);
            session->Calculate("regulation");
            ASSERT_TRUE(session->project().results.ResultsCurrent);
            const Texts tx = test::LanguageFile(en ? "english.cod" : "svenska.cod");
            const std::string text = RegulationCheckWholeText(tx, session->project());
            const BBR_Class& run = session->project().run.RegulationCheckRun;

            const std::string heatName = en ? "Supplied heat" : "Tillförd värme";
            const std::vector<std::string> partNames =
                en ? std::vector<std::string>{"radiators", "ventilation", "domestic hot water"}
                   : std::vector<std::string>{"radiatorer", "ventilation", "tappvarmvatten"};
            const auto heatLines = LinesWith(text, heatName);
            ASSERT_EQ(heatLines.size(), 1u) << text;
            const test::PrintedNumber heat = test::PrintedNumbers(heatLines[0].substr(heatLines[0].find(heatName) + heatName.size())).front();
            std::vector<test::PrintedNumber> parts;
            for (const std::string& name : partNames) {
                const auto lines = LinesWith(text, name);
                ASSERT_FALSE(lines.empty()) << name << "\n" << text;
                parts.push_back(test::PrintedNumbers(lines[0].substr(lines[0].find(name) + name.size())).front());
            }
            if (k.decimals > 0) { EXPECT_EQ(heat.decimals, k.decimals) << text; }
            EXPECT_GE(heat.decimals, 1);
            EXPECT_LE(heat.decimals, 3);
            for (const auto& p : parts) EXPECT_EQ(p.decimals, heat.decimals) << text;
            EXPECT_TRUE(test::PartsAddUpAsPrinted(parts, heat)) << text;
            // The total is the JSON's heat as printed; the parts within a last digit.
            const RegulationResult r = RegulationResultOf(run);
            const double digit = std::pow(10.0, -heat.decimals);
            EXPECT_TRUE(GivesAsPrinted(run.Värme_ÄrVärde, heat)) << run.Värme_ÄrVärde << "\n" << text;
            // Up to edition 24 the JSON's heat part is this supplied heat (from 25 it is weighted).
            if (k.edition < 25) { EXPECT_TRUE(GivesAsPrinted(r.heat, heat)) << r.heat << "\n" << text; }
            const double own[] = {run.Värme_Radiator_ÄrVärde, run.Värme_Ventilation_ÄrVärde, run.Värme_Varmvatten_ÄrVärde};
            for (std::size_t i = 0; i < parts.size(); ++i) EXPECT_LE(std::fabs(parts[i].value - own[i]), 1.5 * digit) << text;
        }
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// A zone the user chose at an edition that leaves the zone to the user is
// the one judged by, and where it is not the site's the result says it was
// chosen and which zone the site lies in (the office in Stockholm, zone III
// of the three-zone map). The premises' base limit is the table's for the
// zone judged by: 120 in zone I and 80 in III at 20, 130 and 90 at 16.
TEST(RegulationCheckText, AZoneTheUserChoseIsSaidToBeChosen) {
    struct Case {
        int edition;
        std::int16_t zone;
        test::ShownLanguage language;
        const char* shown;  // the result's zone line after its caption
        double base;
    };
    const Case cases[] = {
        {20, 1, test::ShownLanguage::English, "I, chosen (the site lies in zone III)", 120},
        {20, 1, test::ShownLanguage::Swedish, "I, vald (orten ligger i zon III)", 120},
        {20, 3, test::ShownLanguage::English, "III", 80},
        {16, 1, test::ShownLanguage::English, "I, chosen (the site lies in zone III)", 130},
        {16, 3, test::ShownLanguage::Swedish, "III", 90},
    };
    for (const Case& k : cases) {
        const bool en = k.language == test::ShownLanguage::English;
        SCOPED_TRACE("edition " + std::to_string(k.edition) + " zone " + std::to_string(k.zone) + (en ? " en" : " sv"));
        ScriptedUserDialogs ui;
        auto session = test::OfficeOnEdition(ui, k.edition);
        ASSERT_NE(session, nullptr);
        BBR_Class& c = session->project().RegulationCheck;
        c.Zon_Auto = 0;
        c.zon = k.zone;
        // The office judged as the edition's premises ("Lokal").
        c.Byggnads_Index = static_cast<std::int16_t>(c.BuildNr() - 1);
        session->Calculate("regulation");
        const BBR_Class& run = session->project().run.RegulationCheckRun;
        ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
        EXPECT_EQ(run.zon, k.zone);
        EXPECT_FLOAT_EQ(run.SpecifikEnergi_Max_UtanTillägg, static_cast<float>(k.base));
        const Texts tx = test::LanguageFile(en ? "english.cod" : "svenska.cod");
        const std::string text = RegulationCheckWholeText(tx, session->project());
        const auto zone = LinesWith(text, en ? "Zone " : "Zon ");
        ASSERT_EQ(zone.size(), 1u) << text;
        EXPECT_TRUE(zone[0].ends_with(std::string(" ") + k.shown)) << zone[0];
        // The result names the zone the site lies in, for every output.
        const RegulationResult r = RegulationResultOf(run);
        EXPECT_EQ(r.siteZone, "III");
    }
}

}  // namespace
}  // namespace kd7
