// One language at a time in the workbooks the desktop program writes: each
// written for a default set in English and in Swedish, read back, and no
// text cell holds a word of the other language (names left out: the saved
// file, the site).
#include "LanguageWords.h"
#include "output/CurveExport.h"
#include "output/HeatBalanceExport.h"
#include "output/MonthTablePresenter.h"
#include "output/spreadsheet/EnergyDistributionExport.h"
#include "platform/UserDialogs.h"
#include "platform/XlsxReader.h"
#include "results/balance/HeatBalance.h"
#include "results/gui/balance/DurationOfPowerWindow.h"
#include "results/gui/plant/HeatProductionWindow.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/LanguageTable.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>

#include <QuietSession.h>
#include <TempDir.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct LanguageCase {
    const char* file;
    const char* name;  // the program's language name
    test::ShownLanguage shown;
};

class EveryWorkbook : public ::testing::TestWithParam<LanguageCase> {
public:
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = GetParam().file;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindOffice));
        ASSERT_TRUE(session->SaveAsFile(tmp.path() / "Kontor.kd7"));
        ProgramSettings& settings = session->services().settings;
        settings.SetDefinedLanguage(GetParam().name);
        settings.ExcelExportToClipboard = 0;
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        window = std::make_unique<MainWindow>(s);
    }
    // A menu item's export into `file`, chosen in the scripted file dialog.
    void trigger(const char* item, const fs::path& file) {
        QAction* a = window->item(item);
        ASSERT_NE(a, nullptr) << item;
        a->setEnabled(true);
        ui.scriptText(file.string());
        a->trigger();
        QApplication::processEvents();
    }
};

struct Writer {
    const char* what;
    std::function<void(EveryWorkbook&, ProjectSession&, const fs::path&)> write;
};

// Every text cell of every sheet, one shown text a cell.
std::vector<test::ShownText> CellTexts(const fs::path& file, const std::string& what) {
    std::vector<test::ShownText> out;
    const XlsxReader book = XlsxReader::Open(file);
    for (const std::string& sheet : book.SheetNames())
        for (const auto& [at, v] : book.Cells(sheet))
            if (const auto* t = std::get_if<std::string>(&v))
                out.push_back({what + " " + sheet + " R" + std::to_string(at.first) + "C" + std::to_string(at.second),
                               *t});
    return out;
}

TEST_P(EveryWorkbook, HoldsNoWordOfTheOtherLanguage) {
    const char sign = ',';
    const Writer writers[] = {
        {"short summary (File > Export short data)",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) { t.trigger("MNUShort", f); }},
        {"result window's workbook (quick export)",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             // A ticked item is the quick export (the tick before the click decides).
             QAction* a = t.window->item("MNUExportExcel");
             ASSERT_NE(a, nullptr);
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
             ExportHeatBalance(f,
                               MonthHeatBalance(p.results.MonthResultSets, p.run.USERDAY_I, 1, sign, s.services().text),
                               true, sign);
         }},
        {"curve export, eight columns, every block",
         [](EveryWorkbook& t, ProjectSession& s, const fs::path& f) {
             EightColumnRun r;
             r.col = {1, 2, 3, 4, 5, 6, 7, 8};
             r.dayParts = {true, true, true, false};
             r.scopes.fill(true);
             WriteCurveTableWorkbook(f, EightColumnTable(*CurveTablesOf(s.project()), r, *t.texts));
         }},
        {"month data",
         [](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             MonthTableChoices shared;
             MonthTablePresenter m(s.project(), s.services().settings, shared);
             m.ChooseQuantity(1);
             m.Refresh();
             m.Export(f);
         }},
        {"duration of power",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             QAction* a = t.window->item("MNU_DurationOfPower");
             ASSERT_NE(a, nullptr);
             a->setEnabled(true);
             a->trigger();
             auto* w = qobject_cast<DurationOfPowerWindow*>(t.window->programWindow("DurationOfPower"));
             ASSERT_NE(w, nullptr);
             ASSERT_TRUE(w->exportTo(f));
         }},
        {"heat production by unit",
         [](EveryWorkbook& t, ProjectSession&, const fs::path& f) {
             QAction* a = t.window->item("MNU_HeatProdDistrubition");
             ASSERT_NE(a, nullptr);
             a->setEnabled(true);
             a->trigger();
             QApplication::processEvents();
             auto* w = qobject_cast<HeatProductionWindow*>(t.window->programWindow("Heatdiffracton"));
             ASSERT_NE(w, nullptr);
             t.ui.scriptText(f.string());
             w->findChild<QPushButton*>("EXCEL_Command")->click();
         }},
        {"energy distribution",
         [](EveryWorkbook&, ProjectSession& s, const fs::path& f) {
             const DistributionExportOutcome out = ExportEnergyDistribution(s, f);
             ASSERT_TRUE(out.ok) << out.message;
         }},
    };
    int n = 0;
    for (const Writer& w : writers) {
        SCOPED_TRACE(w.what);
        const fs::path file = tmp.path() / ("book" + std::to_string(++n) + ".xlsx");
        w.write(*this, *session, file);
        if (!fs::exists(file)) {
            ADD_FAILURE() << "not written: " << (ui.messages().empty() ? "" : ui.messages().back());
            continue;
        }
        const std::vector<test::ShownText> cells = CellTexts(file, w.what);
        EXPECT_FALSE(cells.empty());
        const std::vector<std::string> found = test::ForeignTexts(
            cells, GetParam().shown, {"Kontor.kd7", session->project().climate.tables.Ks_SiteName});
        for (const std::string& f : found) ADD_FAILURE() << f.substr(0, 200);
    }
}

INSTANTIATE_TEST_SUITE_P(Workbooks, EveryWorkbook,
                         testing::Values(LanguageCase{"english.cod", "English", test::ShownLanguage::English},
                                         LanguageCase{"svenska.cod", "Svenska", test::ShownLanguage::Swedish}),
                         [](const testing::TestParamInfo<LanguageCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace kd7
