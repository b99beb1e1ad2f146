// The small construction tools: the wall U-value tool (area-weighted mean
// by hand, the strip sketch and its mark), the facade element editor's
// figure and warnings, the block drawing of a layered construction
// (shares and thicknesses by hand, the insulation colours) and the
// construction description's edits with their write-back.
#include "model/envelope/gui/constructions/ConstructionBlocks.h"
#include "model/envelope/gui/constructions/ConstructionDescription.h"
#include "model/envelope/gui/facades/FacadeElementPresenter.h"
#include "model/envelope/gui/uvalue/WallUValue.h"

#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "model/envelope/facadetree/W_Element_Construction_Details.h"
#include "model/envelope/facadetree/W_Facade.h"
#include "model/envelope/facadetree/W_Facades.h"
#include "model/envelope/facadetree/W_Layer.h"

#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::RecordingSurface;

// ---- wall U-value tool

TEST(WallUValue, TheMeanIsWeightedByArea) {
    WallUValue w;
    w.SetArea("10");
    w.SetUValue("0.25");
    EXPECT_EQ(w.ResultText(), "0.25");
    w.SetArea("0");
    EXPECT_EQ(w.ResultText(), "0.00");  // no division by zero
    // Two parts: a layered wall 1/(0.13 + 0.2/0.04 + 0.04) = 1/5.17 on 30 m²
    // and 10 m² at 0.25: (0.25·10 + 30/5.17) / 40 = 0.2075.
    w.SetArea("10");
    ASSERT_TRUE(w.AddPart());
    EXPECT_EQ(w.current, 1);
    w.SetArea("30");
    w.SetUValue(std::to_string(1 / (0.13 + 0.2 / 0.04 + 0.04)));
    EXPECT_NEAR(w.Result(), (0.25 * 10 + 30 / 5.17) / 40, 1e-6);
    EXPECT_EQ(w.ResultText(), "0.21");
    w.Select(0);
    EXPECT_EQ(w.AreaText(), "10");
    EXPECT_EQ(w.UValueText(), "0.25");
    // Comma or point alike.
    w.SetUValue("0,5");
    EXPECT_NEAR(w.Result(), (0.5 * 10 + 30 / 5.17) / 40, 1e-6);
    while (w.AddPart()) {
    }
    EXPECT_EQ(w.parts.size(), 200u);
}

TEST(WallUValue, FourStripsAndTheMarkedBand) {
    WallUValue w;
    EXPECT_EQ(w.SetStrips("4"), "");
    ASSERT_EQ(w.strips(), 4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(w.bands(i), i == 2 ? 3 : 1);
        EXPECT_EQ(w.cell(i, 1).pattern, i + 1);
        EXPECT_DOUBLE_EQ(w.cell(i, 1).left, 25.0 * (i - 1));
        EXPECT_DOUBLE_EQ(w.cell(i, 1).right, 25.0 * i);
    }
    EXPECT_EQ(w.cell(2, 1).colour, 0);         // black
    EXPECT_EQ(w.cell(2, 2).colour, 0xFF0000);  // blue
    EXPECT_EQ(w.cell(2, 3).colour, 0x0000FF);  // red
    ASSERT_TRUE(w.Press(37, 50));
    EXPECT_EQ(w.markedStrip, 2);
    EXPECT_EQ(w.markedBand, 2);
    RecordingSurface s;
    w.Draw(s);
    ASSERT_EQ(s.circles.size(), 1u);
    EXPECT_DOUBLE_EQ(s.circles[0].x, 37.5);
    EXPECT_DOUBLE_EQ(s.circles[0].y, 50);
    EXPECT_DOUBLE_EQ(s.circles[0].r, 12.5);
    // Six outlined boxes: one per band.
    EXPECT_EQ(s.outlines.size(), 6u);
    // On the shared edge of strips 1 and 2 the later cell ends marked.
    ASSERT_TRUE(w.Press(25, 10));
    EXPECT_EQ(w.markedStrip, 2);
    EXPECT_FALSE(w.Press(105, 50));
}

TEST(WallUValue, StripCountsOutsideTheTableAreRefused) {
    WallUValue w;
    ASSERT_EQ(w.SetStrips("3"), "");
    for (const char* bad : {"0", "101", "-2", "abc"}) {
        EXPECT_NE(w.SetStrips(bad), "") << bad;
        EXPECT_EQ(w.strips(), 3) << bad;
    }
    EXPECT_EQ(w.SetStrips("100"), "");
    EXPECT_EQ(w.bands(100), 1);
    EXPECT_GE(w.cell(100, 1).pattern, 0);
    EXPECT_LE(w.cell(100, 1).pattern, 7);
    EXPECT_EQ(w.SetStrips(""), "");  // empty: the sketch is cleared
    EXPECT_EQ(w.strips(), 0);
    RecordingSurface s;
    w.Draw(s);
    EXPECT_TRUE(s.outlines.empty());
}

// ---- facade element editor

TEST(FacadeElementPresenter, TheFigureAndItsWarnings) {
    W_Facades tree;
    FacadeElementPresenter e(tree, 0, 0);
    ASSERT_TRUE(e.hasElement());
    EXPECT_EQ(e.caption(), tree.Facade(0)->Element(0)->Name);
    e.SetField(0, 0, "10");
    e.SetField(2, 0, "2");
    e.SetField(1, 0, "3");
    // To scale: H 2175, windows 435 high centred in the free height, doors 652.5 at the foot.
    const ElementFigure& f = e.figure();
    EXPECT_TRUE(f.warning.empty());
    EXPECT_TRUE(f.wall.shown && f.window[0].shown && f.window[1].shown && f.door[0].shown && f.door[1].shown);
    EXPECT_DOUBLE_EQ(f.window[0].height, 435);
    EXPECT_DOUBLE_EQ(f.door[1].height, 652.5);
    EXPECT_DOUBLE_EQ(f.door[0].top, 1320 + 2175 - 652.5);
    EXPECT_DOUBLE_EQ(f.window[0].top, 1320 + (2175 - 435 - 652.5) / 2);
    // W + D = A does not fit.
    e.SetField(1, 0, "8");
    EXPECT_EQ(e.caption(), "Fönster och portarea är större än väggelementets area!");
    EXPECT_FALSE(e.figure().window[1].shown);
    EXPECT_DOUBLE_EQ(e.figure().window[0].height, 2175 * 0.2);
    EXPECT_DOUBLE_EQ(e.figure().door[0].top, 1320 + 2175 * 0.2);
    // With the openings too large a wrong g-value gives no second warning.
    e.SetExtra(FacadeElementPresenter::GValue, "2");
    EXPECT_EQ(e.figure().warning, "Fönster och portarea är större än väggelementets area!");
    e.SetField(1, 0, "1");
    EXPECT_EQ(e.figure().warning, "G-värde är felaktig!");
    // The edges of the ranges give no warning.
    for (const char* g : {"0", "1"})
        for (const char* share : {"0", "100"}) {
            e.SetExtra(FacadeElementPresenter::GValue, g);
            e.SetExtra(FacadeElementPresenter::GlassShare, share);
            EXPECT_TRUE(e.figure().warning.empty()) << g << " " << share;
        }
    e.SetExtra(FacadeElementPresenter::GlassShare, "101");
    EXPECT_EQ(e.figure().warning, "Glasandel är felaktig!");
    // An area of 0 hides the wall and every band, and the checks still run.
    e.SetField(0, 0, "0");
    EXPECT_FALSE(e.figure().wall.shown || e.figure().window[0].shown || e.figure().door[0].shown);
    EXPECT_EQ(e.figure().warning, "Glasandel är felaktig!");
}

// Boxes show areas to 2 decimals, U-values to 3, the g-value to 2 and the
// glass share to 1; an OK over boxes left untouched keeps the stored values.
TEST(FacadeElementPresenter, TheBoxesShowUsualDecimalsAndAnUntouchedOkKeepsTheValues) {
    W_Facades tree;
    W_Element& el = *tree.Facade(0)->Element(0);
    el.Area = 12.34567f;
    el.Uval = 0.123456f;
    el.FönsterArea = 2.005f;
    el.FönsterGVal = 0.4567f;
    el.FönsterGlasPart = 76.54f;
    const float before[] = {el.Area, el.Uval, el.FönsterArea, el.FönsterGVal, el.FönsterGlasPart};
    FacadeElementPresenter e(tree, 0, 0, ',');
    EXPECT_EQ(e.Field(0, 0), "12,35");
    EXPECT_EQ(e.Field(0, 1), "0,123");
    EXPECT_EQ(e.Field(2, 0), "2,01");  // the float 2.005 lies just above 2.005
    EXPECT_EQ(e.Extra(FacadeElementPresenter::GValue), "0,46");
    EXPECT_EQ(e.Extra(FacadeElementPresenter::GlassShare), "76,5");
    ASSERT_TRUE(e.Commit());
    const float after[] = {el.Area, el.Uval, el.FönsterArea, el.FönsterGVal, el.FönsterGlasPart};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(after[i], before[i]) << i;
}

TEST(FacadeElementPresenter, OkWritesTheValuesAndCancelLeavesTheTree) {
    W_Facades tree;
    const float before = tree.Facade(1)->Element(2)->Uval;
    {
        FacadeElementPresenter e(tree, 1, 2, ',');
        e.SetField(0, 1, "0,35");
        e.SetThermalMass(2);
        EXPECT_EQ(tree.Facade(1)->Element(2)->Uval, before);  // not before OK
    }
    EXPECT_EQ(tree.Facade(1)->Element(2)->Uval, before);
    FacadeElementPresenter e(tree, 1, 2, ',');
    const float left = tree.Facade(1)->Element(2)->Left;
    e.SetField(0, 1, "0,35");
    e.SetExtra(FacadeElementPresenter::GlassShare, "70");
    e.SetThermalMass(2);
    ASSERT_TRUE(e.Commit());
    const W_Element& el = *tree.Facade(1)->Element(2);
    EXPECT_FLOAT_EQ(el.Uval, 0.35f);
    EXPECT_FLOAT_EQ(el.FönsterGlasPart, 70);
    EXPECT_FLOAT_EQ(el.ThermalMass, 2);
    EXPECT_EQ(el.Left, left);
    // Opened without an element: the facades are listed and OK writes nothing.
    FacadeElementPresenter none(tree, -1, -1);
    EXPECT_FALSE(none.hasElement());
    ASSERT_EQ(none.FacadeEntries().size(), 4u);
    EXPECT_EQ(none.FacadeEntries()[0], "Fasad 1 " + tree.Facade(0)->Name);
    EXPECT_FLOAT_EQ(none.values.Area, 18.354f);
    EXPECT_FALSE(none.Commit());
    EXPECT_EQ(none.ElementEntries(0).size(), static_cast<std::size_t>(tree.Facade(0)->ElementNrOf));
}

TEST(FacadeElementPresenter, TheFacadeListSpeaksTheLanguageAndKeepsTheUsersNames) {
    W_Facades tree;
    tree.Facade(3)->Name = "Gårdsfasad";  // the user's own name
    tree.FacadeNrOf = 5;                      // the fifth one the tree makes itself
    tree.Facade(0)->Element(1)->Name = "ny elementdel";
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        std::vector<std::string> facades;
        const char* caption;  // of the one-element facade
        const char* element;
    } cases[] = {
        {"svenska.cod",
         test::ShownLanguage::Swedish,
         {"Fasad 1 SöderFacade", "Fasad 2 ÖsterFacade", "Fasad 3 VästerFacade", "Fasad 4 Gårdsfasad", "Fasad 5 Fasad 5"},
         "SöderFacade",
         "ny elementdel"},
        {"english.cod",
         test::ShownLanguage::English,
         {"Facade 1 South facade", "Facade 2 East facade", "Facade 3 West facade", "Facade 4 Gårdsfasad",
          "Facade 5 Facade 5"},
         "South facade",
         "new element part"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Texts text = test::LanguageFile(c.file);
        const FacadeElementPresenter list(tree, -1, -1);
        const std::vector<std::string> entries = list.FacadeEntries(text);
        EXPECT_EQ(entries, c.facades);
        for (const std::string& e : entries)
            EXPECT_TRUE(test::ForeignWords(e, c.shown, {"Gårdsfasad"}).empty()) << e;
        EXPECT_EQ(list.ElementEntries(0, text)[1], c.element);

        // A facade of one element is captioned with the facade's name.
        W_Facade one;
        one.CopyOf(*tree.Facade(0));
        one.ElementNrOf = 1;
        const FacadeElementPresenter single(one, 0);
        EXPECT_EQ(single.caption(text), c.caption);
    }
    // The names stay as the tree holds them: only the list speaks the language.
    EXPECT_EQ(tree.Facade(0)->Name, "SöderFacade");
    EXPECT_EQ(tree.Facade(4)->Name, "Facade 5");
}

// ---- block drawing

// One part of the given share per entry, each of one layer of λ.
std::shared_ptr<W_Element_Construction> Parts(std::initializer_list<std::pair<float, float>> shareLambda) {
    auto c = std::make_shared<W_Element_Construction>();
    for (auto [share, lambda] : shareLambda) {
        c->NewDetail(-1);
        auto& d = *c->Detail(c->DetailNrOf - 1);
        d.Part = share;
        d.Layer(0)->Lambda = lambda;
        d.Layer(0)->color = 0x123456;
    }
    return c;
}

TEST(ConstructionBlocks, SharesAndThicknessesByHand) {
    const BlockRect frame{0, 0, 4000, 2000};
    {
        auto c = Parts({{30, 0.04f}, {90, 0.04f}});
        ConstructionBlocks b;
        b.Show(*c, frame, true);
        ASSERT_EQ(b.count(), 2);
        EXPECT_DOUBLE_EQ(b.block(1).rect.height, 500);
        EXPECT_DOUBLE_EQ(b.block(2).rect.height, 1500);
        EXPECT_DOUBLE_EQ(b.block(2).rect.top, 500);
        EXPECT_EQ(b.block(2).tag, "1:0:0");
        // All conductivities equal: the layers' own colours even by insulation.
        EXPECT_EQ(b.block(1).colour, 0x123456);
    }
    {
        auto c = Parts({{100, 0.04f}});
        auto& d = *c->Detail(0);
        d.LayerNrOf = 2;
        d.Layer(0)->Depth = 20;
        d.Layer(1)->Depth = 60;
        ConstructionBlocks b;
        b.Show(*c, frame, false);
        ASSERT_EQ(b.count(), 2);
        EXPECT_DOUBLE_EQ(b.block(1).rect.width, 1000);
        EXPECT_DOUBLE_EQ(b.block(2).rect.left, 1000);
        EXPECT_DOUBLE_EQ(b.block(2).rect.width, 3000);
        EXPECT_DOUBLE_EQ(b.block(2).rect.height, 2000);
        EXPECT_EQ(b.at(1500, 100), 2);
    }
}

TEST(ConstructionBlocks, InsulationColoursRunFromWhiteToRed) {
    auto c = Parts({{40, 0.037f}, {40, 0.5f}, {20, 2.3f}});
    ConstructionBlocks b;
    b.Show(*c, {0, 0, 1000, 1000}, true);
    EXPECT_EQ(b.block(1).colour, RGB(255, 255, 255));
    EXPECT_EQ(b.block(3).colour, RGB(255, 0, 0));
    // ln(0.5/0.037) / ln(2.3/0.037) of the way: x = 160.6, green and blue 94.
    EXPECT_EQ(b.block(2).colour, RGB(255, 94, 94));
    // The colour is stored in the layer, so the own colours show it afterwards.
    EXPECT_EQ(c->Detail(2)->Layer(0)->color, RGB(255, 0, 0));
    b.Show(*c, {0, 0, 1000, 1000}, false);
    EXPECT_EQ(b.block(3).colour, RGB(255, 0, 0));
}

TEST(ConstructionBlocks, HatchingCoversEveryBlockButOne) {
    auto c = Parts({{50, 0.04f}, {50, 0.2f}});
    ConstructionBlocks b;
    b.Show(*c, {0, 0, 300, 200}, false);
    RecordingSurface s;
    b.Draw(s, 1);
    // Block 2 (0..300 × 100..200) only: k from -100 to 300 by 100, two lines
    // each; those of k -100 and 300 only touch a corner, which leaves 6.
    ASSERT_FALSE(s.lines.empty());
    for (const auto& l : s.lines) {
        EXPECT_GE(std::min(l.y1, l.y2), 100 - 1e-9);
        EXPECT_LE(std::max(l.x1, l.x2), 300 + 1e-9);
        EXPECT_NEAR(std::fabs(l.x2 - l.x1), std::fabs(l.y2 - l.y1), 1e-9);
    }
    EXPECT_EQ(s.lines.size(), 6u);
}

// ---- construction description

std::shared_ptr<W_Element> TwoPartElement() {
    auto e = std::make_shared<W_Element>();
    auto& c = *e->Construction(0);
    c.NewDetail(-1);
    c.NewDetail(-1);
    c.Detail(0)->Part = 50;
    c.Detail(1)->Part = 50;
    c.Detail(0)->Layer(0)->Name = "Betong";
    c.Detail(1)->Layer(0)->Name = "Trä";
    return e;
}

TEST(ConstructionDescription, TheShareOfOnePartGivesTheOtherTheRest) {
    auto e = TwoPartElement();
    ConstructionDescription d(e, 0, {});
    const BlockRect& f = ConstructionDescription::kFrame;
    d.Click(f.left + 10, f.top + 10);
    ASSERT_NE(d.selected(), nullptr);
    EXPECT_EQ(d.panel().name, "Betong");
    EXPECT_EQ(d.panel().share, "50");
    ASSERT_TRUE(d.SetShare("30"));
    EXPECT_FLOAT_EQ(d.construction().Detail(1)->Part, 70);
    d.Release();
    d.Click(f.left + 10, f.top + f.height - 10);
    EXPECT_EQ(d.panel().name, "Trä");
    ASSERT_TRUE(d.SetShare("30"));
    EXPECT_FLOAT_EQ(d.construction().Detail(0)->Part, 70);
    // The bands follow: 70 / 100 of the frame's height for part 1.
    EXPECT_NEAR(d.blocks().block(1).rect.height, f.height * 0.7, 1e-9);
    // Three parts: only the edited share changes.
    d.construction().NewDetail(-1);
    d.construction().Detail(2)->Part = 10;
    ASSERT_TRUE(d.SetShare("20"));
    EXPECT_FLOAT_EQ(d.construction().Detail(0)->Part, 70);
    EXPECT_FLOAT_EQ(d.construction().Detail(2)->Part, 10);
    // Nothing reached the element before OK.
    EXPECT_EQ(e->Construction(0)->DetailNrOf, 2);
    EXPECT_FLOAT_EQ(e->Construction(0)->Detail(0)->Part, 50);
}

TEST(ConstructionDescription, SplittingAddingMaterialsAndTheWriteBack) {
    auto e = TwoPartElement();
    ConstructionDescription d(e, 0, {{"Mineralull", 0.036f, 30, 0.8f}, {"Stål", 50, -1, -1}});
    EXPECT_FALSE(d.AddDetail());  // no layer yet
    const BlockRect& f = ConstructionDescription::kFrame;
    d.Hover(f.left + 10, f.top + 10);
    ASSERT_NE(d.selected(), nullptr);
    EXPECT_EQ(d.hatchedAllBut(), 1);
    d.SetThickness("25");
    ASSERT_TRUE(d.AddDetail());
    W_Layer& split = *d.construction().Detail(0)->Layer(0);
    ASSERT_EQ(split.DetailNrOf, 2);
    EXPECT_FLOAT_EQ(split.Detail(0)->Part, 50);
    EXPECT_EQ(split.Detail(1)->Layer(0)->Name, "Betong");
    EXPECT_EQ(split.Detail(1)->Layer(0)->Mother, split.Detail(1).get());
    // The split layer is two half-height blocks in its place.
    ASSERT_EQ(d.blocks().count(), 4);
    EXPECT_TRUE(d.blocks().block(1).hidden);
    EXPECT_NEAR(d.blocks().block(2).rect.height, f.height / 4, 1e-9);
    EXPECT_TRUE(d.AddDetail());  // a second split changes nothing
    EXPECT_EQ(d.blocks().count(), 4);
    // A material: name, λ, density and heat capacity; colour and air leakage stay.
    const std::int32_t colour = split.color;
    ASSERT_TRUE(d.TakeMaterial(0));
    EXPECT_EQ(split.Name, "Mineralull");
    EXPECT_FLOAT_EQ(split.Lambda, 0.036f);
    EXPECT_FLOAT_EQ(split.Density, 30);
    EXPECT_EQ(split.color, colour);
    EXPECT_FALSE(d.TakeMaterial(2));
    // One more layer in the part that holds the selected one.
    d.Release();
    d.Click(f.left + 10, f.top + f.height - 10);
    ASSERT_TRUE(d.AddLayer());
    EXPECT_EQ(d.construction().Detail(1)->LayerNrOf, 2);
    d.Commit();
    W_Element_Construction& back = *e->Construction(0);
    EXPECT_EQ(back.Detail(0)->Layer(0)->DetailNrOf, 2);
    EXPECT_FLOAT_EQ(back.Detail(0)->Layer(0)->Depth, 25);
    EXPECT_EQ(back.Detail(1)->LayerNrOf, 2);
    EXPECT_EQ(back.Mother, e.get());
    EXPECT_EQ(back.Detail(1)->Layer(1)->Mother, back.Detail(1).get());
}

TEST(ConstructionDescription, MergedLayersKeepTheirResistanceMergedPartsWeighTheirConductivity) {
    auto e = TwoPartElement();
    ConstructionDescription d(e, 0, {{"Mineralull", 0.04f, 30, 0.8f}});
    EXPECT_FALSE(d.MergeLayers());  // no layer yet
    EXPECT_FALSE(d.MergeDetails());
    const BlockRect& f = ConstructionDescription::kFrame;
    d.Click(f.left + 10, f.top + 10);
    ASSERT_NE(d.selected(), nullptr);
    EXPECT_FALSE(d.MergeLayers());  // the part has one layer
    EXPECT_FALSE(d.MergeDetails());  // nothing split
    ASSERT_TRUE(d.SetThickness("100"));
    ASSERT_TRUE(d.TakeMaterial(0));
    ASSERT_TRUE(d.AddLayer());
    W_Element_Construction_Details& part = *d.construction().Detail(0);
    W_Layer& second = *part.Layer(1);
    second.Depth = 50;
    second.Lambda = 0.2f;
    second.Density = 600;
    second.HeatCapacivity = 1.0f;

    // By hand: R = 0.1 / 0.04 + 0.05 / 0.2 = 2.75 m²K/W over 150 mm gives
    // λ = 0.15 / 2.75; mass 3 + 30 kg/m², ρ = 33 / 0.15 = 220 and
    // c = (0.8 · 3 + 1.0 · 30) / 33.
    ASSERT_TRUE(d.MergeLayers());
    ASSERT_EQ(part.LayerNrOf, 1);
    W_Layer& merged = *part.Layer(0);
    EXPECT_EQ(d.selected(), &merged);
    EXPECT_FLOAT_EQ(merged.Depth, 150);
    EXPECT_NEAR(merged.Lambda, 0.15 / 2.75, 1e-6);
    EXPECT_NEAR(merged.Density, 220, 1e-3);
    EXPECT_NEAR(merged.HeatCapacivity, 32.4 / 33, 1e-6);
    EXPECT_NE(merged.Name.find(" + "), std::string::npos);

    // Split, one path more conducting, shares 30 / 70: parallel paths give
    // λ = 0.3 · 0.15 / 2.75 + 0.7 · 0.2.
    ASSERT_TRUE(d.AddDetail());
    ASSERT_EQ(merged.DetailNrOf, 2);
    merged.Detail(0)->Part = 30;
    merged.Detail(1)->Part = 70;
    merged.Detail(1)->Layer(0)->Lambda = 0.2f;
    ASSERT_TRUE(d.MergeDetails());
    EXPECT_EQ(merged.DetailNrOf, 0);
    EXPECT_NEAR(merged.Lambda, 0.3 * 0.15 / 2.75 + 0.7 * 0.2, 1e-6);
    EXPECT_FALSE(d.MergeDetails());
    // Nothing reached the element before OK; OK takes the merged layer.
    EXPECT_EQ(e->Construction(0)->Detail(0)->LayerNrOf, 1);
    EXPECT_NEAR(e->Construction(0)->Detail(0)->Layer(0)->Lambda, 0.037f, 1e-6);
    d.Commit();
    EXPECT_FLOAT_EQ(e->Construction(0)->Detail(0)->Layer(0)->Depth, 150);
    EXPECT_EQ(e->Construction(0)->Detail(0)->Layer(0)->DetailNrOf, 0);
}

TEST(ConstructionDescription, AnUndescribedConstructionStartsAsTheStandardWall) {
    auto e = std::make_shared<W_Element>();
    ConstructionDescription d(e, 0, {});
    // Facing, studs (split in two) and plaster: 3 layers, 1 split, 3 inner layers.
    EXPECT_EQ(d.blocks().count(), 6);
    RecordingSurface s;
    d.Draw(s);
    EXPECT_FALSE(s.outlines.empty());
    EXPECT_EQ(e->Construction(0)->DetailNrOf, 0);
}

}  // namespace
}  // namespace kd7
