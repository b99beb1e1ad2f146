/*
 * Checks the facade tree, from a set of facades through their elements down to constructions,
 * windows and doors, together with the layout and drawing of a facade. Slots are filled on access
 * up to index 255, while the counts say how many are in use. Calc_MaxMin rewrites the elements'
 * Left and finds the extent that DrawWall then scales to. The copy tests matter most for safe
 * changes, because some levels are duplicated and others stay shared.
 */
#include "model/envelope/facadetree/W_Element_Part.h"
#include "model/envelope/facadetree/W_Facades.h"
#include "platform/Errors.h"
#include "model/envelope/EditingState.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kd7;

namespace {

using test::RecordingSurface;

// Mind the order of the arguments: height comes before width.
void Rect(W_Element& e, float left, float bottom, float height, float width) {
    e.Left = left;
    e.Bottom = bottom;
    e.Height = height;
    e.Width = width;
}

TEST(W_Facades, NewSetHasTheFourFacades) {
    W_Facades set;
    EXPECT_EQ(set.FacadeNrOf, 4);
    const char* names[] = {"SöderFacade", "ÖsterFacade", "VästerFacade", "NorrFacade"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(set.Facade(i)->Name, names[i]);
        EXPECT_EQ(set.Facade(i)->nr, i + 1);
        EXPECT_EQ(set.Facade(i)->ElementNrOf, 3);
    }
    // Slot 4 lies beyond the count, so it is made on access with a numbered name, and asking again
    // returns the same object.
    EXPECT_EQ(set.Facade(4)->Name, "Facade 5");
    EXPECT_EQ(set.Facade(4)->nr, 5);
    EXPECT_EQ(set.FacadeNrOf, 4);
    EXPECT_EQ(set.Facade(4), set.Facade(4));
    EXPECT_THROW(set.Facade(256), RangeError);
    EXPECT_THROW(set.Facade(-1), RangeError);
}

// All three elements start with the same vertical range, so none can stack and they go side by
// side, 10 wide each.
TEST(W_Facade, NewFacadeLaysItsElementsOutInARowAndDrawsThem) {
    W_Facade f;
    EXPECT_EQ(f.Element(0)->Mother, &f);
    EXPECT_EQ(f.Element(2)->Name, "Element 3");
    f.Calc_MaxMin();
    EXPECT_EQ(f.Element(0)->Left, 0);
    EXPECT_EQ(f.Element(1)->Left, 10);
    EXPECT_EQ(f.Element(2)->Left, 20);
    EXPECT_EQ(f.MinX, 0);
    EXPECT_EQ(f.MaxX, 30);
    EXPECT_EQ(f.MinY, 0);
    EXPECT_EQ(f.MaxY, 10);

    RecordingSurface big, small;
    // The last argument is the index of the selected element, and -1 selects none. Both surfaces
    // get the same picture.
    f.DrawWall(big, small, -1);
    for (const RecordingSurface* p : {&big, &small}) {
        ASSERT_GE(p->calls.size(), 2u);
        EXPECT_EQ(p->calls[0].what, "clear");
        EXPECT_EQ(p->calls[1].what, "scale");
        EXPECT_DOUBLE_EQ(p->calls[1].x1, -0.1);
        // The scale leaves a margin of 0.1 on each side and puts the larger y first, so that y
        // grows upwards.
        EXPECT_DOUBLE_EQ(p->calls[1].y1, 10.1);
        EXPECT_DOUBLE_EQ(p->calls[1].x2, 30.1);
        EXPECT_DOUBLE_EQ(p->calls[1].y2, -0.1);
        EXPECT_EQ(p->count("fill", RGB(255, 255, 0)), 3);
        EXPECT_EQ(p->count("box", 0), 3);
        EXPECT_EQ(p->count("fill", RGB(255, 0, 0)), 0);
    }
    EXPECT_EQ(big.calls[2].what, "fill");
    EXPECT_EQ(big.calls[3].what, "box");

    RecordingSurface a, b;
    f.DrawWall(a, b, 1);
    EXPECT_EQ(a.count("fill", RGB(255, 0, 0)), 1);
    // The selected element is drawn last, so its neighbours cannot cover it; x 10 identifies
    // element 1.
    EXPECT_EQ(b.calls.back().what, "box");
    EXPECT_DOUBLE_EQ(b.calls.back().x1, 10);
    RecordingSurface c, d;
    f.DrawWall(c, d, 3);  // one past the elements
    EXPECT_EQ(c.count("fill", RGB(255, 0, 0)), 0);
}

// Elements are taken by Left and packed into columns. A covers heights 0 to 2 and B 2 to 3, so
// touching edges do not count as overlap and they share a column as wide as the wider one, 6. C
// covers 0 to 3 and starts the next column, ending at 6 + 1 = 7.
TEST(W_Facade, ElementsStackWhenTheirHeightsDoNotOverlap) {
    W_Facade f;
    Rect(*f.Element(0), 0, 0, 2, 4);  // A
    Rect(*f.Element(1), 5, 2, 1, 6);  // B starts where A ends: same column
    Rect(*f.Element(2), 9, 0, 3, 1);  // C overlaps B: next column at 6
    f.Calc_MaxMin();
    EXPECT_EQ(f.Element(0)->Left, 0);
    EXPECT_EQ(f.Element(1)->Left, 0);
    EXPECT_EQ(f.Element(2)->Left, 6);
    EXPECT_EQ(f.MaxX, 7);
    EXPECT_EQ(f.MaxY, 3);
    EXPECT_EQ(f.Element(0)->Width, 4);  // only Left is rewritten

    // Equal Left: the lower index goes first.
    W_Facade g;
    g.ElementNrOf = 2;
    Rect(*g.Element(0), 3, 0, 1, 2);
    Rect(*g.Element(1), 3, 0, 1, 5);
    g.Calc_MaxMin();
    EXPECT_EQ(g.Element(0)->Left, 0);
    EXPECT_EQ(g.Element(1)->Left, 2);

    // Far to the right: still laid out, in index order.
    W_Facade h;
    h.ElementNrOf = 2;
    // Sorted by Left, element 1 would go first and element 0 would land at 3. At such distances
    // the index decides instead.
    Rect(*h.Element(0), 2e6f, 0, 1, 2);
    Rect(*h.Element(1), 1e6f, 0, 1, 3);
    h.Calc_MaxMin();
    EXPECT_EQ(h.Element(0)->Left, 0);
    EXPECT_EQ(h.Element(1)->Left, 2);
}

TEST(W_Facade, LayoutErrorsReachTheCaller) {
    W_Facade f;
    // Layout does not create missing elements the way Element(i) does: a count that reaches unmade
    // slots is an error, and one beyond the slot limit is a range error. A count of 0 is valid.
    f.ElementNrOf = 5;  // slots 3 and 4 never reached
    EXPECT_THROW(f.Calc_MaxMin(), KD7Error);
    f.ElementNrOf = 300;
    EXPECT_THROW(f.Calc_MaxMin(), RangeError);
    f.ElementNrOf = 0;
    EXPECT_NO_THROW(f.Calc_MaxMin());
}

TEST(W_Element, CreatingOperations) {
    W_Element e;
    EXPECT_EQ(e.Name, "ny elementdel");
    EXPECT_FLOAT_EQ(e.Area, 18.354f);
    EXPECT_EQ(e.Construction(0)->Name, "konstruktion nr 1");
    EXPECT_EQ(e.Construction(0)->Mother, &e);
    EXPECT_EQ(e.WINDOWS(0)->Name, "Fönster nr 1");
    EXPECT_EQ(e.WINDOWS(0)->Mother, &e);
    EXPECT_EQ(e.Port(0)->Name, "Port nr 1");
    EXPECT_EQ(e.Port(0)->Owner, &e);

    // With -1 the new child is appended and the count grows, here from 3 to 4. With an index the
    // child in that slot is replaced by a fresh one and the count stays.
    e.NewConstruction(-1);
    EXPECT_EQ(e.ConstructionNrOf, 4);
    EXPECT_EQ(e.Construction(3)->Name, "konstruktion nr 4");
    auto old = e.Construction(1);
    old->Uval = 9;
    e.NewConstruction(1);
    EXPECT_NE(e.Construction(1), old);
    EXPECT_EQ(e.Construction(1)->Name, "konstruktion nr 2");
    EXPECT_EQ(e.ConstructionNrOf, 4);
    EXPECT_EQ(e.Construction(7)->Name, "konstruktion nr 8");
    EXPECT_EQ(e.ConstructionNrOf, 4);
    e.NewWindow(-1);
    EXPECT_EQ(e.WindowNrOf, 2);
    EXPECT_EQ(e.WINDOWS(1)->nr, 2);
    EXPECT_THROW(e.NewPort(256), RangeError);

    // Area is a stored value of its own and does not follow Height and Width.
    e.Height = 1;
    e.Width = 1;
    EXPECT_FLOAT_EQ(e.Area, 18.354f);
}

// Copying an element shares its constructions and doors, so an edit through one shows in the
// other. Copying a facade duplicates the elements, but each duplicate still shares the
// constructions below it.
TEST(W_Element, CopiesShareConstructionsAndFacadeCopiesOwnTheirElements) {
    W_Facade owner;
    W_Element a, b;
    b.Mother = &owner;
    b.Name = "B";
    b.Uval = 0.3f;
    a.CopyOf(b);
    EXPECT_EQ(a.Name, "B");
    EXPECT_EQ(a.Mother, &owner);
    a.Construction(0)->Uval = 0.9f;
    EXPECT_FLOAT_EQ(b.Construction(0)->Uval, 0.9f);
    EXPECT_EQ(a.Port(0), b.Port(0));

    W_Facade f, g;
    g.Name = "G";
    g.Width = 12;
    g.Element(0)->Width = 3;
    f.CopyOf(g);
    EXPECT_EQ(f.Name, "G");
    EXPECT_EQ(f.Width, 0);  // the facade's rectangle is not copied
    f.Element(0)->Width = 8;
    EXPECT_EQ(g.Element(0)->Width, 3);
    EXPECT_EQ(f.Element(0)->Construction(0), g.Element(0)->Construction(0));

    W_Facades s, t;
    // Slot 4 of the source has not been accessed, yet the copy must deliver a fifth facade with
    // its usual name.
    t.FacadeNrOf = 5;
    t.DirectionAngle = 30;
    s.CopyOf(t);
    EXPECT_EQ(s.FacadeNrOf, 5);
    EXPECT_EQ(s.Facade(4)->Name, "Facade 5");
    EXPECT_EQ(s.DirectionAngle, 30);
}

// A window copy keeps its own Mother, unlike an element copy, which takes over the source's.
TEST(W_Element_Window, CopyKeepsItsOwner) {
    W_Element e;
    auto w = e.WINDOWS(0);
    W_Element_Window other;
    other.Name = "Stort fönster";
    other.FönsterGlasLayer = 70;
    w->CopyOf(other);
    EXPECT_EQ(w->Name, "Stort fönster");
    EXPECT_EQ(w->FönsterGlasLayer, 70);
    EXPECT_EQ(w->Mother, &e);
    EXPECT_EQ(W_Element_Window().Name, "NYFASADDEL");
}

TEST(W_Element_Part, PartsMakeTheirChildrenAndShareDoorsWhenCopied) {
    W_Element_Part p;
    EXPECT_EQ(p.ConstructionPartNrOf, 1);
    EXPECT_NE(p.WINDOWS(0), nullptr);
    EXPECT_EQ(p.Construction(2)->Name, "Konstruktionsdel 3");
    EXPECT_EQ(p.Port(1)->Name, "Portdel 2");
    W_Element e;
    e.Name = "E";
    p.CopyOf(e);
    EXPECT_EQ(p.Name, "E");
    EXPECT_EQ(p.Port(0), e.Port(0));
    // The part had a window before the copy and has none afterwards, so callers must be ready for
    // null here; WINDOWS does not make a new one on access.
    EXPECT_EQ(p.WINDOWS(0), nullptr);
    EXPECT_EQ(p.ConstructionPartNrOf, 1);
}

// Copying the editing state does not carry the tree along: the copy builds a fresh one with the
// standard names, and the edit to Gata stays with the original.
TEST(W_Facades, TheEditingStateMakesItsTreeOnFirstUseAndCopiesShareNone) {
    EditingState project;
    W_Facades& tree = project.FacadeTree.get();
    EXPECT_EQ(&tree, &project.FacadeTree.get());
    tree.Facade(0)->Name = "Gata";
    EditingState copy = project;
    EXPECT_EQ(copy.FacadeTree.get().Facade(0)->Name, "SöderFacade");
    EXPECT_EQ(project.FacadeTree.get().Facade(0)->Name, "Gata");
}

}  // namespace
