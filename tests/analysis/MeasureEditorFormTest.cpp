// The measure editor's pages as data and its opening and storing: a table
// of (type, sub-type, boxes) cases against the visible rows, captions,
// units and values the page must show; the help lines against hand
// calculations; opening and OK leave every field of a measure as it was
// (the losses page once wiped fields 5 to 8); the head lists of a new and
// an edited measure.
#include "analysis/MeasureEditorForm.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace kd7 {
namespace {

TotalAnalysClass Analysis(int n) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(n);
    for (int i = 1; i <= n; ++i) {
        a.Åtgärd(i).Namn = std::string(1, static_cast<char>('A' + i - 1));
        a.Åtgärd(i).typ = 1;
        a.Åtgärd(i).UnderTyp = 1;
    }
    return a;
}

// Which of rows 1..16 show a box, as a string of 16 '1'/'0'.
std::string Boxes(const MeasurePage& p) {
    std::string s;
    for (int n = 1; n <= kPageRows; ++n) s += p.text[static_cast<std::size_t>(n)].visible ? '1' : '0';
    return s;
}

struct Case {
    int type, sub;
    std::vector<std::pair<int, std::string>> data;
    std::string boxes;  // visible boxes 1..16
    int row;            // a row to check
    std::string caption, unit, value;
};

TEST(MeasurePageLayout, TableOfPages) {
    const std::string none(16, '0');
    const std::vector<Case> cases = {
        {1, 1, {{1, "12,5"}}, "1110000000000000", 1, "Besparing av värme", "", "12.5"},
        {1, 2, {{2, "3"}}, "1110000000000000", 2, "Besparing av el", "", "3"},
        {2, 1, {}, "1100000000000000", 1, "Ange förhållande mellan nytt U-värde och gammalt", "[-]", "0"},
        {2, 3, {{2, "5"}}, "1100000000000000", 2, "Minskning av luftläckage i byggnaden pga åtgärden", "[%]", "5"},
        {2, 5, {{1, "100"}}, "1100000000000000", 1, "Ange mm mineralull(0.037) som adderas till fasaden", "[mm]",
         "100"},
        {3, 1, {{2, "1.2"}}, "1110000000000000", 2, "U-värde", "[W/m²·°C]", "1.2"},
        {4, 2, {}, "1000000000000000", 1, "Ange U-värde för material som adderas till tak", "[W/m²·°C]", "0"},
        {5, 5, {}, "1000000000000000", 1, "Ange mm mineralull(0.037) som adderas till bottenplattan", "[mm]", "0"},
        {6, 2, {{4, "0"}}, "1100000000000000", 1, "Ny Verkningsgrad", "[%]", "0"},
        {6, 3, {{4, "2,0"}}, "1000000000000000", 1, "Nytt maxflöde", "[l/s.m²]", "0"},
        {6, 5, {{2, "7"}}, "1100000000000000", 2, "minskning av SFP", "[%]", "7"},
        {7, 1, {}, "1111000000000000", 1, "Dagtid sommar", "[-]", "0"},
        {7, 4, {{9, "1"}, {10, "1"}, {5, "9"}}, "1111111100000000", 4, "Nattid helg", "[%]", "0"},
        {9, 2, {{9, "1"}}, "1111000000000000", 1, "Dagtid vardag", "[W]", "0"},
        {9, 3, {}, "1111000000000000", 4, "Nattid vinter", "[W]", "0"},
        {10, 1, {{7, "1"}, {4, "2.5"}}, "1111110000000000", 2, "Ökning av börvärde inomhus kyla", "[°C]", "0"},
        {10, 2, {}, "1010100000000000", 3, "Min Inomhustemperatur", "[°C]", "0"},
        {11, 2, {}, "1000000000000000", 1, "Ange minskning av varmvattenförbrukning", "[kWh/år.m²]", "0"},
        {12, 3, {{6, "22"}}, "1111110000000000", 5, "Temperatur", "[°C]", "0"},
        {12, 4, {}, "1111000000000000", 3, "", "[%]", "0"},
        {14, 1, {{17, "1"}}, "1111000000000000", 2, "Relativ mängd extra radiatorervärme", "[%]", "0"},
        {14, 1, {}, "1010000000000000", 1, "Absolut mängd extra radiatorervärme", "[kWh/år.m²]", "0"},
        {15, 4, {}, "1111000000000000", 1, "Dagtid sommar", "[%]", "0"},
        {15, 1, {{10, "1"}, {8, "4,5"}}, "1111111100000000", 8, "", "", "4.5"},
        {15, 2, {{10, "1"}}, "1111111100000000", 3, "Dagtid helg", "[W]", "0"},
        {16, 1, {}, "1000000000000000", 1, "Ange minskning av läckage", "[-]", "0"},
        {16, 3, {{2, "0.5"}}, "1100000000000000", 2, "Läckage vid stor tempdiff", "[oms/h]", "0.5"},
        {17, 1, {{1, "1,2"}}, "1000000000000000", 1, "U-värde", "[W/m²·°C]", "1.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " sub-type " + std::to_string(c.sub));
        TotalAnalysÅtgärdClass m;
        for (const auto& [i, v] : c.data) m.Data(i) = v;
        const TotalAnalysÅtgärdClass before = m;
        MeasurePage p;
        const LayoutOutcome out = LayOutMeasurePage(p, c.type, c.sub, m, {});
        EXPECT_EQ(out.message, "");
        EXPECT_EQ(Boxes(p), c.boxes);
        const auto r = static_cast<std::size_t>(c.row);
        if (!c.caption.empty()) {
            EXPECT_EQ(p.label[r].text, c.caption);
        }
        if (!c.unit.empty()) {
            EXPECT_EQ(p.unit[r].text, c.unit);
        }
        EXPECT_EQ(p.text[r].text, c.value);
        EXPECT_TRUE(m == before) << "laying out stored a value";
    }
}

TEST(MeasurePageLayout, ParticularPages) {
    TotalAnalysÅtgärdClass m;
    MeasurePage p;
    // Page 0: both sub-types give the same page, and the form's sub-type is 1.
    EXPECT_EQ(LayOutMeasurePage(p, 1, 2, m, {}).subSelTyp, 1);
    EXPECT_EQ(p.list[1].entries, (std::vector<std::string>{"%", "MWh/år", "kWh/m².år"}));

    // Type 2: row 2 is the same for all five sub-types.
    for (int s = 1; s <= 5; ++s) {
        MeasurePage q;
        m.Data(2) = "4";
        LayOutMeasurePage(q, 2, s, m, {});
        EXPECT_TRUE(q.text[2].visible);
        EXPECT_EQ(q.label[2].text, "Minskning av luftläckage i byggnaden pga åtgärden");
        EXPECT_EQ(q.text[2].text, "4");
    }

    // Type 6: sub-type 1 shows only the file row; "2,0" selects position 2
    // and hides row 2's box; sub-type 5 shows "[%]" without the list.
    {
        TotalAnalysÅtgärdClass v;
        v.Data(1) = "vent.kd7";
        v.Data(4) = "2,0";
        MeasurePage q;
        LayOutMeasurePage(q, 6, 1, v, {});
        EXPECT_TRUE(q.label[0].visible && q.fileText.visible && q.fileButton);
        EXPECT_EQ(q.fileText.text, "vent.kd7");
        EXPECT_EQ(Boxes(q), std::string(16, '0'));
        EXPECT_FALSE(q.listSort2.visible);
        LayOutMeasurePage(q, 6, 4, v, {});
        EXPECT_FALSE(q.fileText.visible);
        EXPECT_TRUE(q.listSort2.visible);
        EXPECT_EQ(q.listSort2.position, 2);
        EXPECT_FALSE(q.text[2].visible);
        EXPECT_FALSE(q.label[3].visible);  // "Fullflöde" never shows
        LayOutMeasurePage(q, 6, 5, v, {});
        EXPECT_FALSE(q.listSort2.visible);
        EXPECT_TRUE(q.unit[2].visible);
        EXPECT_EQ(q.unit[2].text, "[%]");
    }

    // Type 7 with both boxes "1": two columns, week names, units at 6600.
    {
        TotalAnalysÅtgärdClass v;
        v.Data(9) = "1";
        v.Data(10) = "1";
        MeasurePage q;
        LayOutMeasurePage(q, 7, 1, v, {});
        EXPECT_TRUE(q.ava1 && q.ava2);
        EXPECT_EQ(q.check.value, 1);
        EXPECT_EQ(q.check2.value, 1);
        EXPECT_EQ(q.label[1].text, "Dagtid vardag");
        EXPECT_EQ(q.label[4].text, "Nattid helg");
        for (int n = 1; n <= 4; ++n) EXPECT_EQ(q.unit[static_cast<std::size_t>(n)].left, 6600);
        EXPECT_EQ(v.Data(9), "1");
        EXPECT_EQ(v.Data(10), "1");
        // Second box clear: one column, units behind it, hidden boxes still hold 5..8.
        v.Data(10) = "0";
        v.Data(6) = "3,5";
        LayOutMeasurePage(q, 7, 1, v, {});
        EXPECT_FALSE(q.text[6].visible);
        EXPECT_EQ(q.text[6].text, "3.5");
        EXPECT_EQ(q.unit[1].left, 5520);
        EXPECT_EQ(q.label[1].text, "Dagtid vardag");
    }

    // Type 8: two lists of 26, sub-type 3 only the removal list; a file name as stored.
    {
        TotalAnalysÅtgärdClass v;
        v.Data(1) = "värme 1,5.kd7";
        v.Data(5) = "25";
        MeasurePage q;
        LayOutMeasurePage(q, 8, 2, v, {});
        ASSERT_EQ(q.list[1].entries.size(), 26u);
        ASSERT_EQ(q.list[2].entries.size(), 26u);
        EXPECT_EQ(q.list[1].entries.front(), "Lägg inte in ett nytt system");
        EXPECT_EQ(q.list[1].entries.back(), "på plats nr 25");
        EXPECT_EQ(q.list[2].entries[3], "enhet på plats nr 3");
        EXPECT_EQ(q.list[1].position, 25);
        EXPECT_EQ(q.text[1].text, "värme 1,5.kd7");
        LayOutMeasurePage(q, 8, 3, v, {});
        EXPECT_TRUE(q.list[2].visible);
        EXPECT_FALSE(q.list[1].visible || q.text[1].visible || q.label[1].visible || q.fileButton);
        v.Data(6) = "40";  // beyond the list: the first entry shows
        LayOutMeasurePage(q, 8, 3, v, {});
        EXPECT_EQ(q.list[2].position, 0);
        EXPECT_EQ(v.Data(6), "40");
    }

    // Type 10 moves the units one column step when the weekend column shows.
    {
        TotalAnalysÅtgärdClass v;
        MeasurePage q;
        LayOutMeasurePage(q, 10, 1, v, {});
        const int one = q.unit[1].left;
        EXPECT_FALSE(q.vardag || q.helg);
        v.Data(7) = "1";
        LayOutMeasurePage(q, 10, 1, v, {});
        EXPECT_EQ(q.unit[1].left - one, 5640 - 4560);
        EXPECT_TRUE(q.vardag && q.helg);
    }

    // Type 12 rows 5 and 6 only for sub-type 3; type 16 row 2 only for 3.
    for (int s = 1; s <= 4; ++s) {
        TotalAnalysÅtgärdClass v;
        MeasurePage q;
        LayOutMeasurePage(q, 12, s, v, {});
        EXPECT_EQ(q.text[5].visible && q.text[6].visible, s == 3);
        MeasurePage r;
        LayOutMeasurePage(r, 16, s, v, {});
        EXPECT_EQ(r.text[2].visible, s == 3);
        EXPECT_FALSE(r.doit.visible);
    }

    // Type 13 lays out nothing; type 17 door areas with one decimal.
    {
        TotalAnalysÅtgärdClass v;
        MeasurePage q;
        const LayoutOutcome out = LayOutMeasurePage(q, 13, 1, v, {});
        EXPECT_EQ(out.message, "");
        EXPECT_FALSE(q.laidOut);
        EXPECT_EQ(Boxes(q), std::string(16, '0'));
        MeasureHelpValues b;
        b.doorArea[0] = 7;
        b.doorArea[3] = 2.25f;
        LayOutMeasurePage(q, 17, 1, v, b, ',');
        EXPECT_EQ(q.info[1], "7,0 m²");
        EXPECT_EQ(q.info[4], "2,3 m²");
        EXPECT_FALSE(q.text[2].visible || q.text[3].visible);
    }

    // Outside the lists: the message, and nothing of the page.
    {
        TotalAnalysÅtgärdClass v;
        MeasurePage q;
        EXPECT_EQ(LayOutMeasurePage(q, 3, 2, v, {}).message, "Fel i initsiering av meny Typ =3 Undertyp =2");
        EXPECT_FALSE(q.laidOut);
        EXPECT_EQ(LayOutMeasurePage(q, 18, 1, v, {}).message, "Fel i initsiering av meny Typ =18 Undertyp =1");
        EXPECT_EQ(LayOutMeasurePage(q, 10, 3, v, {}).message, "Fel i initsiering av meny Typ =10 Undertyp =3");
    }
}

TEST(MeasurePageLayout, NeverSetMeasureShowsZero) {
    for (int t = 1; t <= 17; ++t) {
        if (t == 13) continue;
        const int subs[18] = {0, 2, 5, 1, 5, 5, 6, 4, 4, 4, 2, 4, 4, 0, 1, 4, 4, 1};
        for (int s = 1; s <= subs[t]; ++s) {
            TotalAnalysÅtgärdClass m;
            MeasurePage p;
            LayOutMeasurePage(p, t, s, m, {});
            for (int n = 1; n <= kPageRows; ++n)
                if (p.text[static_cast<std::size_t>(n)].visible) {
                    EXPECT_EQ(p.text[static_cast<std::size_t>(n)].text, "0") << t << "/" << s << " row " << n;
                }
            if (p.fileText.visible) {
                EXPECT_EQ(p.fileText.text, "0");
            }
            for (const auto& l : p.list) EXPECT_EQ(l.position, 0);
            EXPECT_EQ(p.check.value, 0);
            EXPECT_EQ(p.check2.value, 0);
        }
    }
}

TEST(MeasurePageLayout, RowHelpers) {
    MeasurePage p;
    EXPECT_EQ(ShowRow(p, 3, "c", "v", "u", -1), "");
    EXPECT_TRUE(p.label[3].visible && p.text[3].visible && p.unit[3].visible);
    EXPECT_FALSE(p.label[2].visible || p.text[2].visible);
    MeasurePage q;
    ShowRow(q, 2, "c", "v", "u", 1);
    EXPECT_EQ(q.label[1].text, "c");
    EXPECT_FALSE(q.label[2].visible);
    EXPECT_TRUE(q.text[2].visible);
    MeasurePage r;
    EXPECT_EQ(ShowRow(r, 17, "c", "v", "u", 4), "Wrong index in TotalAnalyticAss:Show:Step17");
    EXPECT_TRUE(r.label[4].visible);
    EXPECT_EQ(ShowRow(r, 2, "c", "v", "u", 17), "");
    EXPECT_TRUE(r.text[2].visible);
    EXPECT_EQ(HideRow(r, 7), "Wrong index in TotalAnalyticAss:Show:Step7");
    EXPECT_EQ(HideRow(r, 2), "");
    EXPECT_FALSE(r.text[2].visible);
}

TEST(MeasurePageLayout, HelpLinesAgainstHandCalculations) {
    MeasureHelpValues b;
    b.wallU = 0.50f;
    b.roofU = 0.20f;
    b.leaking = 1.0f;
    b.leaking2 = 2.0f;
    b.doorU[0] = 1.0f;
    MeasurePage p;
    TotalAnalysÅtgärdClass m;
    // 100 mm wool: R = 0.1 / 0.037 = 2.7027; 1/R = 0.370; U = 1 / (2 + 2.7027) = 0.2126.
    m.Data(1) = "100";
    RefreshMeasureHelp(p, 2, 5, m, b, 1, 0);
    EXPECT_EQ(p.help1, "Gammalt U-värde är 0.50 [W/m²·°C] Nytt(addera 0.370 blir 0.21 [W/m²·°C]");
    // An empty added layer: 1 / (1/0.5 + 100000) is practically 0.
    m.Data(1) = "";
    RefreshMeasureHelp(p, 2, 2, m, b, 1, 0);
    EXPECT_EQ(p.help1, "Gammalt U-värde är 0.50 [W/m²·°C] Nytt U-värde blir 0.00 [W/m²·°C]");
    // Roof, 20 % on 0.20: 0.16.
    m.Data(1) = "20";
    RefreshMeasureHelp(p, 4, 4, m, b, 1, 0, ',');
    EXPECT_EQ(p.help, "Gammalt U-värde är 0,20 [W/m²·°C] Nytt U-värde blir 0,16 [W/m²·°C]");
    // Sealing by 30 %: 70 % of both leakages.
    m.Data(1) = "30";
    RefreshMeasureHelp(p, 16, 4, m, b, 1, 0);
    EXPECT_EQ(p.help,
              "Gammalt läckage är 1.00 [oms/tim] Nytt läckage blir 0.70 [oms/tim] \rGammalt läckage är vid stor "
              "tempdiff 2.00 [oms/tim] Nytt läckage blir här blir 1.40 [oms/tim] ");
    // A zero U-value never fails the line.
    MeasureHelpValues zero;
    m.Data(1) = "0";
    RefreshMeasureHelp(p, 2, 2, m, zero, 1, 0);
    EXPECT_EQ(p.help1, "Gammalt U-värde är 0.00 [W/m²·°C] Nytt U-värde blir 0.00 [W/m²·°C]");
    // Doors: half the south facade at 0.8 on 1.0 gives 0.90.
    m.Data(1) = "0.8";
    m.SetFasad(1, 0.5f);
    RefreshMeasureHelp(p, 17, 1, m, b, 1, 0);
    EXPECT_EQ(p.infoU[1], "Uvärde=0.90");
    // The treated area of a loss measure.
    RefreshMeasureHelp(p, 14, 2, m, b, 1, 123.4f);
    EXPECT_EQ(p.help, "Ytan blir för denna byggnad 123 m²");
    // The hot-water page has no help line.
    MeasurePage hw;
    RefreshMeasureHelp(hw, 11, 1, m, b, 1, 0);
    EXPECT_EQ(hw.help, "");
}

TEST(MeasureEditorForm, NumberReader) {
    for (auto [text, value] : std::vector<std::pair<const char*, double>>{
             {"2,5", 2.5}, {"2.5", 2.5}, {"2,5,1", 2.5}, {" 3 ", 3}, {"x3", 0}, {"", 0}, {"1,5 m", 1.5}})
        EXPECT_DOUBLE_EQ(NumValueH(text), value) << text;
    EXPECT_EQ(MeasureNum("2,50"), "2.5");
    EXPECT_EQ(MeasureWhole("2.5"), 2);  // halves to even
    EXPECT_EQ(MeasureWhole("3.5"), 4);
}

TEST(MeasureEditorForm, AddingAMeasure) {
    for (int n : {2, 5}) {
        TotalAnalysClass a = Analysis(n);
        const TotalAnalysClass before = a;
        MeasureEditorForm f(a, 0, {});
        EXPECT_EQ(f.ÅtgärdsNr(), n + 1);
        EXPECT_EQ(f.head().cost, "100");
        EXPECT_EQ(f.head().operatingCost, "0");
        EXPECT_EQ(f.head().share, "1");
        EXPECT_EQ(f.SelTypAvÅtgärd, 1);
        EXPECT_EQ(f.SubSelIndex, 0);
        EXPECT_EQ(f.head().name, "Manuell Manuell indata");
        EXPECT_EQ(f.fixedPlaces().size(), n == 5 ? 9u : 3u);
        EXPECT_TRUE(a == before);  // opening adds nothing
        f.Ok(a);
        ASSERT_EQ(a.AntalÅtgärder, n + 1);
        const TotalAnalysÅtgärdClass& m = a.Åtgärd(n + 1);
        EXPECT_EQ(m.kostnad, 100);
        EXPECT_EQ(m.typ, 1);
        EXPECT_EQ(m.UnderTyp, 1);
        EXPECT_EQ(m.Färg, TotalAnalysÅtgärdClass().Färg);  // not the box's blue
        EXPECT_EQ(m.Parent, &a);
        EXPECT_EQ(m.nr, n + 1);
    }
    TotalAnalysClass a = Analysis(5);
    MeasureEditorForm f(a, 0, {});
    const auto places = f.fixedPlaces();
    EXPECT_EQ(places[3], "på plats 2 från början");
    EXPECT_EQ(places[8], "på plats 4 från slutet");
}

TEST(MeasureEditorForm, ListsAtOpening) {
    TotalAnalysClass a = Analysis(2);
    a.Åtgärd(1).UnderTyp = 9;  // above the count of manual input
    a.Åtgärd(1).prioritet = 7;  // beyond the places of two measures
    a.Åtgärd(1).EfterAnnanÅtgärd = 5;
    a.Åtgärd(1).Brukstid = 9;
    MeasureEditorForm f(a, 1, {});
    EXPECT_EQ(f.groups(4), (std::vector<std::string>{"Kan alltid utföras", "Åtgärd nr 1 är genomförd. (A)",
                                                     "Åtgärd nr 2 är genomförd. (B)"}));
    EXPECT_EQ(f.SubSelIndex, 1);  // the last sub-type
    EXPECT_EQ(f.head().fixedPlace, 0);
    EXPECT_EQ(f.head().group[3], 0);
    EXPECT_EQ(f.head().serviceLife, 0);
    EXPECT_EQ(f.Åtgärd().prioritet, 7);  // shown first, stored as it was
    f.ChooseGroup(4, 2);
    f.Ok(a);
    EXPECT_EQ(a.Åtgärd(1).EfterAnnanÅtgärd, 2);
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 2);
    EXPECT_EQ(a.Åtgärd(1).Brukstid, 9);

    // The door page's help line at opening reads the stored share: half of
    // the south doors at 0.5 on 1.0 gives 0.75.
    TotalAnalysClass d = Analysis(1);
    d.Åtgärd(1).typ = 17;
    d.Åtgärd(1).Andel = 0.5f;
    d.Åtgärd(1).Data(1) = "0.5";
    MeasureEditorSetup doors;
    doors.help.doorU[0] = 1.0f;
    MeasureEditorForm e(d, 1, doors);
    EXPECT_EQ(e.page(16).infoU[1], "Uvärde=0.75");

    // Type 8 hides the share; an analysis without service lives gets 30 years at OK only.
    TotalAnalysClass b = Analysis(1);
    b.Åtgärd(1).typ = 8;
    b.AntalBrukstider = 0;
    MeasureEditorForm g(b, 1, {});
    EXPECT_FALSE(g.head().shareVisible);
    EXPECT_EQ(g.serviceLives(), std::vector<std::string>{"30"});
    EXPECT_EQ(b.AntalBrukstider, 0);
    g.Ok(b);
    EXPECT_EQ(b.AntalBrukstider, 1);
    EXPECT_EQ(b.BrukstidsTid(1), 30);
    EXPECT_EQ(b.BrukstidsFärg(1), 255);
}

TEST(MeasureEditorForm, OpenAndOkKeepEveryField) {
    // The losses page: fields 5 to 16 set must survive opening and OK.
    TotalAnalysClass a = Analysis(1);
    TotalAnalysÅtgärdClass& loss = a.Åtgärd(1);
    loss.typ = 14;
    loss.UnderTyp = 1;
    loss.Detajed_indata_enabled = 1;
    for (int i = 1; i <= 18; ++i) loss.Data(i) = std::to_string(i) + ",5";
    loss.SetÅtgärdadArea({});  // derived: the editor recomputes it
    const TotalAnalysÅtgärdClass kept = loss;
    {
        MeasureEditorForm f(a, 1, {});
        f.Ok(a);
    }
    EXPECT_TRUE(a.Åtgärd(1) == kept);

    std::mt19937 rng(131);
    std::uniform_int_distribution<int> digits(0, 999);
    const int subs[18] = {0, 2, 5, 1, 5, 5, 6, 4, 4, 4, 2, 4, 4, 0, 1, 4, 4, 1};
    for (int t = 1; t <= 17; ++t) {
        if (t == 13) continue;
        for (int s = 1; s <= subs[t]; ++s) {
            TotalAnalysClass b = Analysis(3);
            TotalAnalysÅtgärdClass& m = b.Åtgärd(2);
            m.typ = static_cast<std::int16_t>(t);
            m.UnderTyp = static_cast<std::int16_t>(s);
            m.Detajed_indata_enabled = t == 14 || t == 15 ? 1 : 0;
            for (int i = 1; i <= 20; ++i)
                m.Data(i) = std::to_string(digits(rng)) + (i % 3 == 0 ? ",25" : i % 3 == 1 ? ".5" : "");
            m.SetÅtgärdadArea({});
            const TotalAnalysÅtgärdClass was = m;
            MeasureEditorForm f(b, 2, {});
            EXPECT_TRUE(f.takeMessages().empty());
            f.Ok(b);
            EXPECT_TRUE(b.Åtgärd(2) == was) << "type " << t << " sub-type " << s;
        }
    }
}

TEST(MeasureEditorForm, EditsReachTheWorkingCopyOnly) {
    TotalAnalysClass a = Analysis(1);
    a.Åtgärd(1).typ = 7;
    a.Åtgärd(1).UnderTyp = 2;
    const TotalAnalysClass before = a;
    MeasureEditorForm f(a, 1, {});
    f.EditText(3, "12,5");
    f.ClickCheck2(1);  // two columns: stores both boxes and lays out again
    EXPECT_EQ(f.Åtgärd().Data(3), "12.5");
    EXPECT_EQ(f.Åtgärd().Data(9), "0");
    EXPECT_EQ(f.Åtgärd().Data(10), "1");
    EXPECT_TRUE(f.page(6).text[5].visible);
    f.EditCost("1e300");  // beyond a Single: its largest value, never undefined
    EXPECT_EQ(f.Åtgärd().kostnad, std::numeric_limits<float>::max());
    f.EditCost("250,5");
    f.EditName("Ny belysning");
    EXPECT_TRUE(a == before);  // nothing before OK
    f.Ok(a);
    EXPECT_EQ(a.Åtgärd(1).Data(3), "12.5");
    EXPECT_EQ(a.Åtgärd(1).Namn, "Ny belysning");
    EXPECT_FLOAT_EQ(a.Åtgärd(1).kostnad, 250.5f);
    EXPECT_EQ(a.Åtgärd(1).Data(10), "1");

    // The climate-control list stores its position and hides row 2's box for 1 and 2.
    TotalAnalysClass c = Analysis(1);
    c.Åtgärd(1).typ = 6;
    c.Åtgärd(1).UnderTyp = 3;
    MeasureEditorForm g(c, 1, {});
    g.ChooseSfp(1);
    EXPECT_FALSE(g.page(5).text[2].visible);
    EXPECT_EQ(g.Åtgärd().Data(4), "1");
    g.ChooseSfp(3);
    EXPECT_TRUE(g.page(5).text[2].visible);

    // Indoor climate: the box stores field 7 and lays the weekend column out.
    TotalAnalysClass k = Analysis(1);
    k.Åtgärd(1).typ = 10;
    MeasureEditorForm h(k, 1, {});
    EXPECT_FALSE(h.page(9).text[2].visible);
    h.ClickCheck(1);
    EXPECT_EQ(h.Åtgärd().Data(7), "1");
    EXPECT_TRUE(h.page(9).text[2].visible && h.page(9).helg);

    // Losses: the night column follows the box, and field 17 keeps it.
    TotalAnalysClass l = Analysis(1);
    l.Åtgärd(1).typ = 14;
    MeasureEditorForm i(l, 1, {});
    i.ClickCheck(1);
    EXPECT_TRUE(i.page(13).text[2].visible && i.page(13).natt);
    EXPECT_EQ(i.Åtgärd().Data(17), "1");
    i.ClickCheck(0);
    EXPECT_FALSE(i.page(13).text[4].visible);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(MeasureEditorForm, TypeChoiceNamesAndControls) {
    // A new measure is named by every sub-type choice until the name box had the focus.
    TotalAnalysClass a = Analysis(1);
    MeasureEditorForm f(a, 0, {});
    f.ChooseType(1);
    EXPECT_EQ(f.Åtgärd().Namn, "Fasadåtgärder Faktorförändring av uvärde");
    f.ChooseSubType(2);
    EXPECT_EQ(f.head().name, "Fasadåtgärder Ange nytt uvärde");
    f.NameFocused();
    f.EditName("Tilläggsisolering");
    f.ChooseSubType(3);
    EXPECT_EQ(f.Åtgärd().Namn, "Tilläggsisolering");
    f.autoName = true;
    f.ChooseSubType(4);
    EXPECT_EQ(f.Åtgärd().Namn, "Fasadåtgärder Tillägg mm med mineralull (0.037)");

    // An edited measure keeps its name; the horizon controls belong to 14 and 15.
    a.Åtgärd(1).typ = 14;
    a.Åtgärd(1).UseHorisont = 2;
    a.Åtgärd(1).PartOfRoom = 1;
    MeasureEditorForm g(a, 1, {});
    EXPECT_EQ(g.Åtgärd().Namn, "A");
    EXPECT_TRUE(g.head().horizonVisible);
    EXPECT_TRUE(g.head().horizonFileVisible);
    EXPECT_TRUE(g.head().detailedEnabled);
    EXPECT_FALSE(g.head().workDayEnabled);
    g.SetDetailed(1);
    EXPECT_EQ(g.Åtgärd().Detajed_indata, 1);
    g.ChooseShield(1);
    EXPECT_FALSE(g.head().horizonFileVisible);
    g.ChooseType(6);  // lighting: the workday limits and, with rooms, the room choice
    EXPECT_TRUE(g.head().workDayEnabled);
    EXPECT_FALSE(g.head().horizonVisible);
    EXPECT_FALSE(g.head().roomEnabled);
    EXPECT_EQ(g.Åtgärd().Detajed_indata_enabled, 0);
    MeasureEditorSetup rooms;
    rooms.roomTypes = 3;
    MeasureEditorForm h(a, 1, rooms);
    h.ChooseType(8);
    EXPECT_TRUE(h.head().roomEnabled);

    // Type 13 shows only the not-implemented panel; OK stores it as chosen.
    h.ChooseType(12);
    EXPECT_TRUE(h.notImplemented);
    h.Ok(a);
    EXPECT_EQ(a.Åtgärd(1).typ, 13);
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 0);

    // A type beyond the list gives the message and is kept at OK.
    a.Åtgärd(1).typ = 40;
    a.Åtgärd(1).UnderTyp = 2;
    MeasureEditorForm k(a, 1, {});
    EXPECT_EQ(k.takeMessages(), std::vector<std::string>{"Fel i initsiering av meny Typ =40 Undertyp =2"});
    k.Ok(a);
    EXPECT_EQ(a.Åtgärd(1).typ, 40);
    EXPECT_EQ(a.Åtgärd(1).UnderTyp, 2);
}


TEST(MeasureEditorForm, AStoredSubTypeTheTypeLacksIsTold) {
    // (type, stored sub-type, message expected, sub-type the page opens at, boxes shown)
    struct Row {
        int type, stored;
        const char* message;
        int opensAt;
        const char* boxes;
    };
    const Row rows[] = {
        {3, 2, "Fel i initsiering av meny Typ =3 Undertyp =2", 1, "1110000000000000"},
        {2, 6, "Fel i initsiering av meny Typ =2 Undertyp =6", 5, "1100000000000000"},
        {2, 5, "", 5, "1100000000000000"},
        {1, 2, "", 1, "1110000000000000"},  // both manual sub-types share one page
        {1, 7, "", 1, "1110000000000000"},  // the manual page does not look at the sub-type
    };
    for (const Row& r : rows) {
        TotalAnalysClass a = Analysis(1);
        a.Åtgärd(1).typ = static_cast<std::int16_t>(r.type);
        a.Åtgärd(1).UnderTyp = static_cast<std::int16_t>(r.stored);
        MeasureEditorForm f(a, 1, {});
        const std::vector<std::string> told = f.takeMessages();
        if (*r.message) EXPECT_EQ(told, std::vector<std::string>{r.message}) << r.type << "/" << r.stored;
        else EXPECT_TRUE(told.empty()) << r.type << "/" << r.stored;
        EXPECT_EQ(f.SubSelTypAvÅtgärd, r.opensAt) << r.type << "/" << r.stored;
        EXPECT_EQ(Boxes(f.page(r.type - 1)), r.boxes) << r.type << "/" << r.stored;
    }
}

}  // namespace
}  // namespace kd7
