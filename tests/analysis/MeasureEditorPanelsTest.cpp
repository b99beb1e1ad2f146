// The measure editor's cost, group, day and room panels: the kkr texts
// against hand calculations from the building's areas, the group markers
// and editor panel, the day limits that exclude each other and the room
// list's two columns.
#include "analysis/MeasureEditorForm.h"
#include "model/envelope/BuildingInput.h"
#include "climate/horizon/ShadingFactor.h"
#include "files/SystemFile.h"
#include "model/supply/Primarenergi.h"
#include "platform/BinaryIO.h"

#include "platform/UserDialogs.h"

#include <LanguageFiles.h>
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

// A list with nothing selected names no group: the measure keeps the group
// it was in, with its marker and button, rather than a group -1 that no
// group table has.
TEST(MeasureEditorGroups, NothingSelectedKeepsTheChosenGroup) {
    TotalAnalysClass a = Analysis(3);
    MeasureEditorForm f(a, 1, Building());
    const int colours[4] = {0x0000FF, 0x0080FF, 0x80FF80, 0xFF8080};
    for (int k = 0; k < 4; ++k) {
        f.ChooseGroup(k + 1, 2);
        f.ChooseGroup(k + 1, -1);
        EXPECT_EQ(f.head().group[static_cast<std::size_t>(k)], 2) << k;
        EXPECT_EQ(f.head().groupColour[k], colours[k]) << k;
        EXPECT_EQ(f.head().groupChange[k], k < 3) << k;
    }
    const TotalAnalysÅtgärdClass& m = f.Åtgärd();
    EXPECT_EQ(m.SkallGrupp, 2);
    EXPECT_EQ(m.KombinationsIndex, 2);
    EXPECT_EQ(m.EjKombinationsIndex, 2);
    EXPECT_EQ(m.EfterAnnanÅtgärd, 2);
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

// A new analysis's group names are shown in the program's language: in
// the group lists and in the editor panel; the panel left as it opened
// keeps the stored name, a name typed there is the user's own.
TEST(MeasureEditorGroups, ANewAnalysisGroupNamesInTheLanguage) {
    struct Case {
        const char* file;
        const char* must3;
        const char* combination2;
        const char* non25;
    };
    const Case cases[] = {
        {"english.cod", "Must group no. 3", "Combination group no. 2", "Non-combination group no. 25"},
        {"svenska.cod", "Skallgrupp nr 3", "Kombinationsgrupp nr 2", "Ej Kombinationsgrupp nr 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TotalAnalysClass a = Analysis(1);
        a.Gruppnamn(2, 4) = "Kombinationsgrupp nr 4 och 5";  // the user's own, though like a built-in one
        a.Åtgärd(1).KombinationsIndex = 2;
        MeasureEditorSetup setup = Building();
        setup.texts = test::LanguageFile(c.file);
        MeasureEditorForm f(a, 1, setup);
        EXPECT_EQ(f.groups(1)[3], c.must3);
        EXPECT_EQ(f.groups(2)[2], c.combination2);
        EXPECT_EQ(f.groups(3)[25], c.non25);
        EXPECT_EQ(f.groups(2)[4], "Kombinationsgrupp nr 4 och 5");
        EXPECT_EQ(f.groups(2)[0], setup.texts(18206));
        f.OpenGroupPanel(1);
        EXPECT_EQ(f.groupPanel().name, c.combination2);
        f.GroupPanelOk();
        f.Ok(a);
        EXPECT_EQ(a.Gruppnamn(2, 2), "Kombinationsgrupp nr 2");
    }
    // The profitability sheet's group rows and the lists name them the same way.
    EXPECT_EQ(ShownMeasureName("Skallrupp nr 7", test::LanguageFile("english.cod")), "Must group no. 7");
    EXPECT_EQ(ShownMeasureName("Skallrupp nr 7", {}), "Skallrupp nr 7");
    EXPECT_EQ(ShownMeasureName("Skallrupp nr 07", test::LanguageFile("english.cod")), "Skallrupp nr 07");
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

TEST(MeasureEditorLimits, ZoneGridHeadingsCellsAndStoredChoices) {
    TotalAnalysClass a = Analysis(2);
    MeasureEditorSetup s = Building();
    s.batchLoaded = true;
    s.zoneTimes = 2;
    s.zoneAreas = 3;
    s.zoneFiles = {"C:\\Proj\\Hus A.kd7", "/proj/Hus.KD7.kd7", "Flygel.kd7"};
    MeasureEditorForm f(a, 2, s);
    EXPECT_TRUE(f.head().batchEnabled);
    f.OpenZones();
    MeasureZoneGrid g = f.zoneGrid();
    const std::array<std::string, 3> headings = {"Zon area 1 : Hus A", "Zon area 2 : Hus", "Zon area 3 : Flygel"};
    for (int k = 0; k < MeasureZoneGrid::kColumns; ++k) {
        EXPECT_EQ(g.headingVisible[k], k < 3) << k;
        EXPECT_EQ(g.heading[k], k < 3 ? headings[k] : "") << k;
        for (int j = 0; j < MeasureZoneGrid::kRows; ++j) {
            EXPECT_EQ(g.visible[j][k], j < 2 && k < 3) << j << "," << k;
            EXPECT_EQ(g.value[j][k], 0);
        }
    }
    // A box stores its own cell, at once: row j, column k.
    f.ClickZone(1, 2, 1);
    f.ClickZone(0, 3, 1);
    f.ZonesOk();
    EXPECT_EQ(f.zoneGrid().value[1][1], 1);
    EXPECT_EQ(f.zoneGrid().value[0][2], 1);
    EXPECT_EQ(f.zoneGrid().value[0][1], 0);
    // Avbryt of a later opening restores the choices it found.
    f.OpenZones();
    f.ClickZone(1, 2, 0);
    f.ClickZone(0, 1, 1);
    f.ZonesCancel();
    EXPECT_EQ(f.Åtgärd().ZonVal(1, 2), 1.0f);
    EXPECT_EQ(f.Åtgärd().ZonVal(0, 1), 0.0f);
    f.SetRestriction(3, 1);
    EXPECT_TRUE(a.Åtgärd(2).ZonVal(1, 2) == 0) << "the analysis changes only with OK";
    f.Ok(a);
    EXPECT_EQ(a.Åtgärd(2).PartOfBatch, 1);
    EXPECT_EQ(a.Åtgärd(2).ZonVal(1, 2), 1.0f);
    EXPECT_EQ(a.Åtgärd(2).ZonVal(0, 3), 1.0f);
    EXPECT_TRUE(a.Åtgärd(2).AppliesInZone(2, 2));
    EXPECT_FALSE(a.Åtgärd(2).AppliesInZone(1, 2));
    EXPECT_FALSE(a.Åtgärd(1).HasZoneChoices());
    // Reopened, the grid shows what is stored; ticking PartOfBatch alone keeps it.
    MeasureEditorForm again(a, 2, s);
    EXPECT_EQ(again.zoneGrid().value[1][1], 1);
    again.SetRestriction(3, 0);
    again.SetRestriction(3, 1);
    EXPECT_EQ(again.Åtgärd().ZonVal(1, 2), 1.0f);

    // Twelve area zones: headings 11 and 12 shown without caption.
    s.zoneAreas = 12;
    s.zoneTimes = 14;  // more rows than the grid has
    g = MeasureEditorForm(a, 1, s).zoneGrid();
    EXPECT_TRUE(g.headingVisible[11]);
    EXPECT_EQ(g.heading[10], "");
    EXPECT_EQ(g.heading[9], "Zon area 10 : ");
    EXPECT_TRUE(g.visible[11][11]);
}

TotalAnalysClass OneOfType(int type, int sub) {
    TotalAnalysClass a = Analysis(1);
    a.Åtgärd(1).typ = static_cast<std::int16_t>(type);
    a.Åtgärd(1).UnderTyp = static_cast<std::int16_t>(sub);
    return a;
}

TEST(MeasureEditorCurrentValues, PagesTakeTheBuildingsValues) {
    MeasureEditorSetup s = Building(',');
    MeasureCurrentValues& c = s.current;
    c.roofU = 0.25f;
    c.baseU = 0.3f;
    c.window[1] = 1.5f;
    c.window[2] = 2.5f;
    c.window[3] = 0.7f;
    c.shadeDir[0] = 0.1f;
    c.shadeDiff[0] = 0.2f;
    c.shadeDir[1] = 0.3f;
    c.shadeDiff[1] = 0.4f;
    c.shadeOn[0] = 22;
    c.shadeOn[1] = 24;
    for (int e = 0; e < 32; ++e) c.loss[static_cast<std::size_t>(e)] = static_cast<float>(100 + e);
    c.lossDaySet = 1;
    c.lossDistribution = 1;
    c.leaking = 0.8f;
    c.leakingLarge = 1.6f;
    c.doorU = 1.75f;
    struct Case {
        int type, sub;
        std::vector<std::pair<int, std::string>> fields;  // field, value after the button
    };
    const std::vector<Case> cases = {
        {4, 1, {{1, "0,25"}}},
        {4, 3, {{1, "7"}}},  // another sub-type: nothing
        {5, 1, {{1, "0,3"}}},
        {3, 1, {{1, "1,5"}, {2, "2,5"}, {3, "0,7"}}},
        {12, 2, {{1, "0,1"}, {2, "0,2"}, {3, "0,3"}, {4, "0,4"}, {5, "22"}, {6, "24"}}},
        {16, 2, {{1, "0,8"}, {2, "1,6"}}},
        {17, 1, {{1, "1,75"}}},  // the doors' U-value, not the windows' solar factor
        {2, 1, {{1, "7"}, {2, "7"}}},   // facade: nothing
        {11, 1, {{1, "7"}, {2, "7"}}},  // hot water: nothing
    };
    for (const Case& k : cases) {
        TotalAnalysClass a = OneOfType(k.type, k.sub);
        for (int i = 1; i <= 18; ++i) a.Åtgärd(1).Data(i) = "7";
        MeasureEditorForm f(a, 1, s);
        f.InsertCurrentValues();
        for (const auto& [field, value] : k.fields) {
            // Stored as typed ones are: in the computer's decimal sign.
            EXPECT_EQ(f.Åtgärd().Data(field), value) << k.type << "/" << k.sub << " " << field;
        }
    }
    // Losses: sixteen fields in the order day, night of each kind, then the weekend.
    TotalAnalysClass a = OneOfType(14, 1);
    MeasureEditorForm f(a, 1, s);
    f.InsertCurrentValues();
    const int order[16] = {0, 2, 8, 10, 16, 18, 24, 26, 4, 6, 12, 14, 20, 22, 28, 30};
    for (int k = 2; k <= 16; ++k) EXPECT_EQ(f.Åtgärd().Data(k), std::to_string(100 + order[k - 1])) << k;
    EXPECT_EQ(f.Åtgärd().Data(17), "1");
    EXPECT_EQ(f.Åtgärd().Data(18), "1");
    EXPECT_EQ(f.page(13).check.value, 1);
}

// The doors' present U-value, by hand: 2 m² at 1.0 and 6 m² at 2.0 give
// (2 + 12) / 8 = 1.75 W/m²K; a facade without door area does not count,
// and with no door area at all the first facade's value stands.
TEST(MeasureEditorCurrentValues, DoorsTakeTheirAreaWeightedUValue) {
    BuildingInput b;
    for (int d = 0; d < 4; ++d) b.Bv_Window(d, 1) = 0.6f;  // a solar factor
    b.Bv_PortArea(0) = 2;
    b.Bv_PortUVal(0) = 1.0f;
    b.Bv_PortArea(3) = 6;
    b.Bv_PortUVal(3) = 2.0f;
    b.Bv_PortUVal(1) = 9.0f;  // no door there
    EXPECT_FLOAT_EQ(MeasureCurrentValuesOf(b, nullptr, 0).doorU, 1.75f);
    BuildingInput none;
    none.Bv_PortUVal(0) = 1.3f;
    EXPECT_FLOAT_EQ(MeasureCurrentValuesOf(none, nullptr, 0).doorU, 1.3f);
}

TEST(MeasureEditorCurrentValues, TreatedShares) {
    TotalAnalysClass a = OneOfType(2, 1);
    MeasureEditorForm f(a, 1, Building(','));
    f.EditPart(1, "0,5");
    EXPECT_EQ(f.Åtgärd().fasad(1), 0.5f);
    f.EditPart(4, "");
    EXPECT_EQ(f.Åtgärd().fasad(4), 0.0f);
    f.EditPart(5, "0.25");
    EXPECT_EQ(f.Åtgärd().ROOF, 0.25f);
    f.EditPart(6, "1");
    EXPECT_EQ(f.Åtgärd().Ground, 1.0f);
    EXPECT_EQ(f.head().shares[1], "0,5");
}

TEST(MeasureEditorSystemFiles, DialogByPageAndAutomaticName) {
    struct Case {
        int type, sub;
        std::string extension, title;
    };
    const std::vector<Case> cases = {
        {6, 1, "kds", "Välj ventilationssystem"},
        {8, 1, "kdh", "Välj uppvärmningssystem"},
        {8, 2, "bhp", "Välj uppvärmningssystemsdel"},
        {8, 3, "bhp", "Välj uppvärmningssystemsdel"},
        {8, 4, "bhp", "Välj uppvärmningssystemsdel"},
    };
    for (const Case& c : cases) {
        TotalAnalysClass a = OneOfType(c.type, c.sub);
        MeasureEditorForm f(a, 1, Building());
        const MeasureFileChoice d = f.fileChoice();
        EXPECT_EQ(d.extension, c.extension) << c.type << "/" << c.sub;
        EXPECT_EQ(d.title, c.title) << c.type << "/" << c.sub;
        EXPECT_EQ(d.pattern, "*." + c.extension);
        EXPECT_NE(d.filter.find("(*." + c.extension + ")"), std::string::npos) << d.filter;
    }
    TotalAnalysClass a = OneOfType(6, 1);
    a.Åtgärd(1).Namn = "Mitt namn";
    {
        MeasureEditorForm f(a, 1, Building());
        f.ChooseSystemFile("C:\\Sys\\Ventilation A.kds");
        EXPECT_EQ(f.Åtgärd().Data(1), "C:\\Sys\\Ventilation A.kds");
        EXPECT_EQ(f.Åtgärd().Namn, "Mitt namn");  // no automatic name
        f.autoName = true;
        f.ChooseSystemFile("C:\\Sys\\Ventilation A.kds");
        EXPECT_EQ(f.Åtgärd().Namn, "Åtgärder på klimathållningssystem Byte av ventilationssystem Ventilation A");
        f.ChooseSystemFile("");  // a cancelled dialog
        EXPECT_EQ(f.Åtgärd().Data(1), "C:\\Sys\\Ventilation A.kds");
        f.ChooseSystemFile("/sys/Vent 2.5 kW.kds");
        EXPECT_EQ(f.Åtgärd().Namn, "Åtgärder på klimathållningssystem Byte av ventilationssystem Vent 2.5 kW");
    }
    TotalAnalysClass h = OneOfType(8, 1);
    MeasureEditorForm g(h, 1, Building());
    g.ChooseSystemFile("/proj/Panna.kdh");
    EXPECT_EQ(g.Åtgärd().Data(1), "/proj/Panna.kdh");
    EXPECT_EQ(g.page(7).text[1].text, "/proj/Panna.kdh");
}

TEST(MeasureEditorSystemFiles, ShortNames) {
    // Zone headings drop only the project extension; a dot of the name itself stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"C:\\Proj\\Hus A.kd7", "Hus A"}, {"Hus.KD7.kd7", "Hus"}, {"/home/a/Hus 1.5 plan.kd7", "Hus 1.5 plan"},
        {"utan", "utan"}, {"", ""}, {"mapp/", ""}, {"C:\\a/b\\c.d", "c.d"}, {"x.Kd7", "x.Kd7"}};
    for (const auto& [path, name] : cases) EXPECT_EQ(ShortName(path), name) << path;
    // A measure named after a system file drops folder and extension, from the last dot.
    const std::vector<std::pair<std::string, std::string>> titles = {
        {"C:\\Sys\\Vent 1.5.kds", "Vent 1.5"}, {"/a.b/c", "c"}, {"utan", "utan"}, {"", ""}};
    for (const auto& [path, name] : titles) EXPECT_EQ(FileTitleOf(path), name) << path;
}

TEST(MeasureEditorDetails, PanelOkCancelAndStandardValues) {
    {  // no details: no rows, OK stores nothing
        TotalAnalysClass a = OneOfType(2, 1);
        MeasureEditorForm f(a, 1, Building());
        f.OpenDetails();
        EXPECT_TRUE(f.detailPanel().visible);
        EXPECT_TRUE(f.detailPanel().rows.empty());
        f.DetailsOk();
        EXPECT_TRUE(f.Åtgärd() == a.Åtgärd(1));
    }
    TotalAnalysClass a = OneOfType(14, 1);
    a.Åtgärd(1).Detajed_indata = 1;
    a.Åtgärd(1).Detalj(2) = 30;
    MeasureEditorForm f(a, 1, Building(','));
    EXPECT_TRUE(f.detailButton());
    f.OpenDetails();
    ASSERT_EQ(f.detailPanel().rows.size(), 9u);
    EXPECT_EQ(f.detailPanel().rows[1].text, "30");
    f.EditDetail(1, "12,5");
    f.DetailsOk();
    EXPECT_EQ(f.Åtgärd().Detalj(2), 12.5f);
    // Standard values show and store at once; Avbryt brings back the ones from before the panel.
    f.OpenDetails();
    f.DetailsStandard();
    EXPECT_EQ(f.detailPanel().rows[1].text, "45");
    EXPECT_EQ(f.Åtgärd().Detalj(2), 45.0f);
    f.DetailsCancel();
    EXPECT_FALSE(f.detailPanel().visible);
    EXPECT_EQ(f.Åtgärd().Detalj(2), 12.5f);
}

TEST(MeasureEditorInformation, PanelTextsAndLossPage) {
    TotalAnalysClass a = OneOfType(2, 1);
    a.Åtgärd(1).SetHelp(3, "Beskrivning");
    a.Åtgärd(1).SetHelp(2, "Källa");
    MeasureEditorForm f(a, 1, Building());
    f.OpenInfo();
    EXPECT_EQ(f.infoPanel().text[0], "Beskrivning");
    EXPECT_EQ(f.infoPanel().text[1], "Källa");
    f.EditInfo(0, "Ny");
    f.InfoCancel();
    EXPECT_EQ(f.Åtgärd().Help(3), "Beskrivning");
    f.OpenInfo();
    f.EditInfo(0, "Ny");
    const std::string data2 = f.Åtgärd().Data(2);
    f.InfoOk();
    EXPECT_EQ(f.Åtgärd().Help(3), "Ny");
    EXPECT_EQ(f.Åtgärd().Help(2), "Källa");
    EXPECT_EQ(f.Åtgärd().Data(2), data2);  // only the texts off the losses page
    const std::string sum = f.Summary();
    EXPECT_EQ(sum.rfind("Åtgärd nr 1 : A", 0), 0u) << sum;
    EXPECT_NE(sum.find("Ny"), std::string::npos) << sum;

    TotalAnalysClass l = OneOfType(14, 1);
    MeasureEditorForm g(l, 1, Building());
    g.page(13).text[3].text = "33";
    g.page(13).check2.value = 1;
    g.OpenInfo();
    g.InfoOk();
    EXPECT_EQ(g.Åtgärd().Data(3), "33");
    EXPECT_EQ(g.Åtgärd().Data(18), "1");
}

// The summary says what the edited measure does, in the editor's decimal
// sign, and nothing the analysis last described of another measure.
TEST(MeasureEditorInformation, SummarySaysWhatTheMeasureDoes) {
    TotalAnalysClass a = OneOfType(4, 1);
    a.Åtgärd(1).Data(1) = "0.8";
    a.Åtgärd(1).SetFasad(2, 0.25f);
    a.UTempString(1) = "Rad från en annan åtgärd";
    a.UTempAntal = 1;
    MeasureEditorForm f(a, 1, Building(','));
    const std::string sum = f.Summary();
    EXPECT_NE(sum.find("\nTakets U-värde på hela byggnaden ändras med en faktor 0.8\n"), std::string::npos) << sum;
    EXPECT_NE(sum.find("Öster:0,25"), std::string::npos) << sum;
    EXPECT_EQ(sum.find("Rad från en annan åtgärd"), std::string::npos) << sum;
}

TEST(MeasureEditorHorizon, OwnFileKeptWhenHidden) {
    TotalAnalysClass a = OneOfType(14, 1);
    MeasureEditorForm f(a, 1, Building());
    EXPECT_EQ(MeasureEditorForm::horizonChoice().extension, "kdh");
    f.ChooseShield(2);
    EXPECT_TRUE(f.head().horizonFileVisible);
    f.EditHorizonFile("/proj/Horisont.kdh");
    EXPECT_EQ(f.ChooseHorizonFile("", Bytes{}), "");  // cancelled: the name stays
    f.ChooseShield(1);
    EXPECT_FALSE(f.head().horizonFileVisible);
    EXPECT_EQ(f.Åtgärd().UseHorisontFile, "/proj/Horisont.kdh");
    EXPECT_EQ(f.Åtgärd().UseHorisont, 1);
}

// The own horizon file: a horizon description is stored; a heating-system
// file (the same extension) or bytes that are no horizon are refused with
// a message and the stored file stays.
TEST(MeasureEditorHorizon, TheChosenFileMustBeAHorizonDescription) {
    ScriptedUserDialogs ui;
    BinaryWriter horizon;
    ShadingFactor h;
    h.HorizonName = "Söder";
    h.Save(horizon);
    auto set = std::make_unique<Primärenergi>();
    set->UnitNr = set->NrOfUnits = 1;
    set->Unit(1, std::make_shared<PrimärEnergiUnits>());
    const Bytes heating = WriteHeatSystemFile(*set, ui);
    struct Case {
        const char* file;
        Bytes content;
        std::string refused;
        const char* stored;
    };
    const Case cases[] = {
        {"/proj/Horisont.kdh", horizon.data(), "", "/proj/Horisont.kdh"},
        {"/proj/Panna.kdh", heating, MeasureEditorForm::kHeatingFileNoHorizon, "/proj/Gammal.kdh"},
        {"/proj/Tom.kdh", {}, kNotReadableFile, "/proj/Gammal.kdh"},
        {"/proj/Kort.kdh", Bytes(horizon.data().begin(), horizon.data().begin() + 40), kNotReadableFile,
         "/proj/Gammal.kdh"},
        {"", {}, "", "/proj/Gammal.kdh"},  // cancelled
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TotalAnalysClass a = OneOfType(14, 1);
        a.Åtgärd(1).UseHorisont = 2;
        a.Åtgärd(1).UseHorisontFile = "/proj/Gammal.kdh";
        MeasureEditorForm f(a, 1, Building());
        EXPECT_EQ(f.ChooseHorizonFile(c.file, c.content), c.refused);
        EXPECT_EQ(f.Åtgärd().UseHorisontFile, c.stored);
    }
}

}  // namespace
}  // namespace kd7
