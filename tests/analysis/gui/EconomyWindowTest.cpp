// The economy window offscreen on a calculated office project (it has
// cooling machines), with screenshots: the boxes recalculate the shown
// results, the take-over makes the reference equal the present object, OK
// refuses an emptied box, and the printout carries the window's figures.
// The window is opened from the main window's menu in tests/ui.
#include "analysis/gui/EconomyWindow.h"
#include "platform/UserDialogs.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "settings/language/Language.h"
#include "simulation/project/KD7module.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "LanguageWords.h"
#include "QuietSession.h"
#include "RecordingSurface.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void Save(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.show();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

std::string Text(QWidget& w, const char* label) {
    auto* l = w.findChild<QLabel*>(label);
    EXPECT_NE(l, nullptr) << label;
    return l ? l->text().toStdString() : "";
}

void Type(QWidget& w, const char* box, const char* text) {
    auto* e = w.findChild<QLineEdit*>(box);
    ASSERT_NE(e, nullptr) << box;
    e->setText(QString::fromUtf8(text));
}

struct EconomyWindowTest : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ProgramSettings& settings() { return session->services().settings; }
    std::unique_ptr<Ekonomi> open() {
        const KD7module& p = session->project();
        EconomyForm f(EconomySettingsOf(p.economy), EconomyEnergiesOf(p.results.YearResultSet),
                      p.building.Bv_Totalyta, p.ventilation.Bv_CoolFactor(1) == 1);
        return std::make_unique<Ekonomi>(std::move(f), settings(), session->services().ui, "kr", "år");
    }
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(1));
        ASSERT_TRUE(session->Calculate("Ekonomi").ok);
    }
};

TEST_F(EconomyWindowTest, TheBoxesRecalculateAndTheTakeOverEqualsThePresentObject) {
    settings().EkonomiMode = 1;
    auto w = open();
    const KD7module& p = session->project();
    // The heat bought, priced by hand from the year result: kWh × 0.5 kr.
    const auto* heat = p.results.YearResultSet.TotalHeat();
    const double kWh = (static_cast<double>(heat->Ene(1)) + heat->Ene(2)) * p.building.Bv_Totalyta / 1000.0;
    ASSERT_GT(kWh, 1000.0);
    EXPECT_EQ(Text(*w, "kostnad_0"), std::to_string(static_cast<long>(std::trunc(kWh * 0.5))));
    Type(*w, "EnergyCost_0", "1");
    EXPECT_EQ(Text(*w, "kostnad_0"), std::to_string(static_cast<long>(std::trunc(kWh))));
    Type(*w, "InvestCost", "10000");
    w->findChild<QPushButton*>("Lockit")->click();
    EXPECT_EQ(Text(*w, "Refkostnad_7"), "0");
    EXPECT_EQ(Text(*w, "Refkostnad_8"), "0");
    EXPECT_EQ(Text(*w, "Refkostnad_10"), "0");
    EXPECT_EQ(Text(*w, "Refkostnad_6"), "10000");
    EXPECT_EQ(Text(*w, "PayOff"), "-");
    // With its own prices locked, the present object saves heat at half the price.
    w->findChild<QCheckBox*>("prisfix")->setChecked(true);
    EXPECT_EQ(Text(*w, "Refkostnad_7"), "0");
    Type(*w, "EnergyCost_0", "0,5");
    Type(*w, "InvestCost", "20000");
    const long saving = static_cast<long>(std::trunc(kWh)) - static_cast<long>(std::trunc(kWh * 0.5));
    EXPECT_EQ(Text(*w, "Refkostnad_10"), std::to_string(saving));
    EXPECT_EQ(Text(*w, "Refkostnad_9"), "-10000");
    Save(*w, "Ekonomi_compare.png");

    // An emptied box: OK tells and keeps the window open; nothing is stored.
    QSignalSpy accepted(w.get(), &QDialog::accepted);
    Type(*w, "Kalkylränta", "");
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(accepted.count(), 0);
    Type(*w, "Kalkylränta", "4");
    w->findChild<QCheckBox*>("pcolor")->setChecked(true);
    w->findChild<QPushButton*>("ok")->click();
    EXPECT_EQ(accepted.count(), 1);
    EXPECT_EQ(w->storedSettings().InterestRate, 4);
    EXPECT_EQ(w->storedSettings().Investment, 20000);
    EXPECT_EQ(w->storedSettings().RefInvestment, 10000);
    EXPECT_EQ(settings().EkonomiFärg, 1);
}

TEST_F(EconomyWindowTest, WithoutTheComparisonOnlyThePresentObjectShows) {
    settings().EkonomiMode = 0;
    auto w = open();
    w->show();
    EXPECT_FALSE(w->findChild<QWidget*>("Frame2")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("Lockit")->isVisible());
    Save(*w, "Ekonomi_present.png");
}

TEST_F(EconomyWindowTest, ThePrintoutShowsThePresentValuesAndDifferences) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    settings().EkonomiMode = 1;
    auto w = open();
    Type(*w, "InvestCost", "12345");
    Type(*w, "kostnadt", "777");
    w->show();
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "Ekonomi.pdf";
    const std::string err =
        PrintToPdf(settings(), session->services().ui, pdf, "Ekonomi", [&](Printing& e) { w->drawPage(e.Output()); });
    ASSERT_EQ(err, "");
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                                pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    }
    for (const char* label : {"nuvärde", "NuvärdeTotalt", "Refkostnad_5", "RefNuvärdeTotalt", "Refkostnad_7"})
        EXPECT_NE(text.find(Text(*w, label)), std::string::npos) << label << "\n" << text;
    EXPECT_NE(text.find("Reference object"), std::string::npos);
    EXPECT_NE(text.find("Current object"), std::string::npos);
    EXPECT_NE(text.find("-12345"), std::string::npos) << text;  // the investment difference
    EXPECT_NE(text.find("-777"), std::string::npos) << text;    // the maintenance difference
}

// The page's comment lines: a new project's "no comment" text is left off,
// a typed comment is printed, on both object panels.
TEST_F(EconomyWindowTest, ThePrintoutLeavesTheNoCommentTextOff) {
    settings().EkonomiMode = 1;
    const std::string none = settings().Language().Strings(723);
    ASSERT_FALSE(none.empty());
    auto printedComments = [](const test::RecordingSurface& page) {
        std::vector<std::string> found;
        for (const std::string& t : page.texts)
            if (t.find("omment") != std::string::npos) found.push_back(t);
        return found;
    };
    auto w = open();
    auto* present = w->findChild<QPlainTextEdit*>("Komentarstext_0");
    auto* reference = w->findChild<QPlainTextEdit*>("Komentarstext_1");
    ASSERT_TRUE(present && reference);
    present->setPlainText(QString::fromStdString(none));
    reference->setPlainText(QString::fromStdString(none));
    test::RecordingSurface page;
    w->drawPage(page);
    EXPECT_TRUE(printedComments(page).empty()) << printedComments(page).front();

    present->setPlainText("Tilläggsisolering av vind");
    page.texts.clear();
    w->drawPage(page);
    const std::vector<std::string> found = printedComments(page);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("Tilläggsisolering av vind"), std::string::npos) << found[0];
}

// On a computer writing a decimal comma the reference panel's energies and
// the differences are printed with the comma, as the window shows them.
TEST_F(EconomyWindowTest, ThePrintedReferenceEnergiesAndDifferencesUseTheComputersDecimalSign) {
    settings().EkonomiMode = 1;
    const KD7module& p = session->project();
    EconomySettings s = EconomySettingsOf(p.economy);
    s.FixRefPrices = 1;
    s.PriceHeat = 0.5f;
    s.RefPriceHeat = 0.855f;
    s.RefEnergyHeat = 12.5f;
    EconomyForm f(s, EconomyEnergiesOf(p.results.YearResultSet), p.building.Bv_Totalyta,
                  p.ventilation.Bv_CoolFactor(1) == 1, ',');
    Ekonomi w(std::move(f), settings(), session->services().ui, "kr", "år");
    test::RecordingSurface page;
    w.drawPage(page);
    auto printed = [&](const std::string& text) {
        return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
    };
    EXPECT_TRUE(printed("12,50"));
    EXPECT_FALSE(printed("12.50"));
    EXPECT_TRUE(printed("0,355"));  // 0,855 − 0,5
    for (const std::string& t : page.texts) EXPECT_EQ(t.find("0.355"), std::string::npos) << t;
}

// The reference panel prints its figures as the window shows them, the
// same texts the differences below are taken from: a locked price of
// 0.855 kr/kWh stays 0.855 (not 0.86), a period of 25 years stays 25.
TEST_F(EconomyWindowTest, ThePrintedReferenceFiguresAreTheWindows) {
    settings().EkonomiMode = 1;
    const KD7module& p = session->project();
    EconomySettings s = EconomySettingsOf(p.economy);
    s.FixRefPrices = s.FixRefInterest = s.FixRefPeriod = 1;
    s.PriceHeat = 0.5f;
    s.RefPriceHeat = 0.855f;
    s.RefInterestRate = 3.5f;
    s.RefPeriod = 25;
    EconomyForm f(s, EconomyEnergiesOf(p.results.YearResultSet), p.building.Bv_Totalyta,
                  p.ventilation.Bv_CoolFactor(1) == 1);
    Ekonomi w(std::move(f), settings(), session->services().ui, "kr", "år");
    test::RecordingSurface page;
    w.drawPage(page);
    auto printed = [&](const std::string& text) {
        return std::find(page.texts.begin(), page.texts.end(), text) != page.texts.end();
    };
    EXPECT_TRUE(printed("0.855"));
    EXPECT_FALSE(printed("0.86"));
    bool rateLine = false;
    for (const std::string& t : page.texts)
        if (t.find("3.5 %") != std::string::npos) {
            rateLine = true;
            EXPECT_NE(t.find(" 25"), std::string::npos) << t;
            EXPECT_EQ(t.find("25.00"), std::string::npos) << t;
            EXPECT_EQ(t.find("3.50"), std::string::npos) << t;
        }
    EXPECT_TRUE(rateLine);
    // The difference against the present 0.5 kr/kWh, from the shown texts.
    EXPECT_TRUE(printed("0.355"));
}

// The window, its page and its refusal of an emptied box speak the chosen
// language only, and the refusal names the box by its label, not by its
// code name.
TEST(EconomyWindowLanguage, TheWindowItsPageAndItsRefusalSpeakTheChosenLanguageOnly) {
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* box;  // the heating price box's label, as the user reads it
    };
    for (const Case& c : {Case{"english.cod", test::ShownLanguage::English, "Energy price (Heating)"},
                          Case{"svenska.cod", test::ShownLanguage::Swedish, "Energipris (Värme)"}}) {
        SCOPED_TRACE(c.file);
        HeadlessOptions o = test::QuietOptions();
        o.languageFile = c.file;
        auto session = MakeHeadlessSession(o);
        ASSERT_TRUE(session->NewProject(1));
        ASSERT_TRUE(session->Calculate("Ekonomi").ok);
        ProgramSettings& settings = session->services().settings;
        settings.EkonomiMode = 1;
        const KD7module& p = session->project();
        EconomyForm f(EconomySettingsOf(p.economy), EconomyEnergiesOf(p.results.YearResultSet),
                      p.building.Bv_Totalyta, p.ventilation.Bv_CoolFactor(1) == 1);
        ScriptedUserDialogs ui;
        Ekonomi w(std::move(f), settings, ui, "kr", settings.Language().Strings(711));
        w.findChild<QLineEdit*>("kostnadt")->setText("100");  // a maintenance cost on the page
        w.show();
        std::vector<test::ShownText> texts = test::WindowTexts(w, "Ekonomi");
        test::RecordingSurface page;
        w.drawPage(page);
        for (const std::string& t : page.texts) texts.push_back({"page", t});
        Type(w, "EnergyCost_0", "");
        w.findChild<QPushButton*>("ok")->click();
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string refusal = ui.messages().front();
        texts.push_back({"refusal", refusal});
        EXPECT_NE(refusal.find(c.box), std::string::npos) << refusal;
        EXPECT_EQ(refusal.find("EnergyCost"), std::string::npos) << refusal;
        const std::vector<std::string> found = test::ForeignTexts(texts, c.shown, {"PayOff"});
        std::string all;
        for (const std::string& t : found) all += "\n  " + t;
        EXPECT_TRUE(found.empty()) << all;
        EXPECT_GT(texts.size(), 40u);
    }
}

}  // namespace
}  // namespace kd7
