// The comparison window offscreen on a calculated project, with screenshots
// of one alternative and of three with their chart: the take-over fills a
// column from the last calculation, Enter in a cost unsets its energy, the
// copied table text and the printed page carry the window's figures. The
// window is opened from the main window's menu in tests/ui.
#include "analysis/gui/ComparisonWindow.h"
#include "analysis/EconomyForm.h"
#include "print/PageForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QtCharts/QChartView>

#include "LanguageFiles.h"
#include "PageChecker.h"
#include "LanguageWords.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "WindowTexts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// The window stays shown after the call, and later isVisible() checks depend on that: Qt reports
// every child of an unshown window as not visible. Pending events are handled before the grab so
// that layout and painting have settled.
void Save(QWidget& w, const char* name) {
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    w.show();
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

// A missing label is a non-fatal failure and gives "", so the calling test runs on and reports its
// other checks too.
std::string Label(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().toStdString() : "";
}

// Stands in for a language file: text number 983 comes out as "T983", so a test can tell which
// text was used without depending on its wording.
std::string Lang(int n) { return "T" + std::to_string(n); }

// Each test gets its own session with a freshly calculated project. The session is a fixture
// member, so it outlives the windows, which are locals of the test bodies and are built with
// references into it.
struct ComparisonWindowTest : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ProgramSettings& settings() { return session->services().settings; }
    // Reads the year results at the moment of the call, so the project must have been calculated
    // before; SetUp sees to that. A window opened earlier is not given results of a later run by
    // this function.
    TakeOverSource source() {
        const KD7module& p = session->project();
        const EconomyEnergies e = EconomyEnergiesOf(p.results.YearResultSet);
        TakeOverSource s;
        s.heatNet = e.heat;
        s.el = e.el;
        s.coolMachine = e.coolMachine;
        s.Bv_Totalyta = p.building.Bv_Totalyta;
        return s;
    }
    // Builds a window on a hand-made stored calculation. All three names are set whatever the
    // count, so a test with one alternative can check that the second name box stays hidden
    // although it has a name. The window is returned unshown; tests that check isVisible() must
    // show it first.
    std::unique_ptr<MultiCalcyl> open(int alternatives, const Texts& texts = Lang) {
        MultiCalkyl stored("Alternativ");
        stored.NrOfSim = static_cast<std::int16_t>(alternatives);
        stored.FetchShoice = 0;
        stored.EqualEnergyprice = 0;
        stored.Descript(0, "Fjärrvärme");
        stored.Descript(1, "Bergvärme");
        stored.Descript(2, "Pellets");
        ComparisonForm f(stored, {0.5f, 1.0f, 1.0f, 0}, texts);
        return std::make_unique<MultiCalcyl>(std::move(f), source(), settings(), session->services().ui, "kr",
                                             "år", texts);
    }
    // A failed ASSERT here is fatal, and googletest then leaves out the test body, so no test runs
    // on an uncalculated project.
    void SetUp() override {
        ASSERT_TRUE(session->NewProject(1));
        ASSERT_TRUE(session->Calculate("Ekonomi").ok);
    }
};

TEST_F(ComparisonWindowTest, OneAlternativeTakesTheProjectsEnergies) {
    auto w = open(1);
    w->findChild<QComboBox*>("DiagraphOption")->setCurrentIndex(0);
    w->findChild<QPushButton*>("SetData_0")->click();
    const KD7module& p = session->project();
    const auto* el = p.results.YearResultSet.ElTotal();
    // The expected figure worked out by hand: area times the sum of the two electricity parts, cut
    // down to whole kWh and then given in MWh. With 1000 m² and a sum of 52345.6 the product over
    // 1000 is 52345.6, floor gives 52345, and the result is 52.345.
    const double mwh =
        std::floor(p.building.Bv_Totalyta * (static_cast<double>(el->Ene(1)) + el->Ene(2)) / 1000.0) / 1000.0;
    // Rules out a project with next to no electricity, where a column left at zero would also pass
    // the comparison below.
    ASSERT_GT(mwh, 1.0);
    EXPECT_NEAR(w->form().calk.energivE(0), mwh, 1e-3);
    // Must come before the visibility checks: Save shows the window, and without that all four
    // EXPECT_FALSE lines would hold no matter what the window does.
    Save(*w, "MultiCalcyl_one.png");
    EXPECT_FALSE(w->findChild<QWidget*>("Descript_1")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("RefkostnadDrift_0")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("SetReference_0")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("mschart")->isVisible());
}

TEST_F(ComparisonWindowTest, ThreeAlternativesWithTheirChartCopiesAndPrintout) {
    auto w = open(3);
    w->findChild<QComboBox*>("DiagraphOption")->setCurrentIndex(2);
    for (int i = 0; i < 3; ++i) w->findChild<QPushButton*>(QString("SetData_%1").arg(i))->click();
    // B invests 50 000 and pays less for its heat.
    auto* invest = w->findChild<QLineEdit*>("InvestCost_1");
    // setText does not send returnPressed, so the signal is emitted by hand to stand for Enter.
    invest->setText("50000");
    emit invest->returnPressed();
    auto* cost = w->findChild<QLineEdit*>("kostnadh_1");
    cost->setText("1000");
    emit cost->returnPressed();
    // The energy field doubles as a marker: kCostTyped in place of an amount says that the cost
    // was entered directly. The window then shows BackH_1 where the energy box was, which is
    // checked below.
    EXPECT_EQ(w->form().calk.energivh(1), MultiCalkyl::kCostTyped);
    Save(*w, "MultiCalcyl_three.png");
    EXPECT_TRUE(w->findChild<QWidget*>("BackH_1")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("energivh_1")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("mschart")->isVisible());
    EXPECT_EQ(Label(*w, "Destcsk_1"), "B - A");
    EXPECT_EQ(Label(*w, "RefkostnadInvest_1"), "49999.00");  // 50 000 against A's 1

    w->copyTable();
    // The whole clipboard text is compared: the cells are parted by tabs and the line ends in a
    // carriage return with no line feed.
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "T983\tFjärrvärme\tBergvärme\tPellets\tT2491\r");
    w->copyChart();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    // The skip leaves the test at this point, so the window and clipboard checks above have run
    // even where pdftotext is missing.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "MultiCalcyl.pdf";
    // A PDF left by an earlier run would otherwise be read as this run's output if nothing were
    // written. Removing a file that does not exist is no error.
    fs::remove(pdf);
    // PrintToPdf returns its error text; an empty string means success.
    ASSERT_EQ(PrintToPdf(settings(), session->services().ui, pdf, "Lönsamhet",
                         [&](Printing& e) { w->drawPage(e.Output()); }),
              "");
    std::string text;
    {
        // The final "-" sends the text to standard output, which is the pipe read here. The
        // pointer's deleter is pclose, so the pipe is closed and the child process waited for at
        // the end of the block.
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                                pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    }
    // The texts sought are read from the window's own labels, so this checks that page and window
    // agree, not that the figures are right.
    for (const char* l : {"nuvärde_0", "nuvärde_1", "NuvärdeTotalt_2", "Refkostnad_1", "RefkostnadDrift_2"})
        EXPECT_NE(text.find(Label(*w, l)), std::string::npos) << l << "\n" << text;
    // pdftotext with -layout pads with spaces to keep columns in place, so the gaps within "B - A"
    // are not predictable. With all spaces removed it reads "B-A" however it was spaced.
    std::string packed;
    for (char c : text)
        if (c != ' ') packed += c;
    EXPECT_NE(packed.find("B-A"), std::string::npos) << text;
}

// Printed under the page form with all ten rows of header fields in use
// (the last at 5.7 to 6.2 cm): no word of the table or of the form is
// printed over another, and the table's first line stands below the form.
TEST_F(ComparisonWindowTest, ThePrintoutStartsBelowThePageFormsHeaderFields) {
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    for (int i = 0; i < 10; ++i) {
        settings().BlanketHeaderVisible(i) = 1;
        settings().BlanketHeader(i) = "Rubrik" + std::to_string(i);
    }
    auto w = open(2);
    for (int i = 0; i < 2; ++i) QTest::mouseClick(w->findChild<QPushButton*>(QString("SetData_%1").arg(i)), Qt::LeftButton);
    // Replaces the window's page form hook with one that draws the real form; the print callback
    // below calls it before drawPage, so form and table share the page.
    w->pageForm = [](Printing& e, const std::string& title) { Blankett(e, title, 1, std::string(), 0, {}); };
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "MultiCalcyl_form.pdf";
    fs::remove(pdf);
    ASSERT_EQ(PrintToPdf(settings(), session->services().ui, pdf, "Lönsamhet",
                         [&](Printing& e) {
                             w->pageForm(e, "Ekonomisk kalkyl");
                             w->drawPage(e.Output());
                         }),
              "");
    const auto pages = test::PrintedPages(pdf.string());
    ASSERT_EQ(pages.size(), 1u);
    // rfind with position 0 matches only at the start of the string, so only faults that begin
    // with "overlap" fail the test; other kinds of fault are let through.
    for (const std::string& f : test::PageFaults(pages[0]))
        EXPECT_EQ(f.rfind("overlap", 0), std::string::npos) << f;
    // Taken from the form after the take-over, not written out here. It has to be a single word,
    // since the page is compared word by word.
    const std::string first = w->form().calk.Descript(0);
    bool found = false;
    for (const auto& word : pages[0].words)
        if (word.text == first) {
            found = true;
            // yMin is in points and is turned into centimetres to compare with the lower edge of
            // the last header row. At 72 points to the inch, 200 points is about 7.06 cm and
            // passes, while 170 points is about 6.0 cm and fails.
            EXPECT_GT(word.yMin / test::kPointsPerCm, 6.2) << first;
        }
    // Without this the test would pass when the name is not on the page at all, because the loop
    // would then check nothing.
    EXPECT_TRUE(found) << first;
}

// The file panel: two project files calculated on their own, each column
// given that run's electricity (the run's year result by hand, as above);
// a damaged file is told and its column keeps what it had.
TEST_F(ComparisonWindowTest, TheFilePanelTakesEachProjectFilesRun) {
    const auto elMWh = [](const KD7module& p) {
        const auto* el = p.results.YearResultSet.ElTotal();
        return std::floor(p.building.Bv_Totalyta * (static_cast<double>(el->Ene(1)) + el->Ene(2)) / 1000.0) / 1000.0;
    };
    test::TempDir tmp;
    const double office = elMWh(session->project());
    ASSERT_TRUE(session->WriteCopyTo(tmp.path() / "kontor.kd7"));
    // The second project is made in a session of its own, so the fixture's session keeps the
    // office project that the window is opened on.
    auto other = test::QuietSession();
    ASSERT_TRUE(other->NewProject(2));
    ASSERT_TRUE(other->Calculate("Ekonomi").ok);
    const double dwelling = elMWh(other->project());
    ASSERT_TRUE(other->WriteCopyTo(tmp.path() / "bostad.kd7"));
    // The two runs must differ by more than ten times the tolerance used below; otherwise swapped
    // columns, or one file read twice, would go unnoticed.
    ASSERT_GT(std::fabs(office - dwelling), 0.01);
    {
        std::FILE* f = std::fopen((tmp.path() / "trasig.kd7").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fputs("no project", f);
        std::fclose(f);
    }

    auto w = open(3);
    // Kept for an exact comparison later: the column of the damaged file must hold the very same
    // value, not one recomputed close to it.
    const float pelletsEl = w->form().calk.energivE(2);
    w->findChild<QAction*>("MNULoadCalc")->trigger();
    // The window is never shown in this test, so isVisible() would be false throughout.
    // isVisibleTo asks whether the panel would be seen if the window were shown.
    ASSERT_TRUE(w->filePanel()->isVisibleTo(w.get()));
    EXPECT_FALSE(w->findChild<QPushButton*>("ok")->isEnabled());
    w->findChild<QLineEdit*>("LoadSaveDir")->setText(QString::fromStdString(tmp.path().string()));
    w->findChild<QLineEdit*>("LoadSaveFileName_0")->setText("kontor.kd7");
    w->findChild<QLineEdit*>("LoadSaveFileName_1")->setText("bostad.kd7");
    w->findChild<QLineEdit*>("LoadSaveFileName_2")->setText("trasig.kd7");
    w->findChild<QPushButton*>("LoadSaveFileOk")->click();
    EXPECT_NEAR(w->form().calk.energivE(0), office, 1e-3);
    EXPECT_NEAR(w->form().calk.energivE(1), dwelling, 1e-3);
    // The column also takes its name from the file, without the extension: "bostad.kd7" replaces
    // "Bergvärme". The failed third column keeps "Pellets".
    EXPECT_EQ(w->form().calk.Descript(1), "bostad");
    EXPECT_EQ(w->form().calk.energivE(2), pelletsEl);
    EXPECT_EQ(w->form().calk.Descript(2), "Pellets");
    // The quiet session's dialogs record messages instead of showing them; the cast reaches that
    // record. The pointer form gives null on another type, which the next line catches.
    const auto* said = dynamic_cast<const HeadlessDialogs*>(&session->services().ui);
    ASSERT_NE(said, nullptr);
    EXPECT_EQ(said->lastMessage(), "T19342");  // the test's language: the text's number
    EXPECT_TRUE(w->filePanel()->isVisibleTo(w.get()));  // open until the names read
    w->findChild<QPushButton*>("LoadSaveFileCancel")->click();
    EXPECT_FALSE(w->filePanel()->isVisibleTo(w.get()));
    EXPECT_TRUE(w->findChild<QPushButton*>("ok")->isEnabled());
}

// "Ändra energi och pris": the central prices changed in the price window
// go into every alternative; the window keeps them for its OK.
// "Verkställ" takes what was typed without Enter; a cost box becomes a typed
// cost only when it was edited, so the other costs stay price × energy.
TEST_F(ComparisonWindowTest, ApplyTakesTypedBoxesAndLeavesUneditedCostsComputed) {
    auto w = open(2);
    w->show();
    QApplication::processEvents();
    // Real key events replace the selected text and mark the box as edited, which setText would
    // not do, and this test turns on that difference. The ASSERT only leaves the lambda: after a
    // missing box the test goes on, already marked as failed.
    auto type = [&](const char* name, const char* text) {
        auto* e = w->findChild<QLineEdit*>(name);
        ASSERT_NE(e, nullptr) << name;
        e->selectAll();
        QTest::keyClicks(e, text);
    };
    type("energivh_0", "7");
    // The decimal comma has to be read as 0.5; the cost of 3500 below depends on it.
    type("EnergyCostH_0", "0,5");
    type("kostnadE_1", "500");
    QTest::mouseClick(w->findChild<QPushButton*>("doit"), Qt::LeftButton);
    const MultiCalkyl& c = w->form().calk;
    EXPECT_FLOAT_EQ(c.energivh(0), 7);
    EXPECT_FLOAT_EQ(c.kostnadh(0), 3500);  // 7 MWh at 0.5 kr/kWh
    // Neither the heating nor the cooling cost was edited in either column, so none of them may
    // turn into a typed cost when the boxes are read. For electricity only column 1 was edited, so
    // column 0 must stay computed.
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(c.energivh(i), MultiCalkyl::kCostTyped) << i;
        EXPECT_NE(c.energivC(i), MultiCalkyl::kCostTyped) << i;
    }
    EXPECT_NE(c.energivE(0), MultiCalkyl::kCostTyped);
    EXPECT_EQ(c.energivE(1), MultiCalkyl::kCostTyped);
    EXPECT_FLOAT_EQ(c.kostnadE(1), 500);
    EXPECT_TRUE(w->findChild<QWidget*>("energivh_0")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("BackH_0")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("BackE_1")->isVisible());
    // A second Apply reads no hidden box: the typed cost stays typed.
    QTest::mouseClick(w->findChild<QPushButton*>("doit"), Qt::LeftButton);
    EXPECT_EQ(w->form().calk.energivE(1), MultiCalkyl::kCostTyped);
    EXPECT_FLOAT_EQ(w->form().calk.kostnadE(1), 500);
}

TEST_F(ComparisonWindowTest, ChangedCentralPricesGoIntoTheAlternatives) {
    auto w = open(2);
    // The settings are changed before the menu is used and the hook below only answers whether the
    // change was accepted. The first, refused round therefore shows that new settings alone do not
    // reach the alternatives.
    settings().EnergyCostHeat = 0.8f;
    settings().EnergyCostElectr = 1.6f;
    settings().EnergyCostCool = 0.4f;
    int told = 0;
    QObject::connect(w.get(), &MultiCalcyl::centralPricesChanged, [&] { ++told; });
    // Stands in for the price window: false is a cancelled one, after which no signal may be sent
    // and the old prices must remain.
    w->changePrices = [] { return false; };
    w->findChild<QAction*>("MNUToolsEnergyPrice")->trigger();
    EXPECT_EQ(told, 0);
    EXPECT_NE(w->form().calk.EnergyCostE(1), 1.6f);
    w->changePrices = [] { return true; };
    w->findChild<QAction*>("MNUToolsEnergyPrice")->trigger();
    // Still counts from the start of the test, so 1 means one signal for the accepted change and
    // none for the cancelled one.
    EXPECT_EQ(told, 1);
    for (int i : {0, 1}) {
        EXPECT_FLOAT_EQ(w->form().calk.EnergyCostH(i), 0.8f);
        EXPECT_FLOAT_EQ(w->form().calk.EnergyCostE(i), 1.6f);
        EXPECT_FLOAT_EQ(w->form().calk.EnergyCostC(i), 0.4f);
    }
    EXPECT_FLOAT_EQ(w->form().central.EnergyCostHeat, 0.8f);
}

// In English and in Swedish the window with three alternatives and its
// chart, its menus and choice lists hold no word of the other language.
TEST_F(ComparisonWindowTest, ThreeAlternativesSpeakTheChosenLanguageOnly) {
    for (const auto& [file, shown] : {std::pair{"english.cod", test::ShownLanguage::English},
                                      std::pair{"svenska.cod", test::ShownLanguage::Swedish}}) {
        SCOPED_TRACE(file);
        // Here the texts come from a real language file in place of the numbered ones, since the
        // wording itself is under test.
        auto w = open(3, test::LanguageFile(file));
        w->findChild<QComboBox*>("DiagraphOption")->setCurrentIndex(1);
        for (int i = 0; i < 3; ++i) w->findChild<QPushButton*>(QString("SetData_%1").arg(i))->click();
        w->show();
        QApplication::processEvents();
        std::vector<test::ShownText> texts = test::WindowTexts(*w, "MultiCalcyl");
        EXPECT_EQ(w->windowTitle().toStdString(),
                  shown == test::ShownLanguage::English ? "Profitability calculation" : "Lönsamhetsberäkning");
        // A closed choice list shows only its current entry, so all entries are added by hand to
        // be checked too.
        for (QComboBox* c : w->findChildren<QComboBox*>())
            for (int k = 0; k < c->count(); ++k)
                texts.push_back({"MultiCalcyl/" + c->objectName().toStdString(), c->itemText(k).toStdString()});
        // Menu entries are likewise not on screen until the menu is opened, so their texts are
        // taken from the actions.
        for (QAction* a : w->findChildren<QAction*>()) texts.push_back({"MultiCalcyl/menu", a->text().toStdString()});
        // The three names are data entered in Swedish by open(), not program texts, so they are
        // exempt in the English round.
        for (const std::string& line : test::ForeignTexts(texts, shown, {"Fjärrvärme", "Bergvärme", "Pellets"}))
            ADD_FAILURE() << line;
    }
}

}  // namespace
}  // namespace kd7
