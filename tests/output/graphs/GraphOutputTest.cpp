// Line widths on the four outputs, the printer preparation, and the
// primitives' mapping of diagram coordinates to the picture and the page,
// each against hand-computed coordinates.
#include "output/graphs/DiagramPrimitives.h"
#include "output/graphs/GraphOutput.h"
#include "platform/UserDialogs.h"
#include "settings/language/LanguageTexts.h"
#include "settings/PrinterProp.h"

#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace kd7 {
namespace {

using test::RecordingSurface;

TEST(LineW, WidthStyleAndWrittenBackValuePerOutput) {
    struct Case {
        double asked;
        GraphOutput output;
        double width;
        LineStyle style;
        double after;
    };
    using enum GraphOutput;
    const LineStyle S = LineStyle::Solid, D = LineStyle::Dot;
    const Case cases[] = {
        {4, ResultPicture, 1, S, 4},   {4, CopyPicture, 1, S, 4},   {4, Preview, 1, S, 4},   {4, Printer, 4, S, 4},
        {12, ResultPicture, 3, S, 12}, {12, CopyPicture, 3, S, 12}, {12, Preview, 3, S, 12}, {12, Printer, 12, S, 12},
        {-1, ResultPicture, 1, D, -1}, {-1, CopyPicture, 1, D, -1}, {-1, Preview, 1, D, -4}, {-1, Printer, 1, D, -1},
        {0, ResultPicture, 1, D, 0},   {0, CopyPicture, 1, D, 0},   {0, Preview, 1, D, -4},  {0, Printer, 1, D, -1},
        {2, ResultPicture, 1, S, 2},   {2, Preview, 1, S, 4},       {2, Printer, 2, S, 2},   {-8, Printer, 8, D, -8},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        GraphContext ctx;
        ctx.output = c.output;
        double w = c.asked;
        LineW(ctx, s, w);
        SCOPED_TRACE(testing::Message() << "width " << c.asked << " output " << static_cast<int>(c.output));
        EXPECT_EQ(s.lineWidth(), c.width);
        EXPECT_EQ(s.style_, c.style);
        EXPECT_EQ(w, c.after);
    }
}

TEST(InitPrintOut, FitsTheFixedPageOrPrintsOneToOne) {
    PrinterProp p;
    p.mm_scale = 0;
    p.Xo = p.Yo = p.Xs = p.Ys = 0;
    p.FontName = "Arial";
    p.FontSize = 8;
    PrinterPage page{20.3, 28.7, {"Arial"}};
    int index = 0;
    InitPrintOut(p, page, index, nullptr, nullptr);
    EXPECT_FLOAT_EQ(p.Scale_X1, static_cast<float>(20.3 / 19.7));
    EXPECT_FLOAT_EQ(p.Scale_Y1, static_cast<float>(28.7 / 28.35));
    EXPECT_FLOAT_EQ(p.Max_X, 19.7f);
    EXPECT_FLOAT_EQ(p.Max_Y, 28.35f);
    EXPECT_FLOAT_EQ(p.Min_X, 1.4f);
    EXPECT_FLOAT_EQ(p.Min_Y, 0.0f);

    p.mm_scale = 1;
    p.Xo = 1;
    InitPrintOut(p, page, index, nullptr, nullptr);
    EXPECT_FLOAT_EQ(p.Max_X, 19.1f);  // 20.3 - 1 - 0.2
    EXPECT_FLOAT_EQ(p.Max_Y, 28.5f);  // 28.7 - 0 - 0.2
    EXPECT_FLOAT_EQ(p.Scale_X1, 1.0f);

    // A negative page sum keeps the factor 1.
    p.mm_scale = 0;
    p.Xo = 0;
    p.Xs = -30;
    InitPrintOut(p, page, index, nullptr, nullptr);
    EXPECT_FLOAT_EQ(p.Scale_X1, 1.0f);
}

TEST(InitPrintOut, AMissingFontIsReplacedOnceAndSizeZeroBecomesTwelve) {
    PrinterProp p;
    p.FontName = "NoSuchFont";
    p.FontSize = 0;
    PrinterPage page{21, 29.7, {"DejaVu Sans", "Liberation Serif"}};
    ScriptedUserDialogs dialogs;
    MapTextTable texts;
    texts.SetStrings(2731, " finns inte på skrivaren");
    int index = 5;
    EXPECT_EQ(InitPrintOut(p, page, index, &dialogs, &texts), 12);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.messages()[0], "NoSuchFont finns inte på skrivaren");
    EXPECT_EQ(p.FontName, "DejaVu Sans");
    EXPECT_EQ(p.FontSize, 12);
    InitPrintOut(p, page, index, &dialogs, &texts);
    EXPECT_EQ(dialogs.messages().size(), 1u);
    // A later preview uses half the stored size.
    p.preview = true;
    EXPECT_EQ(InitPrintOut(p, page, index, &dialogs, &texts), 6);
    EXPECT_FLOAT_EQ(p.Max_X, 21.1f);
    EXPECT_FLOAT_EQ(p.Max_Y, 29.4f);
}

TEST(ChooseOutput, PrintoutPreviewAndCopyPicture) {
    PrinterProp p;
    p.ActivePrint = 0;
    EXPECT_EQ(ChooseOutput(p, 0), GraphOutput::ResultPicture);
    EXPECT_EQ(ChooseOutput(p, 3), GraphOutput::CopyPicture);
    p.ActivePrint = 1;
    p.preview = true;
    EXPECT_EQ(ChooseOutput(p, 3), GraphOutput::Preview);
    p.preview = false;
    EXPECT_EQ(ChooseOutput(p, 0), GraphOutput::Printer);
}

struct Drawn {
    double x1, y1, x2, y2;
};

Drawn LineOn(GraphOutput output, int type, float place, double x1, double y1, double x2, double y2,
             Colour colour = 0, Colour* used = nullptr, PageFit fit = {}) {
    RecordingSurface s;
    GraphContext c;
    c.output = output;
    c.Pl_DiagramType = type;
    c.Pv_GraphPagePos = place;
    c.page = fit;
    Diagram g(s, c);
    g.DrawLineXY(x1, y1, x2, y2, colour);
    EXPECT_EQ(s.lines.size(), 1u);
    if (s.lines.empty()) return {};
    if (used) *used = s.lines[0].colour;
    return {s.lines[0].x1, s.lines[0].y1, s.lines[0].x2, s.lines[0].y2};
}

TEST(DiagramPrimitives, MapsTheIndoorTemperatureDiagramToPictureAndPage) {
    // Type -2 is drawn twice as tall around 23 °C: screen 500 - 30 (y - 23), page 18.5 - 0.4 (y - 23).
    const Drawn screen = LineOn(GraphOutput::ResultPicture, -2, 1, 0, 23, 100, 33);
    EXPECT_DOUBLE_EQ(screen.x1, 100);
    EXPECT_DOUBLE_EQ(screen.y1, 500);
    EXPECT_DOUBLE_EQ(screen.x2, 700);
    EXPECT_DOUBLE_EQ(screen.y2, 200);
    const Drawn page = LineOn(GraphOutput::Preview, -2, 1, 0, 23, 100, 33);
    EXPECT_DOUBLE_EQ(page.x1, 5);
    EXPECT_DOUBLE_EQ(page.y1, 18.5);
    EXPECT_DOUBLE_EQ(page.x2, 15);
    EXPECT_DOUBLE_EQ(page.y2, 14.5);
    // Other temperature types keep the plain scale: 500 - 15 y.
    EXPECT_DOUBLE_EQ(LineOn(GraphOutput::ResultPicture, -1, 1, 0, 10, 0, 10).y1, 350);
    // Power, growing upward: 545 - 670 y / 40 at the scale 40; page 18.2 - 10 y / 40.
    EXPECT_DOUBLE_EQ(LineOn(GraphOutput::ResultPicture, 1, 1, 0, 20, 0, 20).y1, 210);
    EXPECT_DOUBLE_EQ(LineOn(GraphOutput::Preview, 1, 1, 0, 20, 0, 20).y1, 13.2);
    // Air handling: y unchanged on the picture.
    EXPECT_DOUBLE_EQ(LineOn(GraphOutput::ResultPicture, 4, 1, 0, 640, 0, 640).y1, 640);
}

TEST(DiagramPrimitives, PagePlaces) {
    struct Case {
        float place;
        double x, y, X, Y;
    };
    const Case cases[] = {
        {3, 0, 0, 13, 18.5},   // right half: 5 + 8
        {2, 0, 0, 5, 18.5},    // left half
        {1, 100, 0, 15, 18.5}, // whole width: 5 + 0.1 * 100
        {2, 100, 0, 10, 18.5}, // left half: 5 + 0.05 * 100
        {0, 50, 20, 5, 18.5},  // any other place: the diagram's origin
        {7, 80, -10, 5, 18.5},
    };
    for (const Case& c : cases) {
        const Drawn d = LineOn(GraphOutput::Preview, -1, c.place, c.x, c.y, c.x, c.y);
        EXPECT_DOUBLE_EQ(d.x1, c.X) << c.place;
        EXPECT_DOUBLE_EQ(d.y1, c.Y) << c.place;
    }
    // The power diagram's origin on the page for an unknown place.
    EXPECT_DOUBLE_EQ(LineOn(GraphOutput::Preview, 1, 9, 30, 20, 30, 20).y1, 18.2);
}

TEST(DiagramPrimitives, WhiteIsBlackOnPaper) {
    Colour used = -1;
    LineOn(GraphOutput::ResultPicture, 1, 1, 0, 0, 10, 10, 0xFFFFFF, &used);
    EXPECT_EQ(used, 0xFFFFFF);
    LineOn(GraphOutput::Preview, 1, 1, 0, 0, 10, 10, 0xFFFFFF, &used);
    EXPECT_EQ(used, 0);
    LineOn(GraphOutput::Printer, 1, 1, 0, 0, 10, 10, 0xFFFFFF, &used);
    EXPECT_EQ(used, 0);
    LineOn(GraphOutput::Printer, 1, 1, 0, 0, 10, 10, 0xFF, &used);
    EXPECT_EQ(used, 0xFF);
}

// On paper a line is cut where it leaves its frame's heights (the
// temperature frame's lowest tick at -31.5 °C, 18.5 + 6.3 = 24.8 cm), not
// pressed against the paper's foot, where it drew a stray line under the
// frame; across, an end beyond the printable area is still kept at its edge.
TEST(DiagramPrimitives, PrinterCutsALineAtItsFrameAndKeepsItsEndsOnThePaperAcross) {
    PageFit fit;
    fit.Scale_X1 = 1.1f;
    fit.Scale_Y1 = 0.9f;
    fit.Min_X = 1.4f;
    fit.Max_X = 19.7f;
    fit.Min_Y = 0;
    fit.Max_Y = 28.35f;
    // x = 200 lies at 5 + 20 = 25 cm, beyond Max_X; the line from (200, 0) to
    // (-100, -100) leaves the frame at y = -31.5, 31.5 % of the way: x =
    // 200 - 0.315 * 300 = 105.5, at 5 + 10.55 = 15.55 cm.
    const Drawn d = LineOn(GraphOutput::Printer, -1, 1, 200, 0, -100, -100, 0, nullptr, fit);
    EXPECT_NEAR(d.x1, (19.7 - 0.01) * 1.1, 1e-5);
    EXPECT_NEAR(d.y1, 18.5 * 0.9, 1e-5);
    EXPECT_NEAR(d.x2, 15.55 * 1.1, 1e-4);
    EXPECT_NEAR(d.y2, 24.8 * 0.9, 1e-4);
    // A line wholly below the frame is not drawn: once a stray axis along the foot.
    RecordingSurface s;
    GraphContext c;
    c.output = GraphOutput::Printer;
    c.Pl_DiagramType = -1;
    c.Pv_GraphPagePos = 1;
    c.page = fit;
    Diagram g(s, c);
    g.DrawLineXY(0, -60, 100, -60, 0);
    EXPECT_TRUE(s.lines.empty());
}

TEST(DiagramPrimitives, APowerScaleOfZeroEndsTheLineSilently) {
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = 1;
    c.Pl_PowerScaleMax = 0;
    Diagram g(s, c);
    g.DrawLineXY(0, 0, 100, 10, 0);
    g.DrawBoxXY(0, 0, 100, 10, 0);
    EXPECT_TRUE(s.lines.empty());
    EXPECT_TRUE(s.outlines.empty());
}

// A text cannot be placed without a power scale either, but it is not lost
// without a word: the fault reaches the diagram, which tells the user.
TEST(DiagramPrimitives, APowerScaleOfZeroFailsTheTextToItsCaller) {
    for (GraphOutput out : {GraphOutput::ResultPicture, GraphOutput::Preview}) {
        RecordingSurface s;
        GraphContext c;
        c.output = out;
        c.Pl_DiagramType = 2;
        c.Pl_PowerScaleMax = 0;
        Diagram g(s, c);
        EXPECT_THROW(g.DrawTextXY(1, 50, 10, "abc"), std::domain_error);
        EXPECT_THROW(g.DrawVerticalTextXY(-10, 5, "abc"), std::domain_error);
        EXPECT_TRUE(s.texts.empty());
        // A temperature type needs no power scale.
        c.Pl_DiagramType = -1;
        EXPECT_NO_THROW(g.DrawTextXY(1, 50, 10, "abc"));
        EXPECT_EQ(s.texts.size(), 1u);
    }
}

TEST(DiagramPrimitives, TextAlignmentOnThePicture) {
    struct Case {
        int align;
        double left, top;
    };
    // "abcd" is 4 wide and 1 high; the point (10, 10) of type -1 is (160, 350).
    const Case cases[] = {{0, 160, 350}, {1, 158, 350}, {2, 160, 349}, {3, 158, 349}, {4, 156, 350}};
    for (const Case& k : cases) {
        RecordingSurface s;
        GraphContext c;
        c.Pl_DiagramType = -1;
        Diagram g(s, c);
        g.DrawTextXY(k.align, 10, 10, "abcd");
        ASSERT_EQ(s.calls.size(), 1u);
        EXPECT_DOUBLE_EQ(s.calls[0].x1, k.left) << k.align;
        EXPECT_DOUBLE_EQ(s.calls[0].y1, k.top) << k.align;
        EXPECT_EQ(g.textSteps, 1);
    }
    // Any other code writes at the current position.
    RecordingSurface s;
    GraphContext c;
    Diagram g(s, c);
    s.setCurrent(7, 8);
    g.DrawTextXY(9, 10, 10, "x");
    EXPECT_DOUBLE_EQ(s.calls[0].x1, 7);
    EXPECT_DOUBLE_EQ(s.calls[0].y1, 8);
}

// The air-handling frame's own 0..1000 scale on paper: texts and lines alike
// on the 10 cm frame whose zero is at 18.2 cm (once its texts took their y
// as page centimetres and were heaped at the page's foot), whatever the power scale.
TEST(DiagramPrimitives, AirHandlingTextAndLinesShareThePagesScale) {
    RecordingSurface s;
    GraphContext c;
    c.output = GraphOutput::Preview;
    c.Pl_DiagramType = 4;
    c.Pl_PowerScaleMax = 40;
    Diagram g(s, c);
    g.DrawTextXY(0, 0, 500, "a");
    EXPECT_DOUBLE_EQ(s.calls[0].y1, 13.2);
    g.DrawLineXY(0, 1000, 0, 0, 0);
    EXPECT_DOUBLE_EQ(s.lines[0].y1, 8.2);
    EXPECT_DOUBLE_EQ(s.lines[0].y2, 18.2);
}

// On paper an axis title is one text turned along its axis, centred where it
// is placed: its letters were once heaped in the page's corner, each placed
// by its height in printer points as if they were centimetres.
TEST(DiagramPrimitives, VerticalTextOnPaperIsTurnedAlongItsAxis) {
    struct Case {
        GraphOutput out;
        int type;
        float place;
        double y, centreX, centreY;  // the centre in the surface's units
    };
    // Printer points: 100 a centimetre; a character 30 wide, a line 40 high.
    // x = -14 lies at 5 - 1.4 = 3.6 cm. Type -1: y = 0 at 18.5 cm; type -2
    // (twice as tall around 23 °C): y = 27.5 at 18.5 - 0.4 · 4.5 = 16.7 cm;
    // power (scale 40): y = 15 at 18.2 - 3.75 = 14.45 cm. The bands of two:
    // 5 + 0.55 (Y - 7) and 16 + 0.55 (Y - 7).
    const Case cases[] = {
        {GraphOutput::Printer, -1, 1, 0, 360, 1850},
        {GraphOutput::Printer, -2, 1, 27.5, 360, 1670},
        {GraphOutput::Printer, 1, 1, 15, 360, 1445},
        {GraphOutput::Printer, 1, 4, 15, 360, 100 * (5.0 + 0.55 * (14.45 - 7))},
        {GraphOutput::Printer, 1, 5, 15, 360, 100 * (16.0 + 0.55 * (14.45 - 7))},
        {GraphOutput::Preview, -1, 1, 0, 3.6, 18.5},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type * 10 + static_cast<int>(k.place));
        RecordingSurface s;
        s.charWidth = 30;
        s.lineHeight = 40;
        if (k.out == GraphOutput::Preview) s.charWidth = 0.3, s.lineHeight = 0.4;
        GraphContext c;
        c.output = k.out;
        c.Pl_DiagramType = k.type;
        c.Pv_GraphPagePos = k.place;
        c.page.Scale_X1 = c.page.Scale_Y1 = 100;
        Diagram g(s, c);
        g.DrawUpwardTextXY(-14, k.y, "Power");
        ASSERT_EQ(s.calls.size(), 1u);
        EXPECT_EQ(s.calls[0].what, "upward");
        EXPECT_EQ(s.calls[0].text, "Power");
        EXPECT_NEAR(s.calls[0].x1, k.centreX, 1e-6);
        EXPECT_NEAR(s.calls[0].y1, k.centreY, 1e-6);
        // The vertical text of the picture is the turned one on paper.
        s.calls.clear();
        g.DrawVerticalTextXY(-14, k.y, "Power");
        ASSERT_EQ(s.calls.size(), 1u);
        EXPECT_EQ(s.calls[0].what, "upward");
    }
    // Near the page's edge the turned text is shifted inside whole; a page
    // shorter than the text leaves it out.
    RecordingSurface s;
    s.charWidth = 30;
    s.lineHeight = 40;
    GraphContext c;
    c.output = GraphOutput::Printer;
    c.Pl_DiagramType = -1;
    c.page.Scale_X1 = c.page.Scale_Y1 = 100;
    c.page.Max_Y = 19;
    Diagram g(s, c);
    g.DrawUpwardTextXY(-14, -2, "abcd");  // 18.9 cm, 1.2 cm long: shifted to end at 18.99
    ASSERT_EQ(s.calls.size(), 1u);
    EXPECT_NEAR(s.calls[0].y1, 100 * (18.99 - 0.6), 1e-6);
    s.calls.clear();
    c.page.Max_Y = 1;
    g.DrawUpwardTextXY(-14, -2, "abcd");
    EXPECT_TRUE(s.calls.empty());
}

// The screen keeps its column of letters.
TEST(DiagramPrimitives, VerticalTextOnThePictureIsAColumnOfLetters) {
    RecordingSurface s;
    GraphContext c;
    c.Pl_DiagramType = -1;
    Diagram g(s, c);
    g.DrawVerticalTextXY(50, 8, "åbc");
    ASSERT_EQ(s.texts.size(), 3u);
    EXPECT_EQ(s.texts[0], "å");
    EXPECT_EQ(s.calls[0].what, "text");
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

TEST(PreparePreview, ScalesThePictureToThePreviewPage) {
    PrinterProp p;
    p.preview = true;
    p.Xo = 1;
    p.Yo = 0.5f;
    p.Xs = 0.2f;
    p.Ys = -0.4f;
    p.FontSize = 10;
    int index = 0;
    InitPrintOut(p, PrinterPage{}, index, nullptr, nullptr);
    test::RecordingSurface s;
    s.setLineWidth(3);
    PreparePreview(s, p);
    EXPECT_EQ(s.clears, 1);
    ASSERT_EQ(s.calls.back().what, "scale");
    EXPECT_FLOAT_EQ(static_cast<float>(s.calls.back().x1), -1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.calls.back().y1), -0.5f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.calls.back().x2), 21.1f + 0.2f);
    EXPECT_FLOAT_EQ(static_cast<float>(s.calls.back().y2), 29.4f - 0.4f);
    EXPECT_EQ(s.lineWidth(), 1);
}

}  // namespace
}  // namespace kd7
