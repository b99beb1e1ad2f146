// The compliance report of the specific-energy editions offscreen, opened
// from the main menu's "Specifik energianvändning" over a calculated default
// project checked by BBR 22: the verdict sentences and figures of the run's
// check, the refill after the options window's OK with another edition, and
// the sheet printed to a PDF file read back with pdftotext.
#include "model/regulation/gui/BBRText13.h"
#include "model/regulation/gui/BBR_Options.h"

#include "base/FormatPattern.h"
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
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>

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
    std::string line(BBRText13* w, const char* name) {
        QLabel* l = w->Line(name);
        EXPECT_NE(l, nullptr) << name;
        return l ? l->text().toStdString() : std::string();
    }
};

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
    QTest::mouseClick(w->ShowSetting(), Qt::LeftButton);
    auto* o = qobject_cast<BBR_Options*>(main->programWindow("BBR_Options"));
    ASSERT_NE(o, nullptr);
    o->VerCom()->setCurrentIndex(10);
    emit o->VerCom()->activated(10);
    o->ok()->click();
    QApplication::processEvents();
    EXPECT_EQ(main->programWindow("BBRText13"), nullptr);
    auto* r = qobject_cast<BBRText13*>(main->programWindow("BBRText29"));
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

}  // namespace
}  // namespace kd7
