// The curves of the result diagrams on the recording surface: the curve
// registry's names and values, the skipped and kept classes, the mended
// faults, over the small hand-made tables and over one calculated project.
#include "GraphFixture.h"
#include "QuietSession.h"
#include "WordedFaults.h"
#include "output/graphs/GraphDataFromRun.h"
#include "platform/UserDialogs.h"

#include "LanguageTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace kd7 {
namespace {

using test::JobParts;
using test::RecordingSurface;

struct Drawing {
    RecordingSurface surface;
    GraphContext context;
    Drawing(int type, int dayPart) {
        context.Pl_DiagramType = type;
        context.Pv_DayPart = dayPart;
        context.Pl_PowerScaleMax = 40;
    }
    Diagram diagram() { return Diagram(surface, context); }
};

TEST(DrawBuilding, RegistryNamesAndValuesEachCurve) {
    JobParts parts;
    GraphJob job = parts.job();
    Drawing w(1, 1);
    Diagram g = w.diagram();
    DrawBuilding(g, job);
    const CurveRegistry& r = parts.registry;
    EXPECT_EQ(r.CurveCount, 8);
    EXPECT_EQ(r.CurveName[4], "<989>");
    EXPECT_EQ(r.CurveName[8], "<1220>");
    EXPECT_EQ(r.CurveUnit[0], "<1215>");
    EXPECT_EQ(r.CurveColour[8], 0xFF0000);
    EXPECT_EQ(r.CurveColour[8 + 26], 0xFFFFFF);
    const int classes[] = {-2, -1, 0, 1};
    const double x[] = {20, 50, 70, 100};
    for (int i = 0; i < 4; ++i) {
        const int t = classes[i];
        EXPECT_FLOAT_EQ(r.CurvePlotY(1, 0, t), x[i]);
        EXPECT_FLOAT_EQ(r.CurveValue(1, 4, t), 30 - 5 * i);  // |need - part 0|
        // Room temperature 21 + i °C in the band under the power axis, 20 °C at
        // -0.57 and 30 °C at -0.35 of the power scale 40, warmer higher.
        const double T = 21 + i;
        EXPECT_FLOAT_EQ(r.CurveValue(1, 8, t), T);
        EXPECT_NEAR(r.CurvePlotY(1, 8, t), (-0.57 + 0.22 * (T - 20) / 10) * 40, 1e-5);
        // Stacked parts 1, 1 + 2, 1 + 2 + 3 of the day part.
        EXPECT_FLOAT_EQ(r.CurvePlotY(1, 5, t), 1);
        EXPECT_FLOAT_EQ(r.CurvePlotY(1, 6, t), 3);
        EXPECT_FLOAT_EQ(r.CurvePlotY(1, 7, t), 6);
        EXPECT_FLOAT_EQ(r.CurveValue(1, 6, t), 2);
        EXPECT_FLOAT_EQ(r.CurveValue(1, 7, t), 3);
    }
    // The memory room temperature is named but never filled.
    for (int t = -100; t <= 100; ++t) EXPECT_EQ(r.CurvePlotY(1, 2, t), kNoValue);
    // Below the coldest class: x 0 and no value; above the warmest: x 100.
    EXPECT_EQ(r.CurvePlotY(1, 0, -50), 0);
    EXPECT_EQ(r.CurvePlotY(1, 4, -50), kNoValue);
    EXPECT_EQ(r.CurvePlotY(1, 0, 40), 100);
    // The warmest room temperature as text at one decimal, a whole one too: 24.0 -> "24.0".
    EXPECT_NE(std::find(w.surface.texts.begin(), w.surface.texts.end(), "24.0"), w.surface.texts.end());
}

TEST(DrawBuilding, WithoutStackedPartsCurvesFiveToSevenKeepNoValue) {
    JobParts parts;
    parts.options.Partdesk1 = 0;
    GraphJob job = parts.job();
    Drawing w(1, 1);
    Diagram g = w.diagram();
    DrawBuilding(g, job);
    for (int k = 5; k <= 7; ++k)
        for (int t = -100; t <= 100; ++t) EXPECT_EQ(parts.registry.CurvePlotY(1, k, t), kNoValue) << k << " " << t;
}

TEST(DrawBuilding, TheNightGraphStacksTheNightParts) {
    JobParts parts;
    GraphJob job = parts.job();
    Drawing w(1, 2);
    Diagram g = w.diagram();
    DrawBuilding(g, job);
    // Night parts are 10, 20 and 30 W/m² in the fixture.
    EXPECT_FLOAT_EQ(parts.registry.CurvePlotY(2, 5, 0), 10);
    EXPECT_FLOAT_EQ(parts.registry.CurvePlotY(2, 6, 0), 30);
    EXPECT_FLOAT_EQ(parts.registry.CurvePlotY(2, 7, 0), 60);
}

TEST(DrawBuilding, HatchFollowsTheLossTemperature) {
    JobParts parts;
    parts.options.Raster = 1;
    parts.options.Partdesk1 = 0;
    // Class 0 (0 °C) equal to its loss temperature: no hatch there; class 1 (0.5 °C) above it: blue.
    for (int u = 1; u <= 2; ++u) {
        parts.data->Lv_LossTempByTemp(u, 1, 0) = 0;
        parts.data->Lv_LossTempByTemp(u, 1, 1) = 0;
    }
    GraphJob job = parts.job();
    Drawing w(1, 1);
    Diagram g = w.diagram();
    DrawBuilding(g, job);
    // Classes -2 and -1 lie below 13 and 12 °C: two red hatch lines; class 1 one blue line, at x 100 (picture 700).
    EXPECT_EQ(w.surface.count("line", 0xFF), 2);
    ASSERT_EQ(w.surface.count("line", 0xFF0000), 1);
    EXPECT_EQ(w.surface.of("line", 0xFF0000)[0].x1, 700);
}

TEST(IndoorTemperature, OptionZeroSkipsTheColderHalf) {
    JobParts parts;
    parts.options.DiagOption_m2[0] = 1;
    parts.options.Pl_MemRoomTempCurve = 1;
    parts.memory.Lv_MemIndoorTemp(1, -1) = 99;
    GraphJob job = parts.job();
    Drawing w(-2, 1);
    Diagram g = w.diagram();
    Draw_B_Temperatur(g, job, false);
    const CurveRegistry& r = parts.registry;
    EXPECT_EQ(r.CurveCount, 6);
    // Shares 20 and 50 % fall on x = 0: nothing drawn, no memory update.
    EXPECT_EQ(r.CurvePlotY(1, 6, -2), kNoValue);
    EXPECT_EQ(r.CurvePlotY(1, 6, -1), kNoValue);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, -1), 99);
    // 70 % -> x = 40, 100 % -> x = 100.
    EXPECT_FLOAT_EQ(r.CurvePlotY(1, 0, 0), 40);
    EXPECT_FLOAT_EQ(r.CurvePlotY(1, 6, 0), 23);
    EXPECT_FLOAT_EQ(r.CurvePlotY(1, 6, 1), 24);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, 0), 23);
    // Sorted hourly temperatures plotted 0.1 °C low, valued at their own.
    EXPECT_NEAR(r.CurvePlotY(1, 5, 1), 23.9, 1e-5);
    EXPECT_FLOAT_EQ(r.CurveValue(1, 5, 1), 24);
    // The mean curve's first segment starts at x 0 and 0 °C: picture (100, 500 - 30 * (0 - 23)).
    const auto mean = w.surface.of("line", parts.options.LineColor3[0]);
    ASSERT_FALSE(mean.empty());
    EXPECT_DOUBLE_EQ(mean[0].x1, 100);
    EXPECT_DOUBLE_EQ(mean[0].y1, 500 + 30 * 23);
    EXPECT_DOUBLE_EQ(mean[0].x2, 340);
    EXPECT_DOUBLE_EQ(mean[0].y2, 500);
}

TEST(IndoorTemperature, OutdoorTemperatureAtOrBelowTenIsNeverDrawn) {
    JobParts parts;
    GraphJob job = parts.job();
    Drawing w(-2, 1);
    Diagram g = w.diagram();
    Draw_B_Temperatur(g, job, false);
    for (int t = -2; t <= 1; ++t) EXPECT_EQ(parts.registry.CurvePlotY(1, 2, t), kNoValue);
}

TEST(ClimateGraph, SystemTypeZeroDrawsNoBandContents) {
    JobParts parts;
    for (int u = 1; u <= 2; ++u) parts.data->Bv_Systemval(u) = 0;
    GraphJob job = parts.job();
    Drawing w(0, 1);
    Diagram g = w.diagram();
    Draw_Klimat_FTemp(g, job, 0, nullptr);
    // Only the legend line 2719; no design-flow caption.
    EXPECT_EQ(w.surface.texts, (std::vector<std::string>{"<2719>"}));
    // In the band (40..45 °C, picture -175..-100) only the rectangle and its four dividers.
    const auto inBand = std::count_if(w.surface.lines.begin(), w.surface.lines.end(), [](const auto& l) {
        return l.y1 >= -175 - 1e-9 && l.y1 <= -100 + 1e-9 && l.y2 >= -175 - 1e-9 && l.y2 <= -100 + 1e-9;
    });
    EXPECT_EQ(inBand, 8);
    // The air flow is still registered.
    EXPECT_FLOAT_EQ(parts.registry.CurveValue(1, 1, 0), 0.35f);
    EXPECT_EQ(parts.registry.CurveCount, 15);

    JobParts withAir;
    GraphJob airJob = withAir.job();
    Drawing a(0, 1);
    Diagram ga = a.diagram();
    Draw_Klimat_FTemp(ga, airJob, -1, nullptr);
    EXPECT_GT(std::count_if(a.surface.lines.begin(), a.surface.lines.end(),
                            [](const auto& l) { return l.y1 >= -175 && l.y1 <= -100 && l.y2 >= -175 && l.y2 <= -100; }),
              8);
    // Design flow 0.35 at every class: the band top at 45 °C.
    EXPECT_FLOAT_EQ(withAir.registry.CurvePlotY(1, 1, 0), 45);
}

// The exhaust air and the room temperature are drawn in one grey: the room
// temperature's line is dashed, and its legend line says so; every other
// legend line names the colour of a solid line the diagram draws, and no
// line style. Steps and lines alike, in both languages.
TEST(ClimateGraph, LegendTellsTheTwoGreyLinesApartByTheirStyle) {
    struct Case {
        const char* file;
        int n;
        const char* colourWord;
        Colour colour;
        const char* styleWord;  // nullptr: a solid line, named by colour alone
        LineStyle style;
    };
    const Colour grey = RGB(128, 128, 128);
    const Case cases[] = {
        {"english.cod", 2720, "Blue", RGB(0, 0, 255), nullptr, LineStyle::Solid},
        {"english.cod", 2721, "Grey", grey, nullptr, LineStyle::Solid},
        {"english.cod", 20863, "Grey", grey, "dashed", LineStyle::Dash},
        {"svenska.cod", 2720, "Blå", RGB(0, 0, 255), nullptr, LineStyle::Solid},
        {"svenska.cod", 2721, "Grå", grey, nullptr, LineStyle::Solid},
        {"svenska.cod", 20863, "Grå", grey, "streckad", LineStyle::Dash},
    };
    for (const bool steps : {false, true})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.file) + " " + std::to_string(c.n) + (steps ? " steps" : " lines"));
            JobParts parts;  // supply and exhaust air with heat recovery: every legend line
            parts.options.Pl_CurvesAsBars = steps ? 1 : 0;
            const test::LanguageTable table(c.file);
            GraphJob job{*parts.data, parts.options, parts.memory, parts.registry, &table};
            Drawing w(0, 1);
            Diagram g = w.diagram();
            Draw_Klimat_FTemp(g, job, -1, nullptr);
            const std::string legend = table.Strings(c.n);
            EXPECT_NE(std::find(w.surface.texts.begin(), w.surface.texts.end(), legend), w.surface.texts.end());
            EXPECT_EQ(legend.rfind(c.colourWord, 0), 0u) << legend;
            if (c.styleWord) {
                EXPECT_NE(legend.find(c.styleWord), std::string::npos) << legend;
            } else {
                for (const char* style : {"ash", "otted", "olid", "treck", "rick", "eldrag"})
                    EXPECT_EQ(legend.find(style), std::string::npos) << legend;
            }
            EXPECT_TRUE(std::any_of(w.surface.lines.begin(), w.surface.lines.end(),
                                    [&](const auto& l) { return l.colour == c.colour && l.style == c.style; }));
        }
    // The old legend line that named the room temperature by its colour alone is not drawn.
    JobParts parts;
    const test::LanguageTable table("english.cod");
    GraphJob job{*parts.data, parts.options, parts.memory, parts.registry, &table};
    Drawing w(0, 1);
    Diagram g = w.diagram();
    Draw_Klimat_FTemp(g, job, -1, nullptr);
    EXPECT_EQ(std::find(w.surface.texts.begin(), w.surface.texts.end(), table.Strings(2722)), w.surface.texts.end());
    // The room temperature's line, and only it, is dashed.
    for (const auto& l : w.surface.lines)
        if (l.style == LineStyle::Dash) {
            EXPECT_EQ(l.colour, grey);
        }
    // The dashes end with the line: what the diagram draws after it is solid.
    EXPECT_EQ(w.surface.lines.back().style, LineStyle::Solid);
}

TEST(ClimateGraph, DesignFlowCaptionIsCutNotRounded) {
    struct Case {
        double q;
        const char* text;
    };
    const Case cases[] = {{0.357, "0.35"}, {0.35, "0.35"}, {0.15, "0.15"}, {0.123456, "0.12345"},
                          {0.2, "0.2"},    {1.999, "1.99"}, {0, "0"}};
    for (const Case& c : cases) EXPECT_EQ(DesignFlowCaption(c.q), c.text) << c.q;
    // Under a comma decimal sign the same cut figures, with the comma.
    const Case comma[] = {{0.357, "0,35"}, {0.123456, "0,12345"}, {0.2, "0,2"}, {1.999, "1,99"}, {0, "0"}, {3, "3"}};
    for (const Case& c : comma) EXPECT_EQ(DesignFlowCaption(c.q, ','), c.text) << c.q;
    JobParts parts;
    for (int u = 1; u <= 2; ++u) parts.data->Bv_SupplyAirFlow_Dim(u) = 0.357f;
    for (const auto& [sign, caption] : {std::pair{'.', "<2717>0.35 l/s,m²"}, {',', "<2717>0,35 l/s,m²"}}) {
        GraphJob job = parts.job();
        job.DecimalSign = sign;
        Drawing w(0, 1);
        Diagram g = w.diagram();
        Draw_Klimat_FTemp(g, job, -1, nullptr);
        EXPECT_NE(std::find(w.surface.texts.begin(), w.surface.texts.end(), caption), w.surface.texts.end()) << sign;
    }
    // Without the run's figure the caption says so, never a 0 of its own.
    parts.data->designFlowUnset(1) = true;
    GraphJob unset = parts.job();
    Drawing v(0, 1);
    Diagram h = v.diagram();
    Draw_Klimat_FTemp(h, unset, -1, nullptr);
    EXPECT_NE(std::find(v.surface.texts.begin(), v.surface.texts.end(), "<2717>– l/s,m²"), v.surface.texts.end());
}

// The diagrams read the design supply-air flow the run calculated with: the
// office's run takes its design flow from its choice and hygiene flow, not
// the input's maximum; none before a calculation.
TEST(CalculatedIndoorTemperatures, TheDiagramsDesignFlowIsTheRunsNotTheInputs) {
    auto session = test::QuietSession(2);
    ASSERT_TRUE(test::NewCalculated(*session, 1));
    KD7module& p = session->project();
    ASSERT_NE(p.run.Bv_SupplyAirFlow_DimRun(1), p.ventilation.Bv_SupplyAirFlow_Dim(1)) << "the case no longer differs";
    const auto ran = GraphDataFromRun(p);
    EXPECT_EQ(ran->Bv_SupplyAirFlow_Dim(1), p.run.Bv_SupplyAirFlow_DimRun(1));
    EXPECT_FALSE(ran->designFlowUnset(1));
    // The office's flow is at least its larger hygiene flow.
    EXPECT_GE(ran->Bv_SupplyAirFlow_Dim(1), std::max(p.ventilation.Bv_HygienFlow(1, 1), p.ventilation.Bv_HygienFlow(1, 2)));
    p.results.ResultsCurrent = false;
    const auto none = GraphDataFromRun(p);
    EXPECT_TRUE(none->designFlowUnset(1));
    EXPECT_TRUE(none->designFlowUnset(2));
}

// The steps' room-temperature shading of one class, lowest 19.5, mean 20.5
// and highest 21.3 °C: the span below the mean and the span above it are
// boxed apart, whole degree by whole degree from .1 to .9 and cut at each
// span's ends: 19.5–19.9 and 20.1–20.5 below, 20.5–20.9 and 21.1–21.3 above.
// A class whose mean is its lowest and its highest is not shaded.
TEST(ClimateGraph, StepsShadeTheRoomTemperatureSpansBelowAndAboveApart) {
    JobParts parts;
    parts.options.Pl_CurvesAsBars = 1;
    for (int u = 1; u <= 2; ++u) {
        for (int t = -1; t <= 1; ++t)
            for (int e = 1; e <= 3; ++e) parts.data->Lv_IndoorTempByTemp(u, e, t) = 21;
        parts.data->Lv_IndoorTempByTemp(u, 1, -2) = 19.5f;
        parts.data->Lv_IndoorTempByTemp(u, 3, -2) = 20.5f;  // the day's mean
        parts.data->Lv_IndoorTempByTemp(u, 2, -2) = 21.3f;
    }
    GraphJob job = parts.job();
    Drawing w(0, 1);
    Diagram g = w.diagram();
    Draw_Klimat_FTemp(g, job, -1, nullptr);
    // The boxes' edges in the picture, against the picture's places of the
    // hand-figured temperatures.
    auto sorted = [](double a, double b) { return std::pair{std::min(a, b), std::max(a, b)}; };
    std::vector<std::pair<double, double>> spans, expected;
    for (const auto& b : w.surface.outlines)
        if (b.fill == RGB(224, 224, 255)) spans.push_back(sorted(b.y1, b.y2));
    for (const auto& [from, to] : {std::pair{19.5, 19.9}, {20.1, 20.5}, {20.5, 20.9}, {21.1, 21.3}})
        expected.push_back(sorted(*g.ScreenY(from), *g.ScreenY(to)));
    std::sort(spans.begin(), spans.end());
    std::sort(expected.begin(), expected.end());
    ASSERT_EQ(spans.size(), expected.size());
    for (std::size_t i = 0; i < spans.size(); ++i) {
        EXPECT_NEAR(spans[i].first, expected[i].first, 1e-3) << i;
        EXPECT_NEAR(spans[i].second, expected[i].second, 1e-3) << i;
    }
}

TEST(BuildingTemperature, TickedMaxMinBoxShowsThemAlsoAsSteps) {
    for (int steps : {0, 1}) {
        JobParts parts;
        parts.options.Pl_ShowMaxMinTemp = -1;  // as the options window stores a ticked box
        parts.options.Pl_CurvesAsBars = steps;
        GraphJob job = parts.job();
        ScriptedUserDialogs dialogs;
        Drawing w(-1, 1);
        Diagram g = w.diagram();
        Draw_Build_Temp(g, job, false, &dialogs);
        EXPECT_TRUE(dialogs.messages().empty()) << steps;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(parts.registry.CurveValue(1, 4, i - 2), 22 + i) << steps;
        EXPECT_GT(w.surface.count("line", 0x808080), 4) << steps;
    }
}

TEST(BuildingTemperature, WholeDayDrawsBothPassesWeighted) {
    JobParts parts;
    parts.options.Pl_MemRoomTempCurve = 1;
    // Loss temperatures 12 by day and 24 by night: (10 * 12 + 14 * 24) / 24 = 19.
    for (int t = -2; t <= 1; ++t) {
        parts.data->Lv_LossTempByTemp(1, 1, t) = 12;
        parts.data->Lv_LossTempByTemp(1, 2, t) = 24;
        parts.memory.Lv_MemIndoorTemp(1, t) = 20;
        parts.memory.Lv_MemIndoorTemp(2, t) = 32;
    }
    GraphJob job = parts.job();
    ScriptedUserDialogs dialogs;
    Drawing w(-1, 0);
    Diagram g = w.diagram();
    Draw_Build_Temp(g, job, false, &dialogs);
    EXPECT_TRUE(dialogs.messages().empty());
    for (int t = -2; t <= 1; ++t) {
        EXPECT_FLOAT_EQ(parts.registry.CurveValue(0, 7, t), 19);
        // The memory room temperature is registered in the whole-day view: (14 * 32 + 10 * 20) / 24 = 27.
        EXPECT_FLOAT_EQ(parts.registry.CurveValue(0, 2, t), 27);
        EXPECT_FLOAT_EQ(parts.registry.CurveValue(0, 9, t), t / 2.0f);
    }
    // Day part 1 keeps it unregistered.
    JobParts day;
    day.options.Pl_MemRoomTempCurve = 1;
    GraphJob dayJob = day.job();
    Drawing d(-1, 1);
    Diagram gd = d.diagram();
    Draw_Build_Temp(gd, dayJob, false, nullptr);
    EXPECT_EQ(day.registry.CurvePlotY(1, 2, 0), kNoValue);
}

TEST(BuildingTemperature, ALimitOfFiveHundredNeverTurnsTheMeanRed) {
    JobParts parts;
    GraphJob job = parts.job();
    Drawing w(-1, 1);
    Diagram g = w.diagram();
    Draw_Build_Temp(g, job, false, nullptr);
    for (int t = -2; t <= 1; ++t) EXPECT_EQ(parts.registry.CurvePlotY(1, 5, t), kNoValue);
    JobParts hot;
    for (int u = 1; u <= 2; ++u) hot.data->Lv_MaxTillatenTemp(u) = 23.5f;  // highest 22 + i: classes 0 and 1 exceed it
    GraphJob hotJob = hot.job();
    Drawing h(-1, 1);
    Diagram gh = h.diagram();
    Draw_Build_Temp(gh, hotJob, false, nullptr);
    EXPECT_EQ(hot.registry.CurvePlotY(1, 5, -1), kNoValue);
    EXPECT_FLOAT_EQ(hot.registry.CurveValue(1, 5, 0), 23);
    EXPECT_FLOAT_EQ(hot.registry.CurveValue(1, 5, 1), 24);
}

TEST(AirHandlingCurves, ADesignFlowOfZeroDrawsTheFlowAtOne) {
    JobParts parts;
    for (int u = 1; u <= 2; ++u) parts.data->Bv_SupplyAirFlow_Dim(u) = 0;
    GraphJob job = parts.job();
    Drawing w(4, 1);
    Diagram g = w.diagram();
    Draw_Klimat_FTempFrame(g, job, nullptr);
    const auto flow = w.surface.of("line", RGB(0, 128, 0));
    ASSERT_EQ(flow.size(), 4u);
    for (const auto& l : flow) EXPECT_DOUBLE_EQ(l.y2, 1);
    EXPECT_EQ(job.Pl_ClassMark(0), 10);
}

// One small project calculated once: the registry over the run's own tables.
class CalculatedGraphs : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        session_ = test::QuietSession().release();
        ASSERT_TRUE(test::NewCalculated(*session_, 0));
        data_ = GraphDataFromRun(session_->project()).release();
    }
    static void TearDownTestSuite() {
        delete data_;
        delete session_;
    }
    static ProjectSession* session_;
    static GraphData* data_;
};
ProjectSession* CalculatedGraphs::session_ = nullptr;
GraphData* CalculatedGraphs::data_ = nullptr;

TEST_F(CalculatedGraphs, EnergyGraphRegistryOverTheRun) {
    const GraphData& a = *data_;
    ASSERT_LT(a.Kl_FirstTempClass(1), a.Kl_LastTempClass(1));
    for (int partdesk : {1, 0}) {
        GraphOptions options;
        options.Partdesk1 = partdesk;
        GraphMemory memory;
        CurveRegistry registry;
        GraphJob job{a, options, memory, registry, nullptr};
        Drawing w(1, 1);
        Diagram g = w.diagram();
        ScriptedUserDialogs dialogs;
        DrawBuilding(g, job, &dialogs);
        EXPECT_TRUE(dialogs.messages().empty());
        EXPECT_EQ(registry.CurveCount, 8);
        for (int k = 0; k <= 8; ++k) EXPECT_FALSE(registry.CurveName[static_cast<std::size_t>(k)].empty());
        double x0 = 0;
        for (int t = a.Kl_FirstTempClass(1); t <= a.Kl_LastTempClass(1); ++t) {
            const double x = registry.CurvePlotY(1, 0, t);
            EXPECT_GE(x, x0);
            EXPECT_LE(x, 100);
            x0 = x;
            EXPECT_EQ(registry.CurvePlotY(1, 2, t), kNoValue);
            EXPECT_GE(registry.CurveValue(1, 4, t), 0);
            EXPECT_NE(registry.CurvePlotY(1, 8, t), kNoValue);
            if (partdesk == 0) {
                for (int k = 5; k <= 7; ++k) EXPECT_EQ(registry.CurvePlotY(1, k, t), kNoValue);
            }
        }
        EXPECT_FLOAT_EQ(registry.CurvePlotY(1, 0, a.Kl_LastTempClass(1)), 100);
    }
}

// The indoor-temperature diagram's highest and lowest room temperature of a
// class, as plotted, over calculated projects: the dwelling at Växjö, whose
// printed "highest" once ran below its "lowest" (from the coldest class up to
// 11.5 °C outdoors, in the frame from about 2000 to 2800 h): its day airing
// drew the day's highest towards the outdoor air unfloored, to -3.5 °C at
// -14 °C while the heating held the room at 21 °C. Both curves keep at or
// above the class's lowest allowed room temperature, the highest at or above
// the lowest.
TEST(CalculatedIndoorTemperatures, TheHighestCurveNeverRunsBelowTheLowest) {
    const struct {
        int kind, site;
    } cases[] = {{2, 1}, {1, 2}, {0, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.kind) + " site " + std::to_string(c.site));
        auto session = test::QuietSession(c.site);
        ASSERT_TRUE(test::NewCalculated(*session, c.kind));
        const KD7module& p = session->project();
        const auto data = GraphDataFromRun(p);
        const GraphData& a = *data;
        for (int d = 1; d <= 2; ++d) {
            GraphOptions options;  // lowest (3) and highest (5) among the curves drawn
            ASSERT_NE(options.DiagOption_m2[3], 0);
            ASSERT_NE(options.DiagOption_m2[5], 0);
            GraphMemory memory;
            CurveRegistry registry;
            GraphJob job{a, options, memory, registry, nullptr};
            job.USERDAY_I = 1;
            Drawing w(-2, d);
            Diagram g = w.diagram();
            Draw_B_Temperatur(g, job, true, nullptr);
            for (int t = a.Kl_FirstTempClass(d); t <= a.Kl_LastTempClass(d); ++t) {
                const double low = registry.CurveValue(d, 3, t), high = registry.CurveValue(d, 4, t);
                const std::string at = "day part " + std::to_string(d) + " class " + std::to_string(t) + " at " +
                                       std::to_string(registry.CurvePlotY(d, 0, t)) + " %";
                EXPECT_GE(high, low) << at;
                const double floor = std::min(p.run.Lv_MinTempByClass(1, t, 1), p.run.Lv_MinTempByClass(1, t, 2));
                EXPECT_GE(low, floor - 1e-3) << at;
            }
        }
    }
}

TEST_F(CalculatedGraphs, DurationSharesRiseToAHundred) {
    const GraphData& a = *data_;
    for (int d = 1; d <= 2; ++d) {
        EXPECT_GT(a.Kv_DurationShareByTemp(d, a.Kl_FirstTempClass(d)), 0);
        EXPECT_NEAR(a.Kv_DurationShareByTemp(d, a.Kl_LastTempClass(d)), 100, 1e-3);
        EXPECT_EQ(a.Kv_DurationShareByTemp(d, a.Kl_FirstTempClass(d) - 1), 0);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(NaturalDraught, AirChangeCurveInAirChangesPerHourAndNoneWithoutAVolume) {
    // 300 m³ and 101.3 W/K: 101.3 / 300 * 3600 / 1215.6 = 1 air change per hour; scale 1.5 puts it at 2/3 of the panel.
    for (float volume : {300.0f, 0.0f}) {
        JobParts parts;
        parts.options.Pl_AdvancedInput = 1;
        parts.data->Bv_VOLYM = volume;
        for (int t = -100; t <= 100; ++t) parts.data->Lv_StackFlowByTemp(t) = 101.3f;
        GraphJob job = parts.job();
        job.Pl_AirChangeScale = 1.5f;
        test::RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = -3;
        c.Pv_DayPart = 1;
        Diagram g(s, c);
        Draw_B_Temperatur2(g, job, false, nullptr);
        const auto green = s.of("line", 0x00FF00);
        if (volume == 0) {
            EXPECT_TRUE(green.empty());
            continue;
        }
        ASSERT_EQ(green.size(), 4u);
        // y = 1 / 1.5 * 30 - 30 = -10 °C units: picture 500 + 150.
        for (const auto& l : green) EXPECT_NEAR(l.y2, 650, 0.05);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(IndoorTemperature, PrintingKeepsTheMemoryInsideTheDrawnRangeAndRewritesOutside) {
    test::JobParts parts;
    parts.options.Pl_MemRoomTempCurve = 1;
    for (int t = -100; t <= 100; ++t) parts.memory.Lv_MemIndoorTemp(1, t) = 5;
    GraphJob job = parts.job();
    test::RecordingSurface s;
    GraphContext c;
    c.output = GraphOutput::Preview;
    c.Pl_DiagramType = -2;
    c.Pv_DayPart = 1;
    Diagram g(s, c);
    Draw_B_Temperatur(g, job, true, nullptr);
    // Class -1 and 0 lie inside (-2 .. 1) and keep the old memory; the coldest class and below take Tm(-2) = 21,
    // from Int(2 x 0.5) = 1 up Tm(1) = 24.
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, -1), 5);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, 0), 5);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, -2), 21);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, -100), 21);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemIndoorTemp(1, 1), 24);
    EXPECT_FLOAT_EQ(parts.memory.Kv_MemDurationShare(1, 50), 100);
    EXPECT_FLOAT_EQ(parts.memory.Lv_MemLossTemp(1, -50), 14);
    // No memory curve on paper: the only black lines are the two edge marks (the white one drawn black).
    EXPECT_EQ(s.count("line", 0), 4);
}

// A drawing that fails on a class outside the tables is told under the
// drawing's caption with the reason in the program's language; the
// routine's own name goes to the error log only.
TEST(GraphFailure, IsToldInTheProgramsLanguage) {
    const struct {
        const char* routine;
        std::function<void(Diagram&, GraphJob&, UserDialogs*)> draw;
    } cases[] = {
        {"Module:GLOBAL-DrawBuilding", [](Diagram& g, GraphJob& j, UserDialogs* ui) { DrawBuilding(g, j, ui); }},
        {"Module:GLOBAL-Draw*B*Temperatur",
         [](Diagram& g, GraphJob& j, UserDialogs* ui) { Draw_B_Temperatur(g, j, false, ui); }},
        {"Module:GLOBAL-Draw_Klimat_FTemp",
         [](Diagram& g, GraphJob& j, UserDialogs* ui) { Draw_Klimat_FTemp(g, j, -1, ui); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.routine);
        test::ExpectSaidInBothLanguages(
            [&](const Texts& texts) {
                JobParts parts;
                for (int d = 0; d <= 2; ++d) parts.data->Kl_FirstTempClass(d) = -120;
                const test::LanguageTable table(texts);
                GraphJob job{*parts.data, parts.options, parts.memory, parts.registry, &table};
                Drawing w(1, 1);
                Diagram g = w.diagram();
                ScriptedUserDialogs dialogs;
                c.draw(g, job, &dialogs);
                const auto& said = dialogs.said();
                const auto shown = std::find_if(said.begin(), said.end(), [](const auto& s) { return s.kind == "message"; });
                const auto logged = std::find_if(said.begin(), said.end(), [](const auto& s) { return s.kind == "log"; });
                if (shown == said.end() || logged == said.end()) return std::string("nothing shown or logged");
                EXPECT_EQ(logged->title, c.routine);
                EXPECT_EQ(shown->title.find("GLOBAL"), std::string::npos);
                // The lead line is the drawing's own; the reason follows it.
                return shown->title + "\n" + shown->text.substr(shown->text.rfind('\n') + 1);
            },
            "Drawing\nSubscript out of range", "Ritning\nIndex utanför sitt område");
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The self-draught frame stacks the temperatures (15..41 °C) over the air
// changes (-30..0): an indoor temperature of 60 °C or 5 °C, or an air
// change past the band, once ran out of its plot into the other one. Each
// curve now ends at its plot's edge, cut where it crosses it.
TEST(NaturalDraught, EachCurveKeepsToItsOwnPlot) {
    JobParts parts;
    parts.options.Pl_AdvancedInput = 1;
    parts.data->Bv_VOLYM = 300;
    const int d = 1;
    const int tmin = parts.data->Kl_FirstTempClass(d), tmax = parts.data->Kl_LastTempClass(d);
    ASSERT_LT(tmin, tmax);
    for (int t = -100; t <= 100; ++t) {
        // Alternating far above and far below the temperature plot; air changes of 0 and 3 an hour.
        parts.data->Lv_IndoorTempByTemp(1, d + 2, t) = (t % 2 == 0) ? 60.0f : 5.0f;
        parts.data->Lv_StackFlowByTemp(t) = (t % 2 == 0) ? 0.0f : 303.9f;
    }
    GraphJob job = parts.job();
    job.Pl_AirChangeScale = 1.5f;  // 3 an hour: 3 / 1.5 * 30 - 30 = +30, past the band's top at 0
    test::RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = -3;
    c.Pv_DayPart = d;
    Diagram g(s, c);
    Draw_B_Temperatur2(g, job, false, nullptr);
    const double top = *g.ScreenY(41), bottom = *g.ScreenY(15);
    const double airTop = *g.ScreenY(0), airBottom = *g.ScreenY(-30);
    const auto inside = [](double y, double a, double b) { return y >= std::min(a, b) - 1e-6 && y <= std::max(a, b) + 1e-6; };
    const auto mean = s.of("line", parts.options.LineColor3[0]);
    ASSERT_FALSE(mean.empty());
    bool reachesTop = false, reachesBottom = false;
    for (const auto& l : mean) {
        EXPECT_TRUE(inside(l.y1, top, bottom) && inside(l.y2, top, bottom)) << l.y1 << " " << l.y2;
        reachesTop |= std::abs(l.y1 - top) < 1e-6 || std::abs(l.y2 - top) < 1e-6;
        reachesBottom |= std::abs(l.y1 - bottom) < 1e-6 || std::abs(l.y2 - bottom) < 1e-6;
    }
    // Cut at the edges, not left out: the curve still shows where it leaves the plot.
    EXPECT_TRUE(reachesTop && reachesBottom);
    const auto green = s.of("line", 0x00FF00);
    ASSERT_FALSE(green.empty());
    for (const auto& l : green)
        EXPECT_TRUE(inside(l.y1, airTop, airBottom) && inside(l.y2, airTop, airBottom)) << l.y1 << " " << l.y2;
    // A cut segment keeps its slope: from class to class the line crosses 41 °C
    // at the share where 5 → 60 °C passes it, (41 − 5) / 55 of the way.
    test::RecordingSurface probe;
    Diagram p(probe, c);
    p.ClipY(15, 41);
    p.DrawLineXY(0, 5, 55, 60, 0x123456);
    ASSERT_EQ(probe.lines.size(), 1u);
    EXPECT_NEAR(probe.lines[0].x1, p.ScreenX(10), 1e-9);
    EXPECT_NEAR(probe.lines[0].y1, *p.ScreenY(15), 1e-9);
    EXPECT_NEAR(probe.lines[0].x2, p.ScreenX(36), 1e-9);
    EXPECT_NEAR(probe.lines[0].y2, *p.ScreenY(41), 1e-9);
    p.DrawLineXY(0, -20, 100, -5, 0x123456);  // wholly under the band: nothing
    EXPECT_EQ(probe.lines.size(), 1u);
    p.NoClip();
    p.DrawLineXY(0, -20, 100, -5, 0x123456);
    EXPECT_EQ(probe.lines.size(), 2u);
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// The room temperature's value at the warm edge is printed at one decimal
// always, the same last place in the day's diagram as in the night's on
// one page: a day of 32.96 °C read "33" beside the night's "37.2". Each is
// its own rounding, half away from zero on the single's decimal value.
TEST(IndoorTemperature, TheWarmEdgesValueHasOneDecimalInEveryDiagram) {
    const struct {
        float day, night;
        const char* dayLabel;
        const char* nightLabel;
    } cases[] = {
        {32.96f, 37.2f, "33.0", "37.2"},
        {24.0f, 20.5f, "24.0", "20.5"},
        {21.25f, 21.35f, "21.3", "21.4"},  // halves, as their decimal values read
        {9.95f, 30.0f, "10.0", "30.0"},
    };
    // The label is written with the job's decimal sign: "21,3" under a comma.
    for (const char sign : {'.', ','}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.dayLabel);
            for (int d = 1; d <= 2; ++d) {
                test::JobParts parts;
                parts.data->Lv_IndoorTempByTemp(1, 3, 1) = c.day;  // the day's mean at the warmest class
                parts.data->Lv_IndoorTempByTemp(1, 4, 1) = c.night;
                GraphJob job = parts.job();
                job.DecimalSign = sign;
                Drawing w(-2, d);
                Diagram g = w.diagram();
                Draw_B_Temperatur(g, job, true, nullptr);
                std::string label = d == 1 ? c.dayLabel : c.nightLabel;
                std::replace(label.begin(), label.end(), '.', sign);
                EXPECT_NE(std::find(w.surface.texts.begin(), w.surface.texts.end(), label), w.surface.texts.end())
                    << "day part " << d << " sign " << sign;
            }
        }
    }
}

}  // namespace
}  // namespace kd7
