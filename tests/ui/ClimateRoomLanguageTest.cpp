// The climate room's read-only windows in English and in Swedish, as a user
// reaches them from the main window: "Data för klimat" in its file, energy
// and design views with its help and both degree-hour kinds; the
// standard-year window in both modes, with each degree-hour kind, each part
// of the day and its hourly radiation view; the facade radiation window;
// and the extreme-value window with each quantity and mode, its bar-chart
// variant and the chart's read-out. Nothing shown may hold a word of the
// other language (names of sites and of the climate file left out), and
// captions the word lists do not know are checked word for word.
#include "climate/ClimateLibClass.h"
#include "climate/gui/climatedata/ClimateDataSvebyWindow.h"
#include "climate/gui/climatedata/ClimateDataWindow.h"
#include "climate/gui/sun/Hour_Radiation_Form.h"
#include "climate/gui/sun/editsun.h"
#include "climate/gui/sun/show_sun.h"
#include "results/gui/balance/ExtremShow.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "settings/Register.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowTexts.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

// Each test walks a window through its states, adds the texts of each state to `shown`, and runs
// the expect methods over the whole collection at the end. The parameter is the language the
// program runs in, and it also picks which of a caption's two spellings is wanted. googletest
// builds a new fixture for each test and parameter, so nothing read in one test reaches another.
struct ClimateRoomLanguage : test::DesktopOverSession, ::testing::WithParamInterface<ShownLanguage> {
    ClimateRoomLanguage() {
        // Chosen in the constructor because googletest calls SetUp only after it, so the language
        // file is settled before any set-up step runs.
        languageFile = GetParam() == ShownLanguage::English ? "english.cod" : "svenska.cod";
        mainWindowDialogs = true;
    }
    bool english() const { return GetParam() == ShownLanguage::English; }

    // Grows with each read and is not emptied between them, so a check covers everything read up
    // to its call. The texts are kept as strings, which lets a check run after the windows have
    // been closed.
    std::vector<ShownText> shown;
    // `where` becomes the front part of each text's place, as in "file cooling/Label30". Give each
    // state of a window its own `where`: two states read under one name could not be told apart by
    // expectCaptions, which would accept a caption found in either.
    void read(QWidget& w, const std::string& where) {
        for (ShownText& t : test::WindowTexts(w, where)) shown.push_back(std::move(t));
    }
    // Returns null, with a failure already recorded, when the menu item or the window is missing.
    // Callers can pass that straight to qobject_cast, which gives null for null, and stop at their
    // own ASSERT_NE.
    QDialog* open(const char* item, const char* name) {
        QAction* a = main->item(item);
        EXPECT_NE(a, nullptr) << item;
        if (!a) return nullptr;
        // A disabled QAction ignores trigger(), so the item is enabled first. The tests are about
        // the texts of the window, not about when the menu offers it.
        a->setEnabled(true);
        a->trigger();
        QCoreApplication::processEvents();
        QDialog* w = main->programWindow(name);
        EXPECT_TRUE(w && w->isVisible()) << name;
        return w;
    }
    // ASSERT_NE leaves only this helper, not the calling test: after a missing button the test
    // goes on in the old state with the failure recorded. A click on a disabled button does
    // nothing and is not reported here, so where the new state matters the caller asserts it, as
    // with view().
    static void click(QWidget& w, const char* name) {
        auto* b = w.findChild<QAbstractButton*>(name);
        ASSERT_NE(b, nullptr) << name;
        b->click();
        // Lets events posted by the click be handled before the caller reads the window.
        QCoreApplication::processEvents();
    }

    // Texts the user reads at `where`, checked word for word.
    struct Caption {
        // The full place of the text: the `where` given to read, then "/" and the object name, or
        // an ending such as " title" or " item". For example "typ_2/Label30" is Label30 as read
        // after the click on typ_2.
        const char* where;
        const char* english;
        const char* swedish;
    };
    // One exact match is enough. The entries of a list or combo box share one place, such as
    // "typ_2/ParOfDay_Combo item", so the wanted text may be any of them.
    void expectCaptions(std::initializer_list<Caption> captions) const {
        for (const Caption& c : captions) {
            const std::string want = english() ? c.english : c.swedish;
            EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                    [&](const ShownText& t) { return t.where == c.where && t.text == want; }))
                << c.where << " should read '" << want << "'";
        }
    }
    // Labels the window words itself as it goes (a view, a mode, a kind):
    // the tool tip says what the label says, not the design caption.
    void expectToolTipsAsCaptions(std::initializer_list<const char*> labels) const {
        // Counts the pairs really compared. Without it a misspelt label name, or a window without
        // tool tips, would match nothing and the check would pass.
        int compared = 0;
        for (const ShownText& tip : shown) {
            const std::string tail = " tooltip";
            // The length is tested first: for a place shorter than the tail the subtraction would
            // wrap round and compare would throw. compare gives nonzero when the ending differs,
            // so such texts are skipped too.
            if (tip.where.size() <= tail.size() || tip.where.compare(tip.where.size() - tail.size(), tail.size(), tail))
                continue;
            // Cutting the tail gives the place of the label itself: "file cooling/Label30 tooltip"
            // becomes "file cooling/Label30".
            const std::string at = tip.where.substr(0, tip.where.size() - tail.size());
            const bool wanted = std::any_of(labels.begin(), labels.end(), [&](const char* l) {
                // The slash makes the whole object name count: "/Label30" matches "typ_1/Label30"
                // but not a name that merely ends in Label30.
                const std::string end = std::string("/") + l;
                return at.size() > end.size() && at.compare(at.size() - end.size(), end.size(), end) == 0;
            });
            if (!wanted) continue;
            // Takes the first text at the label's place. A tool tip whose label has no text in
            // `shown` is passed over and not counted.
            for (const ShownText& t : shown)
                if (t.where == at) {
                    EXPECT_EQ(tip.text, t.text) << at;
                    ++compared;
                    break;
                }
        }
        EXPECT_GT(compared, 0);
    }
    // `names` are texts that belong to no language, such as site names, and are not to be judged
    // as words. All offending lines are gathered into one failure, so a single run shows the full
    // list.
    void expectNoForeignWords(const std::vector<std::string>& names = {}) const {
        std::string failing;
        for (const std::string& l : test::ForeignTexts(shown, GetParam(), names)) failing += "\n  " + l;
        EXPECT_TRUE(failing.empty()) << failing;
    }
};

TEST_P(ClimateRoomLanguage, TheClimateDataWindowInEachViewSpeaksTheChosenLanguage) {
    KD7module& p = session->project();
    // This number decides which window MNULoc_selinfo opens: ClimateData with 0 here,
    // ClimateData_Sveby with 1 in the standard-year test. It must be set before open.
    p.climate.tables.Kl_SvebyNr = 0;
    auto* w = qobject_cast<ClimateDataWindow*>(open("MNULoc_selinfo", "ClimateData"));
    ASSERT_NE(w, nullptr);
    read(*w, "file");
    // Switching the degree-hour kind rewords Label30, so the file view is read a second time under
    // its own name.
    click(*w, "typ_1");
    read(*w, "file cooling");
    click(*w, "hlp_1");
    read(*w, "help");
    // The help is closed again before the view is changed, so that its texts are read under "help"
    // alone.
    click(*w, "infobort");
    click(*w, "Mode_2");
    // Stops the test if the button did not switch the view, since the texts of the old view would
    // otherwise be collected as "energy".
    ASSERT_EQ(w->view(), ClimateDataPresenter::View::Energy);
    read(*w, "energy");
    click(*w, "Mode_5");
    ASSERT_EQ(w->view(), ClimateDataPresenter::View::Design);
    read(*w, "design");

    // The names of the sites and of the loaded climate are names.
    std::vector<std::string> names = {p.climate.tables.MyClimate.Name, p.climate.tables.MyClimate.Description};
    // There may be no climate library, and then only the loaded climate's own texts are left out.
    // Both lists are numbered from 1 up to and including their count.
    if (const ClimateLibClass* lib = session->services().settings.Climate()) {
        for (int e = 1; e <= lib->AshraeNr; ++e) names.push_back(lib->Ashrae(e).Name);
        for (int e = 1; e <= lib->EnergyNr; ++e) names.push_back(lib->Energy(e).Name);
    }
    expectNoForeignWords(names);
    expectCaptions({
        {"file/Label15", "Hourly values", "Timvärden"},
        {"file/Label34_0", "Degree hours", "Gradtimmar"},
        {"file/Label34_1", "Degree days", "Graddagar"},
        {"file/Mode_2", "Energy calculation", "Energiberäkning"},
        {"file cooling/Label30", "Cooling down to", "Kylning till"},
        {"energy/Mode_4", "Show the current climate file", "Visa aktuell klimatfil"},
        {"energy/Label17", "Highest annual mean", "Högsta årsmedel"},
        {"energy/Label13", "Annual mean temperature", "Årsmedeltemperatur"},
        {"energy title", "Own climate", "Eget klimat"},
        {"design/Label19", "Data from the years", "Data från år"},
    });
    expectToolTipsAsCaptions({"Label30", "Label32"});
    w->close();
}

TEST_P(ClimateRoomLanguage, TheStandardYearWindowAndItsHourlyRadiationSpeakTheChosenLanguage) {
    KD7module& p = session->project();
    p.climate.tables.Kl_SvebyNr = 1;
    auto* w = qobject_cast<ClimateDataSvebyWindow*>(open("MNULoc_selinfo", "ClimateData_Sveby"));
    ASSERT_NE(w, nullptr);
    auto* part = w->findChild<QComboBox*>("ParOfDay_Combo");
    ASSERT_NE(part, nullptr);
    // Each mode with each part of the day, and each degree-hour kind.
    for (const char* mode : {"GiveTime_Option_0", "GiveTime_Option_1"}) {
        click(*w, mode);
        for (int i = 0; i < part->count(); ++i) {
            // Qt sends no change signal when index i is already the current one; the window is
            // then read as the click on the mode left it.
            part->setCurrentIndex(i);
            read(*w, std::string(mode) + " " + std::to_string(i));
        }
    }
    // The kinds are read in the state the loops above leave, GiveTime_Option_1 with the last part
    // of the day, and typ_2 stays chosen when the radiation view is opened.
    for (const char* kind : {"typ_0", "typ_1", "typ_2"}) {
        click(*w, kind);
        read(*w, kind);
    }
    click(*w, "HourRadiation");
    ASSERT_NE(w->hourRadiation(), nullptr);
    read(*w->hourRadiation(), "Hour_Radiation_Form");

    const SVEBY16_DataClass& sites = p.climate.standardYear.SvebySites;
    expectNoForeignWords({sites.SiteName(1, sites.Generation), sites.Lan(1)});
    expectCaptions({
        {"typ_2 title", "Climate data", "Data för klimat"},
        {"typ_2/Label4", "Climate file from SVEBY 2016", "Klimatfil från SVEBY 2016"},
        {"typ_2/typ_2", "Heating and cooling", "Vämning och kylning"},
        {"typ_2/Label30", "Heating and cooling to", "Vämning och kylning till"},
        {"typ_1/Label30", "Cooling down to", "Kylning till"},
        {"typ_2/ParOfDay_Combo item", "The year's night-time", "Årets nattid"},
        {"GiveTime_Option_0 0/GiveTime_Label", "Give the part of the year in %", "Ange del av år i %"},
        {"GiveTime_Option_1 0/GiveTime_Label", "Give the temperature in °C", "Ange temperatur i °C"},
        {"GiveTime_Option_1 2/Sort_1", "hours", "timmar"},
        {"typ_2/HourRadiation", "Solar radiation per hour", "Solinst per timma"},
        {"Hour_Radiation_Form/Month_List item", "October", "Oktober"},
        {"Hour_Radiation_Form/Simplified_Check", "Simplified", "Förenklad"},
    });
    expectToolTipsAsCaptions({"Descr_val_0", "Descr_val_1", "Descr_val_5", "Descr_val_7", "GiveTime_Label", "Label30"});
    w->hourRadiation()->close();
    w->close();
}

TEST_P(ClimateRoomLanguage, TheFacadeRadiationWindowSpeaksTheChosenLanguage) {
    // The item is there for a developer.
    session->services().settings.Reg().SetRegLong(Register::HKEY_CURRENT_USER, Register::ProgramKey, "Developer",
                                                  1);
    // Called after the setting is written, so that the activation runs with the value 1 in place.
    main->MDIForm_Activate();
    auto* w = qobject_cast<show_sun*>(open("MNUData_sun", "show_sun"));
    ASSERT_NE(w, nullptr);
    read(*w, "show_sun");
    expectNoForeignWords();
    expectCaptions({
        {"show_sun title", "Solar radiation", "Solinstrålning"},
        {"show_sun/Heading", "Radiation from the different directions during the day!",
         "Strålning från olika väderstreck under dagen !"},
        {"show_sun/InpbLabel", "Ground reflection =", "Markreflektion ="},
        {"show_sun/MeanLabel", "Mean radiation per hour in the daytime (10 h)",
         "Medelstrålning per timma under dagtid (10-tim)"},
    });
    w->close();
}

TEST_P(ClimateRoomLanguage, TheExtremeValueWindowsSpeakTheChosenLanguage) {
    auto* w = qobject_cast<ExtremShow*>(open("MNUHelp_ShowExtremTemp", "Extrem_Show"));
    ASSERT_NE(w, nullptr);
    // The captions checked below come from this first read, so they do not depend on which
    // quantities the loop can choose.
    read(*w, "Extrem_Show");
    // Each quantity the window offers, in each mode.
    for (int q = 0; q <= 3; ++q) {
        auto* quantity = w->findChild<QRadioButton*>("Typeofvalues_" + QString::number(q));
        ASSERT_NE(quantity, nullptr);
        // A quantity the window does not offer for this project is skipped without failing; a
        // radio button that is missing altogether does fail.
        if (!quantity->isEnabled()) continue;
        quantity->click();
        for (const char* mode : {"Fixlimit_0", "Fixlimit_1"}) {
            click(*w, mode);
            read(*w, "Extrem_Show " + std::to_string(q) + " " + mode);
        }
    }
    click(*w, "ShowExt");
    ExtremShow* tab = w->variant();
    ASSERT_NE(tab, nullptr);
    // Asked for directly instead of through the mouse on the chart, and before the read, so that
    // the texts of the read-out are collected with the rest.
    tab->readOut(1, 3);
    read(*tab, "ExtremTab");
    expectNoForeignWords();
    expectCaptions({
        // Spelt as Swedish writes them: "Utomhus temperatur", "Utomhus
        // temp.(Dämpad)", "Inomhus temperatur", "SolInstrålning i Watt" stood here.
        {"Extrem_Show/Typeofvalues_0", "Outdoor temperature", "Utomhustemperatur"},
        {"Extrem_Show/Typeofvalues_1", "Outdoor temp. (damped)", "Utomhustemp. (dämpad)"},
        {"Extrem_Show/Typeofvalues_2", "Indoor temperature", "Inomhustemperatur"},
        {"Extrem_Show/Typeofvalues_3", "Solar radiation in watts", "Solinstrålning i watt"},
        {"Extrem_Show/temperrertid", "Fix", "Fixera"},
        {"Extrem_Show/ShowExt", "Show new variant", "Visa ny variant"},
        {"ExtremTab/Label1", "Values at this temperature", "Värden vid denna temperatur"},
        {"ExtremTab/Description_1", "Daytime", "Dagtid"},
        {"ExtremTab/Description_3", "Temperature", "Temperatur"},
    });
    tab->close();
    w->close();
}

// Two buttons whose Swedish captions were misspelt ("Lagra dtta som ref",
// "Gå till boverkets hemsida om BBR"), as the windows show them.
TEST_P(ClimateRoomLanguage, TheDailyCourseAndSpecificEnergyButtonsAreSpeltRight) {
    // Only the two button captions are checked here, not the words of the whole windows.
    QDialog* course = open("MNUVisaDag", "ShowPattern");
    ASSERT_NE(course, nullptr);
    read(*course, "ShowPattern");
    course->close();
    QDialog* specific = open("MNUSpecEnergy", "BBRText13");
    ASSERT_NE(specific, nullptr);
    read(*specific, "BBRText13");
    specific->close();
    expectCaptions({
        {"ShowPattern/Store1", "Store this as the reference", "Lagra detta som referens"},
        {"BBRText13/ViewInfo_BBR", "Go to Boverket's page on BBR", "Gå till Boverkets webbplats om BBR"},
    });
}

TEST_P(ClimateRoomLanguage, TheSolarCurveEditorSpeaksTheChosenLanguage) {
    KD7module& p = session->project();
    p.climate.tables.Kl_SvebyNr = 0;
    auto* w = qobject_cast<ClimateDataWindow*>(open("MNULoc_selinfo", "ClimateData"));
    ASSERT_NE(w, nullptr);
    read(*w, "file");
    click(*w, "EditSolarCurves");
    // The editor is looked up among the children of the climate window, so it is used and closed
    // before that window is closed.
    auto* e = w->findChild<editsun*>("editsun");
    ASSERT_NE(e, nullptr);
    read(*e, "editsun");
    expectNoForeignWords();
    expectCaptions({
        {"file/EditSolarCurves", "Edit solar curves", "Editera solkurvor"},
        {"editsun title", "Edit solar curves", "Editera solkurvor"},
        {"editsun/Frame1", "type of radiation", "typ av strålning"},
        {"editsun/typ_0", "Diffuse", "Diffus"},
        {"editsun/typ_1", "Direct", "Direkt"},
        {"editsun/Vstr_0", "Horizontal", "Horisontell"},
        {"editsun/Command3D1_4", "Restore", "Återställ"},
        {"editsun/Command3D1_2", "Export", "Exportera"},
        {"editsun/Command3D1_1", "Import", "Importera"},
        {"editsun/Command3D1_0", "Zero all", "Nollställ"},
    });
    // The coefficient rows' captions are unnamed labels: each must be there.
    std::vector<std::string> labels;
    for (const QLabel* l : e->findChildren<QLabel*>()) labels.push_back(l->text().toStdString());
    const std::vector<std::string> rows =
        english() ? std::vector<std::string>{"Constant", "Level high", "Break high", "Level low", "Break low"}
                  : std::vector<std::string>{"Konstant", "Nivå Hög", "Bryt Hög", "Nivå Låg", "Bryt Låg"};
    // The order of the rows is not checked, only that each caption is there, spelt exactly so.
    for (const std::string& r : rows)
        EXPECT_NE(std::find(labels.begin(), labels.end(), r), labels.end()) << "row caption " << r;
    // Storing into a folder that is not there: the choice and the message in the language.
    ui.clear();
    // The answer has to be in place before the click, because the editor asks for the file while
    // the click is being handled.
    ui.scriptText((tmp.path() / "missing" / "egen.klm").string());
    click(*e, "Command2");
    const auto said = test::SaidTexts(ui, 0, "store");
    // Added to `shown` so that the last expectNoForeignWords judges the file question and the
    // error message as well.
    shown.insert(shown.end(), said.begin(), said.end());
    // Only the fixed start of the message is looked for, as the wording after the colon is not a
    // caption.
    EXPECT_TRUE(ui.saidContaining(english() ? "The climate file could not be written: "
                                            : "Klimatfilen kunde inte skrivas: "));
    EXPECT_TRUE(std::any_of(said.begin(), said.end(), [&](const ShownText& t) {
        return t.text == (english() ? "Climate file (*.klm)|*.klm" : "Klimatfil (*.klm)|*.klm");
    }));
    // Goes through everything once more, now with the store's texts. The path is given as a name,
    // so that its folder and file names are not taken for words of a language.
    expectNoForeignWords({(tmp.path() / "missing" / "egen.klm").string()});
    e->close();
    w->close();
}

// Runs each test of the fixture once in each language.
INSTANTIATE_TEST_SUITE_P(Languages, ClimateRoomLanguage,
                         ::testing::Values(ShownLanguage::English, ShownLanguage::Swedish),
                         [](const auto& info) {
                             // googletest accepts only ASCII letters, digits and underscores in
                             // these names, and they must differ from each other. A run is then
                             // listed with "/English" or "/Swedish" at its end.
                             return std::string(info.param == ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
