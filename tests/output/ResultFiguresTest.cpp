// The results in figures: which rows a climate-control system shows, the
// units of the two modes, and the copies' lines and cells.
#include "output/ResultFigures.h"
#include "results/ResultatClass.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <sstream>

using namespace kd7;

namespace {

const std::map<int, std::string> kTexts = {{481, "Dag"},         {480, "Natt"},      {2876, "Dim"},
                                           {2872, "Totalt"},     {2875, "Effekter"}, {2871, "Energier"},
                                           {2913, "Projekt: "},  {2914, "Ändringstid: "}, {2917, "Dim effekter"},
                                           {2918, "Energi per månad"}, {2893, "Ej sparat projekt"}, {736, "år"}};

struct Figures {
    ResultatClass year;
    FigureInputs in;
    Figures() {
        in.text = [](int n) {
            auto it = kTexts.find(n);
            return it == kTexts.end() ? std::string() : it->second;
        };
        in.floorArea = 250;
        in.decimals = 2;
        in.projectFile = "/p/Hus.kd7";
        in.changeTime = 20260301093000.0;
        in.systemType = 3;
        in.coolFactor = 3;
        // Part k of the list: power (k + 1) W/m² by day, half at night, double as design;
        // energy 1000 (k + 1) Wh/m² by day, 500 (k + 1) at night, 1500 (k + 1) in the year.
        int k = 0;
        for (const auto& q : {year.HeatRad(), year.HeatBatt(), year.HotWater(), year.TotalHeat(), year.HeatHX(),
                                year.CoolMachWaterEl(), year.CoolMachEl(), year.LightPart(), year.AuxPart(),
                                year.FanPart(), year.ExtraEl(), year.ElTotal(), year.CoolMachWater(), year.CoolBatt(),
                                year.CoolTotal(), year.CoolHX(), year.BuildingHeat(), year.BuildingCool()}) {
            ++k;
            q->sNamn("Del" + std::to_string(k));
            q->MaxEff(1, k);
            q->MaxEff(2, k / 2.0);
            q->MaxEff(0, 2.0 * k);
            q->Ene(1, 1000.0 * k);
            q->Ene(2, 500.0 * k);
            q->Ene(0, 1500.0 * k);
        }
    }
    ResultFigures Make(bool whole = false, bool prefix = false) { return MakeResultFigures(year, in, whole, prefix); }
};

std::vector<std::string> Shown(const ResultFigures& f) {
    std::vector<std::string> v;
    for (const FigureRow& r : f.rows)
        if (r.visible) v.push_back(r.part);
    return v;
}

}  // namespace

TEST(ResultFigures, RowsOfTheClimateControlSystem) {
    Figures t;
    t.in.systemType = 0;
    EXPECT_EQ(Shown(t.Make()), (std::vector<std::string>{"HeatRad", "HotWater", "TotalHeat", "LightPart", "AuxPart",
                                                          "ExtraEl", "ElTotal", "CoolTotal"}));
    t.in.systemType = 2;
    EXPECT_EQ(Shown(t.Make()).size(), 14u);
    EXPECT_FALSE(t.Make().Row("CoolMachWater")->visible);
    EXPECT_TRUE(t.Make().Row("CoolBatt")->visible);
    t.in.systemType = 3;
    EXPECT_EQ(Shown(t.Make()).size(), 16u);
    // A cooling factor of exactly 1 hides both cooling-machine rows, not the water circuit.
    t.in.coolFactor = 1.0f;
    const ResultFigures f = t.Make();
    EXPECT_FALSE(f.Row("CoolMachWaterEl")->visible);
    EXPECT_FALSE(f.Row("CoolMachEl")->visible);
    EXPECT_TRUE(f.Row("CoolMachWater")->visible);
    EXPECT_EQ(Shown(f).size(), 14u);
    t.in.coolFactor = 1.0001f;
    EXPECT_EQ(Shown(t.Make()).size(), 16u);
    // Another system type changes nothing.
    t.in.systemType = 7;
    EXPECT_EQ(Shown(t.Make()).size(), 16u);
}

TEST(ResultFigures, PerSquareMetreOrTheWholeBuilding) {
    Figures t;
    const ResultFigures m2 = t.Make(false);
    EXPECT_EQ(m2.powerHead, "[W/m²]");
    EXPECT_EQ(m2.energyHead, "[kWh/m²,år]");
    const FigureRow* rad = m2.Row("HeatRad");
    EXPECT_EQ(rad->label, "Del1");
    EXPECT_EQ(rad->power, (std::array<std::string, 3>{"1.00", "0.50", "2.00"}));
    EXPECT_EQ(rad->energy, (std::array<std::string, 3>{"1.00", "0.50", "1.50"}));

    // 250 m²: 4 W/m² by day is 1 kW; 6000 Wh/m² a year is 1.5 MWh.
    const ResultFigures whole = t.Make(true);
    EXPECT_EQ(whole.powerHead, "[kW]");
    EXPECT_EQ(whole.energyHead, "[MWh/år]");
    EXPECT_EQ(whole.Row("TotalHeat")->power[0], "1.00");
    EXPECT_EQ(whole.Row("TotalHeat")->energy[2], "1.50");
    EXPECT_EQ(whole.Row("BuildingCool")->energy[2], "6.75");  // 18 · 1500 · 250 / 10^6

    // The automatic prefix: the heads name the base units and the figures are in them.
    const ResultFigures base = t.Make(true, true);
    EXPECT_EQ(base.powerHead, "[W]");
    EXPECT_EQ(base.energyHead, "[Wh/år]");
    EXPECT_EQ(base.Row("TotalHeat")->power[0], "1000.00");
    EXPECT_EQ(base.Row("TotalHeat")->energy[2], "1500000.00");
    const ResultFigures baseM2 = t.Make(false, true);
    EXPECT_EQ(baseM2.energyHead, "[Wh/m²,år]");
    EXPECT_EQ(baseM2.Row("HeatRad")->energy[2], "1500.00");

    t.in.floorArea = 0;
    for (const FigureRow& r : t.Make(true).rows) EXPECT_EQ(r.energy[2], "0.00") << r.part;
}

TEST(ResultFigures, ProjectLabels) {
    Figures t;
    EXPECT_EQ(t.Make().projectLabel, "/p/Hus.kd7");
    // The change time as a reader writes it, never its stored digits.
    EXPECT_EQ(t.Make().changeLabel, "2026-03-01 09:30");
    for (auto [stamp, shown] : {std::pair{270102031036.0, "2027-01-02 03:10"}, std::pair{270102031036.5, "2027-01-02 03:10"},
                                std::pair{999999999999.0, "–"}, std::pair{0.0, "–"}, std::pair{271399000000.0, "–"}}) {
        t.in.changeTime = stamp;
        EXPECT_EQ(t.Make().changeLabel, shown) << stamp;
    }
    t.in.projectFile.clear();
    EXPECT_EQ(t.Make().projectLabel, "Ej sparat projekt");
    // A part without a short name keeps its caption.
    t.year.HeatRad()->sNamn("");
    t.year.BuildingCool()->sNamn("");
    EXPECT_EQ(t.Make().Row("HeatRad")->label, "Radiator");
    EXPECT_EQ(t.Make().Row("BuildingCool")->label, "Kylbehov");
}

TEST(ResultFigures, CopiedTextHasItsRowsAndTabs) {
    Figures t;
    t.in.systemType = 2;
    const std::string text = FiguresClipboardText(t.Make(), t.in, false);
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    // Header, and per section its two heads and its rows (11, 11, 2, 2).
    ASSERT_EQ(lines.size(), 1u + 2 + 11 + 2 + 11 + 2 + 2 + 2 + 2);
    EXPECT_EQ(lines[0], "Projekt: /p/Hus.kd7\tÄndringstid: 2026-03-01 09:30\r");
    EXPECT_EQ(lines[1], "\tEffekter [W/m²]\r");
    EXPECT_EQ(lines[2], "\tDag\tNatt\tDim\r");
    EXPECT_EQ(lines[3], "Del1\t1.00\t0.50\t2.00\r");  // HeatRad
    EXPECT_EQ(lines[5], "Del4\t4.00\t2.00\t8.00\r");  // TotalHeat: hot water is not copied
    EXPECT_EQ(lines[14], "\tEnergier [kWh/m²,år]\r");
    EXPECT_EQ(lines[15], "\tDag\tNatt\tTotalt\r");
    EXPECT_EQ(lines[16], "Del1\t1.00\t0.50\t1.50\r");
    EXPECT_EQ(lines[27], "\tDim effekter [W/m²]\r");
    EXPECT_EQ(lines[29], "Del17\t17.00\t8.50\t34.00\r");
    EXPECT_EQ(lines[33], "Del17\t17.00\t8.50\t25.50\r");
    EXPECT_EQ(lines[34], "Del18\t18.00\t9.00\t27.00\r");
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    // A bare line feed for each water-circuit row left out.
    const std::string feeds = FiguresClipboardText(t.Make(), t.in, true);
    std::size_t bare = 0;
    for (std::size_t i = 0; i < feeds.size(); ++i)
        if (feeds[i] == '\n' && (i == 0 || feeds[i - 1] != '\r')) ++bare;
    EXPECT_EQ(bare, 4u);
    // System type 3 copies the water-circuit rows.
    t.in.systemType = 3;
    EXPECT_NE(FiguresClipboardText(t.Make(), t.in, false).find("Del13\t13.00"), std::string::npos);
}

TEST(ResultFigures, SpreadsheetCopyCells) {
    Figures t;
    t.in.decimalSign = ',';
    const auto cells = FiguresSheet(t.Make(), t.in);
    ASSERT_EQ(cells.size(), 15u);
    EXPECT_EQ(cells[0][0], "Projekt: /p/Hus.kd7");
    EXPECT_EQ(cells[1][0], "Ändringstid: 2026-03-01 09:30");
    EXPECT_EQ(cells[0][1], "Effekter [W/m²]");
    EXPECT_EQ(cells[0][4], "Energier[kWh/m²,år]");
    EXPECT_EQ(cells[1][6], "Totalt");
    EXPECT_EQ(cells[2][0], "Del4");  // TotalHeat first
    EXPECT_EQ(cells[2][1], "4");
    EXPECT_EQ(cells[2][2], "2");
    EXPECT_EQ(cells[2][6], "6");
    EXPECT_EQ(cells[13][0], "Del18");  // BuildingCool
    EXPECT_EQ(cells[14][0], "Del17");
    EXPECT_EQ(cells[14][5], "8.5");  // a decimal point whatever the screen shows
    const std::string tabs = SheetAsTabText(cells);
    EXPECT_EQ(tabs.substr(0, tabs.find("\r\n")), "Projekt: /p/Hus.kd7\tEffekter [W/m²]\t\t\tEnergier[kWh/m²,år]\t\t");
    EXPECT_EQ(SheetAsTabText({{"a\tb", "c\nd"}}), "a b\tc d\r\n");
    const std::string html = SheetAsHtml({{"<&>", "x"}, {"1", ""}});
    EXPECT_NE(html.find("<tr><td>&lt;&amp;&gt;</td><td>x</td></tr><tr><td>1</td><td></td></tr>"), std::string::npos)
        << html;
}
