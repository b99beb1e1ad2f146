// The program tools as a user reaches them in the desktop program: the
// developer launcher (only with the developer setting), its commands and its
// file join; the project search over files of several layouts, never
// touching the open project; the climate-folder locator; the spreadsheet
// import from its menu item; the language-file tool on a right-button press.
#include "files/ProjectDump.h"
#include "files/ProjectFile.h"
#include "platform/AtomicFile.h"
#include "platform/BinaryIO.h"
#include "platform/Folders.h"
#include "platform/XlsxWorkbook.h"
#include "session/ExcelImport.h"
#include "print/PrintChoice.h"
#include "settings/folders/Adress.h"
#include "settings/language/Language.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/program/Formhandler.h"
#include "ui/files/ImportExcelData.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/files/ProjectSearchWindow.h"
#include "ui/program/TestFunctionForm.h"
#include "climate/gui/sun/HourRadiationWindow.h"
#include "results/gui/ResultWindow.h"

#include "../climate/SvebyTestFiles.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>

#include <DesktopFixture.h>
#include <WindowHands.h>
#include <LanguageFiles.h>
#include <WindowTexts.h>
#include <ShellCommand.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

using test::Shot;

template <typename T>
T* Child(QWidget* w, const char* name) {
    T* c = w ? w->findChild<T*>(name) : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return c;
}

// The desktop program over a data folder with a standard year for Lund;
// `developer` is the developer setting when the main window starts.
struct ProgramTools : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    fs::path data = tmp.path() / "program";

    void start(bool developer) {
        fs::copy(fs::path(KD7_SOURCE_DIR) / "data", data, fs::copy_options::recursive);
        const fs::path sveby = data / "climate" / "Sveby16";
        fs::create_directories(sveby);
        WriteFileAtomic(sveby / "57401 Malmo.clm", test::ReferenceClimateFile(data));
        WriteFileAtomic(sveby / "Lund2016.csv", test::SvebyHourFileText(test::SquareDay));
        HeadlessOptions o = test::QuietOptions();
        o.dataDir = data;
        o.dialogs = &ui;
        o.workDir = tmp.path() / "work";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, 0));
        ProgramSettings& settings = session->services().settings;
        settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer", developer ? 1 : 0);
        texts = std::make_unique<LanguageTable>(settings.Language());
        MainWindowServices s;
        s.session = session.get();
        s.settings = &settings;
        s.texts = texts.get();
        s.dialogs = &ui;
        s.dataFolder = tmp.path() / "data";
        main = std::make_unique<MainWindow>(s);
        main->show();
    }
    TestFunctionForm* launcher() {
        QAction* a = main->item("MNU_TESTNEW");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        a->trigger();
        return qobject_cast<TestFunctionForm*>(main->programWindow("TestFunctionForm"));
    }
    std::string dump() const {
        const KD7module& p = session->project();
        return GlobalsDumpText(p, DumpContext{}) + p.climate.tables.MyClimate.mvarSiteName +
               std::to_string(p.climate.tables.Kl_SvebyNr) + p.record.Bs_beskriv(0);
    }
};

TEST_F(ProgramTools, TheLauncherIsAbsentWithoutTheDeveloperSetting) {
    start(false);
    QAction* a = main->item("MNU_TESTNEW");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible());
}

// The hidden bar item "Skriv indata till fil" writes the input listing,
// prfil.txt, into the user's data folder and changes nothing.
TEST_F(ProgramTools, TheHiddenDumpItemWritesTheInputListingToTheDataFolder) {
    start(false);
    QAction* a = main->item("MNUPrinta");
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->isVisible());  // hidden by design
    const auto& missing = main->missingItems();
    EXPECT_EQ(std::find(missing.begin(), missing.end(), "MNUPrinta"), missing.end());
    const fs::path file = tmp.path() / "data" / "prfil.txt";
    fs::create_directories(file.parent_path());
    ASSERT_FALSE(fs::exists(file));
    const std::string before = dump();
    a->setEnabled(true);  // the start's menu lock holds the bar items
    a->trigger();
    ASSERT_TRUE(fs::exists(file));
    std::vector<std::string> lines;
    {
        std::istringstream in(ReadFileText(file));
        for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    }
    ASSERT_GT(lines.size(), 100u);
    EXPECT_EQ(lines.front().rfind("v= ", 0), 0u) << lines.front();
    EXPECT_EQ(lines.back(), lines.front());
    EXPECT_EQ(lines[1].rfind("Ps_AktuelProjectFile =", 0), 0u) << lines[1];
    EXPECT_EQ(dump(), before);
    EXPECT_FALSE(session->Changed());
}

TEST_F(ProgramTools, TheLaunchersCommandsOpenTheirWindowsOrSayTheyAreNotBuilt) {
    start(true);
    TestFunctionForm* l = launcher();
    ASSERT_NE(l, nullptr);
    Shot(*l, "TestFunctionForm.png");
    // Captions: a leading number shows its language text, the command stays the design caption.
    EXPECT_EQ(Child<QPushButton>(l, "Meny_21")->text().toStdString(), texts->Strings(3545));
    EXPECT_EQ(l->command(21), "3545");
    EXPECT_EQ(Child<QPushButton>(l, "Meny_0")->text(), "Control batch");
    EXPECT_EQ(Child<QPushButton>(l, "Meny_16")->text(), "Exit");
    EXPECT_EQ(l->command(27), "76");
    EXPECT_EQ(l->command(28), "76");
    EXPECT_EQ(l->command(22), "103");
    EXPECT_EQ(Child<QPushButton>(l, "Meny_22")->text().toStdString(), texts->Strings(103));
    EXPECT_EQ(l->command(5), "5103");
    EXPECT_EQ(Child<QPushButton>(l, "Meny_5")->text().toStdString(), texts->Strings(5103));
    EXPECT_EQ(l->command(52), "Uvärde för vägg");
    for (int i = 0; i <= 47; ++i) EXPECT_NE(l->findChild<QPushButton*>(QString("Meny_%1").arg(i)), nullptr) << i;
    // One button per slot: a slot listed twice would run whichever entry the sort put first.
    for (int i = 0; i <= 60; ++i)
        EXPECT_LE(l->findChildren<QPushButton*>(QString("Meny_%1").arg(i)).size(), 1) << i;

    // Both "76", "103" and "Byggnaden" say they are not built, and the launcher stays.
    for (const char* b : {"Meny_27", "Meny_28", "Meny_22", "Meny_24"}) {
        ui.clear();
        Child<QPushButton>(l, b)->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui.saidContaining("Not implemented")) << b;
        EXPECT_EQ(main->programWindow("TestFunctionForm"), l) << b;
        EXPECT_TRUE(l->isVisible()) << b;
    }
    // "Uvärde för vägg" opens the wall U-value tool, whose menu item is hidden.
    {
        QPointer<TestFunctionForm> again = launcher();
        ASSERT_NE(again, nullptr);
        Child<QPushButton>(again, "Meny_52")->click();
        QCoreApplication::processEvents();
        EXPECT_NE(main->programWindow("CalculateWall"), nullptr);
    }
    // The translation test shows its two samples in the program's language
    // and an empty language choice, and asks nothing and changes nothing.
    {
        QPointer<TestFunctionForm> again = launcher();
        ASSERT_NE(again, nullptr);
        ui.clear();
        const std::string before = dump();
        QTest::mouseClick(Child<QPushButton>(again, "Meny_45"), Qt::LeftButton);
        QCoreApplication::processEvents();
        QDialog* t = main->programWindow("Test_GoogleTranslate_Form");
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->isVisible());
        EXPECT_EQ(t->windowTitle().toStdString(), texts->Strings(20930));
        EXPECT_EQ(Child<QLineEdit>(t, "Text1")->text().toStdString(), texts->Strings(20932));
        EXPECT_EQ(Child<QLineEdit>(t, "Text2")->text().toStdString(), texts->Strings(20933));
        EXPECT_EQ(Child<QComboBox>(t, "Combo1")->count(), 0);
        EXPECT_TRUE(ui.said().empty());
        EXPECT_EQ(dump(), before);
        t->close();
    }
    // "Exit", "NUMERICAL PRESENTATION" and "Sankey" only close it.
    for (const char* b : {"Meny_16", "Meny_7", "Meny_36"}) {
        QPointer<TestFunctionForm> again = launcher();
        ASSERT_NE(again, nullptr);
        ui.clear();
        const std::string before = dump();
        Child<QPushButton>(again, b)->click();
        QCoreApplication::processEvents();
        // Closed, and released with it.
        EXPECT_TRUE(!again || !again->isVisible()) << b;
        EXPECT_EQ(main->programWindow("TestFunctionForm"), nullptr) << b;
        EXPECT_TRUE(ui.said().empty()) << b;
        EXPECT_EQ(dump(), before) << b;
    }
    // "3545" opens the heat-production system, "33" the project search.
    l = launcher();
    ASSERT_NE(l, nullptr);
    Child<QPushButton>(l, "Meny_21")->click();
    QCoreApplication::processEvents();
    EXPECT_NE(main->programWindow("System"), nullptr);
    l = launcher();
    ASSERT_NE(l, nullptr);
    Child<QPushButton>(l, "Meny_1")->click();
    QCoreApplication::processEvents();
    EXPECT_NE(qobject_cast<SokProjekt*>(main->programWindow("SökProjekt")), nullptr);
}

// "Solinst per timma" shows the standard year's hourly radiation, from a copy
// of the year: the view outlives the project's climate changing under it.
// Without a standard year it says why and opens nothing.
TEST_F(ProgramTools, TheLaunchersHourlyRadiationShowsTheStandardYear) {
    start(true);
    KD7module& p = session->project();
    ASSERT_EQ(p.climate.tables.Kl_SvebyNr, 0);
    TestFunctionForm* l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    Child<QPushButton>(l, "Meny_40")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining(texts->Strings(9313))) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(main->programWindow("Hour_Radiation_Form"), nullptr);

    const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
    int lund = 0;
    for (int i = 1; i <= sites.NrOfSite; ++i)
        if (sites.SiteName(i, 0) == "Lund") lund = i;
    ASSERT_GT(lund, 0);
    // The year's hours come with its reference site's normal-year file.
    ASSERT_FALSE(sites.SVEBY_Name(lund).empty());
    // A year from -10 °C in January to 20 °C in July, sunny by day.
    const auto year = [](int month, int day, int hour) {
        test::SvebyHour r;
        const double season = std::cos(3.14159265 * (month - 1 + day / 31.0) / 6.0);
        r.temp = 5 - 15 * season + (hour >= 10 && hour <= 16 ? 3 : 0) + (day % 5);
        const double sun = std::max(0.0, std::sin(3.14159265 * (hour - 6) / 12.0));
        r.rad1 = hour >= 6 && hour <= 18 ? (400 - 250 * season) * sun : 0;
        r.rad2 = r.rad1 / 3;
        return r;
    };
    WriteFileAtomic(data / "climate" / "Sveby16" / sites.SVEBY_Name(lund), test::SvebyHourFileText(year));
    ASSERT_TRUE(session->UseStandardYearSite(lund, 0));
    ASSERT_NE(sites.HourClimate(), nullptr);
    const std::string before = dump();
    l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    Child<QPushButton>(l, "Meny_40")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.said().empty());
    auto* w = qobject_cast<HourRadiationWindow*>(main->programWindow("Hour_Radiation_Form"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_EQ(main->programWindow("TestFunctionForm"), nullptr) << "the launcher closes after it";
    // "The whole year" and the twelve months, the whole year chosen; in the program's language (English here).
    auto* months = Child<QListWidget>(w, "Month_List");
    ASSERT_NE(months, nullptr);
    EXPECT_EQ(months->count(), 13);
    EXPECT_EQ(months->currentRow(), 0);
    EXPECT_EQ(months->item(0)->text(), "The whole year");
    EXPECT_EQ(w->windowTitle(), "Solar radiation per hour");
    EXPECT_EQ(Child<QCheckBox>(w, "DrawSpecurves_Check")->text(), "Show mean values");
    EXPECT_EQ(Child<QCheckBox>(w, "Simplified_Check")->text(), "Simplified");
    EXPECT_GT(w->form()->DaysDrawn(), 0) << "the chosen class's days are drawn";
    Shot(*w, "Hour_Radiation_Form_Launcher.png");
    // The view draws from its own year: the project's year read anew leaves it whole.
    p.climate.standardYear.SvebySites.SVEBYFIL() = SVEBY16_ClimateClass();
    auto* scroll = Child<QScrollBar>(w, "Temp_HScroll");
    ASSERT_NE(scroll, nullptr);
    scroll->setValue(scroll->minimum());
    w->form()->Draw_Rad();
    QCoreApplication::processEvents();
    EXPECT_GT(w->form()->DaysDrawn(), 0) << "drawn from its own copy";
    EXPECT_FALSE(w->grab().isNull());
    w->close();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Hour_Radiation_Form"), nullptr);
    EXPECT_EQ(dump(), before) << "the view changes nothing";
}

// "3541" prints the result window's tables and "Rapport" the project's
// standard printout, each into the PDF file the user chooses; a choice
// cancelled writes nothing.
TEST_F(ProgramTools, TheLaunchersPrintAndReportWriteTheChosenFile) {
    start(true);
    const fs::path tables = tmp.path() / "tabeller.pdf", report = tmp.path() / "rapport.pdf";
    TestFunctionForm* l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    ui.scriptCancel();
    Child<QPushButton>(l, "Meny_6")->click();
    QCoreApplication::processEvents();
    EXPECT_FALSE(fs::exists(tables));

    l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    ui.scriptText(tables.string());
    Child<QPushButton>(l, "Meny_6")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(tables)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(ReadFileText(tables).rfind("%PDF", 0), 0u);
    EXPECT_EQ(main->programWindow("TestFunctionForm"), nullptr);
    if (test::Have("pdftotext")) {
        // The year's result tables: the heating figure of the summary is on the pages.
        const std::string all = test::Shell("pdftotext -layout '" + tables.string() + "' -");
        EXPECT_NE(all.find(texts->Strings(31)), std::string::npos) << all;
    }

    // The result window's own "&Skriv ut" prints the same tables.
    {
        const fs::path fromWindow = tmp.path() / "fonster.pdf";
        // A calculation through the menu shows the result window.
        main->item("MNU_emerge")->trigger();
        QCoreApplication::processEvents();
        QWidget* res = main->resultWindow();
        ASSERT_NE(res, nullptr);
        auto* print = Child<QPushButton>(res, "Print");
        ASSERT_TRUE(print->isEnabled());
        ui.clear();
        ui.scriptText(fromWindow.string());
        print->click();
        QCoreApplication::processEvents();
        ASSERT_TRUE(fs::exists(fromWindow)) << (ui.messages().empty() ? "" : ui.messages().back());
        if (test::Have("pdftotext")) {
            EXPECT_EQ(test::Shell("pdftotext -layout '" + fromWindow.string() + "' -"),
                      test::Shell("pdftotext -layout '" + tables.string() + "' -"));
        }
    }

    // An empty standard set has no pages: told, nothing asked, nothing written.
    ProgramSettings& settings = session->services().settings;
    for (int i = 0; i <= 13; ++i) settings.StdPr1(i) = 0;
    for (int k = 0; k < kPrintKinds; ++k) settings.StdPr2(k) = 0;
    l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    Child<QPushButton>(l, "Meny_46")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(ui.saidContaining("The standard printout has no pages"));  // in the program's language
    EXPECT_FALSE(fs::exists(report));
    // The system page and the results in the standard set: the report is written.
    settings.StdPr2(2) = 1;
    settings.StdPr2(4) = 1;
    l = launcher();
    ASSERT_NE(l, nullptr);
    ui.clear();
    ui.scriptText(report.string());
    Child<QPushButton>(l, "Meny_46")->click();
    QCoreApplication::processEvents();
    ASSERT_TRUE(fs::exists(report)) << (ui.messages().empty() ? "" : ui.messages().back());
    EXPECT_EQ(ReadFileText(report).rfind("%PDF", 0), 0u);
    EXPECT_EQ(main->programWindow("TestFunctionForm"), nullptr);
    if (test::Have("pdfinfo")) {
        const int pages = std::stoi("0" + test::Shell("pdfinfo '" + report.string() +
                                                       "' | awk '/^Pages:/ {print $2}'"));
        const int tablePages = std::stoi("0" + test::Shell("pdfinfo '" + tables.string() +
                                                           "' | awk '/^Pages:/ {print $2}'"));
        EXPECT_GT(tablePages, 0);
        EXPECT_EQ(pages, tablePages + 1) << "the system page, then the same result tables";
    }
}

TEST_F(ProgramTools, ACommandTheTableDoesNotHoldCannotBeFound) {
    std::string said;
    TestFunctionForm::Services svc;
    svc.say = [&](const std::string& m) { said = m; };
    TestFunctionForm f({{5, "Okänd"}}, std::move(svc));
    f.show();
    Child<QPushButton>(&f, "Meny_5")->click();
    EXPECT_EQ(said, "Can't find Okänd");
    EXPECT_FALSE(f.isVisible());
}

// The launcher, the language-file tool and the climate-folder locator in each language: every caption,
// and what they say of a command without an action and of a missing file,
// hold no word of the other language.
TEST_F(ProgramTools, TheLauncherAndTheLanguageFileToolSpeakTheChosenLanguage) {
    start(true);
    for (const auto& [file, shownIn] : {std::pair{"english.cod", test::ShownLanguage::English},
                                        std::pair{"svenska.cod", test::ShownLanguage::Swedish}}) {
        SCOPED_TRACE(file);
        const Texts texts = test::LanguageFile(file);
        std::vector<test::ShownText> shown;
        std::string said;
        TestFunctionForm::Services svc;
        svc.text = texts;
        svc.say = [&](const std::string& m) { said = m; };
        TestFunctionForm f({{5, "Okänd"},
                            {41, "HEATPUMP", [] {}},
                            {20, "Sol och person värme", [] {}},
                            {1, "33", [] {}},
                            {6, "3541", [] {}},
                            {8, "7101", [] {}}},
                           std::move(svc));
        f.show();
        // A caption that is a language number shows that text, never the bare number.
        for (const char* b : {"Meny_1", "Meny_6", "Meny_8"})
            EXPECT_EQ(Child<QPushButton>(&f, b)->text().toStdString(), texts(std::stoi(f.command(std::stoi(b + 5))))) << b;
        for (const test::ShownText& t : test::WindowTexts(f, "TestFunctionForm")) shown.push_back(t);
        Child<QPushButton>(&f, "Meny_5")->click();
        shown.push_back({"Meny_5 said", said});
        EXPECT_NE(said.find("Okänd"), std::string::npos) << said;

        ui.clear();
        Formhandler tool("NoSuchWindow", nullptr, session->services().settings, ui, texts);
        tool.show();
        for (const test::ShownText& t : test::WindowTexts(tool, "Formhandler")) shown.push_back(t);
        Child<QPushButton>(&tool, "Command1")->click();
        for (const test::ShownText& t : test::SaidTexts(ui, 0, "Formhandler")) shown.push_back(t);
        EXPECT_FALSE(ui.said().empty());

        // The climate-folder locator; its drive, folder and file lists hold the
        // machine's own names.
        Filesearch locator(session->services().settings, {}, texts);
        locator.show();
        for (const test::ShownText& t : test::WindowTexts(locator, "Filesearch"))
            if (t.where.find("/Dirx") == std::string::npos && t.where.find("/Drivex") == std::string::npos &&
                t.where.find("/Filex") == std::string::npos)
                shown.push_back(t);
        EXPECT_EQ(Child<QLabel>(&locator, "InfoText")->text().toStdString(),
                  shownIn == test::ShownLanguage::English ? "Where are the climate files" : "Var finns klimatfiler");
        EXPECT_EQ(test::ForeignTexts(shown, shownIn, {"Okänd", "NoSuchWindow"}), std::vector<std::string>{});
    }
}

TEST_F(ProgramTools, MakeAJoinsTheChosenFilesAndTheLauncherStays) {
    start(true);
    const fs::path list = tmp.path() / "new 2.txt", values = tmp.path() / "new 1.txt", out = tmp.path() / "new 3.txt";
    WriteFileAtomic(list, std::string("1,\"Stockholms län\",a\n2,\"Kiruna\",b\n"));
    WriteFileAtomic(values, std::string("Stockholms län\t2,5\n"));
    TestFunctionForm* l = launcher();
    ASSERT_NE(l, nullptr);
    ui.scriptText(list.string());
    ui.scriptText(values.string());
    ui.scriptText(out.string());
    Child<QPushButton>(l, "makea")->click();
    EXPECT_EQ(ReadFileText(out), "1,\"Stockholms län\",a,2.5\r\n2,\"Kiruna\",b,999\r\n");
    EXPECT_TRUE(l->isVisible());
    // A missing input is told and nothing is written.
    ui.clear();
    ui.scriptText((tmp.path() / "none.txt").string());
    ui.scriptText(values.string());
    ui.scriptText(out.string());
    Child<QPushButton>(l, "makea")->click();
    EXPECT_FALSE(ui.messages().empty());
    EXPECT_EQ(ReadFileText(out), "1,\"Stockholms län\",a,2.5\r\n2,\"Kiruna\",b,999\r\n");
}

TEST_F(ProgramTools, TheProjectSearchShowsAFilesHeadAndLeavesTheOpenProject) {
    start(true);
    const fs::path folder = tmp.path() / "projekt";
    fs::create_directories(folder);
    ProgramSettings& settings = session->services().settings;
    ProjectFileContext ctx{settings, ui, {}, nullptr, nullptr, "/p/a.kd7"};
    // A file of 201705 with more room types than the open project and its own description.
    auto other = std::make_unique<KD7module>(session->project());
    const int rooms = static_cast<int>(other->loads.Ll_Max_rumstyper) + 5;
    other->loads.Ll_Max_rumstyper = static_cast<float>(rooms);
    for (int n = 1; n <= rooms; ++n) other->loads.Ps_Typename(n) = "Typ " + std::to_string(n);
    for (int i = 0; i <= 10; ++i) other->record.Bs_beskriv(i) = "Beskrivning " + std::to_string(i);
    other->climate.tables.MyClimate.mvarSiteName = "Kiruna";
    ApplySaveRules(*other);
    WriteFileAtomic(folder / "a2017.kd7", WriteOlderProjectBody(*other, ctx, 201705.0f));
    // Files before 200201: the site by number.
    other->climate.tables.MyClimate.SiteNr = 3;
    WriteFileAtomic(folder / "b2001.kd7", WriteOlderProjectBody(*other, ctx, 200101.0f));
    other->climate.tables.MyClimate.SiteNr = 7;
    WriteFileAtomic(folder / "c2001.kd7", WriteOlderProjectBody(*other, ctx, 200101.0f));
    const Bytes whole = WriteOlderProjectBody(*other, ctx, 201705.0f);
    WriteFileAtomic(folder / "d_cut.kd7", Bytes(whole.begin(), whole.begin() + 60));
    WriteFileAtomic(folder / "notes.txt", std::string("x"));

    const std::string before = dump();
    const auto partdesk = settings.Partdesk(0);
    TestFunctionForm* l = launcher();
    ASSERT_NE(l, nullptr);
    Child<QPushButton>(l, "Meny_1")->click();
    QCoreApplication::processEvents();
    auto* w = qobject_cast<SokProjekt*>(main->programWindow("SökProjekt"));
    ASSERT_NE(w, nullptr);
    w->showFolder(QString::fromStdString(folder.string()));
    auto* files = Child<QListWidget>(w, "File1");
    ASSERT_EQ(files->count(), 4);  // the mask "*.kd7"
    Child<QPushButton>(w, "PatternIsAll")->click();
    EXPECT_EQ(files->count(), 5);
    Child<QPushButton>(w, "PatternIsKD7")->click();
    EXPECT_EQ(files->count(), 4);

    const auto label = [&](const char* name) { return Child<QLabel>(w, name)->text().toStdString(); };
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, files->visualItemRect(files->item(0)).center());
    EXPECT_EQ(label("MainVersion"), "2017");
    EXPECT_EQ(label("PartVersion"), "5");
    EXPECT_EQ(label("Datum").size(), 19u);
    EXPECT_EQ(label("Datum")[4], '/');
    for (int i = 0; i <= 9; ++i)
        EXPECT_EQ(Child<QLabel>(w, QString("beskriv_%1").arg(i).toUtf8().constData())->text().toStdString(),
                  "Beskrivning " + std::to_string(i));
    EXPECT_EQ(label("Actklimatort"), "Kiruna");
    Shot(*w, "SokProjekt.png");

    w->clickFile("b2001.kd7");
    EXPECT_EQ(label("MainVersion"), "2001");
    EXPECT_EQ(label("PartVersion"), "1");
    EXPECT_EQ(label("Actklimatort"), "STOCKHOLM");
    w->clickFile("c2001.kd7");
    EXPECT_EQ(label("Actklimatort"), "STOCKHOLM");  // another number leaves the label

    ui.clear();
    w->clickFile("d_cut.kd7");
    EXPECT_FALSE(ui.messages().empty());
    ui.clear();
    w->clickFile("gone.kd7");
    EXPECT_TRUE(ui.saidContaining("No File: ")) << ui.messages().size();
    // The open project and the settings are exactly as they were.
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(settings.Partdesk(0), partdesk);
}

TEST_F(ProgramTools, TheClimateLocatorStoresTheFolderThatHoldsFiles) {
    start(false);
    ProgramSettings& settings = session->services().settings;
    const fs::path empty = tmp.path() / "tom", climate = tmp.path() / "klimat";
    fs::create_directories(empty);
    fs::create_directories(climate);
    WriteFileAtomic(climate / "Lund.clm", std::string("x"));
    bool ended = false;
    Filesearch f(settings, [&] { ended = true; });
    f.show();
    EXPECT_EQ(Child<QLabel>(&f, "InfoText")->text(), "Var finns klimatfiler");
    f.showFolder(QString::fromStdString(empty.string()));
    EXPECT_FALSE(Child<QPushButton>(&f, "okbutt")->isEnabled());
    f.showFolder(QString::fromStdString(climate.string()));
    EXPECT_TRUE(Child<QPushButton>(&f, "okbutt")->isEnabled());
    Child<QPushButton>(&f, "okbutt")->click();
    EXPECT_EQ(PathFromStored(settings.Adress().Climate()->Dir), climate);
    EXPECT_FALSE(ended);
}

TEST_F(ProgramTools, TheImportFromItsMenuReplacesTheInputsAndRecalculates) {
    start(false);
    const fs::path book = tmp.path() / "50plus.xlsx";
    XlsxWorkbook wb;
    wb.SheetName(kImportSheet);
    for (int r = 4; r <= 89; ++r) wb.Number(r, 9, 0.1);  // column I: "BBR 19"
    wb.Number(4, 9, 1000);
    wb.Number(6, 9, 2500);
    wb.Number(7, 9, 2);
    for (int r = 22; r <= 25; ++r) wb.Number(r, 9, 2);
    wb.Number(22, 9, 2);
    wb.Number(39, 9, 35);
    wb.Number(74, 9, 1);
    wb.Text(99, 9, "LUND");
    wb.Save(book);

    KD7module& p = session->project();
    QAction* a = main->item("MNU_ImportExcel");
    ASSERT_NE(a, nullptr);
    ASSERT_TRUE(a->isEnabled());
    a->trigger();
    auto* w = qobject_cast<ImportExcelData*>(main->programWindow("ImportExcelData"));
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Child<QRadioButton>(w, "Option_50plus_0")->isChecked());
    Child<QRadioButton>(w, "Option_50plus_3")->setChecked(true);
    Child<QLineEdit>(w, "Excelfil")->setText(QString::fromStdString(book.string()));
    Shot(*w, "ImportExcelData.png");

    // A thermal-bridge number 4 first: told with its cell, nothing changed, the window stays.
    XlsxWorkbook bad;
    bad.SheetName(kImportSheet);
    bad.Number(4, 9, 1000);
    bad.Number(7, 9, 2);
    bad.Number(22, 9, 4);
    const fs::path badBook = tmp.path() / "bad.xlsx";
    bad.Save(badBook);
    Child<QLineEdit>(w, "Excelfil")->setText(QString::fromStdString(badBook.string()));
    const std::string before = dump();
    Child<QPushButton>(w, "Import_Command")->click();
    EXPECT_TRUE(ui.saidContaining("I22"));
    EXPECT_EQ(dump(), before);
    EXPECT_EQ(main->programWindow("ImportExcelData"), w);

    Child<QLineEdit>(w, "Excelfil")->setText(QString::fromStdString(book.string()));
    p.results.ResultsCurrent = false;
    Child<QPushButton>(w, "Import_Command")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("ImportExcelData"), nullptr);
    EXPECT_FLOAT_EQ(p.building.Bv_Floor(0), 500);
    EXPECT_FLOAT_EQ(p.building.Bv_Floor(3), 2);
    EXPECT_FLOAT_EQ(p.building.Bv_Window(0, 1), 0.35f);
    EXPECT_FLOAT_EQ(p.building.Bv_Wall(0, 1), 0.02f);
    EXPECT_EQ(p.climate.standardYear.SvebySites.SiteName(p.climate.tables.Kl_SvebyNr, 0), "Lund");
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(session->options().Ps_ChangedInput, kImportChangedInput);
}

TEST_F(ProgramTools, ARightPressOnAHandledWindowOpensTheLanguageFileTool) {
    start(true);
    ProgramSettings& settings = session->services().settings;
    const fs::path lang = tmp.path() / "lang";
    fs::create_directories(lang);
    settings.Adress().Language()->Dir = lang.string();
    settings.Language().SetDefinedLanguage("swedish");
    WriteFileAtomic(lang / "DurationOfPower_svenska.txt", std::string("<a>x</>\n<b>y</>\n<a>x</>\n<a>z</>\n"));

    QAction* a = main->item("MNU_DurationOfPower");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    QDialog* d = main->programWindow("DurationOfPower");
    ASSERT_NE(d, nullptr);
    QTest::mousePress(d, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Formhandler"), nullptr);
    QTest::mousePress(d, Qt::RightButton);
    QCoreApplication::processEvents();
    auto* f = qobject_cast<Formhandler*>(main->programWindow("Formhandler"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Child<QLabel>(f, "FormName")->text(), "DurationOfPower");
    Child<QPushButton>(f, "Command1")->click();
    EXPECT_EQ(ReadFileText(lang / "DurationOfPower_svenska.txt1"), "<a>x</>\r\n<b>y</>\r\n<a>z</>\r\n");
    EXPECT_EQ(settings.Language().DefinedLanguage(), "svenska");
    // Its file buttons read the window it was opened on.
    fs::remove(lang / "DurationOfPower_svenska.txt");
    QTest::mouseClick(Child<QPushButton>(f, "LangCreate_0"), Qt::LeftButton);
    const std::string made = ReadFileText(lang / "DurationOfPower_svenska.txt");
    EXPECT_EQ(made.substr(0, made.find("\r\n")), "<DurationOfPower>" + d->windowTitle().toStdString() + "</>");
    EXPECT_GT(std::count(made.begin(), made.end(), '\n'), 1);
    Shot(*f, "Formhandler.png");
}

// The tool's five file buttons on the window it handles: the window's
// language file made from its own caption and controls (an existing one only
// after a yes), rewritten with its key codes and with its texts, and turned
// into an English file.
TEST_F(ProgramTools, TheLanguageFileToolMakesTheHandledWindowsFileFromItsControls) {
    start(true);
    ProgramSettings& settings = session->services().settings;
    const fs::path lang = tmp.path() / "lang";
    fs::create_directories(lang);
    settings.Adress().Language()->Dir = lang.string();
    settings.Language().SetDefinedLanguage("svenska");
    QDialog client;
    client.setObjectName("Myform");
    client.setWindowTitle("Varaktighet");
    auto* layout = new QVBoxLayout(&client);
    auto* heading = new QLabel("Effekt", &client);
    auto* close = new QPushButton("Kurva A", &client);
    auto* value = new QLineEdit("12", &client);
    auto* keep = new QCheckBox("Behåll", &client);
    auto* choice = new QComboBox(&client);
    choice->setEditable(true);  // its own text box is no control of the window
    for (QWidget* w : std::initializer_list<QWidget*>{heading, close, value, keep, choice}) layout->addWidget(w);
    client.show();
    Formhandler f("Myform", &client, settings, ui, test::LanguageFile("svenska.cod"));
    f.show();
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(Child<QPushButton>(&f, ("LangCreate_" + std::to_string(i)).c_str())->isEnabled()) << i;

    const fs::path file = lang / "Myform_svenska.txt";
    const std::string made =
        "<Myform>Varaktighet</>\r\n<effekt>Effekt</>\r\n<kurva a>Kurva A</>\r\n<12>12</>\r\n<behåll>Behåll</>\r\n";
    ui.clear();
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_0"), Qt::LeftButton);
    EXPECT_TRUE(ui.said().empty());
    EXPECT_EQ(ReadFileText(file), made);

    // An existing file: a no keeps it, a yes writes it again.
    WriteFileAtomic(file, std::string("<a>b</>\r\n"));
    ui.scriptAnswer(AnswerNo);
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_0"), Qt::LeftButton);
    EXPECT_EQ(ReadFileText(file), "<a>b</>\r\n");
    ui.scriptAnswer(AnswerYes);
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_0"), Qt::LeftButton);
    EXPECT_EQ(ReadFileText(file), made);

    // Key codes: row i keeps its translation under the window's text i as key;
    // texts: row i keeps its key and takes the window's text i.
    heading->setText("Power");
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_1"), Qt::LeftButton);
    EXPECT_EQ(ReadFileText(file),
              "<varaktighet>Varaktighet</>\r\n<power>Effekt</>\r\n<kurva a>Kurva A</>\r\n<12>12</>\r\n<behåll>Behåll</>\r\n");
    WriteFileAtomic(file, made);
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_2"), Qt::LeftButton);
    EXPECT_EQ(ReadFileText(file),
              "<myform>Varaktighet</>\r\n<effekt>Power</>\r\n<kurva a>Kurva A</>\r\n<12>12</>\r\n<behåll>Behåll</>\r\n");

    // The Swedish file turned English: every key its own translation.
    WriteFileAtomic(file, made);
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_3"), Qt::LeftButton);
    EXPECT_EQ(ReadFileText(lang / "Myform_english.txt"),
              "<myform>myform</>\r\n<effekt>effekt</>\r\n<kurva a>kurva a</>\r\n<12>12</>\r\n<behåll>behåll</>\r\n");
    // Without a standard Swedish file the tool says so and writes nothing.
    ui.clear();
    QTest::mouseClick(Child<QPushButton>(&f, "LangCreate_4"), Qt::LeftButton);
    EXPECT_EQ(ui.said().size(), 1u);
    EXPECT_FALSE(fs::exists(lang / "standard_english.txt"));
}

}  // namespace
}  // namespace kd7
