// The construction overview's presenter without a window: what its fields
// compute (UA text, orientation, floor area and volume, leakage, internal
// mass, totals, standard values) and the commit, checked against hand
// calculations.
#include "model/envelope/gui/constructions/ConstructionOverview.h"
#include "platform/UserDialogs.h"
#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <tuple>

namespace kd7 {
namespace {

// A small box of a building: four 100 m² facades, a 100 m² roof, 100 m² of
// floor and a volume of 250 m³.
KD7module Box() {
    KD7module p;
    BuildingInput& b = p.building;
    for (int k = 0; k <= 3; ++k) {
        b.Bv_Wall(k, 0) = 100;
        b.Bv_Wall(k, 1) = 0.02f;
        b.Bv_Wall(k, 2) = 0.2f;
    }
    b.Bv_Roof(0) = 100;
    b.Bv_Roof(1) = 0.02f;
    b.Bv_Roof(2) = 0.1f;
    b.Bv_Base(0) = 100;
    b.Bv_Totalyta = 100;
    b.Bv_VOLYM = 250;
    b.Bv_Floor(0) = 100;
    b.Bv_Floor(3) = 1;
    b.Bv_Leaking = 0.3f;
    b.Bv_Leaking2 = 0.6f;
    b.Lv_MaxStoreEffekt = 500000;
    p.climate.Kv_MarkReflektion = 0.2f;
    return p;
}

struct Overview : ::testing::Test {
    ScriptedUserDialogs ui;
    KD7module project = Box();
    int changed = 0, calculated = 0;

    std::unique_ptr<ConstructionOverview> open() {
        EditorCommitHooks h;
        h.inputChanged = [this](const std::string&) { ++changed; };
        h.recalculate = [this] { ++calculated; };
        return std::make_unique<ConstructionOverview>(
            project, ConstructionOverview::Services{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, h, '.'});
    }
};

// Rounded, not cut: the walk saw 319.95 W/°C shown "319" beside the
// design-power window's 0.320 kW/°C of the same UA.
TEST(ConstructionOverviewFigures, UaTextRoundsToThreeSignificantDigits) {
    const std::pair<double, const char*> cases[] = {{999.9, "1 kW/°C"},    {1234.5, "1.23 kW/°C"},
                                                    {12.345, "12.3 W/°C"}, {0, "0 W/°C"},
                                                    {-5, "0 W/°C"},        {1000, "1 kW/°C"},
                                                    {0.5, "0.5 W/°C"},     {45678, "45.7 kW/°C"},
                                                    {319.95, "320 W/°C"},  {319.4, "319 W/°C"},
                                                    {1236, "1.24 kW/°C"}};
    for (auto [ua, shown] : cases) EXPECT_EQ(UaText(ua), shown) << ua;
    EXPECT_EQ(UaText(12.345, ','), "12,3 W/°C");
}

TEST_F(Overview, OrientationShowsFromMinus45To315AndRefusesOutsidePlusMinus45Once) {
    EXPECT_FLOAT_EQ(OrientationShown(320), -40);
    EXPECT_FLOAT_EQ(OrientationShown(314), 314);
    auto o = open();
    o->fields.vink = "330";
    EXPECT_EQ(o->orientationLeft(), ConstructionOverview::AngleOutcome::Accepted);
    EXPECT_EQ(o->fields.vink, "-30");
    o->fields.vink = "50";
    EXPECT_EQ(o->orientationLeft(), ConstructionOverview::AngleOutcome::AskAgain);
    EXPECT_EQ(ui.messages(), std::vector<std::string>{"<422>"});
    EXPECT_EQ(o->fields.vink, "50");
    EXPECT_EQ(o->orientationLeft(), ConstructionOverview::AngleOutcome::Reset);
    EXPECT_EQ(o->fields.vink, "0");
    EXPECT_EQ(ui.messages().size(), 1u);
    // Every angle is brought into a turn: −500° is 220°, outside; an angle
    // far beyond a 16-bit number of turns is out of range, not a failure.
    for (const char* far : {"-500", "1e12"}) {
        o->activated();
        ui.clear();
        o->fields.vink = far;
        EXPECT_EQ(o->orientationLeft(), ConstructionOverview::AngleOutcome::AskAgain) << far;
        EXPECT_EQ(ui.messages().size(), 1u) << far;
    }
    o->fields.vink = "-400";
    EXPECT_EQ(o->orientationLeft(), ConstructionOverview::AngleOutcome::Accepted);
    EXPECT_EQ(o->fields.vink, "-40");
}

TEST_F(Overview, StoreysTimesAreaHeightAndVolume) {
    auto o = open();
    // 3 storeys of 120 m²: 360 m², the total field then follows and is disabled.
    o->fields.storeys = "3";
    o->storeysChanged();
    o->fields.perStorey = "120";
    o->perStoreyChanged();
    EXPECT_EQ(o->fields.totyta, "360");
    EXPECT_FALSE(o->totalAreaEnabled());
    o->setAreaPerPlane(false);
    EXPECT_TRUE(o->totalAreaEnabled());
    EXPECT_EQ(o->fields.totyta, "360");

    // Volume as the input: 1000 m³ over 360 m² is a room height of 2.778 m.
    o->fields.voltext = "1000";
    o->volumeClicked();
    EXPECT_EQ(o->fields.hpp, "2.778");
    // Height as the input: 2.5 m over 360 m² is 900 m³.
    o->fields.hpp = "2.5";
    o->heightClicked();
    EXPECT_EQ(o->fields.voltext, "900");
    // A double click on the volume with 100 m²: 2.7 m, the height field as it was.
    o->fields.totyta = "100";
    o->volumeDoubleClicked();
    EXPECT_EQ(o->fields.voltext, "270");
    EXPECT_EQ(o->fields.hpp, "2.5");
    EXPECT_FALSE(o->fields.volChange);

    // No storeys counts as one.
    o->fields.storeys = "0";
    o->storeysChanged();
    EXPECT_EQ(o->fields.storeys, "1");
    EXPECT_EQ(o->fields.totyta, "120");
}

TEST_F(Overview, ZeroFloorAreaLeavesTheHeightAlone) {
    auto o = open();
    o->fields.volChange = true;
    o->fields.hpp = "2.5";
    o->fields.totyta = "0";
    o->totalAreaChanged();
    EXPECT_EQ(o->fields.hpp, "2.5");
}

// While a floor area of −600 m² stands typed (the OK refuses it), nothing
// is worked out of it: the volume, the room height and the leakage per m²
// show "–", never −1,620 m³ or −0.11 l/s,m²; a mended area brings the
// figures back.
TEST_F(Overview, FiguresOfANegativeFloorAreaAreNone) {
    project.building.Bv_Roof(0) = 0;
    auto o = open();
    o->fields.leaking = "0.36";
    o->fields.hpp = "2.7";
    o->heightClicked();
    o->fields.totyta = "-600";
    o->totalAreaChanged();
    EXPECT_EQ(o->fields.voltext, "–");
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (– l/s,m² omslutarea) eller (– l/s,m² ATemp)");
    // With the volume as the input the room height is the one figure of the area.
    o->fields.voltext = "1000";
    o->volumeClicked();
    EXPECT_EQ(o->fields.hpp, "–");
    // V 1000 m³ over an envelope of 400 m²: 0.25 l/s,m²; the floor area's figure stays none.
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (0.25 l/s,m² omslutarea) eller (– l/s,m² ATemp)");
    o->fields.totyta = "200";
    o->totalAreaChanged();
    EXPECT_EQ(o->fields.hpp, "5");
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (0.25 l/s,m² omslutarea) eller (0.50 l/s,m² ATemp)");
    o->fields.hpp = "2.5";
    o->heightClicked();
    EXPECT_EQ(o->fields.voltext, "500");
    // The OK names the floor area, not the volume that shows "–".
    o->fields.totyta = "-600";
    o->totalAreaChanged();
    ASSERT_EQ(o->fields.voltext, "–");
    EXPECT_FALSE(o->Commit(project));
    ASSERT_FALSE(ui.messages().empty());
    EXPECT_NE(ui.messages().back().find("Total golvarea (A-Temp) [m²] måste vara större än 0."), std::string::npos)
        << ui.messages().back();
}

TEST(ConstructionOverviewFigures, LeakageModel) {
    // Equal figures: no growth and a flat curve.
    EXPECT_DOUBLE_EQ(LeakageGrowth(0.5, 0.5), 0);
    EXPECT_DOUBLE_EQ(LeakageAt(0.5, 0, -25), 0.5);
    EXPECT_DOUBLE_EQ(LeakageAt(0.5, 0, 25), 0.5);
    // Twice the leakage at 20 K: f = 100 / √20.
    const double f = LeakageGrowth(0.3, 0.6);
    EXPECT_NEAR(f, 22.3607, 1e-4);
    EXPECT_NEAR(LeakageAt(0.3, f, 0), 0.6, 1e-12);
    EXPECT_NEAR(LeakageAt(0.3, f, 20), 0.3, 1e-12);
    EXPECT_NEAR(LeakageAt(0.3, f, -25), 0.3 * (1 + 0.223607 * std::sqrt(45.0)), 1e-5);
    EXPECT_NEAR(LeakageAt(0.3, f, -25), 0.75, 0.0005);
    // Stored: no growth below 0.01 air changes, whatever the second figure.
    EXPECT_FLOAT_EQ(StoredLeakageGrowth(0.005f, 0.9f), 0);
    EXPECT_NEAR(StoredLeakageGrowth(0.3f, 0.6f), 22.3607, 1e-3);
}

TEST_F(Overview, LeakageLinesPerEnvelopeAndFloorArea) {
    // V 1000 m³, envelope 400 m², floor 200 m², L 0.36: 0.25 and 0.50 l/s·m².
    project.building.Bv_Roof(0) = 0;
    auto o = open();
    o->fields.voltext = "1000";
    o->fields.totyta = "200";
    o->fields.leaking = "0.36";
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (0.25 l/s,m² omslutarea) eller (0.50 l/s,m² ATemp)");
    // The ground joins the envelope: 500 m².
    o->fields.floorInEnvelope = true;
    EXPECT_EQ(o->leakageLines()[0], "motsvarar (0.20 l/s,m² omslutarea) eller (0.50 l/s,m² ATemp)");
    // Flat curve at equal figures, the 20 K figure at 0 °C.
    o->fields.leakfakt = "0.36";
    for (double v : o->leakageCurve()) EXPECT_NEAR(v, 0.36, 1e-12);
    o->fields.leaking = "0.3";
    o->fields.leakfakt = "0.6";
    EXPECT_NEAR(o->leakageCurve().at(25), 0.6, 1e-9);  // T = 0
}

TEST(ConstructionOverviewFigures, LeakageFromTwoMeasurements) {
    struct Case {
        double t1o, t1i, m1, t2o, t2i, m2;
        double L, f, L20;
    } cases[] = {
        // No difference at the first, 10 K at the second.
        {0, 0, 0.34, -10, 0, 0.38, 0.34, 3.72, 0.397},
        // 5 K and 20 K: the line through (√5, 0.3) and (√20, 0.5).
        {15, 20, 0.3, 0, 20, 0.5, 0.1, 89.443, 0.5},
        // Both without a difference: the mean and no growth.
        {20, 20, 0.3, 20, 20.00005, 0.5, 0.4, 0, 0.4},
    };
    for (const Case& c : cases) {
        const auto r = FitLeakage(c.t1o, c.t1i, c.m1, c.t2o, c.t2i, c.m2);
        ASSERT_TRUE(r) << c.m1;
        EXPECT_NEAR(r->L, c.L, 1e-9) << c.m1;
        EXPECT_NEAR(r->f, c.f, 1e-9) << c.m1;
        EXPECT_NEAR(r->L20, c.L20, 1e-9) << c.m1;
    }
    EXPECT_FALSE(FitLeakage(20, 20, 0.3, 20, 20.00005, 0.5)->realistic);
    // The same difference twice is no line: no result rather than a division by 0.
    EXPECT_FALSE(FitLeakage(0, 10, 0.3, 5, 15, 0.5));
    EXPECT_FALSE(FitLeakage(0, 0, 0, -10, 0, 0.5));
}

TEST_F(Overview, InternalMassClasses) {
    project.building.Lv_MaxStoreEffekt = 800000;
    project.building.Bl_InternalMassKind = 1;
    auto o = open();
    EXPECT_EQ(o->fields.massKind, 1);
    EXPECT_EQ(o->fields.fleffekt, "500000");
    o->fields.fleffekt = "1300000";
    o->massFigureChanged();
    EXPECT_EQ(o->fields.massKind, 0);
    EXPECT_EQ(o->fields.fleffekt, "2000000");
    // Own value after heavy: 2000000 / 36000 = 55.6 h, cut to 55.
    o->massClicked(3);
    EXPECT_EQ(o->fields.EValIM, "55");
    EXPECT_TRUE(o->ownMassShown());
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Lv_MaxStoreEffekt, 1980000);
    EXPECT_EQ(project.building.Bl_InternalMassKind, 3);
    // Reopened, the own value is still the own value.
    auto again = open();
    EXPECT_EQ(again->fields.massKind, 3);
    EXPECT_EQ(again->fields.EValIM, "55");

    const std::pair<double, int> limits[] = {{300000, 1}, {1250000, 1}, {1250001, 0}, {299999, 2}, {100000, 2}};
    for (auto [s, kind] : limits) EXPECT_EQ(MassClassOf(s), kind) << s;
}

TEST_F(Overview, TypedMassFigureWithinItsClassIsKept) {
    auto o = open();
    o->fields.fleffekt = "800000";
    o->massFigureChanged();
    EXPECT_EQ(o->fields.massKind, 1);
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Lv_MaxStoreEffekt, 800000);
}

TEST(ConstructionOverviewFigures, TotalsOfAFacadeWithWindows) {
    BuildingInput b;
    b.Bv_Wall(0, 0) = 100;
    b.Bv_Wall(0, 2) = 0.2f;
    b.Bv_Window(0, 0) = 20;
    b.Bv_Window(0, 2) = 1.2f;
    // Net 80 m² at 0.2 and 20 m² at 1.2: 16 + 24 = 40 W/°C over 100 m², Um 0.4.
    const EnvelopeTotals t = FullTotals(b);
    EXPECT_NEAR(t.opaqueUA, 16, 1e-5);
    EXPECT_NEAR(t.openingsUA, 24, 1e-5);
    EXPECT_NEAR(t.ua() / 100, 0.4, 1e-7);
    EXPECT_NEAR(ShortTotals(b).opaqueUA, 40, 1e-5);
}

TEST(ConstructionOverviewFigures, StandardFacadesGiveTheirOpaqueArea) {
    BuildingInput b;
    b.Bv_Window(0, 0) = 10;
    b.Bv_PortArea(3) = 5;
    b.Bv_Roof(0) = 0;
    PutStandardValues(StandardPart::Facades, b);
    // (195 + 108 + 108 + 195 − 10 − 5) m² at 0.2, plus the window and door at U 0.
    EXPECT_NEAR(ShortTotals(b).opaqueUA, (195 + 108 + 108 + 195 - 10 - 5) * 0.2, 1e-3);
    EXPECT_EQ(b.Bl_Wall(0), 2);
    EXPECT_FLOAT_EQ(b.Bv_Wall(2, 1), 0.02f);
    PutStandardValues(StandardPart::Roof, b);
    EXPECT_FLOAT_EQ(b.Bv_Roof(3), 0);
    EXPECT_FLOAT_EQ(b.Bv_Roof(0), 237);
}

TEST_F(Overview, StandardValuesOnlyOnYes) {
    auto o = open();
    ui.scriptAnswer(AnswerNo);
    EXPECT_FALSE(o->standardChecked(StandardPart::Storeys));
    EXPECT_FLOAT_EQ(o->draft.building.Bv_Floor(0), 100);
    ui.scriptAnswer(AnswerYes);
    EXPECT_TRUE(o->standardChecked(StandardPart::Storeys));
    EXPECT_EQ(o->fields.perStorey, "200");
    EXPECT_EQ(o->fields.storeys, "3");
    EXPECT_TRUE(o->fields.standard[2]);
    // The project has not seen it.
    EXPECT_FLOAT_EQ(project.building.Bv_Floor(0), 100);
}

// ---- commit ----

TEST_F(Overview, RefusedCommitsWriteNothing) {
    struct Case {
        const char* what;
        std::function<void(KD7module&)> prepare;
        std::function<void(ConstructionOverview&)> edit;
        std::string message;
    } cases[] = {
        {"envelope area 0.1 m²",
         [](KD7module& p) {
             p.building.Bv_Roof(0) = 0.1f;
             for (int k = 0; k <= 3; ++k) p.building.Bv_Wall(k, 0) = 0;
         },
         [](ConstructionOverview&) {}, "<408>0.1m²\n<409>"},
        {"floor area 0", [](KD7module&) {}, [](ConstructionOverview& o) { o.fields.totyta = "0"; }, "<413>"},
        {"windows larger than their facade", [](KD7module& p) { p.building.Bv_Window(2, 0) = 60; },
         [](ConstructionOverview& o) { o.draft.building.Bv_Window(2, 0) = 1000; },
         "fasaden mot Väster (1000 m²) är större än fasaden (100 m²)"},
        {"windows and doors together larger than the facade", [](KD7module&) {},
         [](ConstructionOverview& o) {
             o.draft.building.Bv_Window(0, 0) = 80;
             o.draft.building.Bv_PortArea(0) = 30;
         },
         "fasaden mot Söder (110 m²)"},
        {"roof windows larger than the roof", [](KD7module&) {},
         [](ConstructionOverview& o) { o.draft.building.Bv_Roof(3) = 120; }, "Takfönstren (120 m²) är större än taket (100 m²)"},
        {"a negative floor area", [](KD7module&) {}, [](ConstructionOverview& o) { o.fields.totyta = "-600"; },
         "Total golvarea (A-Temp) [m²] måste vara större än 0."},
        {"a volume of 0", [](KD7module&) {}, [](ConstructionOverview& o) { o.fields.voltext = "0"; },
         "Inre volym [m³] måste vara större än 0."},
        {"negative reflection", [](KD7module&) {},
         [](ConstructionOverview& o) { o.draft.Kv_MarkReflektion = -0.1f; }, "<411>\n<412>"},
        {"a volume that is no number", [](KD7module&) {},
         [](ConstructionOverview& o) { o.fields.voltext = "12a"; }, "<8474>Inre volym [m³]: \"12a\""},
        {"an own mass no whole number of hours can hold", [](KD7module&) {},
         [](ConstructionOverview& o) {
             o.massClicked(3);
             o.fields.EValIM = "1e12";
         },
         "<8474>Eget värde [tim]: \"1e12\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ui.clear();
        project = Box();
        c.prepare(project);
        const KD7module before = project;
        auto o = open();
        o->fields.leaking = "0.35";  // a change that must not arrive
        o->fields.totyta = "200";    // nor this, nor its flow rescaling
        o->draft.building.Bv_Wall(0, 2) = 0.5f;
        c.edit(*o);
        ASSERT_FALSE(o->Commit(project));
        EXPECT_TRUE(project.building == before.building);
        EXPECT_FLOAT_EQ(project.climate.Kv_MarkReflektion, before.climate.Kv_MarkReflektion);
        ASSERT_FALSE(ui.messages().empty());
        EXPECT_NE(ui.messages().back().find(c.message), std::string::npos) << ui.messages().back();
        EXPECT_EQ(calculated, 0);
    }
}

// Openings larger than their facade are refused with a message that names
// the facade and both areas in the program's language, never as "negative".
TEST_F(Overview, OpeningsLargerThanTheirFacadeAreNamedInTheChosenLanguage) {
    for (const auto& [file, shown, facade] :
         {std::tuple{"english.cod", test::ShownLanguage::English, "North"},
          std::tuple{"svenska.cod", test::ShownLanguage::Swedish, "Norr"}}) {
        SCOPED_TRACE(file);
        ui.clear();
        ConstructionOverview o(project, ConstructionOverview::Services{ui, test::LanguageFile(file), {}, '.'});
        o.draft.building.Bv_Window(3, 0) = 1000;
        ASSERT_FALSE(o.Commit(project));
        ASSERT_EQ(ui.messages().size(), 1u);
        const std::string said = ui.messages()[0];
        EXPECT_NE(said.find(facade), std::string::npos) << said;
        EXPECT_NE(said.find("1000"), std::string::npos) << said;
        EXPECT_NE(said.find("100 m²"), std::string::npos) << said;
        EXPECT_EQ(said.find("negati"), std::string::npos) << said;
        EXPECT_EQ(test::ForeignWords(said, shown), std::vector<std::string>{}) << said;
        EXPECT_EQ(project.building.Bv_Window(3, 0), 0);
    }
}

// A box that is not a number is named as the window captions it, in the
// program's language.
TEST_F(Overview, ARefusedBoxIsNamedInTheChosenLanguage) {
    const struct {
        const char* file;
        test::ShownLanguage shown;
        const char* volume;
        const char* below;
    } languages[] = {{"english.cod", test::ShownLanguage::English, "Internal volume [m³]", "Number of storeys below ground"},
                     {"svenska.cod", test::ShownLanguage::Swedish, "Inre volym [m³]", "Antal våningsplan under mark [st]"}};
    for (const auto& l : languages) {
        SCOPED_TRACE(l.file);
        for (const bool volume : {true, false}) {
            ui.clear();
            ConstructionOverview o(project, ConstructionOverview::Services{ui, test::LanguageFile(l.file), {}, '.'});
            (volume ? o.fields.voltext : o.fields.storeysBelow) = "12a";
            ASSERT_FALSE(o.Commit(project));
            ASSERT_EQ(ui.messages().size(), 1u);
            const std::string said = ui.messages()[0];
            EXPECT_NE(said.find(std::string(volume ? l.volume : l.below) + ": \"12a\""), std::string::npos) << said;
            EXPECT_EQ(test::ForeignWords(said, l.shown), std::vector<std::string>{}) << said;
        }
    }
}

TEST_F(Overview, EnvelopeAreaJustAboveTheLimitIsAccepted) {
    project.building.Bv_Roof(0) = 0.11f;
    for (int k = 0; k <= 3; ++k) project.building.Bv_Wall(k, 0) = 0;
    auto o = open();
    EXPECT_TRUE(o->Commit(project));
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(calculated, 1);
}

// An envelope without heat loss (every U-value 0) is committed as typed:
// no mean U-value (W/m²·°C) or slab UA stands in for its UA (W/°C).
TEST_F(Overview, AnEnvelopeWithoutUaIsCommittedAsTyped) {
    BuildingInput& b = project.building;
    b.Bv_Roof(2) = 0;
    for (int k = 0; k <= 3; ++k) b.Bv_Wall(k, 2) = 0;
    b.Bv_Base(2) = 0.3f;
    auto o = open();
    EXPECT_DOUBLE_EQ(o->totals().ua(), 0);
    ASSERT_TRUE(o->Commit(project));
    EXPECT_TRUE(ui.messages().empty());
    EXPECT_FLOAT_EQ(project.building.Bv_Roof(2), 0);
    for (int k = 0; k <= 3; ++k) EXPECT_FLOAT_EQ(project.building.Bv_Wall(k, 2), 0) << k;
    EXPECT_FLOAT_EQ(project.building.Bv_Base(2), 0.3f);
    EXPECT_DOUBLE_EQ(FullTotals(project.building).ua(), 0);
    EXPECT_EQ(calculated, 1);
}

TEST_F(Overview, ANewFloorAreaRescalesOnlyFlowsEnteredPerBuilding) {
    VentilationState& v = project.ventilation;
    v.Bv_Systemval(1) = 4;
    v.Bv_Systemval(2) = 5;
    v.Bv_SupplyAirFlow_Max(1) = 2;
    v.Bv_SupplyAirFlow_Max(2) = 2;
    v.Bv_HygienFlow(1, 1) = 0.35f;
    v.Bv_HygienFlow(1, 2) = 0.35f;
    v.Bv_HygienFlow(2, 1) = 0.5f;
    v.Bv_HygienFlow(2, 2) = 0.5f;
    // Day type 1: maximum flow in l/s (3), hygiene day in 1/h (4), hygiene
    // night per m² (0). Day type 2: maximum per m² (2), natural-draught
    // hygiene day in l/s and night in cfm/ft² (11).
    v.Bl_FlowSortProject(1, 1) = 3;
    v.Bl_FlowSortProject(1, 3) = 4;
    v.Bl_FlowSortProject(1, 4) = 0;
    v.Bl_FlowSortProject(2, 1) = 2;
    v.Bl_FlowSortProject(2, 5) = 3;
    v.Bl_FlowSortProject(2, 6) = 11;
    const VentilationState before = v;
    {
        auto o = open();
        o->fields.totyta = "100.01";
        ASSERT_TRUE(o->Commit(project));
        EXPECT_FLOAT_EQ(project.building.Bv_Totalyta, 100);
        EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(1), 2);
    }
    auto o = open();
    o->fields.totyta = "200";
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Bv_Totalyta, 200);
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(1), 1);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(1, 1), 0.175f);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(1, 2), before.Bv_HygienFlow(1, 2));
    EXPECT_FLOAT_EQ(v.Bv_SupplyAirFlow_Max(2), 2);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(2, 1), 0.25f);
    EXPECT_FLOAT_EQ(v.Bv_HygienFlow(2, 2), 0.5f);
}

TEST_F(Overview, LeakageAboveItsTwentyKelvinFigureAsks) {
    {
        auto o = open();
        o->fields.leaking = "0.5";
        o->fields.leakfakt = "0.3";
        ui.scriptAnswer(AnswerNo);
        ASSERT_TRUE(o->Commit(project));
        EXPECT_FLOAT_EQ(project.building.Bv_Leaking2, 0.5f);
        EXPECT_FLOAT_EQ(project.building.Bv_Leakfakt, 0);
        ASSERT_FALSE(ui.said().empty());
        EXPECT_EQ(ui.said().back().kind, "ask");
        EXPECT_EQ(ui.said().back().text, "<388>\r\n<7543>");
    }
    auto o = open();
    o->fields.leaking = "0.3";
    o->fields.leakfakt = "0.6";
    ASSERT_TRUE(o->Commit(project));
    EXPECT_NEAR(project.building.Bv_Leakfakt, 100 / std::sqrt(20.0), 1e-4);
}

TEST_F(Overview, CommitWritesTheDraftAndTheFields) {
    project.envelope.Omgivning.ByggnadsVinkel = 320;
    project.building.Pl_stdkomp(2) = 1;
    auto o = open();
    EXPECT_EQ(o->fields.vink, "-40");
    // A part editor changed the draft: it arrives with OK.
    o->draft.building.Bv_Wall(1, 2) = 0.15f;
    o->draft.MyUm.SetPoint_Bridge_Nr(1);
    o->draft.MyUm.SetPoint_Bridge_Uvalue(1, 0.7f);
    o->fields.standard[0] = true;
    o->fields.standard[2] = false;
    o->fields.vink = "10";
    o->fields.voltext = "300";
    ASSERT_TRUE(o->Commit(project));
    EXPECT_FLOAT_EQ(project.building.Bv_Wall(1, 2), 0.15f);
    EXPECT_FLOAT_EQ(project.envelope.MyUm.Point_Bridge_Uvalue(1), 0.7f);
    EXPECT_FLOAT_EQ(project.envelope.Omgivning.ByggnadsVinkel, 10);
    EXPECT_FLOAT_EQ(project.building.Bv_VOLYM, 300);
    EXPECT_EQ(project.building.Pl_stdkomp(0), 1);
    EXPECT_EQ(project.building.Pl_stdkomp(2), 1);  // the storeys' flag stays as stored
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(calculated, 1);
}

TEST_F(Overview, DroppingThePresenterLeavesTheProject) {
    const KD7module before = project;
    {
        auto o = open();
        o->draft.building.Bv_Wall(0, 0) = 1;
        o->draft.MyUm.SetPoint_Bridge_Nr(2);
        o->draft.BuildingShield = BuildingSheild_Class{};
        o->fields.totyta = "5";
    }
    EXPECT_TRUE(project.building == before.building);
    EXPECT_EQ(project.envelope.MyUm.Point_Bridge_Nr(), before.envelope.MyUm.Point_Bridge_Nr());
    EXPECT_EQ(changed + calculated, 0);
}

}  // namespace
}  // namespace kd7
