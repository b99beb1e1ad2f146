// The page head of the combination's printouts: the zone counts described,
// the combination's climates and description texts in place of the open
// project's.
#include "analysis/combined/CombinedPageHead.h"
#include "analysis/combined/CombinedReportText.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// Checks the texts that a printout of the combination shows in place of the open project's.
// Hand-made tables and outcomes are turned into a description of the zones, which then appears
// both in the page head and in the explanations of the compliance report's limits. No file is
// opened and nothing is calculated. This function supplies the few texts the expected strings are
// built from; other numbers come out in brackets, so an unexpected text shows up in a failure.
std::string Text(int n) {
    if (n == 9283) return "Tidszoner: ";
    if (n == 9284) return "Areazoner: ";
    if (n == 3237) return "Samkörning av filen ";
    if (n == 9285) return "Samkörda zonfiler";
    if (n == 9286) return "Vägda krav. ";
    if (n == 11447) return " i ";
    if (n == 11448) return ", Geografisk justeringsfaktor är ";
    if (n == 11449) return ". Klimatdata för ";
    return "<" + std::to_string(n) + ">";
}

// The names carry a folder so that the test can see it dropped: "/data/zon1.kd7" is described as
// "zon1.kd7".
BatchTable Table(int times, int areas) {
    BatchTable t;
    t.Bv_ZonAntalTime = static_cast<std::int16_t>(times);
    t.Bv_ZonAntalArea = static_cast<float>(areas);
    for (int i = 1; i <= times; ++i)
        for (int j = 1; j <= areas; ++j) t.Bv_BatchFiler(i, j).Filname = "/data/zon" + std::to_string(i) + ".kd7";
    return t;
}

TEST(CombinedPageHead, TheDescriptionNamesTheTimeSharesAndTheZoneAreas) {
    CombinedOutcome r;
    struct Case {
        int times, areas;
        const char* want;
    };
    // A count of 1 leaves its part out, and with both counts at 1 the file is named instead. Days
    // are written as sevenths and per cent as given, also when mixed: 5 days, 40 % and 2 days give
    // "5/7, 40%, 2/7".
    const Case cases[] = {
        {1, 1, "Samkörning av filen zon1.kd7"},
        {3, 1, "Tidszoner: 5/7, 40%, 2/7"},
        {1, 3, "Areazoner: 500 m², 300 m², 200 m²"},
        {3, 3, "Tidszoner: 5/7, 40%, 2/7; Areazoner: 500 m², 300 m², 200 m²"},
    };
    r.BatchZoneArea(1) = 500;
    r.BatchZoneArea(2) = 300;
    r.BatchZoneArea(3) = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.want);
        BatchTable t = Table(c.times, c.areas);
        // The settings of all three time zones are filled in for every case, so the cases with one
        // time zone also show that settings beyond the count are ignored.
        t.Bv_BatchFiler(1, 0).Time = 5;
        t.Bv_BatchFiler(2, 0).TimeSort = 1;
        t.Bv_BatchFiler(2, 0).Time = 40;
        t.Bv_BatchFiler(3, 0).Time = 2;
        EXPECT_EQ(CombinedDescription(t, r, Text), c.want);
    }
}

TEST(CombinedPageHead, TheOpenProjectGivesOnlyTheMoment) {
    // Every field gets a value that differs from what the combination should show, so that
    // anything carried over from the open project is noticed.
    PageFormSources open;
    open.projectFile = "open.kd7";
    open.changeTime = 20170501;
    open.Bs_beskriv[0] = "Det öppna projektet";
    open.placeName = "Kiruna";
    open.systemType = 1;
    open.supplyAirFlow = 0.35f;
    open.specialControl = 1;
    open.reportValue = [](Printing&, int, int) { return std::string("x"); };
    open.now = {2017, 5, 1, 8, 9, 10};
    CombinedOutcome r;
    r.description[0] = "Zonbolaget AB";
    r.climateNames = "Lund och Malmö";
    r.BatchZoneArea(1) = 600;
    r.BatchZoneArea(2) = 400;
    const BatchTable t = Table(1, 2);
    const PageFormSources s = CombinedPageSources(open, t, r, Text);
    ASSERT_TRUE(s.batch);
    EXPECT_EQ(s.batch->table, t);
    EXPECT_EQ(s.batch->Bv_BatchArea[1], 600);
    EXPECT_EQ(s.batch->Bv_BatchArea[2], 400);
    EXPECT_EQ(s.batch->Bs_BatchDescription, "Areazoner: 600 m², 400 m²");
    EXPECT_EQ(s.Bs_beskriv[0], "Zonbolaget AB");
    EXPECT_EQ(s.placeName, "Lund och Malmö");
    EXPECT_TRUE(s.projectFile.empty());
    // These fields describe one building or one file and have no meaning for several, so they get
    // fixed neutral values instead of the open project's.
    EXPECT_EQ(s.changeTime, 999999999999.0);
    EXPECT_EQ(s.systemType, -1);
    EXPECT_EQ(s.specialControl, 0);
    EXPECT_FALSE(s.reportValue);
    EXPECT_EQ(s.now, open.now);
}

// The compliance report over the combination: the heading names the zone
// files and their climates; each limit's explanation is one line naming
// the zones, the additions of one building's limits go.
TEST(CombinedPageHead, TheComplianceReportExplainsTheCombinedLimits) {
    CombinedOutcome r;
    r.climateNames = "Lund och Malmö";
    r.BatchZoneArea(1) = 600;
    r.BatchZoneArea(2) = 400;
    const BatchTable t = Table(1, 2);
    // Marks every text as the open project's, so a line that was rewritten can be told from one
    // left alone.
    const auto sheetOf = [](std::initializer_list<const char*> names) {
        BBRText13Sheet s;
        for (const char* n : names) s.Lines.push_back({n, std::string("öppna projektets ") + n});
        return s;
    };
    const auto names = [](const BBRText13Sheet& s) {
        std::vector<std::string> out;
        for (const auto& l : s.Lines) out.push_back(l.Name);
        return out;
    };
    BBRText13Sheet s = sheetOf({"HEADER", "SEC_HEADER", "SpecEnergi", "GrundVärde_Energi", "TilläggEnergi_Flöde",
                                "UM_Ärvärde", "GrundVärde_Effekt", "TilläggEffekt_Flöde", "TilläggEffekt_Area"});
    // The base values of energy and power get the combined explanation, while the three additions,
    // which belong to one building, are removed. The factor 1.1 is written with three decimals and
    // the given decimal sign: "1,100".
    DescribeCombination(s, true, 1.1f, t, r, Text, ',');
    EXPECT_EQ(names(s), (std::vector<std::string>{"HEADER", "SEC_HEADER", "SpecEnergi", "GrundVärde_Energi",
                                                  "UM_Ärvärde", "GrundVärde_Effekt"}));
    EXPECT_EQ(s.Line("SEC_HEADER")->Text, "Samkörda zonfiler i Lund och Malmö, Geografisk justeringsfaktor är 1,100");
    EXPECT_EQ(s.Line("GrundVärde_Energi")->Text, "Vägda krav. Areazoner: 600 m², 400 m²");
    EXPECT_EQ(s.Line("GrundVärde_Effekt")->Text, "Vägda krav. Areazoner: 600 m², 400 m²");
    EXPECT_EQ(s.Line("HEADER")->Text, "öppna projektets HEADER");
    // The specific-energy editions' sheet.
    s = sheetOf({"SEC_HEADER", "TilläggEnergi_1", "Um_Krav", "TilläggEffekt_1", "TilläggEffekt_2"});
    // Without the factor in the heading, the climates follow in a sentence of their own. Here the
    // first addition to the power limit stays and carries the explanation, and the second is
    // removed.
    DescribeCombination(s, false, 1, t, r, Text);
    EXPECT_EQ(names(s), (std::vector<std::string>{"SEC_HEADER", "TilläggEnergi_1", "Um_Krav", "TilläggEffekt_1"}));
    EXPECT_EQ(s.Line("SEC_HEADER")->Text, "Samkörda zonfiler. Klimatdata för Lund och Malmö");
    EXPECT_EQ(s.Line("TilläggEffekt_1")->Text, "Vägda krav. Areazoner: 600 m², 400 m²");
}

}  // namespace
}  // namespace kd7
