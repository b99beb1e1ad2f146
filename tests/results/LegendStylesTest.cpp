/*
 * Exercises a Legends list of chart legend styles: saving and reading it, adding, deleting and
 * selecting styles, and turning a style into the layout that a chart draws. Saved bytes go from a
 * FieldFile straight to a FileReader and then into another Legends, so a round trip stays in
 * memory. Styles are numbered from 1, and PresentLegend holds the selected one, which Additem
 * copies and SetPresent changes.
 */
#include "base/FieldFile.h"
#include "platform/UserDialogs.h"
#include "results/charts/FileReader.h"
#include "results/charts/LegendStyles.h"

#include <gtest/gtest.h>

using namespace kd7;

namespace {

// Save and load must be given the same separator; in the hand-written file bytes further down it
// is the single byte A4.
const std::string kSep = "¤";

// A new list already holds one style, so n = 3 adds two. Keep n at 65 or below: Additem refuses to
// go past that count, and the loop would not end.
Legends WithStyles(int n) {
    Legends l;
    while (l.NrOfLegend < n) l.Additem();
    return l;
}

}  // namespace

TEST(Legends, NewStylesRoundTrip) {
    FieldFile out;
    Legends(WithStyles(1)).Save(out, kSep);
    FileReader r;
    ASSERT_TRUE(r.loadBytes(out.bytes()));
    // Starting from three styles shows that reading cuts the count down to the one style in the
    // file.
    Legends l = WithStyles(3);
    // load gives false here after reading a style and again below when the file has none, so the
    // checks that follow look at the contents instead.
    ASSERT_FALSE(l.load(kSep, r));
    EXPECT_EQ(l.NrOfLegend, 1);
    const LegendStyle& s = l.Style(1);
    EXPECT_EQ(s.Name, "Standard");
    EXPECT_EQ(s.FontName, "Arial");
    EXPECT_EQ(s.Fontsize, 14);
    EXPECT_EQ(s.Scales(1) + s.Scales(2), 0);
    EXPECT_EQ(s.Scales(3), 6000);
    EXPECT_EQ(s.Scales(4), 2000);
    EXPECT_EQ(s.LocationType + s.HorzAlignment + s.Orientation + s.VertAlignment, 0);

    // A file without legend fields leaves the styles.
    FileReader none;
    // The literal is split after \xA4 because a hex escape takes in every hex digit that follows
    // it, and the 0 would become part of the escape.
    ASSERT_TRUE(none.loadBytes("SerieCount\xA4" "0\r\n"));
    Legends three = WithStyles(3);
    ASSERT_FALSE(three.load(kSep, none));
    EXPECT_EQ(three.NrOfLegend, 3);
}

TEST(Legends, ChckIndex) {
    struct Case {
        int present, in, out;
    };
    // An index within 1 to 64 is kept. Outside that, PresentLegend takes its place, and if that is
    // out of range too the answer is 1: index 65 gives 5 when 5 is present, but 1 when 70 is
    // present.
    const Case cases[] = {{5, 0, 5}, {5, 65, 5}, {5, -3, 5}, {0, 0, 1}, {70, 65, 1}, {70, -3, 1},
                          {5, 1, 1}, {5, 64, 64}, {64, 0, 64}, {65, 0, 1}};
    for (const Case& c : cases) {
        Legends l;
        l.PresentLegend = static_cast<std::int16_t>(c.present);
        // ChckIndex corrects its argument in place as well as returning it, so it needs a
        // variable, and both results are checked.
        int i = c.in;
        EXPECT_EQ(l.ChckIndex(i), c.out) << c.present << " " << c.in;
        EXPECT_EQ(i, c.out);
    }
}

TEST(Legends, AddDeleteAndPresent) {
    Legends l = WithStyles(3);
    // Selecting style 2 first shows that Additem copies the selected style, not the last one: the
    // new style gets the Courier font, its own name, and becomes the selected one.
    l.PresentLegend = 2;
    l.Style(2).FontName = "Courier";
    l.Entry(2).Background = 1;
    ASSERT_TRUE(l.Additem());
    EXPECT_EQ(l.NrOfLegend, 4);
    EXPECT_EQ(l.PresentLegend, 4);
    EXPECT_EQ(l.Style(4).Name, "Legend nr 4");
    EXPECT_EQ(l.Style(4).FontName, "Courier");
    EXPECT_EQ(l.Style(4).Background, 0);  // the backdrop is not copied

    l.Style(3).Name = "Tre";
    l.Style(4).Name = "Fyra";
    ScriptedUserDialogs ui;
    // Numbers outside 1 to NrOfLegend are refused silently, as the empty message list below
    // confirms.
    EXPECT_FALSE(l.SubItem(0, ui));
    EXPECT_FALSE(l.SubItem(5, ui));
    EXPECT_EQ(l.NrOfLegend, 4);
    // Deleting style 2 moves the later ones down a place, and the selection goes from 4 to 2.
    ASSERT_TRUE(l.SubItem(2, ui));
    EXPECT_EQ(l.NrOfLegend, 3);
    EXPECT_EQ(l.PresentLegend, 2);
    EXPECT_EQ(l.Names(), (std::vector<std::string>{"Standard", "Tre", "Fyra"}));
    EXPECT_TRUE(ui.messages().empty());

    // Styles 2 and 3 now share a name, and the lower number is expected. An unknown name selects
    // style 1.
    l.Style(3).Name = "Tre";
    l.SetPresent("Tre");
    EXPECT_EQ(l.PresentLegend, 2);
    l.SetPresent("none");
    EXPECT_EQ(l.PresentLegend, 1);

    Legends one;
    EXPECT_FALSE(one.CanDelete());
    EXPECT_FALSE(one.SubItem(1, ui));
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"You cant delete the last legend!"}));
    EXPECT_EQ(one.NrOfLegend, 1);
    // With a language the refusal is its text.
    ui.clear();
    // The lookup has a text for 18886 and an empty one for other numbers, so this also pins which
    // text number the refusal asks for.
    EXPECT_FALSE(one.SubItem(1, ui, [](int n) { return n == 18886 ? std::string("Sista kan inte tas bort!") : std::string(); }));
    EXPECT_EQ(ui.messages(), (std::vector<std::string>{"Sista kan inte tas bort!"}));
    EXPECT_EQ(one.NrOfLegend, 1);

    // The count stops at 65: from 64 one more can be added, after which Additem returns false and
    // changes nothing.
    Legends full = WithStyles(64);
    EXPECT_TRUE(full.CanAdd());
    ASSERT_TRUE(full.Additem());
    EXPECT_EQ(full.NrOfLegend, 65);
    EXPECT_FALSE(full.CanAdd());
    EXPECT_FALSE(full.Additem());
    EXPECT_EQ(full.NrOfLegend, 65);
}

TEST(Legends, FontFlagsAndLayout) {
    Legends l;
    l.FontSetBold(1, true);
    l.FontSetItalic(1, true);
    l.FontSetUnderline(1, true);
    l.FontSetStrikethrue(1, true);
    // Bold is 1 and italic 2 in FontStyle; strike-through is 256 and underline 512 in FontEffekt.
    // Clearing one flag must leave its neighbour, hence 2 and 512 below.
    EXPECT_EQ(l.Style(1).FontStyle, 3);
    EXPECT_EQ(l.Style(1).FontEffekt, 768);
    l.FontSetBold(1, false);
    l.FontSetStrikethrue(1, false);
    EXPECT_EQ(l.Style(1).FontStyle, 2);
    EXPECT_EQ(l.Style(1).FontEffekt, 512);
    EXPECT_EQ(Legends::BoldOf(3), 1);

    LegendStyle& s = l.Style(1);
    s.Scales(1) = 100;
    s.Scales(2) = 200;
    s.Scales(3) = 3000;
    s.Scales(4) = 1500;
    s.LocationType = 3;
    // The lowest byte is red: 33023 is 128 × 256 + 255, so red 255, green 128, blue 0.
    s.FontColor = 33023;
    s.Background = 1;
    s.BackgroundColor = 0xFFFFFF;
    LegendLayout a = l.LayoutOf(1);
    EXPECT_EQ(a.side, LegendLayout::Side::Custom);
    EXPECT_EQ(a.rect, (std::array<float, 4>{100, 200, 3000, 1500}));
    EXPECT_EQ(a.fontColour, (Rgb{255, 128, 0}));
    EXPECT_TRUE(a.italic && a.underline && !a.bold && !a.strikeOut);
    EXPECT_TRUE(a.backdrop);

    using Side = LegendLayout::Side;
    using Along = LegendLayout::Along;
    // The position in this list is the LocationType, 0 to 8.
    const std::pair<Side, Along> places[] = {
        {Side::Bottom, Along::Middle}, {Side::Bottom, Along::Start}, {Side::Bottom, Along::End},
        {Side::Custom, Along::Middle}, {Side::Left, Along::Middle},  {Side::Right, Along::Middle},
        {Side::Top, Along::Middle},    {Side::Top, Along::Start},    {Side::Top, Along::End}};
    for (int p = 0; p < 9; ++p) {
        s.LocationType = p;
        const LegendLayout b = l.LayoutOf(1);
        EXPECT_EQ(b.side, places[p].first) << p;
        EXPECT_EQ(b.along, places[p].second) << p;
        // Scales still holds the numbers set above, so an empty rect shows that places other than
        // 3 ignore them.
        if (p != 3) {
            EXPECT_EQ(b.rect, (std::array<float, 4>{})) << p;
        }
    }

    EXPECT_FALSE(l.SetToChartA(""));
    l.Additem();
    l.Style(2).Name = "Stor";
    l.Style(2).Fontsize = 20;
    // Additem selected style 2, so the selection is put back to show that SetToChartA moves it.
    l.PresentLegend = 1;
    auto shown = l.SetToChartA("Stor");
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->fontSize, 20);
    EXPECT_EQ(l.PresentLegend, 2);
}

// A style's text orientation is kept and filed with the style, but the chart
// draws legend texts horizontally whatever it says: every orientation in the
// list gives the layout of the first one, and a saved and read style keeps
// the orientation it had (so a chart file loses nothing).
TEST(Legends, TheOrientationIsFiledButDrawsTheSameLegend) {
    auto same = [](const LegendLayout& a, const LegendLayout& b) {
        return a.side == b.side && a.along == b.along && a.rect == b.rect && a.fontName == b.fontName &&
               a.fontSize == b.fontSize && a.bold == b.bold && a.italic == b.italic && a.underline == b.underline &&
               a.strikeOut == b.strikeOut && a.fontColour == b.fontColour && a.backdrop == b.backdrop &&
               a.backdropColour == b.backdropColour;
    };
    // Bottom, custom rectangle and right, so the comparison also covers a layout that uses Scales.
    for (int location : {0, 3, 5}) {
        Legends l = WithStyles(Legends::kOrientationChoices.size());
        for (int i = 1; i <= l.NrOfLegend; ++i) {
            LegendStyle& s = l.Style(i);
            s.LocationType = location;
            // Each style gets a different orientation, from 0 up, and is otherwise set alike.
            s.Orientation = i - 1;
            s.Scales(3) = 3000;
            s.FontColor = 255;
        }
        const LegendLayout first = l.LayoutOf(1);
        for (int i = 2; i <= l.NrOfLegend; ++i)
            EXPECT_TRUE(same(l.LayoutOf(i), first)) << "location " << location << " orientation " << i - 1;

        FieldFile out;
        l.Save(out, kSep);
        FileReader r;
        ASSERT_TRUE(r.loadBytes(out.bytes()));
        Legends back;
        ASSERT_FALSE(back.load(kSep, r));
        ASSERT_EQ(back.NrOfLegend, l.NrOfLegend);
        for (int i = 1; i <= l.NrOfLegend; ++i) {
            EXPECT_EQ(back.Style(i).Orientation, i - 1) << location;
            // Comparing with the layout from before saving also catches other layout values lost
            // on the way.
            EXPECT_TRUE(same(back.LayoutOf(i), first)) << "location " << location << " orientation " << i - 1;
        }
    }
}
