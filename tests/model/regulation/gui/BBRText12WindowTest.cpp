// The specific-energy window of the older rule sets offscreen, opened from
// the main window's menu item over a calculated default project: what a
// change of an input recomputes, OK storing the check data, marking the
// project changed and recalculating, Cancel leaving the project as it was,
// the help box closing by itself, the PDF of the printable area (read back
// with pdftotext) and screenshots of the Swedish and Estonian layouts.
#include "model/regulation/RegulationResult.h"
#include "model/regulation/gui/BBRText12.h"
#include "model/regulation/gui/BEN_Options.h"
#include "model/regulation/gui/BBRZoneWindows.h"

#include "climate/gui/sites/sel_ort.h"
#include "model/envelope/gui/constructions/Bygg_kon.h"

#include "platform/UserDialogs.h"
#include "platform/WebBrowser.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "PageChecker.h"
#include "QuietSession.h"
#include "WindowHands.h"
#include "WindowTexts.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QApplication>
#include <QCheckBox>
#include <QColor>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <sstream>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

using test::PressMark;

struct RecordingBrowser final : WebBrowser {
    std::vector<std::string> opened;
    bool OpenPage(const std::string& address) override {
        opened.push_back(address);
        return true;
    }
};

struct OlderCheckDesk : ::testing::Test {
    ScriptedUserDialogs ui;
    RecordingBrowser browser;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    std::string languageFile = "svenska.cod";

    // The session's options before it starts (a site for new projects).
    virtual void options(HeadlessOptions&) {}
    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        options(o);
        o.dialogs = &ui;
        o.languageFile = languageFile;
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindOffice));
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        services.dialogs = &ui;
        services.browser = &browser;
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    void TearDown() override {
        main.reset();
        session.reset();
    }
    BBRText12* open() {
        QAction* a = main->item("MNU_OldSpecEn");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        if (languageFile == "svenska.cod") {
            EXPECT_EQ(a->text().toStdString(), "Äldre upplaga av Specifik energianvändning");
        }
        a->trigger();
        auto* w = qobject_cast<BBRText12*>(main->programWindow("BBRText12"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    static void shot(QWidget* w, const char* name) {
        QDir().mkpath(QString::fromStdString(KD7_TEST_OUTPUT_DIR));
        EXPECT_TRUE(w->grab().save(QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath(name)));
    }
    static void type(QLineEdit* e, const char* text) {
        e->selectAll();
        QTest::keyClicks(e, text);
    }
};

TEST_F(OlderCheckDesk, OpensOnTheCalculatedProjectAndRecomputesOncePerInput) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    // Not modal, as its menu item opens it: the main window closes it before
    // another project replaces the one it works on.
    EXPECT_EQ(w->windowModality(), Qt::NonModal);
    // A new project's stored rule-set element is 0: BBR 15, two building kinds.
    EXPECT_EQ(w->Site()->currentIndex(), 0);
    EXPECT_TRUE(w->BuildingTypes(0)->isVisibleTo(w));
    int before = w->Evaluations();
    w->Site()->setCurrentIndex(6);
    emit w->Site()->activated(6);
    EXPECT_EQ(w->Evaluations(), before + 1);
    // BBR 24: the list of six types.
    EXPECT_TRUE(w->BuildType_Combo()->isVisibleTo(w));
    EXPECT_FALSE(w->BuildingTypes(0)->isVisibleTo(w));
    // The table shows the run's heat per m²: radiators + supply air + hot water.
    const ResultatClass& y = session->project().results.YearResultSet;
    const double heat = (y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0) + y.HotWater()->Ene(0)) / 1000.0;
    EXPECT_NEAR(w->Value(14, 0)->text().toDouble(), heat, 0.006);
    EXPECT_GT(heat, 0);

    before = w->Evaluations();
    EXPECT_FALSE(w->AvFlow()->isEnabled());  // the run's own flows are not typed
    PressMark(w->FlowSel(3));
    EXPECT_EQ(w->Evaluations(), before + 1);
    EXPECT_TRUE(w->AvFlow()->isEnabled());
    // "Lokaler", zone III, electric, flow 0.8: 45 × 0.45 over the limit of 50.
    w->BuildType_Combo()->setCurrentIndex(4);
    emit w->BuildType_Combo()->activated(4);
    PressMark(w->ZonSel(1));
    PressMark(w->ElectricHeat());
    const int step = w->Evaluations();
    w->AvFlow()->selectAll();
    QTest::keyClicks(w->AvFlow(), "0,8");
    EXPECT_EQ(w->Evaluations(), step + 3);  // one per key: "0", ",", "8"
    EXPECT_EQ(w->Requirement()->text().toStdString(), "Krav på specifik energianvändning enligt BBR");
    EXPECT_EQ(w->findChild<QLabel*>("Value0_15")->text().toStdString(), "70.25");
    shot(w, "BBRText12_sweden.png");
}

// The run's average flow shows to two decimals in its (disabled) box, while
// the flow addition still takes the run's own figure: BBR 15, the southern
// zone: 100 + 70 × (flow − 0.35) kWh/m².
TEST_F(OlderCheckDesk, TheRunsAverageFlowShowsRoundedAndItsAdditionWhole) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Site()->currentIndex(), 0);
    ASSERT_TRUE(w->FlowSel(0)->isChecked());
    const double flow = session->project().run.Bv_RegFlows(0);
    ASSERT_GT(flow, 0.35);
    auto plain = [](QString t) { return t.replace(',', '.').toStdString(); };
    EXPECT_EQ(plain(w->AvFlow()->text()), QString::number(flow, 'f', 2).toStdString());
    EXPECT_FALSE(w->AvFlow()->isEnabled());
    PressMark(w->ZonSel(0));
    const double limit = 100 + 70 * (std::min(flow, 1.0) - 0.35);
    EXPECT_EQ(plain(w->findChild<QLabel*>("Value0_15")->text()), QString::number(limit, 'f', 2).toStdString());
    // The line that explains the addition gives the flow to four decimals,
    // so that it multiplies out to the addition as printed.
    const std::string explained = plain(w->findChild<QLabel*>("FlowSelLa_1")->text());
    EXPECT_NE(explained.find("( " + QString::number(std::min(flow, 1.0), 'f', 4).toStdString() + " - 0.35)"),
              std::string::npos)
        << explained;
    // Another flow basis and back: the box again shows the rounded figure.
    PressMark(w->FlowSel(3));
    EXPECT_TRUE(w->AvFlow()->isEnabled());
    PressMark(w->FlowSel(0));
    EXPECT_EQ(plain(w->AvFlow()->text()), QString::number(flow, 'f', 2).toStdString());
    EXPECT_EQ(plain(w->findChild<QLabel*>("Value0_15")->text()), QString::number(limit, 'f', 2).toStdString());
    w->reject();
}

TEST_F(OlderCheckDesk, WindowsLargerThanTheirFacadeAreToldOnceAsTheWindowOpens) {
    BuildingInput& b = session->project().building;
    b.Bv_Window(2, 0) = b.Bv_Wall(2, 0) + 5;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    const std::string told = "För en av delytorna är Fönster,Portar och Yta för köldbryggor är större än hela delytan!";
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], told);
    // Typing into the window tells it no more.
    type(w->AvFlow(), "1");
    EXPECT_EQ(ui.messages().size(), 1u);
    w->reject();
    QCoreApplication::processEvents();

    // Windows that fit their facade open without a word.
    ui.clear();
    b.Bv_Window(2, 0) = b.Bv_Wall(2, 0) / 2;
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(ui.messages().empty()) << ui.messages().front();
}

TEST_F(OlderCheckDesk, OkStoresTheCheckDataMarksChangedAndRecalculates) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(3);
    emit w->Site()->activated(3);  // BBR 20: the two building kinds
    ASSERT_TRUE(w->BuildingTypes(1)->isVisibleTo(w));
    PressMark(w->BuildingTypes(1));  // "Bostadshus"
    EXPECT_EQ(w->ZonSel(0)->text().toStdString(), "Klimatzonen III");
    EXPECT_EQ(w->ZonSel(2)->text().toStdString(), "Klimatzonen I");
    EXPECT_FALSE(w->ZonSel(3)->isVisibleTo(w));
    type(w->LightPartFVal(), "35");
    const std::string caption = w->LightPartSelLa()->text().toStdString();
    EXPECT_EQ(caption.rfind("35", 0), 0u) << caption;
    EXPECT_NE(caption.find("65"), std::string::npos);
    QTest::mouseClick(w->ok(), Qt::LeftButton);
    QCoreApplication::processEvents();

    const KD7module& p = session->project();
    EXPECT_FLOAT_EQ(p.regulation.Pv_RegulationLegacy(5), 3);  // rule set
    EXPECT_FLOAT_EQ(p.regulation.Pv_RegulationLegacy(3), 1);  // building kind
    EXPECT_EQ(p.regulation.Pl_RegulationChoice(0), 1);
    EXPECT_FLOAT_EQ(p.regulation.Pv_RegulationLegacy(1), 35);
    EXPECT_EQ(main->uiState().InputChanged, 1);
    EXPECT_TRUE(p.results.ResultsCurrent);

    // Opened again: "Bostadshus" under BBR 20.
    BBRText12* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, w);
    EXPECT_EQ(again->Site()->currentIndex(), 3);
    EXPECT_TRUE(again->BuildingTypes(1)->isChecked());
    EXPECT_EQ(again->presenter().choice().BuildingTypeCode, 2);
    EXPECT_EQ(again->LightPartFVal()->text().toStdString(), "35");
    // Switching to BBR 24 after "Lokalbyggnad" selects "Lokaler".
    PressMark(again->BuildingTypes(0));
    again->Site()->setCurrentIndex(6);
    emit again->Site()->activated(6);
    EXPECT_EQ(again->BuildType_Combo()->currentText().toStdString(), "Lokaler");
}

// The built-in Stockholm lies in climate zone III: BBR 24 chooses it from
// the site (not zone IV, whose limits are lower), the zone the run's
// result names.
TEST_F(OlderCheckDesk, BBR24TakesTheSitesClimateZone) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(6);
    emit w->Site()->activated(6);
    EXPECT_EQ(w->ZonSel(1)->text().toStdString(), "Klimatzon III");
    EXPECT_TRUE(w->ZonSel(1)->isChecked());
    EXPECT_FALSE(w->ZonSel(0)->isChecked());
    auto* line = w->findChild<QLabel*>("ZonSelLa");
    ASSERT_NE(line, nullptr);
    EXPECT_NE(line->text().toStdString().find("Klimatzon III"), std::string::npos) << line->text().toStdString();
    // Opened again, the zone is the site's still.
    QTest::mouseClick(w->ok(), Qt::LeftButton);
    QCoreApplication::processEvents();
    BBRText12* again = open();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Site()->currentIndex(), 6);
    EXPECT_TRUE(again->ZonSel(1)->isChecked());
}

// Under the requirement a verdict line: the building's specific energy (the
// table's sum of heat, property electricity and cooling) against the
// requirement shown, met or not, both figures as the window shows them. The
// zone of BBR 24 is the one the run's regulation result (and kd7calc) names.
TEST_F(OlderCheckDesk, TheVerdictLineSaysWhetherTheSpecificEnergyMeetsTheRequirement) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(6);
    emit w->Site()->activated(6);
    const std::string zone = RegulationResultOf(session->project().run.RegulationCheckRun).zone;
    ASSERT_FALSE(zone.empty());
    EXPECT_EQ(w->ZonSel(1)->text().toStdString(), "Klimatzon " + zone);
    EXPECT_TRUE(w->ZonSel(1)->isChecked());
    auto* verdict = w->findChild<QLabel*>("Verdict");
    ASSERT_NE(verdict, nullptr);
    auto* requirement = w->findChild<QLabel*>("Value0_15");
    ASSERT_NE(requirement, nullptr);
    // Without and with an own cooling production large enough to bring the
    // cooling, and so the sum, down below the requirement.
    for (const char* own : {"0", "60"}) {
        SCOPED_TRACE(own);
        type(w->MyCool(), own);
        const QString energy = w->Value(13, 0)->text(), limit = requirement->text();
        EXPECT_TRUE(verdict->isVisible());
        const std::string line = verdict->text().toStdString();
        EXPECT_NE(line.find(energy.toStdString() + " kWh/m²"), std::string::npos) << line;
        EXPECT_NE(line.find(limit.toStdString() + " kWh/m²"), std::string::npos) << line;
        const bool met = energy.toDouble() <= limit.toDouble();
        EXPECT_EQ(met, std::string(own) == "60") << line;
        EXPECT_EQ(line.rfind(met ? "Kravet uppfylls:" : "Kravet uppfylls inte:", 0), 0u) << line;
    }
    // No requirement, no verdict: the Estonian rule set weighs its own sum.
    w->Site()->setCurrentIndex(kRuleSetEstonia);
    emit w->Site()->activated(kRuleSetEstonia);
    EXPECT_FALSE(verdict->isVisible());
}

TEST_F(OlderCheckDesk, CancelChangesNothing) {
    const RegulationInput before = session->project().regulation;
    main->uiState().InputChanged = 0;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(0);
    emit w->Site()->activated(0);
    // BBR 15: two zone options.
    EXPECT_TRUE(w->ZonSel(1)->isVisibleTo(w));
    EXPECT_FALSE(w->ZonSel(2)->isVisibleTo(w));
    type(w->MyCool(), "5");
    QTest::mouseClick(w->Cancel(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_TRUE(session->project().regulation == before);
    EXPECT_EQ(main->uiState().InputChanged, 0);
}

TEST_F(OlderCheckDesk, HelpBoxClosesAfterTenSeconds) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->Help(), Qt::LeftButton);
    EXPECT_TRUE(w->Helpruta()->isVisible());
    EXPECT_TRUE(w->HelpTimer()->isActive());
    EXPECT_EQ(w->HelpTimer()->interval(), 10000);
    // The tick itself: the box closes at the ten seconds' timeout.
    QTest::qWait(200);
    EXPECT_TRUE(w->Helpruta()->isVisible());
    w->HelpTimer()->setInterval(1);  // what ten seconds bring, sooner
    w->HelpTimer()->start();
    for (int i = 0; i < 200 && w->Helpruta()->isVisible(); ++i) QTest::qWait(10);
    EXPECT_FALSE(w->Helpruta()->isVisible());
}

TEST_F(OlderCheckDesk, TheRegulationPageOpensOnlyAsAWebPage) {
    ProgramSettings& settings = session->services().settings;
    settings.RegulationPageAddress = "";  // the default: not set
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ViewInfo_BBR(), Qt::LeftButton);
    EXPECT_TRUE(browser.opened.empty());
    EXPECT_TRUE(ui.saidContaining("Boverkets sida om BBR"));
    w->close();
    QCoreApplication::processEvents();
    settings.RegulationPageAddress = "file:///etc/passwd";
    w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ViewInfo_BBR(), Qt::LeftButton);
    EXPECT_TRUE(browser.opened.empty());
    w->close();
    QCoreApplication::processEvents();
    settings.RegulationPageAddress = "https://www.boverket.se/sv/byggande/regler-for-byggande/";
    w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ViewInfo_BBR(), Qt::LeftButton);
    EXPECT_EQ(browser.opened, std::vector<std::string>{settings.RegulationPageAddress});
}

TEST_F(OlderCheckDesk, PrintoutAndTheEstonianLayout) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(7);
    emit w->Site()->activated(7);
    EXPECT_EQ(w->findChild<QLabel*>("Value0_15")->text().toStdString(), "220.00");
    shot(w, "BBRText12_estonia.png");

    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrtext12";
    std::filesystem::create_directories(dir);
    const std::filesystem::path pdf = dir / "Specifik_energianvandning.pdf";
    std::filesystem::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(w->CmdPrint(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << testing::PrintToString(ui.messages());
    EXPECT_FALSE(std::filesystem::exists(dir / ".Specifik_energianvandning.pdf.tmp"));
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                                pclose);
        ASSERT_TRUE(p);
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p.get())) text.append(buf, n);
    }
    // The PDF's text sets "fi" as one ligature.
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) text.replace(at, 3, "fi");
    EXPECT_EQ(text.rfind("Specifik energianvändning", 0), 0u) << text;
    EXPECT_NE(text.find("Krav på specifik energianvändning enligt BBR"), std::string::npos) << text;
    EXPECT_NE(text.find("220.00"), std::string::npos) << text;
    EXPECT_NE(text.find("Radiatorvärme"), std::string::npos) << text;
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
}

std::string PdfText(const std::filesystem::path& pdf) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                            pclose);
    if (!p) return text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p.get())) text.append(buf, n);
    return text;
}

TEST_F(OlderCheckDesk, TheSecondPrintButtonPrintsTheWindowWithItsChoices) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->Print(), nullptr);
    EXPECT_EQ(w->Print()->text().toStdString(), "Skriv ut fönstret till PDF");
    const QSize before = w->size();
    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrtext12";
    std::filesystem::create_directories(dir);
    const std::filesystem::path values = dir / "values.pdf", window = dir / "window.pdf";
    std::filesystem::remove(values);
    std::filesystem::remove(window);
    ui.scriptText(values.string());
    QTest::mouseClick(w->CmdPrint(), Qt::LeftButton);
    ui.scriptText(window.string());
    QTest::mouseClick(w->Print(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(values)) << testing::PrintToString(ui.messages());
    ASSERT_TRUE(std::filesystem::exists(window)) << testing::PrintToString(ui.messages());
    EXPECT_EQ(w->size(), before);  // the window is printed as it stands
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    // No frame line runs through a word of either printout, and the window's
    // printout keeps its panels inside the page's frame, no word over another;
    // every input box is wide enough for the figure it shows.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
        for (const std::filesystem::path& f : {values, window})
            for (const std::string& fault : test::StruckWordsOf(f.string())) ADD_FAILURE() << f.filename() << ": " << fault;
    for (const test::PrintedPage& p : test::PrintedPages(window.string()))
        for (const std::string& fault : test::PageFaults(p))
            if (fault.rfind("no ", 0) != 0) ADD_FAILURE() << "window: " << fault;
    const std::string a = PdfText(values), b = PdfText(window);
    // Both carry the energy table; only the window's printout its choices.
    EXPECT_NE(a.find("Radiatorvärme"), std::string::npos) << a;
    EXPECT_NE(b.find("Radiatorvärme"), std::string::npos) << b;
    const std::string choice = w->FlowSel(0)->text().toStdString();
    ASSERT_FALSE(choice.empty());
    // The option's caption as a line of its own: the values' printout names
    // the flow basis inside the line of a flow addition.
    auto hasLine = [](const std::string& text, const std::string& line) {
        std::istringstream lines(text);
        for (std::string l; std::getline(lines, l);) {
            while (!l.empty() && (l.back() == ' ' || l.back() == '\r')) l.pop_back();
            while (!l.empty() && l.front() == ' ') l.erase(0, 1);
            if (l == line) return true;
        }
        return false;
    };
    EXPECT_FALSE(hasLine(a, choice)) << a;
    EXPECT_NE(b.find(choice), std::string::npos) << b;
}

// ---- the climate-zone question and the regulation text viewer ----

TEST(ZoneQuestion, AZoneClickedThenSkippedLeavesBothZonesUnknown) {
    BBRZoneQuestion start;
    start.GetBBRZone = 1;
    BBRASK w(start);
    EXPECT_TRUE(w.BBRZon()->isChecked());
    w.BBR2008_Option(2)->click();  // "ZON 3"
    EXPECT_EQ(w.question().SiteZone2008, 3);
    w.BBR2006_Option(0)->click();
    EXPECT_EQ(w.question().SiteZone2006, 1);
    QTest::mouseClick(w.Skip(), Qt::LeftButton);
    EXPECT_EQ(w.question().SiteZone2006, 0);
    EXPECT_EQ(w.question().SiteZone2008, 0);
    EXPECT_EQ(w.question().GetBBRZone, 1);  // the setting stays
}

TEST(ZoneQuestion, ClearingTheBoxStopsLaterQuestions) {
    BBRZoneQuestion start;
    start.GetBBRZone = 1;
    EXPECT_TRUE(BBRZoneQuestion::ShouldAsk(start.GetBBRZone, 0));
    EXPECT_FALSE(BBRZoneQuestion::ShouldAsk(start.GetBBRZone, 2));  // the file gave a zone
    BBRASK w(start);
    w.BBR2008_Option(1)->click();
    w.BBRZon()->click();
    QTest::mouseClick(w.Ok(), Qt::LeftButton);
    EXPECT_EQ(w.question().SiteZone2008, 2);
    EXPECT_EQ(w.question().GetBBRZone, 0);
    EXPECT_FALSE(BBRZoneQuestion::ShouldAsk(w.question().GetBBRZone, 0));
}

// The zone question and the text viewer in the language of the shipped
// files, none of the other's words; the editions' names stay.
TEST(ZoneQuestion, TheQuestionAndTheViewerSpeakTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* skip;
        const char* zone;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Skip", "ZONE 3"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Hoppa över", "ZON 3"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        const Texts texts = test::LanguageFile(k.file);
        BBRZoneQuestion start;
        start.GetBBRZone = 1;
        BBRASK q(start, nullptr, texts);
        q.show();
        std::vector<test::ShownText> shown = test::WindowTexts(q, "BBRASK");
        EXPECT_EQ(q.Skip()->text().toStdString(), k.skip);
        EXPECT_EQ(q.BBR2008_Option(2)->text().toStdString(), k.zone);
        const std::filesystem::path none = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrpages-none";
        BBR viewer(none, texts);
        viewer.show();
        for (int i = 0; i < viewer.SelText()->count(); ++i) {
            viewer.SelText()->setCurrentRow(i);
            for (const test::ShownText& t : test::WindowTexts(viewer, "BBR page " + std::to_string(i)))
                shown.push_back(t);
        }
        EXPECT_EQ(test::ForeignTexts(shown, k.shown, {none.string()}), std::vector<std::string>{});
        EXPECT_GE(shown.size(), 10u);
    }
}

TEST(RegulationTextViewer, ShowsAShippedPageAndSaysWhenOneIsNot) {
    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrpages";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    QImage page(60, 80, QImage::Format_RGB32);
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(QString::fromStdString((dir / "BBR_page_2.png").string())));
    BBR w(dir, [](int n) { return n == 9053 ? std::string("Sidan finns inte med i programmet: ") : std::string(); });
    EXPECT_EQ(w.SelText()->count(), 5);
    EXPECT_EQ(w.ShownPage(), 0);
    EXPECT_EQ(w.TextImage()->text().toStdString().rfind("Sidan finns inte med i programmet: ", 0), 0u);
    w.SelText()->setCurrentRow(2);
    EXPECT_EQ(w.ShownPage(), 2);
    EXPECT_EQ(w.TextImage()->pixmap().size(), QSize(60, 80));
}


// The construction overview opens the regulation text beside itself: a
// page the data folder holds is shown, one it does not hold is named.
TEST_F(OlderCheckDesk, TheConstructionOverviewOpensTheRegulationText) {
    const std::filesystem::path data = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrdata";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "regulation");
    QImage page(40, 3000, QImage::Format_RGB32);  // taller than the window
    page.fill(Qt::white);
    ASSERT_TRUE(page.save(QString::fromStdString((data / "regulation" / "BBR_page_0.png").string())));

    QAction* a = main->item("MNUBuilding_kon");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    auto* overview = qobject_cast<Bygg_kon*>(main->programWindow("Bygg_kon"));
    ASSERT_NE(overview, nullptr);
    auto* button = overview->findChild<QPushButton*>("BBRText");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text().toStdString(), "BBR 2006:12");
    const char* before = std::getenv("KD7_DATA_DIR");
    const std::string kept = before ? before : "";
    setenv("KD7_DATA_DIR", data.c_str(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    if (before) setenv("KD7_DATA_DIR", kept.c_str(), 1);
    else unsetenv("KD7_DATA_DIR");

    auto* viewer = overview->findChild<BBR*>("BBR");
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_EQ(viewer->windowTitle().toStdString(), "BBR 2006:12");
    // Not modal: the overview stays usable beside it.
    EXPECT_FALSE(viewer->isModal());
    EXPECT_NE(QApplication::activeModalWidget(), viewer);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_EQ(viewer->ShownPage(), 0);
    EXPECT_EQ(viewer->TextImage()->pixmap().size(), QSize(40, 3000));
    shot(viewer, "BBR_viewer.png");
    viewer->SelText()->setCurrentRow(3);
    EXPECT_EQ(viewer->ShownPage(), 3);
    const std::string missing = viewer->TextImage()->text().toStdString();
    EXPECT_EQ(missing.rfind("Sidan finns inte med i programmet: ", 0), 0u) << missing;
    EXPECT_NE(missing.find("BBR_page_3.png"), std::string::npos) << missing;
    // A second click brings the same window forward.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(overview->findChildren<BBR*>().size(), 1);
    overview->reject();
    QCoreApplication::processEvents();
}

TEST_F(OlderCheckDesk, HelpButtonsRequirementAndInformationPanels) {
    session->project().regulation.Pv_RegulationLegacy(5) = 3;  // stored BBR 20
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    // The timer runs from the window's creation.
    EXPECT_TRUE(w->HelpTimer()->isActive());
    w->Site()->setCurrentIndex(1);
    emit w->Site()->activated(1);  // BBR 16: the zone help names the counties
    QTest::mouseClick(w->Help(3), Qt::LeftButton);
    EXPECT_TRUE(w->Helpruta()->isVisible());
    EXPECT_TRUE(w->Helpruta()->text().startsWith("Om byggnaden är belägen i Norrbottens län"));
    // The requirement help shows the premises panel of the office project, not the box.
    w->Site()->setCurrentIndex(3);
    emit w->Site()->activated(3);
    PressMark(w->BuildingTypes(0));
    w->Helpruta()->hide();
    QTest::mouseClick(w->Help(4), Qt::LeftButton);
    EXPECT_FALSE(w->Helpruta()->isVisible());
    ASSERT_TRUE(w->BBRTEXTLOKALER(0)->isVisible());
    EXPECT_FALSE(w->BBRTEXTLOKALER(1)->isVisible());
    const QString premises = w->BBRTEXTLOKALER(0)->findChild<QLabel*>()->text();
    EXPECT_TRUE(premises.contains("Byggnadstyp: LOKALER"));
    EXPECT_TRUE(premises.contains("Klimatzonen I: 120 kWh/m², elvärmd 95 kWh/m²")) << premises.toStdString();
    shot(w, "BBRText12_requirements.png");
    // "Visa för bostäder" switches panels and stops the timer.
    QTest::mouseClick(w->HelpOk(4), Qt::LeftButton);
    EXPECT_FALSE(w->BBRTEXTLOKALER(0)->isVisible());
    EXPECT_TRUE(w->BBRTEXTLOKALER(1)->isVisible());
    EXPECT_FALSE(w->HelpTimer()->isActive());
    EXPECT_TRUE(w->BBRTEXTLOKALER(1)->findChild<QLabel*>()->text().contains("Klimatzonen I: 130 kWh/m²"));
    QTest::mouseClick(w->HelpOk(3), Qt::LeftButton);
    EXPECT_TRUE(w->BBRTEXTLOKALER(0)->isVisible());
    // The next tick after a "?" closes box and panels.
    QTest::mouseClick(w->Help(5), Qt::LeftButton);
    EXPECT_TRUE(w->Helpruta()->isVisible());
    w->HelpTimer()->setInterval(1);
    w->HelpTimer()->start();
    for (int i = 0; i < 200 && (w->Helpruta()->isVisible() || w->BBRTEXTLOKALER(0)->isVisible()); ++i) QTest::qWait(10);
    EXPECT_FALSE(w->Helpruta()->isVisible());
    EXPECT_FALSE(w->BBRTEXTLOKALER(0)->isVisible());
    EXPECT_EQ(w->HelpTimer()->interval(), 10000);

    // "Information BBR19" (BBR 19..21) over the whole window; "Avbryt" closes it.
    ASSERT_TRUE(w->ViewInfo()->isVisibleTo(w));
    QTest::mouseClick(w->ViewInfo(), Qt::LeftButton);
    EXPECT_TRUE(w->Lokalinfo()->isVisible());
    EXPECT_EQ(w->Lokalinfo()->geometry(), w->rect());
    shot(w, "BBRText12_information.png");
    QTest::mouseClick(w->LokalinfoCommand(), Qt::LeftButton);
    EXPECT_FALSE(w->Lokalinfo()->isVisible());
}

TEST_F(OlderCheckDesk, SettingsPanelStoresWhileTheWindowStaysOpen) {
    main->uiState().InputChanged = 0;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(3);
    emit w->Site()->activated(3);
    PressMark(w->ZonSel(1));
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    ASSERT_TRUE(w->Settings()->isVisible());
    shot(w, "BBRText12_settings.png");
    QTest::mouseClick(w->OK_Settings(), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->Settings()->isVisible());
    EXPECT_TRUE(w->isVisible());
    const KD7module& p = session->project();
    EXPECT_FLOAT_EQ(p.regulation.Pv_RegulationLegacy(5), 3);  // rule set written
    EXPECT_EQ(p.regulation.Pl_RegulationChoice(1), 1);        // the picked zone
    EXPECT_EQ(main->uiState().InputChanged, 1);
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The Estonian rule set: the message, the rest written.
    w->Site()->setCurrentIndex(7);
    emit w->Site()->activated(7);
    const std::size_t shown = ui.messages().size();
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    QTest::mouseClick(w->OK_Settings(), Qt::LeftButton);
    ASSERT_GT(ui.messages().size(), shown);
    EXPECT_EQ(ui.messages().back(), "icke vald enhet!");
    EXPECT_FLOAT_EQ(session->project().regulation.Pv_RegulationLegacy(5), 7);
    EXPECT_FALSE(w->ViewInfo()->isVisibleTo(w));
}


TEST_F(OlderCheckDesk, ZoneNumberAndSwatchesInTheZoneColours) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(5);
    emit w->Site()->activated(5);  // BBR 22: four zones
    PressMark(w->ZonSel(2));         // zone II
    ASSERT_TRUE(w->ZonD()->isVisibleTo(w));
    EXPECT_EQ(w->ZonD()->text().toStdString(), "2");
    EXPECT_EQ(w->ZonD()->palette().color(QPalette::Window), QColor(65, 197, 125));  // green
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->Picture3(i)->isVisibleTo(w)) << i;
    EXPECT_EQ(w->Picture3(0)->palette().color(QPalette::Window), QColor(255, 255, 65));
    // BBR 15: the two-zone map, red and blue; no zone number.
    w->Site()->setCurrentIndex(0);
    emit w->Site()->activated(0);
    EXPECT_FALSE(w->ZonD()->isVisibleTo(w));
    EXPECT_EQ(w->Picture3(0)->palette().color(QPalette::Window), QColor(255, 65, 65));
    EXPECT_EQ(w->Picture3(1)->palette().color(QPalette::Window), QColor(65, 149, 209));
    EXPECT_FALSE(w->Picture3(2)->isVisibleTo(w));
}

// The zone map of the rule set from the data folder; where it is missing the
// window says so beside the swatches.
TEST_F(OlderCheckDesk, TheZoneMapOrTheWordThatItIsNotShipped) {
    const std::filesystem::path data = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrmaps";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "regulation");
    QImage map(120, 200, QImage::Format_RGB32);
    map.fill(Qt::green);
    ASSERT_TRUE(map.save(QString::fromStdString((data / "regulation" / "BBR_map_1.png").string())));
    const char* before = std::getenv("KD7_DATA_DIR");
    const std::string kept = before ? before : "";
    setenv("KD7_DATA_DIR", data.c_str(), 1);
    BBRText12* w = open();
    if (before) setenv("KD7_DATA_DIR", kept.c_str(), 1);
    else unsetenv("KD7_DATA_DIR");
    ASSERT_NE(w, nullptr);
    w->Site()->setCurrentIndex(3);
    emit w->Site()->activated(3);  // BBR 20: the three-zone map
    ASSERT_TRUE(w->Image3()->isVisibleTo(w));
    EXPECT_EQ(w->Image3()->pixmap().size(), QSize(120, 200));
    w->Site()->setCurrentIndex(5);
    emit w->Site()->activated(5);  // BBR 22: the four-zone map is not there
    EXPECT_TRUE(w->Image3()->pixmap().isNull());
    EXPECT_EQ(w->Image3()->text().toStdString(),
              "Zonkartan finns inte med i programmet; färgrutorna vid zonerna visar kartans färger.");
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(w->Picture3(i)->isVisibleTo(w)) << i;
}

// ---- the climate-zone question as the site menu reaches it ----

struct ZoneQuestionDesk : OlderCheckDesk {
    int asked = 0;
    // Answers the question when it comes up: the 2008 option (-1 none),
    // whether to clear the box, and "Ok" or "Hoppa över".
    void answerWith(int option2008, bool clearBox, bool skip) {
        auto* timer = new QTimer(main.get());
        timer->setInterval(10);
        QObject::connect(timer, &QTimer::timeout, timer, [this, timer, option2008, clearBox, skip] {
            auto* q = qobject_cast<BBRASK*>(QApplication::activeModalWidget());
            if (!q) return;
            timer->stop();
            timer->deleteLater();
            ++asked;
            EXPECT_EQ(q->windowTitle().toStdString(), "Välj tillhörande zon för BBR beräkning");
            if (option2008 >= 0) q->BBR2008_Option(option2008)->click();
            if (clearBox) q->BBRZon()->click();
            if (asked == 1) {
                shot(q, "BBRASK.png");
                auto* save = q->findChild<QPushButton*>("Command1");
                EXPECT_TRUE(save && !save->isVisibleTo(q));  // without an action: not offered
            }
            QTest::mouseClick(skip ? q->Skip() : q->Ok(), Qt::LeftButton);
        });
        timer->start();
    }
    // "Äldre klimatfiler", the site of list row `row`, OK.
    void chooseSite(int row) {
        QAction* a = main->item("MNULoc_sel");
        ASSERT_NE(a, nullptr);
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<sel_ort*>(main->programWindow("sel_ort"));
        ASSERT_NE(w, nullptr);
        w->findChild<QListWidget*>("Ortlista")->setCurrentRow(row);
        w->findChild<QPushButton*>("Command1")->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(ZoneQuestionDesk, ASiteWithoutZonesAsksAndTheAnswerReachesTheCheck) {
    ProgramSettings& settings = session->services().settings;
    KD7module& p = session->project();
    settings.GetBBRZone = 1;
    ASSERT_EQ(p.climate.tables.MyClimate.SiteNr, 3);

    // Östersund's old file gives no zone: "ZON 3" and "Ok".
    answerWith(2, false, false);
    chooseSite(5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 5);
    EXPECT_EQ(p.climate.tables.Kl_BBR2008Zone, 3);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 3);
    EXPECT_EQ(settings.GetBBRZone, 1);
    EXPECT_TRUE(p.results.ResultsCurrent);  // the site change calculated after the answer
    // The check of an older rule set on the three-zone map shows zone III.
    p.regulation.Pv_RegulationLegacy(5) = 3;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ZonSel(0)->isChecked());
    w->close();
    QCoreApplication::processEvents();

    // Stockholm: "ZON 3", then "Hoppa över" leaves both zones unknown.
    answerWith(2, false, true);
    chooseSite(3);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 3);
    EXPECT_EQ(p.climate.tables.Kl_BBR2008Zone, 0);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 0);
    EXPECT_EQ(p.regulation.SiteZone2006, 0);
    EXPECT_EQ(settings.GetBBRZone, 1);

    // Clearing the box and "Ok" stops the question on later loads.
    answerWith(1, true, false);
    chooseSite(5);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 2);
    EXPECT_EQ(settings.GetBBRZone, 0);
    answerWith(0, false, false);
    chooseSite(3);
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 3);
    EXPECT_EQ(asked, 3);  // not asked
}

// A new project at a site whose file gives no zone: the answer reaches the
// project being built, and its check uses it.
struct NewProjectZoneDesk : ZoneQuestionDesk {
    void options(HeadlessOptions& o) override { o.site = 5; }  // Östersund
};

TEST_F(NewProjectZoneDesk, TheAnswerReachesTheNewProject) {
    ProgramSettings& settings = session->services().settings;
    ASSERT_EQ(session->project().climate.tables.MyClimate.SiteNr, 5);
    ASSERT_EQ(session->project().regulation.Pl_RegulationZone, 0);  // not asked before the window
    settings.GetBBRZone = 1;
    answerWith(2, false, false);  // "ZON 3", "Ok"
    QAction* a = main->item("MNUFile_new1");
    ASSERT_NE(a, nullptr);
    a->setEnabled(true);
    a->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 1);
    KD7module& p = session->project();
    EXPECT_EQ(p.climate.tables.MyClimate.SiteNr, 5);
    EXPECT_EQ(p.climate.tables.Kl_BBR2008Zone, 3);
    EXPECT_EQ(p.regulation.Pl_RegulationZone, 3);
    EXPECT_EQ(p.regulation.SiteZone2006, 0);
    EXPECT_TRUE(p.results.ResultsCurrent);
    // The older check on the three-zone map takes zone III over a stored zone I.
    p.regulation.Pv_RegulationLegacy(5) = 3;
    p.regulation.Pv_RegulationLegacy(6) = 2;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->ZonSel(0)->isChecked());
    EXPECT_EQ(w->ZonSel(0)->text().toStdString(), "Klimatzonen III");
    w->close();
    QCoreApplication::processEvents();

    // Skipped: the next new project keeps both zones unknown.
    answerWith(2, false, true);
    a->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(session->project().regulation.Pl_RegulationZone, 0);
    EXPECT_EQ(session->project().climate.tables.Kl_BBR2008Zone, 0);
}

TEST_F(ZoneQuestionDesk, WithoutTheSettingNothingIsAsked) {
    session->services().settings.GetBBRZone = 0;
    answerWith(0, false, false);
    chooseSite(5);
    EXPECT_EQ(session->project().climate.tables.MyClimate.SiteNr, 5);
    EXPECT_EQ(asked, 0);
}

// The figures the window writes (requirements, additions, the energy table,
// the boxes it fills in) in the program's number format, under every rule
// set with and without electric heating; the stored check data stay numbers.
struct OlderCheckDeskWithSign : OlderCheckDesk, ::testing::WithParamInterface<const char*> {};

TEST_P(OlderCheckDeskWithSign, ShowsItsFiguresWithTheProgramsDecimalSign) {
    const std::string sign = GetParam();
    const char other = sign == "," ? '.' : ',';
    session->services().settings.DecimalSign = sign;
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    // The case of the first test: 45 + 0.45 · 56.11 … shown as 70,25 or 70.25.
    w->Site()->setCurrentIndex(6);
    emit w->Site()->activated(6);
    PressMark(w->FlowSel(3));
    w->BuildType_Combo()->setCurrentIndex(4);
    emit w->BuildType_Combo()->activated(4);
    PressMark(w->ZonSel(1));
    PressMark(w->ElectricHeat());
    type(w->AvFlow(), sign == "," ? "0,8" : "0.8");
    EXPECT_EQ(w->findChild<QLabel*>("Value0_15")->text().toStdString(), "70" + sign + "25");
    // A figure with the other sign between two digits is a fault.
    std::string wrong;
    auto check = [&](const std::string& where) {
        int figures = 0;
        auto look = [&](const QString& q) {
            const std::string t = q.toStdString();
            for (std::size_t i = 1; i + 1 < t.size(); ++i) {
                if (!std::isdigit(static_cast<unsigned char>(t[i - 1])) || !std::isdigit(static_cast<unsigned char>(t[i + 1])))
                    continue;
                if (t[i] == other) wrong += "\n  " + where + ": " + t;
                if (t[i] == sign[0]) ++figures;
            }
        };
        for (QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w)) look(l->text());
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->isVisibleTo(w)) look(e->text());
        return figures;
    };
    EXPECT_GT(check("BBR 24"), 10);
    for (int r = 0; r < w->Site()->count(); ++r) {
        const std::string set = "rule set " + std::to_string(r);
        w->Site()->setCurrentIndex(r);
        emit w->Site()->activated(r);
        PressMark(w->FlowSel(0));  // the run's own flow, filled in by the window
        check(set);
        if (w->ElectricHeat()->isEnabled()) {
            PressMark(w->ElectricHeat());
            check(set + " electric");
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong;
}

INSTANTIATE_TEST_SUITE_P(Signs, OlderCheckDeskWithSign, ::testing::Values(",", "."),
                         [](const auto& info) { return std::string(info.param) == "," ? "comma" : "point"; });

// The energy table's captions, its lighting and equipment rows among them,
// in the language of the shipped files.
// The rule-set list names the Estonian rule set in the language of the
// shipped file ("ESTLAND" was shown in English too); the Swedish editions
// keep the names the regulation gives them.
TEST_F(OlderCheckDesk, TheRuleSetListNamesTheEstonianSetInTheLanguage) {
    for (const auto& [file, estonia] : {std::pair{"english.cod", "ESTONIA"}, std::pair{"svenska.cod", "ESTLAND"}}) {
        SCOPED_TRACE(file);
        BBRText12 w(session->project(), ui, NumericInputContext{ui}, test::LanguageFile(file));
        ASSERT_EQ(w.Site()->count(), 8);
        EXPECT_EQ(w.Site()->itemText(7).toStdString(), estonia);
        EXPECT_EQ(w.Site()->itemText(6).toStdString(), "SVERIGE BBR 24(2016)");
    }
}

TEST_F(OlderCheckDesk, TheEnergyTableSpeaksTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* lighting;
        const char* equipment;
    } cases[] = {{"english.cod", test::ShownLanguage::English, "Lighting", "Equipment"},
                 {"svenska.cod", test::ShownLanguage::Swedish, "Belysning", "Maskiner"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.file);
        BBRText12 w(session->project(), ui, NumericInputContext{ui}, test::LanguageFile(k.file));
        auto caption = [&w](const char* name) {
            auto* l = w.findChild<QLabel*>(name);
            return l ? l->text().toStdString() : std::string("?");
        };
        EXPECT_EQ(caption("RowCaption_2"), k.lighting);  // building services
        EXPECT_EQ(caption("RowCaption_3"), k.equipment);
        EXPECT_EQ(caption("RowCaption_7"), k.equipment);  // household
        EXPECT_EQ(caption("RowCaption_8"), k.lighting);
        std::vector<test::ShownText> shown;
        for (QLabel* l : w.findChildren<QLabel*>()) {
            const QString name = l->objectName();
            if (name.startsWith("RowCaption_") || name.contains("Head") || name == "Dayc7")
                test::AddShownText(shown, name.toStdString(), l->text());
        }
        EXPECT_GE(shown.size(), 30u);
        EXPECT_EQ(test::ForeignTexts(shown, k.shown), std::vector<std::string>{});
    }
}

// The same desk in English and in Swedish.
struct OlderCheckLanguage {
    const char* file;
    test::ShownLanguage shown;
    // The zone options of BBR 16..19 (three) and of BBR 20 onwards (four),
    // the first and the last of each, and a requirement line of premises.
    const char* olderFirst;
    const char* olderLast;
    const char* newestFirst;
    const char* newestLast;
    const char* premisesLine;
};
struct OlderCheckDeskInLanguage : OlderCheckDesk, ::testing::WithParamInterface<OlderCheckLanguage> {
    OlderCheckDeskInLanguage() { languageFile = GetParam().file; }
};

// The whole window opened from the menu, every Swedish rule set in turn
// with its requirement lines and power additions, in the program's language
// only. The site and the program's name are names.
TEST_P(OlderCheckDeskInLanguage, TheWholeWindowSpeaksTheChosenLanguage) {
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    const std::vector<std::string> names = {session->project().climate.tables.MyClimate.Name, "KD7", "kd7"};
    std::vector<test::ShownText> shown;
    auto collect = [&](const std::string& where) {
        for (const test::ShownText& t : test::WindowTexts(*w, where)) shown.push_back(t);
    };
    for (int r = 0; r < w->Site()->count() - 1; ++r) {
        const std::string set = "BBRText12 " + std::to_string(r);
        w->Site()->setCurrentIndex(r);
        emit w->Site()->activated(r);
        collect(set);
        // Electrically heated: the power lines and their additions.
        if (w->ElectricHeat()->isEnabled()) {
            PressMark(w->ElectricHeat());
            collect(set + " electric");
        }
        // Each "?" with its box or the requirement panels, both kinds.
        for (int h = 0; h < 8; ++h) {
            if (!w->Help(h)->isVisibleTo(w)) continue;
            QTest::mouseClick(w->Help(h), Qt::LeftButton);
            collect(set + " help " + std::to_string(h));
            if (w->BBRTEXTLOKALER(0)->isVisible() || w->BBRTEXTLOKALER(1)->isVisible()) {
                QTest::mouseClick(w->BBRTEXTLOKALER(0)->isVisible() ? w->HelpOk(4) : w->HelpOk(3), Qt::LeftButton);
                collect(set + " help " + std::to_string(h) + " other kind");
            }
        }
        if (w->ElectricHeat()->isChecked()) PressMark(w->ElectricHeat());
    }
    // The settings panel with the site's map zones.
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    ASSERT_TRUE(w->Settings()->isVisible());
    collect("settings panel");
    EXPECT_GE(shown.size(), 100u);
    EXPECT_EQ(test::ForeignTexts(shown, GetParam().shown, names), std::vector<std::string>{});
    w->reject();
}

// The zone options are words of the window, not names: each rule set's
// options, the zone line under them and the requirement panel's lines read
// in the program's language.
TEST_P(OlderCheckDeskInLanguage, TheZoneOptionsAndRequirementLinesSpeakTheChosenLanguage) {
    session->project().regulation.Pv_RegulationLegacy(5) = 3;  // stored BBR 20
    BBRText12* w = open();
    ASSERT_NE(w, nullptr);
    auto text = [](QAbstractButton* b) { return b->text().toStdString(); };
    w->Site()->setCurrentIndex(3);
    emit w->Site()->activated(3);  // BBR 20: three zones
    EXPECT_EQ(text(w->ZonSel(0)), GetParam().olderFirst);
    EXPECT_EQ(text(w->ZonSel(2)), GetParam().olderLast);
    PressMark(w->ZonSel(2));
    EXPECT_NE(w->findChild<QLabel*>("ZonSelLa")->text().toStdString().find(GetParam().olderLast), std::string::npos);
    PressMark(w->BuildingTypes(0));
    QTest::mouseClick(w->Help(4), Qt::LeftButton);
    ASSERT_TRUE(w->BBRTEXTLOKALER(0)->isVisible());
    const std::string premises = w->BBRTEXTLOKALER(0)->findChild<QLabel*>()->text().toStdString();
    EXPECT_NE(premises.find(GetParam().premisesLine), std::string::npos) << premises;
    w->Site()->setCurrentIndex(6);
    emit w->Site()->activated(6);  // the newest rule sets: four zones
    EXPECT_EQ(text(w->ZonSel(0)), GetParam().newestFirst);
    EXPECT_EQ(text(w->ZonSel(3)), GetParam().newestLast);
    w->reject();
}

INSTANTIATE_TEST_SUITE_P(Languages, OlderCheckDeskInLanguage,
                         ::testing::Values(OlderCheckLanguage{"english.cod", test::ShownLanguage::English,
                                                              "Climate zone III", "Climate zone I", "Climate zone IV",
                                                              "Climate zone I",
                                                              "Climate zone I: 120 kWh/m², electrically heated 95 kWh/m²"},
                                           OlderCheckLanguage{"svenska.cod", test::ShownLanguage::Swedish,
                                                              "Klimatzonen III", "Klimatzonen I", "Klimatzon IV",
                                                              "Klimatzon I", "Klimatzonen I: 120 kWh/m², elvärmd 95 kWh/m²"}),
                         [](const auto& info) { return info.param.shown == test::ShownLanguage::English ? "English" : "Swedish"; });

// The building-type lists show the names in the language; the choice is
// stored by its place, and a name the language lacks stays as it is.
TEST_F(OlderCheckDesk, BuildingTypeListsShowTheLanguage) {
    const std::map<int, std::string> english = {{12192, "Single-family house"},
                                                {12194, "Multi-dwelling building"},
                                                {18711, "Offices"},
                                                {18716, "Single-family house smaller than 50 m²"},
                                                {18717, "Multi-dwelling building with flats smaller than 35 m²"},
                                                {18718, "Premises"},
                                                {18719, "Premises smaller than 50 m²"}};
    const Texts texts = [&english](int n) {
        const auto t = english.find(n);
        return t == english.end() ? "<" + std::to_string(n) + ">" : t->second;
    };
    BBRText12 w(session->project(), ui, NumericInputContext{ui}, texts);
    std::vector<std::string> shown;
    for (int i = 0; i < w.BuildType_Combo()->count(); ++i) shown.push_back(w.BuildType_Combo()->itemText(i).toStdString());
    EXPECT_EQ(shown, (std::vector<std::string>{"Single-family house", "Single-family house smaller than 50 m²",
                                               "Multi-dwelling building",
                                               "Multi-dwelling building with flats smaller than 35 m²", "Premises",
                                               "Premises smaller than 50 m²"}));

    BEN_Options b(BEN_Class{}, 100.f, NumericInputContext{ui}, nullptr, texts);
    ASSERT_EQ(b.BType()->count(), 7);
    EXPECT_EQ(b.BType()->itemText(1).toStdString(), "Single-family house");
    EXPECT_EQ(b.BType()->itemText(3).toStdString(), "Offices");
    EXPECT_EQ(b.BType()->itemText(4).toStdString(), "Förskolor");
    b.BType()->setCurrentIndex(3);
    emit b.BType()->activated(3);
    EXPECT_EQ(b.Result().ByggnadsIndex, 3);
    EXPECT_EQ(b.Result().ByggnadstypsNamn(), "Kontorslokaler");
    // Without a language the names stay as the tables hold them.
    BEN_Options plain(BEN_Class{}, 100.f, NumericInputContext{ui});
    EXPECT_EQ(plain.BType()->itemText(3).toStdString(), "Kontorslokaler");
}

}  // namespace
}  // namespace kd7
