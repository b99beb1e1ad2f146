// The heating-unit input pages on the recording surface.
#include "print/plant/PlantInputPages.h"

#include "PrintoutFixture.h"
#include "model/supply/PrimarEnergiUnits.h"

namespace kd7::test {
namespace {

struct UnitPages : Printout {
    PrimärEnergiUnits unit;
    void SetUp() override {
        Printout::SetUp();
        unit.Name = "Pelletspanna";
        unit.Heater_TypeNr = 1;
        unit.Limited = 1;
        unit.LimitedPower = 25;
        unit.Fuel.Name = "Pellets";
        unit.Fuel.NameShort = "pellets";
        unit.Sort = "ton";
        unit.SortNr = 5;
        unit.Energy = 4800;
        unit.Connect = 1;
        // No priorities until a test gives them.
        for (int l = 1; l <= 3; ++l)
            for (int part = 1; part <= 3; ++part) unit.Prior(l, part) = 0;
    }
    bool Shows(const std::string& t) const { return Has(printer.calls, t); }
    bool ShowsStarting(const std::string& t) const { return !TextsStarting(t).empty(); }
};

TEST_F(UnitPages, TheOrdinaryUnitShowsItsNamePowerAndFuel) {
    Texts({{5378, "Enhet nr"}});
    PrintUnitInputPage(engine, unit, 3);
    EXPECT_TRUE(Shows("Pelletspanna"));
    EXPECT_TRUE(Shows("25"));
    EXPECT_TRUE(Shows("[kW]"));
    EXPECT_TRUE(Shows("Pellets"));
    EXPECT_TRUE(Shows("4800"));
    EXPECT_TRUE(Shows("[kWh/ton pellets]"));
    EXPECT_TRUE(Shows("[kr/ton pellets]"));
    // The identity line: the text and the number with nothing between.
    EXPECT_TRUE(Shows("Enhet nr3"));
    // 17.4 cm wide from x 1.6: a value at 5640 twips of 10095 stands at 1.6 + 5640 · 17.4 / 10095.
    const auto* power = Find(printer.calls, "25");
    ASSERT_NE(power, nullptr);
    EXPECT_NEAR(power->x1, 1.6 + 5640 * 17.4 / 10095, 1e-3);
    // The rows stand 120 twips lower than the layout's 720, clear of the
    // unit's name in 18 points above them.
    EXPECT_NEAR(power->y1, 4.5 + (720 + 120) * 17.4 / 10095, 1e-3);
}

TEST_F(UnitPages, WorkModesPowerAndFuelKindsAsATable) {
    Texts({{5429, "Obegränsad"}, {5382, "Avstängd"}, {5462, "Prio 1"}, {5463, "Prio 2"}, {5367, "Acc rad"}});
    struct Case {
        int connect, limited, sortNr;
        bool dayAcc, frame1, energyRow, power;
    } cases[] = {
        {0, 1, 5, false, false, true, true},   // switched off: no boxes, no frames
        {7, 1, 5, true, true, true, true},     // any other code: each use separately
        {12, 0, 5, true, true, true, false},   // together; no maximum power
        {123, 1, 1, true, false, false, true}, // all together; an energy unit has no content row
        {1, 1, 3, true, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.connect);
        printer.calls.clear();
        unit.Connect = static_cast<std::int16_t>(c.connect);
        unit.Limited = static_cast<std::int16_t>(c.limited);
        unit.SortNr = static_cast<std::int16_t>(c.sortNr);
        PrintUnitInputPage(engine, unit, 1);
        EXPECT_EQ(ShowsStarting("Dygnsackumulering") || Shows("Acc rad"), c.dayAcc);
        EXPECT_EQ(Shows("Prio 1"), c.frame1);
        EXPECT_EQ(Shows("Energi-innehåll"), c.energyRow);
        EXPECT_EQ(ShowsStarting("[kWh/"), c.energyRow);
        EXPECT_EQ(Shows("[kW]"), c.power);
        EXPECT_EQ(Shows("Obegränsad"), !c.power);
        EXPECT_TRUE(Shows("Avstängd"));  // the work-mode frame is always there
        if (c.connect == 0) { EXPECT_FALSE(Shows("Prio 2")); }
    }
    EXPECT_EQ(WorkModeIndexOf(7), 1);
    EXPECT_EQ(WorkModeIndexOf(-3), 1);
    EXPECT_EQ(WorkModeIndexOf(12), 2);
    EXPECT_EQ(WorkModeIndexOf(123), 3);
}

TEST_F(UnitPages, TheChosenWorkModeHasItsDot) {
    // Code 7 prints as each use separately: the dot in option 1 of the frame.
    unit.Connect = 7;
    PrintUnitInputPage(engine, unit, 1);
    const double k = 17.4 / 10095;
    const double optionCentreX = 1.6 + (120 + 2640 + 97.5) * k;
    int dots = 0;
    for (const auto& c : printer.calls)
        if (c.what == "circle" && c.colour == 0 && std::abs(c.x1 - optionCentreX) < 1e-3) ++dots;
    EXPECT_EQ(dots, 2);  // the button's ring and its dot, both black-edged
    int ringsElsewhere = 0;
    for (const auto& c : printer.calls)
        if (c.what == "circle" && std::abs(c.x1 - (1.6 + (120 + 120 + 97.5) * k)) < 1e-3) ++ringsElsewhere;
    EXPECT_EQ(ringsElsewhere, 1);  // option 0: its ring only
}

TEST_F(UnitPages, PriorityRulesOfEachUseSeparately) {
    unit.Connect = 1;
    // Only ventilation at first priority: its boxes of levels 1 and 2 greyed,
    // frame 2 shown, frame 3 too while frame 2 is not all ticked.
    unit.Prior(1, 2) = 1;
    UnitPriorityView v = UnitPriorityViewOf(unit);
    EXPECT_FALSE(v.enabled[0][1]);
    EXPECT_FALSE(v.enabled[1][1]);
    EXPECT_TRUE(v.frameShown[1]);
    EXPECT_TRUE(v.frameShown[2]);
    // Radiators and tap water at level 2: every enabled box of frame 2 ticked, no frame 3.
    unit.Prior(2, 1) = 1;
    unit.Prior(2, 3) = 1;
    v = UnitPriorityViewOf(unit);
    EXPECT_FALSE(v.frameShown[2]);
    // A collector accumulates over the day whatever it holds.
    unit.Heater_TypeNr = 3;
    v = UnitPriorityViewOf(unit);
    EXPECT_EQ(v.dayAccTicked, (std::array<bool, 3>{true, true, true}));
    EXPECT_EQ(v.dayAccEnabled, (std::array<bool, 3>{false, false, false}));
}

TEST_F(UnitPages, TheHeatPumpPageShowsItsPowerRowsPrioritiesAndDiagrams) {
    Texts({{5378, "Enhet nr"}, {5291, "Värmepump"}, {7350, "Avgiven värme"}, {7351, "Värme vid bästa COP"},
           {7352, "[kW värme]"}, {7353, "[kW el]"}});
    unit.Name = "Bergvärme";
    unit.Heater_TypeNr = 2;
    unit.LimitedPower = 8;
    unit.CompressorPower = 0;
    unit.Prior(2, 1) = 1;
    unit.Prior(3, 1) = 1;
    unit.COPBrineLowHeatCircHigh = 2.5f;
    unit.COPBrineHighHeatCircLow = 4.5f;
    PrintHeatPumpInputPage(engine, unit, 3);
    EXPECT_TRUE(Shows("Enhet nr 3"));  // with a blank on this page
    EXPECT_TRUE(Shows("Värmepump Bergvärme"));
    EXPECT_TRUE(Shows("Avgiven värme"));
    EXPECT_TRUE(Shows("[kW värme]"));
    EXPECT_FALSE(Shows("Värme vid bästa COP"));
    // The first level of each part: radiators 2 (levels 2 and 3 set), the rest none.
    EXPECT_TRUE(Shows("Prioritet Radiatorer = 2, Ventilationsvärme = 0 och Varmvatten  = 0"));
    EXPECT_TRUE(Shows("2.5"));
    EXPECT_TRUE(Shows("4.5"));
    // The second and third pictures below the first, 0.1 cm apart: 4.5 + 4455/567 + 0.1.
    const double y2 = 4.5 + 4455.0 / 567 + 0.1, y3 = y2 + 4215.0 / 567 + 0.1;
    const auto* outdoor = Find(printer.calls, "Utetemperatur  [°C]");
    ASSERT_NE(outdoor, nullptr);
    EXPECT_NEAR(outdoor->y1, y2 + 3840.0 / 567, 1e-3);
    const auto* cop = Find(printer.calls, "4.5");
    ASSERT_NE(cop, nullptr);
    // Above its grid line (2880 twips), which once ran through it.
    EXPECT_NEAR(cop->y1, y3 + 2640.0 / 567, 1e-3);
    EXPECT_NEAR(y3 + 4215.0 / 567, 27.43, 0.01);  // the last picture ends above the page's foot
    // The compressor's power given: the second row shows the heat at the best COP.
    printer.calls.clear();
    unit.CompressorPower = 1;
    PrintHeatPumpInputPage(engine, unit, 3);
    EXPECT_TRUE(Shows("Värme vid bästa COP"));
    EXPECT_TRUE(Shows("36"));  // 8 kW × 4.5
    EXPECT_TRUE(Shows("[kW el]"));
}

TEST_F(UnitPages, TheCollectorPageShowsDirectionTiltAndHorizon) {
    unit.Name = "Tak";
    unit.Heater_TypeNr = 3;
    unit.SolarDirection = 180;
    unit.SolarInClin = 30;
    unit.SolarArea = 12;
    unit.UseHorisont = 1;
    CollectorPageSources src;
    src.buildingHorizon = {true, 15};
    src.figures[7] = "4.2";
    src.parameterLabels[1] = "Lägsta utetemp";
    src.parameterLabels[7] = "Optimering";
    PrintCollectorInputPage(engine, unit, 2, src);
    EXPECT_TRUE(Shows("180"));
    EXPECT_TRUE(Shows("30"));
    EXPECT_TRUE(Shows("12"));
    EXPECT_TRUE(Shows("4.2"));
    EXPECT_TRUE(Shows("Samma horisontavskärmning som för byggnad"));
    EXPECT_TRUE(Shows("Horisontal avskärmning är 15 grader"));
    EXPECT_TRUE(Shows("Lägsta utetemp"));
    EXPECT_FALSE(Shows("Optimering"));  // the seventh parameter never shows
    // The two views draw lines inside their boxes.
    const double left = 1.6 + 360.0 / 567, right = 1.6 + (3120.0 + 2415) / 567;
    int inViews = 0;
    for (const auto& c : printer.calls)
        if (c.what == "line" && c.x1 >= left - 1e-6 && c.x1 <= right + 1e-6 && c.y1 >= 4.5 + 4920.0 / 567 - 1e-6 &&
            c.y1 <= 4.5 + 7335.0 / 567 + 1e-6)
            ++inViews;
    EXPECT_GT(inViews, 10);
    // No shading after a shaded one: the first line says so, the second is empty.
    printer.calls.clear();
    unit.UseHorisont = 0;
    PrintCollectorInputPage(engine, unit, 2, src);
    EXPECT_TRUE(Shows("Ingen horisontavskärmning"));
    EXPECT_TRUE(TextsStarting("Horisontal").empty());
    // A detailed horizon of the collectors' own refers to its printout.
    const auto lines = CollectorShadingLines(engine, 2, CollectorPageSources{{}, {}, {}, {}, {false, 0}});
    EXPECT_EQ(lines[1], "Se data för avskärming under utskrift av Horisontavskärmning för solfångare");
}

}  // namespace
}  // namespace kd7::test
