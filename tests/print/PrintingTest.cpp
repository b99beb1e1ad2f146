// The print engine's primitives on the recording surface. The surface has
// no scale, so its units are the output units; page units times Scale_X1.
#include "print/Printing.h"

#include "../settings/SettingsFixture.h"
#include "RecordingSurface.h"
#include "base/NumberFormats.h"
#include "platform/Errors.h"
#include "results/FysikalClass.h"
#include "settings/language/Language.h"
#include "settings/PrinterProp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

using namespace kd7;
using kd7::test::RecordingSurface;

namespace {

// Both surfaces are attached at once. Printing goes to printer until a test sets prints().preview,
// after which it goes to preview, so a test can tell from the untouched surface that nothing
// strayed there.
struct Engine : ::testing::Test {
    // The order of the members matters: engine holds a reference to *settings and a pointer to
    // machine.ui, so machine and settings must be built before it and destroyed after it. The two
    // surfaces stand before it for the same reason.
    test::SettingsMachine machine;
    std::unique_ptr<ProgramSettings> settings = machine.settings();
    RecordingSurface printer, preview;
    Printing engine{*settings, &machine.ui};

    void SetUp() override {
        engine.SetPrinter(&printer);
        engine.SetPreview(&preview);
        // The tests that set no limits of their own rely on the range this gives: 1.41 to 19.69
        // across and 0.01 to 28.34 down, as the clamped frame further down shows.
        SetUpPage(settings->prints(), 1, 1, false);
        for (RecordingSurface* s : {&printer, &preview}) {
            // Text measures the same at every font size unless a test turns on perPoint: ten
            // characters are 0.1 wide at 8 points and at 12.
            s->charWidth = 0.01;
            s->lineHeight = 0.2;
        }
    }
    PrinterProp& prints() { return settings->prints(); }
    // The font sizes every setFont gave, in order.
    static std::vector<double> Sizes(const std::vector<RecordingSurface::Call>& texts) {
        std::vector<double> out;
        for (const auto& c : texts) out.push_back(c.font.size);
        return out;
    }
};

// Keeps each size that is set, also those tried while a text is being fitted and never drawn with.
// The recorded text calls show just the size that was finally used.
struct SizeLog : RecordingSurface {
    std::vector<double> sizes;
    void setFont(const SurfaceFont& f) override {
        RecordingSurface::setFont(f);
        sizes.push_back(f.size);
    }
};

// The usable range lies 0.01 inside each limit: Max_X 19.7 gives 19.69 and Min_Y 0 gives 0.01. The
// argument comes back clamped but still in page units, while the return value is scaled. For 25
// across, x becomes 19.69 and the result is 39.38.
TEST_F(Engine, PageCoordinatesAreClampedInThePrintableRangeAndWrittenBack) {
    prints().Min_X = 1.4f;
    prints().Max_X = 19.7f;
    prints().Min_Y = 0;
    prints().Max_Y = 28.35f;
    prints().Scale_X1 = 2;
    prints().Scale_Y1 = 3;
    struct Case {
        float in, outX, outY;
    } cases[] = {
        {25, 19.69f, 25}, {30, 19.69f, 28.34f}, {100, 19.69f, 28.34f}, {-3, 1.41f, 0.01f}, {0, 1.41f, 0.01f},
        {10, 10, 10},         {19.69f, 19.69f, 19.69f}, {1.41f, 1.41f, 1.41f},
    };
    for (const Case& c : cases) {
        // Two copies are needed because each call writes its clamped value back, and the two axes
        // clamp differently: 25 is too far right but fits downwards.
        float x = c.in, y = c.in;
        const float px = engine.PageX(x), py = engine.PageY(y);
        EXPECT_FLOAT_EQ(x, c.outX) << c.in;
        EXPECT_FLOAT_EQ(px, c.outX * 2) << c.in;
        EXPECT_FLOAT_EQ(y, c.outY) << c.in;
        EXPECT_FLOAT_EQ(py, c.outY * 3) << c.in;
    }
}

// A span past the right limit is moved as a whole: 18 to 23 becomes 15 to 20. One that starts
// before the left limit only has its start pulled in, so 0.5 to 3 becomes 1 to 3 and loses width.
// One wider than the range, 0 to 25 against 19, is refused and left as it was. The limits
// themselves count here, without the 0.01 inset of PageX.
TEST_F(Engine, SpansAreMovedBackInsideAndPlaceTheCursor) {
    prints().Min_X = 1;
    prints().Max_X = 20;
    prints().Min_Y = 1;
    prints().Max_Y = 28;
    struct Case {
        double x1, x2;
        bool fits;
        double outX1, outX2;
    } xs[] = {
        {18, 23, true, 15, 20}, {0.5, 3, true, 1, 3}, {0, 25, false, 0, 25}, {1, 20, true, 1, 20}, {5, 7, true, 5, 7},
    };
    for (const Case& c : xs) {
        double a = c.x1, b = c.x2;
        // The cursor is parked at a place no case can give, so a refused span shows by leaving it
        // at -7.
        printer.setCurrent(-7, -7);
        EXPECT_EQ(engine.FitSpanX(a, b), c.fits) << c.x1;
        EXPECT_NEAR(a, c.outX1, 1e-5) << c.x1;
        EXPECT_NEAR(b, c.outX2, 1e-5) << c.x1;
        EXPECT_NEAR(printer.currentX(), c.fits ? c.outX1 : -7, 1e-5) << c.x1;
    }
    // Downwards the start gets a further 0.2. The span 27 to 29 is 1 too low, yet its start goes
    // to 25.8 and not 26, while its end stops at 28. A start above the top, 0.5, goes to 1.2 and
    // not 1.
    struct YCase {
        double y1, y2, outY1, outY2;
    } ys[] = {{27, 29, 25.8, 28}, {0.5, 2, 1.2, 2}, {1, 2, 1, 2}, {10, 11, 10, 11}};
    for (const YCase& c : ys) {
        double a = c.y1, b = c.y2;
        EXPECT_TRUE(engine.FitSpanY(a, b)) << c.y1;
        EXPECT_NEAR(a, c.outY1, 1e-5) << c.y1;
        EXPECT_NEAR(b, c.outY2, 1e-5) << c.y1;
        EXPECT_NEAR(printer.currentY(), c.outY1, 1e-5);
    }
    // The start comes back in output units, and the preview's cursor moves
    // when the preview is on.
    prints().Scale_X1 = 2;
    prints().preview = true;
    // Because a goes in as page units and comes back as output units, 3 × 2 = 6, a caller must not
    // pass the same variable in again as a page position.
    double a = 3, b = 4;
    ASSERT_TRUE(engine.FitSpanX(a, b));
    EXPECT_DOUBLE_EQ(a, 6);
    EXPECT_DOUBLE_EQ(preview.currentX(), 6);
}

// Each step reports its share of the count stored for the form in PrintFormId. With 40 expected,
// step 10 gives 10/40 = 0.25 and step 40 gives 1.0.
TEST_F(Engine, ProgressFillsTheBarByTheStepsOfTheLastPrintout) {
    std::vector<double> shares;
    int yields = 0;
    engine.progress = [&](double s) { shares.push_back(s); };
    engine.yieldEvents = [&] { ++yields; };
    engine.PrintFormId = 7;
    settings->Count_Form_Max(7) = 40;
    // No job: only counted.
    engine.StepProgress();
    EXPECT_EQ(engine.PrintStepCount, 1);
    EXPECT_TRUE(shares.empty());
    EXPECT_EQ(yields, 0);
    // The step taken without a job was counted too, so the count must go back to 0 or the tenth
    // step would report 11/40.
    engine.PrintStepCount = 0;
    engine.PrintJobActive = 1;
    for (int i = 0; i < 10; ++i) engine.StepProgress();
    ASSERT_EQ(shares.size(), 10u);
    EXPECT_DOUBLE_EQ(shares.back(), 0.25);
    for (int i = 10; i < 41; ++i) engine.StepProgress();
    EXPECT_EQ(shares.size(), 40u);  // the 41st leaves the bar full
    EXPECT_DOUBLE_EQ(shares.back(), 1.0);
    EXPECT_EQ(yields, 41);  // and still lets the events run
    // An expected count of 0 never touches the bar; the preview counts no steps.
    settings->Count_Form_Max(7) = 0;
    engine.StepProgress();
    EXPECT_EQ(shares.size(), 40u);
    const auto steps = engine.PrintStepCount;
    prints().preview = true;
    // After the two texts come X, Y, width, height and font size.
    PrintCell c{"A", "", 2, 2, 5, 0.5f, 8, false, false, 1, 1};
    engine.PrintTextAt(c);
    EXPECT_EQ(engine.PrintStepCount, steps);
}

TEST_F(Engine, PrintTextShrinksLabelAndValueTogether) {
    SizeLog log;
    log.charWidth = 0.01;
    log.lineHeight = 0.02;
    // Width now grows with the font size. With the fixture's fixed width a smaller font would
    // measure the same, and shrinking could never make a text fit.
    log.perPoint = true;
    engine.SetPrinter(&log);
    PrintTextSpec t;
    t.Label = "Label";
    t.Value = "Value";
    t.X = 2;
    t.Y = 5;
    // "Label : " at s and "Value" at v: 0.08 s + 0.05 v; 0.84 at 8/4, 0.92 at 9/4.
    t.Width = 0.9f;
    t.Height = 0.6f;
    t.LabelFontSize = 12;
    t.ValueFontSize = 6;
    engine.PrintText(t);
    // Label and value sizes alternate, one pair for each try. The label drops by one point and the
    // value keeps its 6/12 share, with halves going to the even number: 11 gives 5.5 and so 6, 9
    // gives 4.5 and so 4. The pair 9/4 needs 0.92 and fails against 0.9; 8/4 needs 0.84 and is
    // kept.
    const std::vector<double> expected{12, 6, 11, 6, 10, 5, 9, 4, 8, 4};
    // The tries are looked for as one unbroken run, since other sizes may be set before and after
    // the fitting.
    EXPECT_NE(std::search(log.sizes.begin(), log.sizes.end(), expected.begin(), expected.end()), log.sizes.end());
    const auto texts = log.textCalls();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "Label");
    EXPECT_DOUBLE_EQ(texts[0].font.size, 8);
    EXPECT_EQ(texts[1].text, "Value");
    EXPECT_DOUBLE_EQ(texts[1].font.size, 4);
    // The value starts after the label and the separator's room, apart from
    // it: X + w("O" & Label & " : ") at the label's size.
    EXPECT_NEAR(texts[1].x1, 2 + 9 * 0.01 * 8, 1e-5);
}

// A bold label is wider than the value's regular font measures it: the
// value starts after the bold label and its separator's room, not inside it.
TEST_F(Engine, TheValueStartsAfterABoldLabel) {
    printer.charWidth = 0.01;
    // Bold letters are half as wide again: the label's ten take 0.15. Thirteen characters measured
    // in the regular font give just 0.13, which would put the value inside the label; measured in
    // bold they give 0.195.
    printer.boldWidth = 1.5;
    PrintTextSpec t;
    t.Label = "VAV-system";
    t.Value = "5 l/s";
    t.X = 2;
    t.Y = 5;
    t.Width = 8;
    t.Height = 0.6f;
    t.LabelFontSize = 10;
    t.ValueFontSize = 10;
    t.LabelBold = true;
    engine.PrintText(t);
    const auto texts = printer.textCalls();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, "5 l/s");
    // "VAV-system : " in the bold label's width after the label's start.
    EXPECT_NEAR(texts[1].x1, texts[0].x1 + 13 * 1.5 * 0.01, 1e-5);
}

TEST_F(Engine, ThePreviewPrintsTheLabelAtSixTenthsOfItsSize) {
    prints().preview = true;
    preview.perPoint = true;
    preview.charWidth = 0.01;
    preview.lineHeight = 0.02;
    PrintTextSpec t;
    t.Label = "Area";
    t.Value = "12";
    t.X = 2;
    t.Y = 5;
    // There is ample room at this width, so the sizes checked below come from the preview's own
    // scaling and not from shrinking: the label goes from 10 to 6, the value stays at 8.
    t.Width = 10;
    t.Height = 0.6f;
    t.LabelFontSize = 10;
    t.ValueFontSize = 8;
    engine.PrintText(t);
    const auto texts = preview.textCalls();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_DOUBLE_EQ(texts[0].font.size, 6);
    EXPECT_DOUBLE_EQ(texts[1].font.size, 8);
    EXPECT_TRUE(printer.calls.empty());
}

// The frame is drawn with the full height of 1, then Height is halved and stays halved in the
// caller's spec. A caller that prints the same spec again has to set Height anew.
TEST_F(Engine, TopLineFramesTheWholeHeightAndCentresTheTextInTheTopBand) {
    PrintTextSpec t;
    t.Label = "Projekt";
    t.X = 3;
    t.Y = 4;
    t.Width = 6;
    t.Height = 1;
    t.FrameStyle = 1;
    engine.PrintTextTopLine(t);
    EXPECT_FLOAT_EQ(t.Height, 0.5f);
    ASSERT_EQ(printer.outlines.size(), 1u);
    EXPECT_FLOAT_EQ(static_cast<float>(printer.outlines[0].y2 - printer.outlines[0].y1), 1.0f);
    const auto texts = printer.textCalls();
    ASSERT_EQ(texts.size(), 1u);
    // Centred on Y + 0.25 with the line height 0.2.
    EXPECT_NEAR(texts[0].y1, 4 + 0.25 - 0.1, 1e-5);
}

TEST_F(Engine, AFrameBeyondTheRangeIsClampedAndTheCallersPositionWithIt) {
    PrintCell c{"", "", 0.5f, -2, 100, 100, 20, false, false, 1, 1};
    engine.PrintTextAt(c);
    EXPECT_FLOAT_EQ(c.X, 1.41f);
    EXPECT_FLOAT_EQ(c.Y, 0.01f);
    ASSERT_EQ(printer.outlines.size(), 1u);
    EXPECT_NEAR(printer.outlines[0].x2, 19.69, 1e-5);
    EXPECT_NEAR(printer.outlines[0].y2, 28.34, 1e-5);
    // The white box must come before the frame and the text, or it would cover them. It also wipes
    // whatever was printed earlier in that area.
    ASSERT_EQ(printer.boxes.size(), 1u);  // cleared white first
    EXPECT_EQ(printer.boxes[0].fill, RGB(255, 255, 255));
}

// failPrints is the number of print attempts that will still fail, and each failed attempt lowers
// it by one. Two failures are survived and the text comes out once. With 1000 the engine gives up
// after kMaxRestarts attempts without throwing, and the difference from 1000 tells how many it
// made.
TEST_F(Engine, AFailingDeviceIsRetriedAFewTimesThenTheTextIsLeftOut) {
    PrintCell c{"Text", "", 2, 2, 5, 0.5f, 8, false, false, 1, 1};
    printer.failPrints = 2;
    engine.PrintTextAt(c);
    EXPECT_EQ(printer.textCalls().size(), 1u);
    EXPECT_EQ(printer.count("box", 0), 1);  // the frame still drawn
    printer.calls.clear();
    printer.failPrints = 1000;
    engine.PrintTextAt(c);
    EXPECT_EQ(printer.textCalls().size(), 0u);
    EXPECT_EQ(printer.failPrints, 1000 - Printing::kMaxRestarts);
    PrintTextSpec t;
    t.Label = "L";
    t.Value = "V";
    t.X = 2;
    t.Y = 2;
    t.Width = 5;
    t.Height = 0.5f;
    engine.PrintText(t);
    // The allowance holds for the whole PrintText call: label and value together use up one
    // kMaxRestarts, not one each.
    EXPECT_EQ(printer.failPrints, 1000 - 2 * Printing::kMaxRestarts);
    PrintLabelBoxSpec b;
    b.Label = "Box";
    b.X = 2;
    b.Y = 2;
    b.Width = 5;
    b.Height = 0.5f;
    engine.PrintLabelBox(b);
    EXPECT_EQ(printer.failPrints, 1000 - 3 * Printing::kMaxRestarts);
}

// Value rows: the label cell, the value cells by kind, the unit cell.
struct ValueRows : Engine {
    void SetUp() override {
        // The base set-up must be called by hand, as this override replaces it; without it no
        // surface would be attached and no page set up.
        Engine::SetUp();
        // PrintValueRow fetches its words by these text numbers. Setting them here makes the
        // expected words independent of any language file.
        const std::pair<int, const char*> t[] = {{1776, "Ja"},  {1777, "Nej"},  {2410, "Neg"}, {2411, "Noll"},
                                                 {370, "Bra"},  {369, "Lågt"}, {371, "Högt"}};
        for (auto [n, s] : t) settings->Language().SetStrings(n, s);
    }
    // Builds a row for the left half of the page. Tests take a new one for each print because
    // PrintValueRow can change the spec it is given, as it does with FrameCode.
    PrintValueRowSpec Row(int kind, float v) {
        PrintValueRowSpec r;
        r.Kind = kind;
        r.Columns = 1;
        r.Label = "Värde";
        r.Value[0] = v;
        r.Unit = "[-]";
        r.FormatType = 1;
        r.ValuesX = 7;
        r.UnitX = 9;
        r.Row = 3;
        return r;
    }
    // For a full row the order is label, value, unit. When the value is left out the unit moves up
    // to index 1, so check the size before indexing.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& c : printer.textCalls()) out.push_back(c.text);
        return out;
    }
};

// Kinds 3, 4 and 6 grade a value against a band whose two ends both count as "Bra": 0.01375 to
// 0.035, 3 to 6, and 300000 to 1250000. Kind 3 runs the other way from the other two: a value
// above its band is "Lågt" and one below it is "Högt".
TEST_F(ValueRows, KindsGiveTheirTexts) {
    struct Case {
        int kind;
        float value;
        const char* text;
    } cases[] = {
        {1, 0, "Nej"},          {1, 2, "Ja"},           {2, -1, "Neg"},          {2, 0, "Noll"},
        {2, 1, "-"},            {3, 0.036f, "Lågt"},    {3, 0.035f, "Bra"},      {3, 0.0137f, "Högt"},
        {3, 0.01375f, "Bra"},   {4, 2.9f, "Lågt"},      {4, 3, "Bra"},           {4, 6, "Bra"},
        {4, 6.1f, "Högt"},      {6, 299999, "Lågt"},    {6, 300000, "Bra"},      {6, 1250000, "Bra"},
        {6, 1250001, "Högt"},
    };
    for (const Case& c : cases) {
        printer.calls.clear();
        PrintValueRowSpec r = Row(c.kind, c.value);
        engine.PrintValueRow(r);
        const auto t = Texts();
        ASSERT_EQ(t.size(), 3u) << c.kind << " " << c.value;
        EXPECT_EQ(t[1], c.text) << c.kind << " " << c.value;
    }
}

// In kind 0 a negative number means that there is no value, and neither text nor frame is drawn
// for its cell. A quantity that can really be negative needs kind 7.
TEST_F(ValueRows, KindZeroLeavesANegativeValueOutAndKindSevenPrintsIt) {
    PrintValueRowSpec r = Row(0, -2);
    engine.PrintValueRow(r);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Värde", "[-]"}));
    EXPECT_EQ(printer.outlines.size(), 2u);  // the empty cell has no frame
    printer.calls.clear();
    // The outlines are kept in a list of their own, which clearing calls does not empty; without
    // this line the next count would be 5 instead of 3.
    printer.outlines.clear();
    r = Row(7, -2);
    engine.PrintValueRow(r);
    float v = -2;
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Värde", FormatByType(v, 1), "[-]"}));
    EXPECT_EQ(printer.outlines.size(), 3u);
    printer.calls.clear();
    r = Row(0, 21.5f);
    engine.PrintValueRow(r);
    EXPECT_EQ(Texts()[1], "21.5");
}

// A row given its decimals writes every value with them; without, a whole
// value loses its decimals ("5") as FormatByType has it.
TEST_F(ValueRows, GivenDecimalsHoldForEveryValueOfTheRow) {
    struct Case {
        float value;
        std::optional<int> decimals;
        const char* text;
    } cases[] = {
        {5, 2, "5.00"}, {5.1f, 2, "5.10"}, {4.368f, 2, "4.37"}, {0, 2, "0.00"}, {-1.5f, 2, "-1.50"}, {5, {}, "5"},
    };
    for (const Case& c : cases) {
        printer.calls.clear();
        // Kind 7 is needed for the -1.5 case, as kind 0 would leave the value out.
        PrintValueRowSpec r = Row(7, c.value);
        r.FormatType = 2;
        r.Decimals = c.decimals;
        engine.PrintValueRow(r);
        const auto t = Texts();
        ASSERT_EQ(t.size(), 3u) << c.value;
        EXPECT_EQ(t[1], c.text) << c.value;
    }
}

TEST_F(ValueRows, TheRowsGeometryAndTheRightHalf) {
    PrintValueRowSpec r = Row(0, 21.5f);
    engine.PrintValueRow(r);
    // Label 1.5..6.9, value 7..8.9, unit 9..10.5, all at y 8.5 and 0.5 high.
    ASSERT_EQ(printer.outlines.size(), 3u);
    // Each cell ends 0.1 before the next begins: the label at ValuesX - 0.1 = 6.9 and the value at
    // UnitX - 0.1 = 8.9. The unit cell runs to the end of the half, 10.5.
    const double cells[3][2] = {{1.5, 6.9}, {7, 8.9}, {9, 10.5}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(printer.outlines[i].x1, cells[i][0], 1e-5);
        EXPECT_NEAR(printer.outlines[i].x2, cells[i][1], 1e-5);
        EXPECT_NEAR(printer.outlines[i].y1, 8.5, 1e-5);
        EXPECT_NEAR(printer.outlines[i].y2, 9.0, 1e-5);
    }
    printer.outlines.clear();
    r = Row(0, 21.5f);
    // The code 11 places the row on the right half, from 10.6 to 19.5, and is written back as 1. A
    // spec that is printed again has therefore lost its mark for the right half and must be given
    // it anew.
    r.FrameCode = 11;
    r.ValuesX = 16;
    r.UnitX = 18;
    engine.PrintValueRow(r);
    EXPECT_EQ(r.FrameCode, 1);
    ASSERT_EQ(printer.outlines.size(), 3u);
    EXPECT_NEAR(printer.outlines[0].x1, 10.6, 1e-5);
    EXPECT_NEAR(printer.outlines[2].x2, 19.5, 1e-5);
    // No columns: one empty cell across the half row.
    printer.outlines.clear();
    printer.calls.clear();
    r = Row(0, 1);
    // With no columns the label and the unit are left out as well, although the spec still holds
    // them.
    r.Columns = 0;
    engine.PrintValueRow(r);
    ASSERT_EQ(printer.outlines.size(), 1u);
    EXPECT_NEAR(printer.outlines[0].x2, 10.5, 1e-5);
    EXPECT_TRUE(Texts().empty());
    // A column above 9 has no place.
    r = Row(7, 1);
    r.LastColumn = 10;
    EXPECT_THROW(engine.PrintValueRow(r), RangeError);
}

// The box is 0.5 wide and starts 0.2 inside the frame, at 2.2 for X = 2. Label and value are drawn
// here as one joined text, where PrintText draws two.
TEST_F(Engine, TheCheckBoxIsDrawnOnThePreviewToo) {
    PrintLabelBoxSpec b;
    b.Ticked = 1;
    b.Label = "Nattkyla";
    b.Value = "på";
    b.X = 2;
    b.Y = 3;
    b.Width = 6;
    b.Height = 1;
    b.FrameStyle = 1;
    prints().preview = true;
    engine.PrintLabelBox(b);
    EXPECT_EQ(preview.outlines.size(), 2u);  // the frame and the box
    EXPECT_NEAR(preview.outlines[1].x1, 2.2, 1e-5);
    EXPECT_NEAR(preview.outlines[1].x2, 2.7, 1e-5);
    EXPECT_EQ(preview.lines.size(), 2u);  // the cross, four times as wide
    EXPECT_DOUBLE_EQ(preview.lines[0].width, 4);
    ASSERT_EQ(preview.texts.size(), 1u);
    EXPECT_EQ(preview.texts[0], "Nattkyla : på");
}

TEST_F(Engine, ChoiceTablesHoldFiftyOneElements) {
    // Index 50 is the last valid one. Both setters throw outside 0 to 50 and do not clamp.
    engine.SetAutoChoice(50, 1);
    engine.SetPageChoice(0, 1);
    EXPECT_EQ(engine.AutoChoice(50), 1);
    EXPECT_EQ(engine.PageChoice(0), 1);
    EXPECT_THROW(engine.SetAutoChoice(51, 1), RangeError);
    EXPECT_THROW(engine.SetPageChoice(-1, 1), RangeError);
}

TEST_F(Engine, ResultRowsPerSquareMetreOrForTheBuilding) {
    FysikalClass q;
    q.Namn("Radiatorer");
    q.MaxEff(1, 25);
    q.MaxEff(2, 10);
    q.MaxEff(0, 25);
    PrintResultSources src;
    src.Bv_Totalyta = 200;
    struct Case {
        // The setting works against its name: 1 gives the whole building and 0 gives the figure
        // per square metre. For the building, 25 W/m² on 200 m² is 5000 W, printed as 5 kW.
        std::int16_t perM2;
        double day;
        const char* unit;
    } cases[] = {{1, 5, "[kW]"}, {0, 25, "[W/m²]"}};
    for (const Case& c : cases) {
        settings->ResPer_m2 = c.perM2;
        printer.calls.clear();
        PrintResultRowSpec r;
        r.Row = 20.3f;
        engine.PrintPowerRow(q, r, src);
        // Row is both input and output, and the change is not one fixed step: 20.3 comes back as
        // 16.45, while 0 below comes back as 6.3. The next row must start from the value written
        // back.
        EXPECT_FLOAT_EQ(r.Row, 16.45f);
        const auto t = printer.textCalls();
        ASSERT_EQ(t.size(), 5u);
        EXPECT_EQ(t[0].text, "Radiatorer");
        EXPECT_EQ(t[1].text, FormatPrintNumber(c.day, 2));
        EXPECT_EQ(t[4].text, c.unit);
    }
    // Hidden: five blank framed cells, and the row still moves.
    printer.calls.clear();
    printer.outlines.clear();
    PrintResultRowSpec r;
    r.Row = 0;
    // A hidden row keeps its place in the table: its five frames are drawn and Row advances, so
    // the rows after it do not move up.
    r.Show = false;
    engine.PrintPowerRow(q, r, src);
    EXPECT_FLOAT_EQ(r.Row, 6.3f);
    EXPECT_TRUE(printer.textCalls().empty());
    EXPECT_EQ(printer.outlines.size(), 5u);
    EXPECT_NEAR(printer.outlines[4].x1, 17, 1e-5);
}

TEST_F(Engine, EnergyRowsAndStoredRows) {
    FysikalClass q;
    q.Namn("Fläktar");
    q.Ene(1, 30000);
    q.Ene(2, 10000);
    // Index 0 is printed last of the three figures, after indexes 1 and 2. Its 40000 Wh/m² shows
    // as 40 kWh/m², and for 100 m² as 4 MWh.
    q.Ene(0, 40000);
    PrintResultSources src;
    src.Bv_Totalyta = 100;
    src.YearWord = "år";
    settings->ResPer_m2 = 0;
    PrintResultRowSpec r;
    engine.PrintEnergyRow(q, r, src);
    auto t = printer.textCalls();
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[3].text, FormatPrintNumber(40, 2));
    EXPECT_EQ(t[4].text, "[kWh/m²,år]");
    settings->ResPer_m2 = 1;
    printer.calls.clear();
    // The first print has moved Row on, so it is set again before the spec is reused.
    r.Row = 1;
    engine.PrintEnergyRow(q, r, src);
    t = printer.textCalls();
    EXPECT_EQ(t[3].text, FormatPrintNumber(4, 2));  // 40 kWh/m² on 100 m²
    EXPECT_EQ(t[4].text, "[MWh]");
    // A stored set reads its own values (k 4..6 for energies).
    std::vector<int> asked;
    // Logs which values are asked for and in what order. Energies are read as k 4, 5, 6 and powers
    // as 1, 2, 3, so an implementation of this callback has to keep the two groups apart.
    src.storedValue = [&](int item, int set, int k) {
        asked.push_back(k);
        EXPECT_EQ(item, 3);
        EXPECT_EQ(set, 2);
        return 1000.0f * static_cast<float>(k);
    };
    printer.calls.clear();
    // Starting from an empty spec drops the Row left by the print before; StoredSet and Item must
    // then be given again.
    r = {};
    r.StoredSet = 2;
    r.Item = 3;
    engine.PrintStoredEnergyRow(q, r, src);
    EXPECT_EQ(asked, (std::vector<int>{4, 5, 6}));
    asked.clear();
    r = {};
    r.StoredSet = 2;
    r.Item = 3;
    engine.PrintStoredPowerRow(q, r, src);
    EXPECT_EQ(asked, (std::vector<int>{1, 2, 3}));
    // With the cost display the energy unit is "kr".
    settings->UseEnergyCost = 1;
    printer.calls.clear();
    r = {};
    engine.PrintStoredEnergyRow(q, r, src);
    EXPECT_EQ(printer.textCalls().back().text, "kr");
}

// Every kind of figure row prints in the user's decimal sign: with "," no
// figure holds a point, each holds the comma.
TEST_F(ValueRows, EveryFigureRowPrintsInTheUsersDecimalSign) {
    settings->DecimalSign = ",";
    settings->ResDecimals = 1;
    FysikalClass q;
    q.Namn("Fläktar");
    for (int p = 0; p <= 2; ++p) {
        // All three parts get a value with a fraction, so each figure has a decimal sign to show:
        // 12500 Wh/m² prints as 12.5 kWh/m².
        q.Eff(p, 12.5);
        q.MaxEff(p, 12.5f);
        q.Ene(p, 12500);
    }
    PrintResultSources src;
    src.Bv_Totalyta = 100;
    src.YearWord = "år";
    settings->ResPer_m2 = 0;
    const struct {
        const char* name;
        std::function<void()> print;
    } rows[] = {
        {"power row", [&] { PrintResultRowSpec r; engine.PrintPowerRow(q, r, src); }},
        {"energy row", [&] { PrintResultRowSpec r; engine.PrintEnergyRow(q, r, src); }},
        {"stored power row", [&] { PrintResultRowSpec r; engine.PrintStoredPowerRow(q, r, src); }},
        {"stored energy row", [&] { PrintResultRowSpec r; engine.PrintStoredEnergyRow(q, r, src); }},
        {"value row", [&] { PrintValueRowSpec r = Row(0, 21.5f); engine.PrintValueRow(r); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        printer.calls.clear();
        row.print();
        int figures = 0;
        for (const auto& c : printer.textCalls()) {
            // Only texts that begin with a digit count as figures. This skips names and also units
            // such as "[kWh/m²,år]", whose comma is no decimal sign. A negative figure would be
            // skipped too, so the values above are positive.
            if (c.text.empty() || c.text.find_first_of("0123456789") != 0) continue;
            ++figures;
            EXPECT_EQ(c.text.find('.'), std::string::npos) << c.text;
            EXPECT_NE(c.text.find(','), std::string::npos) << c.text;
        }
        // Without this check a row that printed no figures at all would pass, as the loop would
        // have nothing to test.
        EXPECT_GT(figures, 0);
    }
}

}  // namespace

namespace {

// An engine with neither surface nor message window still runs through the printing code. One text
// is one step, and it is counted without an active job.
TEST(PrintingWithoutSurface, DrawsNothingAndCountsItsSteps) {
    test::SettingsMachine machine;
    auto settings = machine.settings();
    Printing engine(*settings);
    SetUpPage(settings->prints(), 1, 1, false);
    PrintCell c{"Text", "", 2, 2, 5, 0.5f, 8, false, false, 1, 1};
    engine.PrintTextAt(c);
    EXPECT_EQ(engine.PrintStepCount, 1);
}

// A result row's figure on a page never takes the exponent form: a small
// share of a MWh is "0.00", a zero too (as the figures of its size in its
// column, not "0"), a large power a whole number, a negative one keeps its
// sign and a negative zero loses it.
TEST(PrintedFigure, ResultFiguresInThePagesForm) {
    // The decimals shrink as the number grows: 14.4 has two, 161.27 one and 2500.4 none. Rounding
    // comes before the sign is settled, so -0.004 becomes "0,00" without a minus while -5.5 keeps
    // its own.
    const struct {
        double v;
        char sign;
        const char* text;
    } cases[] = {{0.000161, '.', "0.00"}, {-0.000161, '.', "0.00"}, {0, '.', "0.00"},  {0, ',', "0,00"},
                 {-0.004, ',', "0,00"},   {0.0051, ',', "0,01"},
                 {14.4, ',', "14,40"},   {161.27, '.', "161.3"},  {2500.4, '.', "2500"}, {123456.7, '.', "123457"},
                 {-5.5, '.', "-5.50"},   {-1234.7, '.', "-1235"}};
    for (const auto& c : cases) EXPECT_EQ(PrintedFigure(c.v, c.sign), c.text) << c.v;
    // A value that is not a number prints as a dash, so no "nan" reaches the page.
    EXPECT_EQ(PrintedFigure(std::nan(""), '.'), "–");
}

}  // namespace
