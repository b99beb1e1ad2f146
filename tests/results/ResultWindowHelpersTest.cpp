// The result window's helpers without the window: the presentation-mode
// choice, the bar-chart helpers and the power figures, and the explanation
// box of the numbers panel.
#include "results/charts/BarCharts.h"
#include "results/charts/BarFigures.h"
#include "results/charts/ChartColour.h"
#include "results/FysikalClass.h"
#include "results/ResultNumbers.h"
#include "results/ResultViewSettings.h"
#include "results/ResultatClass.h"
#include "results/StoredResultSets.h"
#include "results/WelcomeChoice.h"
#include "settings/language/LanguageTexts.h"
#include "settings/ProgramSettings.h"
#include "session/HeadlessSession.h"
#include "session/ProjectSession.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace kd7 {
namespace {

// The program's settings as a headless session makes them.
struct Settings {
    std::unique_ptr<ProjectSession> session = [] {
        HeadlessOptions o;
        o.dataDir = std::filesystem::path(KD7_SOURCE_DIR) / "data";
        o.quiet = true;
        o.messages = nullptr;
        return MakeHeadlessSession(o);
    }();
    ProgramSettings& settings = session->services().settings;
};

TEST(WelcomeChoice, ATickedStoredChoiceIsAppliedAtTheNextStartWithoutTheWindow) {
    Settings made;
    ProgramSettings& settings = made.settings;
    settings.Precentation_Mode_Start = 2;
    settings.Precentation_Mode_Select = 1;
    settings.Indata_Mode = 1;
    WelcomeChoice w(settings);
    EXPECT_TRUE(w.Open(false));
    EXPECT_EQ(w.Pl_StartViewState, kViewApplied);
    EXPECT_EQ(w.Pl_StartViewMode, 2);
    EXPECT_EQ(w.ChoiceMade, 1);
    EXPECT_EQ(settings.Precentation_Mode_Start, 2);
    EXPECT_EQ(settings.Precentation_Mode_Select, 1);  // the tick stays
    EXPECT_EQ(settings.Indata_Mode, 1);
    // From the View menu the window always shows, with the stored mode marked.
    WelcomeChoice menu(settings);
    EXPECT_FALSE(menu.Open(true));
    EXPECT_EQ(menu.Pl_StartViewState, kViewFromMenu);
    EXPECT_EQ(menu.ChosenPresentation, 2);
}

TEST(WelcomeChoice, AChoiceWithTheBoxUntickedAsksAgainNextTime) {
    Settings made;
    ProgramSettings& settings = made.settings;
    settings.Precentation_Mode_Select = 0;
    WelcomeChoice w(settings);
    EXPECT_FALSE(w.Open(false));
    EXPECT_EQ(w.Pl_StartViewState, kViewAtStart);
    // An input mode alone stores nothing.
    w.InputModeClick(1);
    EXPECT_EQ(settings.Indata_Mode, 0);
    w.PresentationClick(1);
    EXPECT_EQ(w.Pl_StartViewState, kViewChosen);
    EXPECT_EQ(settings.Precentation_Mode_Start, 1);
    EXPECT_EQ(settings.Precentation_Mode_Select, 0);
    EXPECT_EQ(settings.Indata_Mode, 1);
    WelcomeChoice next(settings);
    EXPECT_FALSE(next.Open(false));
    EXPECT_EQ(next.ChosenPresentation, 1);  // the last mode marked
}

TEST(WelcomeChoice, ThePanelLiesRightOfTheCentreOrAtTheEdge) {
    EXPECT_EQ(WelcomePanelEdge(30000, 11760, 11760), 15000);
    EXPECT_EQ(WelcomePanelEdge(20000, 11760, 11760), 8240);
    EXPECT_EQ(WelcomePanelEdge(10000, 11760, 11760), 0);
    // Each mode brings up its own result view.
    EXPECT_EQ(ResultViewOfMode(0), std::make_pair(3, 0));
    EXPECT_EQ(ResultViewOfMode(1), std::make_pair(1, 0));
    EXPECT_EQ(ResultViewOfMode(2), std::make_pair(3, 1));
    EXPECT_EQ(ResultViewOfMode(3), std::make_pair(1, 1));
}

class Numbered final : public TextTable {
public:
    std::string Strings(int n) const override { return "T" + std::to_string(n); }
    void SetStrings(int, std::string) override {}
};

TEST(BarFigures, ColoursFontsAndPatterns) {
    EXPECT_EQ(Colorit(0x00FF80), (Rgb{128, 255, 0}));
    EXPECT_TRUE(SetFontT(7).small);
    EXPECT_FALSE(SetFontT(7).bold);
    EXPECT_FALSE(SetFontT(8).small);
    EXPECT_TRUE(SetFontT(8).bold);
    // Black and white: every series black on white, the last one solid.
    for (bool seven : {true, false}) {
        const auto s = SeriesPatterns(seven, true, true);
        const int last = seven ? 7 : 3;
        for (int i = 1; i <= last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(s[static_cast<std::size_t>(i)].set);
            EXPECT_EQ(s[static_cast<std::size_t>(i)].patternColour, RGB(0, 0, 0));
            EXPECT_EQ(s[static_cast<std::size_t>(i)].fill, RGB(255, 255, 255));
        }
        EXPECT_EQ(s[static_cast<std::size_t>(last)].brush, 1);
    }
    // Without the last column it keeps the chart's own look.
    EXPECT_FALSE(SeriesPatterns(true, false, false)[7].set);
    // Colours: FF8080 of the last series is (128, 128, 255).
    EXPECT_EQ(Colorit(SeriesPatterns(false, false, true)[3].fill), (Rgb{128, 128, 255}));
    // One bar carries no label; several carry their names.
    EXPECT_EQ(BarRowLabels({"A"}, 1), std::vector<std::string>{""});
    EXPECT_EQ(BarRowLabels({"A", "B"}, 2), (std::vector<std::string>{"A", "B"}));
}

TEST(BarFigures, ThePowerFigureHasARowForEveryBarShown) {
    StoredResultSets bars;
    ResultViewSettings v;
    v.StaplesPropNrOfCol = 25;
    v.StaplesPropShowInternalElec = 0;
    v.StaplesPropPSort = 2;  // W: the stored W/m² times the floor area
    v.Bv_Totalyta = 100;
    for (int i = 1; i <= 25; ++i) {
        bars.StoredData(i, 1) = static_cast<float>(i);  // heating
        bars.StoredData(i, 3) = 2;                      // electricity
    }
    FigureTable f;
    DrawPowerFig(f, bars, v, Numbered());
    EXPECT_FLOAT_EQ(f.FigureValues(25, 8), 2500);  // 25 W/m² × 100 m²
    EXPECT_FLOAT_EQ(f.FigureValues(13, 8), 1300);
    EXPECT_FLOAT_EQ(f.FigureValues(13, 9), 200);   // 2 W/m² × 100 m²
    EXPECT_EQ(f.FigureSeriesNames(8), "T7016");
    EXPECT_TRUE(f.FigureSeriesNames(11).empty());
}

TEST(ValueExplanation, SeveralBarsGiveThePerAreaLineOneBarNone) {
    ResultatClass year;
    Numbered texts;
    year.Rename(texts);
    year.HeatRad()->Ene(0, 50);
    year.HeatRad()->Ene(1, 30);
    year.HeatRad()->Ene(2, 20);
    StoredResultSets bars;
    bars.StoredDataMem(0, 2, 6) = 40;
    bars.StoredDataMem(0, 2, 4) = 25;
    ResultViewSettings v;
    v.Precentation_Mode_G = 1;
    v.StaplesPropESort = 0;  // Wh/m², as the results are kept
    v.Bv_Totalyta = 200;
    const ValueExplanation one = ExplainValue(year, bars, -1, false, v, 0, 0, 200, "kWh/m²");
    EXPECT_EQ(one.line0, "50.000 kWh/m²");
    EXPECT_TRUE(one.line1.empty());
    EXPECT_EQ(ExplainValue(year, bars, -1, false, v, 0, 1, 200, "kWh/m²").line0, "30.000 kWh/m²");
    const ValueExplanation several = ExplainValue(year, bars, 2, true, v, 0, 0, 200, "kWh/m²");
    EXPECT_EQ(several.line0, "40.000 kWh/m²");
    EXPECT_EQ(several.line1, "200.000 kWh/m²");  // 40 × 1000 / 200
    EXPECT_EQ(ExplainValue(year, bars, 2, true, v, 0, 1, 200, "kWh/m²").line0, "25.000 kWh/m²");
    // Without floor area there is no value per area; a row without an item explains nothing.
    EXPECT_TRUE(ExplainValue(year, bars, 2, true, v, 0, 0, 0, "kWh/m²").line1.empty());
    EXPECT_TRUE(ExplainValue(year, bars, -1, false, v, 25, 0, 200, "kWh/m²").line0.empty());
}

}  // namespace
}  // namespace kd7
