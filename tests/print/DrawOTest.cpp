// The mirrored drawing object and the print properties it reads.
#include "print/DrawO.h"

#include "RecordingSurface.h"
#include "platform/BinaryIO.h"
#include "settings/CopySizeClass.h"
#include "settings/PrinterProp.h"

#include <gtest/gtest.h>

using namespace kd7;
using kd7::test::RecordingSurface;

namespace {

// Fixture with three recording surfaces. The drawing object keeps using the same print properties,
// so a test can change prints after construction and see the effect. The members d is built from
// must stay declared before it, because members are initialised in declaration order.
struct Draw : ::testing::Test {
    RecordingSurface printer, box, preview;
    PrinterProp prints;
    DrawO d{&printer, &preview, prints};
};

TEST_F(Draw, ThePrinterMirrorsYAndWidensItsScale) {
    d.ScaleIt(0, 100, 200, 0);
    // The mirror subtracts y from the sum of the two scaled y bounds: 100 + 0 - 100 = 0, and 100 -
    // 0 = 100.
    EXPECT_FLOAT_EQ(d.Invers(100), 0);
    EXPECT_FLOAT_EQ(d.Invers(0), 100);
    // The recorded scale runs one unit past the requested area on every side, with the smaller y
    // first even though 100 was passed before 0.
    const auto scale = printer.of("scale").back();
    EXPECT_DOUBLE_EQ(scale.x1, -1);
    EXPECT_DOUBLE_EQ(scale.y1, -1);
    EXPECT_DOUBLE_EQ(scale.x2, 201);
    EXPECT_DOUBLE_EQ(scale.y2, 101);
    // Before any scale the mirror is y -> -y.
    DrawO fresh{&printer, nullptr, prints};
    EXPECT_FLOAT_EQ(fresh.Invers(5), -5);
}

TEST_F(Draw, ALineAlongYZeroIsAtTheBottomOfThePageAndTheTopOfAPicture) {
    // Named variables are needed because LineIt can write a corrected coordinate back to its
    // caller.
    double x1 = 0, y1 = 0, x2 = 200, y2 = 0;
    d.ScaleIt(0, 0, 200, 100);
    d.LineIt(x1, y1, x2, y2, RGB(255, 0, 0), "");
    ASSERT_EQ(printer.lines.size(), 1u);
    // The printer's y axis points down from -1 to 101: y 100 is its bottom edge.
    EXPECT_DOUBLE_EQ(printer.lines[0].y1, 100);
    EXPECT_DOUBLE_EQ(printer.lines[0].y2, 100);
    EXPECT_DOUBLE_EQ(printer.scaleTop() + printer.scaleHeight(), 101);
    // Surface selects where the drawing goes and SurfaceMode whether y is mirrored, so both change
    // together. The box then needs its own ScaleIt, as the earlier one reached the printer.
    d.Surface = &box;
    d.SurfaceMode = 1;
    d.ScaleIt(0, 0, 200, 100);
    d.LineIt(x1, y1, x2, y2, RGB(255, 0, 0), "");
    ASSERT_EQ(box.lines.size(), 1u);
    EXPECT_DOUBLE_EQ(box.lines[0].y1, 0);
    EXPECT_DOUBLE_EQ(box.scaleTop(), 0);
}

TEST_F(Draw, BoxesCirclesAndTheLowerBound) {
    d.Surface = &box;
    d.SurfaceMode = 1;
    double x1 = -20000, y1 = 5, x2 = 10, y2 = 6;
    d.LineIt(x1, y1, x2, y2, 0, "BF");
    // The lower bound of -10000 is applied to the caller's variable too, so the next call starts
    // from the corrected x1.
    EXPECT_DOUBLE_EQ(x1, -10000);
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_DOUBLE_EQ(box.boxes[0].x1, -10000);
    d.LineIt(x1, y1, x2, y2, 0, "B");
    EXPECT_EQ(box.outlines.size(), 1u);
    d.CircleIt(1, 2, 3, RGB(0, 0, 255), "BF");
    d.CircleIt(1, 2, 3, RGB(0, 0, 255), "");
    // An unrecognised style draws nothing: three calls leave two circles. A fill of -1 marks the
    // unfilled one.
    d.CircleIt(1, 2, 3, RGB(0, 0, 255), "X");
    ASSERT_EQ(box.circles.size(), 2u);
    EXPECT_EQ(box.circles[0].fill, RGB(0, 0, 255));
    EXPECT_EQ(box.circles[1].fill, -1);
    // The current x ignores -10000 and below on a picture box only.
    d.CurrentX(5);
    d.CurrentX(-10000);
    EXPECT_DOUBLE_EQ(box.currentX(), 5);
    d.CurrentX(-9999);
    EXPECT_DOUBLE_EQ(box.currentX(), -9999);
}

TEST_F(Draw, WidthsTextMeasuresAndThePicture) {
    d.DrawWidth(10000);  // beyond a 16-bit product: taken
    // The printer gets four times the requested width, while the picture box below gets it
    // unchanged.
    EXPECT_DOUBLE_EQ(printer.lineWidth(), 40000);
    d.Surface = &box;
    d.SurfaceMode = 1;
    d.DrawWidth(3);
    EXPECT_DOUBLE_EQ(box.lineWidth(), 3);
    box.lineHeight = -2.4;  // a y axis pointing up
    // Text measures come back as positive whole numbers: -2.4 gives 2, and two characters of 1.6
    // make 3.2, returned as 3.
    EXPECT_EQ(d.TextHeight("O"), 2);
    box.charWidth = 1.6;
    preview.charWidth = 10;
    EXPECT_EQ(d.TextWidth("ab"), 3);
    // With preview on, the width is measured on the preview surface although Surface still points
    // at the box: 2 * 10 = 20.
    prints.preview = true;
    EXPECT_EQ(d.TextWidth("ab"), 20);
    // The picture goes to the printer alone, no caption with it.
    const std::uint32_t pixels[4] = {0, 0, 0, 0};
    d.PrintPicture(2, 2, pixels);
    EXPECT_TRUE(box.of("image").empty());
    d.SurfaceMode = 0;
    d.PrintPicture(2, 2, pixels);
    // A count of one also shows that the call made in picture box mode sent nothing to the
    // printer.
    EXPECT_EQ(printer.of("image").size(), 1u);
    EXPECT_TRUE(printer.texts.empty());
    d.EndIt();
    EXPECT_TRUE(printer.ended);
}

TEST_F(Draw, ATextOnAWhiteBackground) {
    printer.setCurrent(3, 4);
    d.PrintItW("abc");
    ASSERT_EQ(printer.boxes.size(), 1u);
    EXPECT_EQ(printer.boxes[0].fill, RGB(255, 255, 255));
    // The background starts at the current x of 3 and is as wide as the text, 3 + 3 = 6. The text
    // must still start at 3, 4 after the box is drawn.
    EXPECT_DOUBLE_EQ(printer.boxes[0].x2, 6);
    ASSERT_EQ(printer.of("text").size(), 1u);
    EXPECT_DOUBLE_EQ(printer.of("text")[0].x1, 3);
    EXPECT_DOUBLE_EQ(printer.of("text")[0].y1, 4);
}

TEST(PrintProperties, DefaultsAndTheBinaryRoundTrip) {
    PrinterProp a;
    EXPECT_EQ(a.FontName, "Arial");
    EXPECT_EQ(a.FontSize, 8);
    EXPECT_EQ(a.FontNr, 0);
    EXPECT_FALSE(a.preview);
    EXPECT_EQ(a.Scale_X1, 0);
    EXPECT_EQ(a.Max_Y, 0);
    EXPECT_EQ(a.mm_scale, 0);
    EXPECT_EQ(a.Status, 0);
    a.FontName = "Times Ö";
    a.FontNr = 2;
    a.FontSize = 11;
    // -1 and 1 must both survive, so these flags can't be reduced to a plain true or false when
    // stored.
    a.FontBold = -1;
    a.FontItalic = 1;
    a.Xo = 1.5f;
    a.Yo = 2.5f;
    a.Xs = 3.5f;
    a.Ys = 4.5f;
    a.ActivePrint = 3;
    a.preview = true;
    a.Scale_X0 = 5;
    a.Scale_Y0 = 6;
    a.Scale_X1 = 7.25f;
    a.Scale_Y1 = 8.25f;
    a.Max_X = 19.7f;
    a.Max_Y = 28.35f;
    a.Min_X = 1.4f;
    a.Min_Y = 0.1f;
    a.mm_scale = 5;
    a.Status = 6;
    BinaryWriter out;
    EXPECT_EQ(a.StoreBin(out), 0);
    PrinterProp b;
    // Values that differ from those in a show that load leaves these two members untouched.
    b.mm_scale = 9;
    b.Status = 8;
    const Bytes bytes = out.take();
    BinaryReader in(bytes);
    EXPECT_EQ(b.load(in), 0);
    // Nothing left over means load reads exactly what StoreBin wrote; a field added to one must be
    // added to the other.
    EXPECT_EQ(in.remaining(), 0u);
    EXPECT_EQ(b.FontName, a.FontName);
    EXPECT_EQ(b.FontNr, 2);
    EXPECT_EQ(b.FontSize, 11);
    EXPECT_EQ(b.FontBold, -1);
    EXPECT_EQ(b.FontItalic, 1);
    EXPECT_EQ(b.Xo, 1.5f);
    EXPECT_EQ(b.Yo, 2.5f);
    EXPECT_EQ(b.Xs, 3.5f);
    EXPECT_EQ(b.Ys, 4.5f);
    EXPECT_EQ(b.ActivePrint, 3);
    EXPECT_TRUE(b.preview);
    EXPECT_EQ(b.Scale_X0, 5);
    EXPECT_EQ(b.Scale_Y0, 6);
    EXPECT_EQ(b.Scale_X1, 7.25f);
    EXPECT_EQ(b.Scale_Y1, 8.25f);
    EXPECT_EQ(b.Max_X, 19.7f);
    EXPECT_EQ(b.Max_Y, 28.35f);
    EXPECT_EQ(b.Min_X, 1.4f);
    EXPECT_EQ(b.Min_Y, 0.1f);
    EXPECT_EQ(b.mm_scale, 9);
    EXPECT_EQ(b.Status, 8);
    // The image's records: Xo, Yo, Xs, Ys in that order, no mm_scale or Status.
    std::vector<PrinterProp::Record> records;
    EXPECT_EQ(a.Save(records), 0);
    // Five font fields come first, which puts Xo at index 5 and Min_Y last at 18.
    ASSERT_EQ(records.size(), 19u);
    EXPECT_EQ(records[0].label, "FontNAME");
    EXPECT_EQ(records[6].label, "Yo");
    EXPECT_EQ(records[7].label, "Xs");
    EXPECT_EQ(records[18].label, "Min_Y");
}

TEST(PrintProperties, ACopySizeSetsDefaults) {
    CopySizeClass c;
    // Default texts are compared character by character, so any change to their spelling fails
    // here.
    EXPECT_EQ(c.Name, "Undifined");
    EXPECT_EQ(c.Fontsize, 12);
    EXPECT_EQ(c.FontName, "Arial");
    EXPECT_FALSE(c.FontBold);
    EXPECT_FALSE(c.FontItalic);
    EXPECT_EQ(c.Height, 5000);
    EXPECT_EQ(c.Width, 10000);
    EXPECT_TRUE(c.Legend);
    EXPECT_FALSE(c.BW);
}

}  // namespace
