// The result diagrams of the print dialog's grid on the recording surface:
// which diagram, day part and day type each box prints, over a hand-made
// table whose balance temperatures put the curves at page heights that can
// be worked out by hand.
#include "printouts/DayPartDiagramPage.h"

#include "../output/graphs/GraphFixture.h"
#include "PrintoutFixture.h"
#include "LanguageTable.h"
#include "RecordedPageChecks.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kd7::test {
namespace {

TEST(GridDiagram, EachBoxIsOneColumnRowAndDayType) {
    const struct {
        int box, column, row, userDay, type;
    } cases[] = {
        {0, 0, 0, 1, 1},    {1, 0, 1, 1, 1},   {2, 0, 2, 1, 1},   {3, 1, 0, 1, -1},  {8, 2, 2, 1, -2},
        {11, 3, 2, 1, 0},   {14, 0, 0, 2, 1},  {15, 1, 0, 2, -1}, {17, 3, 0, 2, 0},  {18, 0, 1, 2, 1},
        {20, 2, 1, 2, -2},  {23, 1, 2, 2, -1}, {25, 3, 2, 2, 0},
    };
    for (const auto& c : cases) {
        const auto b = GridDiagramOf(c.box);
        ASSERT_TRUE(b) << c.box;
        EXPECT_EQ(b->column, c.column) << c.box;
        EXPECT_EQ(b->row, c.row) << c.box;
        EXPECT_EQ(b->userDay, c.userDay) << c.box;
        EXPECT_EQ(GridDiagramType(b->column), c.type) << c.box;
    }
    // The bar charts and the boxes past the grid are not grid diagrams.
    for (int box : {-1, 12, 13, 26, 27}) EXPECT_FALSE(GridDiagramOf(box)) << box;
}

TEST(GridDiagram, RowCaptionsNameTheDayTypeOnlyWithHolidaysShown) {
    auto text = [](int n) {
        switch (n) {
        case 1154: return std::string("Dag");
        case 1153: return std::string("Natt");
        case 7583: return std::string("Dag o.Natt");
        case 7578: return std::string("arbetsdag");
        case 7579: return std::string("helgdag");
        default: return std::string("?");
        }
    };
    EXPECT_EQ(GridRowCaption(text, 0, 1, false), "Dag");
    EXPECT_EQ(GridRowCaption(text, 2, 1, false), "Dag o.Natt");
    EXPECT_EQ(GridRowCaption(text, 1, 1, true), "arbetsdag Natt");
    EXPECT_EQ(GridRowCaption(text, 2, 2, true), "helgdag Dag o.Natt");
}

// The hand-made table: a need of at most 30 W/m², gains of 1 + 2 + 3 W/m² by
// day and 10 + 20 + 30 by night.
TEST(GridDiagram, ThePowerAxisReachesTheLargestNeedOrStackedGains) {
    const struct {
        float nightPartScale, needAdded;
        int top;
    } cases[] = {{1, 0, 60}, {0.1f, 0, 40}, {0.1f, 15, 60}, {0.1f, 75, 200}};
    for (const auto& c : cases) {
        auto g = SmallGraphData();
        for (int t = -100; t <= 100; ++t)
            for (int u = 1; u <= 2; ++u) {
                for (int q = 1; q <= 3; ++q) g->Lv_PowerPartsByTemp(u, q, 2, t) *= c.nightPartScale;
                for (int d = 1; d <= 2; ++d) g->Lv_PowerNeedByTemp(u, d, t) += c.needAdded;
            }
        EXPECT_EQ(GridPowerScale(*g, 1), c.top) << c.nightPartScale << " " << c.needAdded;
    }
}

struct GridPage : Printout {
    GridDiagramSources sources;
    void SetUp() override {
        Printout::SetUp();
        sources.data = SmallGraphData();
        // Balance temperatures: weekdays 14 - i °C as the fixture has them,
        // holidays 10 °C by day and 5 °C by night in every class.
        for (int t = -100; t <= 100; ++t) {
            sources.data->Lv_LossTempByTemp(2, 1, t) = 10;
            sources.data->Lv_LossTempByTemp(2, 2, t) = 5;
        }
        Texts({{2766, "Byggnaden"}, {2768, "Balanstemperatur"}, {2769, "Temperaturer"}, {2770, "Inomhustemperatur"}});
    }
    // A level stretch of curve (not of the frame's grey grid) at page height y.
    bool LevelLineAt(double y) const {
        for (const auto& c : printer.calls)
            if (c.what == "line" && c.colour != 0xE0E0E0 && std::abs(c.y1 - y) < 1e-3 && std::abs(c.y2 - y) < 1e-3 &&
                c.x2 - c.x1 > 1)
                return true;
        return false;
    }
};

// The balance-temperature diagram stands 0.2 cm per °C above 18.5 cm (0 °C):
// 10 °C at 16.5 cm, 5 °C at 17.5 cm. A page of day and night draws the day's
// diagram in the upper band (from 5 cm at 0.55 of the page's scale from
// 7 cm: 10 °C at 10.225 cm) and the night's in the lower one (from 16 cm:
// 5 °C at 21.775 cm), never the one over the other.
TEST_F(GridPage, EachBoxDrawsItsDayTypeAndDayParts) {
    const struct {
        int box;
        bool day, night;
        double dayAt, nightAt;
    } cases[] = {{3, false, false, 16.5, 17.5},
                 {15, true, false, 16.5, 17.5},
                 {19, false, true, 16.5, 17.5},
                 {23, true, true, 5.0 + 0.55 * 9.5, 16.0 + 0.55 * 10.5}};
    for (const auto& c : cases) {
        printer.calls.clear();
        EXPECT_EQ(PrintGridDiagram(engine, c.box, sources, "rad", src, &machine.ui), 1);
        EXPECT_EQ(LevelLineAt(c.dayAt), c.day) << c.box;
        EXPECT_EQ(LevelLineAt(c.nightAt), c.night) << c.box;
        if (c.day && c.night) {
            EXPECT_FALSE(LevelLineAt(16.5) || LevelLineAt(17.5)) << c.box;
        }
        EXPECT_TRUE(Has(printer.calls, "Byggnaden")) << c.box;
        EXPECT_TRUE(Has(printer.calls, "Balanstemperatur rad")) << c.box;
    }
    EXPECT_TRUE(machine.ui.messages().empty());
}

// The diagrams on a page write their numbers with the page's decimal sign,
// as its head does: the night's warmest room temperature (20.5 + 3 °C in the
// fixture) and the climate diagram's design flow (0.35 l/s,m²).
TEST_F(GridPage, TheDiagramsNumbersTakeThePagesDecimalSign) {
    auto texts = [&] {
        std::vector<std::string> out;
        for (const auto& c : printer.calls)
            if (c.what == "text") out.push_back(c.text);
        return out;
    };
    auto ending = [](const std::vector<std::string>& all, const std::string& end) {
        return std::any_of(all.begin(), all.end(), [&](const std::string& t) {
            return t.size() >= end.size() && t.compare(t.size() - end.size(), end.size(), end) == 0;
        });
    };
    for (const auto& [sign, other] : {std::pair{".", ","}, {",", "."}}) {
        settings->DecimalSign = sign;
        printer.calls.clear();
        ASSERT_EQ(PrintGridDiagram(engine, 20, sources, "rad", src, &machine.ui), 1);
        std::vector<std::string> all = texts();
        EXPECT_TRUE(ending(all, std::string("23") + sign + "5")) << sign;
        EXPECT_FALSE(ending(all, std::string("23") + other + "5")) << sign;
        printer.calls.clear();
        ASSERT_EQ(PrintGridDiagram(engine, 9, sources, "rad", src, &machine.ui), 1);
        all = texts();
        EXPECT_TRUE(ending(all, std::string("0") + sign + "35 l/s,m²")) << sign;
        EXPECT_FALSE(ending(all, std::string("0") + other + "35 l/s,m²")) << sign;
    }
}

TEST_F(GridPage, TheTitleAndSubtitleFollowTheColumn) {
    EXPECT_EQ(PrintGridDiagram(engine, 20, sources, "helgdag Natt", src, &machine.ui), 1);
    EXPECT_TRUE(Has(printer.calls, "Temperaturer"));
    EXPECT_TRUE(Has(printer.calls, "Inomhustemperatur helgdag Natt"));
    // A box outside the grid prints nothing.
    printer.calls.clear();
    EXPECT_EQ(PrintGridDiagram(engine, 12, sources, "x", src, &machine.ui), 0);
    EXPECT_TRUE(printer.calls.empty());
}

// Curves far beyond every scale (a need of 400 W/m² on a 40 W/m² axis, a
// balance temperature of -80 °C, a room at 0 °C, an outdoor class at
// -60 °C): on a page of day and night no line runs below the night
// diagram's frame, whose lowest ticks stand, by hand, at 16 + 0.55 (y - 7)
// cm for the whole page's y: the power frame's room band, whose 20 °C stands
// at -0.57 of the scale, to 18.2 + 10 * 0.575 = 23.95 (25.3225 cm), the temperature frames' ticks at -31.5 °C, 18.5 + 6.3
// = 24.8 (25.79 cm), the indoor frame's at 9 °C, 18.5 + 0.4 * 14 = 24.1
// (25.405 cm); none above the day diagram's band (5 cm). A curve once ran
// off the scale and along the paper's foot as a stray axis under the frame.
TEST_F(GridPage, NoLineOfADayAndNightPageRunsOutsideItsFrames) {
    for (int u = 1; u <= 2; ++u)
        for (int d = 1; d <= 2; ++d) {
            sources.data->Lv_PowerNeedByTemp(u, d, -2) = 400;
            sources.data->Lv_LossTempByTemp(u, d, -2) = -80;
            sources.data->Lv_IndoorTempByTemp(u, 1, -2) = 0;
        }
    for (int d = 0; d <= 2; ++d) sources.data->Kv_OutdoorTempByTemp(d, -2) = -60;
    sources.powerScaleMax = {40, 40, 40};
    const struct {
        int box;  // the column's day-and-night box
        double lowest;
    } cases[] = {{2, 25.3225}, {5, 25.79}, {8, 25.405}, {11, 25.79}};
    for (const auto& c : cases) {
        SCOPED_TRACE("box " + std::to_string(c.box));
        printer.calls.clear();
        ASSERT_EQ(PrintGridDiagram(engine, c.box, sources, "rad", src, &machine.ui), 1);
        int lines = 0;
        for (const auto& l : printer.calls) {
            if (l.what != "line") continue;
            ++lines;
            EXPECT_LE(std::max(l.y1, l.y2), c.lowest + 0.01) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
            EXPECT_GE(std::min(l.y1, l.y2), 5.0 - 0.01) << l.x1 << "," << l.y1 << " - " << l.x2 << "," << l.y2;
        }
        EXPECT_GT(lines, 50);
    }
}

}  // namespace
}  // namespace kd7::test


namespace kd7::test {
namespace {

// The recorded page's checker: a line through a text, across or down, or
// through a turned text is found; one along a text's edge, beside it or
// under it is not.
TEST(RecordedPageChecks, FindALineThroughATextOnly) {
    RecordingSurface s;
    s.charWidth = 0.2;
    s.lineHeight = 0.4;
    s.setCurrent(5, 10);
    s.print("Title");  // 5..6 across, 10..10.4 down
    s.setCurrent(2, 10);
    s.printUpward("Axis");  // centred at (2, 10): 1.8..2.2 across, 9.6..10.4 down
    const struct {
        const char* name;
        double x1, y1, x2, y2;
        int found;
    } cases[] = {
        {"across the title", 4, 10.2, 7, 10.2, 1},   {"down the title", 5.5, 9, 5.5, 11, 1},
        {"slanted through", 4.5, 9.5, 6.5, 10.9, 1}, {"across the turned text", 1, 10, 3, 10, 1},
        {"along the top edge", 4, 10, 7, 10, 0},     {"under the title", 4, 10.5, 7, 10.5, 0},
        {"ends beside it", 3, 10.2, 4.9, 10.2, 0},   {"right of both", 6.5, 9, 6.5, 11, 0},
    };
    for (const auto& c : cases) {
        s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(), [](const auto& k) { return k.what == "line"; }),
                      s.calls.end());
        s.line(c.x1, c.y1, c.x2, c.y2);
        const auto found = StruckTexts(s, s.calls, [](const std::string&) { return true; });
        EXPECT_EQ(static_cast<int>(found.size()), c.found) << c.name << (found.empty() ? "" : ": " + found.front());
    }
}

// Every diagram of the grid, alone on its page and as the day's and the
// night's on one, in both languages, with the hours' or the per cents' axis
// and a font of the usual height and a taller one: no line of the page (the
// frame, an axis, the grid, a curve) runs through the caption (the day part
// and the site) or a title of the frame or of an axis. A band of two draws
// the degrees closer than a page of one, and the grid's top line struck the
// indoor diagram's caption, the climate diagram's title and the power
// diagram's band caption there.
TEST_F(GridPage, NoLineRunsThroughACaptionOrATitle) {
    sources.data->siteName = "Östersund version 2000";
    printer.perPoint = true;
    printer.boldWidth = 1.1;
    const struct {
        double charWidth, lineHeight;  // cm a point of the font's size
    } fonts[] = {{0.0176, 0.0406}, {0.0190, 0.0470}};
    int checked = 0;
    for (const char* file : {"english.cod", "svenska.cod"}) {
        const test::LanguageTable table(file);
        std::vector<std::string> titles{"[%]"};
        for (int n : {1360, 1757, 2677, 2678, 2679, 2680, 2681, 2682, 2683}) titles.push_back(table.Strings(n));
        for (const bool hours : {false, true})
            for (const auto& font : fonts)
                for (int box = 0; box <= 11; ++box) {
                    SCOPED_TRACE(std::string(file) + " box " + std::to_string(box) + (hours ? " hours" : " per cent") +
                                 " line " + std::to_string(font.lineHeight));
                    sources.texts = std::make_unique<test::LanguageTable>(file);
                    sources.options.HourScale = hours;
                    printer.charWidth = font.charWidth;
                    printer.lineHeight = font.lineHeight;
                    printer.calls.clear();
                    ASSERT_EQ(PrintGridDiagram(engine, box, sources, "rad", src, &machine.ui), 1);
                    const auto wanted = [&](const std::string& t) {
                        const bool caption = t.find(sources.data->siteName) != std::string::npos;
                        const bool title = std::find(titles.begin(), titles.end(), t) != titles.end();
                        checked += caption || title;
                        return caption || title;
                    };
                    for (const std::string& f : StruckTexts(printer, printer.calls, wanted)) ADD_FAILURE() << f;
                }
    }
    // Each page's caption and titles were there to be checked.
    EXPECT_GT(checked, 2 * 2 * 2 * 12 * 2);
    EXPECT_TRUE(machine.ui.messages().empty());
}

}  // namespace
}  // namespace kd7::test

namespace kd7::test {
namespace {

// The room temperatures' band under each power diagram of a page of day and
// night: 20, 25 and 30 °C apart enough to read, in order, clear of the band's
// title above and of the subtitle below. By hand: the band spans 0.22 of the
// power scale (20 °C at -0.57, 30 °C at -0.35), 10 * 0.22 * 0.55 = 1.21 cm in a
// band of the page's two, 0.605 cm a 5 °C step; it spanned 0.73 cm, 3.7 mm a
// step, about a line of text.
TEST_F(GridPage, TheRoomTemperatureBandIsTallEnoughToRead) {
    sources.powerScaleMax = {40, 40, 40};
    ASSERT_EQ(PrintGridDiagram(engine, 2, sources, "rad", src, &machine.ui), 1);
    // Each band's zero line: 18.2 cm on the whole page, 5 and 16 cm + 0.55 (y - 7).
    for (const double zero : {5.0 + 0.55 * 11.2, 16.0 + 0.55 * 11.2}) {
        SCOPED_TRACE(zero);
        std::map<std::string, double> at;  // the left number's top
        for (const auto& c : printer.calls)
            if (c.what == "text" && c.x1 < 4.6 && c.y1 > zero && c.y1 < zero + 4 &&
                (c.text == "20" || c.text == "25" || c.text == "30"))
                at[c.text] = c.y1;
        ASSERT_EQ(at.size(), 3u);
        EXPECT_NEAR(at["20"] - at["30"], 1.21, 0.01);
        EXPECT_GE(at["25"] - at["30"], 0.6);
        EXPECT_GE(at["20"] - at["25"], 0.6);
        // The title over the band ends above the 30 °C number; the subtitle starts under the 20 °C one.
        const RecordingSurface::Call* title = nullptr;
        const RecordingSurface::Call* subtitle = nullptr;
        for (const auto& c : printer.calls) {
            if (c.what != "text" || c.y1 < zero || c.y1 > zero + 4.5) continue;
            // The diagram's own texts by number: the band's title and the
            // subtitle, which names the day part and the site.
            if (c.text == "<2681>") title = &c;
            if (c.text.find("Testort") != std::string::npos) subtitle = &c;
        }
        ASSERT_TRUE(title && subtitle);
        EXPECT_LE(title->y1 + 0.2, at["30"] + 1e-6);
        EXPECT_GE(subtitle->y1, at["20"] + 0.2 - 1e-6);
    }
}

}  // namespace
}  // namespace kd7::test
