#include "climate/BuiltInClimates.h"
#include "climate/LoadClimateBySite.h"
#include "session/ProjectSession.h"
#include "files/RunBackup.h"
#include "platform/AtomicFile.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/gui/QtUserDialogs.h"
#include "settings/ProgramSettings.h"
#include "settings/SettingsEnvironment.h"
#include "ui/LanguageTable.h"
#include "ui/MainWindow.h"
#include "ui/MenuTree.h"
#include "ui/UpdateCheck.h"
#include "platform/WebBrowser.h"

#include <QLabel>
#include <QTimer>
#include "base/NumberFormats.h"
#include "output/CalculationSummary.h"

#include <TempDir.h>

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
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
            if (sv && m.text >= 6100) EXPECT_EQ(swedish, m.design) << m.name;
        }
    }
    EXPECT_GE(items / 2, 190u);
    // Shortcut keys and design states.
    EXPECT_EQ(window->item("MNUPrint")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(window->item("MNUBatch")->shortcut(), QKeySequence("F9"));
    EXPECT_FALSE(window->item("MNUEdit")->isVisible());
    EXPECT_TRUE(window->item("MNUShowHelpTable")->isChecked());
    EXPECT_FALSE(window->item("MNUHelp_ShowEnergy")->isEnabled());
    // A command whose window is not built is present and disabled.
    EXPECT_FALSE(window->item("MNUQtvv")->isEnabled());
    EXPECT_TRUE(window->item("MNUFile_save")->isEnabled());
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
    // A new project from each default set; the next one asks about the unsaved one.
    std::vector<Bytes> made;
    for (int kind = 1; kind <= 3; ++kind) {
        if (kind > 1) ui.scriptAnswer(AnswerNo);
        click("MNUFile_new" + std::to_string(kind));
        EXPECT_TRUE(session->Changed());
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
    QTimer::singleShot(0, window.get(), [&] {
        checked = true;
        offDuring = !window->item("MNUPrint")->isEnabled() && window->printJobRunning();
    });
    const fs::path pdf = file("Bostad.pdf");
    ui.scriptText(pdf.string());
    click("MNUPrint");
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
    bool onItsLine = false;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find("Design heating power") != std::string::npos && line.find(value) != std::string::npos &&
            line.find("[W/m2]") != std::string::npos)
            onItsLine = true;
    EXPECT_TRUE(onItsLine) << value << "\n" << text;
    // Kept for a look at the page.
    fs::create_directories(fs::path(KD7_TEST_OUTPUT_DIR) / "print");
    fs::copy_file(pdf, fs::path(KD7_TEST_OUTPUT_DIR) / "print" / "results-page.pdf",
                  fs::copy_options::overwrite_existing);
    // Cancelling the file choice prints nothing.
    fs::remove(pdf);
    ui.scriptCancel();
    click("MNUPrint");
    EXPECT_FALSE(fs::exists(pdf));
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
    // Closing, Yes and a failing save: the program stays open.
    ui.scriptAnswer(AnswerYes);
    EXPECT_FALSE(window->close());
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
