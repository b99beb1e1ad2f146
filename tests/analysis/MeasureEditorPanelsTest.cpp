// The measure editor's cost, group, day and room panels: the kkr texts
// against hand calculations from the building's areas, the group markers
// and editor panel, the day limits that exclude each other and the room
// list's two columns.
#include "analysis/MeasureEditorForm.h"

#include <gtest/gtest.h>

namespace kd7 {
namespace {

TotalAnalysClass Analysis(int n) {
    TotalAnalysClass a;
    a.SetAntalÅtgärder(n);
    for (int i = 1; i <= n; ++i) {
        a.Åtgärd(i).Namn = std::string(1, static_cast<char>('A' + i - 1));
        a.Åtgärd(i).typ = 1;
        a.Åtgärd(i).UnderTyp = 1;
        a.Åtgärd(i).nr = static_cast<std::int16_t>(i);
    }
    return a;
}

// 1500 m² floor, facades 100 m² each with 25 m² windows, 320 m² roof.
MeasureEditorSetup Building(char ds = '.') {
    MeasureEditorSetup s;
    s.areas.Totalyta = 1500;
    for (int d = 0; d < 4; ++d) {
        s.areas.Wall[d] = 100;
        s.areas.Window[d] = 25;
    }
    s.areas.Roof = 320;
    s.areas.Base = 400;
    s.decimalSign = ds;
    return s;
}

TEST(MeasureEditorCosts, KkrTextsOfTheUnits) {
    struct Case {
        int unit;
        const char* cost;
        char ds;
        std::string label;
    };
    // Investment: unit × area / 1000 by hand (facade 4 × (100 − 25) = 300 m²).
    const std::vector<Case> investment = {
        {0, "5000", '.', ""},
        {1, "12", '.', ""},
        {2, "1", '.', ""},
        {3, "100", '.', "= 150.0 kkr (1500m²)"},
        {4, "50", '.', "= 15.0 kkr (300m²)"},
        {4, "50,5", ',', "= 15,2 kkr (300m²)"},
        {5, "200", '.', "= 64.0 kkr (320m²)"},
        {6, "10", '.', "= 4.0 kkr (400m²)"},
        {7, "1000", '.', "= 100.0 kkr (100m²)"},
    };
    for (const Case& c : investment) {
        TotalAnalysClass a = Analysis(1);
        MeasureEditorForm f(a, 1, Building(c.ds));
        f.ChooseCostUnit(c.unit);
        f.EditCost(c.cost);
        EXPECT_EQ(f.head().costLabel, c.label) << c.unit << " " << c.cost;
    }
    // Operating: 12 kr/år per m² BTA on 1500 m² is 18 000 kr a year.
    const std::vector<Case> operating = {
        {0, "18000", '.', ""},
        {4, "3", '.', ""},
        {5, "12", '.', "= 18.0 kkr/år (1500m²)"},
        {5, "12", ',', "= 18,0 kkr/år (1500m²)"},
        {6, "1", '.', "= 18.0 kkr/år (1500m²)"},
    };
    for (const Case& c : operating) {
        TotalAnalysClass a = Analysis(1);
        MeasureEditorForm f(a, 1, Building(c.ds));
        f.ChooseOperatingUnit(c.unit);
        f.EditOperatingCost(c.cost);
        EXPECT_EQ(f.head().operatingLabel, c.label) << c.unit << " " << c.cost;
    }
}

TEST(MeasureEditorCosts, ShareChangesTheTreatedCostAndUnreadableCostIsZero) {
    TotalAnalysClass a = Analysis(1);
    MeasureEditorForm f(a, 1, Building());
    f.ChooseCostUnit(5);
    f.EditCost("200");
    EXPECT_EQ(f.head().costLabel, "= 64.0 kkr (320m²)");
    f.ChooseCostUnit(1);
    EXPECT_EQ(f.head().costLabel, "");
    for (const char* t : {"", "abc", "-"}) {
        f.EditCost(t);
        EXPECT_EQ(f.Åtgärd().kostnad, 0.0f) << t;
        f.EditOperatingCost(t);
        EXPECT_EQ(f.Åtgärd().DriftKostnad, 0.0f) << t;
    }
}

TEST(MeasureEditorCosts, ServiceLifeCannotBeTypedAndFixedPlacesOfTwoMeasures) {
    TotalAnalysClass a = Analysis(2);
    a.AntalBrukstider = 3;
    a.BrukstidsTid(1) = 15;
    a.BrukstidsTid(2) = 25;
    a.BrukstidsTid(3) = 40;
    MeasureEditorForm f(a, 1, Building());
    f.ChooseServiceLife(1);
    EXPECT_EQ(f.Åtgärd().Brukstid, 2);
    EXPECT_EQ(f.TypeServiceLife("40"), "25");
    EXPECT_EQ(f.TypeServiceLife(""), "25");
    EXPECT_EQ(f.fixedPlaces(), (std::vector<std::string>{"Ingen fix placering", "Först", "Sist"}));
}

TEST(MeasureEditorGroups, MarkersButtonsAndMemberText) {
    TotalAnalysClass a = Analysis(3);
    a.Åtgärd(3).EjKombinationsIndex = 2;
    MeasureEditorForm f(a, 1, Building());
    constexpr int kFace = static_cast<int>(0x8000000F);
    const int colours[4] = {0x0000FF, 0x0080FF, 0x80FF80, 0xFF8080};
    for (int k = 0; k < 4; ++k) {
        f.ChooseGroup(k + 1, 2);
        EXPECT_EQ(f.head().groupColour[k], colours[k]) << k;
        EXPECT_EQ(f.head().groupChange[k], k < 3) << k;  // a precondition has no group to edit
        f.ChooseGroup(k + 1, 0);
        EXPECT_EQ(f.head().groupColour[k], kFace) << k;
        EXPECT_FALSE(f.head().groupChange[k]) << k;
    }
    EXPECT_EQ(f.Åtgärd().SkallGrupp, 0);
    EXPECT_EQ(f.Åtgärd().EfterAnnanÅtgärd, 0);
    f.ChooseGroup(3, 2);  // the group measure 3 is in
    // The edited measure (not yet stored) and measure 3.
    const std::string& t = f.head().groupText[2];
    EXPECT_EQ(t.rfind("I gruppen ingår åtgärderna ", 0), 0u) << t;
    EXPECT_NE(t.find('1'), std::string::npos) << t;
    EXPECT_NE(t.find('3'), std::string::npos) << t;
    f.ChooseGroup(3, 0);
    EXPECT_EQ(f.head().groupText[2], "");
}

TEST(MeasureEditorGroups, EditorPanelShowsStoresAndCancels) {
    TotalAnalysClass a = Analysis(1);
    a.Gruppnamn(2, 2) = "Fönster";
    a.GruppKostnad(2, 2) = 200;
    a.GruppKostnadsSort(2, 2) = 5;
    a.Åtgärd(1).KombinationsIndex = 2;
    MeasureEditorForm f(a, 1, Building());
    f.OpenGroupPanel(1);
    const auto& p = f.groupPanel();
    EXPECT_TRUE(p.visible);
    EXPECT_EQ(p.head, "Grupp av åtgärder som ska utföras ihop!");
    EXPECT_EQ(p.name, "Fönster");
    EXPECT_EQ(p.cost, "200");
    EXPECT_EQ(p.unit, 5);
    // 200 kr/m² on the 320 m² roof.
    EXPECT_EQ(p.label, "Ställkostnaden för gruppen blir 64.0 kkr (area=320m²)");
    f.ChooseGroupUnit(0);
    EXPECT_EQ(p.label, "kr");
    f.ChooseGroupUnit(-1);
    EXPECT_EQ(p.label, "Ej tillgänlig index (-1)");

    f.EditGroupName("Fönsterbyte");
    f.EditGroupCost("50");
    f.GroupPanelCancel();
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(f.groups(2)[2], "Fönster");

    f.OpenGroupPanel(1);
    f.EditGroupName("Fönsterbyte");
    f.EditGroupCost("50");
    f.ChooseGroupUnit(1);
    f.GroupPanelOk();
    EXPECT_FALSE(p.visible);
    EXPECT_EQ(f.groups(2)[2], "Fönsterbyte");
    EXPECT_EQ(f.head().group[1], 2);
    EXPECT_EQ(a.Gruppnamn(2, 2), "Fönster");  // the analysis only at OK
    f.Ok(a);
    EXPECT_EQ(a.Gruppnamn(2, 2), "Fönsterbyte");
    EXPECT_EQ(a.GruppKostnad(2, 2), 50.0f);
    EXPECT_EQ(a.GruppKostnadsSort(2, 2), 1);
}

TEST(MeasureEditorLimits, DayLimitsExcludeEachOther) {
    TotalAnalysClass a = Analysis(1);
    a.Åtgärd(1).WorkDayAction = 1;
    MeasureEditorForm f(a, 1, Building());
    EXPECT_FALSE(f.head().weekEndBox);  // opened with a workday limit
    f.SetRestriction(0, 0);
    f.SetRestriction(1, 1);
    EXPECT_EQ(f.Åtgärd().WeekEndAction, 1);
    EXPECT_EQ(f.Åtgärd().WorkDayAction, 0);
    EXPECT_FALSE(f.head().workDayBox);
    EXPECT_EQ(f.head().workDay, 0);
    f.SetRestriction(1, 0);
    EXPECT_TRUE(f.head().workDayBox);
    EXPECT_EQ(f.Åtgärd().WeekEndAction, 0);
}

TEST(MeasureEditorLimits, RoomListColumnsAndStoredChoices) {
    TotalAnalysClass a = Analysis(1);
    a.Åtgärd(1).RumVal(22) = 1;
    MeasureEditorSetup s = Building();
    s.roomTypes = 25;
    s.roomNames = std::vector<std::string>(26, "Kontor");
    MeasureEditorForm f(a, 1, s);
    const auto boxes = f.roomList();
    ASSERT_EQ(boxes.size(), 25u);
    for (const auto& b : boxes) {
        const bool first = b.type <= 21;
        EXPECT_EQ(b.column, first ? 0 : 1) << b.type;
        EXPECT_EQ(b.row, first ? b.type - 1 : b.type - 22) << b.type;
        EXPECT_EQ(b.value, b.type == 22 ? 1 : 0) << b.type;
    }
    EXPECT_EQ(boxes[0].caption, "Rumstyp 1 Kontor");

    MeasureEditorSetup three = Building();
    three.roomTypes = 3;
    MeasureEditorForm g(a, 1, three);
    auto list = g.roomList();
    list[1].value = 1;
    g.StoreRooms(list);
    EXPECT_EQ(g.Åtgärd().RumVal(1), 0.0f);
    EXPECT_EQ(g.Åtgärd().RumVal(2), 1.0f);
    EXPECT_EQ(g.Åtgärd().RumVal(3), 0.0f);
    g.Ok(a);
    EXPECT_EQ(a.Åtgärd(1).RumVal(2), 1.0f);

    MeasureEditorSetup none = Building();
    EXPECT_TRUE(MeasureEditorForm(a, 1, none).roomList().empty());
}

}  // namespace
}  // namespace kd7
