// The heat-production system editor without its window: the three
// configurations over the working set, the unit panels, the result grids of
// a trial, the day/night rows, the shared fuel kind and the heating-circuit
// priorities of a source.
#include "model/supply/gui/HeatProductionSystem.h"
#include "model/supply/UnitFiles.h"
#include "model/supply/gui/UnitLimitsPanel.h"
#include "base/ValueIO.h"

#include <filesystem>
#include <unistd.h>

#include "model/supply/EnergySupplySection.h"
#include "platform/BinaryIO.h"
#include "platform/UserDialogs.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace kd7 {
namespace {

// A set of n named units; the counts as a read project has them.
Primärenergi SetOf(int n, int advanced = 1) {
    Primärenergi s;
    for (int i = 1; i <= n; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = "Källa " + std::to_string(i);
        u->Sort = "sort" + std::to_string(i);
        u->Efficiency = 0.9f;
        s.Unit(i, u);
    }
    s.UnitNr = s.NrOfUnits = static_cast<std::int16_t>(n);
    s.Advanced = static_cast<std::int16_t>(advanced);
    return s;
}

// A trial whose energies tell their indices: unit·1000 + kind·100 + part·10 + period + 0.25.
struct CountingTrial {
    int runs = 0;
    std::optional<Primärenergi> operator()(const Primärenergi& set) {
        ++runs;
        Primärenergi r = set;
        for (int u = 0; u <= 3; ++u)
            for (int k = 2; k <= 3; ++k)
                for (int part = 0; part <= 3; ++part)
                    for (int d = 0; d <= 2; ++d)
                        r.Energy(d, part, k, u, static_cast<float>(1000 * u + 100 * k + 10 * part + d) + 0.25f);
        return r;
    }
};

struct Editor {
    std::shared_ptr<CountingTrial> trial = std::make_shared<CountingTrial>();
    std::unique_ptr<HeatProductionSystem> e;
    explicit Editor(const Primärenergi& project) {
        HeatProductionSystem::Services s;
        auto t = trial;
        s.trial = [t](const Primärenergi& set) { return (*t)(set); };
        e = std::make_unique<HeatProductionSystem>(project, s);
        e->Load();
    }
    HeatProductionSystem* operator->() { return e.get(); }
    const std::string& text(int panel, int k) const { return e->Grid(panel).at(k).text; }
    bool shown(int panel, int k) const { return e->Grid(panel).at(k).visible; }
};

int Existing(const Primärenergi& s) {
    int n = 0;
    for (int i = 1; i <= Primärenergi::kMaxUnits; ++i) n += s.Unit(i) ? 1 : 0;
    return n;
}

TEST(HeatProductionSystem, LoadingChoosesTheConfigurationByTheNumberOfSources) {
    struct Case {
        int units, advanced, config, kept;
    };
    for (const Case c : {Case{1, 1, 0, 1}, Case{2, 1, 1, 2}, Case{3, 1, 2, 3}, Case{4, 1, 2, 4}, Case{25, 1, 2, 25},
                         Case{3, 0, 0, 1}}) {
        const Primärenergi project = SetOf(c.units, c.advanced);
        Editor e(project);
        EXPECT_EQ(e->Configuration(), c.config) << c.units << " units, advanced " << c.advanced;
        EXPECT_EQ(e->WorkSet.NrOfUnits, c.kept);
        EXPECT_EQ(Existing(e->WorkSet), c.kept);
        EXPECT_EQ(e->UnitNrText(), std::to_string(c.kept));
        EXPECT_EQ(e->FramesVisible(), c.advanced == 1);
        // The project keeps its set whatever the working set became.
        EXPECT_EQ(project.NrOfUnits, c.units);
        EXPECT_EQ(Existing(project), c.units);
        EXPECT_GE(e.trial->runs, 1);
    }
}

TEST(HeatProductionSystem, ConfigurationsCreateAndRemoveTheSecondSourceAndChangeSysSwapsTwice) {
    Editor e(SetOf(1));
    ASSERT_EQ(e->Configuration(), 0);
    e->SystemOption(1);
    ASSERT_TRUE(e->WorkSet.Unit(2));
    EXPECT_EQ(e->WorkSet.NrOfUnits, 2);
    EXPECT_EQ(e->WorkSet.UnitNr, 2);
    EXPECT_TRUE(e->SamePrimVisible());
    e->SystemOption(0);
    EXPECT_FALSE(e->WorkSet.Unit(2));
    EXPECT_EQ(e->WorkSet.NrOfUnits, 1);
    EXPECT_FALSE(e->SamePrimVisible());

    Editor two(SetOf(2));
    const auto first = two->WorkSet.Unit(1), second = two->WorkSet.Unit(2);
    two->ChangeSys();
    EXPECT_EQ(two->WorkSet.Unit(1), second);
    EXPECT_EQ(two.text(2, 84), "Källa 2");
    EXPECT_EQ(two.text(2, 85), "Källa 1");
    two->ChangeSys();
    EXPECT_EQ(two->WorkSet.Unit(1), first);
    EXPECT_EQ(two->WorkSet.Unit(2), second);
}

TEST(HeatProductionSystem, OkMakesTheProjectSetTheWorkingSetAndCancelLeavesItWhole) {
    Primärenergi project = SetOf(3);
    const Primärenergi before = project;
    {
        Editor e(project);
        e->SystemOption(1);
        e->Update(2);
        e->Update(3);
        // Cancel: the editor goes away, the project never saw it.
    }
    EXPECT_TRUE(project == before);
    Editor e(project);
    e->SystemOption(1);
    e->Commit(project);
    EXPECT_TRUE(project == e->WorkSet);
    EXPECT_EQ(project.UnitNr, 2);
    EXPECT_FALSE(project.Unit(3));
}

TEST(HeatProductionSystem, TheNumberOfSourcesIsKeptBetweenOneAndTheSetsSize) {
    Editor e(SetOf(3));
    for (auto [typed, stored] : std::initializer_list<std::pair<const char*, int>>{
             {"0", 1}, {"-4", 1}, {"", 1}, {"7", 7}, {"300", 25}, {"2,9", 2}}) {
        e->UnitNrTyped(typed);
        EXPECT_EQ(e->WorkSet.NrOfUnits, stored) << typed;
        EXPECT_EQ(e->UnitNrText(), std::to_string(stored)) << typed;
    }
    // 25 sources in configuration 2 are all there.
    e->UnitNrTyped("300");
    e->SystemOption(2);
    EXPECT_EQ(Existing(e->WorkSet), 25);
}

TEST(HeatProductionSystem, GridsShowTheTrialsEnergiesByRowAndColumn) {
    Editor e(SetOf(1));
    // Panel 1 shows unit 0 and is named from source 1; whole kWh.
    EXPECT_EQ(e.text(1, 40), "Källa 1");
    // Row 0 (produced, day), column 0 ventilation: the set as a whole (its
    // one source), kind 2, part 2, period 1.
    EXPECT_EQ(e.text(1, 10), "1221");
    EXPECT_EQ(e.text(1, 11), "1211");  // radiators
    EXPECT_EQ(e.text(1, 13), "1201");  // all three
    EXPECT_EQ(e.text(1, 10 + 4 * 5 + 2), "1330");  // consumed, whole day, hot water
    Editor three(SetOf(3));
    ASSERT_EQ(three->Configuration(), 2);
    // Panel 3: the first block from unit 1, whole; the second block and the total with decimals.
    EXPECT_EQ(three.text(3, 10), "1221");
    EXPECT_EQ(three->SelSys3(), 1);
    three->SelSys3Typed("3");
    EXPECT_EQ(three->SelSys3(), 3);
    EXPECT_EQ(three.text(3, 83), "System 3");
    EXPECT_EQ(three.text(3, 46), "3221.25");
    // The whole set, consumed fuel, whole day: all three circuits, ventilation.
    EXPECT_EQ(three.text(3, 77), "6900.75");
    EXPECT_EQ(three.text(3, 80), "6960.75");
    three->SelSys3Typed("0");
    EXPECT_EQ(three.text(3, 83), "System 1");
    // The second block's day and night rows follow the cleared box.
    for (int k : {40, 41, 43, 44, 46, 62, 70, 74}) EXPECT_FALSE(three.shown(3, k)) << k;
    EXPECT_TRUE(three.shown(3, 45));
    three->SelSys3Typed("99");
    EXPECT_EQ(three->SelSys3(), 3);
    // Update(0) changes nothing and calculates nothing.
    const int runs = three.trial->runs;
    const ResultGrid g = three->Grid(3);
    three->Update(0);
    EXPECT_EQ(three.trial->runs, runs);
    for (int k = 0; k < g.size(); ++k) EXPECT_EQ(three.text(3, k), g.at(k).text);
    e->SystemOption(1);
    EXPECT_EQ(e.text(2, 46), "2221");
    EXPECT_EQ(e.text(2, 10), "1221");
}

TEST(HeatProductionSystem, DayAndNightRowsAndSolarSourcesFuelRows) {
    Primärenergi project = SetOf(2);
    project.Unit(1)->PowerType = HeatProductionSystem::kPowerSolar;
    Editor e(project);
    ASSERT_EQ(e->Configuration(), 1);
    auto shownCount = [&](int panel) {
        int n = 0;
        for (int k = 0; k < e->Grid(panel).size(); ++k) n += e.shown(panel, k) ? 1 : 0;
        return n;
    };
    // Cleared: no day or night rows; the solar source shows no fuel rows.
    for (int k : {0, 1, 3, 4, 5, 40, 41, 43, 44}) EXPECT_FALSE(e.shown(2, k)) << k;
    EXPECT_TRUE(e.shown(2, 2));
    EXPECT_TRUE(e.shown(2, 45));
    for (int k = 22; k <= 33; ++k) EXPECT_FALSE(e.shown(2, k)) << k;
    // Ticked: eight more rows of the two blocks (caption, four values, unit) …
    const int panel2 = shownCount(2), panel1 = shownCount(1);
    e->DayAndNightClicked(true);
    EXPECT_EQ(shownCount(2) - panel2, 8 * 6);
    EXPECT_EQ(shownCount(1) - panel1, 4 * 6);
    // … and only the solar source's whole-day fuel row stays hidden.
    EXPECT_TRUE(e.shown(2, 3));
    EXPECT_TRUE(e.shown(2, 4));
    EXPECT_FALSE(e.shown(2, 5));
    EXPECT_FALSE(e.shown(2, 30));
    // Accepting the simple panel resets the power kind: the fuel rows come back.
    UnitPanel p = e->OpenSystem(1);
    EXPECT_FALSE(p.advanced);
    std::string message;
    ASSERT_TRUE(e->Accept(p, message)) << message;
    EXPECT_EQ(e->WorkSet.Unit(1)->PowerType, 0);
    EXPECT_TRUE(e.shown(2, 5));
    EXPECT_TRUE(e.shown(2, 30));
}

TEST(HeatProductionSystem, SharedFuelKindLabelsSourceTwoAndTheTotalRow) {
    Editor e(SetOf(2));
    EXPECT_EQ(e.text(2, 37), "sort1");
    EXPECT_EQ(e.text(2, 73), "sort2");
    for (int k = 76; k <= 81; ++k) EXPECT_FALSE(e.shown(2, k)) << k;
    e->SamePrimClicked(true);
    EXPECT_EQ(e->WorkSet.SamePrimEnergi, 1);
    for (int k : {73, 74, 75, 76}) EXPECT_EQ(e.text(2, k), "sort1") << k;
    for (int k = 76; k <= 81; ++k) EXPECT_TRUE(e.shown(2, k)) << k;
    // Source 2's fuel unit is covered; source 1's never is.
    EXPECT_TRUE(e->OpenSystem(2).hideSort);
    EXPECT_FALSE(e->OpenSystem(1).hideSort);
    e->SamePrimClicked(false);
    EXPECT_EQ(e.text(2, 73), "sort2");
    for (int k = 76; k <= 81; ++k) EXPECT_FALSE(e.shown(2, k)) << k;
    // An empty fuel unit gives the caption "kW/".
    UnitPanel p = e->OpenSystem(1);
    p.sort.clear();
    EXPECT_EQ(p.EfficiencyUnit(), "kW/");
}

TEST(HeatProductionSystem, UnitPanelsOpenByTheUnitsLastPanelAndCancelLeavesIt) {
    Editor e(SetOf(3));
    const PrimärEnergiUnits before = *e->WorkSet.Unit(2);
    UnitPanel p = e->OpenSystem(2);
    EXPECT_FALSE(p.advanced);
    EXPECT_EQ(p.Heading(), "System 2");
    EXPECT_EQ(p.name, "Källa 2");
    // Switching back and forth and not accepting writes nothing.
    p = HeatProductionSystem::ToSimple(HeatProductionSystem::ToAdvanced(p));
    EXPECT_TRUE(*e->WorkSet.Unit(2) == before);
    p = HeatProductionSystem::ToAdvanced(e->OpenSystem(2));
    p.name = "Panna";
    p.efficiency = "0,8";
    std::string message;
    ASSERT_TRUE(e->Accept(p, message)) << message;
    EXPECT_EQ(e->WorkSet.Unit(2)->Advance, 1);
    EXPECT_FLOAT_EQ(e->WorkSet.Unit(2)->Efficiency, 0.8f);
    EXPECT_TRUE(e->OpenSystem(2).advanced);
    // Configuration 2 is applied again with all sources.
    EXPECT_EQ(e->Configuration(), 2);
    EXPECT_EQ(Existing(e->WorkSet), 3);
    // A number that is none keeps the unit and tells why.
    p = e->OpenSystem(2);
    p.efficiency = "abc";
    const PrimärEnergiUnits kept = *e->WorkSet.Unit(2);
    EXPECT_FALSE(e->Accept(p, message));
    EXPECT_FALSE(message.empty());
    EXPECT_TRUE(*e->WorkSet.Unit(2) == kept);
    // An orientation outside its range is refused the same way.
    for (const auto& [direction, inclination] : {std::pair{"200", "45"}, std::pair{"0", "-5"}, std::pair{"x", "45"}}) {
        p = e->OpenSystem(2);
        p.direction = direction;
        p.inclination = inclination;
        EXPECT_FALSE(e->Accept(p, message)) << direction << " " << inclination;
        EXPECT_FALSE(message.empty());
        EXPECT_TRUE(*e->WorkSet.Unit(2) == kept);
    }
    p = e->OpenSystem(2);
    p.direction = "-90";
    p.inclination = "90";
    ASSERT_TRUE(e->Accept(p, message)) << message;
    EXPECT_EQ(e->WorkSet.Unit(2)->SolarDirection, -90);
    EXPECT_EQ(e->WorkSet.Unit(2)->SolarInClin, 90);
}

TEST(HeatProductionSystem, LimitPointsAcceptedInThePanelSurviveTheProjectFile) {
    Editor e(SetOf(1));
    UnitPanel p = HeatProductionSystem::ToAdvanced(e->OpenSystem(1));
    ASSERT_TRUE(p.limits);
    UnitLimitsPanel l = *p.limits;
    l.PowerTypeClick(2);
    l.EffiTypeClick(1);
    l.power.NrTyped("3");
    l.effi.NrTyped("2");
    const float temps[] = {-20, -5, 15}, powers[] = {12, 9, 4};
    for (int r = 0; r < 3; ++r) {
        l.power.RowTyped(r, false, std::to_string(temps[r]));
        l.power.RowTyped(r, true, std::to_string(powers[r]));
    }
    l.effi.RowTyped(0, false, "-10");
    l.effi.RowTyped(0, true, "0.8");
    l.effi.RowTyped(1, false, "10");
    l.effi.RowTyped(1, true, "0.9");
    p.limits = std::make_shared<const UnitLimitsPanel>(l);
    p.powerType = 2;
    p.effiType = 1;
    p.efficiency = "0.85";
    p.power = "10";
    std::string message;
    ASSERT_TRUE(e->Accept(p, message)) << message;
    // Through the unit's project-file section and back.
    PrimärEnergiUnits& u = *e->WorkSet.Unit(1);
    ScriptedUserDialogs ui;
    BinaryWriter w;
    ValueFile out(w);
    FileIt(u, out, "Save", static_cast<float>(kUnitSectionVersion), kUnitSectionVersion, ui);
    const Bytes bytes = w.take();
    auto back = std::make_unique<PrimärEnergiUnits>();
    BinaryReader r(bytes);
    ValueFile in(r);
    FileIt(*back, in, "Read", static_cast<float>(kUnitSectionVersion), kUnitSectionVersion, ui);
    EXPECT_EQ(back->PowerType, 2);
    ASSERT_EQ(back->NrOfSetPointP, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_FLOAT_EQ(back->TempP(i), temps[i - 1]) << i;
        EXPECT_FLOAT_EQ(back->POwer(i), powers[i - 1]) << i;
    }
    ASSERT_EQ(back->NrOfSetPointE, 2);
    EXPECT_FLOAT_EQ(back->Effi(1), 0.8f);
    EXPECT_FLOAT_EQ(back->Effi(2), 0.9f);
}

TEST(HeatProductionSystem, StoredUnitsAreFetchedIntoTheSourceTheFrameWasOpenedFor) {
    Editor e(SetOf(3));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kd7_hps_units_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto stored = std::make_unique<PrimärEnergiUnits>(*e->WorkSet.Unit(1));
    stored->Name = "Lagrad";
    stored->Efficiency = 0.6f;
    std::string message;
    ASSERT_TRUE(SaveHeatPlantFile(*stored, dir / "a.kd7heatp", message)) << message;
    e->ListStoredUnits(dir);
    ASSERT_EQ(e->BaseEnergyProd(), (std::vector<std::string>{"Nytt", "Lagrad"}));
    const PrimärEnergiUnits one = *e->WorkSet.Unit(1);
    e->ChangeSource(3);
    EXPECT_FALSE(e->ChangeOk(-1, message).has_value());  // nothing chosen
    EXPECT_FALSE(e->ChangeOk(2, message).has_value());   // no such entry
    EXPECT_FALSE(e->ChangeOk(1, message).has_value());
    EXPECT_EQ(e->WorkSet.Unit(3)->Name, "Lagrad");
    EXPECT_FLOAT_EQ(e->WorkSet.Unit(3)->Efficiency, 0.6f);
    EXPECT_TRUE(*e->WorkSet.Unit(1) == one);
    // "Nytt": the advanced panel of that source.
    e->ChangeSource(2);
    const std::optional<UnitPanel> p = e->ChangeOk(0, message);
    ASSERT_TRUE(p.has_value());
    EXPECT_TRUE(p->advanced);
    EXPECT_EQ(p->source, 2);
    std::filesystem::remove_all(dir);
}

// A source's work mode is its `Connect`: 0, 1, 12 and 123 are the modes 0 to
// 3; a code outside them shows as mode 1 and stays as it is unless the mode
// is changed. Only the working set changes.
TEST(HeatProductionSystem, TheWorkModeOfASourceIsItsConnectAndOnlyAChangeWritesIt) {
    Primärenergi project = SetOf(2);
    project.Unit(1)->Connect = 5;
    project.Unit(2)->Connect = 12;
    Editor e(project);
    std::string message;
    UnitPanel p = e->OpenSystem(1);
    EXPECT_EQ(p.workMode, 1);
    ASSERT_TRUE(e->Accept(p, message)) << message;
    EXPECT_EQ(e->WorkSet.Unit(1)->Connect, 5);
    p = e->OpenSystem(2);
    EXPECT_EQ(p.workMode, 2);
    struct Case {
        int mode;
        std::int16_t connect;
    };
    for (const Case c : {Case{3, 123}, Case{0, 0}, Case{1, 1}, Case{2, 12}}) {
        p = e->OpenSystem(2);
        p.workMode = c.mode;
        ASSERT_TRUE(e->Accept(p, message)) << message;
        EXPECT_EQ(e->WorkSet.Unit(2)->Connect, c.connect) << c.mode;
        EXPECT_EQ(e->OpenSystem(2).workMode, c.mode);
    }
    EXPECT_EQ(project.Unit(1)->Connect, 5);
    EXPECT_EQ(project.Unit(2)->Connect, 12);
}

TEST(HeatProductionSystem, SourceNumbersOfTheSecondBlockAreLimited) {
    Editor e(SetOf(3));
    e->SelSys3Typed("0");
    EXPECT_EQ(e->SourceOfButton(6), 1);
    e->SelSys3Typed("9");
    EXPECT_EQ(e->SourceOfButton(6), 3);
    // A count above the units there creates the last source when it is opened.
    e->UnitNrTyped("5");
    EXPECT_FALSE(e->WorkSet.Unit(5));
    e->SelSys3Typed("12");
    ASSERT_EQ(e->SourceOfButton(6), 5);
    EXPECT_EQ(e->OpenSystem(e->SourceOfButton(6)).source, 5);
    EXPECT_TRUE(e->WorkSet.Unit(5));
    EXPECT_EQ(e->SourceOfButton(0), 0);
    EXPECT_EQ(e->SourceOfButton(4), 2);
}

TEST(CircuitPriorities, SetPriorAndTheSwaps) {
    struct Case {
        const char* what;
        int rad, vent, water, useVent;
        int useRad, useWater;
        bool row2, row3;
    };
    for (const Case c : {Case{"ventilation unused", 1, 2, 3, 0, 1, 0, false, false},
                         Case{"ventilation used", 1, 2, 3, 1, 1, 1, true, true}}) {
        CircuitPriorities p;
        p.PriorRad = c.rad, p.PriorVent = c.vent, p.PriorWater = c.water;
        p.UseVent = c.useVent, p.UseRad = 0, p.UseWater = 1;
        SetPrior(p);
        EXPECT_EQ(p.UseRad, c.useRad) << c.what;
        EXPECT_EQ(p.UseWater, c.useWater) << c.what;
        EXPECT_EQ(p.PrioUse[1], c.row2) << c.what;
        EXPECT_EQ(p.PrioUse[4], c.row2) << c.what;
        EXPECT_EQ(p.PrioUse[2], c.row3) << c.what;
        EXPECT_EQ(p.PrioUse[5], c.row3) << c.what;
        EXPECT_EQ(p.PriorName[0], "Radiatorer");
        EXPECT_EQ(p.PriorName[4], "Ventilation");
        EXPECT_EQ(p.PriorName[2], "Varmvatten");
    }
    CircuitPriorities p;
    p.PriorRad = 1, p.PriorVent = 3, p.PriorWater = 2;
    Chorc(p, 0, {});
    EXPECT_EQ(p.PriorRad, 2);
    EXPECT_EQ(p.PriorVent, 3);
    EXPECT_EQ(p.PriorWater, 1);
    Chorc(p, 3, {});  // ranks 2 and 3 of the simple panel
    EXPECT_EQ(p.PriorRad, 3);
    EXPECT_EQ(p.PriorVent, 2);
    EXPECT_TRUE(p.message.empty());
    // Ranks that are no permutation: told in the language handed over, kept.
    for (const auto& [file, told] :
         {std::pair{"english.cod", "Ranks 2 and 3 cannot be swapped (radiators 0, ventilation 0, hot water 0)"},
          std::pair{"svenska.cod", "Rangerna 2 och 3 kan inte byta plats (radiatorer 0, ventilation 0, varmvatten 0)"}}) {
        CircuitPriorities bad;
        bad.PriorRad = bad.PriorVent = bad.PriorWater = 0;
        Chorc(bad, 1, test::LanguageFile(file));
        EXPECT_EQ(bad.PriorRad, 0);
        EXPECT_EQ(bad.message, told) << file;
        const auto shown = file == std::string("english.cod") ? test::ShownLanguage::English : test::ShownLanguage::Swedish;
        EXPECT_EQ(test::ForeignWords(bad.message, shown), std::vector<std::string>{}) << file;
    }
    // The third box ticks the two above it.
    CircuitPriorities q;
    q.PrioUse = {true, false, false, true, false, false};
    PrioUse(q, 2, true);
    EXPECT_TRUE(q.PrioUse[1]);
    EXPECT_TRUE(q.PrioUse[4]);
    EXPECT_EQ(q.UseWater, 1);
}

// Row 2 switched off clears and locks row 3; switched on again, it leaves
// row 3 cleared but open, so the source can serve the third circuit again.
TEST(CircuitPriorities, RowTwoOnAgainReopensRowThree) {
    for (const int panel : {0, 3}) {
        SCOPED_TRACE(panel);
        const auto at = [panel](int row) { return static_cast<std::size_t>(panel + row); };
        CircuitPriorities p;  // radiators 1, ventilation 2, hot water 3, all served
        SetPrior(p);
        PrioUse(p, panel + 1, false);
        EXPECT_FALSE(p.PrioUse[at(2)]);
        EXPECT_FALSE(p.PrioUseEnabled[at(2)]);
        EXPECT_FALSE(p.ChorcVisible[static_cast<std::size_t>(panel == 0 ? 1 : 3)]);
        EXPECT_EQ(p.UseVent + p.UseWater, 0);
        PrioUse(p, panel + 1, true);
        EXPECT_TRUE(p.PrioUse[at(1)]);
        EXPECT_FALSE(p.PrioUse[at(2)]);
        EXPECT_TRUE(p.PrioUseEnabled[at(2)]);
        EXPECT_TRUE(p.ChorcVisible[static_cast<std::size_t>(panel == 0 ? 1 : 3)]);
        EXPECT_EQ(p.UseVent, 1);
        EXPECT_EQ(p.UseWater, 0);
        PrioUse(p, panel + 2, true);
        EXPECT_TRUE(p.PrioUse[at(2)]);
        EXPECT_EQ(p.UseRad + p.UseVent + p.UseWater, 3);
        // Both panels show the same rows.
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(p.PrioUse[static_cast<std::size_t>(r)], p.PrioUse[static_cast<std::size_t>(r + 3)]) << r;
    }
}

TEST(CircuitPriorities, AFreshPanelStartsFromTheStoredRanksWhichTheSupplyEditorReads) {
    PrimärEnergiUnits u;
    u.Prior.fill(0);
    // None stored: 1, 2, 3 and all used; never a rank outside 1..3.
    CircuitPriorities p = PrioritiesOf(u);
    EXPECT_EQ(p.PriorRad, 1);
    EXPECT_EQ(p.PriorVent, 2);
    EXPECT_EQ(p.PriorWater, 3);
    EXPECT_EQ(p.UseVent + p.UseRad + p.UseWater, 3);
    // Hot water first, radiators second, ventilation unused.
    p.PriorWater = 1, p.PriorRad = 2, p.PriorVent = 3;
    p.UseVent = 0;
    SetPrior(p);
    StorePriorities(p, u);
    EXPECT_EQ(u.Prior(1, 3), 1);
    EXPECT_EQ(u.Prior(2, 1), 1);
    EXPECT_EQ(u.Prior(3, 2), 0);
    EXPECT_EQ(u.Prior(1, 1) + u.Prior(3, 1) + u.Prior(2, 3) + u.Prior(3, 3), 0);
    const CircuitPriorities back = PrioritiesOf(u);
    EXPECT_EQ(back.PriorWater, 1);
    EXPECT_EQ(back.PriorRad, 2);
    EXPECT_EQ(back.PriorVent, 3);
    EXPECT_EQ(back.UseVent, 0);
    EXPECT_EQ(back.UseRad, 1);
}

TEST(HeatProductionSystem, TheSharedFuelKindSurvivesTheSetsSection) {
    ScriptedUserDialogs ui;
    for (std::int16_t flag : {0, 1}) {
        Primärenergi s = SetOf(2);
        s.SamePrimEnergi = flag;
        BinaryWriter w;
        WriteEnergySupplySection(s, w, static_cast<float>(kEnergySupplySectionStamp), kEnergySupplySectionStamp, ui);
        // What the project file holds after the section stays where it was.
        w.i32(424242);
        Primärenergi back;
        back.SamePrimEnergi = 1 - flag;
        BinaryReader in(w.data());
        std::int32_t stamp = kEnergySupplySectionStamp;
        ReadEnergySupplySection(back, in, static_cast<float>(stamp), stamp, ui);
        EXPECT_EQ(back.SamePrimEnergi, flag);
        EXPECT_EQ(in.i32(), 424242);
    }
    // A section written before the flag had its stamp reads it as 0.
    Primärenergi s = SetOf(1);
    BinaryWriter w;
    WriteEnergySupplySection(s, w, static_cast<float>(kEnergySupplySectionStamp), kEnergySupplySectionStamp, ui);
    auto old = w.data();
    old.resize(old.size() - 6);
    Primärenergi back;
    back.SamePrimEnergi = 1;
    BinaryReader in(old);
    std::int32_t stamp = kEnergySupplySectionStamp;
    ReadEnergySupplySection(back, in, static_cast<float>(stamp), stamp, ui);
    EXPECT_EQ(back.SamePrimEnergi, 0);
    EXPECT_TRUE(in.atEnd());
}

}  // namespace
}  // namespace kd7
