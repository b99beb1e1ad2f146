// The measures analysis main window's presenter: the stop rules from their
// stored values (0 is off, any other value on, also a negative one), the
// ranking option, the count that hides but keeps measures, the cost texts,
// the sort panel's new order, the service-life panel's repeats and row
// count, the run-time estimate against a hand count of the calculations
// (1.35 s each), and a stopped run that leaves the window as it was.
#include "analysis/AutoAnalys.h"
#include "analysis/TotalAnalysForm.h"
#include "model/analysis/TotalAnalysAtgardClass.h"

#include <LanguageFiles.h>
#include <WordedFaults.h>
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"
#include <gtest/gtest.h>

namespace kd7 {
namespace {

TotalAnalysClass Named(int n) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(0);  // not the start package's measures
    a.SetAntalÅtgärder(n);
    for (int i = 1; i <= n; ++i) a.Åtgärd(i).Namn = "Åtgärd " + std::to_string(i);
    return a;
}

TEST(TotalAnalysForm, AStopRuleIsOnExactlyWhenItsValueIsNotZero) {
    struct Case {
        float value;
        bool checked;
        const char* caption;
        int width;
    } cases[] = {
        {0.0f, false, "Bryt analys vid ränta (för all åtgärder) lägre än ett visst värde (större än 0)", 7000},
        {2.5f, true, "Bryt vid ränta för all åtgärder lägre än", 3495},
        {-1.0f, true, "Bryt vid ränta för all åtgärder lägre än", 3495},
        {1e-6f, true, "Bryt vid ränta för all åtgärder lägre än", 3495},
    };
    for (const Case& c : cases) {
        TotalAnalysClass a;
        a.LägstaLönsamhet = c.value;
        const TotalAnalysForm f(a);
        const StopRuleView v = f.StopRule(1);
        EXPECT_EQ(v.checked, c.checked) << c.value;
        EXPECT_EQ(v.caption, c.caption) << c.value;
        EXPECT_EQ(v.widthTwips, c.width) << c.value;
        EXPECT_EQ(v.limitVisible, c.checked) << c.value;
    }
    TotalAnalysClass a;
    a.LägstaLönsamhetInd = 2.5f;
    TotalAnalysForm f(a);
    EXPECT_EQ(f.StopRule(0).limitText, "2,5");
    EXPECT_EQ(f.StopRule(0).caption, "Utför inte åtgärd med ränta lägre än ");
}

// The prices, the limits and the collectors' area are written with the
// program's decimal sign, and read back with either sign.
TEST(TotalAnalysForm, BoxesTakeTheProgramsDecimalSign) {
    TotalAnalysClass a;
    a.PrisVärme = 0.85f;
    a.PrisEl = 1.5f;
    a.PrisKyla = 2;
    a.LägstaLönsamhetInd = 2.5f;
    for (const char sign : {'.', ','}) {
        TotalAnalysForm f(a);
        f.SetDecimalSign(sign);
        f.OpenPricePanel();
        const std::string dot = sign == '.' ? "." : ",";
        EXPECT_EQ(f.prices().price[0], "0" + dot + "85");
        EXPECT_EQ(f.prices().price[1], "1" + dot + "5");
        EXPECT_EQ(f.prices().price[2], "2");
        EXPECT_EQ(f.StopRule(0).limitText, "2" + dot + "5");
        EXPECT_EQ(f.ClickSolarRoof(true, 12.5f), "12" + dot + "5");
        f.StorePrices();
        EXPECT_FLOAT_EQ(f.analysis().PrisVärme, 0.85f) << sign;
        EXPECT_FLOAT_EQ(f.analysis().PrisEl, 1.5f) << sign;
    }
}

TEST(TotalAnalysForm, UncheckingARuleStoresZeroAndWidensItsBox) {
    TotalAnalysClass a;
    a.LägstaLönsamhet = 4;
    TotalAnalysForm f(a);
    f.ClickStopRule(1, false);
    EXPECT_EQ(f.analysis().LägstaLönsamhet, 0.0f);
    const StopRuleView v = f.StopRule(1);
    EXPECT_EQ(v.widthTwips, 7000);
    EXPECT_EQ(v.limitText, "0");
    EXPECT_FALSE(v.limitVisible);
    // Rows 2 and 3 follow "Beräkna värmeåtgärder sist".
    f.SetStopRuleLimit(2, "3,5");
    EXPECT_EQ(f.analysis().LägstaLönsamhetIndVärme, 3.5f);
    EXPECT_TRUE(f.StopRule(2).checked);
    EXPECT_FALSE(f.StopRule(2).rowVisible);
    f.ClickSplitHeat(true);
    EXPECT_TRUE(f.StopRule(2).rowVisible);
    // Checked again with its limit still 0: the checked caption, narrow, the box shown.
    const StopRuleView waiting = f.CheckedStopRule(1);
    EXPECT_EQ(waiting.caption, "Bryt vid ränta för all åtgärder lägre än");
    EXPECT_EQ(waiting.widthTwips, 3495);
    EXPECT_TRUE(waiting.limitVisible);
    EXPECT_EQ(f.analysis().LägstaLönsamhet, 0.0f);
}

TEST(TotalAnalysForm, ValKodTwoShowsOptionZeroAndOptionZeroStoresTwo) {
    struct Case {
        std::int16_t stored;
        int option;
    } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, -1}};
    for (const Case& c : cases) {
        TotalAnalysClass a;
        a.ValKod = c.stored;
        EXPECT_EQ(TotalAnalysForm(a).ValKodOption(), c.option) << c.stored;
    }
    TotalAnalysForm f(TotalAnalysClass{});
    f.ClickValKod(1);
    EXPECT_EQ(f.analysis().ValKod, 1);
    f.ClickValKod(0);
    EXPECT_EQ(f.analysis().ValKod, 2);
}

TEST(TotalAnalysForm, ResultsAreShownOnlyWithImplementations) {
    TotalAnalysClass a;
    a.AntalImplementeringar = 0;
    EXPECT_FALSE(TotalAnalysForm(a).HasResults());
    a.AntalImplementeringar = 3;
    EXPECT_TRUE(TotalAnalysForm(a).HasResults());
}

TEST(TotalAnalysForm, ALowerCountHidesMeasuresAndARaisedOneBringsThemBack) {
    TotalAnalysForm f(Named(3));
    EXPECT_FALSE(f.SetCount("5"));
    ASSERT_EQ(f.MeasureLines().size(), 5u);
    ASSERT_NE(f.analysis().ÅtgärdIfAny(5), nullptr);
    EXPECT_EQ(f.analysis().Åtgärd(4).nr, 4);
    EXPECT_EQ(f.analysis().Åtgärd(5).nr, 5);
    f.analysis().Åtgärd(5).Namn = "Femte";
    EXPECT_FALSE(f.SetCount("2"));
    EXPECT_EQ(f.MeasureLines(), (std::vector<std::string>{"1 - Åtgärd 1", "2 - Åtgärd 2"}));
    for (int i = 3; i <= 5; ++i) EXPECT_NE(f.analysis().ÅtgärdIfAny(i), nullptr) << i;
    EXPECT_FALSE(f.SetCount("5.4 st"));
    EXPECT_EQ(f.MeasureLines().back(), "5 - Femte");
    EXPECT_EQ(f.MeasureLines()[2], "3 - Åtgärd 3");
    // Halves go to the even neighbour; no number counts as 0.
    EXPECT_FALSE(f.SetCount("2.5"));
    EXPECT_EQ(f.analysis().AntalÅtgärder, 2);
    EXPECT_FALSE(f.SetCount("abc"));
    EXPECT_EQ(f.analysis().AntalÅtgärder, 0);
    // Outside the analysis's places: refused, nothing changed.
    EXPECT_FALSE(f.SetCount("3"));
    for (const char* bad : {"256", "-1", "1e12"}) {
        EXPECT_TRUE(f.SetCount(bad)) << bad;
        EXPECT_EQ(f.analysis().AntalÅtgärder, 3) << bad;
    }
}

TEST(TotalAnalysForm, TheGroupTextsFollowTheNameInTheirOrder) {
    TotalAnalysClass a = Named(2);
    a.Gruppnamn(1, 2) = "Måste";
    a.Gruppnamn(2, 1) = "Fönster";
    a.Gruppnamn(3, 4) = "Värmeåtervinning";
    a.Åtgärd(2).SkallGrupp = 2;
    a.Åtgärd(2).KombinationsIndex = 1;
    a.Åtgärd(2).EjKombinationsIndex = 4;
    EXPECT_EQ(TotalAnalysForm(a).MeasureLines()[1],
              "2 - Åtgärd 2 Tillhör Skallgrupp 2 (Måste) Tillhör Kombinationsgrupp 1 (Fönster) Tillhör "
              "EjKombinationsgrupp 4 (Värmeåtervinning)");
}

// The start package's names and the default group name are the program's
// own and follow the language; a name the user typed stays as typed.
TEST(TotalAnalysForm, BuiltInNamesFollowTheLanguageAndOwnNamesStay) {
    TotalAnalysClass a;  // the start package
    a.Åtgärd(3).Namn = "Spara på varmvatten i kök";
    const TotalAnalysForm english(a, test::LanguageFile("english.cod"));
    const std::vector<std::string> lines = english.MeasureLines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "2 - Replacement of windows Belongs to combination group 1 (Facade & window replacement)");
    EXPECT_EQ(lines[2], "3 - Spara på varmvatten i kök");
    EXPECT_EQ(lines[4], "5 - Replacement of the heating system");
    EXPECT_EQ(TotalAnalysForm(a, test::LanguageFile("svenska.cod")).MeasureLines()[1],
              "2 - Byte av fönster Tillhör Kombinationsgrupp 1 (Fasad & fönsterbyte)");
    EXPECT_EQ(ShownMeasureName("Byte av fönster", {}), "Byte av fönster");
    EXPECT_EQ(AnalyseTimeText(10, false, 1.35, 4, '.', test::LanguageFile("english.cod")),
              "Estimated time of the analysis (55 runs) is 18 seconds");
    EXPECT_EQ(AnalyseTimeText(100, true, 60, 1, '.', test::LanguageFile("english.cod")),
              "Estimated time of the analysis is 100 minutes");
    // 15 runs of 0.1 s on one thread: one second, in the singular.
    EXPECT_EQ(AnalyseTimeText(5, false, 0.1, 1, '.', test::LanguageFile("english.cod")),
              "Estimated time of the analysis (15 runs) is 1 second");
    EXPECT_EQ(AnalyseTimeText(5, false, 0.1, 1, '.', test::LanguageFile("svenska.cod")),
              "Beräknad tid för analys (15 st) är 1 sekund");
}

TEST(TotalAnalysForm, TheSortPanelPutsTheMovedMeasuresFirst) {
    TotalAnalysForm f(Named(5));
    f.SortStart();
    ASSERT_TRUE(f.sortMode());
    f.SortMoveRight(2);  // measure 3
    f.SortMoveRight(0);  // measure 1
    EXPECT_EQ(f.SortToLines(), (std::vector<std::string>{"3 - Åtgärd 3", "1 - Åtgärd 1"}));
    EXPECT_EQ(f.SortFromLines().size(), 3u);
    f.SortOk();
    EXPECT_FALSE(f.sortMode());
    const int expected[] = {3, 1, 2, 4, 5};
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(f.analysis().Åtgärd(i).Namn, "Åtgärd " + std::to_string(expected[i - 1])) << i;
        EXPECT_EQ(f.analysis().Åtgärd(i).nr, i);
    }
    // A move back goes to the end; "Avbryt" changes nothing.
    TotalAnalysForm g(Named(3));
    g.SortStart();
    g.SortMoveRight(0);
    g.SortMoveLeft(0);
    EXPECT_EQ(g.SortFromLines().back(), "1 - Åtgärd 1");
    g.SortCancel();
    EXPECT_EQ(g.analysis().Åtgärd(1).Namn, "Åtgärd 1");
    // Nothing moved keeps the order.
    TotalAnalysForm h(Named(3));
    h.SortStart();
    h.SortOk();
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(h.analysis().Åtgärd(i).Namn, "Åtgärd " + std::to_string(i));
}

TEST(TotalAnalysForm, RepeatedServiceLivesGoAndTheFirstColoursStay) {
    TotalAnalysForm f(TotalAnalysClass{});
    f.OpenLifePanel();
    std::string corrected;
    EXPECT_EQ(f.LayOutLives("5", &corrected), 5);
    EXPECT_TRUE(corrected.empty());
    const float years[] = {10, 20, 10, 20, 30};
    for (int r = 0; r < 5; ++r) {
        f.SetLifeYears(r, std::to_string(static_cast<int>(years[r])));
        f.life().colours[static_cast<std::size_t>(r) + 1] = 100 + r;
    }
    f.StoreLives();
    const TotalAnalysClass& a = f.analysis();
    EXPECT_EQ(a.AntalBrukstider, 3);
    EXPECT_EQ(a.BrukstidsTid(1), 10.0f);
    EXPECT_EQ(a.BrukstidsTid(2), 20.0f);
    EXPECT_EQ(a.BrukstidsTid(3), 30.0f);
    TotalAnalysClass c(a);
    EXPECT_EQ(c.BrukstidsFärg(1), 100);
    EXPECT_EQ(c.BrukstidsFärg(2), 101);
    EXPECT_EQ(c.BrukstidsFärg(3), 104);

    struct Count {
        const char* text;
        int rows;
        const char* corrected;
    } counts[] = {{"40", 25, "25"}, {"0", 1, "1"}, {"-3", 1, "1"}, {"13", 13, ""}, {"", 1, "1"}};
    for (const Count& k : counts) {
        EXPECT_EQ(f.LayOutLives(k.text, &corrected), k.rows) << k.text;
        EXPECT_EQ(corrected, k.corrected) << k.text;
    }
}

TEST(TotalAnalysForm, TheEstimateCountsTheCalculations) {
    // 1.35 s each on one thread: n stepwise, n(n + 1)/2 with all combinations.
    struct Case {
        int n;
        bool stepwise;
        const char* text;
    } cases[] = {
        {0, true, "Beräknad tid för analys är 0 sekunder"},
        {44, true, "Beräknad tid för analys är 59 sekunder"},
        {45, true, "Beräknad tid för analys är 60 sekunder"},
        {50, true, "Beräknad tid för analys är 1,1 minuter"},
        {10, false, "Beräknad tid för analys (55 st) är 1,2 minuter"},
        {255, false, "Beräknad tid för analys (32640 st) är 734,4 minuter"},
    };
    for (const Case& c : cases) {
        TotalAnalysForm f(Named(c.n));
        EXPECT_EQ(f.CheckAnalyseTime(c.stepwise, 1.35, 1, ','), c.text) << c.n;
        EXPECT_EQ(f.analysis().AntalSimulations, c.stepwise ? c.n : c.n * (c.n + 1) / 2) << c.n;
    }
    // Four workers share the 55 calculations: 74.25 s / 4.
    EXPECT_EQ(AnalyseTimeText(10, false, 1.35, 4, ','), "Beräknad tid för analys (55 st) är 18 sekunder");
}

TEST(TotalAnalysForm, AStoppedRunLeavesTheWindowAsItWas) {
    TotalAnalysForm f(Named(4));
    const TotalAnalysClass before = f.analysis();
    TotalAnalysClass run = f.RunStart();
    EXPECT_EQ(f.NeedsReset, 1);
    run.AntalImplementeringar = 2;
    run.Åtgärd(1).OrdningsPlats = 1;
    f.RunStopped();
    EXPECT_EQ(f.NeedsReset, 0);
    EXPECT_TRUE(f.analysis() == before);

    // A finished run keeps its package in order.
    TotalAnalysClass ran = f.RunStart();
    ran.AntalImplementeringar = 2;
    ran.AntalÅtgärderValda = 2;
    ran.Åtgärd(4).OrdningsPlats = 1;
    ran.Åtgärd(2).OrdningsPlats = 2;
    AutoAnalysResult r;
    r.ValdÅtgärd = {0, 4, 2};
    f.RunFinished(ran, r);
    EXPECT_EQ(f.NeedsReset, 1);
    EXPECT_EQ(f.LoadedImplementations, 2);
    EXPECT_EQ(f.PackageOrder(), (std::vector<int>{4, 2}));
    EXPECT_EQ(f.TakenMeasures(), (std::vector<bool>{false, true, false, true}));
}

// The run analyses a combination group as one step, so loading the measured
// building puts the whole group in, not the chosen member alone.
TEST(TotalAnalysForm, TheMeasuredBuildingTakesTheChosenMeasuresCombinationGroup) {
    TotalAnalysClass a = Named(5);
    a.Åtgärd(2).KombinationsIndex = 1;
    a.Åtgärd(4).KombinationsIndex = 1;
    a.Åtgärd(5).KombinationsIndex = 2;
    a.AntalÅtgärderValda = 2;
    a.Position(1).ValdÅtgärd = 4;
    a.Position(2).ValdÅtgärd = 3;
    EXPECT_EQ(TotalAnalysForm(a).PackageOrder(), (std::vector<int>{4, 2, 3}));
}

TEST(TotalAnalysForm, DeleteAndCloneAskAndRenumber) {
    TotalAnalysForm f(Named(4));
    EXPECT_EQ(f.DeleteQuestion(1), "Vill du ta bort åtgärd nr 2 (Åtgärd 2)");
    EXPECT_EQ(f.CloneQuestion(1), "Vill du skapa kopia av åtgärd nr 2 (Åtgärd 2)");
    EXPECT_TRUE(f.Delete(1));
    EXPECT_EQ(f.MeasureLines()[1], "2 - Åtgärd 3");
    EXPECT_TRUE(f.Clone(1));
    EXPECT_EQ(f.MeasureLines().size(), 4u);
    EXPECT_EQ(f.analysis().Åtgärd(2).Namn, f.analysis().Åtgärd(3).Namn);
    EXPECT_FALSE(f.Delete(-1));
    TotalAnalysForm full(Named(255));
    EXPECT_FALSE(full.Clone(0));
    EXPECT_EQ(full.analysis().AntalÅtgärder, 255);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(TotalAnalysForm, AServiceLifeThatExistsIsRefused) {
    TotalAnalysClass a;
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 15;
    a.BrukstidsTid(2) = 20;
    a.BrukstidsTid(3) = 40;
    const int before = a.AntalBrukstider;
    const auto refused = AddServiceLife(a, 20, 0x00FF00);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, "Brukstiden 20 finns redan!");
    EXPECT_EQ(a.AntalBrukstider, before);
    EXPECT_FALSE(AddServiceLife(a, 25.5f, 0x123456));
    EXPECT_EQ(a.AntalBrukstider, before + 1);
    EXPECT_EQ(a.BrukstidsTid(before + 1), 25.5f);
    EXPECT_EQ(a.BrukstidsFärg(before + 1), 0x123456);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// "Bedöm körningar igen": ordinary steps up to the first that fails its
// rule, then (heating last) the heating steps moved up behind them.
TEST(TotalAnalysForm, ReevaluatingKeepsTheStepsUpToTheFirstThatFails) {
    struct Case {
        float own;       // LägstaLönsamhetInd
        bool heatLast;   // TaVärmeSist
        std::vector<int> kept;
    } cases[] = {
        {0.0f, false, {1, 2, 3}},   // every rate passes a rule that is off
        {3.5f, false, {1, 2}},      // step 3 (heating, not last) is ordinary: 3 % fails
        {4.5f, false, {1}},         // step 2's 4 % is below 4.5 %
        {6.0f, true, {3}},          // no ordinary step remains; the heating step moves to the front
        {4.0f, true, {1, 2, 3}},    // equal to the limit passes
    };
    for (const Case& c : cases) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(0);
        a.SetAntalÅtgärder(3);
        a.Åtgärd(3).typ = 8;
        a.TaVärmeSist = c.heatLast ? 1 : 0;
        a.LägstaLönsamhetInd = c.own;
        a.AntalImplementeringar = 3;
        a.AntalÅtgärderValda = 3;
        for (int s = 1; s <= 3; ++s) a.Position(s).ValdÅtgärd = static_cast<std::int16_t>(s);
        TotalAnalysForm f(a);
        const std::vector<int> kept = f.Reevaluate({0, 5, 4, 3}, {0, 5, 4.5f, 3});
        EXPECT_EQ(kept, c.kept) << c.own;
        EXPECT_EQ(f.analysis().AntalImplementeringar, static_cast<int>(c.kept.size())) << c.own;
        if (!c.kept.empty()) { EXPECT_EQ(f.analysis().Position(1).ValdÅtgärd, c.kept.front()) << c.own; }
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// Every measure of the analysis can be chosen for the partly measured
// building, also beyond the fortieth: 45 measures are offered, and the 45th
// ticked alone halves the roof's U-value (share 1, factor 0.5).
TEST(TotalAnalysReset, EveryMeasureCanBeChosenForAPartlyMeasuredBuilding) {
    TotalAnalysClass a = Named(45);
    a.Åtgärd(44).OrdningsPlats = 3;
    TotalAnalysÅtgärdClass& last = a.Åtgärd(45);
    last.typ = 4;
    last.UnderTyp = 1;
    last.Andel = 1;
    last.Data(1) = "0.5";
    const TotalAnalysForm f(a);
    const std::vector<bool> offered = f.TakenMeasures();
    ASSERT_EQ(offered.size(), 45u);
    EXPECT_TRUE(offered[43]);
    EXPECT_FALSE(offered[44]);
    std::vector<bool> ticked(45, false);
    ticked[44] = true;
    KD7module start;
    start.building.Bv_Roof(2) = 0.4f;
    ShemaGrupp schedules;
    EXPECT_TRUE(BuildingOfChoice(a, ResetChoice::PartlyMeasured, ticked, start, schedules, nullptr).empty());
    EXPECT_FLOAT_EQ(start.building.Bv_Roof(2), 0.2f);
}

// The building loaded back after an analysis tells what its measures could
// not do, in the language it is given: here a facade and a window measure
// of sub-types without a handling, both ticked.
TEST(TotalAnalysReset, WhatTheChosenMeasuresSayIsInTheGivenLanguage) {
    auto say = [](const Texts& t) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(2);
        a.Åtgärd(1).typ = 2;
        a.Åtgärd(1).UnderTyp = 6;
        a.Åtgärd(2).typ = 3;
        a.Åtgärd(2).UnderTyp = 2;
        KD7module start;
        ShemaGrupp schedules;
        std::string all;
        for (const std::string& n : BuildingOfChoice(a, ResetChoice::PartlyMeasured, {true, true}, start, schedules, nullptr, t))
            all += n + "\n";
        return all;
    };
    // In list order: the facade measure, then the window measure.
    test::ExpectSaidInBothLanguages(
        say, "Cannot interpret. Sub-type no. 6 is not implemented!\nCannot interpret. Sub-type no. 2 is not implemented!",
        "Kan inte tolka. undetyp nr 6 ej implementerad!\nKan inte tolka. undetyp nr 2 ej implementerad!");
}

}  // namespace
}  // namespace kd7
