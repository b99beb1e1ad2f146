// The result window's figures after a whole calculation: the numbers panel
// against what kd7calc prints, the spreadsheet export read back from the
// file, the text export's save dialog, and where new results are stored.
#include "analysis/EconomiClass.h"
#include "output/CalculationSummary.h"
#include "session/HeadlessSession.h"
#include "output/ResultExport.h"
#include "output/ResultPresenter.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include "TempDir.h"

#include "QuietSession.h"
#include "SheetCells.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <map>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Year energies (Wh/m²) and peaks (W/m²) put into the calculated project, so
// the comparisons see figures other than 0 whatever the year loop delivers.
void PutFigures(ResultatClass& y) {
    struct Item {
        const ResultatClass::ItemRef& item;
        double day, night, peak;
    };
    const Item items[] = {{y.HeatRad(), 30'000, 15'123, 21.5},  {y.HeatBatt(), 4'000, 1'000, 6.25},
                          {y.HotWater(), 15'000, 10'000, 3.5},  {y.FanPart(), 5'500, 2'555, 1.75},
                          {y.CoolTotal(), 2'987, 13, 9.5},      {y.LightPart(), 6'000, 1'000, 2.5},
                          {y.AuxPart(), 9'000, 3'000, 3.25},    {y.ExtraEl(), 2'000, 1'111, 0.5}};
    for (const Item& i : items) {
        i.item->Ene(1, i.day);
        i.item->Ene(2, i.night);
        i.item->Ene(0, i.day + i.night);
        i.item->MaxEff(1, i.peak);
        i.item->MaxEff(2, i.peak / 2);
        i.item->MaxEff(0, i.peak);
    }
}

class ResultWindowOutput : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        PutFigures(session->project().results.YearResultSet);
    }
    ProgramSettings& settings() { return session->services().settings; }
    std::unique_ptr<ProjectSession> session = test::QuietSession();
};

// The numbers panel in kWh/m² with two decimals shows kd7calc's figures.
TEST_F(ResultWindowOutput, NumbersPanelShowsWhatKd7calcPrints) {
    settings().StaplesPropESort = 1;
    settings().ResDecimals = 2;
    ResultPresenter presenter(*session);
    presenter.SetMeAt(1, 1);
    ASSERT_TRUE(session->project().results.ResultsCurrent);
    const CalculationSummary summary = test::SummaryOf(session->project(), "default");
    const NumbersPanel panel = presenter.Numbers();
    ASSERT_TRUE(panel.energy);
    auto shown = [&](int row) { return Number(panel.Find(row)->total); };
    EXPECT_EQ(panel.Find(0)->total, "45.12");  // 45 123 Wh/m²
    auto printed = [&](const char* key) {
        const SummaryFigure* f = summary.Find("energy", key);
        EXPECT_NE(f, nullptr) << key;
        return f ? f->value : -1;
    };
    EXPECT_NEAR(shown(0) + shown(1), printed("heating"), 0.011);
    EXPECT_NEAR(shown(2), printed("hot_water"), 0.006);
    EXPECT_NEAR(shown(9), printed("fans"), 0.006);
    EXPECT_NEAR(shown(14), printed("cooling"), 0.006);
    EXPECT_NEAR(shown(7) + shown(8), printed("household_el"), 0.011);
    EXPECT_NEAR(shown(10), printed("extra_el"), 0.006);
}

using test::ReadSheet;

TEST_F(ResultWindowOutput, WorkbookHoldsTheStoredSetsInTheirCells) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropPSort = 0;  // W/m²
    settings().StaplesPropESort = 1;  // kWh/m²
    ResultPresenter presenter(*session);
    for (int bar = 1; bar <= 3; ++bar) {
        presenter.bars().SetStaplename(bar, "Variant " + std::to_string(bar));
        presenter.StoreInBar(bar);
    }
    test::TempDir dir;
    const fs::path file = dir / "results.xlsx";
    ASSERT_TRUE(presenter.ExportWorkbook(file));
    // The run's sheet first (kd7calc's), the stored bar sets on the second.
    EXPECT_FALSE(ReadSheet(file, 1).empty());
    const auto cells = ReadSheet(file, 2);
    ASSERT_FALSE(cells.empty());
    const auto& texts = presenter.texts();
    EXPECT_EQ(cells.at("A1"), texts.Strings(2913) + texts.Strings(2893));  // a project without a file
    EXPECT_EQ(cells.at("B1"), texts.Strings(2875) + " [W/m²]");
    // Bar 3: its name in B11, its day, night and whole-day powers in rows 10..12.
    EXPECT_EQ(cells.at("B11"), "Variant 3");
    EXPECT_EQ(cells.at("C10"), texts.Strings(481));
    const FysikalClass& heatRad = *session->project().results.YearResultSet.HeatRad();
    EXPECT_NEAR(Number(cells.at("D10")), heatRad.MaxEff(1), 1e-3);  // row 0 under column D
    EXPECT_NEAR(Number(cells.at("D12")), heatRad.MaxEff(0), 1e-3);
    EXPECT_EQ(cells.at("D1"), heatRad.sNamn().empty() ? heatRad.Namn() : heatRad.sNamn());
    EXPECT_DOUBLE_EQ(Number(cells.at("D12")), 21.5);
    // Energy block: kWh/m² of the whole day of bar 1 in row 4, column W (23).
    EXPECT_NEAR(Number(cells.at("W4")), heatRad.Ene(0) / 1000, 1e-4);
    EXPECT_EQ(cells.at("U1"), texts.Strings(2871) + " [kWh/m²," + texts.Strings(736) + "]");
}

// Answers file choices and questions from a script.
class ScriptedDialogs final : public UserDialogs {
public:
    std::optional<fs::path> file;
    std::deque<int> answers;
    FileChoice lastChoice;
    std::vector<std::string> messages;
    std::optional<int> choose(std::string_view, std::string_view, const std::vector<std::string>&, int) override {
        return std::nullopt;
    }
    std::optional<std::string> inputText(std::string_view, std::string_view, std::string_view) override {
        return std::nullopt;
    }
    std::unique_ptr<Progress> progress(std::string_view) override { return nullptr; }
    std::optional<fs::path> chooseFile(const FileChoice& c) override {
        lastChoice = c;
        return file;
    }

protected:
    void showMessage(std::string_view text, std::string_view, MessageIcon) override { messages.emplace_back(text); }
    int askUser(std::string_view, std::string_view, Buttons, int def, MessageIcon) override {
        if (answers.empty()) return def;
        const int a = answers.front();
        answers.pop_front();
        return a;
    }
};

// The text export asks in a save dialog for a .txt file and never replaces
// a file (a project, say) without a Yes.
TEST(ResultTextExport, SaveDialogAsksBeforeReplacing) {
    test::TempDir dir;
    ScriptedDialogs ui;
    // Cancelled: nothing written.
    EXPECT_FALSE(SaveResultsText(ui, "text", dir.path()));
    EXPECT_EQ(ui.lastChoice.mode, FileChoice::Mode::Save);
    EXPECT_NE(ui.lastChoice.filter.find("*.txt"), std::string::npos);
    // A name without .txt gets it, so a project file chosen by mistake is not hit.
    const fs::path project = dir / "house.kd7";
    WriteFileAtomic(project, std::string_view("project"));
    ui.file = project;
    auto written = SaveResultsText(ui, "a\tb\r", dir.path());
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, dir / "house.kd7.txt");
    EXPECT_EQ(ReadFileText(project), "project");
    // A lone CR ends its line as LF does (it ended none in a reader).
    EXPECT_EQ(ReadFileText(*written), "a\tb\n");
    // An existing file: No keeps it, Yes replaces it.
    ui.file = *written;
    ui.answers = {AnswerNo};
    EXPECT_FALSE(SaveResultsText(ui, "new", dir.path()));
    EXPECT_EQ(ReadFileText(*written), "a\tb\n");
    ui.answers = {AnswerYes};
    EXPECT_TRUE(SaveResultsText(ui, "one\r\ntwo\rthree", dir.path()));
    EXPECT_EQ(ReadFileText(*written), "one\ntwo\nthree\n");
    // A folder that cannot be written: told, nothing returned, but the
    // chosen place is still handed on to be remembered.
    std::vector<fs::path> heard;
    auto hear = [&heard](const fs::path& f) { heard.push_back(f); };
    ui.file = dir / "missing" / "r.txt";
    EXPECT_FALSE(SaveResultsText(ui, "x", dir.path(), {}, hear));
    EXPECT_EQ(ui.messages.size(), 1u);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], dir / "missing" / "r.txt");
    // Cancelled: nothing to remember.
    ui.file.reset();
    EXPECT_FALSE(SaveResultsText(ui, "x", dir.path(), {}, hear));
    EXPECT_EQ(heard.size(), 1u);
}

// After a calculation the result window prices the bought energy of the
// new results (the present case) against the project's reference case:
// 4 % over 20 years, annuity factor (1 − 1.04^−20) / 0.04 = 13.590326.
// The heat is priced at one price per carrier: the heat supply's own where
// it gives one (the economy's 0.8 kr/kWh stays the economy's own).
TEST_F(ResultWindowOutput, CalculationRefreshesThePresentValueComparison) {
    KD7module& p = session->project();
    EconomyCase& present = p.economy.Pv_EkonomiCase;
    present.EnergyCost1 = 0.8f;  // heat, kr/kWh
    present.Rate = 4;
    present.Period = 20;
    present.InvestCost = 250000;
    p.economy.Pv_EkonomiRef.R02 = 50;  // the reference buys 50 MWh heat a year
    const EconomyInput typed = p.economy;
    settings().StaplesPropNrOfCol = 1;
    ResultPresenter presenter(*session);
    ASSERT_EQ(presenter.CalculationFinished(), 1);
    const CarrierPrices prices = CarrierPricesOf(p);
    const float heatPrice = prices.heatFromSupply ? prices.heat : 0.8f;

    const ResultatClass& year = p.results.YearResultSet;
    const double heatMWh =
        (double(year.TotalHeat()->Ene(1)) + year.TotalHeat()->Ene(2)) * p.building.Bv_Totalyta / 1e6;
    ASSERT_GT(heatMWh, 1);
    const EconomiClass& now = presenter.Economy().PresentEconomy;
    const EconomiClass& ref = presenter.Economy().ReferenceEconomy;
    EXPECT_FLOAT_EQ(now.HeatPrice, heatPrice);
    EXPECT_NEAR(now.HeatEnergy, heatMWh, 1e-4 * heatMWh);
    const double heatCost = std::trunc(double(now.HeatEnergy) * 1000 * double(heatPrice));
    EXPECT_NEAR(now.HeatCost, heatCost, 1);
    EXPECT_NEAR(now.HeatNuValue, heatCost * 13.590326, 20 + 1e-6 * heatCost * 13.59);
    EXPECT_EQ(now.LifeTime, 20);
    // The reference: 50 MWh at the present price a year, worth that × 13.590326 over the period.
    const double refCost = std::trunc(50.0 * 1000 * double(heatPrice));
    EXPECT_NEAR(ref.HeatCost, refCost, 1);
    EXPECT_NEAR(ref.HeatNuValue, std::trunc(refCost * 13.590326), 20);
    EXPECT_EQ(now.DiffHeatNuValue(ref), ref.HeatNuValue - now.HeatNuValue);
    EXPECT_FLOAT_EQ(now.PayBackTime(ref), (ref.TotalNuvalue - now.TotalNuvalue) / 250000);
    // Pricing the results changes no input.
    EXPECT_EQ(p.economy, typed);
}

TEST_F(ResultWindowOutput, ViewModesAndWhereResultsGo) {
    ResultPresenter presenter(*session);
    // G 0 ends in the energy bars with the energy numbers instead of looping.
    presenter.SetMeAt(0, 1);
    EXPECT_EQ(settings().Precentation_Mode_G, 1);
    EXPECT_EQ(settings().Precentation_Mode_D, 3);
    EXPECT_EQ(presenter.ChartKind(), 3);
    presenter.SetMeAt(3, 2);
    EXPECT_EQ(presenter.ChartKind(), 4);
    presenter.SetMeAt(4, 1);  // 4 leaves the chart kind
    EXPECT_EQ(presenter.ChartKind(), 4);
    // One bar: bars 0 and 1 take the results.
    settings().StaplesPropNrOfCol = 1;
    EXPECT_EQ(presenter.CalculationFinished(), 1);
    EXPECT_GT(StapelValue(presenter.bars(), 1), 0);
    EXPECT_GT(StapelValue(presenter.bars(), 0), 0);
    // Automatic store into bar 4 of six.
    settings().StaplesPropNrOfCol = 6;
    settings().StaplesPropAutoStore = 1;
    settings().StaplesPropAutoStoreInCol = 4;
    EXPECT_EQ(presenter.CalculationFinished(), 4);
    EXPECT_FLOAT_EQ(presenter.bars().StoredData(4, 7), session->project().results.YearResultSet.TotalHeat()->Ene(0));
    // The heat production of a calculated default project covers its need.
    EXPECT_TRUE(presenter.HeatProductionSufficient());
    // The duration curve spans the year's hours and falls from the cold
    // classes to the warm ones (its area is checked in ClassEnergiesTest).
    const auto curve = presenter.HeatingDuration(0);
    ASSERT_FALSE(curve.empty());
    double hours = 0;
    for (int t = -100; t <= 100; ++t) hours += session->project().run.Kv_ClassHours(0, t);
    EXPECT_NEAR(curve.back().hours, hours, 0.5);
    EXPECT_GT(curve.front().power, 2.0 * curve.back().power + 1.0);
}

// With several bars and no automatic bar, the first run after a load asks
// for its bar and the bar views ask again at the next run; the pick is the
// project's bar, which the duration and system views store into without
// asking. A panel closed without a bar stores nothing and says so; its box
// makes the pick the automatic bar, which the system view leaves alone.
TEST(ResultBars, WhereTheResultsOfARunGo) {
    ScriptedDialogs ui;
    HeadlessOptions o = test::QuietOptions();
    o.dialogs = &ui;
    auto session = MakeHeadlessSession(o);
    ASSERT_TRUE(test::NewCalculated(*session, 0));
    ProgramSettings& s = session->services().settings;
    s.StaplesPropNrOfCol = 4;
    s.StaplesPropAutoStore = 0;
    s.StaplesPropAutoStoreInCol = 1;
    s.Precentation_Mode_G = 1;
    s.Precentation_Mode_D = 1;
    ResultPresenter presenter(*session);
    EXPECT_EQ(presenter.StoreInBarPending, 1);
    EXPECT_EQ(presenter.Pl_ProjectBar, -1);
    std::deque<ResultPresenter::BarChoice> picks = {{3, false}};
    int asked = 0;
    presenter.chooseBar = [&](const std::vector<std::string>& names) {
        ++asked;
        EXPECT_EQ(names.size(), 4u);
        ResultPresenter::BarChoice c;
        if (!picks.empty()) c = picks.front(), picks.pop_front();
        return c;
    };
    const float heat = session->project().results.YearResultSet.TotalHeat()->Ene(0);
    ASSERT_GT(heat, 0);
    auto& bars = presenter.bars();

    EXPECT_EQ(presenter.CalculationFinished(), 3);
    EXPECT_EQ(asked, 1);
    EXPECT_FLOAT_EQ(bars.StoredData(3, 7), heat);
    EXPECT_EQ(presenter.Pl_ProjectBar, 3);
    EXPECT_EQ(s.StaplesPropAutoStoreInCol, 3);
    EXPECT_EQ(s.StaplesPropAutoStore, 0);
    EXPECT_EQ(presenter.StoreInBarPending, 1);

    presenter.SetMeAt(6, 1);
    bars.StoredData(3, 7) = 0;
    EXPECT_EQ(presenter.CalculationFinished(), 3);
    EXPECT_EQ(asked, 1);
    EXPECT_FLOAT_EQ(bars.StoredData(3, 7), heat);
    EXPECT_EQ(presenter.StoreInBarPending, 0);
    EXPECT_EQ(presenter.CalculationFinished(), -1);
    EXPECT_EQ(asked, 1);

    presenter.SetMeAt(1, 1);
    presenter.ProjectLoaded();
    EXPECT_EQ(presenter.Pl_ProjectBar, -1);
    EXPECT_EQ(presenter.CalculationFinished(), -1);
    EXPECT_EQ(asked, 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_NE(ui.messages[0].find("(0)"), std::string::npos) << ui.messages[0];
    for (int bar : {0, 1, 2, 4}) EXPECT_EQ(StapelValue(bars, bar), 0) << "bar " << bar;

    picks = {{2, true}};
    EXPECT_EQ(presenter.CalculationFinished(), 2);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(s.StaplesPropAutoStore, 1);
    EXPECT_EQ(s.StaplesPropAutoStoreInCol, 2);
    bars.StoredData(2, 7) = 0;
    EXPECT_EQ(presenter.CalculationFinished(), 2);
    EXPECT_EQ(asked, 3);
    EXPECT_FLOAT_EQ(bars.StoredData(2, 7), heat);
    presenter.SetMeAt(6, 1);
    bars.StoredData(2, 7) = 0;
    EXPECT_EQ(presenter.Staples_NewData(), -1);
    EXPECT_EQ(bars.StoredData(2, 7), 0);
    EXPECT_EQ(ui.messages.size(), 1u);
}

// A bar records the project file its run came from; an unnamed bar takes
// the file's name ("New project" before the first save) and follows it when
// the project is saved under another, a named one keeps its name. A cooling factor of 0 is stored as 1, so the bar shows the
// 2 987 + 13 = 3 000 Wh/m² of cooling (3.0 kWh/m²) rather than none.
TEST_F(ResultWindowOutput, AStoredBarNamesItsRunAndKeepsItsCooling) {
    settings().StaplesPropNrOfCol = 3;
    settings().StaplesPropESort = 1;
    settings().StaplesPropShowInternalElec = 0;
    ResultPresenter presenter(*session);
    auto& bars = presenter.bars();
    session->files().Ps_AktuelProjectFile = "/home/user/projekt/Villa Ek.kd7";
    bars.SetStaplename(3, "Variant B");
    presenter.StoreInBar(2);
    presenter.StoreInBar(3);
    EXPECT_EQ(bars.Filename(2), "/home/user/projekt/Villa Ek.kd7");
    EXPECT_EQ(bars.Staplename(2), "Villa Ek");
    EXPECT_EQ(bars.Filename(3), "/home/user/projekt/Villa Ek.kd7");
    EXPECT_EQ(bars.Staplename(3), "Variant B");
    session->files().Ps_AktuelProjectFile.clear();
    presenter.StoreInBar(1);
    EXPECT_EQ(bars.Staplename(1), "New project");
    EXPECT_EQ(bars.Filename(1), "");
    // Saved under a file: a bar named after the file it came from follows
    // the file (no "New office" under the head "office"); the bar the user
    // named keeps its name.
    session->files().Ps_AktuelProjectFile = "New office";
    presenter.StoreInBar(1);
    EXPECT_EQ(bars.Staplename(1), "New office");
    session->files().Ps_AktuelProjectFile = "/home/user/projekt/office.kd7";
    presenter.StoreInBar(1);
    presenter.StoreInBar(3);
    EXPECT_EQ(bars.Staplename(1), "office");
    EXPECT_EQ(presenter.ProjectLine(), "office");
    EXPECT_EQ(bars.Staplename(3), "Variant B");

    KD7module& p = session->project();
    const int u = std::clamp<int>(p.run.USERDAY_I, 1, 2);
    p.ventilation.Bv_CoolFactor(u) = 2.5f;
    presenter.StoreInBar(1);
    EXPECT_FLOAT_EQ(bars.StoredData(1, 6), 2.5f);
    EXPECT_DOUBLE_EQ(presenter.EnergyChart().values.at(0).at(2), 0.0);  // as the machine's electricity
    p.ventilation.Bv_CoolFactor(u) = 0;
    presenter.StoreInBar(1);
    EXPECT_FLOAT_EQ(bars.StoredData(1, 6), 1);
    EXPECT_NEAR(presenter.EnergyChart().values.at(0).at(2), 3.0, 1e-9);
}

// Until the first change the change line says how the project was started:
// a new building of a kind, or the kind's standard building by its name.
TEST(ResultChangeLine, TellsHowTheProjectWasStartedUntilTheFirstChange) {
    test::TempDir dir;
    const auto session = test::QuietSession();
    ASSERT_TRUE(session->NewProject(KindDwelling));
    const fs::path villa = dir / "villa.kd7";
    ASSERT_TRUE(session->WriteCopyTo(villa));
    ResultPresenter presenter(*session);
    const TextTable& t = presenter.texts();
    struct Case {
        int kind;
        const char* name;  // "" no template
        std::string line;
    };
    const Case cases[] = {{KindOffice, "", t.Strings(5259)},
                          {KindDwelling, "", t.Strings(5258)},
                          {KindSchool, "", t.Strings(5260)},
                          {KindOffice, "Kontoret", "Kontoret"},
                          {KindDwelling, "Villan", t.Strings(4352) + "Villan"},
                          {KindSchool, "Skolan", t.Strings(4353) + "Skolan"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        for (auto& b : session->standardBuildings) b = {};
        session->standardBuildings[static_cast<std::size_t>(k.kind - 1)] = {k.name, villa};
        ASSERT_TRUE(session->NewStandardBuilding(k.kind));
        EXPECT_EQ(presenter.ChangeLine(), k.line);
        // A change: the time of the change instead.
        session->SetChangeTime();
        EXPECT_NE(presenter.ChangeLine(), k.line);
        EXPECT_NE(presenter.ChangeLine(), t.Strings(4357));
        session->files().Pv_SaveTime = session->project().record.Pv_ChangeTime;  // nothing to ask
    }
    // File > New and an opened file say nothing of a start.
    ASSERT_TRUE(session->NewProject(KindStandard));
    EXPECT_EQ(presenter.ChangeLine(), t.Strings(4357));
}

// The heat-production diagram: a bar for each unit in use only, the fuel's
// name on the bought-fuel bars, a tariff's yearly cost shared over the uses.
TEST_F(ResultWindowOutput, HeatProductionDiagramTakesUnitsInUse) {
    auto& set = session->project().run.SupplyRun.EnergySupply;
    while (set.UnitNr < 2) ASSERT_EQ(test::AppendDefaultUnit(set), 1);
    for (int i = 1; i <= set.UnitNr; ++i) set.Unit(i)->Use = 0;
    auto unit = set.Unit(2);
    unit->Use = 1;
    unit->Name = "Fjv";
    unit->Fuel.Name = "Fjärrvärme";
    unit->Price.SetValue(0);  // priced by its tariff alone
    unit->Price.TaxeSystem = 1;
    unit->Price.Taxa.TotalKostnad = 1200;
    const float bought[] = {600, 200, 400};  // kWh radiators, ventilation, hot water
    for (int j = 1; j <= 3; ++j) set.Energy(0, j, 3, 2, bought[j - 1]);
    set.Energy(0, 0, 3, 2, 1200);
    ResultPresenter presenter(*session);
    ChartGrid g = presenter.HeatProductionChart(2, false);
    ASSERT_EQ(g.barNames.size(), 1u);
    EXPECT_EQ(g.barNames[0], "Fjärrvärme");
    EXPECT_DOUBLE_EQ(g.values[0][1], 200);
    g = presenter.HeatProductionChart(3, false);
    ASSERT_EQ(g.barNames.size(), 1u);
    EXPECT_EQ(g.barNames[0], "Fjv");
    // 1200 kr × 600/1200, × 200/1200, × 400/1200.
    EXPECT_DOUBLE_EQ(g.values[0][0], 600);
    EXPECT_DOUBLE_EQ(g.values[0][1], 200);
    EXPECT_DOUBLE_EQ(g.values[0][2], 400);
    unit->Use = 0;
    EXPECT_TRUE(presenter.HeatProductionChart(1, false).barNames.empty());
}

}  // namespace
}  // namespace kd7

#include "output/PrintoutErrors.h"

namespace kd7 {
namespace {

TEST(PrintoutErrors, AbortEndsThePrintoutNotTheProgram) {
    EXPECT_EQ(OnPrintoutError(AnswerAbort, 9), PrintoutRecovery::EndPrintout);
    EXPECT_EQ(OnPrintoutError(AnswerAbort, 3), PrintoutRecovery::EndPrintout);
    EXPECT_EQ(OnPrintoutError(AnswerIgnore, 9), PrintoutRecovery::EndPrintout);
    EXPECT_EQ(OnPrintoutError(AnswerRetry, 9), PrintoutRecovery::RetryStep);
    EXPECT_EQ(OnPrintoutError(AnswerRetry, 4), PrintoutRecovery::EndPrintout);
}

}  // namespace
}  // namespace kd7
