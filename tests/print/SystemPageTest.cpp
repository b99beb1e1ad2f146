// The climate-control system page on the recording surface.
#include "print/plant/SystemPage.h"

#include "PrintoutFixture.h"
#include "files/DefaultInputSets.h"
#include "model/ventilation/VentilationState.h"
#include "settings/schedules/Shema.h"
#include "settings/schedules/ShemaGrupp.h"

namespace kd7::test {
namespace {

struct SystemPage : Printout {
    VentilationState v;
    ShemaGrupp& group = settings->GS();
    SystemPageSources in;
    void SetUp() override {
        Printout::SetUp();
        v.Bv_Systemval(1) = 1;
        v.Bv_SupplyAirFlow_Dim(1) = 1.5f;
        v.Bv_HygienFlow(1, 1) = 0.35f;
        v.Bv_HygienFlow(1, 2) = 0.2f;
        v.Bv_MinFlow(1, 1) = 0.7f;
        v.Bv_Fantal(1) = 2;
        v.Bv_Verkningsgrad(1) = 75;
        v.Bv_SupplyAirTemp_low(1) = 17;
        v.Bv_SupplyAirTemp_high(1) = -99;
        v.Lv_MinTillatenTemp(1, 1) = 20;
        v.Lv_MinTillatenTemp(1, 2) = 18;
        v.Lv_BörTemp(1, 1) = 999;
        v.Lv_MaxTillatenTemp(1, 1) = 100;
    }
    Shema& FanSchedule(int breaks) {
        ShemaGruppMessages msg{machine.ui, {}};
        Shema& s = group.LShema(1, 0, 1, 1, msg);
        s.New_DayTimeControlPattern("-");
        s.Namn = "Kontorstid";
        s.Ntal = static_cast<std::int16_t>(breaks);
        for (int i = 1; i <= breaks; ++i) {
            s.Mat(i, 0) = static_cast<float>(60 * (i + 5));
            s.Mat(i, 1) = i % 2 == 1 ? 1.0f : 0.5f;
        }
        s.Mat(breaks + 1, 0) = 1440;
        s.MaxEVärde = 1;
        s.CalcAver();
        return s;
    }
    SystemPagePlacement Print() { return PrintSystem(engine, v, group, in, src); }
    int Count(const std::string& start) const { return static_cast<int>(TextsStarting(start).size()); }
};

TEST_F(SystemPage, TwoFlowsAndTheNightFanDrawTheThreeBoxesAndLeaveOutTheNightHygieneRow) {
    Texts({{2582, "Högfart"}, {2584, "Lågfart"}, {2585, "Brytpunkt"}, {2587, "Hygien natt"}, {2588, "Två flöden"},
           {921, "Nattdrift"}, {2589, "Kylåtervinning"}, {2590, "Frekvens"}});
    v.Bl_TwoFlow(1) = 1;
    v.Bv_NightFan(1) = 1;
    v.Bv_DFlowBreak(1, 1) = 5;
    Print();
    for (const char* t : {"Högfart", "Lågfart", "Brytpunkt", "Två flöden", "Nattdrift", "Kylåtervinning"})
        EXPECT_TRUE(Has(printer.calls, t)) << t;
    EXPECT_FALSE(Has(printer.calls, "Hygien natt"));
    EXPECT_FALSE(Has(printer.calls, "Frekvens"));
    // Row 2 at 6.7 + 1.2 cm; the box of two flows in the right half at the same y.
    const auto* two = Find(printer.calls, "Två flöden");
    ASSERT_NE(two, nullptr);
    EXPECT_GT(two->x1, 10.6);
    // Without the night fan, row 6 returns.
    printer.calls.clear();
    v.Bv_NightFan(1) = 0;
    Print();
    EXPECT_TRUE(Has(printer.calls, "Hygien natt"));
}

// The supply-air flow row is named the supply-air flow (not "El"), by day
// when the fans stop at night.
TEST_F(SystemPage, TheSupplyFlowRowNamesTheSupplyAirFlow) {
    Texts({{2582, "Tilluftsflöde"}, {481, "Dag"}, {1010, "El"}});
    const struct {
        int twoFlows, nightFan;
        const char* label;
    } cases[] = {{0, 0, "Tilluftsflöde dag"}, {0, 1, "Tilluftsflöde"}, {1, 0, "Tilluftsflöde"}};
    for (const auto& c : cases) {
        v.Bl_TwoFlow(1) = static_cast<std::int16_t>(c.twoFlows);
        v.Bv_NightFan(1) = static_cast<std::int16_t>(c.nightFan);
        printer.calls.clear();
        Print();
        EXPECT_TRUE(Has(printer.calls, c.label)) << c.label;
        EXPECT_FALSE(Has(printer.calls, "El")) << c.label;
    }
}

TEST_F(SystemPage, AFlowTypedInAnotherUnitPrintsAsTyped) {
    v.Bl_FlowSortProject(1, 1) = 7;  // m³/h
    v.Bs_FlowTextProject(1, 1) = "360";
    Print();
    EXPECT_TRUE(Has(printer.calls, "m³/h"));
    EXPECT_TRUE(Has(printer.calls, "360"));
    EXPECT_FALSE(Has(printer.calls, "1.5"));  // never the stored l/s·m²
    // The controlled-flow sentence: the number against the unit, no blank.
    v.Bl_AirControlOptionProject(1, 1) = 1;
    v.Bv_SpecialInairValueProject(1, 4) = -10;
    v.Bv_SpecialInairValueProject(1, 5) = 10;
    printer.calls.clear();
    PrintSupplyAirDetails(engine, v, 1, 0, "t", src);
    EXPECT_TRUE(Has(printer.calls, "Vid en utetemperatur av (och över) 10°C är luftflödet 360m³/h"));
    EXPECT_TRUE(Has(printer.calls, "Vid en utetemperatur av (och under) -10°C är luftflödet 0.7[l/s,m²]"));
}

TEST_F(SystemPage, TheThreeSpecialSettingsAdvanceElevenRowsAndAFifth) {
    v.Bl_AirControlOptionProject(1, 0) = 1;
    v.Bl_AirControlOptionProject(1, 1) = 1;
    v.Bv_HxOptions(1, 0) = 1;
    v.Bv_SpecialInairValueProject(1, 2) = 18;
    EXPECT_NEAR(PrintSupplyAirDetails(engine, v, 1, 0, "t", src), 11.2, 1e-4);
    EXPECT_TRUE(Has(printer.calls, "Vid en utetemperatur av (och under) 0°C är tilluftintagets temperatur 18°C"));
    EXPECT_TRUE(Has(printer.calls, "Ingen lägsta tillåtna avluftstemperatur"));
    // A flow control on a system of type 2 draws nothing for it.
    v.Bv_Systemval(1) = 2;
    EXPECT_NEAR(PrintSupplyAirDetails(engine, v, 1, 0, "t", src), 8.0, 1e-4);
    // Past the page's last free row the sentences go on under a next page's form.
    printer.calls.clear();
    int pages = 1;
    const float end = PrintSupplyAirDetails(engine, v, 1, 30, "Luft", src, &pages);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(printer.pages, 1);
    EXPECT_LT(end, 30);
    for (const auto& c : TextsStarting("Vid "))
        EXPECT_LT(c.y1, 6.7 + 0.6 * 34 + 0.6) << c.text;  // none below row 34
}

TEST_F(SystemPage, OperatingTimesByTheNumberOfBreakPoints) {
    Texts({{2254, "Från"}, {305, "-"}, {2621, ":"}, {2228, "hel"}, {2229, "halv"}, {2622, "Medel dag"}});
    struct Case {
        int breaks;
        int lines;
        bool secondColumn, averages;
        std::array<double, 4> diagram;  // its frame: x, y, width, height
    } cases[] = {{0, 1, false, true, {10, 21.5, 8, 4.5}},  {8, 9, false, true, {10, 21.5, 8, 4.5}},
                 {9, 10, true, false, {12, 20, 3, 2}},     {17, 18, true, false, {12, 20, 3, 2}},
                 {18, 0, false, true, {3, 23.5, 13.5, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.breaks);
        printer.calls.clear();
        FanSchedule(c.breaks);
        const float end = PrintOperatingTimes(engine, group, 1);
        EXPECT_EQ(Count("Från "), c.lines);
        bool right = false;
        for (const auto& t : TextsStarting("Från "))
            if (t.x1 > 9.9) right = true;
        EXPECT_EQ(right, c.secondColumn);
        EXPECT_EQ(!TextsStarting("Medel dag").empty(), c.averages && c.breaks < 18);
        int frames = 0;
        for (const auto& b : printer.calls)
            if (b.what == "box" && std::abs(b.x1 - c.diagram[0]) < 1e-4 && std::abs(b.y1 - c.diagram[1]) < 1e-4 &&
                std::abs(b.x2 - c.diagram[0] - c.diagram[2]) < 1e-4 && std::abs(b.y2 - c.diagram[1] - c.diagram[3]) < 1e-4)
                ++frames;
        EXPECT_EQ(frames, 1);
        if (c.breaks == 8) { EXPECT_FLOAT_EQ(end, 34); }
        if (c.breaks == 9) { EXPECT_FLOAT_EQ(end, 26); }  // the tenth line at row 26 in the second column
    }
    // The first line runs from midnight to the first break point.
    printer.calls.clear();
    FanSchedule(2);
    PrintOperatingTimes(engine, group, 1);
    EXPECT_EQ(Count("Från 00:00-06:00:"), 1);
    EXPECT_EQ(Count("Från 07:00-24:00:halv"), 1);
    // A value other than off, half and full speed prints as its share.
    printer.calls.clear();
    FanSchedule(2).Mat(1, 1) = 0.75f;
    PrintOperatingTimes(engine, group, 1);
    EXPECT_EQ(Count("Från 06:00-07:00:75 %"), 1);
}

TEST_F(SystemPage, AveragesPrintWithoutALeadingZero) {
    Texts({{2622, "Medel dag"}});
    Shema& s = FanSchedule(1);
    s.Mat(0, 1) = 0;
    s.Mat(1, 0) = 720;
    s.Mat(1, 1) = 1;
    s.CalcAver();
    s.Avg(1) = 0.5f;  // as the schedule's averages hold it
    PrintOperatingTimes(engine, group, 1);
    EXPECT_EQ(TextsStarting("Medel dag").size(), 1u);
    EXPECT_TRUE(Has(printer.calls, ".50"));
    EXPECT_FALSE(Has(printer.calls, "0.50"));
}

TEST_F(SystemPage, AnotherSystemTypePrintsOnlyTheIndoorRowsAndTimes) {
    Texts({{2611, "Innetemp"}, {2597, "SFP"}, {2613, "Lägsta"}});
    v.Bv_Systemval(1) = 7;
    Print();
    EXPECT_TRUE(Has(printer.calls, "Innetemp"));
    EXPECT_TRUE(Has(printer.calls, "Lägsta"));
    EXPECT_FALSE(Has(printer.calls, "SFP"));
    // The title carries the day type when workdays and weekends differ.
    Texts({{2771, "System"}, {3336, "Värme"}, {7564, "Helgdag"}});
    printer.calls.clear();
    in.userDay = 2;
    in.workdayWeekend = true;
    v.Bv_Systemval(2) = 1;
    Print();
    EXPECT_FALSE(TextsStarting("System helgdag").empty());
}

// The dwelling set's 99 °C, like 100 and the editor's 999, stands for no
// highest temperature: the page says so and never prints the marker.
TEST_F(SystemPage, AHighestTemperatureThatStandsForNonePrintsNone) {
    Texts({{2615, "Ingen högsta tillåtna innetemperatur"}, {2616, "Högsta tillåtna innetemperatur"}});
    const struct {
        float day, night;
        bool shown;
    } cases[] = {{24, 26, true}, {98.5f, 98.5f, true}, {99, 99, false}, {100, 100, false}, {999, 999, false},
                 {DefaultSetTable(DefaultSet::Dwelling).maxTemp, DefaultSetTable(DefaultSet::Dwelling).maxTemp, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        printer.calls.clear();
        v.Lv_MaxTillatenTemp(1, 1) = c.day;
        v.Lv_MaxTillatenTemp(1, 2) = c.night;
        Print();
        EXPECT_EQ(Has(printer.calls, "Högsta tillåtna innetemperatur"), c.shown);
        EXPECT_EQ(Has(printer.calls, "Ingen högsta tillåtna innetemperatur"), !c.shown);
        for (const char* marker : {"99", "100", "999"}) EXPECT_FALSE(Has(printer.calls, marker)) << marker;
    }
    printer.calls.clear();
    v.Lv_MaxTillatenTemp(1, 1) = 24;
    v.Lv_MaxTillatenTemp(1, 2) = 26;
    Print();
    EXPECT_TRUE(Has(printer.calls, "24"));
    EXPECT_TRUE(Has(printer.calls, "26"));
}

}  // namespace
}  // namespace kd7::test
