// The compliance report of the specific-energy editions offscreen, opened
// from the main menu's "Specifik energianvändning" over a calculated default
// project checked by BBR 22: the verdict sentences and figures of the run's
// check, the refill after the options window's OK with another edition, and
// the sheet printed to a PDF file read back with pdftotext.
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBR_Options.h"
#include "model/regulation/gui/PE_Faktor_Form.h"

#include "base/FormatPattern.h"
#include "model/regulation/RegulationResult.h"
#include "platform/UserDialogs.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include "QuietSession.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <PageChecker.h>
#include <PrintedSums.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace kd7 {
namespace {

struct ReportDesk : ::testing::Test {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions();
        o.dialogs = &ui;
        o.languageFile = "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, KindDwelling));
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = 22;
        c.SetVersion(22, ui);
        ASSERT_TRUE(session->Calculate("").ok);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        services.dialogs = &ui;
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    void TearDown() override {
        main.reset();
        session.reset();
    }
    BBRText13* open() {
        QAction* a = main->item("MNUSpecEnergy");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // Edition 29 chosen in the options of the open report `w`: the
    // primary-energy report that replaces it.
    BBRText13* choosePrimaryEdition(BBRText13* w) {
        QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
        auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
        EXPECT_NE(o, nullptr);
        if (!o) return nullptr;
        o->VerCom()->setCurrentIndex(10);
        emit o->VerCom()->activated(10);
        o->ok()->click();
        QApplication::processEvents();
        return qobject_cast<BBRText13*>(main->programWindow("BBRText29"));
    }
    std::string line(BBRText13* w, const char* name) {
        QLabel* l = w->Line(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().toStdString() : std::string();
    }
};

// The printed lines of a report that hold an account ("… => …"), each
// checked as a consultant checks it: its parts give its result as printed.
std::vector<std::string> AccountFaultsOfPrint(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return test::AccountLineFaults(lines);
}

TEST_F(ReportDesk, ShowsTheRunsVerdictsAndPrintsThem) {
    BBRText13* w = open();
    ASSERT_NE(w, nullptr);
    const BBR_Class& run = session->project().run.RegulationCheckRun;
    ASSERT_EQ(run.State, BBR_State::Checked) << run.StateText();
    EXPECT_EQ(line(w, "HEADER"), "Redovisning av specifik energianvändning enligt BBR 22(2015)");
    const bool met = run.SpecifikEnergi_Max > run.SpecifikEnergi_ÄrVärde;
    const std::string verdict = met ? "Godkänd energianvändning" : "EJ godkänd energianvändning";
    EXPECT_EQ(line(w, "SpecEnergi_Godkänd"), verdict);
    const std::string figure = FormatPattern(run.SpecifikEnergi_ÄrVärde, "0.00");
    EXPECT_EQ(line(w, "SpecEnergi"), "Specifik energianvändning: " + figure + " [kWh/m²]");
    EXPECT_TRUE(w->grab().save(QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath("BBRText13_22.png")));

    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrtext13";
    std::filesystem::create_directories(dir);
    const std::filesystem::path pdf = dir / "Specifik_energianvandning.pdf";
    std::filesystem::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(w->CmdPrint(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << testing::PrintToString(ui.messages());
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -raw '" + pdf.string() + "' -").c_str(), "r"), pclose);
        ASSERT_TRUE(p);
        char buf[4096];
        while (std::size_t n = std::fread(buf, 1, sizeof buf, p.get())) text.append(buf, n);
    }
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) text.replace(at, 3, "fi");
    EXPECT_NE(text.find(verdict), std::string::npos) << text;
    EXPECT_NE(text.find("Specifik energianvändning: " + figure), std::string::npos) << text;
    EXPECT_NE(text.find("Krav på specifik energianvändning enligt BBR: " + FormatPattern(run.SpecifikEnergi_Max, "0.00")),
              std::string::npos)
        << text;
    // The page has its head and its number ("Sida" once stood alone), no
    // word over another and none outside the frame.
    for (const test::PrintedPage& page : test::PrintedPages(pdf.string()))
        for (const std::string& f : test::PageFaults(page)) ADD_FAILURE() << f;
    // No frame line runs through a word of the account.
    if (std::system("command -v pdftoppm >/dev/null 2>&1") == 0)
        for (const std::string& f : test::StruckWordsOf(pdf.string())) ADD_FAILURE() << f;
    EXPECT_NE(text.find("1 (1)"), std::string::npos) << text;
    // Every account line adds up and multiplies out as printed.
    EXPECT_EQ(AccountFaultsOfPrint(text), std::vector<std::string>{}) << text;
}

std::string PdfText(const std::filesystem::path& pdf) {
    std::string text;
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -raw '" + pdf.string() + "' -").c_str(), "r"), pclose);
    if (!p) return text;
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, p.get())) text.append(buf, n);
    for (std::size_t at; (at = text.find("\xEF\xAC\x81")) != std::string::npos;) text.replace(at, 3, "fi");
    return text;
}

// Edition 29 chosen in the options while the BBR 22 report is open: the
// report is replaced by the primary-energy report at the same place.
TEST_F(ReportDesk, PrimaryEnergyReportReplacesTheOlderOne) {
    BBRText13* w = open();
    ASSERT_NE(w, nullptr);
    w->move(40, 30);
    const QPoint at = w->pos();
    auto* r = choosePrimaryEdition(w);
    EXPECT_EQ(main->programWindow("BBRText13"), nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->pos(), at);
    const BBR_Class& run = session->project().run.RegulationCheckRun;
    EXPECT_EQ(run.Version, 29);
    EXPECT_EQ(line(r, "HEADER"), "Redovisning av Primärenergital enligt BBR 29(2020)");
    const std::string figure = FormatPattern(run.Byggnadens_primärenergital, "0.00");
    EXPECT_EQ(line(r, "SpecEnergi"), "Primärenergital: " + figure + " [kWh/m²]");
    const std::string verdict = line(r, "Spec_15");
    EXPECT_TRUE(r->grab().save(QDir(QString::fromStdString(KD7_TEST_OUTPUT_DIR)).filePath("BBRText29.png")));

    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrtext29";
    std::filesystem::create_directories(dir);
    const std::filesystem::path pdf = dir / "Primarenergital.pdf";
    std::filesystem::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(r->CmdPrint(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << testing::PrintToString(ui.messages());
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    const std::string text = PdfText(pdf);
    EXPECT_NE(text.find("Primärenergital: " + figure), std::string::npos) << text;
    EXPECT_NE(text.find(verdict.substr(0, 40)), std::string::npos) << verdict << "\n" << text;
    EXPECT_EQ(AccountFaultsOfPrint(text), std::vector<std::string>{}) << text;
}

// "Beräkn.underlag" on the primary-energy report: the calculation basis in
// a window of its own beside the report, a fuel line and four part lines a
// block, each part's numbers adding up as the rule says: net = bought −
// solar cells, corrected = net / site factor (radiators and supply air),
// primary energy = corrected × weighting factor. The older report has no
// such button.
TEST_F(ReportDesk, CalculationBasisOfThePrimaryEnergyReport) {
    BBRText13* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->Command1()->isVisibleTo(w));
    auto* r = choosePrimaryEdition(w);
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Command1()->isVisibleTo(r));
    EXPECT_EQ(r->Command1()->text().toStdString(), "Beräkn.underlag");
    QTest::mouseClick(r->Command1(), Qt::LeftButton);
    QDialog* basis = r->BerUnderlagForm();
    ASSERT_NE(basis, nullptr);
    EXPECT_TRUE(basis->isVisible());
    EXPECT_FALSE(basis->isModal());
    EXPECT_EQ(basis->windowTitle().toStdString(), "Beräkningsunderlag");
    auto* list = basis->findChild<QListWidget*>("List1");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    ASSERT_EQ(list->count() % 5, 0);
    const std::regex part(R"(^(.+): (-?[0-9.,]+) - ([0-9.,]+) = (-?[0-9.,]+)(?: / ([0-9.,]+))? = (-?[0-9.,]+) \* ([0-9.,]+) = (-?[0-9.,]+) kWh/m²$)");
    auto num = [](std::string t) {
        for (char& c : t)
            if (c == ',') c = '.';
        return std::stod(t);
    };
    for (int i = 0; i < list->count(); ++i) {
        const std::string line = list->item(i)->text().toStdString();
        std::smatch m;
        if (i % 5 == 0) {
            EXPECT_FALSE(std::regex_match(line, m, part)) << line;  // the fuel
            continue;
        }
        ASSERT_TRUE(std::regex_match(line, m, part)) << line;
        const double bought = num(m[2]), solar = num(m[3]), net = num(m[4]);
        const double corrected = num(m[6]), weight = num(m[7]), primary = num(m[8]);
        EXPECT_NEAR(net, bought - solar, 0.051) << line;
        // Hot water keeps its energy; the sum corrects only its first two parts.
        if (m[5].matched) {
            EXPECT_NEAR(corrected, net / num(m[5]), 0.051 + 0.005 * net) << line;
        } else if (i % 5 == 3) {
            EXPECT_NEAR(corrected, net, 0.051) << line;
        }
        EXPECT_NEAR(primary, corrected * weight, 0.051 + 0.05 * corrected) << line;
    }
    basis->findChild<QPushButton*>("Cancel")->click();
    EXPECT_FALSE(basis->isVisible());
    EXPECT_TRUE(r->isVisible());
}

// "PE tal" on the options: the project's own primary-energy factors open
// over the options, which stay open when the factors window closes.
TEST_F(ReportDesk, PeNumberOpensTheFactorsOverTheOptions) {
    BBRText13* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    ASSERT_NE(o->PE_Command(), nullptr);
    EXPECT_EQ(o->PE_Command()->text().toStdString(), "PE tal");
    EXPECT_TRUE(o->PE_Command()->isVisibleTo(o) && o->PE_Command()->isEnabled());
    QTest::mouseClick(o->PE_Command(), Qt::LeftButton);
    QApplication::processEvents();
    auto* f = qobject_cast<PE_Faktor_Form*>(main->programWindow("PE_Faktor_Form"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    f->Cancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(main->programWindow("PE_Faktor_Form"), nullptr);
    EXPECT_TRUE(o->isVisible());
    o->Cancel()->click();
}

TEST_F(ReportDesk, RefillsAfterTheOptionsWindow) {
    BBRText13* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    o->VerCom()->setCurrentIndex(3);
    emit o->VerCom()->activated(3);  // BBR 21
    o->ok()->click();
    QApplication::processEvents();
    EXPECT_EQ(session->project().RegulationCheck.Version, 21);
    w = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(line(w, "HEADER"), "Redovisning av specifik energianvändning enligt BBR 21(2014)");

    // Avbryt refills as well and leaves the edition.
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    o->Cancel()->click();
    QApplication::processEvents();
    EXPECT_EQ(line(w, "HEADER"), "Redovisning av specifik energianvändning enligt BBR 21(2014)");
}

// The review's cases, BBR 24 in each language: the standard set on Borlänge
// and the dwelling on Göteborg, their report printed from the main menu's
// item. The blocks' sums (heat, cooling, property electricity, the
// chillers' electricity × 3) are the parts of the specific energy use below
// them: printed at one decimals with it and adding up to it as printed
// (93.28 + 0.00 + 43.59 + 27.99 = 164.86 stood over 164.8539). The number is
// its own rounding of the run's figure (kd7calc's "number_kwh_m2"), each sum
// the figure its account line prints.
struct Bbr24Print : ::testing::TestWithParam<std::tuple<int, std::int32_t, bool>> {
    ScriptedUserDialogs ui;
    std::unique_ptr<ProjectSession> session;
    std::unique_ptr<LanguageTable> texts;
    std::unique_ptr<MainWindow> main;
    bool english() const { return std::get<2>(GetParam()); }

    void SetUp() override {
        HeadlessOptions o = test::QuietOptions(std::get<1>(GetParam()));
        o.dialogs = &ui;
        o.languageFile = english() ? "english.cod" : "svenska.cod";
        session = MakeHeadlessSession(o);
        ASSERT_TRUE(test::NewCalculated(*session, std::get<0>(GetParam())));
        BBR_Class& c = session->project().RegulationCheck;
        c.Version = 24;
        c.SetVersion(24, ui);
        ASSERT_TRUE(session->Calculate("").ok);
        texts = std::make_unique<LanguageTable>(session->services().settings.Language());
        MainWindowServices services;
        services.session = session.get();
        services.settings = &session->services().settings;
        services.texts = texts.get();
        services.dialogs = &ui;
        main = std::make_unique<MainWindow>(services);
        main->show();
    }
    void TearDown() override {
        main.reset();
        session.reset();
    }
};

TEST_P(Bbr24Print, TheBlocksSumsAddUpToTheSpecificEnergyAsPrinted) {
    QAction* a = main->item("MNUSpecEnergy");
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* w = qobject_cast<BBRText13*>(main->programWindow("BBRText13"));
    ASSERT_NE(w, nullptr);
    const std::filesystem::path dir = std::filesystem::path(KD7_TEST_OUTPUT_DIR) / "bbrtext13-24";
    std::filesystem::create_directories(dir);
    const std::filesystem::path pdf =
        dir / ("kind" + std::to_string(std::get<0>(GetParam())) + (english() ? "-en" : "-sv") + ".pdf");
    std::filesystem::remove(pdf);
    ui.scriptText(pdf.string());
    QTest::mouseClick(w->CmdPrint(), Qt::LeftButton);
    ASSERT_TRUE(std::filesystem::exists(pdf)) << testing::PrintToString(ui.messages());
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    const std::string text = PdfText(pdf);
    for (const test::PrintedPage& page : test::PrintedPages(pdf.string()))
        for (const std::string& f : test::PageFaults(page)) ADD_FAILURE() << f;
    EXPECT_EQ(AccountFaultsOfPrint(text), std::vector<std::string>{}) << text;

    // The block sums: the "… => sum [kWh/m²]" lines before the number.
    const std::string numberName = english() ? "Specific energy use: " : "Specifik energianvändning: ";
    const std::size_t numberAt = text.find(numberName);
    ASSERT_NE(numberAt, std::string::npos) << text;
    const test::PrintedNumber number = test::PrintedNumbers(text.substr(numberAt + numberName.size())).front();
    std::vector<test::PrintedNumber> sums;
    std::istringstream in(text.substr(0, numberAt));
    for (std::string l; std::getline(in, l);) {
        const std::size_t arrow = l.find(" => ");
        if (arrow == std::string::npos || l.find("kWh/m") == std::string::npos || l.find(':') != std::string::npos) continue;
        sums.push_back(test::PrintedNumbers(l.substr(arrow)).front());
    }
    ASSERT_EQ(sums.size(), 4u) << text;
    for (const auto& sum : sums) EXPECT_EQ(sum.decimals, number.decimals) << text;
    EXPECT_TRUE(test::PartsAddUpAsPrinted(sums, number)) << text;
    const RegulationResult r = RegulationResultOf(session->project().run.RegulationCheckRun);
    ASSERT_TRUE(r.number.has_value());
    EXPECT_LE(std::fabs(*r.number - number.value), 0.5 * std::pow(10.0, -number.decimals) + 1e-9) << text;
    // Each sum is the figure of its account line ("part: e × w × f => p").
    std::vector<double> products;
    std::istringstream account(text.substr(0, numberAt));
    for (std::string l; std::getline(account, l);)
        if (l.find("\xC3\x97") != std::string::npos && l.find(" => ") != std::string::npos)
            products.push_back(test::PrintedNumbers(l.substr(l.find(" => "))).front().value);
    ASSERT_EQ(products.size(), 4u) << text;
    // The account's order: heat, district cooling, the chillers, property electricity.
    EXPECT_DOUBLE_EQ(sums[0].value, products[0]) << text;
    EXPECT_DOUBLE_EQ(sums[1].value, products[1]) << text;
    EXPECT_DOUBLE_EQ(sums[2].value, products[3]) << text;
    EXPECT_DOUBLE_EQ(sums[3].value, products[2]) << text;
}

INSTANTIATE_TEST_SUITE_P(ReviewCases, Bbr24Print,
                         ::testing::Values(std::make_tuple(KindStandard, 4, true), std::make_tuple(KindStandard, 4, false),
                                           std::make_tuple(KindDwelling, 2, true), std::make_tuple(KindDwelling, 2, false)));

}  // namespace
}  // namespace kd7
