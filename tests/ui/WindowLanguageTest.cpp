// One language at a time in the windows: the program started in English and
// in Swedish as a new user starts it (the first-start language choice, the
// start window, the presentation choice, the main window and its result
// window), then every window its menu items open, and every message they
// give on their first show. Each text the user can read must hold no word
// of the other language (tests/support/LanguageWords.h); names are left out.
#include "platform/Registry.h"
#include "platform/UserDialogs.h"
#include "model/regulation/gui/BEN_Options.h"
#include "results/gui/ResultWindow.h"
#include "results/gui/Welcome.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/startup/StartChoices.h"
#include "simulation/project/RunContext.h"
#include "ui/mainwindow/MainWindow.h"
#include "ui/mainwindow/MenuTree.h"
#include "ui/start/DesktopProgram.h"
#include "ui/start/StartSelectLanguage.h"
#include "ui/start/StartWindow.h"

#include <LanguageWords.h>
#include <ProgramFolder.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

// The language choice of the first start: the language of the run chosen
// in the window as a user would, its texts kept for the check.
struct ChoosingFirstStart final : StartupWindows {
    // Set by the test before the program starts, since FirstWindow reads it during the start.
    std::string language;
    std::vector<ShownText> texts;
    bool shown = false;
    // Drives the window by direct calls, with no event loop waiting for a user: show, pick, read,
    // OK. The window is local to this method and gone when it returns, so its texts are copied
    // into the member for a later check.
    std::string FirstWindow(ProgramSettings& settings) override {
        StartSelectLanguage window(settings.Language(), settings);
        window.show();
        window.select(QString::fromStdString(language));
        QCoreApplication::processEvents();
        // Lets the test tell a first start that never asked for a language from one whose window
        // had no texts.
        shown = true;
        // Read after the pick and the event pass, so the texts are those shown for the chosen
        // language, and before OK ends the choice.
        texts = test::WindowTexts(window, "StartSelectLanguage");
        window.ok_Click();
        // An empty selection leaves the defined language untouched; the test then notices, as it
        // compares that setting with the language asked for.
        if (!window.selected().isEmpty()) settings.SetDefinedLanguage(window.selected().toStdString());
        return "Selected";
    }
};

// The language also serves as the test's name suffix, so it may hold only letters, digits and
// underscores. It is in lower case because the stored language is lowered before the two are
// compared.
struct Case {
    const char* language;  // as the language list names it
    ShownLanguage shown;
};

// Members are destroyed in reverse order, so the program goes before the dialogs, registry, run
// context and first start it was built from, and the temporary folder, which holds the registry,
// goes last.
struct WindowLanguage : ::testing::TestWithParam<Case> {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    Registry registry{tmp.path() / "registry"};
    // A fixed point in time, nine in the morning UTC, so this value does not change with the day
    // the test is run.
    ScriptedRunContext run{std::chrono::sys_days{std::chrono::year{2026} / 12 / 18} + std::chrono::hours{9}};
    ChoosingFirstStart firstStart;
    // Made in the test body, not with the fixture, because the first start needs its language
    // beforehand.
    std::unique_ptr<DesktopProgram> program;
    // Window name -> the lines of its texts with a foreign word.
    std::map<std::string, std::vector<std::string>> found;

    // Every text read, for the captions checked word for word at the end.
    std::vector<ShownText> read;
    // Collects instead of failing at once, so one run reports the foreign words of all windows
    // read. A window gets an entry in the map only when it has an offending line; its texts are
    // kept in either case.
    void check(const std::string& window, const std::vector<ShownText>& texts) {
        for (std::string& line : test::ForeignTexts(texts, GetParam().shown)) found[window].push_back(line);
        read.insert(read.end(), texts.begin(), texts.end());
    }
    // Takes the position in the list of things said from which to read; 0 reads them all.
    void checkSaid(const std::string& window, std::size_t from) { check(window, test::SaidTexts(ui, from, window)); }
    // The BEN window behind the regulation settings' BEN box, with each
    // building type's frames, and its summary with flats of one and of two.
    void checkBen(QWidget& settings, const std::string& where) {
        // A window without both the box and the button is passed over silently, so this can be
        // called on whatever window a button opened. The benRead count shows whether one was
        // really found.
        auto* use = settings.findChild<QCheckBox*>("BEN_Use");
        auto* open = settings.findChild<QPushButton*>("BEN_Option");
        if (!use || !open) return;
        use->setChecked(true);
        open->click();
        QCoreApplication::processEvents();
        auto* ben = settings.findChild<BEN_Options*>("BEN_Options");
        // A fatal assertion in a helper leaves only the helper; the caller goes on, and benRead is
        // then not raised.
        ASSERT_NE(ben, nullptr);
        for (int k = 1; k <= 5; ++k) {
            // Odd fields get 1 and even ones 2, so the five read 1, 2, 1, 2, 1.
            const QString n = k % 2 ? "1" : "2";
            ben->AntalLägenheter(k)->setText(n);
            // In Qt, setText does not emit textEdited, which is kept for typing by a user. Without
            // this line, code listening for an edit would not hear of the new number.
            emit ben->AntalLägenheter(k)->textEdited(n);
        }
        for (int i = 0; i < ben->BType()->count(); ++i) {
            // The index in the name tells in a failure which building type was showing.
            const std::string at = where + ">BEN_Options " + std::to_string(i);
            ben->BType()->setCurrentIndex(i);
            // Likewise, setCurrentIndex does not emit activated; only a user's choice does, so it
            // is sent by hand.
            emit ben->BType()->activated(i);
            check(at, test::WindowTexts(*ben, at));
            ben->ShowBEN()->click();
            QCoreApplication::processEvents();
            ASSERT_NE(ben->Summary(), nullptr);
            check(at + ">BEN_Show", test::WindowTexts(*ben->Summary(), at + ">BEN_Show"));
            ben->Summary()->close();
            // Carries out deletions queued with deleteLater, which need not happen in a plain
            // event pass here. A summary closed in this round is then not met again in the next
            // one.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        ben->close();
        // Reached only when every building type has been read without a fatal failure.
        ++benRead;
    }
    int benRead = 0;
};

TEST_P(WindowLanguage, EveryWindowAMenuOpensSpeaksTheChosenLanguageOnly) {
    firstStart.language = GetParam().language;
    DesktopServices services = test::InstalledProgramServices(tmp.path(), ui, registry, run, firstStart);
    program = std::make_unique<DesktopProgram>(services);
    program->start("");
    ASSERT_TRUE(firstStart.shown);
    check("StartSelectLanguage", firstStart.texts);
    EXPECT_EQ(QString::fromStdString(program->settings().DefinedLanguage()).toLower().toStdString(),
              GetParam().language);
    StartWindow* start = program->startWindow();
    ASSERT_NE(start, nullptr);
    // The item may become enabled only after events have run, so they are processed for up to five
    // seconds while waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return start->item(StartOffice)->isEnabled(); }, 5000));
    check("Present_2017", test::WindowTexts(*start, "Present_2017"));
    checkSaid("start", 0);
    // Clears what has been said so far, so that the main window's check can read from 0 without
    // repeating the start's messages.
    ui.clear();
    QTest::mouseClick(start->item(StartOffice), Qt::LeftButton);
    MainWindow* w = program->mainWindow();
    ASSERT_NE(w, nullptr);
    if (Welcome* welcome = w->welcomeWindow()) {
        check("Welcome", test::WindowTexts(*welcome, "Welcome"));
        welcome->PresentationClick(0);
        QCoreApplication::processEvents();
    }
    // Triggered before the loop below, which passes over items that are not visible.
    w->item("MNU_ShowAllMenu")->trigger();
    w->MDIForm_Activate();
    checkSaid("Grunden", 0);
    check("Grunden", test::WindowTexts(*w, "Grunden"));

    // These leave the project or the program, or act on the focused control.
    const std::set<std::string> elsewhere = {"MNUEdit_exit", "MNUFile_new1", "MNUFile_new2", "MNUFile_new3",
                                             "MNUFile_load", "MnuBackUp_1", "MNU_ShowAllMenu", "MNUEdit_copy",
                                             "MNUEdit_cut", "MNUEdit_paste", "MNUEdit_clear"};
    const auto tree = MenuTree();
    int opened = 0;
    for (std::size_t i = 0; i < tree.size(); ++i) {
        const MenuItemSpec& m = tree[i];
        if (m.count > 0 || w->menu(m.name) || elsewhere.count(m.name)) continue;
        QAction* a = w->item(m.name);
        // Judged when the item's turn comes, not beforehand, as an earlier item may have changed
        // what is visible or enabled.
        if (!a || !a->isVisible() || !a->isEnabled()) continue;
        const std::string item = m.name;
        // Windows already open are remembered, so that only those the item brings up are read and
        // closed.
        std::set<QWidget*> before;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible()) before.insert(t);
        const std::size_t saidBefore = ui.said().size();
        // A window shown modal is read and closed as it comes up.
        QTimer closer;
        closer.setInterval(20);
        // A modal window runs its own event loop inside trigger(), which does not return until the
        // window closes. The timer fires within that loop, reads the window and closes it; without
        // it the test would hang. If another modal window follows, a later tick takes it.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                const std::string name = item + ">" + modal->objectName().toStdString();
                check(name, test::WindowTexts(*modal, name));
                modal->close();
            }
        });
        closer.start();
        // Scripted before the trigger, since the question would be asked while trigger() is still
        // running.
        ui.scriptCancel();  // a file or text question is cancelled
        a->trigger();
        QCoreApplication::processEvents();
        closer.stop();
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->isVisible() && !before.count(t)) {
                const std::string name = item + ">" + t->objectName().toStdString();
                check(name, test::WindowTexts(*t, name));
                // Counts windows still open after the trigger; modal ones, closed by the timer,
                // are not included.
                ++opened;
                t->close();
            }
        if (Welcome* welcome = w->welcomeWindow(); welcome && welcome->isVisible()) {
            check(item + ">Welcome", test::WindowTexts(*welcome, item + ">Welcome"));
            welcome->PresentationClick(0);
        }
        QCoreApplication::processEvents();
        checkSaid(item, saidBefore);
        ui.clear();
        // An item can leave the main menus switched off. Unless they are switched on again, the
        // items after it would be skipped as disabled and never read.
        if (!w->menu("MNUFile")->menuAction()->isEnabled()) w->EnableMainMenus();
        if (!w->isVisible()) w->show();
        w->MDIForm_Activate();
    }
    // Guards against a pass that proves nothing: if most items were hidden or disabled, no foreign
    // word would be found either.
    EXPECT_GT(opened, 40);
    // The result window after every view the items chose, and the windows its buttons open.
    if (ResultWindow* r = w->resultWindow()) {
        check("Res", test::WindowTexts(*r, "Res"));
        for (const char* button : {"BBR_Options_Button"}) {
            auto* b = r->findChild<QAbstractButton*>(button);
            ASSERT_NE(b, nullptr) << button;
            std::set<QWidget*> before;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible()) before.insert(t);
            b->click();
            QCoreApplication::processEvents();
            int shown = 0;
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && !before.count(t)) {
                    const std::string name = std::string(button) + ">" + t->objectName().toStdString();
                    check(name, test::WindowTexts(*t, name));
                    ++shown;
                    // Must come before the close, as it looks for the box and button inside this
                    // window.
                    checkBen(*t, name);
                    t->close();
                }
            EXPECT_GT(shown, 0) << button;
        }
    }

    // Exactly one window with the BEN box must have been read through; 0 would mean its texts were
    // never checked.
    EXPECT_EQ(benRead, 1);
    // Captions whose words the word lists do not hold, each in both languages.
    struct Caption {
        // The place as the window reader spells it, compared whole: menu item, ">", window, then
        // the control or "title". Entries of one list share a place, as the four for
        // OneExport_Combo do.
        const char* where;
        const char* english;
        const char* swedish;
    };
    static constexpr Caption kCaptions[] = {
        {"mnuShowSystem>ShowData title", "State of the climate-control system", "Tillstånd i klimathållningssystemet"},
        {"mnuShowSystem>ShowData/EfficencyValue_0_caption", "Heat exchanger", "Värmeväxlare"},
        {"mnuShowSystem>ShowData/Temp_1_caption", "Into the unit", "In i aggregatet"},
        {"MNU_INdoortemp>Indoortempcalc title", "indoor temperatures", "inomhustemperaturer"},
        {"MNU_INdoortemp>Indoortempcalc/opt1", "determine", "bestäm"},
        {"MNULatentCool>LatentCool/OptionD_1", "Humid (0.7)", "Fuktigt (0.7)"},
        {"MNUExportSetting>ExportSettingsForm/FastIndata", "Fast mode", "Snabbläge"},
        {"MNUExportSetting>ExportSettingsForm/OneExport_Combo item", "Choice of type", "Val av typ"},
        {"MNUExportSetting>ExportSettingsForm/OneExport_Combo item", "Input", "Indata"},
        {"MNUExportSetting>ExportSettingsForm/OneExport_Combo item", "Curves", "Kurvor"},
        {"MNUExportSetting>ExportSettingsForm/OneExport_Combo item", "Results", "Resultat"},
        {"MNUExportSetting>ExportSettingsForm/IndataFrame", "Input", "Indata"},
        {"MNUExportSetting>ExportSettingsForm/ResultFrame", "Results", "Resultat"},
        {"MNUExportSetting>ExportSettingsForm/ShowCurves", "Show curves", "Visa Kurvor"},
        {"MNUExportSetting>ExportSettingsForm/Cancel", "Cancel", "Avbryt"},
        {"MNUbename>Benämningar/ChangeAll_0", "Replace every occurrence", "Byt all förkomst"},
        {"MNUbename>Benämningar/Label_17", "Local electricity production", "Lokal elproduktion"},
        {"MNUbename>Benämningar/Standard", "Use the standard texts", "Använd standard-text"},
        {"MNUbename>Benämningar/Label_24", "Solar radiation", "Solinstrålning"},
        // The favourites made at the first start, named in the language chosen there.
        {"Mnu_Set_totalmeasures>Set_totalmeasures/QMenuBar/action/mnuSubItem_6", "5 ground-source heat pumps",
         "5 Bergvärmepumpar"},
        {"MNU_Total>TotalAnalys/QMenuBar/action/mnuSubItem_0", "Standard analysis, new dwellings",
         "Standardanalys nybyggda bostäder"},
        {"MNUBuilding_user>user/UseAdvanceMenu", "Use the advanced menu", "Använd avancerad meny"},
        {"MNU_OldSpecEn>BBRText12/RuleSetBox", "Regulations", "Regelverk"},
        {"MNU_OldSpecEn>BBRText12/ElectricHeat", "Electrically heated premises", "Eluppvärmd lokal"},
        {"MNU_OldSpecEn>BBRText12/HeatHead", "Heating energy", "Värmeenergi"},
        {"MNU_OldSpecEn>BBRText12/NightHead_1", "Night time", "Nattid"},
        {"BBR_Options_Button>BBR_Options/BuiCom item", "Single-family house", "Småhus"},
        {"MNUResultCoEnergy>ResultCoEnergy title", "Heat production", "Värmeproduktion"},
        {"MNUResultCoEnergy>ResultCoEnergy/Frame1", "Bar chart", "Stapeldiagram"},
        {"MNU_CopyGraph>CopyGraphForm/TypeOfVarak_2", "Climate-control system", "Klimathållningssystem"},
        {"MNU_DurationOfPower>DurationOfPower/YearPeriod item", "October", "Oktober"},
        {"MNU_HeatProdDistrubition>Heatdiffracton/TableMonth_10", "October", "Oktober"},
        {"MNU_IndoorTempAverageShow>IndoorTempAverageShow/PeriodInd item", "Summer half-year", "Sommarhalvåret"},
        {"MNU_HeatProdDistrubition>Heatdiffracton/qt_tabwidget_tabbar tab", "Table", "Tabell"},
        {"BBR_Options_Button>BBR_Options/PE_Command", "PE number", "PE tal"},
        // The requirement line of an edition without rules (a new project's).
        {"BBR_Options_Button>BBR_Options/Add_1_desc_Label_0", "No rules known for this edition: no requirements, no assessment",
         "Inga regler kända för denna upplaga: inga krav, ingen bedömning"},
        {"MNUHelp_koll>koll/QLabel", "Class", "Klass"},
        {"MNUHelp_koll>koll/QLabel", "Frequency(4) =", "Frekvens(4)="},
        {"MNU_buildingadministation>Byggnad/BBRKlimatZon item", "unspecified", "ospecifierad"},
        // The reference tables of window types and of people's activities, as installed.
        {"MNUEdit_wincalc>WinList/Tabellbesk_1", "U-value", "U-värde"},
        {"MNUEdit_wincalc>WinList/List_0 item", "Single glazing", "1-glas"},
        {"MNUEdit_percalc>PerList title", "Heat given off by people", "Värmeavgivning från personer"},
        {"MNUEdit_percalc>PerList/Tabellbesk_0", "Activity", "Aktivitet"},
        {"MNUEdit_percalc>PerList/List_0 item", "Sleeping", "Sovande"},
    };
    const bool english = GetParam().shown == ShownLanguage::English;
    for (const Caption& c : kCaptions) {
        const std::string want = english ? c.english : c.swedish;
        // One exact match among all texts read is enough, so a place with several texts, or one
        // read more than once, passes if any of them is the wanted caption.
        EXPECT_TRUE(std::any_of(read.begin(), read.end(),
                                [&](const ShownText& t) { return t.where == c.where && t.text == want; }))
            << c.where << " should read '" << want << "'";
    }
    // The plant status's air flow ends in its unit, spelt as every output
    // spells it in both languages.
    const std::string flowUnit = " l/s,m²";
    const auto flow = std::find_if(read.begin(), read.end(),
                                   [](const ShownText& t) { return t.where == "mnuShowSystem>ShowData/AirflowValue_0"; });
    ASSERT_NE(flow, read.end());
    // The text must be longer than the unit, so a unit with no figure before it fails. The length
    // is tested first, which keeps the subtraction from wrapping below zero on a short text. In
    // UTF-8 the unit takes 8 bytes, so a 10-byte "12 l/s,m²" is compared from byte 2.
    EXPECT_TRUE(flow->text.size() > flowUnit.size() &&
                flow->text.compare(flow->text.size() - flowUnit.size(), flowUnit.size(), flowUnit) == 0)
        << flow->text;
    std::string failing;
    for (const auto& [window, lines] : found)
        for (const std::string& l : lines) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().language << ":" << failing;
    if (program->mainWindow()) {
        // The answer is scripted before close(), and only for a changed project.
        if (program->session().Changed()) ui.scriptAnswer(AnswerNo);
        program->mainWindow()->close();
    }
}

// Runs the whole test once per language, each with a new fixture and so its own folder, registry
// and first start. The last argument ends the test names in "english" and "svenska" instead of 0
// and 1.
INSTANTIATE_TEST_SUITE_P(Languages, WindowLanguage,
                         ::testing::Values(Case{"english", ShownLanguage::English},
                                           Case{"svenska", ShownLanguage::Swedish}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace kd7
