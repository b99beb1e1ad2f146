#include "analysis/EconomiClass.h"
#include "climate/horizon/ShadingFactor.h"
#include "climate/sites/BuiltInClimates.h"
#include "climate/sites/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "files/RunBackup.h"
#include "platform/AtomicFile.h"
#include "platform/Folders.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/gui/QtUserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/program/AboutBox.h"
#include "ui/program/ProgramWindows.h"
#include "ui/start/StartWindow.h"
#include "base/Version.h"
#include "model/loads/gui/roomtype/RoomTypeLoadWindow.h"
#include "model/loads/gui/user_2017.h"
#include "model/envelope/gui/constructions/BerInreTyngd.h"
#include "settings/gui/ScheduleEditorWindow.h"
#include "results/gui/ResultWindow.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MenuTree.h"
#include "ui/program/UpdateCheck.h"
#include "analysis/gui/ComparisonWindow.h"
#include "analysis/gui/EconomyWindow.h"
#include "model/project/EconomyInput.h"
#include "simulation/project/KD7module.h"
#include "platform/WebBrowser.h"

#include <QCheckBox>
#include <QLabel>
#include <QTimer>
#include "base/NumberFormats.h"
#include "output/CalculationSummary.h"
#include "print/EnergyDistributionPage.h"
#include "results/FysikalClass.h"
#include "results/ResultatClass.h"
#include "ShellCommand.h"
#include "PrintDialogDriver.h"
#include <QLineEdit>
#include <QPushButton>
#include <QPlainTextEdit>

#include <MachineCalculator.h>
#include <TempDir.h>

#include <QAction>
#include <QPointer>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QLineEdit>
#include <QPushButton>
#include <QGuiApplication>
#include <QScreen>
#include <QtCharts/QBarSet>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QStackedBarSeries>
#include <QApplication>
#include <QMdiSubWindow>
#include <QRegularExpression>
#include <QStatusBar>
#include <QDialog>
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <regex>
#include <sstream>

using namespace kd7;
namespace fs = std::filesystem;

namespace {

const fs::path kLanguageDir = fs::path(KD7_SOURCE_DIR) / "data" / "language";

// The Swedish and English texts of the catalogue by number.
std::map<int, std::pair<std::string, std::string>> Catalogue() {
    std::map<int, std::pair<std::string, std::string>> out;
    std::ifstream in(kLanguageDir / "catalogue.tsv");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::vector<std::string> f;
        std::stringstream ss(line);
        for (std::string part; std::getline(ss, part, '\t');) f.push_back(part);
        if (f.size() >= 4) out[std::stoi(f[1])] = {f[2], f[3]};
    }
    return out;
}

QString Caption(MainWindow& w, const MenuItemSpec& m) {
    if (QMenu* menu = w.menu(m.name)) return menu->title();
    return w.item(m.name)->text();
}

// A machine with settings in a temporary folder, the language files of the
// source tree, a scripted user and the real calculation.
struct Desk : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    FixedClock clock{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1}};
    std::unique_ptr<ProgramSettings> settings;
    std::unique_ptr<LanguageTable> texts;
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 3 / 1} + std::chrono::hours{9}};
    std::function<void(const fs::path&, const Bytes&)> writer;
    std::unique_ptr<ClimateLoadContext> climate;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<MainWindow> window;
    std::string language = "svenska.cod";

    void SetUp() override {
        fs::create_directories(tmp.path() / "program");
        fs::create_directories(tmp.path() / "config");
        SettingsEnvironment e;
        e.ui = &ui;
        e.registry = &registry;
        e.clock = &clock;
        e.programFile = tmp.path() / "program" / "kd7";
        e.programDir = tmp.path() / "program";
        e.currentDir = tmp.path() / "config";
        e.userDataDir = tmp.path() / "data";
        e.homeDir = tmp.path();
        settings = std::make_unique<ProgramSettings>(e);
        loadLanguage();
        texts = std::make_unique<LanguageTable>(settings->Language());
        auto text = [this](int n) { return settings->Language().Strings(n); };
        // The default input sets at a built-in site.
        fs::create_directories(tmp.path() / "climate" / "klm");
        MakeBuiltInClimateFiles(tmp.path() / "climate" / "klm");
        climate = std::make_unique<ClimateLoadContext>(ui);
        climate->climateDir = tmp.path() / "climate";
        SessionServices s{ui, *settings, run, text, tmp.path() / "data", {}, {}, {}, {}};
        s.newProject = NewProjectFromDefaultSets(*settings, *climate, text, tmp.path(), &run.clock(), 2);
        s.writeFile = [this](const fs::path& p, const Bytes& b) {
            if (writer) writer(p, b);
            else WriteFileAtomic(p, b);
        };
        s.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        session = std::make_unique<ProjectSession>(std::move(s));
        MainWindowServices w;
        w.session = session.get();
        w.settings = settings.get();
        w.texts = texts.get();
        w.reloadLanguage = [this] { loadLanguage(); };
        window = std::make_unique<MainWindow>(w);
        window->show();
    }
    void loadLanguage() {
        std::string file = language;
        ASSERT_EQ(settings->Language().SetLanguage(file, kLanguageDir), 2) << language;
    }
    void later() { run.fixedClock().advance(std::chrono::seconds(10)); }
    fs::path file(const std::string& name) { return tmp.path() / name; }
    void click(const std::string& name) {
        QAction* a = window->item(name);
        ASSERT_NE(a, nullptr) << name;
        ASSERT_TRUE(a->isEnabled()) << name;
        a->trigger();
    }
};

TEST_F(Desk, EveryMenuItemHasItsSwedishAndEnglishCaption) {
    const auto catalogue = Catalogue();
    // Items whose caption the activation sets as it stands.
    const std::set<std::string> fixedCaption = {"mnu_DistrubHeatgeneration", "MNUData_sun", "MNUData_sens",
                                                "MNUFileExport"};
    std::size_t items = 0;
    for (const char* lang : {"svenska.cod", "english.cod"}) {
        language = lang;
        window->SetLanguageTexts();
        const bool sv = language == "svenska.cod";
        for (const MenuItemSpec& m : MenuTree()) {
            if (m.count > 0) {
                for (int i = 1; i <= m.count; ++i)
                    EXPECT_NE(window->item("MNUFile_last(" + std::to_string(i) + ")"), nullptr);
                continue;
            }
            ++items;
            ASSERT_NE(window->item(m.name), nullptr) << m.name;
            EXPECT_EQ(window->item(m.name)->objectName().startsWith(m.name), true);
            if (fixedCaption.count(m.name)) continue;
            ASSERT_TRUE(catalogue.count(m.text)) << m.name << " " << m.text;
            const auto& [swedish, english] = catalogue.at(m.text);
            EXPECT_EQ(Caption(*window, m).toStdString(), sv ? swedish : english) << m.name;
            if (sv && m.text >= 6100) { EXPECT_EQ(swedish, m.design) << m.name; }
        }
    }
    EXPECT_GE(items / 2, 190u);
    // Shortcut keys and design states.
    EXPECT_EQ(window->item("MNUPrint")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(window->item("MNUBatch")->shortcut(), QKeySequence("F9"));
    EXPECT_FALSE(window->item("MNUEdit")->isVisible());
    EXPECT_TRUE(window->item("MNUShowHelpTable")->isChecked());
    EXPECT_FALSE(window->item("MNUHelp_ShowEnergy")->isEnabled());  // "DELYTOR" waits for the climate diagram
    // A command whose window is not built is not in the menu; where the
    // design has it off anyway it stays, off, saying why. No menu opens empty.
    window->MDIForm_Activate();
    ASSERT_FALSE(window->missingItems().empty());
    for (const std::string& n : window->missingItems()) {
        const MenuItemSpec* m = FindMenuItem(n);
        ASSERT_NE(m, nullptr) << n;
        QAction* a = window->item(n);
        EXPECT_FALSE(a->isEnabled()) << n;
        EXPECT_TRUE(m->disabled || !a->isVisible()) << n;
        EXPECT_TRUE(!a->isVisible() || !a->toolTip().isEmpty()) << n;
    }
    for (const MenuItemSpec& m : MenuTree()) {
        QMenu* sub = window->menu(m.name);
        if (!sub || !sub->menuAction()->isVisible()) continue;
        int shown = 0;
        for (QAction* a : sub->actions())
            if (a->isVisible() && !a->isSeparator()) ++shown;
        EXPECT_GT(shown, 0) << m.name << " opens empty";
    }
    EXPECT_TRUE(window->item("MNUFile_save")->isEnabled());
}

// With the 2020 heat production chosen, the heat-supply item says so in the
// chosen language, never Swedish in English.
TEST_F(Desk, TheHeatSupplyItemOfThe2020HeatProductionSpeaksTheChosenLanguage) {
    const auto catalogue = Catalogue();
    ASSERT_TRUE(catalogue.count(15062));
    window->uiState().Pl_HeatProduction2020 = 1;
    for (const char* lang : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(lang);
        language = lang;
        window->SetLanguageTexts();
        window->MDIForm_Activate();
        QAction* a = window->item("MNU_HeatGeneration");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isVisible());
        const auto& [swedish, english] = catalogue.at(15062);
        EXPECT_EQ(a->text().toStdString(), language == "svenska.cod" ? swedish : english);
    }
}

TEST_F(Desk, ThePricesItemOpensTheModalPriceDialogAndOkStoresTheSettings) {
    click("MNUCosts");
    QDialog* w = window->programWindow("CostsKonstants");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    w->findChild<QLineEdit*>("ElectricCE")->setText("1,75");
    w->findChild<QLineEdit*>("HeatCP")->setText("");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/CostsKonstants_MainWindow.png"));
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(settings->EnergyCostElectr, 1.75f);
    EXPECT_EQ(settings->PowerCostHeat, 0.0f);
    EXPECT_EQ(window->uiState().InputChanged, 1);
    // Cancel from a second opening keeps what the first stored.
    QApplication::processEvents();
    click("MNUCosts");
    QDialog* again = window->programWindow("CostsKonstants");
    ASSERT_NE(again, nullptr);
    again->findChild<QLineEdit*>("ElectricCE")->setText("9");
    again->findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(settings->EnergyCostElectr, 1.75f);
}

TEST_F(Desk, LockingRestoresTheEarlierStates) {
    window->item("MNUData")->setEnabled(false);
    window->LOCKME();
    for (const char* m : LockedMenus()) EXPECT_FALSE(window->item(m)->isEnabled()) << m;
    window->UNLOCKME();
    EXPECT_TRUE(window->item("MNUFile")->isEnabled());
    EXPECT_FALSE(window->item("MNUData")->isEnabled());
}

TEST_F(Desk, TheFileMenuRoundTripWithUndoAndQuit) {
    // A new project from each default set: unchanged until edited, so the
    // title has no change mark and the next one asks nothing.
    std::vector<Bytes> made;
    for (int kind = 1; kind <= 3; ++kind) {
        SCOPED_TRACE(kind);
        ui.clear();
        click("MNUFile_new" + std::to_string(kind));
        EXPECT_FALSE(session->Changed());
        EXPECT_FALSE(window->windowTitle().contains("*")) << window->windowTitle().toStdString();
        for (const auto& said : ui.said()) EXPECT_NE(said.kind, "ask") << said.text;
        ProjectFileContext pctx{*settings, ui, {}, nullptr, nullptr, "/p/x.kd7", &session->editing()};
        made.push_back(WriteProjectBody(session->project(), pctx));
    }
    // Each from its own set.
    EXPECT_NE(made[0], made[1]);
    EXPECT_NE(made[1], made[2]);
    EXPECT_TRUE(window->windowTitle().contains("Ny skola"));
    // Save: a standard building never saved asks for a name.
    ui.scriptText(file("Skola.kd7").string());
    click("MNUFile_save");
    ASSERT_TRUE(fs::exists(file("Skola.kd7")));
    EXPECT_FALSE(session->Changed());
    // The status bar says when, in the language in use (here Swedish).
    EXPECT_TRUE(QRegularExpression("^Sparad kl\\. \\d\\d:\\d\\d:\\d\\d$")
                    .match(window->statusBar()->currentMessage())
                    .hasMatch())
        << window->statusBar()->currentMessage().toStdString();
    // Close it (a new empty project), then open it from the recent list.
    window->MNUFile_new_Clicka();
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, "");
    ASSERT_TRUE(window->item("MNUFile_last(1)")->isVisible());
    EXPECT_TRUE(window->item("MNUFile_last(1)")->text().contains("Skola"));
    later();
    click("MNUFile_last(1)");
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Skola.kd7").string());
    const float volume = session->project().building.Bv_VOLYM;
    // Edit a value and calculate: the run backups rotate, the undo item shows.
    later();
    session->project().building.Bv_VOLYM = volume + 1234;
    session->SetChangeTime();
    session->Calculate("Volym");
    window->MDIForm_Activate();
    ASSERT_TRUE(window->item("MnuBackUp_1")->isVisible());
    later();
    click("MnuBackUp_1");
    EXPECT_EQ(session->project().building.Bv_VOLYM, volume);
    // The saved file is untouched by every run backup.
    EXPECT_TRUE(fs::exists(file("Skola.kd7")));
    EXPECT_TRUE(fs::exists(tmp.path() / "data" / kRunBackupSecond));
    EXPECT_FALSE(fs::exists(tmp.path() / kRunBackupLatest));
    // Quit with unsaved changes: the question is asked; Cancel keeps the program open.
    ui.clear();
    ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(ui.saidContaining("spara projektet innan programmet avslutas"));
    EXPECT_TRUE(session->Changed());
    // No ends it, and the settings go to the per-user configuration folder.
    ui.scriptAnswer(AnswerNo);
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(fs::exists(tmp.path() / "config" / "KD7.INI"));
}

// File > Print writes the result summary through the print engine as a PDF.
TEST_F(Desk, PrintWritesTheResultsAsAPdfPage) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    click("MNUFile_new2");
    // While the job runs, the print commands are off (checked from an event
    // the job lets run).
    bool checked = false, offDuring = false;
    const fs::path pdf = file("Bostad.pdf");
    ui.scriptText(pdf.string());
    QDialog* d = test::ChooseInPrintDialog(*window, {"Qption4"});
    ASSERT_NE(d, nullptr);
    // Armed once the boxes are pressed: the first events let through after it are the job's.
    QTimer::singleShot(0, window.get(), [&] {
        checked = true;
        offDuring = !window->item("MNUPrint")->isEnabled() && window->printJobRunning();
    });
    ASSERT_TRUE(test::PressPrintOk(d));
    ASSERT_TRUE(fs::exists(pdf)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_TRUE(checked);
    EXPECT_TRUE(offDuring);
    EXPECT_TRUE(window->item("MNUPrint")->isEnabled());
    EXPECT_FALSE(window->printJobRunning());
    EXPECT_TRUE(session->project().results.ResultsCurrent);  // calculated for the printout
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                                pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    }
    EXPECT_NE(text.find("Resultat"), std::string::npos) << text;
    const auto& pr = session->project();
    const CalculationSummary sum =
        SummarizeCalculation({pr.climate.tables, pr.building, pr.ventilation, pr.supply, pr.run, pr.results}, "x");
    const SummaryFigure* power = sum.Find("design", "power");
    ASSERT_NE(power, nullptr);
    float v = static_cast<float>(power->value);
    const std::string value = FormatByType(v, 1);
    // The page speaks the program's language; its font sets "ff", "fi" and
    // "fl" as ligatures.
    for (const auto& [lig, plain] : {std::pair<std::string, std::string>{"\xEF\xAC\x80", "ff"},
                                     {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
        for (std::size_t at; (at = text.find(lig)) != std::string::npos;) text.replace(at, lig.size(), plain);
    const std::string designPower = settings->Language().Strings(12040);
    bool onItsLine = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(designPower) != std::string::npos && line.find(value) != std::string::npos &&
            line.find("[W/m²]") != std::string::npos)
            onItsLine = true;
    EXPECT_TRUE(onItsLine) << value << "\n" << text;
    // One form of the unit on the page, the one the other pages print.
    EXPECT_EQ(text.find("/m2"), std::string::npos) << text;
    // Kept for a look at the page.
    fs::create_directories(fs::path(KD7_TEST_OUTPUT_DIR) / "print");
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "print" / "results-page.pdf",
                  fs::copy_options::overwrite_existing);
    // Cancelling the file choice prints nothing.
    fs::remove(pdf);
    ui.scriptCancel();
    ASSERT_TRUE(test::PrintThroughDialog(*window, {"Qption4"}));
    EXPECT_FALSE(fs::exists(pdf));
}

TEST_F(Desk, PrintAddsTheEnergyBalanceAndTheDesignPowerPagesAndLeavesTheProjectAsItWas) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    click("MNUFile_new2");
    const fs::path pdf = file("Balans.pdf");
    ui.scriptText(pdf.string());
    // The result pages, the design power, the energy distribution, the bar
    // diagrams and the heat production; the dialog calculates the project first.
    auto printAll = [&] {
        return test::PrintThroughDialog(*window, {"Qption4", "Qption8", "Qption16", "Qption9", "DurationCheck12",
                                                  "DurationCheck13"});
    };
    ASSERT_TRUE(printAll());
    ASSERT_TRUE(fs::exists(pdf));
    // The project file before and after a print of the design-power page,
    // with the heat-gain choice never made (the page counts 126 then).
    session->project().supply.DesignPowerSettings.GainFlags = 0;
    session->SetChangeTime();
    ui.scriptText(file("Hus.kd7").string());
    click("MNUFile_save_as");
    const std::string before = ReadFileText(file("Hus.kd7"));
    ui.scriptText(pdf.string());
    ASSERT_TRUE(printAll());
    EXPECT_EQ(session->project().supply.DesignPowerSettings.GainFlags, 0);
    // Nothing changed, so a plain save has nothing to write; written again
    // under the same name.
    fs::remove(file("Hus.kd7"));
    ui.scriptText(file("Hus.kd7").string());
    click("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(file("Hus.kd7")));
    EXPECT_EQ(before, ReadFileText(file("Hus.kd7")));

    auto pageText = [&](int page) {
        std::string text;
        const std::string cmd = "pdftotext -layout -f " + std::to_string(page) + " -l " + std::to_string(page) + " '" +
                                pdf.string() + "' -";
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
        // The PDF's fonts set "ff", "fi" and "fl" as ligatures.
        for (const auto& [lig, plain] : {std::pair<std::string, std::string>{"\xEF\xAC\x80", "ff"},
                                         {"\xEF\xAC\x81", "fi"}, {"\xEF\xAC\x82", "fl"}})
            for (std::size_t at; (at = text.find(lig)) != std::string::npos;) text.replace(at, lig.size(), plain);
        return text;
    };
    auto onOneLine = [](const std::string& text, const std::string& a, const std::string& b) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            if (line.find(a) != std::string::npos && line.find(b) != std::string::npos) return true;
        return false;
    };
    auto& pr = session->project();
    const CalculationSummary sum =
        SummarizeCalculation({pr.climate.tables, pr.building, pr.ventilation, pr.supply, pr.run, pr.results}, "x");
    const char sign = settings->DecimalSign.empty() ? '.' : settings->DecimalSign[0];
    auto text = [&](int n) { return settings->Language().Strings(n); };
    const std::string hotWater = text(818);  // the long name of the hot-water part
    ASSERT_FALSE(hotWater.empty());
    const SummaryFigure* perM2 = sum.Find("energy", "hot_water");
    const SummaryFigure* total = sum.Find("energy", "hot_water_total");
    ASSERT_TRUE(perM2 && total);
    ASSERT_GT(perM2->value, 1.0);  // a default dwelling uses hot water

    // The bar diagrams first (pages 1 and 2), then the summary from page 3;
    // it may run on over more pages (the month table, the balance items);
    // the pages below follow it in the print dialog's order.
    const bool whole = settings->ResPer_m2 != 0;
    int first = 4;
    while (first < 10 && pageText(first).find(text(whole ? 2566 : 2564)) == std::string::npos) ++first;
    auto page = [&](int n) { return pageText(n - 2 + first); };
    // Page 2: the balance in the units of the program setting.
    const std::string balance = page(2);
    EXPECT_NE(balance.find(text(whole ? 2566 : 2564)), std::string::npos) << balance;
    EXPECT_NE(balance.find(text(2570)), std::string::npos);
    EXPECT_NE(balance.find(text(2572)), std::string::npos);
    const std::string hw = FormatPrintNumber(whole ? total->value / 1000 : perM2->value, 2, sign);
    EXPECT_TRUE(onOneLine(balance, hotWater, hw)) << hw << "\n" << balance;
    // Page 3: the same balance in the result window's units (kWh/m²).
    const std::string stored = page(3);
    EXPECT_NE(stored.find("Resultat"), std::string::npos);
    const std::string hwStored = FormatDecimals(settings->ResDecimals, perM2->value, 0, 40, sign);
    EXPECT_TRUE(onOneLine(stored, hotWater, hwStored)) << hwStored << "\n" << stored;
    // Page 4: the design heating power, its total as kd7calc gives it.
    const std::string design = page(4);
    EXPECT_NE(design.find(text(2412)), std::string::npos) << design;
    const SummaryFigure* power = sum.Find("design", "power");
    ASSERT_NE(power, nullptr);
    // A figure at the decimals its group adds up at, within a last digit of
    // kd7calc's figure: a number on the label's line that `number` matches
    // (its whole part, then its decimals).
    auto figureOnLine = [](const std::string& text, const std::string& label, double value, const std::regex& number) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const auto at = line.find(label);
            if (at == std::string::npos) continue;
            const std::string rest = line.substr(at + label.size());
            for (std::sregex_iterator m(rest.begin(), rest.end(), number), end; m != end; ++m) {
                const std::string decimals = (*m)[2].str();
                const double shown = std::stod((*m)[1].str() + (decimals.empty() ? "" : "." + decimals));
                if (std::fabs(shown - value) <= 1.5 * std::pow(10.0, -static_cast<int>(decimals.size()))) return true;
            }
        }
        return false;
    };
    const std::regex powerNumber(R"((-?\d+)[.,](\d{2,}))"), shareNumber(R"((-?\d+)(?:[.,](\d+))?\s*%)");
    EXPECT_TRUE(figureOnLine(design, text(17194), power->value, powerNumber)) << power->value << "\n" << design;
    EXPECT_TRUE(onOneLine(design, text(20968), "[W/m²]")) << design;
    // Page 6: where the heat goes, each part's share of all losses.
    const std::string where = page(6);
    EXPECT_NE(where.find(text(7355)), std::string::npos) << where;
    const ResultatClass& y = pr.results.YearResultSet;
    const double all = y.Transmission(1, 0)->Ene(0) + y.OfriVent(1)->Ene(0) + y.Vent(1)->Ene(0) +
                       y.HeatWaterWaist()->Ene(0);
    ASSERT_GT(all, 0);
    // A share at the decimals its group adds up at (a group that adds up at
    // no precision moves one by a digit).
    const double walls = 100 * y.Transmission(1, 6)->Ene(0) / all;
    EXPECT_TRUE(figureOnLine(where, text(7303), walls, shareNumber)) << walls << "\n" << where;
    const double vent = 100 * y.Vent(1)->Ene(0) / all;
    EXPECT_TRUE(figureOnLine(where, text(7309), vent, shareNumber)) << vent << "\n" << where;
    // Page 7: the same losses by orientation; the windows' total share
    // stands on its line.
    const std::string detail = page(7);
    EXPECT_NE(detail.find(text(7361)), std::string::npos) << detail;
    const double windows = 100 * y.Transmission(1, 11)->Ene(0) / all;
    EXPECT_TRUE(figureOnLine(detail, text(7321), windows, shareNumber)) << windows << "\n" << detail;
    const double roof = 100 * y.Transmission(1, 24)->Ene(0) / all;
    EXPECT_TRUE(figureOnLine(detail, text(7325), roof, shareNumber)) << roof << "\n" << detail;
    // Pages 1 and 2: the bar diagrams of the result window's stored sets.
    EXPECT_NE(pageText(1).find(text(5240)), std::string::npos);
    EXPECT_NE(pageText(2).find(text(5241)), std::string::npos);
    // Page 5: what each heating unit produced, bought and paid; a new
    // project's set has no units, so the page holds the three headings.
    const std::string production = page(5);
    EXPECT_NE(production.find(text(3610)), std::string::npos) << production;
    EXPECT_EQ(pr.run.SupplyRun.EnergySupply.UnitNr, pr.supply.EnergySupply.UnitNr);
    for (int heading : {4340, 4341, 4342})
        EXPECT_NE(production.find(text(heading).empty() ? "Producerad" : text(heading).substr(0, 8)), std::string::npos)
            << heading << "\n" << production;
    fs::create_directories(fs::path(KD7_TEST_OUTPUT_DIR) / "print");
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "print" / "balance-pages.pdf",
                  fs::copy_options::overwrite_existing);
}

TEST_F(Desk, AFailingWriteInTheFileMenuKeepsTheSavedFile) {
    ui.scriptText(file("Hus.kd7").string());
    click("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(file("Hus.kd7")));
    const std::string saved = ReadFileText(file("Hus.kd7"));
    session->project().building.Bv_VOLYM = 77;
    session->SetChangeTime();
    writer = [](const fs::path&, const Bytes&) { throw FileError("No space left on device"); };
    click("MNUFile_save");
    ui.scriptText(file("Hus.kd7").string());
    click("MNUFile_save_as");
    EXPECT_EQ(ReadFileText(file("Hus.kd7")), saved);
    EXPECT_TRUE(session->Changed());
    // Closing, Yes and a failing save: the closing-error question; Cancel keeps the program open.
    ui.scriptAnswer(AnswerYes);
    ui.scriptAnswer(AnswerCancel);
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(ui.saidContaining(settings->Language().Strings(210)));
    EXPECT_EQ(ReadFileText(file("Hus.kd7")), saved);
    writer = nullptr;
    ui.scriptAnswer(AnswerNo);
    EXPECT_TRUE(window->close());
}

TEST_F(Desk, ResizingDoesNotMarkTheProjectChanged) {
    ASSERT_FALSE(session->Changed());
    window->resize(900, 600);
    window->move(30, 40);
    EXPECT_FALSE(session->Changed());
}

TEST_F(Desk, ScreenshotWithTheFileMenuOpen) {
    window->resize(1100, 700);
    QMenu* file = window->menu("MNUFile");
    file->popup(window->mapToGlobal(QPoint(0, window->menuBar()->height())));
    QPixmap shot = window->grab();
    {
        QPainter p(&shot);
        p.drawPixmap(window->menuBar()->actionGeometry(file->menuAction()).left(), window->menuBar()->height(),
                     file->grab());
    }
    file->hide();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(shot.save(QString(KD7_TEST_OUTPUT_DIR) + "/MainWindow.png"));
    ui.scriptAnswer(AnswerNo);
}

}  // namespace

TEST(MainWindow, OpensAndDrawsOffscreen) {
    MainWindow w;
    w.show();
    EXPECT_EQ(w.windowTitle(), "KD7");
    EXPECT_NE(w.findChild<QMenu*>("MNUFile"), nullptr);
    QPixmap shot = w.grab();
    EXPECT_FALSE(shot.isNull());
}

TEST(QtUserDialogs, FilterTranslation) {
    EXPECT_EQ(QtUserDialogs::QtFilter("Projekt (*.kd7)|*.kd7|Alla filer (*.*)|*.*"), "Projekt (*.kd7);;Alla filer (*.*)");
    EXPECT_EQ(QtUserDialogs::QtFilter(""), "");
}

namespace {

struct NoBrowser final : WebBrowser {
    std::vector<std::string> opened;
    bool OpenPage(const std::string& a) override {
        opened.push_back(a);
        return true;
    }
};

}  // namespace

TEST_F(Desk, TheProgramWindowsOpenFromTheirMenuItemsOnce) {
    NoBrowser browser;
    MainWindowServices w;
    w.session = session.get();
    w.settings = settings.get();
    w.texts = texts.get();
    w.registry = &registry;
    w.dialogs = &ui;
    w.browser = &browser;
    w.dataFolder = tmp.path() / "data";
    MainWindow main(w);
    main.show();
    for (const char* name : {"mnusc21", "mnu_ClearReg", "MNUHelp_debug", "MNUHelp_aboat"}) {
        const auto& missing = main.missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), name), missing.end()) << name;
    }
    struct Case {
        const char* item;
        const char* window;
    } cases[] = {{"mnusc21", "CheckUpdate"}, {"mnu_ClearReg", "CleanReg"}, {"MNUHelp_debug", "debugg"},
                 {"MNUHelp_aboat", "Present_about_2017"}};
    for (const auto& c : cases) {
        main.item(c.item)->trigger();
        QDialog* first = main.programWindow(c.window == std::string("Present_about_2017") ? "About" : c.window);
        ASSERT_NE(first, nullptr) << c.item;
        EXPECT_TRUE(first->isVisible()) << c.item;
        EXPECT_EQ(first->objectName().toStdString(), c.window);
        main.item(c.item)->trigger();
        EXPECT_EQ(main.programWindow(c.window == std::string("Present_about_2017") ? "About" : c.window), first);
        first->close();
    }
    // The debug window gets the program's decimal sign.
    for (const char* sign : {",", "."}) {
        settings->DecimalSign = sign;
        session->project().building.Bv_ShadeOnTemp(0, 0) = 18.5f;
        main.item("MNUHelp_debug")->trigger();
        auto* debug = qobject_cast<debugg*>(main.programWindow("debugg"));
        ASSERT_NE(debug, nullptr);
        EXPECT_EQ(debug->shon[0]->text().toStdString(), std::string("18") + sign + "5");
        debug->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Without an update address the check asks nobody and says so, in Swedish here.
    main.item("mnusc21")->trigger();
    auto* check = qobject_cast<CheckUpdate*>(main.programWindow("CheckUpdate"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->INfolab->text().toStdString(), "Adressen för programuppdateringar är inte inställd.");
    EXPECT_TRUE(browser.opened.empty());
}

// The climate-control system saved and loaded through the File menu's items,
// with the real calculation: the loaded system reaches the project, the
// project is marked changed and the results are those of the loaded system.
TEST_F(Desk, TheClimateControlSystemTravelsThroughItsMenuItems) {
    window->MNU_File_new_(0);
    KD7module& p = session->project();
    for (const char* n : {"mnu_SaveVent", "mnuLoad_Vent", "MNU_HeatSystem_Save", "MNU_HeatSystem_Load",
                          "MNU_CopyConstruction", "MNU_CopyFacades"}) {
        const auto& missing = window->missingItems();
        EXPECT_EQ(std::find(missing.begin(), missing.end(), n), missing.end()) << n;
    }
    const float efficiency = p.ventilation.Bv_Verkningsgrad(1);
    ASSERT_GT(efficiency, 0.0f);
    session->Calculate("test", 1);
    const double heatWith = p.results.YearResultSet.TotalHeat()->Ene(0);
    ui.scriptText(file("Systemet.kds").string());
    click("mnu_SaveVent");
    ASSERT_TRUE(fs::is_regular_file(file("Systemet.kds")));

    // Without heat recovery the building needs more heat.
    p.ventilation.Bv_Verkningsgrad(1) = 0;
    p.ventilation.Bv_Verkningsgrad(2) = 0;
    session->Calculate("test", 1);
    const double heatWithout = p.results.YearResultSet.TotalHeat()->Ene(0);
    ASSERT_GT(heatWithout, heatWith);

    later();
    ui.scriptText(file("Systemet.kds").string());
    click("mnuLoad_Vent");
    EXPECT_EQ(p.ventilation.Bv_Verkningsgrad(1), efficiency);
    EXPECT_NEAR(p.results.YearResultSet.TotalHeat()->Ene(0), heatWith, 1e-6 * std::abs(heatWith));
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    EXPECT_TRUE(ui.messages().empty());
}

namespace kd7 {
namespace {

// The economy item opens the modal economy window on the calculated project;
// OK files the settings in the project, marks it changed and recalculates;
// Cancel from a second opening changes nothing.
TEST_F(Desk, TheEconomyItemOpensTheEconomyWindowAndOkStoresTheProject) {
    click("MNUFile_new2");
    ASSERT_TRUE(window->item("MNUEkonomiF")->isVisible());
    click("MNUEkonomiF");
    QDialog* w = window->programWindow("Ekonomi");
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    w->findChild<QLineEdit*>("EnergyCost_0")->setText("0,8");
    w->findChild<QLineEdit*>("InvestCost")->setText("50000");
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/Ekonomi_MainWindow.png"));
    const double changedBefore = session->project().record.Pv_ChangeTime;
    later();
    w->findChild<QPushButton*>("ok")->click();
    const EconomyCase& c = session->project().economy.Pv_EkonomiCase;
    EXPECT_EQ(c.EnergyCost1, 0.8f);
    EXPECT_EQ(c.InvestCost, 50000);
    EXPECT_EQ(window->uiState().InputChanged, 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_NE(session->project().record.Pv_ChangeTime, changedBefore);
    EXPECT_TRUE(session->project().results.ResultsCurrent);
    QApplication::processEvents();
    const EconomyInput kept = session->project().economy;
    click("MNUEkonomiF");
    QDialog* again = window->programWindow("Ekonomi");
    ASSERT_NE(again, nullptr);
    // One price per carrier: where the heat supply prices the heat, the box
    // shows its price and the typed one was kept as the economy's own, with
    // a word to the user; else the box shows what was typed.
    const CarrierPrices prices = CarrierPricesOf(session->project());
    if (prices.heatFromSupply) {
        EXPECT_NEAR(again->findChild<QLineEdit*>("EnergyCost_0")->text().toDouble(), prices.heat, 1e-4);
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().find(settings->Language().Strings(20100).substr(0, 20)), std::string::npos)
            << ui.messages().back();
    } else {
        EXPECT_EQ(again->findChild<QLineEdit*>("EnergyCost_0")->text(), "0.8");
        EXPECT_TRUE(ui.messages().empty());
    }
    again->findChild<QLineEdit*>("EnergyCost_0")->setText("9");
    again->findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(session->project().economy, kept);
}

// The economy window's "?" buttons give their texts by the help mode; the
// reference investment is filed with the project and comes back when it is
// opened again; both printouts carry the page form's title.
TEST_F(Desk, TheEconomyHelpTheFiledReferenceInvestmentAndThePageForm) {
    click("MNUFile_new2");
    settings->EkonomiMode = 1;
    click("MNUEkonomiF");
    QDialog* w = window->programWindow("Ekonomi");
    ASSERT_NE(w, nullptr);
    auto help = [&](int index) {
        auto* b = w->findChild<QPushButton*>(QString("Help_%1").arg(index));
        EXPECT_NE(b, nullptr) << index;
        if (b) b->click();
        EXPECT_TRUE(w->findChild<QWidget*>("Helpruta")->isVisible());
        return w->findChild<QLabel*>("HelpText")->text().toStdString();
    };
    const struct {
        int mode, index, text;
    } cases[] = {{1, 0, 745}, {1, 7, 752}, {1, 12, 757}, {1, 20, 758}, {0, 0, 597}, {0, 9, 598}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        settings->HelpTextMode = static_cast<std::int16_t>(c.mode);
        EXPECT_EQ(help(c.index), settings->Language().Strings(c.text));
    }
    // Another mode leaves the text as it was.
    settings->HelpTextMode = 2;
    EXPECT_EQ(help(8), settings->Language().Strings(598));
    w->findChild<QPushButton*>("HelpCancel")->click();
    EXPECT_FALSE(w->findChild<QWidget*>("Helpruta")->isVisible());
    EXPECT_EQ(Ekonomi::HelpTextNumber(1, 15), 302);

    // The present investment taken over as the reference's, OK, save, open again.
    w->findChild<QLineEdit*>("InvestCost")->setText("40000");
    w->findChild<QPushButton*>("Lockit")->click();
    w->findChild<QPushButton*>("ok")->click();
    QApplication::processEvents();
    EXPECT_EQ(session->project().economy.Pv_EkonomiRef.RefInvestment, 40000);
    ASSERT_TRUE(session->SaveAsFile(file("Ekonomi.kd7")));
    session->project().economy.Pv_EkonomiRef.RefInvestment = 0;
    ASSERT_TRUE(session->OpenFile(file("Ekonomi.kd7"), false));
    EXPECT_EQ(session->project().economy.Pv_EkonomiRef.RefInvestment, 40000);
    click("MNUEkonomiF");
    w = window->programWindow("Ekonomi");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->findChild<QLabel*>("Refkostnad_6")->text(), "40000");

    const fs::path pdf = file("Ekonomi.pdf");
    ui.scriptText(pdf.string());
    w->findChild<QPushButton*>("skrivut")->click();
    ASSERT_TRUE(fs::exists(pdf));
    w->findChild<QPushButton*>("Cancel")->click();
    QApplication::processEvents();
    click("MNUMMcalc");
    auto* comparison = qobject_cast<MultiCalcyl*>(window->programWindow("MultiCalcyl"));
    ASSERT_NE(comparison, nullptr);
    // Its help panel: each button's text, at the button.
    auto lang = [&](int n) { return settings->Language().Strings(n); };
    for (const auto& [index, expected] : {std::pair{0, lang(431)}, std::pair{12, lang(3650)}, std::pair{16, lang(3654)}}) {
        comparison->findChild<QPushButton*>(QString("Help_%1").arg(index))->click();
        EXPECT_TRUE(comparison->findChild<QWidget*>("HelpView")->isVisible());
        EXPECT_EQ(comparison->findChild<QPlainTextEdit*>("HelpViewText")->toPlainText().toStdString(), expected);
    }
    comparison->findChild<QPushButton*>("Help_3")->click();
    const std::string reference = comparison->findChild<QPlainTextEdit*>("HelpViewText")->toPlainText().toStdString();
    EXPECT_EQ(reference.rfind(lang(7116), 0), 0u);
    EXPECT_NE(reference.find(lang(7123)), std::string::npos);
    comparison->findChild<QPushButton*>("Help_8")->click();
    EXPECT_NE(comparison->findChild<QPlainTextEdit*>("HelpViewText")->toPlainText().toStdString().find(lang(7121)),
              std::string::npos);
    comparison->findChild<QPushButton*>("HelpViewCancel")->click();
    EXPECT_FALSE(comparison->findChild<QWidget*>("HelpView")->isVisible());
    const fs::path pdf2 = file("Lonsamhet.pdf");
    ui.scriptText(pdf2.string());
    comparison->print();
    ASSERT_TRUE(fs::exists(pdf2));
    comparison->findChild<QPushButton*>("Cancel")->click();
    if (!test::Have("pdftotext")) GTEST_SKIP() << "pdftotext not found";
    for (const fs::path& f : {pdf, pdf2}) {
        const std::string page = test::Shell("pdftotext -layout '" + f.string() + "' -");
        EXPECT_NE(page.find(settings->Language().Strings(740)), std::string::npos) << page;
    }
}

// The profitability item opens the modal comparison window; a take-over
// with a fuel-counted unit changes the central heat price and CostSame only
// when OK is pressed: Cancel leaves both and the stored comparison as they were.
TEST_F(Desk, TheComparisonItemOpensTheComparisonWindowAndOnlyOkStores) {
    click("MNUFile_new2");
    settings->EnergyCostHeat = 0.75f;
    settings->CostSame = 0;
    click("MNUMMcalc");
    QDialog* w = window->programWindow("MultiCalcyl");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    auto* invest = w->findChild<QLineEdit*>("InvestCost_1");
    invest->setText("25000");
    emit invest->returnPressed();
    w->findChild<QPushButton*>("SetData_0")->click();
    // The window's copy of the central heat price took the alternative's (1 kr/kWh).
    auto* comparison = qobject_cast<MultiCalcyl*>(w);
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->form().central.EnergyCostHeat, 1.0f);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/MultiCalcyl_MainWindow.png"));
    w->findChild<QPushButton*>("Cancel")->click();
    EXPECT_EQ(settings->EnergyCostHeat, 0.75f);
    EXPECT_EQ(settings->CostSame, 0);
    EXPECT_EQ(window->economyComparison().InvestCost(1), 1);  // the default
    QApplication::processEvents();

    click("MNUMMcalc");
    QDialog* again = window->programWindow("MultiCalcyl");
    ASSERT_NE(again, nullptr);
    auto* invest2 = again->findChild<QLineEdit*>("InvestCost_1");
    invest2->setText("25000");
    emit invest2->returnPressed();
    later();
    again->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(window->economyComparison().InvestCost(1), 25000);
    EXPECT_EQ(window->uiState().InputChanged, 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);
}

}  // namespace
}  // namespace kd7

namespace {

QString ShownTotalHeatText(MainWindow& w) {
    ResultWindow* r = w.resultWindow();
    const QLabel* total = r ? r->valueLabel(3, 2) : nullptr;
    return total ? total->text() : QString();
}

// Half a unit of the last digit the window shows: how far a shown figure may
// lie from the unrounded one.
double ShownRounding(MainWindow& w) {
    const QString t = ShownTotalHeatText(w);
    const qsizetype sep = std::max(t.lastIndexOf('.'), t.lastIndexOf(','));
    const int decimals = sep < 0 ? 0 : static_cast<int>(t.size() - sep - 1);
    return 0.5 * std::pow(10.0, -decimals) + 1e-6;
}

// The result window's total heat (kWh/m²) as it shows it.
double ShownTotalHeat(MainWindow& w) {
    QString t = ShownTotalHeatText(w);
    if (t.isEmpty()) return -1;
    t.replace(',', '.').remove(' ');
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : -1;
}

// The figures kd7calc prints for the project as it stands.
CalculationSummary SummaryOf(const KD7module& p) {
    return SummarizeCalculation({p.climate.tables, p.building, p.ventilation, p.supply, p.run, p.results}, "x");
}

double PrintedTotalHeat(const KD7module& p) {
    const CalculationSummary s = SummaryOf(p);
    const SummaryFigure* heating = s.Find("energy", "heating");
    const SummaryFigure* water = s.Find("energy", "hot_water");
    return heating && water ? heating->value + water->value : -1;
}

// The stacked bars the result window draws (the stored runs), 0 for none.
int ShownBars(MainWindow& w) {
    auto* view = w.resultWindow() ? w.resultWindow()->chartArea()->findChild<QChartView*>() : nullptr;
    if (!view || view->chart()->series().isEmpty()) return 0;
    auto* bars = qobject_cast<QStackedBarSeries*>(view->chart()->series().value(0));
    return bars && !bars->barSets().isEmpty() ? static_cast<int>(bars->barSets().front()->count()) : 0;
}

void ShotOf(QWidget& w, const std::string& name) {
    QDir().mkpath(QString(KD7_TEST_OUTPUT_DIR) + "/mainroad");
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/mainroad/" + QString::fromStdString(name)));
}

}  // namespace

// The main road: a new dwelling shows its results, the internal-heat editor
// opened from its menu item changes the lighting, OK recalculates and the
// result window follows; Undo brings back the figure and the title; the
// saved file holds the new input.
TEST_F(Desk, ANewDwellingShowsItsResultsAndTheInternalHeatEditorChangesThem) {
    window->resize(1200, 860);
    click("MNUFile_new2");
    ASSERT_NE(window->resultWindow(), nullptr);
    ASSERT_TRUE(window->resultWindow()->isVisible());
    const double before = ShownTotalHeat(*window);
    ASSERT_GT(before, 0);
    EXPECT_NEAR(before, PrintedTotalHeat(session->project()), ShownRounding(*window));
    const QString title = window->windowTitle();
    EXPECT_TRUE(title.contains("Ny bostad")) << title.toStdString();
    EXPECT_GT(ShownBars(*window), 0);  // the new project's run is stored and drawn
    ShotOf(*window, "1-new-dwelling.png");

    // The editor from its menu item, with its print button on.
    const auto& missing = window->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUBuilding_user"), missing.end());
    later();
    click("MNUBuilding_user");
    auto* editor = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->isVisible());
    EXPECT_TRUE(editor->findChild<QPushButton*>("skrivut")->isEnabled());
    const float lighting = session->project().loads.Lv_Load(1, 1, 1, 1, 1);

    // Cancel changes nothing.
    QLineEdit* summerDay = editor->findChild<QLineEdit*>("bvarde_0");
    ASSERT_NE(summerDay, nullptr);
    summerDay->setFocus();
    summerDay->selectAll();
    QTest::keyClicks(summerDay, "40");
    editor->findChild<QPushButton*>("cancel_knapp")->click();
    EXPECT_EQ(session->project().loads.Lv_Load(1, 1, 1, 1, 1), lighting);
    EXPECT_DOUBLE_EQ(ShownTotalHeat(*window), before);

    // More lighting all year: OK commits, marks the change and recalculates.
    click("MNUBuilding_user");
    editor = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
    ASSERT_NE(editor, nullptr);
    for (const char* box : {"bvarde_0", "bvarde_1", "bvarde_2", "bvarde_3"}) {
        QLineEdit* e = editor->findChild<QLineEdit*>(box);
        ASSERT_NE(e, nullptr) << box;
        if (!e->isVisible() || !e->isEnabled()) continue;
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, "8");
    }
    ShotOf(*editor, "2-internal-heat-editor.png");
    editor->findChild<QPushButton*>("OK_knapp")->click();
    EXPECT_FLOAT_EQ(session->project().loads.Lv_Load(1, 1, 1, 1, 1), 8.0f);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    const double after = ShownTotalHeat(*window);
    // The lamps heat the house: less heat is bought.
    EXPECT_LT(after, before - 1.0);
    EXPECT_NEAR(after, PrintedTotalHeat(session->project()), ShownRounding(*window));
    ShotOf(*window, "3-after-ok.png");

    // Saved, the file gives kd7calc the figure the window shows.
    ui.scriptText(file("Bostad.kd7").string());
    click("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(file("Bostad.kd7")));
    {
        const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
        const std::string cmd = "cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                bin.string() + "' '" + file("Bostad.kd7").string() + "' 2>&1";
        std::string printed;
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
        ASSERT_TRUE(p);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) printed.append(buf, n);
        auto figure = [&](const std::string& caption) {
            const auto at = printed.find(caption);
            return at == std::string::npos ? -1.0 : std::atof(printed.c_str() + at + caption.size());
        };
        const double heating = figure("Space heating (radiators and coils)");
        const double water = figure("Hot water");
        ASSERT_GE(heating, 0) << printed;
        ASSERT_GE(water, 0) << printed;
        EXPECT_NEAR(heating + water, after, ShownRounding(*window) + 0.1) << printed;
    }

    // Undo: the input, the figure and the title of the run before.
    later();
    ASSERT_TRUE(window->item("MnuBackUp_1")->isVisible());
    click("MnuBackUp_1");
    EXPECT_EQ(session->project().loads.Lv_Load(1, 1, 1, 1, 1), lighting);
    EXPECT_DOUBLE_EQ(ShownTotalHeat(*window), before);
    // Undo changes the values, never the file: the project stays the one
    // saved as Bostad.kd7, marked changed.
    EXPECT_TRUE(window->windowTitle().contains("Bostad.kd7")) << window->windowTitle().toStdString();
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    EXPECT_EQ(session->files().Ps_AktuelProjectFile, file("Bostad.kd7").string());
    ShotOf(*window, "4-undo.png");
}

// Save as, an edit, Undo and Save through the menu: the title names the new
// file all the way, the save writes it, and the earlier file keeps its bytes.
TEST_F(Desk, UndoAfterSaveAsSavesToTheNewFileAndLeavesTheEarlierOneWhole) {
    click("MNUFile_new1");
    ui.scriptText(file("a.kd7").string());
    click("MNUFile_save_as");
    ASSERT_TRUE(fs::exists(file("a.kd7")));
    const Bytes earlier = ReadFileBytes(file("a.kd7"));
    auto edit = [this](float volume) {
        later();
        session->project().building.Bv_VOLYM = volume;
        session->SetChangeTime();
        session->Calculate("Volym");
        window->MDIForm_Activate();
    };
    const float volume = session->project().building.Bv_VOLYM;
    edit(volume + 100);
    ui.scriptText(file("b.kd7").string());
    click("MNUFile_save_as");
    ASSERT_TRUE(window->windowTitle().contains("b.kd7"));
    edit(volume + 200);
    ASSERT_TRUE(window->item("MnuBackUp_1")->isVisible());
    later();
    click("MnuBackUp_1");
    EXPECT_EQ(session->project().building.Bv_VOLYM, volume + 100);
    const QString title = window->windowTitle();
    EXPECT_TRUE(title.contains("b.kd7")) << title.toStdString();
    EXPECT_FALSE(title.contains("a.kd7")) << title.toStdString();
    click("MNUFile_save");
    EXPECT_FALSE(window->windowTitle().endsWith(" *"));
    EXPECT_EQ(ReadFileBytes(file("a.kd7")), earlier);
    KD7module back;
    ProjectFileContext pctx{*settings, ui, {}, nullptr, nullptr, file("b.kd7").string(), &session->editing()};
    ReadProjectBody(ReadFileBytes(file("b.kd7")), back, pctx);
    EXPECT_EQ(back.building.Bv_VOLYM, volume + 100);
}

// A new project of another kind starts an undo of its own: the earlier
// project's input is never offered under the new one's name.
TEST_F(Desk, UndoNeverBringsBackTheProjectANewOneReplaced) {
    click("MNUFile_new1");
    later();
    click("MNUFile_new2");
    window->MDIForm_Activate();
    ASSERT_TRUE(window->windowTitle().contains("Ny bostad"));
    EXPECT_FALSE(window->item("MnuBackUp_1")->isVisible());
    const float volume = session->project().building.Bv_VOLYM;
    later();
    session->project().building.Bv_VOLYM = volume + 50;
    session->SetChangeTime();
    session->Calculate("Volym");
    window->MDIForm_Activate();
    ASSERT_TRUE(window->item("MnuBackUp_1")->isVisible());
    later();
    click("MnuBackUp_1");
    EXPECT_EQ(session->project().building.Bv_VOLYM, volume);
    EXPECT_TRUE(window->windowTitle().contains("Ny bostad")) << window->windowTitle().toStdString();
}

// The horizon window from its menu item: Cancel leaves the project and
// its runs alone, OK calculates anew (a second run copy appears).
TEST_F(Desk, TheHorizonWindowOpensFromItsMenuItemAndOkRecalculates) {
    click("MNUFile_new2");
    session->project().envelope.BuildingHorizon.HorizonType = 5;  // a detailed horizon: the editor
    window->MDIForm_Activate();
    ASSERT_FALSE(window->item("MnuBackUp_1")->isVisible());  // one run so far
    const auto& missing = window->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUEdit_sun"), missing.end());
    later();
    click("MNUEdit_sun");
    QDialog* w = window->programWindow("HorizontalShading");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());
    // Beside the main window, which stays usable.
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    EXPECT_FALSE(w->isModal());
    ShotOf(*w, "horizon.png");
    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    window->MDIForm_Activate();
    EXPECT_FALSE(window->item("MnuBackUp_1")->isVisible());

    later();
    click("MNUEdit_sun");
    w = window->programWindow("HorizontalShading");
    ASSERT_NE(w, nullptr);
    const float before = ShownTotalHeat(*window);
    w->findChild<QPushButton*>("ok")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(window->item("MnuBackUp_1")->isVisible());  // the OK's run
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(window->windowTitle().endsWith(" *"));
    // The horizon as it came (none) changes no figure.
    EXPECT_DOUBLE_EQ(ShownTotalHeat(*window), before);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();

    // Another project closes an open horizon window first: its working copy
    // belongs to the project it opened with and never reaches the new one.
    for (const int type : {5, 1}) {
        SCOPED_TRACE(type);
        session->project().envelope.BuildingHorizon.HorizonType = static_cast<std::int16_t>(type);
        click("MNUEdit_sun");
        const char* name = type == 1 ? "HorizontalShadingW1" : "HorizontalShading";
        QPointer<QDialog> open = window->programWindow(name);
        ASSERT_FALSE(open.isNull());
        EXPECT_EQ(open->windowModality(), Qt::NonModal);
        if (session->Changed()) ui.scriptAnswer(AnswerNo);  // the changed project is not saved
        click("MNUFile_new2");
        QCoreApplication::processEvents();
        EXPECT_TRUE(open.isNull() || !open->isVisible());
        EXPECT_EQ(window->programWindow(name), nullptr);
    }
}

// "Ta bort detaljerad horisont" asks first: No keeps the detailed horizon
// and the project as they were; Yes leaves the simple horizon (an empty
// one), marks the project changed, calculates and hides the item.
TEST_F(Desk, RemovingTheDetailedHorizonAsksThenGoesBackToTheSimpleOne) {
    click("MNUFile_new2");
    window->MDIForm_Activate();
    const auto& missing = window->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUEdit_sunDelete"), missing.end());
    EXPECT_FALSE(window->item("MNUEdit_sunDelete")->isVisible());  // a new dwelling has no detailed horizon
    ShadingFactor& horizon = session->project().envelope.BuildingHorizon;
    horizon.HorizonActive = 1;
    horizon.HorizonName = "Berg i väster";
    const ShadingFactor detailed = [&] {
        ShadingFactor copy;
        copy.CopyOf(horizon);
        return copy;
    }();
    ASSERT_TRUE(session->SaveAsFile(file("Berg.kd7")));  // the detailed horizon stored
    ASSERT_FALSE(session->Changed());
    window->MDIForm_Activate();
    ASSERT_TRUE(window->item("MNUEdit_sunDelete")->isVisible());
    later();
    // The question in the chosen language; No in either leaves everything.
    const auto catalogue = Catalogue();
    for (const char* lang : {"english.cod", "svenska.cod"}) {
        SCOPED_TRACE(lang);
        language = lang;
        window->SetLanguageTexts();
        const auto& [swedish, english] = catalogue.at(15067);
        ui.scriptAnswer(AnswerNo);
        click("MNUEdit_sunDelete");
        ASSERT_FALSE(ui.said().empty());
        EXPECT_EQ(ui.said().back().text, language == "svenska.cod" ? swedish : english);
        EXPECT_TRUE(horizon == detailed);
        EXPECT_FALSE(session->Changed());
    }

    ui.scriptAnswer(AnswerYes);
    click("MNUEdit_sunDelete");
    ShadingFactor simple;
    simple.reset(texts->Strings(7594));
    EXPECT_TRUE(horizon == simple);
    EXPECT_EQ(horizon.HorizonActive, 0);
    EXPECT_TRUE(session->Changed());
    window->MDIForm_Activate();
    EXPECT_TRUE(window->item("MnuBackUp_1")->isVisible());  // the removal's run
    EXPECT_FALSE(window->item("MNUEdit_sunDelete")->isVisible());
}

namespace {

// Every version-like figure of a text ("1.2.3", "1:2:3", "2017.1.0").
std::vector<std::string> VersionsIn(const QString& text) {
    std::vector<std::string> out;
    QRegularExpression re("\\d+[.:]\\d+[.:]\\d+");
    for (auto it = re.globalMatch(text); it.hasNext();) out.push_back(it.next().captured().toStdString());
    return out;
}

}  // namespace

// The start window, the status bar, the about box, the update check and
// kd7calc all show the build's one version in one form; the start window
// shows no step trace.
TEST_F(Desk, EveryPlaceShowsTheOneVersion) {
    NoBrowser browser;
    std::vector<std::pair<std::string, QString>> places;
    StartWindow start;
    places.emplace_back("start window", start.versionText());
    places.emplace_back("status bar", window->statusBar()->currentMessage());
    Present_about_2017 about(*settings, texts.get(), &browser, "");
    places.emplace_back("about box", about.Versionstext->text());
    UpdateCheckServices us;
    us.texts = texts.get();
    us.browser = &browser;
    CheckUpdate check(us);
    places.emplace_back("update check", check.ProgramVersion->text());
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    ASSERT_TRUE(fs::exists(bin)) << bin;
    std::string printed;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("'" + bin.string() + "' --version").c_str(), "r"), pclose);
        ASSERT_TRUE(p);
        char buf[256];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) printed.append(buf, n);
    }
    places.emplace_back("kd7calc --version", QString::fromStdString(printed));
    for (const auto& [where, text] : places) {
        EXPECT_EQ(VersionsIn(text), std::vector<std::string>{kProgramVersion}) << where << ": " << text.toStdString();
        EXPECT_TRUE(text.contains(kProgramVersion)) << where;
    }
    EXPECT_EQ(std::string(kProgramVersion), KD7_VERSION);  // the build's project version

    // The start's steps are not shown.
    start.stepCaption("Start step III:6339");
    start.show();
    for (QLabel* l : start.findChildren<QLabel*>())
        EXPECT_FALSE(l->isVisible() && l->text().contains("III:")) << l->objectName().toStdString();
    EXPECT_EQ(start.lastStep(), "Start step III:6339");
}

namespace {

// What one menu item did when it was triggered.
struct ItemEffect {
    bool opened = false;  // a window or dialog showed (and was closed again)
    bool acted = false;   // the user was asked or told, or the window changed
};

// The schedule editor from the internal-heat editor's schedule buttons: the
// lighting switched off two hours earlier, OK, and the recalculated lighting
// energy of the year falls by those hours times the power.
TEST_F(Desk, AScheduleFromTheInternalHeatEditorChangesTheLightingEnergy) {
    click("MNUFile_new2");
    const auto lightingEnergy = [this] {
        const CalculationSummary summary = SummaryOf(session->project());
        const SummaryFigure* f = summary.Find("balance_items", "lighting");
        return f ? f->value : -1.0;
    };
    const auto editSchedule = [this](RoomTypeLoadWindow& editor, const char* button, bool ok) {
        editor.findChild<QPushButton*>(button)->click();
        auto* w = editor.findChild<ScheduleEditorWindow*>("ScheduleEditorWindow");
        ASSERT_NE(w, nullptr);
        auto* time = w->findChild<QLineEdit*>("Tid");
        auto* value = w->findChild<QLineEdit*>("Varde");
        time->setText("16:00");
        value->setText("0");
        w->findChild<QPushButton*>("LaggTill")->click();
        w->findChild<QPushButton*>(ok ? "OK_knapp" : "cancel_knapp")->click();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };

    // Lighting 8 W/m² in the day part (08-18) and none at night, all year.
    later();
    click("MNUBuilding_user");
    auto* editor = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
    ASSERT_NE(editor, nullptr);
    for (const char* box : {"bvarde_0", "bvarde_1", "bvarde_2", "bvarde_3"}) {
        QLineEdit* e = editor->findChild<QLineEdit*>(box);
        e->setText(box == std::string("bvarde_0") || box == std::string("bvarde_2") ? "8" : "0");
    }
    editor->findChild<QPushButton*>("OK_knapp")->click();
    const double tenHours = lightingEnergy();
    ASSERT_GT(tenHours, 0);
    // Hand calculation: 8 W/m² x 10 h x 365 days = 29.2 kWh/m².
    EXPECT_NEAR(tenHours, 8.0 * 10 * 365 / 1000, 0.3);

    // Cancel in the schedule editor, then in the internal-heat editor: the
    // saved file stays byte for byte.
    ui.scriptText(file("Lampor.kd7").string());
    click("MNUFile_save_as");
    const std::string saved = ReadFileText(file("Lampor.kd7"));
    later();
    click("MNUBuilding_user");
    editor = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
    ASSERT_NE(editor, nullptr);
    editSchedule(*editor, "tid_0", false);
    EXPECT_EQ(editor->findChild<QLineEdit*>("bvarde_0")->text(), "8");
    editor->findChild<QPushButton*>("cancel_knapp")->click();
    click("MNUFile_save");
    EXPECT_EQ(ReadFileText(file("Lampor.kd7")), saved);

    // Off at 16:00 in summer and winter: 8 of the 10 day-part hours.
    later();
    click("MNUBuilding_user");
    editor = qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user"));
    ASSERT_NE(editor, nullptr);
    editor->findChild<QCheckBox*>("vbel_0")->click();  // summer and winter apart
    editSchedule(*editor, "tid_0", true);
    editSchedule(*editor, "tid_1", true);
    EXPECT_DOUBLE_EQ(editor->findChild<QLineEdit*>("bvarde_0")->text().replace(',', '.').toDouble(), 6.4);
    editor->findChild<QPushButton*>("OK_knapp")->click();
    // 2 h less each day at 8 W/m²: 5.84 kWh/m² less over the year.
    EXPECT_NEAR(tenHours - lightingEnergy(), 8.0 * 2 * 365 / 1000, 0.1);
    EXPECT_NEAR(lightingEnergy() / tenHours, 0.8, 0.005);
}

TEST_F(Desk, EachInternalHeatEditorSwitchesToTheOther) {
    click("MNUFile_new2");
    click("MNUBuilding_user");
    ASSERT_NE(qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user")), nullptr);
    // "Använd avancerad meny": the room-type editor closes, the per-zone one opens.
    window->programWindow("user")->findChild<QPushButton*>("UseAdvanceMenu")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->programWindow("user"), nullptr);
    auto* zones = qobject_cast<user_2017*>(window->programWindow("user_2017"));
    ASSERT_NE(zones, nullptr);
    EXPECT_TRUE(zones->isVisible());
    // The menu item now opens the per-zone editor.
    click("MNUBuilding_user");
    EXPECT_EQ(window->programWindow("user"), nullptr);
    EXPECT_EQ(window->programWindow("user_2017"), zones);
    // OK hands the zones' set back and marks the change.
    ui.scriptText(file("Zoner.kd7").string());
    click("MNUFile_save_as");
    ASSERT_FALSE(session->Changed());
    zones->findChild<QPushButton*>("ok")->click();
    EXPECT_TRUE(session->Changed());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // And back to the room-type editor.
    click("MNUBuilding_user");
    window->programWindow("user_2017")->findChild<QPushButton*>("MNU_2016")->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->programWindow("user_2017"), nullptr);
    EXPECT_NE(qobject_cast<RoomTypeLoadWindow*>(window->programWindow("user")), nullptr);
}

TEST_F(Desk, TheInteriorMassCurveOpensFromItsItemAndChangesNothing) {
    click("MNUFile_new2");
    ui.scriptText(file("Massa.kd7").string());
    click("MNUFile_save_as");
    const std::string before = ReadFileText(file("Massa.kd7"));
    ASSERT_TRUE(window->item("MNU_tyngd")->isVisible());
    click("MNU_tyngd");
    auto* w = qobject_cast<BerInreTyngd*>(window->programWindow("BerInreTyngd"));
    ASSERT_NE(w, nullptr);
    w->findChild<QLineEdit*>("kurvfaktor")->setText("0,2");
    ASSERT_FALSE(w->picture()->pixmap().isNull());
    // The curve is drawn in red over the white picture.
    const QImage img = w->picture()->pixmap().toImage();
    bool red = false;
    for (int y = 0; y < img.height() && !red; ++y)
        for (int x = 0; x < img.width() && !red; ++x) red = img.pixelColor(x, y) == QColor(Qt::red);
    EXPECT_TRUE(red);
    w->findChild<QPushButton*>("OK")->click();
    EXPECT_FALSE(session->Changed());
    ui.scriptText(file("Massa.kd7").string());
    click("MNUFile_save_as");
    EXPECT_EQ(ReadFileText(file("Massa.kd7")), before);
}

}  // namespace

// Every item of the main window, in both languages: an enabled item opens a
// window or dialog (closed again) or runs its command; a disabled one says
// why on its tooltip.
TEST_F(Desk, EveryMenuItemDoesSomethingOrSaysWhyNot) {
    for (const char* lang : {"svenska.cod", "english.cod"}) {
        SCOPED_TRACE(lang);
        language = lang;
        loadLanguage();
        window->SetLanguageTexts();
        later();
        click("MNUFile_new2");
        const std::string notAvailable = texts->Strings(6281);
        ASSERT_FALSE(notAvailable.empty());
        int enabledSeen = 0, disabledSeen = 0;
        for (const MenuItemSpec& m : MenuTree()) {
            if (m.count > 0 || window->menu(m.name)) continue;
            const std::string name = m.name;
            if (name == "MNUEdit_exit") continue;  // ends the program: the quit tests have it
            // With a calculator installed the item starts it beside the program
            // and says nothing; the test would leave it running. Its start and
            // its word when none is installed are the tool items' tests'.
            if (name == "MNUCalc" && test::CalculatorInstalled()) continue;
            // The Edit items act on the focused control (the EditMenu tests).
            if (name == "MNUEdit_copy" || name == "MNUEdit_cut" || name == "MNUEdit_paste" || name == "MNUEdit_clear")
                continue;
            QAction* a = window->item(name);
            ASSERT_NE(a, nullptr) << name;
            if (!a->isVisible()) continue;  // not in the menu: nothing to reach
            if (!a->isEnabled()) {
                ++disabledSeen;
                EXPECT_FALSE(a->toolTip().isEmpty() || a->toolTip() == a->text().remove('&'))
                    << name << " is disabled without a reason";
                const auto& missing = window->missingItems();
                if (std::find(missing.begin(), missing.end(), name) != missing.end()) {
                    EXPECT_EQ(a->toolTip().toStdString(), notAvailable) << name;
                }
                continue;
            }
            ++enabledSeen;
            ItemEffect effect;
            std::set<QWidget*> shownBefore;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) shownBefore.insert(w);
            const std::size_t saidBefore = ui.said().size();
            const QString titleBefore = window->windowTitle();
            const bool checkedBefore = a->isChecked();
            const int resultSubs = window->findChildren<QMdiSubWindow*>().size();
            int refreshed = 0;
            QMetaObject::Connection spy;
            if (window->resultWindow())
                spy = QObject::connect(window->resultWindow(), &ResultWindow::refreshed, [&] { ++refreshed; });
            // A blocking message box is closed as soon as it shows.
            QTimer closer;
            closer.setInterval(20);
            QObject::connect(&closer, &QTimer::timeout, [&] {
                if (QWidget* modal = QApplication::activeModalWidget()) {
                    effect.opened = true;
                    modal->close();
                }
            });
            closer.start();
            ui.scriptCancel();  // a file or text question is cancelled
            a->trigger();
            QCoreApplication::processEvents();
            closer.stop();
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !shownBefore.count(w)) {
                    effect.opened = true;
                    w->close();
                }
            QCoreApplication::processEvents();
            effect.acted = ui.said().size() > saidBefore || window->windowTitle() != titleBefore ||
                           a->isChecked() != checkedBefore ||
                           window->findChildren<QMdiSubWindow*>().size() != resultSubs || refreshed > 0;
            QObject::disconnect(spy);
            EXPECT_TRUE(effect.opened || effect.acted) << name << " is enabled and did nothing";
            ui.clear();
            // Leave the window as it was for the next item.
            if (a->isCheckable() && a->isChecked() != checkedBefore) a->trigger();
            if (!window->isVisible()) window->show();
        }
        EXPECT_GT(enabledSeen, 10);
        // Items not built are left out; the ones designed off stay and say why.
        EXPECT_GT(disabledSeen, 0);
    }
}

// Where the main window opens: a place whose top left lies on no screen is
// not used; the window is big enough for its menus and the result window as
// far as the screen allows, and stays inside the screen.
TEST(MainWindowPlace, OnTheScreenAndBigEnough) {
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize least(std::min(1024, avail.width()), std::min(720, avail.height()));
    struct Case {
        const char* what;
        QRect stored;
        bool keepsPlace;
    } cases[] = {
        {"the first start's frame above the top", QRect(6, -14, 666, 466), false},
        {"a screen since removed", QRect(-5000, 3000, 1100, 800), false},
        {"a place where it fits",
         QRect(avail.topLeft() + QPoint((avail.width() - least.width()) / 2, (avail.height() - least.height()) / 2),
               least),
         true},
    };
    for (const Case& c : cases) {
        const QRect g = PlaceOnScreen(c.stored);
        EXPECT_TRUE(avail.contains(g)) << c.what;
        EXPECT_GE(g.width(), least.width()) << c.what;
        EXPECT_GE(g.height(), least.height()) << c.what;
        if (c.keepsPlace) EXPECT_EQ(g.topLeft(), c.stored.topLeft()) << c.what;
        else EXPECT_TRUE(avail.contains(g.topLeft())) << c.what;
    }
}

// The main window of a first start opens with its frame on the screen, and
// the place it stores brings it back to the same place.
TEST_F(Desk, TheMainWindowOpensOnTheScreen) {
    settings->Grunden_Top = -14 * 15;
    settings->Grunden_Left = 6 * 15;
    settings->Grunden_Width = 666 * 15;
    settings->Grunden_Height = 466 * 15;
    MainWindowServices w;
    w.session = session.get();
    w.settings = settings.get();
    w.texts = texts.get();
    MainWindow main(w);
    main.show();
    QCoreApplication::processEvents();
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_GE(main.frameGeometry().top(), avail.top());
    EXPECT_GE(main.width(), std::min(1024, avail.width()));
    const QPoint at = main.pos();
    // Showing stored the place (as moving and resizing do).
    MainWindow again(w);
    EXPECT_EQ(again.pos(), at);
}

// A first start (no place stored) fills the screen's free area less the
// frame's room, from its top left, and is never smaller than the menus and
// the result window need where the screen has the room.
TEST(MainWindowPlace, AFirstStartTakesTheScreensRoom) {
    struct Case {
        const char* what;
        QRect available;
        QRect place;
    } cases[] = {
        // 1366 - 16 = 1350, 768 - 40 = 728.
        {"a small laptop", QRect(0, 0, 1366, 768), QRect(0, 0, 1350, 728)},
        // A task bar at the top: 1920 - 16, 1040 - 40.
        {"a desktop screen under a task bar", QRect(0, 40, 1920, 1040), QRect(0, 40, 1904, 1000)},
        // 1040 - 16 = 1024 and 760 - 40 = 720: exactly the least.
        {"just the least", QRect(0, 0, 1040, 760), QRect(0, 0, 1024, 720)},
        // Smaller than the least: the screen, no more.
        {"a screen below the least", QRect(0, 0, 800, 600), QRect(0, 0, 800, 600)},
    };
    for (const Case& c : cases) EXPECT_EQ(FirstStartPlace(c.available), c.place) << c.what;
}

// New settings open the main window over most of the screen; a place stored
// by a start (even where it equals another) brings back that place.
TEST_F(Desk, AFirstStartFillsTheScreenAndTheNextOpensWhereTheLastLeftIt) {
    // New settings (the fixture's own window has stored its place).
    settings->Grunden_Top = ProgramSettings::kUnstoredTop;
    settings->Grunden_Left = ProgramSettings::kUnstoredLeft;
    settings->Grunden_Height = ProgramSettings::kUnstoredHeight;
    settings->Grunden_Width = ProgramSettings::kUnstoredWidth;
    settings->Grunden_WindowState = 0;
    ASSERT_TRUE(settings->MainPlaceUnstored());
    const QRect avail = QGuiApplication::primaryScreen()->availableGeometry();
    MainWindowServices w;
    w.session = session.get();
    w.settings = settings.get();
    w.texts = texts.get();
    {
        MainWindow first(w);
        EXPECT_EQ(first.size(), FirstStartPlace(avail).size());
        EXPECT_EQ(first.pos(), avail.topLeft());
        first.show();
        QCoreApplication::processEvents();
        // The user makes it smaller and moves it: the window stores its place.
        first.resize(1024, 720);
        first.move(avail.topLeft() + QPoint(3, 5));
        QCoreApplication::processEvents();
    }
    EXPECT_FALSE(settings->MainPlaceUnstored());
    MainWindow again(w);
    EXPECT_EQ(again.size(), QSize(1024, 720).boundedTo(avail.size()));
    EXPECT_EQ(again.pos(), PlaceOnScreen(QRect(avail.topLeft() + QPoint(3, 5), QSize(1024, 720))).topLeft());
}

// The Help item of the manual is there only with an installed manual, and
// opens the manual of the chosen language with the desktop's program: the
// installed one beside the program's data, else the one of the build tree
// beside the executable, else the English one; names ignore case (an older
// install wrote "kd7_manual.PDF").
TEST_F(Desk, TheManualItemOpensTheManualOfTheChosenLanguage) {
    window->MDIForm_Activate();
    EXPECT_FALSE(window->item("MNUManual")->isVisible());
    const fs::path program = PathFromStored(settings->ProgramDir);
    const fs::path buildTree = tmp.path() / "build" / "bin";
    const struct {
        const char* cod;
        std::vector<fs::path> present;
        fs::path opened;
    } cases[] = {
        {"svenska.cod", {program / "kd7_manual.pdf", program / "kd7_manual_sv.pdf"}, program / "kd7_manual_sv.pdf"},
        {"english.cod", {program / "kd7_manual.pdf", program / "kd7_manual_sv.pdf"}, program / "kd7_manual.pdf"},
        {"svenska.cod", {program / "kd7_manual.pdf"}, program / "kd7_manual.pdf"},
        {"english.cod", {program / "kd7_manual.PDF"}, program / "kd7_manual.PDF"},
        {"svenska.cod", {buildTree / "kd7_manual.pdf", buildTree / "kd7_manual_sv.pdf"},
         buildTree / "kd7_manual_sv.pdf"},
        {"english.cod", {program / "kd7_manual.pdf", buildTree / "kd7_manual.pdf"}, program / "kd7_manual.pdf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cod + (" " + c.opened.string()));
        fs::remove_all(buildTree);
        for (const auto& old : fs::directory_iterator(program))
            if (old.path().filename().string().starts_with("kd7_manual")) fs::remove(old.path());
        fs::create_directories(buildTree);
        for (const auto& f : c.present) WriteFileAtomic(f, std::string("%PDF-1.4"));
        language = c.cod;
        loadLanguage();
        std::vector<std::string> opened;
        MainWindowServices w;
        w.session = session.get();
        w.settings = settings.get();
        w.texts = texts.get();
        w.manualFolders = {buildTree};
        w.openWithDesktop = [&](const std::string& f) {
            opened.push_back(f);
            return true;
        };
        MainWindow main(w);
        ASSERT_TRUE(main.item("MNUManual")->isVisible());
        ASSERT_TRUE(main.item("MNUManual")->isEnabled());
        main.item("MNUManual")->trigger();
        EXPECT_EQ(opened, std::vector<std::string>{c.opened.string()});
        EXPECT_TRUE(ui.messages().empty());
    }
}

// A manual that goes while the program runs, or a viewer that cannot be
// started, is told in the program's words; no folder of the machine is named.
TEST_F(Desk, AManualThatCannotBeOpenedIsToldWithoutAPath) {
    const fs::path manual = PathFromStored(settings->ProgramDir) / "kd7_manual_sv.pdf";
    const struct {
        bool removed;
        bool opens;
        std::vector<std::string> said;
    } cases[] = {
        {true, true, {"Ingen manual är installerad."}},
        {false, false,
         {"Programmet kunde inte startas.\nKontrollera att programmet är installerat\noch att filen finns."}},
    };
    for (const auto& c : cases) {
        WriteFileAtomic(manual, std::string("%PDF-1.4"));
        std::vector<std::string> opened;
        MainWindowServices w;
        w.session = session.get();
        w.settings = settings.get();
        w.texts = texts.get();
        w.openWithDesktop = [&](const std::string& f) {
            opened.push_back(f);
            return c.opens;
        };
        MainWindow main(w);
        ASSERT_TRUE(main.item("MNUManual")->isVisible());
        if (c.removed) fs::remove(manual);
        ui.clear();
        main.item("MNUManual")->trigger();
        EXPECT_EQ(opened.size(), c.removed ? 0u : 1u);
        EXPECT_EQ(ui.messages(), c.said);
        for (const auto& m : ui.messages()) EXPECT_EQ(m.find('/'), std::string::npos) << m;
    }
}

// A file that is no project is refused in the chosen language, the whole
// message in one language.
TEST_F(Desk, ARefusedFileIsToldInTheChosenLanguage) {
    {
        std::ofstream out(file("junk.kd7"), std::ios::binary);
        out << "this is not a project";
    }
    const struct {
        const char* cod;
        std::string said;
    } cases[] = {{"english.cod", "Cannot read " + file("junk.kd7").string() + " as a KD7 project file!"},
                 {"svenska.cod", "Kan ej tolka " + file("junk.kd7").string() + " som en KD7 projektfil!"}};
    for (const auto& c : cases) {
        language = c.cod;
        loadLanguage();
        window->SetLanguageTexts();
        ui.clear();
        EXPECT_FALSE(session->OpenFile(file("junk.kd7"), false));
        EXPECT_TRUE(ui.saidContaining(c.said)) << c.cod << ": " << (ui.messages().empty() ? "" : ui.messages().front());
    }
}
