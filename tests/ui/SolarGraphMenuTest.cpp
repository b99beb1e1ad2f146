// "Solinstrålning" as the user reaches it: the radiation and solar heat of
// the calculated standard building against the outdoor temperature. It
// opens on all directions, the heat in the house, per building; the sum of
// all directions is the sum of the five; the print panel prints the ticked
// pages (the ten-diagram page and the east page give a PDF of two pages),
// and with nothing ticked it says so; a resize starts the lists over; the
// window changes nothing in the project.
#include "climate/gui/sun/SolarGraph.h"
#include "climate/gui/sun/SolarGraphChart.h"
#include "simulation/project/KD7module.h"

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <RecordingSurface.h>
#include <ShellCommand.h>
#include <WindowTexts.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace kd7 {
namespace {

int PdfPages(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string s = ss.str();
    int n = 0;
    for (std::size_t at = s.find("/Type /Page"); at != std::string::npos; at = s.find("/Type /Page", at + 1))
        if (s.compare(at, 12, "/Type /Pages") != 0) ++n;
    return n;
}

struct SolarGraphMenu : test::DesktopOverSession {
    SolarGraph* open() {
        QAction* a = main->item("MNU_FlowSun");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->setEnabled(true);
        a->trigger();
        auto* w = qobject_cast<SolarGraph*>(main->programWindow("SolarGraph"));
        EXPECT_NE(w, nullptr);
        return w;
    }
};

TEST_F(SolarGraphMenu, OpensOnAllDirectionsAndPrintsTheTickedPages) {
    KD7module& p = session->project();
    const KD7module before = p;
    SolarGraph* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->isModal());
    // In the program's language (English here).
    EXPECT_EQ(w->windowTitle(), "Solar radiation at different outdoor temperatures");
    auto* vstr = w->findChild<QComboBox*>("Vstr");
    auto* typ = w->findChild<QComboBox*>("TypSolar");
    auto* sort = w->findChild<QComboBox*>("Sort");
    ASSERT_TRUE(vstr && typ && sort);
    EXPECT_EQ(vstr->currentText(), "Sum of all directions");
    EXPECT_EQ(typ->currentText(), "Heat in the house");
    EXPECT_EQ(sort->currentIndex(), 0);

    // The sum of all directions is the five directions' radiation added.
    const SolarGraphData g = SolarGraphDataOf(p);
    ASSERT_LT(g.classMin, g.classMax);
    double south = 0;
    for (int c = g.classMin; c <= g.classMax; ++c) {
        double sum = 0;
        for (int d = 0; d <= 4; ++d) sum += g.at(d, 1, c);
        EXPECT_NEAR(g.at(5, 1, c), sum, 1e-3 * (1 + sum)) << c;
        south += g.at(1, 1, c);
    }
    EXPECT_GT(south, 0);  // the climate has sun on the south

    // Only the heat has a per-area choice.
    typ->setCurrentIndex(2);
    EXPECT_TRUE(sort->isHidden());
    typ->setCurrentIndex(0);
    EXPECT_FALSE(sort->isHidden());
    vstr->setCurrentIndex(1);
    sort->setCurrentIndex(1);
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/SolarGraph.png"));

    // A resize starts the lists over.
    w->resize(w->width() + 40, w->height() + 30);
    QCoreApplication::processEvents();
    EXPECT_EQ(vstr->currentIndex(), 5);
    EXPECT_EQ(sort->currentIndex(), 0);

    // The print panel: nothing ticked, nothing to print.
    w->findChild<QPushButton*>("Print")->click();
    auto* panel = w->findChild<QFrame*>("PrintPanel");
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(w->findChild<QPushButton*>("PrintDo")->isEnabled());
    ui.clear();
    EXPECT_FALSE(w->printTo(tmp.path() / "none.pdf"));
    EXPECT_TRUE(ui.saidContaining("No pages are chosen"));
    EXPECT_FALSE(std::filesystem::exists(tmp.path() / "none.pdf"));

    w->printVal(0)->setChecked(true);
    w->printVal(3)->setChecked(true);
    EXPECT_TRUE(w->findChild<QPushButton*>("PrintDo")->isEnabled());
    const auto pdf = tmp.path() / "sun.pdf";
    ASSERT_TRUE(w->printTo(pdf));
    EXPECT_EQ(PdfPages(pdf), 2);
    EXPECT_FALSE(panel->isVisible());

    w->findChild<QPushButton*>("Cancel")->click();
    QCoreApplication::processEvents();
    EXPECT_TRUE(p.building == before.building);
    EXPECT_TRUE(p.climate.tables.Kv_SolarTable == before.climate.tables.Kv_SolarTable);
    EXPECT_FALSE(session->Changed());
}

// The print button lays the page choices over the window's top left, above
// the picture and opaque, and the window and its picture keep their size: a
// choice ticked with the mouse enables printing, and the panel's Cancel takes
// the choices away.
TEST_F(SolarGraphMenu, ThePrintChoicesLieOverThePictureAndTickWithTheMouse) {
    SolarGraph* w = open();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    const QSize size = w->size();
    auto* graf = w->findChild<QWidget*>("Graf");
    ASSERT_NE(graf, nullptr);
    const QRect picture = graf->geometry();
    QTest::mouseClick(w->findChild<QPushButton*>("Print"), Qt::LeftButton);
    QCoreApplication::processEvents();
    auto* panel = w->findChild<QFrame*>("PrintPanel");
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(0, 0));
    EXPECT_TRUE(panel->autoFillBackground());
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(graf->geometry(), picture);
    // Each choice is what lies at its place, not the picture under it.
    for (int i = 0; i < 6; ++i) {
        QCheckBox* b = w->printVal(i);
        EXPECT_EQ(w->childAt(b->mapTo(w, QPoint(8, b->height() / 2))), b) << i;
    }
    QCheckBox* east = w->printVal(3);
    QTest::mouseClick(east, Qt::LeftButton, {}, QPoint(8, east->height() / 2));
    EXPECT_TRUE(east->isChecked());
    EXPECT_TRUE(w->findChild<QPushButton*>("PrintDo")->isEnabled());
    QTest::mouseClick(w->findChild<QPushButton*>("PrintCancel"), Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(w->size(), size);
    EXPECT_EQ(graf->geometry(), picture);
}

// With the site's temperature correction on, each class's radiation is the
// sun at its uncorrected temperature, which a later class of the set-up
// computes: the sum of all directions is still the five of this run added.
TEST_F(SolarGraphMenu, TheSumOfAllDirectionsHoldsWithTheSiteCorrection) {
    KD7module& p = session->project();
    p.ventilation.AirControlOption(1, 4) = 1;
    p.ventilation.Bv_SpecialInairValueProject(1, 12) = 3;
    ASSERT_TRUE(session->Calculate("Recalc").ok);
    ASSERT_NE(open(), nullptr);
    const SolarGraphData g = SolarGraphDataOf(p);
    ASSERT_LT(g.classMin, g.classMax);
    for (int c = g.classMin; c <= g.classMax; ++c)
        for (int kind : {1, 2}) {
            double sum = 0;
            for (int d = 0; d <= 4; ++d) sum += g.at(d, kind, c);
            EXPECT_NEAR(g.at(5, kind, c), sum, 1e-3 * (1 + sum)) << "class " << c << ", kind " << kind;
        }
}

// In each language the direction list, the diagram's legend and axis titles
// (as the window and the printout draw them) and the printout's page text
// are in that language.
struct SolarGraphLanguageCase {
    const char* file;
    test::ShownLanguage shown;
    const char* south;
    const char* dayLegend;
    const char* directionLabel;
    const char* totalKind;
    const char* southPrint;
};
struct SolarGraphLanguage : SolarGraphMenu, ::testing::WithParamInterface<SolarGraphLanguageCase> {
    SolarGraphLanguage() { languageFile = GetParam().file; }
};

TEST_P(SolarGraphLanguage, TheListsTheDiagramAndThePrintoutSpeakTheChosenLanguage) {
    SolarGraph* w = open();
    ASSERT_NE(w, nullptr);
    std::vector<test::ShownText> shown{{"title", w->windowTitle().toStdString()}};
    for (const char* box : {"Vstr", "TypSolar", "Sort"}) {
        auto* c = w->findChild<QComboBox*>(box);
        ASSERT_NE(c, nullptr) << box;
        for (int i = 0; i < c->count(); ++i) shown.push_back({box, c->itemText(i).toStdString()});
    }
    EXPECT_EQ(w->findChild<QComboBox*>("Vstr")->itemText(1).toStdString(), GetParam().south);
    EXPECT_EQ(w->findChild<QComboBox*>("TypSolar")->itemText(1).toStdString(), GetParam().totalKind);
    // The labels, buttons and the print panel's choices as well.
    w->findChild<QPushButton*>("Print")->click();
    for (test::ShownText& t : test::WindowTexts(*w, "SolarGraph")) shown.push_back(std::move(t));
    for (const auto& [where, want] : {std::pair{"SolarGraph/Label1", GetParam().directionLabel},
                                      std::pair{"SolarGraph/PrintVal_2", GetParam().southPrint}})
        EXPECT_TRUE(std::any_of(shown.begin(), shown.end(),
                                [&](const test::ShownText& t) { return t.where == where && t.text == want; }))
            << where << " should read '" << want << "'";

    // Every kind of diagram, on the screen and printed (the printed title
    // names the direction), with the look-up the window hands over.
    const SolarGraphData g = SolarGraphDataOf(session->project());
    bool sawDay = false;
    for (int kind = 0; kind <= 3; ++kind)
        for (bool perArea : {false, true})
            for (bool printed : {false, true}) {
                test::RecordingSurface s;
                DrawSolarGraph(s, g, 1, kind, perArea, {printed, 4500, session->services().text});
                for (const std::string& t : s.texts) {
                    shown.push_back({"diagram " + std::to_string(kind), t});
                    sawDay = sawDay || t == GetParam().dayLegend;
                }
            }
    EXPECT_TRUE(sawDay);

    w->printVal(0)->setChecked(true);
    const auto pdf = tmp.path() / "sun.pdf";
    ASSERT_TRUE(w->printTo(pdf));
    if (test::Have("pdftotext")) shown.push_back({"printout", test::PdfRawText(pdf.string())});

    const std::vector<std::string> foreign = test::ForeignTexts(shown, GetParam().shown, {"KD7"});
    std::string failing;
    for (const std::string& l : foreign) failing += "\n  " + l;
    EXPECT_TRUE(failing.empty()) << GetParam().file << ":" << failing;
}

INSTANTIATE_TEST_SUITE_P(Languages, SolarGraphLanguage,
                         ::testing::Values(SolarGraphLanguageCase{"english.cod", test::ShownLanguage::English, "South",
                                                                  "Solar radiation in daytime", "Direction",
                                                                  "Total irradiation",
                                                                  "Direct and diffuse radiation on the south facade"},
                                           SolarGraphLanguageCase{"svenska.cod", test::ShownLanguage::Swedish, "Söder",
                                                                  "Solinstrålning dagtid", "Väderstreck",
                                                                  "Total instrålning",
                                                                  "Direkt och diffus strålning mot söder fasad"}),
                         [](const auto& info) { return std::string(info.param.file).substr(0, 7); });

}  // namespace
}  // namespace kd7
