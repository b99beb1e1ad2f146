// The classic hot-water editor without its window: loading, the chain of
// quantities, the design-flow methods, the view switch, the day/night
// split, the circulation split, the wizard, the accumulator need and OK.
#include "model/loads/gui/HotWaterEditor.h"
#include "HotWaterDwelling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace kd7 {
namespace {

using R = HotWaterRow;

using test::Dwelling;

// The editor is declared last, so it is destroyed first, while the project, the dialogs and the
// change list it works with still exist. The hooks set in open() capture this, so a fixture must
// not be copied or moved once an editor is open.
struct Fixture {
    LoadState project = Dwelling();
    ScriptedUserDialogs ui;
    std::vector<std::string> changes;
    int runs = 0;
    std::unique_ptr<HotWaterEditor> editor;

    HotWaterEditor& open(float area = 600) {
        // The text lookup returns the message number in angle brackets, so a test can check which
        // message was shown without depending on its wording, as with <2818> further down.
        HotWaterEditor::Services s{ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, {}};
        s.hooks.inputChanged = [this](const std::string& n) { changes.push_back(n); };
        s.hooks.recalculate = [this] { ++runs; };
        // A second call to open() replaces the editor, and a reference returned by the first call
        // then dangles.
        editor = std::make_unique<HotWaterEditor>(project, area, std::move(s));
        return *editor;
    }
};

TEST(HotWaterEditor, LoadDecodesTheWizardValuesTheMethodAndTheEvenSplit) {
    {
        Fixture fx;
        // A stored 0 stands for "nothing stored": the wizard then starts from 100 m³ per flat and
        // a hot share of 45 %. That 45.0 is a percentage and has nothing to do with the 45 K
        // between 10 and 55 °C in Dwelling().
        fx.project.QVV.AuxValue = 0;
        HotWaterEditor& e = fx.open();
        e.OpenWizard();
        EXPECT_EQ(e.wizard[1], "100");
        EXPECT_EQ(e.wizard[3], "45.0");
        EXPECT_TRUE(e.wizardOpen);
    }
    {
        Fixture fx;
        fx.project.QVV.AuxValue = 120.5f;  // 120 m³ per flat, half of it hot
        HotWaterEditor& e = fx.open();
        // One stored float carries two values: the whole part, 120, is the water per flat and the
        // fraction, .5, is the hot share. The wizard test checks the way back, where 104 and 50 %
        // are stored as 104.5.
        EXPECT_EQ(e.waterPerUnit, 120);
        EXPECT_NEAR(e.hotWaterShare, 0.5, 1e-6);
    }
    // Each case gives a stored building type and method code and the method index expected after
    // loading. The sign of a code is dropped, so -3 loads as 3, while -99 and 0 fall back to 1 for
    // a dwelling. Types 1 and 2 load as method 0 whatever the code, as {2, 3, 0} shows.
    struct MethodCase {
        std::int16_t type, code;
        int method;
    } methods[] = {{1, -99, 0}, {0, -3, 3}, {0, 4, 4}, {2, 3, 0}, {0, -99, 1}, {0, 0, 1}, {0, 5, 5}};
    // A dwelling never uses the first method (the list moves it to the
    // second); a fixed method shows its own parameters, whatever is stored
    // beside it, and the own values only the sixth.
    const char* const qm[] = {"0.2", "0.15", "0.08", "0.07", "0.15", "0.01"};
    const char* const Qm[] = {"0.2", "0.2", "0.25", "0.3", "0.27", "0.01"};
    for (const auto& c : methods) {
        Fixture fx;
        fx.project.QVV.BuildingKind = c.type;
        fx.project.QVV.SizingMethod2 = c.code;
        // 0.01 occurs in none of the fixed methods, so a stored value that leaked into their boxes
        // would show at once. It is expected for index 5, the own values.
        fx.project.QVV.FlowPerApartment = 0.01f;
        fx.project.QVV.MaxFlowPerApartment = 0.01f;
        HotWaterEditor& e = fx.open();
        EXPECT_EQ(e.method(), c.method) << c.type << " " << c.code;
        EXPECT_EQ(e.params[HotWaterEditor::qm], qm[c.method]) << c.type << " " << c.code;
        EXPECT_EQ(e.params[HotWaterEditor::Qm], Qm[c.method]) << c.type << " " << c.code;
    }
    // The day share counts as the even split when it is close to 41.67 %, that is 10 of 24 hours:
    // 41.6 still passes and 41.5 does not. The night text is 100 minus the stored share, so 41.6
    // gives 58.40 and is not snapped to 58.33.
    struct ShareCase {
        float share;
        bool same;
        const char* night;
    } shares[] = {{41.6f, true, "58.40"}, {41.5f, false, "58.50"}, {50, false, "50.00"}, {41.67f, true, "58.33"}};
    for (const auto& c : shares) {
        Fixture fx;
        fx.project.QVV.DayShare = c.share;
        HotWaterEditor& e = fx.open();
        EXPECT_EQ(e.same, c.same) << c.share;
        EXPECT_EQ(e.nightShare, c.night) << c.share;
    }
}

TEST(HotWaterEditor, TheWholeBuildingViewStoresPerSquareMetreAndTheSplitFollowsTheShare) {
    // day and night are the stored kWh/m² parts of 30 kWh/m²; dayShown and nightShown are the same
    // parts as label texts. At 40 % the day gets 0.40 · 30 = 12 and the night the remaining 18.
    struct Case {
        const char* dayShare;
        bool same;
        float day, night;
        const char* dayShown;
        const char* nightShown;
    } cases[] = {{"41.67", true, 12.5f, 17.5f, "12.50", "17.50"}, {"40", false, 12.0f, 18.0f, "12.00", "18.00"}};
    for (const Case& c : cases) {
        Fixture fx;
        HotWaterEditor& e = fx.open(1200);
        // The view is switched before anything is typed, so 12 is read as kW and 36 as MWh for the
        // building. Typed in the other view, the same figures would mean W/m² and kWh/m².
        e.SetWholeBuilding(true);
        e.SetAutomatic(R::Power, false);
        e.SetText(R::Power, "12");
        e.SetAutomatic(R::Energy, false);
        e.SetText(R::Energy, "36");
        if (c.same) e.SetSame(true);
        else e.SetDayShare(c.dayShare);
        // 36 MWh over 1,200 m² is 30 kWh/m²; the parts are shown in MWh.
        EXPECT_EQ(e.dayEnergy, c.same ? "15.00" : "14.40") << c.dayShare;
        e.Commit();
        const QVV_Class& q = fx.project.QVV;
        // 12 kW over 1,200 m² is 10 W/m². Unlike the energy, the power is not divided between day
        // and night: all three places hold the full figure.
        EXPECT_FLOAT_EQ(q.Eff(0), 10.0f);
        EXPECT_FLOAT_EQ(q.Eff(1), 10.0f);
        EXPECT_FLOAT_EQ(q.Eff(2), 10.0f);
        EXPECT_FLOAT_EQ(q.Ene(0), 30.0f);
        EXPECT_NEAR(q.Ene(1), c.day, 1e-4) << c.dayShare;
        EXPECT_NEAR(q.Ene(2), c.night, 1e-4) << c.dayShare;
        EXPECT_NEAR(q.Ene(1) + q.Ene(2), q.Ene(0), 1e-4);
        EXPECT_EQ(q.SizingFlag, 1);
        // The building's area is the hot-water area, marked automatic.
        EXPECT_FLOAT_EQ(q.Area, 1200.0f);
        EXPECT_EQ(q.AreaAuto, 1);
        // One Commit reports one changed input and asks for one recalculation, however many boxes
        // were edited before it.
        EXPECT_EQ(fx.changes, std::vector<std::string>{"Varmvatten"});
        EXPECT_EQ(fx.runs, 1);
        // Per m² again the split labels are kWh/m².
        Fixture per;
        // The stored 40 % already serves the second case, so that one needs no setter. In the
        // first case SetSame must replace it by the even share for 12.50 and 17.50 to appear.
        per.project.QVV.DayShare = 40;
        HotWaterEditor& p = per.open(1200);
        p.SetAutomatic(R::Energy, false);
        p.SetText(R::Energy, "30");
        if (c.same) p.SetSame(true);
        EXPECT_EQ(p.dayEnergy, c.dayShown);
        EXPECT_EQ(p.nightEnergy, c.nightShown);
    }
}

TEST(HotWaterEditor, CancelLeavesTheRecordsAsTheyWere) {
    Fixture fx;
    fx.project.Bv_HotWaterCirc1 = 3;
    // The copy is taken before the editor is opened, so the comparison would also catch a write
    // made while loading.
    const LoadState before = fx.project;
    {
        HotWaterEditor& e = fx.open();
        e.SetBuildingType(HotWaterBuildingType::Office);
        e.SetWholeBuilding(true);
        e.SetDayShare("70");
        e.SetSplit(true);
        e.SetSplitParts("4", "9");
        e.OpenWizard();
        e.SetWizardRow(0, "40");
        e.WizardOk();
        // Destroying the editor without Commit is the cancel path, so edits have to stay in the
        // editor until then. From here on e dangles and must not be used.
        fx.editor.reset();  // the window closed without OK
    }
    EXPECT_EQ(fx.project.QVV, before.QVV);
    EXPECT_EQ(fx.project.Bl_HotWaterCirc, before.Bl_HotWaterCirc);
    EXPECT_EQ(fx.project.Bv_HotWaterCirc1, before.Bv_HotWaterCirc1);
    EXPECT_EQ(fx.project.HotWaterModel.HeatToBuildingShare, before.HotWaterModel.HeatToBuildingShare);
    EXPECT_TRUE(fx.changes.empty());
    EXPECT_EQ(fx.runs, 0);
}

TEST(HotWaterEditor, MethodsFollowTheBuildingType) {
    // Joins the four design-flow parameters in the order qm, Qm, a, Fi, so that one comparison
    // covers a whole method.
    auto params = [](const HotWaterEditor& e) {
        return e.params[HotWaterEditor::qm] + "/" + e.params[HotWaterEditor::Qm] + "/" +
               e.params[HotWaterEditor::FactorA] + "/" + e.params[HotWaterEditor::FactorFi];
    };
    {
        Fixture fx;
        HotWaterEditor& e = fx.open();
        // The first method is refused for a dwelling: a message is shown and the method stays at
        // 1, with its parameters untouched.
        e.SelectMethod(0);
        ASSERT_EQ(fx.ui.said().size(), 1u);
        EXPECT_EQ(fx.ui.said()[0].text, "<2818>");
        EXPECT_EQ(e.method(), 1);
        EXPECT_EQ(params(e), "0.15/0.2/3.1/0.015");
    }
    {
        Fixture fx;
        fx.project.QVV.BuildingKind = 1;
        fx.project.QVV.SizingMethod2 = 0;
        HotWaterEditor& e = fx.open();
        EXPECT_FALSE(e.MethodListShown());
        // The list is hidden for this building type, yet a direct call has to be refused as well,
        // with a message of its own.
        e.SelectMethod(3);
        ASSERT_EQ(fx.ui.said().size(), 1u);
        EXPECT_EQ(fx.ui.said()[0].text, "<2819>");
        EXPECT_EQ(e.method(), 0);
        EXPECT_EQ(params(e), "0.2/0.2/3.1/0.015");
    }
    {
        // Own values are the stored ones and editable; method 2 locks its own.
        Fixture fx;
        fx.project.QVV.FlowPerApartment = 0.11f;
        fx.project.QVV.MaxFlowPerApartment = 0.33f;
        fx.project.QVV.FactorA = 2.5f;
        fx.project.QVV.FactorFi = 0.02f;
        HotWaterEditor& e = fx.open();
        e.SelectMethod(5);
        EXPECT_EQ(params(e), "0.11/0.33/2.5/0.02");
        EXPECT_TRUE(e.ParamEditable(HotWaterEditor::qm));
        EXPECT_TRUE(e.ParamEditable(HotWaterEditor::FactorFi));
        // Choosing a fixed method after the own values must replace all four texts: a goes from
        // the stored 2.5 back to 3.1 and Fi from 0.02 to 0.015. The area per flat stays editable,
        // as it is not part of the method.
        e.SelectMethod(2);
        EXPECT_EQ(params(e), "0.08/0.25/3.1/0.015");
        EXPECT_FALSE(e.ParamEditable(HotWaterEditor::qm));
        EXPECT_FALSE(e.ParamEditable(HotWaterEditor::FactorFi));
        EXPECT_TRUE(e.ParamEditable(HotWaterEditor::AreaPerUnit));
        // An office takes the first method; a dwelling again has its third.
        e.SelectMethod(3);
        // Changing the type forces method 0 without forgetting the dwelling's choice, which
        // returns as 3 when the type is changed back. Neither change shows a message, unlike a
        // refused SelectMethod.
        e.SetBuildingType(HotWaterBuildingType::Office);
        EXPECT_EQ(e.method(), 0);
        EXPECT_EQ(e.ReferenceEnergy(), 5);
        e.SetBuildingType(HotWaterBuildingType::Dwelling);
        EXPECT_EQ(e.method(), 3);
        EXPECT_EQ(params(e), "0.07/0.3/3.1/0.015");
        EXPECT_TRUE(fx.ui.said().empty());
    }
}

TEST(HotWaterEditor, TheChainOfQuantities) {
    // The number of flats is the floor area over the area per flat, as a whole number: 600 / 70 =
    // 8.57 gives 9 and 600 / 75 gives 8. An area of 0 per flat gives a dash instead of a division
    // by zero.
    struct FlatCase {
        const char* perFlat;
        const char* flats;
    } flats[] = {{"70", "9"}, {"75", "8"}, {"0", "–"}};
    for (const auto& c : flats) {
        Fixture fx;
        HotWaterEditor& e = fx.open(600);
        // params is written directly here, which recalculates nothing by itself, so Recompute must
        // follow before the rows are read.
        e.params[HotWaterEditor::AreaPerUnit] = c.perFlat;
        e.Recompute();
        EXPECT_EQ(e.row(R::Units).text, c.flats) << c.perFlat;
    }
    {
        // 8 flats at Qm 0.2: Q 1.6 l/s; with qm 0.15, Fi 0.015, a 3.1 the
        // probable flow is 0.15 + 0.015·1.45 + 3.1·√0.00225·√1.45 = 0.349 l/s,
        // and at ΔT 45 K and 4.18 kJ/kgK 65.6 kW, 109.4 W/m² on 600 m².
        Fixture fx;
        HotWaterEditor& e = fx.open(600);
        e.params[HotWaterEditor::AreaPerUnit] = "75";
        e.Recompute();
        EXPECT_EQ(e.row(R::NormFlowPerUnit).text, "0.200");
        EXPECT_EQ(e.row(R::NormFlow).text, "1.6");
        EXPECT_EQ(e.row(R::ProbableFlow).text, "0.349");
        // The tolerance is tight enough to show that the power comes from the flow rounded to
        // three decimals. With 0.349 it is 109.41 W/m²; with the unrounded 0.3488 it would be
        // about 109.35 and the check would fail.
        EXPECT_NEAR(e.value(R::Power), 0.349 * 45 * 4.18 / 600 * 1000, 0.01);
        EXPECT_EQ(e.row(R::Energy).text, "30.00");
        e.SetWholeBuilding(true);
        EXPECT_NEAR(e.value(R::Power), 0.349 * 45 * 4.18, 0.01);
        EXPECT_EQ(e.row(R::Energy).text, "18.00");  // 30 kWh/m² on 600 m²
    }
    {
        // A total norm flow below qm: the flow stays within 0..Q.
        Fixture fx;
        HotWaterEditor& e = fx.open(600);
        e.SetAutomatic(R::NormFlow, false);
        // Below qm = 0.15 the formula would take the root of a negative number: at 0.1, Q − qm is
        // −0.05. The result would be NaN, which fails both comparisons, so these checks rule that
        // out too.
        for (const char* q : {"0.1", "0.05", "0"}) {
            e.SetText(R::NormFlow, q);
            const double Q = std::atof(q);
            EXPECT_GE(e.value(R::ProbableFlow), 0.0) << q;
            EXPECT_LE(e.value(R::ProbableFlow), Q + 1e-9) << q;
        }
    }
    {
        // Typed energy converts with the view; back again it is what it was.
        Fixture fx;
        HotWaterEditor& e = fx.open(600);
        e.SetAutomatic(R::Energy, false);
        e.SetText(R::Energy, "30");
        e.SetAutomatic(R::Power, false);
        e.SetText(R::Power, "0");
        // 30 kWh/m² · 600 m² = 18,000 kWh, shown as 18.00 MWh. A typed 0 must come through the
        // conversion as 0.00 in both views.
        e.SetWholeBuilding(true);
        EXPECT_EQ(e.row(R::Energy).text, "18.00");
        EXPECT_EQ(e.row(R::Power).text, "0.00");
        e.SetWholeBuilding(false);
        EXPECT_EQ(e.row(R::Energy).text, "30.00");
        EXPECT_EQ(e.row(R::Power).text, "0.00");
    }
    {
        // Cold water warmer than hot: no negative power.
        Fixture fx;
        // With hot water at 55 °C the difference is −15 K, which would turn the power negative; it
        // is held at 0.
        fx.project.QVV.ColdWaterTemp = 70;
        HotWaterEditor& e = fx.open(600);
        EXPECT_EQ(e.row(R::Power).text, "0.00");
    }
    {
        // Without a floor area nothing per m² can be shown, nor stored.
        Fixture fx;
        HotWaterEditor& e = fx.open(0);
        EXPECT_EQ(e.row(R::Power).text, "–");
        e.SetWholeBuilding(true);
        e.SetAutomatic(R::Energy, false);
        // 36 MWh cannot be turned into kWh/m² on an area of 0, so Commit keeps the stored 30. The
        // finite checks guard the records against infinity or NaN from such a division.
        e.SetText(R::Energy, "36");
        e.Commit();
        EXPECT_TRUE(std::isfinite(fx.project.QVV.Eff(0)));
        EXPECT_FLOAT_EQ(fx.project.QVV.Ene(0), 30.0f);  // as it was
        EXPECT_TRUE(std::isfinite(fx.project.QVV.Ene(1)));
    }
}

TEST(HotWaterEditor, DayNightSplitAndItsBars) {
    // The bars compare energy per hour, over 10 day hours and 14 night hours. The longer bar is 10
    // and the other is scaled by the ratio r. For a day share of 60, r = 6 / 2.867 = 2.09, so the
    // night bar is 10 / 2.09 = 4.78. The 0.01 in the divisor keeps a night share of 0 from
    // dividing by zero.
    struct Case {
        const char* day;
        const char* night;
        bool same;
        bool even;
        double nightBar, dayBar;
    } cases[] = {
        {"41.67", "58.33", true, true, 10, 10},
        // r = 6 / (40/14 + 0.01) = 2.09
        {"60", "40.00", false, false, 10 / (6 / (40.0 / 14 + 0.01)), 10},
        // r = 2 / (80/14 + 0.01) = 0.349
        {"20", "80.00", false, false, 10, 10 * 2 / (80.0 / 14 + 0.01)},
        {"", "100.00", false, false, 10, 0},
    };
    for (const Case& c : cases) {
        Fixture fx;
        HotWaterEditor& e = fx.open();
        // An empty box counts as a share of 0, which leaves 100.00 for the night and a day bar of
        // 0. Typing 41.67 turns the even split on by its value, without SetSame.
        e.SetDayShare(c.day);
        EXPECT_EQ(e.nightShare, c.night) << c.day;
        EXPECT_EQ(e.same, c.same) << c.day;
        const HotWaterDayBars b = e.DayBars();
        EXPECT_EQ(b.even, c.even) << c.day;
        EXPECT_NEAR(b.night, c.nightBar, 1e-6) << c.day;
        EXPECT_NEAR(b.day, c.dayBar, 1e-6) << c.day;
    }
    Fixture fx;
    HotWaterEditor& e = fx.open();
    e.SetDayShare("60");
    EXPECT_NEAR(10 / e.DayBars().night, 2.09, 0.005);
    e.SetDayShare("20");
    EXPECT_NEAR(e.DayBars().day, 3.49, 0.005);
    e.SetNightShare("-0.14");  // the night's share per hour is -0.01: the ratio's divisor is 0
    const HotWaterDayBars b = e.DayBars();
    EXPECT_TRUE(std::isfinite(b.day) && std::isfinite(b.night));
    // The even split also recovers from the out-of-range shares left by the step before, since it
    // sets both texts afresh.
    e.SetSame(true);
    EXPECT_EQ(e.dayShare, "41.67");
    EXPECT_EQ(e.nightShare, "58.33");
}

TEST(HotWaterEditor, WizardRowsFromTheWaterUse) {
    Fixture fx;
    fx.project.QVV.ColdWaterTemp = 10;
    fx.project.QVV.HotWaterTemp = 60;
    HotWaterEditor& e = fx.open(1000);
    e.OpenWizard();
    // 20 flats at the default 100 m³ make 2,000 m³, and a hot share of 50 % makes 1,000 m³ of
    // that. Row 3 is the share in percent; the 50 K used below comes from the two temperatures.
    e.SetWizardRow(0, "20");
    e.SetWizardRow(3, "50");
    EXPECT_EQ(e.wizard[2], "2000.0");
    EXPECT_EQ(e.wizard[4], "1000.0");
    // 1000 m³ · 50 K · 4.18 = 209 GJ = 58.1 MWh, 58.1 kWh/m² on 1,000 m².
    EXPECT_EQ(e.wizard[5], "58.1");
    EXPECT_EQ(e.wizard[6], "58.1");
    e.WizardOk();
    EXPECT_FALSE(e.row(R::Energy).automatic);
    // OK hands over the figure as shown: 209 / 3.6 is 58.056, and the tolerance of 1e-9 admits
    // only the rounded 58.1.
    EXPECT_NEAR(e.value(R::Energy), 58.1, 1e-9);
    EXPECT_FALSE(e.wizardOpen);
    e.OpenWizard();
    // The water per flat is kept as a whole number, because its fraction is where the hot share is
    // stored. Halves go to the even neighbour: 102.5 becomes 102 and 103.5 becomes 104.
    e.SetWizardRow(1, "102.5");
    EXPECT_EQ(e.waterPerUnit, 102);
    e.SetWizardRow(1, "103.5");
    EXPECT_EQ(e.waterPerUnit, 104);
    e.WizardCancel();
    e.Commit();
    EXPECT_NEAR(fx.project.QVV.AuxValue, 104.5, 1e-4);  // kept after the wizard's cancel
    // Without an area the per-m² row stays empty and OK of the wizard changes nothing.
    Fixture none;
    HotWaterEditor& n = none.open(0);
    n.OpenWizard();
    EXPECT_EQ(n.wizard[6], "–");
    const std::string before = n.row(R::Energy).text;
    n.WizardOk();
    EXPECT_EQ(n.row(R::Energy).text, before);
}

TEST(HotWaterEditor, CirculationSplitRaisesTheHeatToTheBuilding) {
    // The loss part is 5 of 25 kWh/m², or 20 %. The heat to the building is raised to that share
    // when it is lower, so 10 becomes 20.0, while a higher 30 keeps its text.
    struct Case {
        const char* heatBalance;
        const char* after;
    } cases[] = {{"10", "20.0"}, {"30", "30"}};
    for (const Case& c : cases) {
        Fixture fx;
        HotWaterEditor& e = fx.open();
        e.heatBalance = c.heatBalance;
        e.SetSplit(true);
        EXPECT_TRUE(e.EnergyLocked());
        // This is the state while the user is still typing, with the first box empty. It must not
        // disturb the result of the complete entry that follows.
        e.SetSplitParts("", "20");
        e.SetSplitParts("5", "20");
        EXPECT_EQ(e.row(R::Energy).text, "25.00");
        EXPECT_FALSE(e.row(R::Energy).automatic);
        EXPECT_EQ(e.heatBalance, c.after) << c.heatBalance;
    }
    Fixture fx;
    HotWaterEditor& e = fx.open();
    e.SetSplit(true);
    // Both parts 0 give a sum of 0, so there is no loss share to work out and the heat to the
    // building stays at 10.
    e.SetSplitParts("0", "0");
    EXPECT_EQ(e.row(R::Energy).text, "0.00");
    EXPECT_EQ(e.heatBalance, "10");
    // Leaving the split unlocks the energy row but keeps the last sum in it; the automatic 30.00
    // does not come back.
    e.SetSplit(false);
    EXPECT_EQ(e.row(R::Energy).text, "0.00");
    EXPECT_FALSE(e.EnergyLocked());
}

TEST(HotWaterEditor, AccumulatorNeedInLitres) {
    // The argument is in tens of litres. The results fit rounding to a whole number, halves to
    // even, and then adding one more ten: 12.5 gives 12, then 13, so 130, while 13.5 gives 14,
    // then 15, so 150.
    EXPECT_EQ(HotWaterEditor::AccumulatorLitres(12.3), 130);
    EXPECT_EQ(HotWaterEditor::AccumulatorLitres(12.5), 130);
    EXPECT_EQ(HotWaterEditor::AccumulatorLitres(13.5), 150);
    // 20 kWh/m² on 1,000 m² is 54.8 kWh a day; at 50 K and 4.18 kJ/kgK
    // 54.8 · 3600 / 209 = 944 litres, 950 rounded up to the next ten.
    for (bool whole : {false, true}) {
        Fixture fx;
        fx.project.QVV.HotWaterTemp = 60;
        HotWaterEditor& e = fx.open(1000);
        e.SetWholeBuilding(whole);
        e.SetAutomatic(R::Energy, false);
        e.SetText(R::Energy, "20");  // in the whole-building view 20 MWh on 1,000 m², the same 20 kWh/m²
        ASSERT_TRUE(e.accumulatorLitres) << whole;
        EXPECT_EQ(*e.accumulatorLitres, 950) << whole;
    }
    Fixture fx;
    // Without a temperature difference the litres would need a division by zero, so the result is
    // left empty rather than 0.
    fx.project.QVV.HotWaterTemp = 10;  // equal to the cold water
    EXPECT_FALSE(fx.open().accumulatorLitres);
}

// The boxes show the program's decimal sign; OK on boxes left as shown keeps
// the stored values to the last bit.
TEST(HotWaterEditor, FiguresInTheProgramsDecimalSignAndUntouchedBoxesKeepTheirValues) {
    for (const char sign : {',', '.'}) {
        SCOPED_TRACE(std::string("sign ") + sign);
        const char other = sign == ',' ? '.' : ',';
        Fixture fx;
        // The stored values have more digits than a two-decimal box would keep, or no exact binary
        // form, so writing back a rounded text would be noticed after Commit.
        fx.project.Bv_HotWaterCirc1 = 3.7f;
        fx.project.Bv_HotWaterCirc2 = 1.234568f;
        fx.project.HotWaterModel.HeatToBuildingShare = 33.3f;
        fx.project.QVV.ColdWaterTemp = 8.3f;
        fx.project.QVV.DayShare = 30.5f;
        // The services are built by hand because open() sets no decimal sign. No hooks are
        // installed, so Commit also has to work without them.
        HotWaterEditor::Services s{fx.ui, [](int n) { return "<" + std::to_string(n) + ">"; }, {}, {}};
        s.decimalSign = sign;
        fx.editor = std::make_unique<HotWaterEditor>(fx.project, 600.0f, std::move(s));
        HotWaterEditor& e = *fx.editor;
        const std::string p(1, sign);
        EXPECT_EQ(e.lossPart, "3" + p + "7");
        EXPECT_EQ(e.hotPart, "1" + p + "234568");
        EXPECT_EQ(e.heatBalance, "33" + p + "3");
        EXPECT_EQ(e.params[HotWaterEditor::ColdTemp], "8" + p + "3");
        EXPECT_EQ(e.dayShare, "30" + p + "5");
        e.OpenWizard();
        EXPECT_EQ(e.wizard[3], "45" + p + "0");
        // Gathers the texts of the split, the parameters, the wizard and all the rows. One figure
        // formatted with a fixed sign would contain the other character and fail the search below.
        std::vector<std::string> shown{e.lossPart, e.hotPart, e.heatBalance, e.dayShare, e.nightShare, e.dayEnergy,
                                       e.nightEnergy};
        shown.insert(shown.end(), e.params.begin(), e.params.end());
        shown.insert(shown.end(), e.wizard.begin(), e.wizard.end());
        for (int r = 0; r < kHotWaterRows; ++r) shown.push_back(e.row(static_cast<HotWaterRow>(r)).text);
        for (const std::string& t : shown) EXPECT_EQ(t.find(other), std::string::npos) << t;
        e.WizardCancel();
        e.Commit();
        // The comparison is exact on purpose: EXPECT_FLOAT_EQ would accept a value a few bits off,
        // such as one parsed again from its text.
        EXPECT_EQ(fx.project.Bv_HotWaterCirc1, 3.7f);
        EXPECT_EQ(fx.project.Bv_HotWaterCirc2, 1.234568f);
        EXPECT_EQ(fx.project.HotWaterModel.HeatToBuildingShare, 33.3f);
        EXPECT_EQ(fx.project.QVV.DayShare, 30.5f);
    }
}

}  // namespace
}  // namespace kd7
