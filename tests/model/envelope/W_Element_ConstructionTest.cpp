/*
 * Checks the nested wall model, in which a construction holds details, a detail holds layers, and
 * a layer can itself be split into details. Children are made when first asked for, but the counts
 * change only through the New calls or a copy, and the λ extremes are found by walking down the
 * tree from a start value.
 */
#include "model/envelope/facadetree/W_Element.h"
#include "model/envelope/facadetree/W_Element_Construction.h"
#include "platform/Errors.h"

#include <gtest/gtest.h>

#include <variant>

using namespace kd7;

namespace {

// The argument of MaxLambda and MinLambda is the running extreme, returned unchanged when there is
// nothing to compare. Access fills slot 0 while the count stays 0, so NewDetail(-1), which appends
// at the count, lands on slot 0 and replaces that object.
TEST(W_Element_Construction, NewConstructionHasNoDetailsAndMakesThemOnAccess) {
    W_Element_Construction c;
    EXPECT_EQ(c.DetailNrOf, 0);
    EXPECT_EQ(c.MaxLambda(0), 0);
    EXPECT_EQ(c.MinLambda(9999), 9999);
    auto d = c.Detail(0);
    EXPECT_EQ(d->Name, "Del nr 1");
    EXPECT_EQ(d->Part, 100);
    EXPECT_EQ(d->LayerNrOf, 1);
    EXPECT_EQ(std::get<W_Element_Construction*>(d->Mother), &c);
    EXPECT_EQ(d->Layer(0)->Mother, d.get());
    EXPECT_EQ(d->Layer(0)->Name, "NYFASADDEL");
    EXPECT_EQ(c.DetailNrOf, 0);
    c.NewDetail(-1);
    EXPECT_EQ(c.DetailNrOf, 1);
    EXPECT_NE(c.Detail(0), d);  // replaced
    EXPECT_THROW(c.Detail(256), RangeError);
}

// The copy takes over name, area, U-value and owner, but its detail 0 is built afresh as a fixed
// three-layer wall instead of being copied from the source, which has no details here.
TEST(W_Element_Construction, ACopyIsTheStandardOuterWallWithTheSourcesValues) {
    W_Element owner;
    W_Element_Construction source;
    source.Name = "Vägg norr";
    source.Area = 42;
    source.Uval = 0.18f;
    source.Mother = &owner;
    W_Element_Construction c;
    c.Detail(3)->Name = "kvar";
    c.CopyOf(source);
    EXPECT_EQ(c.Name, "Vägg norr");
    EXPECT_EQ(c.Area, 42);
    EXPECT_FLOAT_EQ(c.Uval, 0.18f);
    EXPECT_EQ(c.Mother, &owner);
    EXPECT_EQ(c.DetailNrOf, 1);
    EXPECT_EQ(c.Detail(3)->Name, "kvar");  // slots above 0 keep what they held

    auto wall = c.Detail(0);
    EXPECT_EQ(wall->LayerNrOf, 3);
    EXPECT_EQ(wall->Layer(0)->Name, "Ytterfasad");
    EXPECT_EQ(wall->Layer(0)->color, 255);
    EXPECT_EQ(wall->Layer(2)->Name, "Gips");
    EXPECT_FLOAT_EQ(wall->Layer(2)->Lambda, 0.25f);
    auto studs = wall->Layer(1);
    EXPECT_EQ(studs->Name, "Lager nr 2");
    EXPECT_EQ(studs->DetailNrOf, 2);
    EXPECT_EQ(studs->Detail(0)->Part, 5);
    EXPECT_EQ(studs->Detail(0)->Layer(0)->Name, "Regel");
    EXPECT_EQ(studs->Detail(0)->Layer(0)->color, 65535);
    EXPECT_EQ(studs->Detail(1)->Part, 84);
    EXPECT_EQ(studs->Detail(1)->Layer(0)->Name, "Glasull 0.037");
    EXPECT_EQ(studs->Detail(1)->Layer(1)->Name, "Glasullsmatta 0.051");
    EXPECT_EQ(studs->Detail(1)->Layer(1)->Material, "Glasull");
    // λ of the wall as the construction editor's colour scale finds it.
    EXPECT_FLOAT_EQ(c.MinLambda(9999), 0.037f);
    EXPECT_FLOAT_EQ(c.MaxLambda(0), 0.25f);
}

// A layer counts as split only from two details on. With one, the 9 inside it is ignored and the
// layer's own 5 is used; with two, the extremes are 9 and 0.5.
TEST(W_Layer, ExtremesCountASplitLayerByItsDetails) {
    W_Layer l;
    l.Lambda = 5;
    l.NewDetail(-1);
    l.Detail(0)->Layer(0)->Lambda = 9;
    EXPECT_EQ(l.MaxLambda(0), 5);  // one detail: its own λ
    l.NewDetail(-1);
    l.Detail(1)->Layer(0)->Lambda = 0.5f;
    EXPECT_EQ(l.MaxLambda(0), 9);
    EXPECT_EQ(l.MinLambda(9999), 0.5f);
    EXPECT_EQ(l.Detail(1)->Name, "Del nr 2");
    EXPECT_EQ(std::get<W_Layer*>(l.Detail(1)->Mother), &l);
}

TEST(W_Layer, CopyLeavesColourAndHeatCapacityAndCopiesDetailsOnlyWithTheFlag) {
    W_Layer source;
    source.color = 65280;
    source.HeatCapacivity = 2;
    source.Name = "Trä";
    source.NewDetail(-1);
    source.Detail(0)->Layer(0)->Name = "inre";
    W_Layer a;
    a.CopyOf(source, false);
    EXPECT_EQ(a.Name, "Trä");
    EXPECT_EQ(a.color, 255);
    EXPECT_FLOAT_EQ(a.HeatCapacivity, 0.92f);
    EXPECT_EQ(a.DetailNrOf, 0);

    W_Element_Construction_Details owner;
    source.Mother = &owner;
    W_Layer b;
    b.CopyOf(source, true);
    EXPECT_EQ(b.DetailNrOf, 1);
    EXPECT_NE(b.Detail(0), source.Detail(0));
    EXPECT_EQ(b.Detail(0)->Layer(0)->Name, "inre");
    EXPECT_EQ(b.Mother, &owner);
    // The starting U is λ · thickness / 1000, here 0.037 · 20 / 1000 = 0.00074.
    EXPECT_FLOAT_EQ(W_Layer().Uval, 20 * 0.037f / 1000);
}

// A new detail already counts one layer, so appending makes two. Reading slot 5 creates a layer
// with another style of name and leaves the count alone.
TEST(W_Element_Construction_Details, LayersByAccessAndByNewLayer) {
    W_Element_Construction_Details d;
    d.NewLayer(-1);
    EXPECT_EQ(d.LayerNrOf, 2);
    EXPECT_EQ(d.Layer(1)->Name, "Lager nr 2");
    EXPECT_EQ(d.Layer(5)->Name, "Layer 6");
    EXPECT_EQ(d.LayerNrOf, 2);

    W_Element_Construction_Details copy;
    d.Part = 30;
    d.Layer(1)->Lambda = 0.04f;
    copy.CopyOf(d);
    EXPECT_EQ(copy.Part, 30);
    EXPECT_EQ(copy.LayerNrOf, 2);
    // Layers are duplicated, not shared, so later edits to one detail's layers do not reach the
    // other.
    EXPECT_NE(copy.Layer(1), d.Layer(1));
    EXPECT_FLOAT_EQ(copy.Layer(1)->Lambda, 0.04f);
    EXPECT_EQ(copy.Layer(1)->Mother, &d);  // the copied layer keeps the source's owner
}

}  // namespace
