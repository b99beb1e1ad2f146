// The air-flow profile as the user reaches it: "Flödesprofil" opens the
// chart of the last run; "Beräkna om" draws it again from the new run.
// The standard building's variable-air-volume system runs its typed
// minimum flow in classes that need neither heat surplus removal nor
// cooling, so those classes of the chart show that flow.
#include "model/ventilation/gui/views/AirFlowChartWindow.h"
#include "platform/gui/QtDrawingSurface.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAction>
#include <QDir>
#include <QTest>

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <RecordingSurface.h>
#include <gtest/gtest.h>

namespace kd7 {
namespace {

struct AirFlowChartMenu : test::DesktopOverSession {
    AirFlowChartWindow* open() {
        QAction* a = main->item("MNU_FlowProfil");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        EXPECT_TRUE(a->isVisible());
        a->trigger();
        QCoreApplication::processEvents();
        auto* w = dynamic_cast<AirFlowChartWindow*>(main->programWindow("HVAC_ShowAirFlow"));
        EXPECT_NE(w, nullptr);
        if (w) { EXPECT_TRUE(w->isVisible()); }
        return w;
    }
    // The cold classes of the climate where the run needs no cooling: their flow is the minimum.
    std::vector<int> coldClasses() const {
        const KD7module& p = session->project();
        std::vector<int> out;
        for (int t = p.run.Kl_FtempMin(0); t <= std::min<int>(p.run.Kl_FtempMax(0), 10); ++t)
            if (t / 2.0 < p.run.Lv_BalansTemp(1, 1, t) && t / 2.0 < p.run.Lv_BalansTemp(1, 2, t)) out.push_back(t);
        return out;
    }
    // The workday day curve's value at class t (its line from the class below ends there).
    static double DayAt(const AirFlowChart& c, int classMin, int t) {
        const auto& curve = c.curves.at(c.curves.size() - 2);
        return curve.segments.at(t - classMin - 1)[1].y;
    }
};

TEST_F(AirFlowChartMenu, ShowsTheTypedMinimumFlowAndFollowsTheNextRun) {
    KD7module& p = session->project();
    ASSERT_EQ(p.ventilation.Bv_Systemval(1), 2);
    ASSERT_FLOAT_EQ(p.ventilation.Bv_MinFlow(1, 1), 2.0f);  // l/s·m²
    const std::vector<int> cold = coldClasses();
    ASSERT_GT(cold.size(), 3u);
    // The run's table: the typed minimum in both day parts of a workday.
    for (int t : cold) {
        EXPECT_NEAR(p.run.Bv_FlowByOutTemp(t, 0), 2.0, 1e-3) << t;
        EXPECT_NEAR(p.run.Bv_FlowByOutTemp(t, 2), 2.0, 1e-3) << t;
    }

    AirFlowChartWindow* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Show air-flow profile");  // the program speaks English
    QDir().mkpath(KD7_TEST_OUTPUT_DIR);
    EXPECT_TRUE(w->grab().save(QString(KD7_TEST_OUTPUT_DIR) + "/air-flow-profile.png"));
    const bool split = p.run.Pl_SplitAny != 0;
    ASSERT_EQ(w->chart().curves.size(), split ? 4u : 2u);
    EXPECT_FALSE(w->chart().axis.empty);
    const int lo = p.run.Kl_FtempMin(0);
    for (int t : cold)
        if (t > lo) { EXPECT_NEAR(DayAt(w->chart(), lo, t), 2.0 * 1.0025, 1e-3) << t; }
    // Something other than white was drawn.
    const QImage& img = w->picture().image();
    int coloured = 0;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (img.pixelColor(x, y) == QColor(255, 0, 0)) ++coloured;
    EXPECT_GT(coloured, 0);

    // A new minimum and "Beräkna om": the open chart shows the new run.
    p.ventilation.Bv_MinFlow(1, 1) = 1.5f;
    main->item("MNU_recalc")->trigger();
    QCoreApplication::processEvents();
    ASSERT_EQ(main->programWindow("HVAC_ShowAirFlow"), w);
    for (int t : coldClasses())
        if (t > lo) { EXPECT_NEAR(DayAt(w->chart(), lo, t), 1.5 * 1.0025, 1e-3) << t; }

    // Resizing draws the chart into the new size.
    w->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_GT(w->picture().pictureSize().width(), 800);
}

// The chart is drawn in the program's decimal sign, as it stands when the chart opens.
TEST_F(AirFlowChartMenu, TheChartTakesTheProgramsDecimalSign) {
    for (const char* sign : {",", "."}) {
        SCOPED_TRACE(sign);
        session->services().settings.DecimalSign = sign;
        AirFlowChartWindow* w = open();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->decimalSign(), sign[0]);
        w->close();
        QCoreApplication::processEvents();
    }
}

// The chart's axis titles and legends, as drawn, speak the program's language.
void ExpectTheChartIn(AirFlowChartMenu& t, test::ShownLanguage shown, const char* yTitle) {
    AirFlowChartWindow* w = t.open();
    ASSERT_NE(w, nullptr);
    test::RecordingSurface s;
    DrawAirFlowChart(s, w->chart(), w->decimalSign());
    EXPECT_NE(std::find(s.texts.begin(), s.texts.end(), yTitle), s.texts.end());
    std::vector<test::ShownText> drawn;
    for (const std::string& text : s.texts) drawn.push_back({"HVAC_ShowAirFlow chart", text});
    ASSERT_GE(w->chart().curves.size(), 2u);
    EXPECT_EQ(test::ForeignTexts(drawn, shown), std::vector<std::string>{});
}

struct AirFlowChartInSwedish : AirFlowChartMenu {
    AirFlowChartInSwedish() { languageFile = "svenska.cod"; }
};

TEST_F(AirFlowChartMenu, TheChartIsDrawnInEnglish) {
    ExpectTheChartIn(*this, test::ShownLanguage::English, "Air flow [l/s,m²]");
}

TEST_F(AirFlowChartInSwedish, TheChartIsDrawnInSwedish) {
    ExpectTheChartIn(*this, test::ShownLanguage::Swedish, "Luftflöde [l/s,m²]");
}

}  // namespace
}  // namespace kd7
