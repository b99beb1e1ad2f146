// The U-value calculator without its window: the U-value of a layer list
// against hand calculations (surface resistances, layers, air gaps) and
// where OK puts it, as a table of opener, active editor and ticked targets.
#include "model/envelope/gui/uvalue/UValueCalculatorPresenter.h"
#include "model/materials/Material.h"
#include "platform/UserDialogs.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

MaterialSpec Spec(int kind, float lambda) {
    MaterialSpec m;
    m.Name = "m" + std::to_string(kind);
    m.DataType = static_cast<std::int16_t>(kind);
    m.Lambda = lambda;
    return m;
}

struct Layers : ::testing::Test {
    ScriptedUserDialogs ui;
    Material lib;
    LayerList list{};
    void SetUp() override {
        lib.SetLists(0, Spec(0, 0.04f));  // insulation
        lib.SetLists(1, Spec(1, 0));      // air gap
        lib.SetLists(2, Spec(2, 0.5f));   // a fixed resistance
        lib.SetLists(3, Spec(-1, 0));     // the other air-gap kind
        lib.SetLists(4, Spec(7, 0));      // no kind the calculator knows
        lib.SetLists(5, Spec(0, 1.0f));   // concrete-like
    }
    // Row r (0..11) in use with material m and thickness t mm.
    void Row(int r, int m, float t) {
        auto& l = list[static_cast<std::size_t>(r + 1)];
        l.MaterialNr = static_cast<std::int16_t>(m);
        l.Thickness = t;
        l.UserSet = -1;
    }
    void Surfaces() {
        list[0].UserSet = -1, list[0].Thickness = 0.04f;
        list[13].UserSet = -1, list[13].Thickness = 0.13f;
    }
    LayerUValue calc(float air = 0.026f, char sign = '.') {
        return CalcUValue(list, lib, air, ui, "<8901>", sign);
    }
    // The summed resistance before the cut.
    static double R(const LayerUValue& v) { return v.R; }
};

TEST_F(Layers, ShownValues) {
    EXPECT_EQ(calc().shown, "-*-");
    EXPECT_FALSE(calc().U);
    Surfaces();
    // 1 / 0.17 = 5.882…, cut to two decimals.
    EXPECT_EQ(calc(0.026f, ',').shown, "5,88");
    // 0.17 + 100 / 0.04 / 1000 = 2.67: 0.374531… cut, not rounded.
    Row(4, 0, 100);
    EXPECT_EQ(calc(0.026f, ',').shown, "0,374");
    EXPECT_EQ(calc().shown, "0.374");
    // A fixed resistance adds its own figure whatever its thickness: 1 / 3.17.
    Row(5, 2, 999);
    EXPECT_EQ(calc().shown, "0.315");
    // Only the outer surface: 1 / 0.04 = 25, one decimal.
    list = {};
    list[0].UserSet = -1, list[0].Thickness = 0.04f;
    EXPECT_EQ(calc().shown, "25");
}

TEST_F(Layers, AirGaps) {
    Surfaces();
    Row(2, 5, 100);  // solid: 0.1
    Row(6, 5, 100);  // solid: 0.1
    const double solid = 0.17 + 0.1 + 0.1;
    // The gap's resistance: min(gap, 20) mm / λair.
    auto gap = [](double mm) { return std::min(mm, 20.0) / 0.026 / 1000; };
    struct Case {
        std::vector<std::pair<int, float>> gaps;  // row, thickness (material 1)
        double mm;                                // the effective gap, or 0 for none
    } cases[] = {
        {{{3, 10}, {4, 10}}, 20},  // two adjacent 10 mm gaps are one 20 mm gap
        {{{4, 20.5f}}, 20},        // wider than 20 mm conducts as 20 mm (not as 28)
        {{{4, 30}}, 20},
        {{{4, 15}}, 15},
        {{{4, 15}, {5, 15}}, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mm);
        for (int r = 3; r <= 5; ++r) list[static_cast<std::size_t>(r + 1)].UserSet = 0;
        for (auto [r, t] : c.gaps) Row(r, 1, t);
        EXPECT_NEAR(R(calc()), solid + gap(c.mm), 1e-5);
    }
    // Never less resistance for a wider gap.
    for (int r = 3; r <= 5; ++r) list[static_cast<std::size_t>(r + 1)].UserSet = 0;
    Row(4, 1, 20.5f);
    const double r205 = R(calc());
    Row(4, 1, 30);
    EXPECT_LE(r205, R(calc()) + 1e-6);
}

TEST_F(Layers, GapsThatAddNothing) {
    Surfaces();
    Row(5, 5, 100);
    const double base = 0.17 + 0.1;
    for (int edge : {0, 11}) {
        SCOPED_TRACE(edge);
        LayerList keep = list;
        Row(edge, 1, 10);
        Row(edge == 0 ? 1 : 10, 5, 0);  // a solid neighbour of no thickness
        EXPECT_NEAR(R(calc()), base, 1e-5);
        list = keep;
    }
    // No row in use before the gap.
    Row(3, 1, 10);
    EXPECT_NEAR(R(calc()), base, 1e-5);
    // No row in use after it.
    list[4].UserSet = 0;
    Row(8, 1, 10);
    EXPECT_NEAR(R(calc()), base, 1e-5);
    // A kind −1 row is a gap itself and a solid neighbour for the next gap.
    list[9].UserSet = 0;
    Row(6, 3, 10);
    Row(7, 1, 10);
    Row(8, 5, 0);
    EXPECT_NEAR(R(calc()), base + 2 * 10 / 0.026 / 1000, 1e-5);
}

TEST_F(Layers, MissingAirConductivityAndUnknownKinds) {
    Surfaces();
    Row(2, 5, 100);
    Row(3, 1, 10);
    Row(4, 5, 100);
    for (float air : {0.0f, -0.01f}) {
        const LayerUValue v = calc(air);
        EXPECT_FALSE(v.U);
        EXPECT_EQ(v.shown, "<8901>");
    }
    // Without a gap that counts the air conductivity plays no part.
    list[4].UserSet = 0;
    EXPECT_TRUE(calc(0).U);
    // A kind the calculator does not know is told and skipped.
    Row(7, 4, 50);
    ui.clear();
    EXPECT_NEAR(R(calc()), 0.17 + 0.2, 1e-5);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"Unknown index 7"});
    // Conductivity 0: no conduction, U shown as 0.
    lib.SetLists(5, Spec(0, 0));
    EXPECT_EQ(calc().shown, "0");
}

TEST(UValueRouting, Table) {
    const std::array<float, 4> walls{0.2f, 0.3f, 0.3f, 0.25f};  // south, east, west, north
    struct Case {
        const char* name;
        bool caller;
        ActiveEditor active;
        UValueTargets ticked;
        std::optional<float> roof, slab;
        std::array<std::optional<float>, 4> walls;
        std::optional<std::int16_t> mode;
        bool toDraft, recalculate, pending;
    };
    const float u = 0.374f;
    const std::optional<float> U = u, none;
    const Case cases[] = {
        {"nothing ticked, no caller", false, ActiveEditor::None, {}, none, none, {}, {}, false, false, true},
        // South and north form the pair; east is not written; east = west gives mode 2.
        {"south north east", false, ActiveEditor::None, {false, true, true, false, true, false}, none, none,
         {U, none, none, U}, 2, false, true, false},
        {"east west", false, ActiveEditor::None, {false, false, true, true, false, false}, none, none,
         {none, U, U, none}, 4, false, true, false},
        {"all four keep the mode", false, ActiveEditor::None, {false, true, true, true, true, false}, none, none,
         {U, U, U, U}, {}, false, true, false},
        {"one facade", false, ActiveEditor::None, {false, false, false, false, true, false}, none, none,
         {none, none, none, U}, 4, false, true, false},
        {"roof and slab", false, ActiveEditor::None, {true, false, false, false, false, true}, U, U, {}, {}, false,
         true, false},
        {"overview: into its draft", false, ActiveEditor::Overview, {false, true, false, false, false, false}, none,
         none, {U, none, none, none}, 4, true, false, false},
        {"roof editor: the roof unticked", false, ActiveEditor::Roof, {}, U, none, {}, {}, true, false, true},
        {"ground editor: the slab unticked", false, ActiveEditor::Ground, {true, false, false, false, false, false}, U,
         U, {}, {}, true, false, false},
        {"facade editor, all four: one value", false, ActiveEditor::Facades, {false, true, true, true, true, false},
         none, none, {U, U, U, U}, 1, true, false, false},
        {"facade editor, the roof: the draft, no run", false, ActiveEditor::Facades,
         {true, false, false, false, false, false}, U, none, {}, {}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const UValueRoute r = RouteUValue(c.caller, c.active, c.ticked, u, "0,374", walls);
        EXPECT_FALSE(r.callerText);
        EXPECT_EQ(r.roof, c.roof);
        EXPECT_EQ(r.slab, c.slab);
        EXPECT_EQ(r.walls, c.walls);
        EXPECT_EQ(r.wallMode, c.mode);
        EXPECT_EQ(r.toDraft, c.toDraft);
        EXPECT_EQ(r.recalculate, c.recalculate);
        EXPECT_EQ(r.resultsPending, c.pending);
    }
    // From the construction part editor: the shown text goes back, no target is used.
    const UValueRoute r = RouteUValue(true, ActiveEditor::None, {true, true, true, true, true, true}, u, "0,374", walls);
    EXPECT_EQ(r.callerText, "0,374");
    EXPECT_FALSE(r.roof);
    EXPECT_FALSE(r.recalculate);

    // Applied to a building input.
    BuildingInput b;
    b.Bl_Wall(2) = 1;
    ApplyUValueRoute(RouteUValue(false, ActiveEditor::None, {false, true, false, false, true, true}, u, "", walls), b);
    EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), u);
    EXPECT_FLOAT_EQ(b.Bv_Wall(3, 2), u);
    EXPECT_FLOAT_EQ(b.Bv_Base(2), u);
    EXPECT_EQ(b.Bv_Wall(1, 2), 0);
    EXPECT_EQ(b.Bl_Wall(2), 2);
}

TEST(UValueRouting, Preselection) {
    EXPECT_EQ(PreselectedTargets(ActiveEditor::Roof), (UValueTargets{true, false, false, false, false, false}));
    EXPECT_EQ(PreselectedTargets(ActiveEditor::Ground), (UValueTargets{false, false, false, false, false, true}));
    EXPECT_EQ(PreselectedTargets(ActiveEditor::None), UValueTargets{});

    // Over the facade editor: by its U-value row's mode and the field the
    // user was in.
    using F = FacadeField;
    struct Case {
        int mode;
        std::optional<F> field;
        UValueTargets ticked;
    } cases[] = {
        {1, std::nullopt, {false, true, true, true, true, false}},
        {1, F::vs0, {false, true, true, true, true, false}},
        {2, F::vns0, {false, true, false, false, true, false}},
        {2, F::vov0, {false, false, true, true, false, false}},
        {2, F::vs0, {}},
        {2, std::nullopt, {}},
        {4, F::vs0, {false, true, false, false, false, false}},
        {4, F::vo0, {false, false, true, false, false, false}},
        {4, F::vv0, {false, false, false, true, false, false}},
        {4, F::vn0, {false, false, false, false, true, false}},
        {4, F::vns0, {}},
        {0, F::vs0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " field "
                                        << (c.field ? static_cast<int>(*c.field) : -1));
        EXPECT_EQ(PreselectedTargets(ActiveEditor::Facades, {c.mode, c.field}), c.ticked);
    }
    // The facade editor's row is no matter for the other editors.
    EXPECT_EQ(PreselectedTargets(ActiveEditor::Roof, {1, F::vs0}),
              (UValueTargets{true, false, false, false, false, false}));
}

// "Arkiv": a construction saved and read into another calculator is the
// same construction, row 0 included although its record is not in the file
// (it comes back by its shown name); the file's pairing (entry k carries the
// record after row k, entry 11 the inner surface) is kept; a name the
// library lacks leaves row 0 empty and is told; a short file leaves the
// later rows.
struct Archive : Layers {
    UValueCalculatorPresenter form(const LayerList& stored) {
        return UValueCalculatorPresenter(stored, lib, ActiveEditor::None,
                                    {ui, [](int n) { return "<" + std::to_string(n) + ">"; }, '.'});
    }
    void SetUp() override {
        Layers::SetUp();
        lib.NrOfMaterials = 6;
        lib.Lists(5).Name = "Betong";  // names found by name must differ
        Row(0, 5, 150);  // concrete
        Row(1, 0, 100);  // insulation
        Row(2, 1, 30);   // air gap
        Row(3, 5, 12);
        list[static_cast<std::size_t>(4 + 1)].ThicknessFixed = -1;
        list[static_cast<std::size_t>(4 + 1)].MaterialNr = 2;
        list[static_cast<std::size_t>(4 + 1)].UserSet = -1;
    }
};

// The calculator opens with the stored construction's surfaces, so that the
// U-value reads as it was accepted; a surface left out shows the standard
// figure and ticking it brings that in.
TEST_F(Layers, TheStoredSurfacesOpenWithTheConstruction) {
    struct Surface {
        bool on;
        float value;
    };
    struct Case {
        const char* what;
        Surface outer, inner;
        const char *ry, *ri, *shown;
        bool outerOn, innerOn;
        const char* bothTicked;  // U with both boxes ticked
    } cases[] = {
        // 1 / (0.125 + 0.125) = 4; the standard surfaces would give 5.88.
        {"both kept", {true, 0.125f}, {true, 0.125f}, "0.125", "0.125", "4", true, true, "4"},
        // 1 / 0.25; ticked: 1 / (0.04 + 0.25) = 3.448… cut.
        {"no outer surface", {false, 0}, {true, 0.25f}, "0.04", "0.25", "4", false, true, "3.44"},
        {"none", {false, 0}, {false, 0}, "0.04", "0.13", "-*-", false, false, "5.88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayerList stored{};
        stored[0].UserSet = c.outer.on ? -1 : 0, stored[0].Thickness = c.outer.value;
        stored[13].UserSet = c.inner.on ? -1 : 0, stored[13].Thickness = c.inner.value;
        UValueCalculatorPresenter p(stored, lib, ActiveEditor::None, {ui, {}, '.'});
        EXPECT_EQ(p.ryText, c.ry);
        EXPECT_EQ(p.riText, c.ri);
        EXPECT_EQ(p.surfaceOn(false), c.outerOn);
        EXPECT_EQ(p.surfaceOn(true), c.innerOn);
        EXPECT_EQ(p.result().shown, c.shown);
        if (!c.outerOn) p.setSurface(false, true);
        if (!c.innerOn) p.setSurface(true, true);
        EXPECT_EQ(p.result().shown, c.bothTicked);
    }
}

TEST_F(Archive, ASavedConstructionReadsBackWhole) {
    UValueCalculatorPresenter a = form(list);
    a.setSurface(false, false);  // no outer resistance
    a.surfaceTyped(true, "0.10");
    const ConstructionFileData d = ReadConstructionFile(WriteConstructionFile(a.constructionFile()));
    ASSERT_EQ(d.entries.size(), 12u);
    // Row 0's texts with row 1's record; the last entry holds the inner surface.
    EXPECT_EQ(d.entries[0].name, "Betong");
    EXPECT_FLOAT_EQ(d.entries[0].shownThickness, 150);
    EXPECT_EQ(d.entries[0].record.MaterialNr, 0);
    EXPECT_FLOAT_EQ(d.entries[0].record.Thickness, 100);
    EXPECT_EQ(d.entries[5].name, "-");
    EXPECT_FLOAT_EQ(d.entries[11].record.Thickness, 0.1f);
    EXPECT_FALSE(d.outerOn);

    LayerList empty{};
    UValueCalculatorPresenter b = form(empty);
    b.loadConstruction(d);
    EXPECT_TRUE(ui.messages().empty());
    for (int r = 0; r <= 11; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(b.rowName(r), a.rowName(r));
        EXPECT_EQ(b.rowThickness(r), a.rowThickness(r));
        EXPECT_EQ(b.layers[static_cast<std::size_t>(r + 1)].ThicknessFixed,
                  a.layers[static_cast<std::size_t>(r + 1)].ThicknessFixed);
    }
    EXPECT_FALSE(b.surfaceOn(false));
    EXPECT_TRUE(b.surfaceOn(true));
    EXPECT_EQ(b.riText, "0.1");
    EXPECT_EQ(b.result().shown, a.result().shown);
    ASSERT_TRUE(b.result().U);
}

TEST_F(Archive, AFirstMaterialTheLibraryLacksIsToldAndAShortFileLeavesTheLaterRows) {
    UValueCalculatorPresenter a = form(list);
    ConstructionFileData d = a.constructionFile();
    d.entries[0].name = "Okänt";
    d.entries.resize(2);  // rows 0 and 1 (and the record of row 2)
    LayerList other{};
    for (int r = 0; r <= 11; ++r) {
        auto& l = other[static_cast<std::size_t>(r + 1)];
        l.MaterialNr = 5, l.Thickness = 1, l.UserSet = -1;
    }
    UValueCalculatorPresenter b = form(other);
    b.loadConstruction(d);
    ASSERT_EQ(ui.messages().size(), 1u);
    EXPECT_EQ(ui.messages()[0], "<9450>Okänt");
    EXPECT_EQ(b.rowName(0), "-");
    EXPECT_EQ(b.rowName(1), "m0");
    EXPECT_EQ(b.rowName(2), "m1");
    EXPECT_EQ(b.rowThickness(2), "30");
    for (int r = 3; r <= 11; ++r) EXPECT_EQ(b.rowThickness(r), "1") << r;
}

}  // namespace
}  // namespace kd7
