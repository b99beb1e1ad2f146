// Measures applied to a project state: each case on a small fixture building
// with the new values worked out by hand.
#include "analysis/MeasureApply.h"
#include "analysis/MeasureVariants.h"
#include "session/VariantRuns.h"
#include "files/FileMessages.h"
#include "files/SystemFile.h"
#include "platform/AtomicFile.h"
#include "platform/UserDialogs.h"
#include "settings/schedules/ShemaGrupp.h"
#include "simulation/project/KD7module.h"
#include "LanguageFiles.h"
#include "LanguageWords.h"
#include "QuietSession.h"
#include "TempDir.h"
#include "WordedFaults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

// Four facades of 100 m² wall (20 m² windows) at U 0.5, roof 200 m² at U 0.5,
// slab 200 m² at U 0.3, leakage 0.5 / 0.8 with its temperature factor, doors U 2.
std::unique_ptr<KD7module> Fixture() {
    auto p = std::make_unique<KD7module>();
    BuildingInput& b = p->building;
    for (int k = 0; k <= 3; ++k) {
        b.Bv_Wall(k, 0) = 100;
        b.Bv_Wall(k, 2) = 0.5f;
        b.Bv_Window(k, 0) = 20;
        b.Bv_Window(k, 1) = 0.6f;
        b.Bv_Window(k, 2) = 2.0f;
        b.Bv_Window(k, 3) = 80;
        b.Bv_PortUVal(k) = 2;
    }
    b.Bv_Roof(0) = 200;
    b.Bv_Roof(2) = 0.5f;
    b.Bv_Base(0) = 200;
    b.Bv_Base(2) = 0.3f;
    b.Bv_Leaking = 0.5f;
    b.Bv_Leaking2 = 0.8f;
    b.Bv_Leakfakt = static_cast<float>((b.Bv_Leaking2 / b.Bv_Leaking - 1) / std::sqrt(20.0) * 100);
    b.Bv_Totalyta = 400;
    return p;
}

struct Case {
    const char* what;
    int typ, sub;
    std::vector<std::string> data;
    std::function<void(TotalAnalysÅtgärdClass&)> shares;  // none: every share 1
    std::function<void(const BuildingInput& before, const BuildingInput& after)> check;
};

void Apply(const Case& c, KD7module& p, MeasureRunState& run, TotalAnalysClass& a) {
    a.SetAntalÅtgärder(1);
    TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
    m.typ = static_cast<std::int16_t>(c.typ);
    m.UnderTyp = static_cast<std::int16_t>(c.sub);
    for (std::size_t k = 0; k < c.data.size(); ++k) m.Data(static_cast<int>(k) + 1) = c.data[k];
    if (c.shares) c.shares(m);
    SetTotalAnalysFaktorer(a, 1, {p}, run);
}

TEST(MeasureApply, EnvelopeMeasuresAsByHand) {
    const auto southOnly = [](TotalAnalysÅtgärdClass& m) {
        for (int d = 2; d <= 4; ++d) m.SetFasad(d, 0);
        m.ROOF = 0;
    };
    const std::vector<Case> cases = {
        {"roof factor 0.5 on the whole roof", 4, 1, {"0.5"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) { EXPECT_FLOAT_EQ(b.Bv_Roof(2), 0.25f); }},
        {"roof factor with Andel 0", 4, 1, {"0.5"}, [](TotalAnalysÅtgärdClass& m) { m.Andel = 0; },
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
        {"roof layer with Andel 0", 4, 2, {"0.2"}, [](TotalAnalysÅtgärdClass& m) { m.Andel = 0; },
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
        {"roof 100 mm mineral wool", 4, 5, {"100"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) { EXPECT_NEAR(b.Bv_Roof(2), 1 / (2 + 2.7027), 1e-4); }},
        {"roof 0 mm changes nothing", 4, 5, {"0"}, nullptr,
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
        {"roof new U 0 keeps 1E-10", 4, 3, {"0"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) { EXPECT_FLOAT_EQ(b.Bv_Roof(2), 1e-10f); }},
        {"roof layer of U 0 changes nothing", 4, 2, {"0"}, nullptr,
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
        {"slab 25 per cent better, comma decimal", 5, 4, {"12,5"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) { EXPECT_FLOAT_EQ(b.Bv_Base(2), 0.3f * 0.875f); }},
        {"sealing factor 1.5 is 1", 16, 1, {"1.5"}, nullptr,
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
        {"sealing factor -1 is 0", 16, 1, {"-1"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_EQ(b.Bv_Leaking, 0.0f);
             EXPECT_EQ(b.Bv_Leaking2, 0.0f);
         }},
        {"sealing by more than the leakage", 16, 2, {"3"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.0f);
             EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.3f);
         }},
        {"new leakages set the temperature factor", 16, 3, {"0.4", "0.6"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.4f);
             EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.6f);
             EXPECT_NEAR(b.Bv_Leakfakt, 50 / std::sqrt(20.0), 1e-4);
         }},
        {"sealing 40 per cent", 16, 4, {"40"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_Leaking, 0.3f);
             EXPECT_FLOAT_EQ(b.Bv_Leaking2, 0.48f);
         }},
        {"facade factor 0.5 on the south only", 2, 1, {"0.5", "0"},
         [](TotalAnalysÅtgärdClass& m) {
             for (int d = 2; d <= 4; ++d) m.SetFasad(d, 0);
         },
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_Wall(0, 2), 0.25f);
             for (int k = 1; k <= 3; ++k) EXPECT_FLOAT_EQ(b.Bv_Wall(k, 2), 0.5f);
             EXPECT_EQ(b.Bl_Wall(0), 4);
         }},
        {"facade new U 0.2 on half of every facade", 2, 3, {"0.2", "0"},
         [](TotalAnalysÅtgärdClass& m) {
             for (int d = 1; d <= 4; ++d) m.SetFasad(d, 0.5f);
         },
         [](const BuildingInput&, const BuildingInput& b) {
             for (int k = 0; k <= 3; ++k) EXPECT_FLOAT_EQ(b.Bv_Wall(k, 2), 0.35f);
         }},
        {"facade 25 per cent better", 2, 4, {"25", "0"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             for (int k = 0; k <= 3; ++k) EXPECT_FLOAT_EQ(b.Bv_Wall(k, 2), 0.375f);
         }},
        {"facade mineral wool 100 mm", 2, 5, {"100", "0"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) { EXPECT_NEAR(b.Bv_Wall(2, 2), 0.2126, 1e-4); }},
        {"facade new U with 10 % sealing, once", 2, 3, {"0.2", "10"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             // Each facade is 100 of 600.00001 m² of envelope: four times 1 - 10 % / 6.
             const double f = std::pow(1 - 0.1 * 100 / 600.00001, 4);
             EXPECT_NEAR(b.Bv_Leaking, 0.5 * f, 1e-6);
             EXPECT_NEAR(b.Bv_Leaking2, 0.8 * f, 1e-6);
             EXPECT_NEAR(b.Bv_Leakfakt, (0.8 / 0.5 - 1) / std::sqrt(20.0) * 100, 1e-3);
         }},
        {"windows replaced on the facades, not the roof", 3, 1, {"0.3", "1.0", "70"},
         [](TotalAnalysÅtgärdClass& m) { m.ROOF = 0; },
         [](const BuildingInput& o, const BuildingInput& b) {
             for (int k = 0; k <= 3; ++k) {
                 EXPECT_FLOAT_EQ(b.Bv_Window(k, 1), 0.3f);
                 EXPECT_FLOAT_EQ(b.Bv_Window(k, 2), 1.0f);
                 EXPECT_FLOAT_EQ(b.Bv_Window(k, 3), 70.0f);
                 EXPECT_EQ(b.Bv_Window(k, 0), o.Bv_Window(k, 0));
             }
             EXPECT_EQ(b.Bv_Roof(6), o.Bv_Roof(6));
         }},
        {"doors U 1.2 on east and north", 17, 1, {"1.2"},
         [](TotalAnalysÅtgärdClass& m) {
             m.SetFasad(1, 0);
             m.SetFasad(3, 0);
         },
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_PortUVal(0), 2.0f);
             EXPECT_FLOAT_EQ(b.Bv_PortUVal(1), 1.2f);
             EXPECT_FLOAT_EQ(b.Bv_PortUVal(2), 2.0f);
             EXPECT_FLOAT_EQ(b.Bv_PortUVal(3), 1.2f);
         }},
        {"shading factor 0.5 on the south only", 12, 1, {"0.5", "0.5", "0", "0"},
         southOnly,
         [](const BuildingInput& o, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(1, 0), 0.5f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(1, 0), 0.5f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(1, 1), 1.0f);
             for (int d : {0, 2, 3, 4}) EXPECT_EQ(b.Bv_ShadeFaktorDir(d, 0), o.Bv_ShadeFaktorDir(d, 0)) << d;
         }},
        {"shading given outright on the south: both ends and their temperatures", 12, 3,
         {"0.2", "0.3", "0.4", "0.5", "12", "18"},
         southOnly,
         [](const BuildingInput& o, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(1, 0), 0.2f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(1, 0), 0.3f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(1, 1), 0.4f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(1, 1), 0.5f);
             EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(1, 0), 12);
             EXPECT_FLOAT_EQ(b.Bv_ShadeOnTemp(1, 1), 18);
             for (int d : {0, 2, 3, 4}) {
                 EXPECT_EQ(b.Bv_ShadeFaktorDir(d, 1), o.Bv_ShadeFaktorDir(d, 1)) << d;
                 EXPECT_EQ(b.Bv_ShadeOnTemp(d, 0), o.Bv_ShadeOnTemp(d, 0)) << d;
             }
             // The windows themselves stay as they were.
             for (int k = 0; k <= 3; ++k)
                 for (int j = 0; j <= 3; ++j) EXPECT_EQ(b.Bv_Window(k, j), o.Bv_Window(k, j)) << k << j;
         }},
        {"shading 40 per cent better on the roof windows only", 12, 4, {"40", "40", "40", "40"},
         [](TotalAnalysÅtgärdClass& m) {
             for (int d = 1; d <= 4; ++d) m.SetFasad(d, 0);
         },
         [](const BuildingInput& o, const BuildingInput& b) {
             // The roof's share: 1 · 0.6 of each factor at both ends.
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDir(0, 0), 0.6f * o.Bv_ShadeFaktorDir(0, 0));
             EXPECT_FLOAT_EQ(b.Bv_ShadeFaktorDiff(0, 1), 0.6f * o.Bv_ShadeFaktorDiff(0, 1));
             for (int d = 1; d <= 4; ++d) EXPECT_EQ(b.Bv_ShadeFaktorDir(d, 0), o.Bv_ShadeFaktorDir(d, 0)) << d;
         }},
        {"a factor beyond the Single's range", 4, 1, {"1e39"}, nullptr,
         [](const BuildingInput&, const BuildingInput& b) {
             EXPECT_FLOAT_EQ(b.Bv_Roof(2), 0.5f * std::numeric_limits<float>::max());
         }},
        {"manual and type 13 change nothing", 13, 1, {"5"}, nullptr,
         [](const BuildingInput& o, const BuildingInput& b) { EXPECT_EQ(b, o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = Fixture();
        const BuildingInput before = p->building;
        MeasureRunState run;
        TotalAnalysClass a;
        Apply(c, *p, run, a);
        EXPECT_TRUE(run.notices.empty()) << run.notices.front();
        c.check(before, p->building);
    }
}

// A window sub-type without handling is told and only marks the window
// classes; doors with 0 rewrite their first field; a roof measure applied
// twice is applied twice.
TEST(MeasureApply, NoticesRewritesAndRepeats) {
    {
        auto p = Fixture();
        const BuildingInput before = p->building;
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", 3, 2, {"0.3", "1", "70"}, nullptr, {}}, *p, run, a);
        ASSERT_EQ(run.notices.size(), 1u);
        EXPECT_EQ(run.notices[0], "Kan inte tolka. undetyp nr 2 ej implementerad!");
        BuildingInput expected = before;
        for (int j = 0; j <= 2; ++j) expected.Bl_Window(j) = 4;
        EXPECT_EQ(p->building, expected);
    }
    {
        auto p = Fixture();
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", 17, 1, {"0,0"}, nullptr, {}}, *p, run, a);
        EXPECT_EQ(a.Åtgärd(1).Data(1), "0");
        EXPECT_EQ(p->building.Bv_PortUVal(2), 0.0f);
    }
    {
        auto p = Fixture();
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", 4, 1, {"0.8"}, nullptr, {}}, *p, run, a);
        SetTotalAnalysFaktorer(a, 1, {*p}, run);
        EXPECT_FLOAT_EQ(p->building.Bv_Roof(2), 0.5f * 0.64f);
    }
}

// A type or sub-type without handling is no candidate of the run and its
// record stays; a slab layer of U 0 is a failure of the run, told with the
// measure's number, and stops the run when the analysis says so.
TEST(MeasureApply, WhatCannotBeAppliedIsLeftOutAndTold) {
    for (const auto& [typ, sub] : std::vector<std::pair<int, int>>{{20, 1}, {4, 6}, {17, 2}, {10, 3}, {0, 0}}) {
        auto p = Fixture();
        const BuildingInput before = p->building;
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", typ, sub, {"1"}, nullptr, {}}, *p, run, a);
        EXPECT_EQ(run.KandidatTillåten[1], 0) << typ << ":" << sub;
        EXPECT_NE(run.FelText[1].find("Denna finns ej implementerad"), std::string::npos);
        EXPECT_EQ(a.Åtgärd(1).typ, typ);
        EXPECT_EQ(a.Åtgärd(1).UnderTyp, sub);
        EXPECT_EQ(p->building, before);
    }
    auto p = Fixture();
    MeasureRunState run;
    TotalAnalysClass a;
    a.ExitIfError_Auto = 1;
    Apply({"", 5, 2, {"0"}, nullptr, {}}, *p, run, a);
    ASSERT_EQ(run.notices.size(), 1u);
    EXPECT_EQ(run.notices[0].rfind("Åtgärd nr 1:", 0), 0u) << run.notices[0];
    EXPECT_TRUE(run.Pl_TotalAnalysAvbryt);
    EXPECT_FLOAT_EQ(p->building.Bv_Base(2), 0.3f);
}

// A slab's factor, layer and per cent that are no number (an empty field
// too) fail the measure with its number and leave the U-value; a number
// with blanks around it or either decimal sign is read.
TEST(MeasureApply, ASlabFieldThatIsNoNumberFailsAndChangesNothing) {
    for (int sub : {1, 2, 4})
        for (const char* text : {"", "abc", "0.5 m", "   ", "1..2"}) {
            SCOPED_TRACE(std::to_string(sub) + ":'" + text + "'");
            auto p = Fixture();
            const BuildingInput before = p->building;
            MeasureRunState run;
            TotalAnalysClass a;
            Apply({"", 5, sub, {text}, nullptr, {}}, *p, run, a);
            ASSERT_EQ(run.notices.size(), 1u);
            EXPECT_EQ(run.notices[0], std::string("Åtgärd nr 1:Type mismatch: '") + text + "' is not a number");
            EXPECT_EQ(p->building, before);
        }
    const struct {
        int sub;
        const char* text;
        float u;
    } read[] = {
        {1, " 0,5 ", 0.15f},                // 0.3 * 0.5
        {2, "0.2", 1 / (1 / 0.3f + 5)},     // a layer of U 0.2 adds R 5
        {4, "+40", 0.18f},                  // 0.3 * 0.6
        {1, "5E-1", 0.15f},
    };
    for (const auto& c : read) {
        SCOPED_TRACE(c.text);
        auto p = Fixture();
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", 5, c.sub, {c.text}, nullptr, {}}, *p, run, a);
        EXPECT_TRUE(run.notices.empty());
        EXPECT_FLOAT_EQ(p->building.Bv_Base(2), c.u);
    }
}

// A use measure that leaves the workday and the weekend apart keeps the
// building's loads apart by day type, so the calculation has a weekend of
// its own; until then the weekend was the workday, and that is where it
// starts from. Summer and winter apart, or equal day types, keep one day.
TEST(MeasureApply, AUseMeasureThatTreatsTheDayTypesApartKeepsThemApart) {
    const auto workdayOnly = [](TotalAnalysÅtgärdClass& m) { m.WorkDayAction = 1; };
    // `seasons`: the summer and winter values differ, so the load is marked as
    // differing over the year; `apart`: workday and weekend differ.
    const struct {
        const char* what;
        std::vector<std::string> data;  // D1..D10 of a lighting value measure (sub-type 2)
        std::function<void(TotalAnalysÅtgärdClass&)> more;
        bool apart, seasons;
        float workday, weekend;  // the day-part, summer value afterwards
    } cases[] = {
        {"workday 5, weekend 8", {"5", "5", "8", "8", "0", "0", "0", "0", "1", "0"}, nullptr, true, false, 5, 8},
        {"the same on both day types", {"5", "5", "5", "5", "0", "0", "0", "0", "1", "0"}, nullptr, false, false, 5, 5},
        {"eight values, only the winter nights differ",
         {"5", "5", "5", "5", "5", "6", "5", "7", "0", "1"}, nullptr, true, true, 5, 5},
        {"eight values, the same on both day types",
         {"5", "5", "5", "5", "6", "7", "6", "7", "0", "1"}, nullptr, false, true, 5, 5},
        {"eight values, the weekend differs but not the seasons",
         {"5", "5", "8", "8", "5", "5", "8", "8", "0", "1"}, nullptr, true, false, 5, 8},
        {"eight values, all the same", {"5", "5", "5", "5", "5", "5", "5", "5", "0", "1"}, nullptr, false, false, 5, 5},
        {"summer 5, winter 8", {"5", "5", "8", "8", "0", "0", "0", "0", "0", "0"}, nullptr, false, true, 5, 5},
        {"on workdays only", {"5", "5", "5", "5", "0", "0", "0", "0", "1", "0"}, workdayOnly, true, false, 5, 10},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = Fixture();
        LoadState& l = p->loads;
        l.Ll_Max_rumstyper = 1;
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 2; ++k) {
                l.Lv_Load(1, 1, d, k, 1) = 10;  // lighting
                l.Lv_Load(1, 3, d, k, 1) = 3;
                l.Lv_Load(1, -1, d, k, 1) = 2;
                // Weekend values the calculation never used: one day served the week.
                l.Lv_Load(2, 1, d, k, 1) = 99;
                l.Lv_Load(2, 3, d, k, 1) = 99;
                l.Lv_Load(2, -1, d, k, 1) = 99;
            }
        MeasureRunState run;
        TotalAnalysClass a;
        ShemaGrupp schedules;
        a.SetAntalÅtgärder(1);
        TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
        m.typ = 7;
        m.UnderTyp = 2;
        for (std::size_t k = 0; k < c.data.size(); ++k) m.Data(static_cast<int>(k) + 1) = c.data[k];
        if (c.more) c.more(m);
        SetTotalAnalysFaktorer(a, 1, {*p, &schedules}, run);
        EXPECT_TRUE(run.notices.empty());
        EXPECT_EQ(l.Pl_SplitLoads, c.apart ? 1 : 0);
        EXPECT_EQ(l.Ll_TwoUserDays, c.apart ? 1 : 0);
        EXPECT_FLOAT_EQ(l.Lv_Load(1, 1, 1, 1, 1), c.workday);
        for (int u = 1; u <= 2; ++u) EXPECT_EQ(l.LI_Different_in_Year(u, 1, 1), c.seasons ? 1 : 0) << u;
        if (!c.apart) continue;
        EXPECT_FLOAT_EQ(l.Lv_Load(2, 1, 1, 1, 1), c.weekend);
        EXPECT_FLOAT_EQ(l.Lv_Load(2, 3, 2, 2, 1), 3.0f);
        EXPECT_FLOAT_EQ(l.Lv_Load(2, -1, 2, 2, 1), 2.0f);
    }
}

// With the climate-control system kept apart by day type the weekend was
// calculated: only the plain loads the calculation copied from the workday
// are copied, the weekend's other values and its own schedules' loads stay,
// and the workday's schedules drive the weekend as they did; a measure on a
// building already kept apart copies nothing.
TEST(MeasureApply, KeepingTheDayTypesApartStartsFromTheWeekendAsCalculated) {
    for (const bool alreadyApart : {false, true}) {
        SCOPED_TRACE(alreadyApart);
        auto p = Fixture();
        p->ventilation.HVACDAY = 1;
        LoadState& l = p->loads;
        l.Pl_SplitLoads = alreadyApart ? 1 : 0;
        l.Ll_Max_rumstyper = 1;
        for (int d = 1; d <= 2; ++d)
            for (int k = 1; k <= 2; ++k) {
                l.Lv_Load(1, 1, d, k, 1) = 10;
                l.Lv_Load(1, 3, d, k, 1) = 3;
                l.Lv_Load(1, -1, d, k, 1) = 2;
                l.Lv_Load(2, 1, d, k, 1) = 7;
                l.Lv_Load(2, 3, d, k, 1) = 4;
                l.Lv_Load(2, -1, d, k, 1) = 6;
            }
        ShemaGrupp schedules;
        ScriptedUserDialogs ui;
        ShemaGruppMessages msg{ui, {}};
        Shema persons;
        persons.Namn = "Kontor";
        schedules.Tilldela_PShema(1, 2, 1, 1, persons, msg);
        MeasureRunState run;
        TotalAnalysClass a;
        a.SetAntalÅtgärder(1);
        TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
        m.typ = 7;
        m.UnderTyp = 1;
        for (const auto& [k, v] : std::vector<std::pair<int, const char*>>{{1, "0.5"}, {2, "0.5"}, {3, "1"}, {4, "1"}, {9, "1"}})
            m.Data(k) = v;
        SetTotalAnalysFaktorer(a, 1, {*p, &schedules}, run);
        EXPECT_EQ(l.Pl_SplitLoads, 1);
        EXPECT_FLOAT_EQ(l.Lv_Load(1, 1, 1, 1, 1), 5.0f);
        EXPECT_FLOAT_EQ(l.Lv_Load(2, 1, 1, 1, 1), alreadyApart ? 7.0f : 10.0f);
        EXPECT_FLOAT_EQ(l.Lv_Load(2, 3, 1, 1, 1), alreadyApart ? 4.0f : 3.0f);
        EXPECT_FLOAT_EQ(l.Lv_Load(2, -1, 1, 1, 1), 6.0f);
        const Shema* weekend = schedules.FindShema(2, 2, 1, 1);
        if (alreadyApart) {
            EXPECT_EQ(weekend, nullptr);
        } else {
            ASSERT_NE(weekend, nullptr);
            EXPECT_EQ(weekend->Namn, "Kontor");
        }
    }
}

TEST(MeasureApply, SystemAndUseMeasuresAsByHand) {
    auto setUp = [] {
        auto p = Fixture();
        VentilationState& v = p->ventilation;
        for (int u = 1; u <= 2; ++u) {
            v.Bv_Fantal(u) = 2.0f;
            v.Bv_Verkningsgrad(u) = 50;
        }
        p->loads.Ll_Max_rumstyper = 1;
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) {
                    p->loads.Lv_Load(u, 1, d, k, 1) = 10;  // lighting
                    p->loads.Lv_Load(u, 3, d, k, 1) = 4;   // appliances
                }
        p->loads.QVV.Ene(1) = 10;
        p->loads.QVV.Ene(2) = 15;
        return p;
    };
    auto run1 = [](KD7module& p, int typ, int sub, std::vector<std::string> data,
                   std::function<void(TotalAnalysÅtgärdClass&)> more = nullptr) {
        MeasureRunState run;
        TotalAnalysClass a;
        Apply({"", typ, sub, std::move(data), std::move(more), {}}, p, run, a);
        EXPECT_TRUE(run.notices.empty());
    };
    {
        auto p = setUp();
        run1(*p, 6, 2, {"80", "*"});
        EXPECT_EQ(p->ventilation.Bv_Verkningsgrad(1), 80);
        EXPECT_EQ(p->ventilation.Bv_Verkningsgrad(2), 80);
        EXPECT_EQ(p->ventilation.Bv_Fantal(1), 2.0f);
        run1(*p, 6, 2, {"80", "250"});
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Fantal(2), 4.0f);
        run1(*p, 6, 2, {"80", "-150"});
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Fantal(1), 0.0f);
    }
    {
        auto p = setUp();
        run1(*p, 6, 4, {"5"});
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Fantal(1), 1e-5f);
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Fantal(2), 1e-5f);
    }
    {
        auto p = setUp();
        run1(*p, 7, 1, {"0.8", "0.8", "0.8", "0.8", "0", "0", "0", "0", "0", "0"});
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) {
                    EXPECT_FLOAT_EQ(p->loads.Lv_Load(u, 1, d, k, 1), 8.0f);
                    EXPECT_FLOAT_EQ(p->loads.Lv_Load(u, 3, d, k, 1), 4.0f);
                }
    }
    {
        // Two room types: a measure on every room acts on both, whatever its
        // (unused) room shares; one limited to room types acts by its shares.
        auto p = setUp();
        p->loads.Ll_Max_rumstyper = 2;
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) p->loads.Lv_Load(u, 1, d, k, 2) = 20;
        run1(*p, 7, 4, {"50", "50", "50", "50"});
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(1, 1, 1, 1, 1), 5.0f);
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(2, 1, 2, 2, 2), 10.0f);
        run1(*p, 7, 4, {"50", "50", "50", "50"}, [](TotalAnalysÅtgärdClass& m) {
            m.PartOfRoom = 1;
            m.RumVal(2) = 0.5f;
        });
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(1, 1, 1, 1, 1), 5.0f);
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(1, 1, 1, 1, 2), 7.5f);
    }
    {
        // Workday and weekend restrictions together: the weekend.
        auto p = setUp();
        run1(*p, 9, 2, {"1", "1", "1", "1"}, [](TotalAnalysÅtgärdClass& m) {
            m.WorkDayAction = 1;
            m.WeekEndAction = 1;
        });
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(1, 3, 1, 1, 1), 4.0f);
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(2, 3, 1, 1, 1), 1.0f);
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(2, 3, 2, 2, 1), 1.0f);
    }
    {
        auto p = setUp();
        run1(*p, 9, 3, {"6", "6", "6", "6"});
        EXPECT_FLOAT_EQ(p->loads.Lv_Load(1, 3, 1, 1, 1), 0.0f);
    }
    {
        // 30 000 kWh removed from 400 m² is 75 kWh/m², more than the 25 there are.
        auto p = setUp();
        run1(*p, 11, 2, {"30"});
        EXPECT_EQ(p->loads.QVV.Ene(1), 0.0f);
        EXPECT_EQ(p->loads.QVV.Ene(2), 0.0f);
        EXPECT_EQ(p->loads.QVV.Ene(0), 0.0f);
        auto q = setUp();
        run1(*q, 11, 4, {"20"});
        EXPECT_FLOAT_EQ(q->loads.QVV.Ene(0), 20.0f);
    }
    {
        auto p = setUp();
        for (int e = 0; e <= 31; ++e) p->ventilation.ExtraLossFlat(e) = static_cast<float>(e);
        const auto before = p->ventilation;
        std::vector<std::string> data(16, "-9999");
        data.push_back("1");
        data.push_back("0");
        run1(*p, 14, 0, data);
        for (int e = 0; e <= 31; ++e) EXPECT_EQ(p->ventilation.ExtraLossFlat(e), before.ExtraLossFlat(e));
        EXPECT_EQ(p->ventilation.Ll_ExtraLossOn, 1);
        EXPECT_EQ(p->ventilation.Ll_ExtraLossDaySplit, 1);
    }
    {
        // Indoor temperature not kept apart: the weekend follows the changed workday.
        auto p = setUp();
        p->ventilation.Lv_BörTemp(1, 1) = 20;
        p->ventilation.Lv_BörTemp(2, 1) = 16;
        run1(*p, 10, 1, {"0", "0", "1", "5", "0", "0", "0"});
        EXPECT_EQ(p->ventilation.Lv_BörTemp(1, 1), 21);
        EXPECT_EQ(p->ventilation.Lv_BörTemp(2, 1), 21);
    }
}

// A heating-system measure whose file is missing is no candidate, with the
// file named; a part measure without a file name warns once per measure.
TEST(MeasureApply, HeatingSystemFilesThatAreMissing) {
    auto p = Fixture();
    MeasureRunState run;
    TotalAnalysClass a;
    Apply({"", 8, 1, {"/nonexistent/heat.kdh", "0", "0", "0", "1", "1"}, nullptr, {}}, *p, run, a);
    EXPECT_EQ(run.KandidatTillåten[1], 0);
    EXPECT_EQ(run.FelText[1], "Kan inte hitta filen '/nonexistent/heat.kdh'");
    MeasureRunState run2;
    Apply({"", 8, 4, {"", "0", "0", "0", "1", "1"}, nullptr, {}}, *p, run2, a);
    SetTotalAnalysFaktorer(a, 1, {*p}, run2);
    EXPECT_EQ(run2.notices.size(), 1u);
}

// System files named by a measure, written by the program's own writers:
// read whole into the copy when the measure is applied and never written;
// a cut file or one that is no regular file leaves the measure no candidate
// with its text, and the copy as it was.
// A file that is no climate-control system file takes the measure out of
// the run; what the run says of it is in the run's language.
TEST(MeasureApply, AnUnreadableSystemFileIsToldInTheRunsLanguage) {
    test::TempDir tmp;
    const fs::path bad = tmp.path() / "bad.kds";
    WriteFileAtomic(bad, Bytes{1, 0, 0, 0});
    const struct {
        const char* name;
        const char* cod;
        test::ShownLanguage shown;
        const char* expected;
    } languages[] = {{"English", "english.cod", test::ShownLanguage::English, "Not a readable file!"},
                     {"Swedish", "svenska.cod", test::ShownLanguage::Swedish, "Ej tolkbar fil!"}};
    for (const auto& l : languages) {
        auto p = Fixture();
        const VentilationState before = p->ventilation;
        TotalAnalysClass a;
        a.SetAntalÅtgärder(1);
        a.Åtgärd(1).typ = 6;
        a.Åtgärd(1).UnderTyp = 1;
        a.Åtgärd(1).Data(1) = bad.string();
        ShemaGrupp own;
        MeasureRunState run;
        SetTotalAnalysFaktorer(a, 1, {*p, &own, nullptr, test::LanguageFile(l.cod)}, run);
        EXPECT_EQ(run.KandidatTillåten[1], 0) << l.name;
        const std::string& said = run.FelText[1];
        EXPECT_NE(said.find(l.expected), std::string::npos) << l.name << ": " << said;
        EXPECT_TRUE(test::ForeignWords(said, l.shown).empty()) << l.name << ": " << said;
        EXPECT_TRUE(p->ventilation == before) << l.name;
    }
}

// Every notice and reason a measure gives is said in the run's language.
TEST(MeasureApply, NoticesAndReasonsAreInTheRunsLanguage) {
    test::TempDir tmp;
    const std::string unit = (tmp.path() / "unit.kdh").string();
    WriteFileAtomic(unit, Bytes{1, 2, 3});  // a file is there; the place refuses it first
    const std::string nowhere = (tmp.path() / "nowhere").string();
    struct Case {
        const char* what;
        int typ, sub;
        std::vector<std::string> data;
        const char* english;
        const char* swedish;
    } const cases[] = {
        {"no climate-control system file (the name on a line of its own)", 6, 1, {nowhere + ".kds"},
         "Cannot find the file of the climate-control system\n", "Kan ej hitta filen till Klimathållningssystem\n"},
        {"an air flow on a system without one", 6, 3, {"1.5"}, "The air flow cannot be set on this system!",
         "Kan ej ställa in flöde på detta system!"},
        {"a facade sub-type without handling", 2, 6, {"1"}, "Cannot interpret. Sub-type no. 6 is not implemented!",
         "Kan inte tolka. undetyp nr 6 ej implementerad!"},
        {"a type without handling", 4, 9, {"1"}, "Measure no. 1 is given as type no. 4 with sub-class no. 9",
         "För åtgärd nr 1 är angiven som typ nr 4 med under klass nr 9"},
        {"no heating-system file", 8, 1, {nowhere + ".kdh", "0", "0", "0", "1", "1"}, "Cannot find the file '",
         "Kan inte hitta filen '"},
        {"a unit without a file name", 8, 2, {"", "0", "0", "0", "1", "1"},
         "INPUT ERROR: Measure no. 1: No input file is given for the unit!",
         "FEL I INDATA: Åtgärd nr 1: Ingen information om indatafil för enhet!"},
        {"a unit to remove at no place", 8, 3, {"", "0", "0", "0", "0", "0"},
         "Measure no. 1: Place 0 of the unit to remove is not valid!",
         "Åtgärd nr 1: Plats 0 för enhet som ska tas bort är ej giltig!"},
        {"a unit file that is not there", 8, 4, {nowhere + ".kdh", "0", "0", "0", "1", "1"},
         "Measure no. 1: Cannot find the input file:", "Åtgärd nr 1: Hittar inte indatafilen:"},
        {"a unit to add at place 0", 8, 4, {unit, "0", "0", "0", "0", "0"}, "Measure no. 1: The place must be above zero!",
         "Åtgärd nr 1: Plats ska vara större än noll!"},
        {"a place beyond a whole number", 8, 2, {"", "0", "0", "0", "99999", "1"}, "Measure no. 1:Overflow",
         "Åtgärd nr 1:Talet är för stort för sin plats"},
        {"a slab layer of U 0", 5, 2, {"0"}, "Measure no. 1:Division by zero", "Åtgärd nr 1:Division med noll"},
        {"a slab factor that is no number", 5, 1, {"x"}, "Measure no. 1:Type mismatch: 'x' is not a number",
         "Åtgärd nr 1:Typfel: 'x' är inget tal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto say = [&](const Texts& t) {
            auto p = Fixture();
            p->ventilation.Bv_Systemval(1) = p->ventilation.Bv_Systemval(2) = 5;
            TotalAnalysClass a;
            a.SetAntalÅtgärder(1);
            TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
            m.typ = static_cast<std::int16_t>(c.typ);
            m.UnderTyp = static_cast<std::int16_t>(c.sub);
            for (std::size_t k = 0; k < c.data.size(); ++k) m.Data(static_cast<int>(k) + 1) = c.data[k];
            ShemaGrupp own;
            MeasureRunState run;
            SetTotalAnalysFaktorer(a, 1, {*p, &own, nullptr, t}, run);
            std::string all = run.FelText[1];
            for (const std::string& n : run.notices) all += "\n" + n;
            return all;
        };
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish);
    }
}

// What the readers of a measure's files say of a damaged file or of one too
// large to read, and what the schedule group says while a system file is
// read into it, is in the run's language: the measure is then no candidate
// or its notice holds the group's words (a group with no free slot for the
// file's schedules).
TEST(MeasureApply, TheReadersOwnMessagesAreInTheRunsLanguage) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    ShemaGrupp withSchedules;
    withSchedules.Exist = true;
    const Bytes system = WriteSystemFile(*Fixture(), withSchedules);
    Primärenergi set;
    const Bytes heating = WriteHeatSystemFile(set, ui);
    const Bytes part = WriteHeatPartFile(PrimärEnergiUnits{}, ui);
    auto file = [&](const char* name, const Bytes& whole, std::size_t keep) {
        const fs::path f = tmp.path() / name;
        WriteFileAtomic(f, Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep)));
        return f.string();
    };
    // Larger than a project file can be: refused before it is read.
    auto tooLarge = [&](const char* name) {
        const fs::path f = tmp.path() / name;
        WriteFileAtomic(f, Bytes{1});
        fs::resize_file(f, kMaxProjectFileBytes + 1);
        return f.string();
    };
    // Every local schedule slot of the first user-day type taken, none by
    // the key the system file's schedule goes to.
    auto full = [] {
        ShemaGrupp g;
        g.Exist = true;
        ScriptedUserDialogs quiet;
        ShemaGruppMessages m{quiet, {}};
        for (int r = 1; r <= ShemaGrupp::LastHandedOutSlot; ++r) g.LShema(1, 1, 1, r, m);
        return g;
    };
    struct Case {
        const char* what;
        int typ, sub;
        std::string file;
        bool fullGroup;
        bool candidate;
        const char* english;
        const char* swedish;
    } const cases[] = {
        {"a cut climate-control system file", 6, 1, file("cut.kds", system, 100), false, false,
         "The file is out of step!", "Filen är i otakt!"},
        {"a system file whose schedule finds no free slot", 6, 1, file("whole.kds", system, system.size()), true, true,
         "All slots for local schedules are taken; schedule 99 is overwritten.",
         "Alla platser för lokala scheman är upptagna; schema 99 skrivs över."},
        {"a cut heating-system file", 8, 1, file("cut.kdh", heating, 6), false, false, "Unexpected end of file",
         "Filen tar slut för tidigt"},
        {"a cut heating-system part file", 8, 2, file("cut.bhp", part, 10), false, false, "Unexpected end of file",
         "Filen tar slut för tidigt"},
        {"a climate-control system file too large", 6, 1, tooLarge("large.kds"), false, false,
         "The file is larger than a project file can be, over 16 MB.",
         "Filen är större än en projektfil kan vara, över 16 MB."},
        {"a heating-system file too large", 8, 1, tooLarge("large.kdh"), false, false,
         "The file is larger than a project file can be", "Filen är större än en projektfil kan vara"},
        {"a heating-system part file too large", 8, 2, tooLarge("large.bhp"), false, false,
         "The file is larger than a project file can be", "Filen är större än en projektfil kan vara"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto say = [&](const Texts& t) {
            auto p = Fixture();
            TotalAnalysClass a;
            a.SetAntalÅtgärder(1);
            TotalAnalysÅtgärdClass& m = a.Åtgärd(1);
            m.typ = static_cast<std::int16_t>(c.typ);
            m.UnderTyp = static_cast<std::int16_t>(c.sub);
            m.Data(1) = c.file;
            m.Data(5) = m.Data(6) = "1";
            ShemaGrupp own = c.fullGroup ? full() : ShemaGrupp{};
            MeasureRunState run;
            SetTotalAnalysFaktorer(a, 1, {*p, &own, nullptr, t}, run);
            EXPECT_EQ(run.KandidatTillåten[1] != 0, c.candidate);
            std::string all = run.FelText[1];
            for (const std::string& n : run.notices) all += "\n" + n;
            return all;
        };
        test::ExpectSaidInBothLanguages(say, c.english, c.swedish);
    }
}

TEST(MeasureApply, SystemFilesAreReadIntoTheCopyOnly) {
    test::TempDir tmp;
    ScriptedUserDialogs ui;
    ShemaGrupp schedules;
    auto source = Fixture();
    source->ventilation.Bv_Systemval(1) = source->ventilation.Bv_Systemval(2) = 2;
    source->ventilation.Bv_Fantal(1) = 3.5f;
    source->ventilation.Bv_Verkningsgrad(2) = 77;
    const fs::path kds = tmp.path() / "system.kds";
    const Bytes written = WriteSystemFile(*source, schedules);
    WriteFileAtomic(kds, written);
    WriteFileAtomic(tmp.path() / "cut.kds", Bytes(written.begin(), written.begin() + 100));
    fs::create_directories(tmp.path() / "folder.kds");
    auto one = [&](KD7module& p, int typ, int sub, std::vector<std::string> data, MeasureRunState& run) {
        TotalAnalysClass a;
        a.SetAntalÅtgärder(1);
        a.Åtgärd(1).typ = static_cast<std::int16_t>(typ);
        a.Åtgärd(1).UnderTyp = static_cast<std::int16_t>(sub);
        for (std::size_t k = 0; k < data.size(); ++k) a.Åtgärd(1).Data(static_cast<int>(k) + 1) = data[k];
        ShemaGrupp own;
        SetTotalAnalysFaktorer(a, 1, {p, &own}, run);
    };
    {
        auto p = Fixture();
        MeasureRunState run;
        one(*p, 6, 1, {kds.string()}, run);
        EXPECT_EQ(run.KandidatTillåten[1], 1);
        // A file read into the project may change any of it.
        EXPECT_EQ(run.changedSlices, kAllInputSlices);
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Fantal(1), 3.5f);
        EXPECT_FLOAT_EQ(p->ventilation.Bv_Verkningsgrad(2), 77);
        EXPECT_EQ(ReadProjectFileBytes(kds), written);
    }
    for (const char* name : {"cut.kds", "folder.kds"}) {
        auto p = Fixture();
        const VentilationState before = p->ventilation;
        MeasureRunState run;
        one(*p, 6, 1, {(tmp.path() / name).string()}, run);
        if (std::string(name) == "cut.kds") {
            EXPECT_EQ(run.KandidatTillåten[1], 0);
            EXPECT_EQ(run.FelText[1], "Unsynk in file!");
        } else {
            ASSERT_EQ(run.notices.size(), 1u);
            EXPECT_EQ(run.notices[0].rfind("Kan ej hitta filen till Klimathållningssystem", 0), 0u);
        }
        EXPECT_TRUE(p->ventilation == before) << name;
    }
    // The heating system whole, and one unit exchanged in place, added, or
    // (its file missing) only removed.
    Primärenergi set;
    set.UnitNr = set.NrOfUnits = 3;
    for (int i = 1; i <= 3; ++i) {
        auto u = std::make_shared<PrimärEnergiUnits>();
        u->Name = "enhet " + std::to_string(i);
        set.Unit(i, u);
    }
    const fs::path kdh = tmp.path() / "värme.kdh", bhp = tmp.path() / "del.bhp";
    WriteFileAtomic(kdh, WriteHeatSystemFile(set, ui));
    PrimärEnergiUnits part;
    part.Name = "ny";
    WriteFileAtomic(bhp, WriteHeatPartFile(part, ui));
    auto twoUnits = [] {
        auto p = Fixture();
        Primärenergi& s = p->supply.EnergySupply;
        s.UnitNr = s.NrOfUnits = 2;
        for (int i = 1; i <= 2; ++i) {
            auto u = std::make_shared<PrimärEnergiUnits>();
            u->Name = "gammal " + std::to_string(i);
            s.Unit(i, u);
        }
        return p;
    };
    auto names = [](const KD7module& p) {
        std::vector<std::string> n;
        for (int i = 1; i <= p.supply.EnergySupply.UnitNr; ++i) n.push_back(p.supply.EnergySupply.Unit(i)->Name);
        return n;
    };
    {
        auto p = twoUnits();
        MeasureRunState run;
        one(*p, 8, 1, {kdh.string()}, run);
        EXPECT_EQ(names(*p), (std::vector<std::string>{"enhet 1", "enhet 2", "enhet 3"}));
    }
    {
        auto p = twoUnits();
        MeasureRunState run;
        one(*p, 8, 2, {bhp.string(), "", "", "", "1", "1"}, run);
        EXPECT_EQ(names(*p), (std::vector<std::string>{"ny", "gammal 2"}));
    }
    {
        auto p = twoUnits();
        MeasureRunState run;
        one(*p, 8, 2, {bhp.string(), "", "", "", "3", "0"}, run);
        EXPECT_EQ(names(*p), (std::vector<std::string>{"gammal 1", "gammal 2", "ny"}));
    }
    {
        // A cut part file: no candidate, the units as they were.
        const Bytes whole = ReadProjectFileBytes(bhp);
        WriteFileAtomic(tmp.path() / "kort.bhp", Bytes(whole.begin(), whole.begin() + 10));
        for (const char* sub : {"2", "4"}) {
            auto p = twoUnits();
            MeasureRunState run;
            one(*p, 8, std::stoi(sub), {(tmp.path() / "kort.bhp").string(), "", "", "", "1", "1"}, run);
            EXPECT_EQ(run.KandidatTillåten[1], 0) << sub;
            EXPECT_FALSE(run.FelText[1].empty());
            EXPECT_EQ(names(*p), (std::vector<std::string>{"gammal 1", "gammal 2"}));
        }
    }
    {
        auto p = twoUnits();
        MeasureRunState run;
        one(*p, 8, 2, {(tmp.path() / "saknas.bhp").string(), "", "", "", "1", "2"}, run);
        EXPECT_EQ(names(*p), (std::vector<std::string>{"gammal 1"}));
    }
}

// An analysis resets a worker's project to its base by copying back only the
// slices its measures marked: for every kind of measure, the office with the
// measure applied and its marked slices copied back calculates exactly as the
// office, and without the copy it does not (the measure changed the result).
TEST(MeasureApply, EachMeasureMarksEverySliceItChanges) {
    const auto base = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*base, KindOffice));
    const KD7module& office = base->project();
    const auto worker = test::QuietSession();
    KD7module& p = worker->project();
    struct Kind {
        Case c;
        bool changesTheOffice;  // some act on what the office does not use
    };
    const std::vector<Kind> kinds = {
        {{"facade factor", 2, 1, {"0.5"}, nullptr, nullptr}, true},
        {{"windows", 3, 1, {"0.4", "1.0", "70"}, nullptr, nullptr}, true},
        {{"roof factor", 4, 1, {"0.5"}, nullptr, nullptr}, true},
        {{"slab factor", 5, 1, {"0.5"}, nullptr, nullptr}, true},
        {{"heat recovery", 6, 2, {"85", "*"}, nullptr, nullptr}, true},
        {{"air flow", 6, 3, {"3"}, nullptr, nullptr}, false},
        {{"fan power less", 6, 4, {"0.5"}, nullptr, nullptr}, true},
        {{"fan power", 6, 5, {"1.5"}, nullptr, nullptr}, true},
        {{"lighting", 7, 1, {"0.5", "0.5", "0.5", "0.5"}, nullptr, nullptr}, true},
        {{"appliances", 9, 2, {"1", "1", "1", "1"}, nullptr, nullptr}, false},
        {{"persons", 15, 1, {"2", "2", "2", "2"}, nullptr, nullptr}, false},
        {{"heating unit taken out", 8, 3, {"", "0", "0", "0", "0", "1"}, nullptr, nullptr}, true},
        {{"indoor temperatures", 10, 1, {"2", "2", "2", "2", "2", "2"}, nullptr, nullptr}, true},
        {{"hot water", 11, 1, {"0.5"}, nullptr, nullptr}, true},
        {{"shading", 12, 2, {"0.3", "0.3", "0.3", "0.3", "0.3", "0.3"}, nullptr, nullptr}, false},
        {{"sealing", 16, 1, {"0.5"}, nullptr, nullptr}, true},
        {{"doors", 17, 1, {"0.8"}, nullptr, nullptr}, false},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.c.what);
        AssignInputs(p, office);
        MeasureRunState run;
        TotalAnalysClass a;
        Apply(k.c, p, run, a);
        ASSERT_TRUE(run.notices.empty()) << run.notices.front();
        ASSERT_TRUE(worker->Calculate("Measure").ok);
        if (k.changesTheOffice) {
            EXPECT_FALSE(p.results == office.results) << "the measure changes the result";
        }
        EXPECT_NE(run.changedSlices, 0u);
        EXPECT_NE(run.changedSlices, kAllInputSlices);
        AssignInputs(p, office, run.changedSlices);
        ASSERT_TRUE(worker->Calculate("Measure reset").ok);
        EXPECT_TRUE(p.results == office.results);
        EXPECT_TRUE(p.building == office.building && p.supply == office.supply);
    }
}

// A worker resets its analysis between calculations by putting back only the
// measures it applied: applying a measure may write nothing else of the
// analysis (a measure that did would leave the next candidate's analysis
// other than the caller's). Every measure of every built-in package on its
// default set, applied alone, twice and after another, and the rewriting and
// failing cases of the fixture.
TEST(MeasureApply, PuttingBackTheAppliedMeasuresGivesTheAnalysisBefore) {
    const char* const packages[] = {"flats-new", "office-renovation", "flats-renovation", "school-renovation"};
    const auto session = test::QuietSession();
    for (int kind = 0; kind <= 3; ++kind) {
        SCOPED_TRACE(packages[kind]);
        ASSERT_TRUE(session->NewProject(kind));
        const KD7module& base = session->project();
        TotalAnalysClass before;
        ASSERT_TRUE(SetPackageOfName(before, packages[kind], base.building.Bv_Roof(0)));
        ASSERT_GE(before.AntalÅtgärder, 2);
        // The scratch text a measure clears holds something to put back.
        before.UTempString(0) = "scratch";
        before.UTempAntal = 3;
        KD7module p;
        ShemaGrupp schedules(session->services().settings.GS());
        for (int j = 1; j <= before.AntalÅtgärder; ++j) {
            SCOPED_TRACE(j);
            const int other = j == 1 ? 2 : 1;
            for (const std::vector<int>& applied : std::vector<std::vector<int>>{{j}, {j, j}, {other, j}}) {
                TotalAnalysClass a(before);
                AssignInputs(p, base);
                MeasureRunState run;
                for (int m : applied) SetTotalAnalysFaktorer(a, m, {p, &schedules, session->services().heatPlants}, run);
                EXPECT_FALSE(a == before) << "the scratch text is cleared";
                PutBackAppliedMeasures(a, before, applied);
                EXPECT_TRUE(a == before);
                EXPECT_EQ(a.Åtgärd(j).Parent, &a);
            }
        }
    }
    // Doors at U 0 rewrite their own data text; a slab layer of U 0 fails
    // inside the application; a type without handling is refused.
    for (const Case& c : std::vector<Case>{{"doors at 0", 17, 1, {"0,0"}, nullptr, nullptr},
                                           {"slab layer of U 0", 5, 2, {"0"}, nullptr, nullptr},
                                           {"no handling", 20, 1, {"1"}, nullptr, nullptr}}) {
        SCOPED_TRACE(c.what);
        auto p = Fixture();
        TotalAnalysClass before;
        MeasureRunState first;
        Apply(c, *Fixture(), first, before);
        before.Åtgärd(1).Data(1) = c.data[0];
        TotalAnalysClass a(before);
        MeasureRunState run;
        SetTotalAnalysFaktorer(a, 1, {*p}, run);
        PutBackAppliedMeasures(a, before, {1});
        EXPECT_TRUE(a == before);
        EXPECT_EQ(a.Åtgärd(1).Data(1), c.data[0]);
    }
}

}  // namespace
}  // namespace kd7

namespace kd7 {
namespace {

// Each built-in package's measure, applied alone to the fixture, does what
// its description says. Before: the school's "Tighter building envelope"
// multiplied the facades' U-value by 0.06 (10 185 kWh for 0 kr, ranked first),
// the lighting measures lowered only the year's first part (the offices'
// by 1 % by day and 50 % by night, the flats' by 50 % by day), the FTX
// measures lowered the fans' power by 20 %, the flats' SFP measure set the
// air flow to −1 l/s,m² (39 413 kWh of heat for 2 457 kr) and district
// cooling changed nothing.
TEST(MeasureApply, TheBuiltInPackagesMeasuresDoWhatTheirDescriptionsSay) {
    using Package = void (TotalAnalysClass::*)(float, char, const Texts&);
    struct Row {
        Package package;
        const char* name;
        int typ, sub;
        std::function<void(const KD7module& before, const KD7module& after)> check;
    };
    const auto leakage = [](float n, float n2) {
        return [n, n2](const KD7module&, const KD7module& after) {
            EXPECT_NEAR(after.building.Bv_Leaking, n, 1e-6);
            EXPECT_NEAR(after.building.Bv_Leaking2, n2, 1e-6);
            // The facades' U-value stays 0.5: sealing is no insulation.
            for (int k = 0; k <= 3; ++k) EXPECT_FLOAT_EQ(after.building.Bv_Wall(k, 2), 0.5f);
        };
    };
    const auto halvedLighting = [](const KD7module&, const KD7module& after) {
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) EXPECT_FLOAT_EQ(after.loads.Lv_Load(u, 1, d, k, 1), 5.0f);
    };
    const auto ftx = [](float eta) {
        return [eta](const KD7module&, const KD7module& after) {
            EXPECT_FLOAT_EQ(after.ventilation.Bv_Verkningsgrad(1), eta);
            // SFP 2.0 × 1.25 = 2.5, as the description says.
            EXPECT_FLOAT_EQ(after.ventilation.Bv_Fantal(1), 2.5f);
            EXPECT_FLOAT_EQ(after.ventilation.Bv_Fantal(2), 2.5f);
        };
    };
    const Package a = &TotalAnalysClass::Set_Kontor_Nybyggnation;
    const Package b = &TotalAnalysClass::Set_Skola_Ombyggnad;
    const Package c = &TotalAnalysClass::Set_Flerbostadshus_Nybyggnation;
    const Row rows[] = {
        // From 0.13 to 0.08 air changes: new leakages 0.08 at both temperature differences.
        {a, "Tätare klimatskal", 16, 3, leakage(0.08f, 0.08f)},
        {c, "Tätare klimatskal", 16, 3, leakage(0.08f, 0.08f)},
        // Lowered by 0.06 air changes: 0.5 − 0.06 = 0.44 and 0.8 − 0.06 = 0.74.
        {b, "Tätare klimatskal", 16, 2, leakage(0.44f, 0.74f)},
        {a, "Fastighetselåtgärder belysningsenergi", 7, 4, halvedLighting},
        {b, "Fastighetselåtgärder belysningsenergi", 7, 4, halvedLighting},
        {c, "Fastighetselåtgärder belysningsenergi", 7, 4, halvedLighting},
        {a, "FTX 70%", 6, 2, ftx(70)},
        {a, "FTX 90%", 6, 2, ftx(90)},
        {b, "FTX 90%", 6, 2, ftx(90)},
        {c, "FTX 70%", 6, 2, ftx(70)},
        {c, "FTX 90%", 6, 2, ftx(90)},
        // SFP lowered by 1: 2.0 − 1 = 1.0; the air flow stays.
        {c, "Fastighetselåtgärder Ventilation", 6, 4,
         [](const KD7module& before, const KD7module& after) {
             EXPECT_FLOAT_EQ(after.ventilation.Bv_Fantal(1), 1.0f);
             EXPECT_FLOAT_EQ(after.ventilation.Bv_Fantal(2), 1.0f);
             EXPECT_EQ(after.ventilation.Bv_SupplyAirFlow_Dim(1), before.ventilation.Bv_SupplyAirFlow_Dim(1));
         }},
        {a, "Fastighetselåtgärder Ventilation", 6, 5,
         [](const KD7module&, const KD7module& after) { EXPECT_FLOAT_EQ(after.ventilation.Bv_Fantal(1), 1.5f); }},
        {c, "Byte till fjärrkyla", 6, 6,
         [](const KD7module&, const KD7module& after) {
             EXPECT_FLOAT_EQ(after.ventilation.Bv_CoolFactor(1), 1.0f);
             EXPECT_FLOAT_EQ(after.ventilation.Bv_CoolFactor(2), 1.0f);
         }},
    };
    for (const Row& r : rows) {
        auto p = Fixture();
        for (int u = 1; u <= 2; ++u) {
            p->ventilation.Bv_Fantal(u) = 2.0f;
            p->ventilation.Bv_Verkningsgrad(u) = 50;
            p->ventilation.Bv_SupplyAirFlow_Dim(u) = 0.35f;
            p->ventilation.Bv_CoolFactor(u) = 0.3f;
        }
        p->loads.Ll_Max_rumstyper = 1;
        for (int u = 1; u <= 2; ++u)
            for (int d = 1; d <= 2; ++d)
                for (int k = 1; k <= 2; ++k) p->loads.Lv_Load(u, 1, d, k, 1) = 10;
        const KD7module before = *p;
        TotalAnalysClass an;
        (an.*r.package)(100, '.', {});
        int place = 0;
        for (int i = 1; i <= an.AntalÅtgärder; ++i)
            if (an.Åtgärd(i).Namn == r.name) place = i;
        ASSERT_NE(place, 0) << r.name;
        EXPECT_EQ(an.Åtgärd(place).typ, r.typ) << r.name;
        EXPECT_EQ(an.Åtgärd(place).UnderTyp, r.sub) << r.name;
        MeasureRunState run;
        SetTotalAnalysFaktorer(an, place, {*p}, run);
        EXPECT_TRUE(run.notices.empty()) << r.name;
        SCOPED_TRACE(r.name);
        r.check(before, *p);
    }
}

}  // namespace
}  // namespace kd7
