// The comparison window offscreen on a calculated project, with screenshots
// of one alternative and of three with their chart: the take-over fills a
// column from the last calculation, Enter in a cost unsets its energy, the
// copied table text and the printed page carry the window's figures. The
// window is opened from the main window's menu in tests/ui.
#include "analysis/gui/ComparisonWindow.h"
#include "analysis/EconomyForm.h"
#include "print/Printing.h"
#include "print/gui/PdfPrint.h"
#include "session/HeadlessSession.h"
#include "settings/ProgramSettings.h"
#include "simulation/project/KD7module.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtCharts/QChartView>

#include "QuietSession.h"

#include <gtest/gtest.h>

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
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/" + name)) << name;
}

std::string Label(QWidget& w, const QString& name) {
    auto* l = w.findChild<QLabel*>(name);
    EXPECT_NE(l, nullptr) << name.toStdString();
    return l ? l->text().toStdString() : "";
}

std::string Lang(int n) { return "T" + std::to_string(n); }

struct ComparisonWindowTest : ::testing::Test {
    std::unique_ptr<ProjectSession> session = test::QuietSession();
    ProgramSettings& settings() { return session->services().settings; }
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
    std::unique_ptr<MultiCalcyl> open(int alternatives) {
        MultiCalkyl stored("Alternativ");
        stored.NrOfSim = static_cast<std::int16_t>(alternatives);
        stored.FetchShoice = 0;
        stored.EqualEnergyprice = 0;
        stored.Descript(0, "Fjärrvärme");
        stored.Descript(1, "Bergvärme");
        stored.Descript(2, "Pellets");
        ComparisonForm f(stored, {0.5f, 1.0f, 1.0f, 0}, Lang);
        return std::make_unique<MultiCalcyl>(std::move(f), source(), settings(), session->services().ui, "kr",
                                             "år", Lang);
    }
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
    const double mwh =
        std::floor(p.building.Bv_Totalyta * (static_cast<double>(el->Ene(1)) + el->Ene(2)) / 1000.0) / 1000.0;
    ASSERT_GT(mwh, 1.0);
    EXPECT_NEAR(w->form().calk.energivE(0), mwh, 1e-3);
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
    invest->setText("50000");
    emit invest->returnPressed();
    auto* cost = w->findChild<QLineEdit*>("kostnadh_1");
    cost->setText("1000");
    emit cost->returnPressed();
    EXPECT_EQ(w->form().calk.energivh(1), MultiCalkyl::kCostTyped);
    Save(*w, "MultiCalcyl_three.png");
    EXPECT_TRUE(w->findChild<QWidget*>("BackH_1")->isVisible());
    EXPECT_FALSE(w->findChild<QWidget*>("energivh_1")->isVisible());
    EXPECT_TRUE(w->findChild<QWidget*>("mschart")->isVisible());
    EXPECT_EQ(Label(*w, "Destcsk_1"), "B - A");
    EXPECT_EQ(Label(*w, "RefkostnadInvest_1"), "49999.00");  // 50 000 against A's 1

    w->copyTable();
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
              "T983\tFjärrvärme\tBergvärme\tPellets\tT2491\r");
    w->copyChart();
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) GTEST_SKIP() << "poppler-utils missing";
    const fs::path pdf = fs::path(KD7_TEST_OUTPUT_DIR) / "MultiCalcyl.pdf";
    fs::remove(pdf);
    ASSERT_EQ(PrintToPdf(settings(), session->services().ui, pdf, "Lönsamhet",
                         [&](Printing& e) { w->drawPage(e.Output()); }),
              "");
    std::string text;
    {
        std::unique_ptr<FILE, int (*)(FILE*)> p(popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r"),
                                                pclose);
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p.get())) > 0;) text.append(buf, n);
    }
    for (const char* l : {"nuvärde_0", "nuvärde_1", "NuvärdeTotalt_2", "Refkostnad_1", "RefkostnadDrift_2"})
        EXPECT_NE(text.find(Label(*w, l)), std::string::npos) << l << "\n" << text;
    std::string packed;
    for (char c : text)
        if (c != ' ') packed += c;
    EXPECT_NE(packed.find("B-A"), std::string::npos) << text;
}

}  // namespace
}  // namespace kd7
