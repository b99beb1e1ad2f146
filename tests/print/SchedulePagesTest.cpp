// The schedule printout and the schedule diagram on the recording surface.
#include "print/ScheduleDiagram.h"
#include "print/SchedulePages.h"

#include "PrintoutFixture.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"

#include <algorithm>

using namespace kd7;

namespace {

struct Schedules : test::Printout {
    ShemaGrupp group;
    ShemaGruppMessages msg{machine.ui, {}};
    ScheduleSources in;

    void SetUp() override {
        Printout::SetUp();
        Texts({{886, "Schema"}, {2297, "Fläktdrift"}, {2630, ", medel dag: "}, {2631, ", medel natt: "},
               {2364, "Kl "}, {305, " till "}, {2621, ": "}, {909, "av"}, {2229, "halvfart"}, {2228, "helfart"},
               {2632, "Rumstyp "}, {2633, " belysning"}, {2634, " personer"}, {2635, " maskiner"},
               {2636, " sommar"}, {2637, " vinter"}, {2254, "Från"}, {2640, ": "}});
        in.userDay = 1;
    }
    // A schedule of n break points, each hour on the hour from 01:00, the
    // value alternating 1 and 0.5 from midnight.
    Shema& Make(int kind, int period, int room, int n, const std::string& name) {
        Shema& s = group.LShema(1, kind, period, room, msg);
        s.Ntal = static_cast<std::int16_t>(n);
        s.Namn = name;
        for (int i = 0; i <= n + 1; ++i) {
            s.Mat(i, 0) = i <= n ? 60.0f * static_cast<float>(i) : 1440;
            s.Mat(i, 1) = i % 2 == 0 ? 1.0f : 0.5f;
        }
        s.Mat(0, 0) = 0;
        return s;
    }
};

// A page chosen to print with no schedule in use (its Auto box off) says
// so; it once printed the bare form.
TEST_F(Schedules, NoScheduleCountsNothingAndItsPageSaysNoneIsInUse) {
    Texts({{20832, "No schedule is in use."}});
    in.roomTypes = 2;
    EXPECT_EQ(SchedulePageCount(group, in), 0);
    EXPECT_EQ(ScheduleMaxPages(group, in), 1);
    test::RecordingSurface formOnly;
    formOnly.charWidth = 0.01;
    formOnly.lineHeight = 0.2;
    {
        Printing other(*settings, &machine.ui);
        other.SetPrinter(&formOnly);
        Blankett(other, "Schema", std::nullopt, std::nullopt, 0, src);
    }
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), 1);
    // The form, then the one line at the top of the page's body.
    ASSERT_EQ(printer.texts.size(), formOnly.texts.size() + 1);
    EXPECT_TRUE(std::equal(formOnly.texts.begin(), formOnly.texts.end(), printer.texts.begin()));
    const auto said = TextsNamed("No schedule is in use.");
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NEAR(said[0].y1, 6 + 0.2, 1e-6);
    EXPECT_EQ(printer.pages, 0);
    // A short fan schedule is not printed either: the page says the same.
    Make(0, 1, 1, 17, "Kort");
    printer.calls.clear();
    printer.texts.clear();
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), 1);
    EXPECT_EQ(TextsNamed("No schedule is in use.").size(), 1u);
    // A schedule in use: no such line.
    Make(1, 1, 1, 2, "Belysning kontor");
    printer.calls.clear();
    PrintScheduleMax(engine, group, in, src);
    EXPECT_TRUE(TextsNamed("No schedule is in use.").empty());
}

TEST_F(Schedules, ALongFanScheduleIsOneBlockOfItsIntervals) {
    Shema& fan = Make(0, 1, 1, 18, "Kontorsfläkt");
    fan.Avg(1) = 0.5f;
    fan.Avg(2) = 0.25f;
    const ScheduleSize z = ScheduleSizeOf(group, in);
    EXPECT_NEAR(z.blocks, 2.2, 1e-9);
    EXPECT_EQ(z.lines, 20);
    EXPECT_NEAR(SchedulePageCount(group, in), 22.2, 1e-9);
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), 1);
    EXPECT_TRUE(Has(printer.calls, "Fläktdrift : Kontorsfläkt, medel dag: .50, medel natt: .25"));
    // 19 interval lines at x 7 from row 6.3 to 11.7 (the text 0.2 lower).
    std::vector<test::RecordingSurface::Call> lines;
    for (const auto& c : TextsAtX(7))
        if (c.text.rfind("Kl ", 0) == 0) lines.push_back(c);
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_NEAR(lines.front().y1, 6.3 + 0.2, 1e-6);
    EXPECT_NEAR(lines.back().y1, 11.7 + 0.2, 1e-6);
    EXPECT_EQ(lines.front().text, "Kl 00:00 till 01:00: helfart");
    EXPECT_EQ(lines[1].text, "Kl 01:00 till 02:00: halvfart");
    EXPECT_EQ(lines.back().text, "Kl 18:00 till 24:00: helfart");
}

TEST_F(Schedules, AShortFanScheduleIsNeitherCountedNorPrinted) {
    Make(0, 1, 1, 17, "Kort");
    in.roomTypes = 1;
    EXPECT_EQ(SchedulePageCount(group, in), 0);
    Make(1, 1, 1, 2, "Belysning kontor").Avg(1) = 12.345f;
    EXPECT_EQ(SchedulePageCount(group, in), 1);
    PrintScheduleMax(engine, group, in, src);
    EXPECT_TRUE(TextsStarting("Fläktdrift").empty());
    // The internal-load block starts at 6.5; one room type: no room label.
    const auto heads = TextsStarting("Schema ");
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_EQ(heads[0].text, "Schema  belysning : Belysning kontor, medel dag: 12.35 [W/m²], medel natt: .00 [W/m²]");
    EXPECT_NEAR(heads[0].y1, 6.5 + 0.2, 1e-6);
    const auto lines = TextsAtX(7);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Från 00:00 till 01:00: 1.00 [W/m²]");
    EXPECT_EQ(lines[1].text, "Från 01:00 till 02:00: .50 [W/m²]");
}

TEST_F(Schedules, HeadingsNameTheRoomTypeAndThePeriodWhereTheyDiffer) {
    in.roomTypes = 2;
    in.differentInYear = [](int kind, int room) { return kind == 2 && room == 2; };
    Make(2, 1, 2, 1, "Sommar");
    Make(2, 2, 2, 1, "Vinter");
    Make(3, 1, 1, 1, "Maskiner");
    PrintScheduleMax(engine, group, in, src);
    const auto heads = TextsStarting("Schema ");
    ASSERT_EQ(heads.size(), 3u);
    EXPECT_EQ(heads[0].text.substr(0, 30), "Schema Rumstyp 1 maskiner : Ma");
    EXPECT_EQ(heads[1].text.substr(0, 35), "Schema Rumstyp 2 personer sommar : ");
    EXPECT_EQ(heads[2].text.substr(0, 35), "Schema Rumstyp 2 personer vinter : ");
    // Each block is 4 tall: headings 0.3 below the block above.
    EXPECT_NEAR(heads[1].y1 - heads[0].y1, 4.3, 1e-6);
}

TEST_F(Schedules, ManySchedulesContinueOnNewPagesInsteadOfARefusal) {
    // Seven blocks of few break points were refused before; now they page.
    in.roomTypes = 3;
    for (int d = 1; d <= 3; ++d)
        for (int b = 1; b <= 3; ++b) Make(b, 1, d, 2, "S" + std::to_string(d) + std::to_string(b));
    const int pages = ScheduleMaxPages(group, in);
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), pages);
    EXPECT_GE(pages, 2);
    EXPECT_EQ(printer.pages, pages - 1);
    EXPECT_TRUE(machine.ui.messages().empty());
    EXPECT_EQ(TextsStarting("Schema ").size(), 9u);
    // Every page carries the form; every diagram lies above the page foot.
    EXPECT_EQ(TextsNamed("Schema").size(), static_cast<std::size_t>(pages));
    for (const auto& l : printer.lines) EXPECT_LT(std::max(l.y1, l.y2), 28) << l.x1;
}

TEST_F(Schedules, IntervalLinesGoOnToTheNextPage) {
    in.roomTypes = 1;
    Make(1, 1, 1, 80, "Lång");
    EXPECT_EQ(ScheduleMaxPages(group, in), 2);
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), 2);
    const auto page2 = Page(1);
    // 81 lines from 6.8: rows to 25 on page 1 (61 lines), the rest from 6.
    int onFirst = 0, onSecond = 0;
    for (const auto& c : Page(0))
        if (c.what == "text" && std::abs(c.x1 - 7.01) < 1e-4) ++onFirst;
    double top = 99;
    for (const auto& c : page2)
        if (c.what == "text" && std::abs(c.x1 - 7.01) < 1e-4) {
            ++onSecond;
            top = std::min(top, c.y1);
        }
    EXPECT_EQ(onFirst + onSecond, 81);
    EXPECT_EQ(onFirst, 61);
    EXPECT_NEAR(top, 6.2, 1e-6);
}

TEST_F(Schedules, TheProjectGivesTheRoomTypesAndTheirYearDifferences) {
    KD7module p;
    p.loads.Ll_Max_rumstyper = 3;
    p.loads.LI_Different_in_Year(2, 1, 3) = 1;
    const ScheduleSources s = ScheduleSourcesOf(p, 2);
    EXPECT_EQ(s.userDay, 2);
    EXPECT_EQ(s.roomTypes, 3);
    EXPECT_TRUE(s.differentInYear(1, 3));
    EXPECT_FALSE(s.differentInYear(1, 2));
    p.loads.Ll_Max_rumstyper = 1e30f;  // a damaged count stays inside the tables
    EXPECT_EQ(ScheduleSourcesOf(p, 1).roomTypes, 100);
}

TEST_F(Schedules, TimesFarOutsideTheDayArePrintedWithoutFailing) {
    in.roomTypes = 1;
    Shema& s = Make(1, 1, 1, 1, "Trasig");
    s.Mat(1, 0) = 1e30f;
    EXPECT_EQ(PrintScheduleMax(engine, group, in, src), 1);
    EXPECT_EQ(TextsAtX(7).size(), 2u);
}

// ---- the diagram ----

struct Diagram : Schedules {
    // The rectangle of the printout's blocks.
    static constexpr double x0 = 1.6, y0 = 6.5, w = 5, h = 3.5;
    double X(double t) const { return x0 + w / 11.5 + t / 1440 * w / 1.15; }
    double Y(double v, double vmax) const { return y0 + h - h / 11.5 - v / vmax * h / 1.15; }
    // Value marks: horizontal lines from the value axis 20 minutes to the left.
    int Marks() const {
        int n = 0;
        for (const auto& l : printer.lines)
            if (std::abs(l.x1 - X(0)) < 1e-4 && std::abs(l.x2 - X(-20)) < 1e-4 && std::abs(l.y1 - l.y2) < 1e-6) ++n;
        return n;
    }
};

TEST_F(Diagram, TheCornersOfThePlotAreaLieWhereTheMarginsPutThem) {
    Shema s;
    s.MaxEVärde = 10;
    DrawScheduleDiagram(engine, s, false, x0, y0, w, h);
    ASSERT_FALSE(printer.outlines.empty());
    EXPECT_NEAR(printer.outlines[0].x1, 1.6, 1e-4);
    EXPECT_NEAR(printer.outlines[0].y2, 10, 1e-4);
    // Time 0 at x0 + w/11.5 and 1440 at x0 + 22w/23; value 0 at y0 + h - h/11.5,
    // vmax at y0 + h/23.
    EXPECT_NEAR(ScheduleX(engine, 0, x0, w), 1.6 + 5 / 11.5, 1e-5);
    EXPECT_NEAR(ScheduleX(engine, 1440, x0, w), 1.6 + 22 * 5 / 23.0, 1e-5);
    EXPECT_NEAR(ScheduleY(engine, 0, y0, h, 10), 6.5 + 3.5 - 3.5 / 11.5, 1e-5);
    EXPECT_NEAR(ScheduleY(engine, 10, y0, h, 10), 6.5 + 3.5 / 23, 1e-5);
    // Frame, 3 grid lines, 2 axes, 25 hour and 9 three-hour marks, 6 value
    // marks, and the default schedule's one step.
    EXPECT_EQ(printer.lines.size(), 3u + 2 + 25 + 9 + 6 + 1);
    EXPECT_EQ(Marks(), 6);
}

TEST_F(Diagram, NoBreakPointDrawsOneHorizontalLine) {
    Shema s;
    s.MaxEVärde = 10;
    s.Ntal = 0;
    s.Mat(0, 0) = 0;
    s.Mat(1, 0) = 1440;
    s.Mat(0, 1) = 5;
    DrawScheduleDiagram(engine, s, false, x0, y0, w, h);
    int steps = 0;
    for (const auto& l : printer.lines)
        if (std::abs(l.y1 - Y(5, 10)) < 1e-4 && std::abs(l.y2 - Y(5, 10)) < 1e-4) {
            ++steps;
            EXPECT_NEAR(l.x1, X(0), 1e-4);
            EXPECT_NEAR(l.x2, X(1440), 1e-4);
        }
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(printer.lines.size(), 3u + 2 + 25 + 9 + 6 + 1);
}

TEST_F(Diagram, AStepLineOfTwoBreakPoints) {
    Shema s;
    s.MaxEVärde = 4;
    s.Ntal = 2;
    const float t[] = {0, 480, 1080, 1440}, v[] = {0, 4, 2, 2};
    for (int i = 0; i < 4; ++i) {
        s.Mat(i, 0) = t[i];
        s.Mat(i, 1) = v[i];
    }
    DrawScheduleDiagram(engine, s, false, x0, y0, w, h);
    // The last lines: three horizontal steps and the two risers between them.
    ASSERT_GE(printer.lines.size(), 5u);
    const auto& L = printer.lines;
    const std::size_t n = L.size();
    EXPECT_NEAR(L[n - 5].y1, Y(0, 4), 1e-4);  // 00-08 at 0
    EXPECT_NEAR(L[n - 4].x1, X(480), 1e-4);   // riser at 08 from 0 to 4
    EXPECT_NEAR(L[n - 4].y2, Y(4, 4), 1e-4);
    EXPECT_NEAR(L[n - 1].x2, X(1440), 1e-4);  // 18-24 at 2
    EXPECT_NEAR(L[n - 1].y1, Y(2, 4), 1e-4);
}

TEST_F(Diagram, FanMarksAreTheEndsAndTheMiddleOnlyAtFifty) {
    Shema s;
    s.MaxEVärde = 1;
    s.UppEVärde = 50;
    DrawScheduleDiagram(engine, s, true, x0, y0, w, h);
    EXPECT_EQ(Marks(), 3);
    printer.lines.clear();
    s.UppEVärde = 0.5f;
    DrawScheduleDiagram(engine, s, true, x0, y0, w, h);
    EXPECT_EQ(Marks(), 2);
}

TEST_F(Diagram, ThePreviewShowsTheDiagramAsThePaper) {
    test::RecordingSurface preview;
    engine.SetPreview(&preview);
    settings->prints().preview = true;
    Shema s;
    s.MaxEVärde = 10;
    DrawScheduleDiagram(engine, s, false, x0, y0, w, h);
    EXPECT_EQ(preview.lines.size(), 3u + 2 + 25 + 9 + 6 + 1);
    EXPECT_TRUE(printer.lines.empty());
}

TEST_F(Diagram, AZeroTopDrawsTheFrameAlone) {
    Shema s;
    s.MaxEVärde = 0;
    s.Ntal = 1;
    s.Mat(0, 0) = 0;
    s.Mat(1, 0) = 600;
    s.Mat(2, 0) = 1440;
    s.Mat(0, 1) = 3;
    s.Mat(1, 1) = 7;
    for (bool fan : {false, true}) {
        printer.lines.clear();
        printer.outlines.clear();
        DrawScheduleDiagram(engine, s, fan, x0, y0, w, h);
        // No grid, axes, marks or steps: values 3 and 7 have no place on an
        // axis that ends at 0.
        EXPECT_TRUE(printer.lines.empty()) << fan;
        EXPECT_EQ(printer.outlines.size(), 1u) << fan;
    }
}

}  // namespace
