// One language at a time in the measure editor and the profitability
// window, in English and in Swedish: every measure type's input page with
// each of its sub-types (and its check boxes off and on), the editor's
// panels, the file dialogs' titles and filters and the editor's refusals;
// the profitability window with each diagram and its refusals of a wrong
// input; the price windows (energy prices and the seasonal electricity
// tariff, its groups that are not offered too). Each text the user can read
// must hold no word of the other language (tests/support/LanguageWords.h).
#include "analysis/gui/MeasureEditorWindow.h"
#include "analysis/gui/PriceDialogs.h"
#include "analysis/gui/TotalAnalysAddBrukstid.h"
#include "analysis/gui/ProfitabilityWindow.h"

#include "analysis/AutoAnalys.h"

#include "files/BatchDescription.h"
#include "model/envelope/BuildingInput.h"
#include "model/project/EconomyInput.h"
#include "settings/ProgramSettings.h"
#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <QuietSession.h>
#include <TempDir.h>
#include <WindowTexts.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>

namespace kd7 {
namespace {

using test::ShownLanguage;
using test::ShownText;

struct Case {
    const char* file;
    ShownLanguage shown;
};

struct AnalysisWindowsLanguage : ::testing::TestWithParam<Case> {
    ScriptedUserDialogs ui;
    Texts texts = test::LanguageFile(GetParam().file);
    std::vector<std::string> found;  // the lines with a foreign word
    std::set<std::string> read;      // the controls whose texts were read, by name

    void check(const std::vector<ShownText>& shown) {
        for (const ShownText& t : shown) {
            const std::size_t slash = t.where.rfind('/');
            read.insert(t.where.substr(slash == std::string::npos ? 0 : slash + 1));
        }
        for (std::string& line : test::ForeignTexts(shown, GetParam().shown)) found.push_back(line);
    }
    void checkSaid(const std::string& where, std::size_t from) { check(test::SaidTexts(ui, from, where)); }
    std::string failing() const {
        std::string all;
        for (const std::string& l : found) all += "\n  " + l;
        return all;
    }
};

// Clicks a button of the editor (in `scope`: the shown page or the window)
// when the user could, then reads the window (the panel it lays over the
// window is a child) and what it said.
void Press(TotalAnalysAtgard& w, QWidget& scope, const char* name, AnalysisWindowsLanguage& t,
           const std::string& where) {
    auto* b = scope.findChild<QAbstractButton*>(name);
    ASSERT_NE(b, nullptr) << name;
    if (!b->isVisible() || !b->isEnabled()) return;
    const std::size_t said = t.ui.said().size();
    b->click();
    QCoreApplication::processEvents();
    t.check(test::WindowTexts(w, where + "/" + name));
    t.checkSaid(where + "/" + name, said);
    for (QFrame* panel : {w.groupPanel(), w.picker(), w.detailPanel(), w.infoPanel(), w.textViewer()}) panel->hide();
}

TEST_P(AnalysisWindowsLanguage, EveryPageOfTheMeasureEditorSpeaksTheChosenLanguageOnly) {
    test::TempDir tmp;
    // A heating-system file offered as a horizon description: refused.
    const std::string heatingFile = (tmp.path() / "Panna.kdh").string();
    {
        std::ofstream out(heatingFile, std::ios::binary);
        const char stamp[8] = {'\x41', '\x0d', '\x03', '\x00', 0, 0, 0, 0};  // 200001
        out.write(stamp, sizeof stamp);
    }
    BuildingInput building;
    building.Bv_Wall(0, 2) = 0.5f;
    building.Bv_Roof(2) = 0.2f;
    building.Bv_Leaking = 1;
    building.Bv_Leaking2 = 2;
    for (int d = 0; d < 4; ++d) {
        building.Bv_PortArea(d) = 2.0f + static_cast<float>(d);
        building.Bv_PortUVal(d) = 1.5f;
    }
    MeasureEditorServices services;
    services.building = &building;
    services.dialogs = &ui;
    services.texts = texts;
    services.roomTypes = 3;
    services.roomNames = {"", "A1", "B2", "C3"};
    // A composed building: the zone picker has its grid.
    BatchTable zones;
    zones.Bv_ZonAntalTime = 2;
    zones.Bv_ZonAntalArea = 2;
    zones.Bv_BatchFiler(1, 1).Filname = "/proj/H1.kd7";
    zones.Bv_BatchFiler(1, 2).Filname = "/proj/H2.kd7";
    services.batchLoaded = true;
    services.batchTable = &zones;
    int dialogs = 0;
    std::string where, pressing;
    services.chooseFile = [&](const MeasureFileChoice& c) {
        ++dialogs;
        check({{where + " file dialog title", c.title}, {where + " file dialog filter", c.filter}});
        return pressing == "SheildSet" ? heatingFile : std::string();
    };
    services.chooseColour = [](int) { return std::optional<int>(); };

    TotalAnalysClass a;
    a.SetAntalÅtgärder(18);
    for (int t = 1; t <= 18; ++t) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(t);
        m.Namn = "M" + std::to_string(t);
        m.typ = static_cast<std::int16_t>(t);  // 18: a type of a later version
        m.UseHorisont = 2;
        m.Detajed_indata_enabled = t == 14 || t == 15 ? 1 : 0;
        m.Detajed_indata = m.Detajed_indata_enabled;  // the detail panel opens, the summary lists the details
        m.SetStandardDetalj();
        for (int i = 1; i <= 18; ++i) m.Data(i) = std::to_string(i);
    }
    a.Åtgärd(2).SkallGrupp = 1;  // the group panel can be opened
    a.Åtgärd(2).KombinationsIndex = 1;
    a.Åtgärd(2).EjKombinationsIndex = 1;
    int pages = 0;
    for (int t = 1; t <= 18; ++t) {
        const int subs = t <= 17 ? std::max(1, static_cast<int>(a.ÅtgärdsSubTypAntal(t))) : 1;
        for (int s = 1; s <= subs; ++s)
            for (const char* flag : {"0", "1"}) {
                TotalAnalysÅtgärdClass& m = a.Åtgärd(t);
                m.UnderTyp = static_cast<std::int16_t>(s);
                for (int i : {4, 7, 9, 10, 17, 18}) m.Data(i) = i == 4 ? "1" : flag;
                where = "type " + std::to_string(t) + " sub " + std::to_string(s) + " flags " + flag;
                const std::size_t said = ui.said().size();
                TotalAnalysAtgard w(a, t, services);
                w.show();
                QCoreApplication::processEvents();
                check(test::WindowTexts(w, where));
                checkSaid(where, said);
                ++pages;
                if (std::string(flag) == "1") continue;
                for (const char* button : {"FilFetch", "SheildSet", "InfoText", "Imp", "Detalj", "GruppChance_0",
                                           "GruppChance_1", "GruppChance_2", "TotalAnalysÅtgärdSetRum", "TotalAnalysÅtgärdSet",
                                           "doit"}) {
                    // Every page has its own file and read-in buttons: the shown page's count.
                    QWidget* page = t <= 17 ? w.inputPage(t - 1) : nullptr;
                    QWidget& scope = page && page->findChild<QAbstractButton*>(button) ? *page : w;
                    pressing = button;
                    Press(w, scope, button, *this, where);
                }
                // The summary shows while the mouse rests on its label.
                if (auto* summary = w.findChild<QLabel*>("Print_Test")) {
                    QEvent enter(QEvent::Enter);
                    QCoreApplication::sendEvent(summary, &enter);
                    check(test::WindowTexts(w, where + "/summary"));
                    QEvent leave(QEvent::Leave);
                    QCoreApplication::sendEvent(summary, &leave);
                }
                w.reject();
            }
    }
    // A new measure is named after its type and sub-type as the lists show them.
    for (int t = 1; t <= 17; ++t) {
        TotalAnalysAtgard w(a, 0, services);
        auto* types = w.findChild<QComboBox*>("TypAvÅtgärdList");
        ASSERT_NE(types, nullptr);
        types->setCurrentIndex(t - 1);
        emit types->activated(t - 1);
        check({{"new measure of type " + std::to_string(t) + "/Namn",
                w.findChild<QLineEdit*>("Namn")->text().toStdString()}});
        w.reject();
    }
    EXPECT_GT(pages, 100);
    // The panels were open when read: groups, rooms, zones, information, text viewer, summary.
    for (const char* name : {"GruppÄndringsHead", "PickerHead", "Area_Label_1", "mvarCheckBox01", "Ok_Info_Screen",
                             "OkApop", "Info_Screen_TextR", "DetaljLabel_0", "DetaljLabel_8", "DetaljSort_3"})
        EXPECT_TRUE(read.count(name)) << name;
    EXPECT_GE(dialogs, 4);  // the system files of types 6 and 8 and the horizon files
    EXPECT_TRUE(ui.saidContaining(TextOrDefault(texts, 12739, "-")));  // the heating file refused as a horizon
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << failing();
}

// The add-service-life window behind the editor's "Lägg till", and its
// refusal of a service life the analysis has, with the program's decimal
// sign in the years it names.
TEST_P(AnalysisWindowsLanguage, TheAddServiceLifeWindowAndItsRefusalSpeakTheChosenLanguageOnly) {
    BuildingInput building;
    MeasureEditorServices services;
    services.building = &building;
    services.dialogs = &ui;
    services.texts = texts;
    TotalAnalysClass a;
    a.SetAntalÅtgärder(1);
    a.Åtgärd(1).Namn = "M1";
    a.Åtgärd(1).typ = 2;
    a.Åtgärd(1).UnderTyp = 1;
    a.AntalBrukstider = 1;
    a.BrukstidsTid(1) = 25.5f;
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(sign);
        services.decimalSign = sign;
        TotalAnalysAtgard w(a, 1, services);
        w.show();
        auto* add = w.findChild<QPushButton*>("AddBruksTid");
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(add->isVisible());
        add->click();
        QCoreApplication::processEvents();
        auto* d = w.findChild<TotalAnalysAddBrukstid*>();
        ASSERT_NE(d, nullptr);
        ASSERT_TRUE(d->isVisible());
        check(test::WindowTexts(*d, "TotalAnalysAddBrukstid"));
        const std::size_t said = ui.said().size();
        d->findChild<QLineEdit*>("BrukstiderArText")->setText(sign == ',' ? "25,5" : "25.5");
        d->findChild<QPushButton*>("ok")->click();
        QCoreApplication::processEvents();
        EXPECT_TRUE(ui.saidContaining(TextWith(texts, 14197, "-", {sign == ',' ? "25,5" : "25.5"})));
        EXPECT_TRUE(d->isVisible());  // refused: the window stays
        checkSaid("TotalAnalysAddBrukstid ok", said);
        w.reject();
    }
    EXPECT_TRUE(read.count("BrukstidLabel"));
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << failing();
}

TEST_P(AnalysisWindowsLanguage, TheProfitabilityWindowAndItsRefusalsSpeakTheChosenLanguageOnly) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(2);
    for (int t = 1; t <= 2; ++t) {
        TotalAnalysÅtgärdClass& m = a.Åtgärd(t);
        // The first is named as a new project's start package names it.
        m.Namn = t == 1 ? "Byte av fönster" : "M" + std::to_string(t);
        m.typ = static_cast<std::int16_t>(t + 1);
        m.UnderTyp = 1;
        m.kostnad = 50000;
        m.Brukstid = 1;
    }
    // A finished run whose second step's measure is no longer in the analysis.
    AutoAnalysResult run;
    run.ran = true;
    run.steps.resize(3);
    run.ValdÅtgärd = {0, 1, 9};
    for (std::size_t k = 1; k < run.steps.size(); ++k) {
        run.steps[k].measure = run.ValdÅtgärd[k];
        run.steps[k].kostnad = 50000;
        run.steps[k].Besparing[0] = 5000;
        run.steps[k].Brukstid = 20;
    }
    ProfitabilityServices svc;
    svc.run = &run;
    svc.ui = &ui;
    svc.texts = texts;
    svc.area = 1000;
    svc.heatBefore = 90;
    svc.elBefore = 40;
    ProfitabilityWindow w(a, svc);
    w.show();
    QCoreApplication::processEvents();
    ASSERT_EQ(w.table()->rowCount(), 2);
    EXPECT_EQ(w.table()->item(0, profitability::Name)->text().toStdString(),
              TextOrDefault(texts, 18201, "Byte av fönster"));
    EXPECT_EQ(w.table()->item(1, profitability::Name)->text().toStdString(),
              TextOrDefault(texts, 9562, "-") + " 9");
    {
        // Without a run the analysis's measures are listed: the name the user gave stays as it is.
        ProfitabilityServices own = svc;
        own.run = nullptr;
        ProfitabilityWindow listed(a, own);
        ASSERT_EQ(listed.table()->rowCount(), 2);
        EXPECT_EQ(listed.table()->item(0, profitability::Name)->text().toStdString(),
                  TextOrDefault(texts, 18201, "Byte av fönster"));
        EXPECT_EQ(listed.table()->item(1, profitability::Name)->text().toStdString(), "M2");
    }
    for (int k = 0; k < w.diagramChoice()->count(); ++k) {
        const std::size_t said = ui.said().size();
        w.diagramChoice()->setCurrentIndex(k);
        QCoreApplication::processEvents();
        const std::string where = "diagram " + std::to_string(k);
        check(test::WindowTexts(w, where));
        checkSaid(where, said);
    }
    // A printout that cannot be written says so in the language.
    test::TempDir tmp;
    const std::filesystem::path nowhere = tmp.path() / "no such folder" / "x.pdf";
    const std::string printed = w.printTo(nowhere);
    check({{"print failure", printed}});
    EXPECT_EQ(printed, TextWith(texts, 18251, "-", {nowhere.string()}));
    // Refusals: a cell that is no number, an option box that is none, no
    // energy use before the measures.
    const std::size_t said = ui.said().size();
    w.table()->item(0, profitability::InvestmentKkr)->setText("x");
    QLineEdit* years = w.box("CalcYears");
    ASSERT_NE(years, nullptr);
    years->setText("y");
    emit years->editingFinished();
    w.diagramChoice()->setCurrentIndex(static_cast<int>(profitability::Diagram::BeforeAfter));
    for (const char* name : {"ElFore", "VarmeFore"}) {
        QLineEdit* b = w.box(name);
        ASSERT_NE(b, nullptr) << name;
        b->setText("0");
        emit b->editingFinished();
    }
    EXPECT_GE(ui.said().size(), said + 3);
    checkSaid("refusals", said);
    EXPECT_TRUE(ui.saidContaining(TextOrDefault(texts, 9594, "-")));
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << failing();
}

TEST_P(AnalysisWindowsLanguage, ThePriceWindowsSpeakTheChosenLanguageOnly) {
    const bool english = GetParam().shown == ShownLanguage::English;
    std::vector<ShownText> shown;
    auto read = [&](QWidget& w, const std::string& name) {
        w.show();
        QCoreApplication::processEvents();
        std::vector<ShownText> t = test::WindowTexts(w, name);
        // The groups the tariff window does not offer keep their texts in the language too.
        for (QWidget* c : w.findChildren<QWidget*>()) c->setVisible(true);
        const std::vector<ShownText> hidden = test::WindowTexts(w, name);
        t.insert(t.end(), hidden.begin(), hidden.end());
        check(t);
        shown.insert(shown.end(), t.begin(), t.end());
    };
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ProgramSettings& settings = session->services().settings;
    settings.EnergyCostSort = "EUR";
    {
        CostsKonstants w(settings, nullptr, texts);
        read(w, "CostsKonstants");
        w.reject();
    }
    EconomyInput economy;
    {
        energitaxa w(economy, '.', nullptr, texts);
        read(w, "energitaxa");
        w.reject();
    }
    // Texts the word lists do not hold, word for word.
    struct Expected {
        const char* where;
        const char* english;
        const char* swedish;
    };
    static constexpr Expected kExpected[] = {
        {"CostsKonstants title", "Prices", "Priser"},
        {"CostsKonstants/Label5", "Currency", "Valuta"},
        {"CostsKonstants/Label1", "Energy carrier", "Energislag"},
        {"CostsKonstants/Cancel", "Cancel", "Avbryt"},
        {"CostsKonstants/ESort_1", "EUR/kWh", "EUR/kWh"},
        {"energitaxa/Frame3D1_1", "Electricity tariff", "EL Taxa"},
        {"energitaxa/elSeason1", "Spring/autumn", "Vår/Höst"},
        {"energitaxa/elSeason2", "Winter", "Vinter"},
        {"energitaxa/elDag", "Day", "Dag"},
        {"energitaxa/elUnit", "SEK/kWh", "Kr/kWh"},
        {"energitaxa/Frame3D1_0", "Heat tariff", "VärmeTaxa"},
        {"energitaxa/Command3D1", "Cancel", "Avbryt"},
    };
    for (const Expected& e : kExpected) {
        const std::string want = english ? e.english : e.swedish;
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const ShownText& t) { return t.where == e.where && t.text == want; }))
            << e.where << " should read '" << want << "'";
    }
    EXPECT_TRUE(found.empty()) << GetParam().file << ":" << failing();
}

INSTANTIATE_TEST_SUITE_P(Languages, AnalysisWindowsLanguage,
                         ::testing::Values(Case{"english.cod", ShownLanguage::English},
                                           Case{"svenska.cod", ShownLanguage::Swedish}),
                         [](const auto& info) {
                             return std::string(info.param.shown == ShownLanguage::English ? "english" : "svenska");
                         });

}  // namespace
}  // namespace kd7
