// The options window and the file-administration windows offscreen, opened
// from the main window's menus over a calculated project: each page in its
// language, OK reaching the settings and the calculation (a free-solar
// limit below every class leaves no free solar heat), Cancel leaving the
// settings file and the project as they were, the recent-files editor, the
// restore of a run copy and the version-date window it opens.
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "settings/folders/Adress.h"
#include "settings/ProgramSettings.h"
#include "files/ProjectFile.h"
#include "platform/BinaryIO.h"
#include "ui/files/FileAdminWindows.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/files/OptionForm.h"
#include "ui/files/FileFetcher.h"
#include "results/gui/ResultWindow.h"
#include "ui/commands/CommandHost.h"
#include "ui/PageHeaderEditor.h"
#include "output/ResultPresenter.h"
#include "output/ResultExport.h"

#include "QuietSession.h"
#include <TempDir.h>

#include <QAbstractBarSeries>
#include <QAction>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <utility>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct OptionsDesk : ::testing::Test {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    fs::path ini = tmp.path() / "ini";
    fs::path backups = tmp.path() / "backup";

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        o.backupDir = backups;
        // Backups need free space; the machine's own disk must not decide.
        o.freeSpace = [](const fs::path&) { return std::optional<std::uintmax_t>(std::uintmax_t{1} << 40); };
        session = MakeHeadlessSession(o);
        ProgramSettings& s = session->services().settings;
        s.IniDir = ini.string();
        s.Adress().Language()->Dir = (fs::path(KD7_SOURCE_DIR) / "data" / "language").string();
        s.SetDefinedLanguage("Svenska");
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        texts = std::make_unique<LanguageTable>(s.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &s;
        services.texts = texts.get();
        services.dialogs = &ui;
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    void TearDown() override {
        main.reset();
        session.reset();
    }
    ProgramSettings& settings() { return session->services().settings; }
    template <typename W>
    W* open(const char* item, const char* window) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        EXPECT_TRUE(a->isEnabled()) << item;
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = qobject_cast<W*>(main->programWindow(window));
        EXPECT_NE(w, nullptr) << window;
        return w;
    }
    void shot(QWidget* w, const std::string& name) {
        QDir().mkpath(QString::fromStdString(KD7_TEST_OUTPUT_DIR));
        const QString file = QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath(QString::fromStdString(name));
        EXPECT_TRUE(w->grab().save(file)) << name;
    }
    void click(QPushButton* b) {
        ASSERT_NE(b, nullptr);
        QTest::mouseClick(b, Qt::LeftButton);
        QCoreApplication::processEvents();
    }
};

TEST_F(OptionsDesk, EveryPageOpensInTheLanguageFromTheToolsMenu) {
    const char* captions[] = {"Inställningar", "Utskrift", "Diagram", "Filer och mappar", "Språk"};
    for (int page = 0; page < 5; ++page) {
        settings().OptionTap = static_cast<std::int16_t>(page);
        OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle().toStdString(), "Inställningar");
        EXPECT_EQ(w->pages()->currentIndex(), page);
        for (int i = 0; i < 5; ++i) EXPECT_EQ(w->pages()->tabText(i).toStdString(), captions[i]);
        if (page == 0) {
            EXPECT_EQ(w->control<QCheckBox>("ExtendedGroundLayout")->text().toStdString(),
                      "Utökad layout för grundkonstruktion");
        }
        if (page == 3) {
            QListWidget* rows = w->control<QListWidget>("SpaceFiles");
            ASSERT_EQ(rows->count(), 21);
            EXPECT_EQ(rows->item(0)->text().toStdString(), "Programmapp");
        }
        if (page == 4) {
            QListWidget* lang = w->control<QListWidget>("LanSelection");
            ASSERT_EQ(lang->count(), 2);
            EXPECT_EQ(lang->currentItem()->text().toLower().toStdString(), "svenska");
        }
        shot(w, "OptionForm_" + std::to_string(page) + ".png");
        click(w->cancel());
        EXPECT_EQ(main->programWindow("OptionForm"), nullptr);
    }
}

TEST_F(OptionsDesk, OkStoresTheSettingsAndCalculatesOnce) {
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    session->options().Ps_ChangedInput.clear();
    // The workdays belong to the project and weight its calculation: no
    // note calls them information only.
    EXPECT_EQ(w->findChild<QLabel*>("Vdag_Info"), nullptr);
    EXPECT_EQ(w->control<QLineEdit>("Vdag")->text().toStdString(), "5");
    QLineEdit* workdays = w->control<QLineEdit>("Vdag");
    workdays->selectAll();
    QTest::keyClicks(workdays, "4");
    ASSERT_GT(session->project().results.YearResultSet.SolarPart()->Ene(0), 0);
    QLineEdit* solar = w->control<QLineEdit>("FreeSolar");
    solar->selectAll();
    QTest::keyClicks(solar, "-99");
    w->control<QCheckBox>("Symetri")->setChecked(true);
    w->control<QCheckBox>("ExtendedGroundLayout")->setChecked(true);
    EXPECT_FALSE(main->item("MNUchg")->isVisible());
    w->control<QCheckBox>("AdvanceUser")->setChecked(true);
    click(w->ok());
    EXPECT_EQ(main->programWindow("OptionForm"), nullptr);
    EXPECT_EQ(settings().DiagOption_m2(10), 1);
    EXPECT_EQ(settings().ExtendedGroundLayout, 1);
    EXPECT_TRUE(fs::is_regular_file(ini / "KD7.INI"));
    const KD7module& p = session->project();
    EXPECT_FLOAT_EQ(p.record.Pv_FreeSolarTemp, -99.0f);
    EXPECT_EQ(session->options().Ps_ChangedInput, "OptionForm");
    EXPECT_FLOAT_EQ(p.record.Pv_OptionLimitA, -99.0f);
    EXPECT_FLOAT_EQ(p.record.UserDayDays(1), 4.0f);
    EXPECT_FLOAT_EQ(p.record.UserDayDays(2), 3.0f);
    ASSERT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.results.YearResultSet.SolarPart()->Ene(0), 0);
    EXPECT_TRUE(session->Changed());
    // Advanced input shows the advanced items of the main window.
    EXPECT_EQ(main->uiState().Pl_AdvanceUser, -1);
    EXPECT_TRUE(main->item("MNUchg")->isVisible());

    // Opened again: what was stored is shown.
    OptionForm* again = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->control<QCheckBox>("Symetri")->isChecked());
    EXPECT_TRUE(again->control<QCheckBox>("AdvanceUser")->isChecked());
    EXPECT_TRUE(again->control<QCheckBox>("ExtendedGroundLayout")->isChecked());
    EXPECT_EQ(again->control<QLineEdit>("FreeSolar")->text().toStdString(), "-99");
    EXPECT_EQ(again->control<QLineEdit>("Vdag")->text().toStdString(), "4");
    click(again->cancel());
}

// Clicking into the power-diagram scale chooses the manual scale; what is
// typed there is checked key by key (no number or below 1 or above 20000
// gives 40), and OK keeps the scale and the manual choice.
TEST_F(OptionsDesk, EnteringThePowerScaleChoosesTheManualScale) {
    settings().OptionTap = 2;
    settings().ManuelScale = false;
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w, 5000));
    auto* manual = w->control<QRadioButton>("autoeffekt_0");
    ASSERT_TRUE(w->control<QRadioButton>("autoeffekt_1")->isChecked());
    QLineEdit* scale = w->control<QLineEdit>("effskala");
    QTest::mouseClick(scale, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(manual->isChecked());
    const std::pair<const char*, const char*> typed[] = {
        {"x", "40"}, {"0", "40"}, {"20001", "40"}, {"20000", "20000"}, {"1", "1"}, {"250", "250"}};
    for (const auto& [keys, shown] : typed) {
        scale->selectAll();
        QTest::keyClicks(scale, keys);
        EXPECT_EQ(scale->text().toStdString(), shown) << keys;
    }
    click(w->ok());
    EXPECT_TRUE(settings().ManuelScale);
    EXPECT_EQ(settings().SKALA, 250);
    OptionForm* again = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->control<QRadioButton>("autoeffekt_0")->isChecked());
    EXPECT_EQ(again->control<QLineEdit>("effskala")->text().toStdString(), "250");
    click(again->cancel());
}

// The two display boxes reach the settings, and the net need reaches the
// result window's workbook as its own block beside the energy block;
// "Blanketthuvud" opens the page-header editor with the options still open.
TEST_F(OptionsDesk, NetNeedBoxReachesTheWorkbookAndThePageHeaderOpensOverTheWindow) {
    const auto netNeedHeading = [this] {
        ResultPresenter* r = static_cast<CommandHost&>(*main).resultPresenter();
        EXPECT_NE(r, nullptr);
        if (!r) return std::string();
        for (const SheetCell& c : r->WorkbookCells())
            if (c.row == 1 && c.column == 39)
                if (const auto* t = std::get_if<std::string>(&c.value)) return *t;
        return std::string();
    };
    static_cast<CommandHost&>(*main).showResults(false);
    EXPECT_EQ(netNeedHeading(), "");

    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    QCheckBox* net = w->control<QCheckBox>("ShowBuildingNetNeed");
    QCheckBox* none = w->control<QCheckBox>("ShowNoClimateSystem");
    ASSERT_NE(net, nullptr);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(net->text().toStdString(), "visa teoretisk nettobehov för byggnad");
    EXPECT_FALSE(net->isChecked());
    EXPECT_FALSE(none->isChecked());

    QPushButton* header = w->control<QPushButton>("OptionBlankett");
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text().toStdString(), "Blanketthuvud");
    click(header);
    auto* editor = w->findChild<OptionalBlankett*>();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(w->isVisible());
    editor->close();
    QCoreApplication::processEvents();

    net->setChecked(true);
    none->setChecked(true);
    click(w->ok());
    EXPECT_EQ(settings().ShowBuildingNetNeed, 1);
    EXPECT_EQ(settings().NoSystemChoice, 1);
    const std::string heading = netNeedHeading();
    EXPECT_EQ(heading.rfind(settings().Language().Strings(2917), 0), 0u) << heading;
    // The numbers panel shows the net-need table below its rows.
    ResultWindow* results = static_cast<CommandHost&>(*main).resultWindow();
    ASSERT_NE(results, nullptr);
    auto* table = results->findChild<QWidget*>("BuildingNetNeed");
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->isHidden());
    auto* heatTotal = results->findChild<QLabel*>("Restot_N_1");
    ASSERT_NE(heatTotal, nullptr);
    EXPECT_FALSE(heatTotal->text().isEmpty());

    OptionForm* again = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->control<QCheckBox>("ShowBuildingNetNeed")->isChecked());
    EXPECT_TRUE(again->control<QCheckBox>("ShowNoClimateSystem")->isChecked());
    again->control<QCheckBox>("ShowBuildingNetNeed")->setChecked(false);
    click(again->ok());
    EXPECT_EQ(settings().ShowBuildingNetNeed, 0);
    EXPECT_EQ(netNeedHeading(), "");
    EXPECT_TRUE(table->isHidden());
}

// The files page's two choosers. "..." hands the folder the user chose to
// the chosen row, and nothing when the choice is cancelled. "Bläddra bland
// filer" browses the directories and the files of a pattern; its OK hands
// the directory it shows to the row, its Cancel nothing.
TEST_F(OptionsDesk, TheFilesPagesChoosersHandTheFolderToTheRow) {
    const fs::path a = fs::weakly_canonical(tmp.path()) / "a", b = a / "b";
    fs::create_directories(b);
    WriteFileAtomic(a / "x.cod", std::string("1"));
    WriteFileAtomic(a / "y.kd7", std::string("1"));
    std::vector<std::optional<std::string>> answers{std::nullopt, b.string()};
    OptionFormServices services;
    services.ui = &ui;
    services.texts = texts.get();
    services.chooseFolder = [&answers](const std::string&) {
        std::optional<std::string> r;
        if (!answers.empty()) r = answers.front(), answers.erase(answers.begin());
        return r;
    };
    MainOptions mainOptions;
    auto form = std::make_unique<OptionsForm>(settings(), mainOptions, &session->project().record,
                                              NumericInputContext{ui, {}, ","},
                                              [this](int n) { return texts->Strings(n); });
    OptionForm w(std::move(form), services);
    w.show();
    w.pages()->setCurrentIndex(3);
    w.control<QListWidget>("SpaceFiles")->setCurrentRow(1);
    const int entry = w.form().selectedEntry();
    ASSERT_GE(entry, 0);
    QLineEdit* dir = w.control<QLineEdit>("FileDirBox");
    const QString before = dir->text();
    click(w.control<QPushButton>("DirSelect"));
    EXPECT_EQ(dir->text(), before);
    click(w.control<QPushButton>("DirSelect"));
    EXPECT_EQ(dir->text().toStdString(), b.string());
    EXPECT_EQ(w.form().Copy(entry).Dir, b.string());

    click(w.control<QPushButton>("FileFetcher_Command"));
    auto* f = w.findChild<FileFetcher*>("FileFetcher");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->directory(), b);
    EXPECT_EQ(f->findChild<QLineEdit*>("OutPuts")->text().toStdString(), b.string());
    // Up to the parent with the directory list's "..".
    auto* dirs = f->findChild<QListWidget*>("Dir");
    ASSERT_GT(dirs->count(), 0);
    EXPECT_EQ(dirs->item(0)->text(), "..");
    dirs->setCurrentRow(0);
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_EQ(f->directory(), a);
    auto* files = f->findChild<QListWidget*>("FileList");
    EXPECT_EQ(files->count(), 2);
    QLineEdit* mask = f->findChild<QLineEdit*>("mask");
    mask->selectAll();
    QTest::keyClicks(mask, "*.cod");
    ASSERT_EQ(files->count(), 1);
    EXPECT_EQ(files->item(0)->text(), "x.cod");
    shot(f, "FileFetcher.png");
    click(f->findChild<QPushButton*>("ok"));
    EXPECT_EQ(dir->text().toStdString(), a.string());
    EXPECT_EQ(w.form().Copy(entry).Dir, a.string());

    // Into "b" and Cancel: the row keeps its folder.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(w.findChild<FileFetcher*>("FileFetcher"), nullptr);
    click(w.control<QPushButton>("FileFetcher_Command"));
    f = w.findChild<FileFetcher*>("FileFetcher");
    ASSERT_NE(f, nullptr);
    dirs = f->findChild<QListWidget*>("Dir");
    const QList<QListWidgetItem*> inner = dirs->findItems("b", Qt::MatchExactly);
    ASSERT_EQ(inner.size(), 1);
    dirs->setCurrentItem(inner.front());
    QTest::keyClick(dirs, Qt::Key_Return);
    EXPECT_EQ(f->directory(), b);
    click(f->findChild<QPushButton*>("Cancel"));
    EXPECT_EQ(dir->text().toStdString(), a.string());
    EXPECT_EQ(w.form().Copy(entry).Dir, a.string());
    click(w.cancel());
}

TEST_F(OptionsDesk, CancelLeavesTheSettingsFileAndTheProject) {
    settings().SaveIniFile();
    const Bytes before = ReadFileBytes(ini / "KD7.INI");
    const float limit = session->project().record.Pv_FreeSolarTemp;
    session->options().Ps_ChangedInput = "none";
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    w->control<QLineEdit>("FreeSolar")->setText("-99");
    w->control<QCheckBox>("Symetri")->setChecked(true);
    // English tried on the language page, then Cancel.
    w->pages()->setCurrentIndex(4);
    QListWidget* lang = w->control<QListWidget>("LanSelection");
    lang->setCurrentRow(0);
    EXPECT_EQ(w->pages()->tabText(4).toStdString(), "Language");
    click(w->cancel());
    EXPECT_EQ(ReadFileBytes(ini / "KD7.INI"), before);
    EXPECT_EQ(settings().DiagOption_m2(10), 0);
    EXPECT_EQ(settings().Language().Strings(314), "Inställningar");
    EXPECT_FLOAT_EQ(session->project().record.Pv_FreeSolarTemp, limit);
    EXPECT_EQ(session->options().Ps_ChangedInput, "none");
}

// A switch of language on the language page and OK changes the texts only:
// the project is neither calculated again nor marked changed.
TEST_F(OptionsDesk, ALanguageSwitchChangesTextsOnly) {
    const bool changedBefore = session->Changed();
    const QString titleBefore = main->windowTitle();
    session->options().Ps_ChangedInput = "none";
    const KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    const float heat = p.results.YearResultSet.TotalHeat()->Ene(0);
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    w->pages()->setCurrentIndex(4);
    w->control<QListWidget>("LanSelection")->setCurrentRow(0);
    click(w->ok());
    EXPECT_EQ(main->programWindow("OptionForm"), nullptr);
    EXPECT_EQ(settings().Language().Strings(314), "Settings");
    EXPECT_EQ(session->options().Ps_ChangedInput, "none");
    EXPECT_EQ(session->Changed(), changedBefore);
    EXPECT_EQ(main->windowTitle().endsWith(" *"), titleBefore.endsWith(" *")) << main->windowTitle().toStdString();
    EXPECT_TRUE(p.results.ResultsCurrent);
    EXPECT_EQ(p.results.YearResultSet.TotalHeat()->Ene(0), heat);
}

// The bars' figures of the result window's chart, added up.
double BarSum(const ResultWindow& r) {
    double sum = 0;
    if (!r.chartView() || !r.chartView()->chart()) return -1;
    for (QAbstractSeries* series : r.chartView()->chart()->series())
        if (auto* bars = qobject_cast<QAbstractBarSeries*>(series))
            for (const QBarSet* set : bars->barSets())
                for (int i = 0; i < set->count(); ++i) sum += std::fabs(set->at(i));
    return sum;
}

// The result window built anew in the other language shows the run's bars
// as before: it once came back with an empty chart (axis 0 to 1.00) beside
// its figures, until the next run.
TEST_F(OptionsDesk, ALanguageSwitchKeepsTheResultWindowsBars) {
    QAction* calculate = main->item("MNU_emerge");
    ASSERT_NE(calculate, nullptr);
    calculate->trigger();
    QCoreApplication::processEvents();
    ResultWindow* r = main->resultWindow();
    ASSERT_NE(r, nullptr);
    const double before = BarSum(*r);
    ASSERT_GT(before, 0);
    const bool changedBefore = session->Changed();
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    w->pages()->setCurrentIndex(4);
    w->control<QListWidget>("LanSelection")->setCurrentRow(0);
    click(w->ok());
    QCoreApplication::processEvents();
    ASSERT_EQ(settings().Language().Strings(314), "Settings");
    r = main->resultWindow();
    ASSERT_NE(r, nullptr);
    EXPECT_NEAR(BarSum(*r), before, 1e-9 * before);
    EXPECT_EQ(session->Changed(), changedBefore);
}

// The language page's own texts and the window's buttons follow the
// language chosen on it, as the tabs do: the region box once kept "Region /
// List of sites / Map of Scandinavia" and the button "Cancel" or "Avbryt"
// of the language the window opened in.
TEST_F(OptionsDesk, TheLanguageChosenOnItsPageRelabelsTheRegionBoxAndTheButtons) {
    OptionForm* w = open<OptionForm>("MNUFile_tools", "OptionForm");
    ASSERT_NE(w, nullptr);
    w->pages()->setCurrentIndex(4);
    QListWidget* lang = w->control<QListWidget>("LanSelection");
    auto* region = w->control<QRadioButton>("RegSel_0")->parentWidget();
    ASSERT_NE(qobject_cast<QGroupBox*>(region), nullptr);
    for (const int row : {0, 1, 0}) {
        SCOPED_TRACE(row);
        lang->setCurrentRow(row);
        const std::string tab = w->pages()->tabText(4).toStdString();
        const bool english = tab == "Language";
        EXPECT_TRUE(english || tab == "Språk") << tab;
        EXPECT_EQ(english, row == 0);
        EXPECT_EQ(qobject_cast<QGroupBox*>(region)->title().toStdString(), "Region");  // the same word in both
        EXPECT_EQ(w->control<QRadioButton>("RegSel_0")->text().toStdString(), english ? "List of sites" : "Lista över orter");
        EXPECT_EQ(w->control<QRadioButton>("RegSel_1")->text().toStdString(),
                  english ? "Map of Scandinavia" : "Karta över Skandinavien");
        EXPECT_EQ(w->cancel()->text().toStdString(), english ? "Cancel" : "Avbryt");
    }
    click(w->cancel());
}

TEST_F(OptionsDesk, TheRecentFilesEditorKeepsAtMost14) {
    settings().ProjectFileMemoryNrAct = 1;
    settings().SetProjectFileMemory(1, "/p/hus.kd7");
    LastFileEdit* w = open<LastFileEdit>("LineBeforLastdesc", "LastFileEdit");
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->list()->count(), 1);
    w->maxBox()->selectAll();
    QTest::keyClicks(w->maxBox(), "20");
    EXPECT_EQ(w->maxBox()->text().toStdString(), "14");
    click(w->button("Add"));
    EXPECT_EQ(w->list()->count(), 2);
    shot(w, "LastFileEdit.png");
    click(w->button("ok"));
    EXPECT_EQ(settings().ProjectFileMemoryNrMax(), 14);
    EXPECT_EQ(settings().ProjectFileMemory(2), "++++++");
    EXPECT_TRUE(main->item("MNUFile_last(2)")->isVisible());
}

TEST_F(OptionsDesk, ARunCopyIsRestoredAndTheVersionWindowOpensFromTheRestoreWindow) {
    // The calculation of the new project left a time-stamped copy.
    std::size_t copies = 0;
    for (const auto& e : fs::directory_iterator(backups)) copies += e.path().extension() == ".kdb";
    ASSERT_EQ(copies, 1u);
    const float area = session->project().building.Bv_Totalyta;
    session->project().building.Bv_Totalyta = area + 50.0f;
    Restore_OldRuns_Form* w = open<Restore_OldRuns_Form>("MNUBackUp_Free", "Restore_OldRuns_Form");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->days()->text().toStdString(), "1");
    ASSERT_EQ(w->list()->count(), 1);
    shot(w, "Restore_OldRuns_Form.png");
    // OK without a selection says so.
    w->list()->clearSelection();
    w->button("Ok_CommandButton")->setEnabled(true);
    click(w->button("Ok_CommandButton"));
    EXPECT_TRUE(ui.saidContaining("Inget valt!"));  // the desktop speaks Swedish
    w->list()->setCurrentRow(0);
    click(w->button("Ok_CommandButton"));
    EXPECT_FLOAT_EQ(session->project().building.Bv_Totalyta, area);
    EXPECT_EQ(session->options().Ps_ChangedInput, "Restore oldrun");
    copies = 0;
    for (const auto& e : fs::directory_iterator(backups)) copies += e.path().extension() == ".kdb";
    EXPECT_EQ(copies, 1u);

    // "Ändra filens version vid inläsning" opens the version window in its place.
    Restore_OldRuns_Form* again = open<Restore_OldRuns_Form>("MNUBackUp_Free", "Restore_OldRuns_Form");
    ASSERT_NE(again, nullptr);
    click(again->button("Command3"));
    QCoreApplication::processEvents();
    auto* v = qobject_cast<ReadFileWhithDate*>(main->programWindow("ReadFileWhithDate"));
    ASSERT_NE(v, nullptr);
    std::string bytes(16, '\0');
    const float stamp = 201203.0f;
    std::memcpy(bytes.data(), &stamp, 4);
    WriteFileAtomic(tmp.path() / "old.kd7", bytes);
    v->fileName()->setText(QString::fromStdString((tmp.path() / "old.kd7").string()));
    QTest::keyClick(v->fileName(), Qt::Key_Return);
    EXPECT_EQ(v->versions()->currentItem()->text().toStdString(), "Version 201203");
    EXPECT_TRUE(v->loadFile()->isEnabled());
    shot(v, "ReadFileWhithDate.png");
}

// A file of the format of 2016-12-2: a stamp of 2016 before December with
// the regulation check's later tail (the geographic factor among it). Its
// stamp does not tell it apart, so the user says which format it is.
TEST_F(OptionsDesk, TheOlderFormatButtonsOpenAFileOfThatFormat) {
    KD7module& p = session->project();
    ProjectFileContext pctx{settings(), ui, {}, nullptr, nullptr, {}, nullptr};
    // The check's zone is the one field that differs: the tail follows it
    // and the zone-choice flag.
    const std::int16_t zone = p.RegulationCheck.zon;
    p.RegulationCheck.zon = 1;
    const Bytes one = WriteOlderProjectBody(p, pctx, 201605.0f);
    p.RegulationCheck.zon = 2;
    Bytes file = WriteOlderProjectBody(p, pctx, 201605.0f);
    p.RegulationCheck.zon = zone;
    ASSERT_EQ(one.size(), file.size());
    const auto at = std::mismatch(one.begin(), one.end(), file.begin()).first - one.begin();
    ASSERT_LT(static_cast<std::size_t>(at), one.size());
    BinaryWriter tail;
    tail.f32(0);     // BenVersion
    tail.f32(1.4f);  // the geographic factor
    for (int i = 0; i <= 4; ++i) tail.f32(1), tail.f32(1);
    for (int i = 0; i < 3; ++i) tail.f32(1);
    const Bytes t = tail.take();
    file.insert(file.begin() + at + 4, t.begin(), t.end());
    WriteFileAtomic(tmp.path() / "2016-12-2.kd7", file);

    Restore_OldRuns_Form* w = open<Restore_OldRuns_Form>("MNUBackUp_Free", "Restore_OldRuns_Form");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->button("Command1")->text().toStdString(), texts->Strings(19001));
    EXPECT_TRUE(w->button("Command1")->isVisible());
    ASSERT_NE(w->button("Command4"), nullptr);
    ASSERT_FALSE(session->Changed());
    ui.scriptText((tmp.path() / "2016-12-2.kd7").string());
    click(w->button("Command4"));
    QCoreApplication::processEvents();
    EXPECT_EQ(main->programWindow("Restore_OldRuns_Form"), nullptr);
    EXPECT_EQ(p.RegulationCheck.zon, 2);
    EXPECT_FLOAT_EQ(p.RegulationCheck.Primärenergifaktor_Ort, 1.4f);
    EXPECT_TRUE(p.results.ResultsCurrent);  // calculated

    // The choice served that one file: the file of 201605 without the tail
    // then reads as its stamp says.
    WriteFileAtomic(tmp.path() / "201605.kd7", one);
    ui.scriptText((tmp.path() / "201605.kd7").string());
    ASSERT_TRUE(session->Open());
    EXPECT_EQ(p.RegulationCheck.zon, 1);
}

}  // namespace
}  // namespace kd7
