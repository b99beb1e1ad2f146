// One language at a time in the workbooks the desktop program writes: each
// written for a default set in English and in Swedish, read back, and no
// text cell holds a word of the other language (names left out: the saved
// file, the site). The analyses' and the solar cells' workbooks come last:
// they run calculations of their own or add to the project.
#include "LanguageWords.h"
#include "analysis/AnalysisResultTables.h"
#include "analysis/AnalysisSteps.h"
#include "analysis/AutoAnalys.h"
#include "analysis/MeasureVariants.h"
#include "analysis/gui/AnalysisResultWindow.h"
#include "analysis/gui/TotalSimpleWindow.h"
#include "analysis/series/gui/SeriesWindow.h"
#include "analysis/series/gui/StudyWindows.h"
#include "model/supply/Primarenergi.h"
#include "model/supply/UnitParameterTexts.h"
#include "output/CurveExport.h"
#include "output/HeatBalanceExport.h"
#include "output/MonthTablePresenter.h"
#include "output/spreadsheet/EnergyDistributionExport.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "results/balance/HeatBalance.h"
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "results/gui/balance/HeatBalanceTempWindow.h"
#include "results/gui/plant/HeatProductionWindow.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "settings/language/LanguageTable.h"
#include "session/HeadlessSession.h"
#include "simulation/project/KD7module.h"
#include "solar/gui/SolarCellWindow.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/TestFunctionForm.h"
#include "SupplyUnits.h"

#include <QAction>
#include <QApplication>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <DesktopFixture.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// One language case: the language file to load, the name the settings hold, and the language every
// text must then be in. File and name are kept apart so that they can disagree: english.cod with
// the name "Svenska" still expects English texts.
struct LanguageCase {
    const char* file;
    const char* name;  // the program's language name
    test::ShownLanguage shown;
};

// Holds one office project, its session and a hidden main window for all writers of one language
// case. The helpers are public because the writers' lambdas are not members and reach them through
// a reference to the fixture.
class EveryWorkbook : public test::DesktopWithParam<LanguageCase> {
public:
    // GetParam() can be read this early, because gtest sets the parameter before it constructs the
    // fixture.
    EveryWorkbook() {
        languageFile = GetParam().file;
        kind = KindOffice;
        mainWindowDialogs = true;
        showMain = false;
    }
    // The file name "Kontor.kd7" is also in the list of permitted names in the test, so change
    // both together. A failed ASSERT leaves only this method, and the language settings below are
    // then not made.
    void BeforeWindow() override {
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / "Kontor.kd7"));
        ProgramSettings& settings = session->services().settings;
        // The file's own language chosen, then the name the settings hold
        // (a name of the user's own, or one that is not the file's).
        settings.SetDefinedLanguage(GetParam().shown == test::ShownLanguage::English ? "English" : "Svenska");
        // For english.cod named "Svenska" the call above gets "English" and this one "Svenska";
        // for svenska.cod named "Swedish" they get "Svenska" and "Swedish". The order matters:
        // this call sets the name that is to stay.
        settings.Language().SetDefinedLanguage(GetParam().name);
        // The test judges each export by a file on disk, so nothing may go to the clipboard
        // instead.
        settings.ExcelExportToClipboard = 0;
        // The study windows open from the developer launcher.
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", 1);
    }
    // A menu item's export into `file`, chosen in the scripted file dialog.
    void trigger(const char* item, const fs::path& file) {
        QAction* a = main->item(item);
        ASSERT_NE(a, nullptr) << item;
        // Enabled by hand, since a disabled action can ignore trigger().
        a->setEnabled(true);
        // The answer has to be waiting before trigger(), because the file dialog asks for it while
        // the item is being handled.
        ui.scriptText(file.string());
        a->trigger();
        // Lets work the item left in the event queue finish before the caller looks for the file.
        QApplication::processEvents();
    }
    // A window a menu item opens, by its name.
    template <class W>
    W* opened(const char* item, const char* name) {
        // Uses EXPECT and a null return, because gtest's ASSERT macros work only in functions
        // returning void. Callers therefore assert the returned pointer before they use it.
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        QApplication::processEvents();
        // Null both when there is no window of this name and when it is of another class than W;
        // either way the failure prints the name.
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // A window behind a button of the developer launcher.
    template <class W>
    W* launched(int slot, const char* name) {
        // opened() has already reported the failure, so this only returns. QDialog is enough as
        // the type here, because the launcher's button is looked up by its object name.
        if (!opened<QDialog>("MNU_TESTNEW", "TestFunctionForm")) return nullptr;
        // Slot 23 gives the button "Meny_23".
        auto* b = main->programWindow("TestFunctionForm")->findChild<QPushButton*>(QString("Meny_%1").arg(slot));
        EXPECT_NE(b, nullptr) << slot;
        if (!b) return nullptr;
        b->click();
        QApplication::processEvents();
        auto* w = qobject_cast<W*>(main->programWindow(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // The workbook's one sheet, named in the chosen language (English, Swedish).
    void expectSheets(const fs::path& f, const std::pair<std::string, std::string>& names) {
        const bool en = GetParam().shown == test::ShownLanguage::English;
        // Compares the whole list, so an extra sheet fails just as a name in the wrong language
        // does. The expected name follows the file's language, not the name in the settings.
        EXPECT_EQ(XlsxReader::Open(f).SheetNames(), std::vector<std::string>{en ? names.first : names.second});
    }
    // The result points to the fixture's settings and dialogs, and its text lookup captures
    // `this`, so it must not outlive the fixture.
    AnalysisResultServices analysisServices() {
        AnalysisResultServices r;
        r.settings = &session->services().settings;
        r.ui = &ui;
        r.dataFolder = tmp.path() / "data";
        r.texts = [this](int n) { return texts->Strings(n); };
        return r;
    }
};

// One workbook to check. `write` must leave a file at the given path. An ASSERT that fails inside
// it ends only that writer; the loop then goes on to check whatever file there is, and then to the
// next writer.
struct Writer {
    const char* what;
    std::function<void(EveryWorkbook&, ProjectSession&, const fs::path&)> write;
    // The workbook's own markers, the same in every language.
    std::vector<std::string> markers = {};
};

// Every sheet's name and every text cell of it, one shown text each. The series input
// sheet's variable expressions ("Lv_Load(USERDAY_I,1, day, summer,1)") are
// the format's own.
std::vector<test::ShownText> CellTexts(const fs::path& file, const std::string& what) {
    std::vector<test::ShownText> out;
    const XlsxReader book = XlsxReader::Open(file);
    // An expression has an underscore before its first bracket. "Lv_Load(USERDAY_I" has them at
    // positions 2 and 7 and is left out; in "Heat (kWh)" the search for an underscore gives npos,
    // which is greater than 5, so the text is kept and checked.
    auto expression = [](const std::string& t) {
        return t.find('(') != std::string::npos && t.find('_') < t.find('(');
    };
    for (const std::string& sheet : book.SheetNames()) {
        // The ending " sheet name" is relied on later: the test uses it to tell sheet names from
        // cells when it asks whether the workbook has any text at all.
        out.push_back({what + " sheet name", sheet});
        // The key is row and column, so a finding reads like "month data Blad1 R2C1". Cells that
        // hold no string are passed over.
        for (const auto& [at, v] : book.Cells(sheet))
            if (const auto* t = std::get_if<std::string>(&v); t && !expression(*t))
                out.push_back({what + " " + sheet + " R" + std::to_string(at.first) + "C" + std::to_string(at.second),
                               *t});
    }
    return out;
}

// The fixture is built once for each language case, not for each writer, so the writers share one
// project and one main window. What a writer changes stays changed for those after it; take care
// when moving or adding an entry.
TEST_P(EveryWorkbook, HoldsNoWordOfTheOtherLanguage) {
    // Given both to the building of a heat balance and to its export, so that the two agree. It is
    // the same in the English cases.
    const char sign = ',';
    const Writer writers[] = {
        {"short summary (File > Export short data)",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             t.trigger("MNUShort", f);
             t.expectSheets(f, {"Sheet1", "Blad1"});
         }},
        {"result window's workbook (quick export)",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             // A ticked item is the quick export (the tick before the click decides).
             QAction* a = t.main->item("MNUExportExcel");
             ASSERT_NE(a, nullptr);
             // Checkable comes first, as only a checkable action can hold a tick. trigger() flips
             // the tick of such an action outside an exclusive group before it signals, so the
             // true set here arrives as false.
             a->setCheckable(true);
             a->setChecked(true);
             t.trigger("MNUExportExcel", f);
         }},
        {"year heat balance",
         [sign](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             ExportHeatBalance(f, YearHeatBalance(s.project().results.YearResultSet, 1, sign, s.services().text),
                               false, sign);
         }},
        {"month heat balance",
         [sign](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             const KD7module& p = s.project();
             // The flag goes with the table handed over: true for the months here, false for the
             // year above.
             ExportHeatBalance(f,
                               MonthHeatBalance(p.results.MonthResultSets, p.run.USERDAY_I, 1, sign, s.services().text),
                               true, sign);
         }},
        {"curve export, eight columns, every block",
         [](EveryWorkbook& t, ProjectSession& s, const fs::path& f) {
             EightColumnRun r;
             // Eight different choices, so that no column merely repeats another one's heading.
             r.col = {1, 2, 3, 4, 5, 6, 7, 8};
             r.dayParts = {true, true, true, false};
             r.scopes.fill(true);
             WriteCurveTableWorkbook(f, EightColumnTable(*CurveTablesOf(s.project()), r, *t.texts));
         }},
        {"month data",
         [](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             MonthTableChoices shared;
             MonthTablePresenter m(s.project(), s.services().settings, shared);
             // The quantity is chosen before Refresh() and the export comes last, so that the
             // workbook is written from the refreshed table. No window is involved.
             m.ChooseQuantity(1);
             m.Refresh();
             m.Export(f);
         }},
        {"duration of power",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             QAction* a = t.main->item("MNU_DurationOfPower");
             ASSERT_NE(a, nullptr);
             a->setEnabled(true);
             a->trigger();
             auto* w = qobject_cast<DurationOfPowerWindow*>(t.main->programWindow("DurationOfPower"));
             ASSERT_NE(w, nullptr);
             // exportTo() is given the path directly, so no dialog answer is scripted for this
             // writer.
             ASSERT_TRUE(w->exportTo(f));
         }},
        {"heat production by unit",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             QAction* a = t.main->item("MNU_HeatProdDistrubition");
             ASSERT_NE(a, nullptr);
             a->setEnabled(true);
             a->trigger();
             QApplication::processEvents();
             auto* w = qobject_cast<HeatProductionWindow*>(t.main->programWindow("Heatdiffracton"));
             ASSERT_NE(w, nullptr);
             // Scripted only once the window is open, so that the answer is there for the button's
             // file dialog and not for anything asked earlier.
             t.ui.scriptText(f.string());
             w->findChild<QPushButton*>("EXCEL_Command")->click();
         }},
        {"energy distribution",
         [](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             const DistributionExportOutcome out = ExportEnergyDistribution(s, f);
             ASSERT_TRUE(out.ok) << out.message;
         }},
        {"heat balance by outdoor-temperature class",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             auto* w = t.opened<HeatBalanceTempWindow>("MNUEnergyBalanceTemp", "EnergybalanceTemp");
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(w->exportTo(f));
             t.expectSheets(f, {"Energy balance by temperature", "Energibalans temperatur"});
         }},
        {"heat balance of a day's class",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             auto* w = t.opened<HeatBalanceDayWindow>("MNUEnergyBalanceDay", "EnergybalanceDay");
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(w->exportTo(f));
             t.expectSheets(f, {"Energy balance of a day", "Energibalans dag"});
         }},
        {"measures analysis result (Excel export)",
         [](EveryWorkbook& t, ProjectSession& s, const fs::path& f) {
             // Two envelope measures run on the calculated office; names with digits are names.
             TotalAnalysClass a;
             // Starts from an empty list, so that the two Add() calls below leave exactly two
             // measures.
             a.SetAntalÅtgärder(0);
             for (const char* spec : {"type=2,sub=3,data=0.12;0,cost=90000,facades=1;1;1;1,name=W1",
                                      "type=3,sub=1,data=0.08;0,cost=40000,roof=1,name=R2"}) {
                 // Fills the measure that Add() returns. The result holds a message when the text
                 // could not be read, which is why it must be empty and is printed when it is not.
                 const auto bad = ReadMeasureSpec(spec, a.Add());
                 ASSERT_FALSE(bad) << *bad;
             }
             ParallelOptions o;
             o.threads = 2;
             ProjectStepCalculator steps(s.project(), s.services().settings.GS(), a,
                                         HeadlessJobSessions(test::QuietOptions()), o);
             const AutoAnalysResult r = AutoAnalys(a, steps, AutoAnalysOptionsOf(s.project()));
             ASSERT_TRUE(r.ran) << r.message;
             // The export is handed only `a`, so the outcome of the run has to be stored in it
             // first.
             StoreRun(a, r);
             t.ui.scriptText(f.string());
             ASSERT_TRUE(ExportAnalysisWorkbook(a, t.analysisServices()));
         }},
        {"parametric study of the building",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             auto* w = t.launched<ParametricstudiesGenerell>(23, "ParametricstudiesGenerell");
             ASSERT_NE(w, nullptr);
             // From 1 to 1.5 in steps of 0.5 makes two values, 1 and 1.5, which keeps the study
             // short.
             w->minimum()->setText("1");
             w->maximum()->setText("1.5");
             w->stepBox()->setText("0.5");
             w->setThreads(2);
             // Drawing runs the study; the export after it needs the results.
             w->drawButton()->click();
             t.ui.scriptText(f.string());
             w->exportButton()->click();
             // The quantities by their names in the language, not the result set's keys.
             const bool en = t.GetParam().shown == test::ShownLanguage::English;
             const XlsxReader book = XlsxReader::Open(f);
             // std::get throws when the cell holds no text, which gtest reports as a failure of
             // the test. Column 1 holds the quantity's name and column 2 its unit.
             EXPECT_EQ(std::get<std::string>(book.Cell(2, 1)), en ? "Heating coil" : "Värmebatteri");
             EXPECT_EQ(std::get<std::string>(book.Cell(6, 1)), en ? "Total electricity" : "Total el");
             EXPECT_EQ(std::get<std::string>(book.Cell(2, 2)), en ? "[kWh/m²,year]" : "[kWh/m²,år]");
             // The parameter as the window's list names it.
             EXPECT_EQ(std::get<std::string>(book.Cell(1, 1)), w->parameterList()->currentText().toStdString());
             // The line before ties the workbook to the window's list; this one ties it to the
             // language. Without it, both could be wrong in the same way.
             EXPECT_EQ(std::get<std::string>(book.Cell(1, 1)), en ? "U-value" : "UVärde");
             // Looks the series up anew at each call, so that it also reads the right one after
             // the diagram has been changed below.
             const auto seriesName = [w](int i) { return w->chart()->chart()->series().at(i)->name().toStdString(); };
             EXPECT_EQ(seriesName(1), en ? "Radiator heat [kWh/m²,year]" : "Radiatorvärme [kWh/m²,år]");
             w->diagramList()->setCurrentIndex(1);
             EXPECT_EQ(seriesName(0), en ? "Total heat [kWh/m²,year]" : "Total värme [kWh/m²,år]");
         }},
        {"series template and output",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             auto* w = t.opened<Multiruns>("MNU_Multiruns", "Multiruns");
             ASSERT_NE(w, nullptr);
             // The path is typed into the window, so this writer scripts no dialog answer either.
             // The template is created at the path first, and the run starts only if the file
             // exists.
             w->path()->setText(QString::fromStdString(f.string()));
             w->createButton()->click();
             ASSERT_TRUE(fs::exists(f));
             w->lastColumn()->setText("B");
             w->output(0)->setChecked(true);
             w->output(1)->setChecked(true);
             w->output(2)->setChecked(true);
             w->runButton()->click();
         },
         // The heat file's place holder, the end of the input rows and the
         // sheets the run finds by name.
         {"FILE", "END", "Input data", "Output Total", "Output Day", "Output Night"}},
        {"parametric study of a heating unit (its efficiency)",
         [](EveryWorkbook& t, ProjectSession& s, const fs::path& f) {
             const bool en = t.GetParam().shown == test::ShownLanguage::English;
             auto unit = s.project().supply.EnergySupply.Unit(1);
             unit->Heater_TypeNr = 0;
             // Labels filed in the other language are shown in the chosen one.
             SetPreText(*unit, [en](int n) { return n == 5472 ? std::string(en ? "Verkningsgrad" : "Efficiency") : "x"; },
                        "kr");
             // The labels are filed before the window opens, so that they are already in the other
             // language when it fills its list.
             auto* w = t.launched<ParametricstudiesPrimHeat>(25, "ParametricstudiesPrimHeat");
             ASSERT_NE(w, nullptr);
             // The entry with index 3 is read and chosen below, so the list needs at least four.
             ASSERT_GT(w->parameterList()->count(), 3);
             EXPECT_EQ(w->parameterList()->itemText(0).toStdString(), en ? "Power" : "Effekt");
             EXPECT_EQ(w->parameterList()->itemText(3).toStdString(), en ? "Efficiency" : "Verkningsgrad");
             // Only the shown text may be translated. In an English case the list says
             // "Efficiency" while the unit still holds "Verkningsgrad"; a window that wrote its
             // translation back would change the user's project.
             EXPECT_EQ(unit->PreText(4), en ? "Verkningsgrad" : "Efficiency") << "the project keeps its own";
             w->parameterList()->setCurrentIndex(3);
             w->output(0)->setChecked(true);
             w->minimum()->setText("0.5");
             w->maximum()->setText("1");
             w->stepBox()->setText("0.5");
             w->setThreads(2);
             w->drawButton()->click();
             // 0.5 to 1 in steps of 0.5 is two runs. Both must have succeeded before the export,
             // or the workbook would not show a complete study.
             ASSERT_EQ(w->table().ran, (std::vector<bool>{true, true}));
             t.ui.scriptText(f.string());
             w->exportButton()->click();
         }},
        {"simple analysis (Exportera data till BELOK totalverktygsfil)",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             auto* w = t.opened<Total_Simple_Form>("MNUTotalSimple", "Total_Simple_Form");
             ASSERT_NE(w, nullptr);
             w->button("Grund_Command")->click();
             w->button("NewMeasure")->click();
             // A name with a digit in it, like W1 and R2 above, so that it passes as a name and
             // not as a word of a language.
             w->box("Name_Text_1")->setText("V1");
             w->box("Investeringskostnads_Text")->setText("20");
             w->box("LifeTime_Text")->setText("10");
             w->button("ok_1")->click();
             // Asserted before the row is ticked, because item(0, 0) is null in an empty table.
             ASSERT_EQ(w->table()->rowCount(), 1);
             w->table()->item(0, 0)->setCheckState(Qt::Checked);
             t.ui.scriptText(f.string());
             w->button("Command3")->click();
         }},
        {"solar-cell results",
         [](EveryWorkbook& t, ProjectSession& s, const fs::path& f) {
             // The office with a solar-cell unit added to its energy-supply set and calculated.
             Primärenergi& set = s.project().supply.EnergySupply;
             test::AppendDefaultUnit(set);
             // Units are numbered from 1 and the new one is added at the end, so UnitNr is its
             // number.
             auto u = set.Unit(set.UnitNr);
             u->Name = "PV1";
             u->Heater_Nr = 14;
             u->SolarArea = 40;
             u->SolarDirection = 0;
             u->SolarInClin = 30;
             // Calculated before the values below are set by hand, because the run's own unit is
             // needed for them and a later calculation could replace them.
             ASSERT_TRUE(s.Calculate("Recalc").ok);
             // Its production by hand in the run: 100 W/m² in class 0, 10 hours of it in January.
             KD7module& p = s.project();
             auto run = p.run.SupplyRun.EnergySupply.Unit(p.run.SupplyRun.EnergySupply.UnitNr);
             // The run has its own supply set beside the project's. This makes sure that its last
             // unit is the one just added before its results are overwritten.
             ASSERT_EQ(run->Heater_Nr, 14);
             run->SolCellEnergy.fill(0);
             run->SolCellEnergy(0, 0) = 100;
             // The run's hours of the class and its months: class 0 only in January, 10 h.
             p.run.Kv_ClimateClassHours(1, 0) = 10;
             // Zero here leaves the class with the 10 hours set above and no more.
             p.run.Kv_ClimateClassHours(2, 0) = 0;
             // A share of 1 in January and 0 in the other months puts all 10 hours in January.
             for (int m = 1; m <= 12; ++m) p.run.Kv_MonthShareRun(m, 0) = m == 1 ? 1.0f : 0.0f;
             auto* w = t.opened<SolarCellWindow>("MNUSolarcells", "SolarCell_Form");
             ASSERT_NE(w, nullptr);
             ASSERT_EQ(w->results().SolarUnitCount(), 1);
             t.ui.scriptText(f.string());
             w->findChild<QPushButton*>("Export")->click();
             ASSERT_TRUE(fs::exists(f));
             t.expectSheets(f, {"Solar cells", "Solceller"});
             const XlsxReader book = XlsxReader::Open(f);
             // Gives -1 for a cell without a number. No expected value is negative, so such a cell
             // fails the comparison with a readable figure and does not throw.
             const auto number = [&book](int r, int c) {
                 const XlsxValue v = book.Cell(r, c);
                 return std::holds_alternative<double>(v) ? std::get<double>(v) : -1.0;
             };
             // January 10 h × 100 W/m² over the floor area, in kWh; February nothing;
             // the year is the twelve months.
             const double january = 10 * 100 * p.building.Bv_Totalyta / 1000.0;
             // 10 h × 100 W/m² is 1 kWh/m², so a floor area of 500 m² gives 500 kWh. Row 3 is the
             // year, row 4 January and row 5 February. The tolerance is a thousandth of the value,
             // but absolute for February, where a share of zero would allow nothing.
             EXPECT_NEAR(number(4, 3), january, 1e-3 * january);
             EXPECT_NEAR(number(5, 3), 0, 1e-9);
             EXPECT_NEAR(number(3, 3), january, 1e-3 * january);
         }},
    };
    int n = 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        // Each writer gets a path of its own, book1.xlsx, book2.xlsx and so on, so that an export
        // that wrote nothing cannot pass on the file of the one before.
        const fs::path file = tmp.path() / ("book" + std::to_string(++n) + ".xlsx");
        w.write(*this, *session, file);
        if (!fs::exists(file)) {
            // The last message the program showed is added, since it may tell why there is no
            // file. The loop goes on, so one failed export does not hide the others.
            ADD_FAILURE() << "not written: " << (ui.messages().empty() ? "" : ui.messages().back());
            continue;
        }
        const std::vector<test::ShownText> cells = CellTexts(file, w.what);
        // Without this, a workbook with no text at all would pass the language check, having
        // nothing to find. Sheet names do not count.
        EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [](const test::ShownText& c) {
            return c.where.find(" sheet name") == std::string::npos;
        })) << "no text cell";
        // Built anew for each workbook, so that one writer's markers do not excuse the same words
        // in another's.
        std::vector<std::string> names = {"Kontor.kd7", session->project().climate.tables.Ks_SiteName};
        names.insert(names.end(), w.markers.begin(), w.markers.end());
        const std::vector<std::string> found = test::ForeignTexts(cells, GetParam().shown, names);
        // One failure for each finding, cut at 200 characters to keep the log readable.
        for (const std::string& f : found) ADD_FAILURE() << f.substr(0, 200);
        // Nor the mark of a field never set, which is no text of either language.
        for (const test::ShownText& c : cells) {
            std::string lower = c.text;
            // The cast is needed because std::tolower is undefined for negative values, which the
            // bytes of å, ä and ö can be as plain char. Lower case lets the search find "Unset"
            // too.
            for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            EXPECT_EQ(lower.find("unset"), std::string::npos) << c.where << ": " << c.text;
        }
    }
}

// The first two cases have file and name agreeing; the other three give the settings a name that
// is not the file's own.
INSTANTIATE_TEST_SUITE_P(Workbooks, EveryWorkbook,
                         testing::Values(LanguageCase{"english.cod", "English", test::ShownLanguage::English},
                                         LanguageCase{"svenska.cod", "Svenska", test::ShownLanguage::Swedish},
                                         // The file decides, not the name.
                                         LanguageCase{"english.cod", "Svenska", test::ShownLanguage::English},
                                         LanguageCase{"svenska.cod", "Swedish", test::ShownLanguage::Swedish},
                                         LanguageCase{"svenska.cod", "English", test::ShownLanguage::Swedish}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             // gtest allows only letters, digits and underscores in a test name,
                             // so the file's ending is cut off: "svenska.cod" with "English"
                             // becomes "svenska_named_English". File and name together keep the
                             // five names distinct.
                             std::string file = info.param.file;
                             return file.substr(0, file.find('.')) + "_named_" + info.param.name;
                         });

}  // namespace
}  // namespace kd7
