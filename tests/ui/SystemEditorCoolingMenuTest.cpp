// The system editor's cooling choices as the user reaches them: the main
// window's "Ventilation" item, the system-type dialog's "Ändra Parametrar i
// systemet". Cold recovery, free cooling, "Kyl ej tilluft", the newer night
// operation and water-borne cooling's power limit reach the project through
// both OKs and survive the file; a limit outside its bounds is told and
// stores nothing; the needed flow's cooling power follows the boxes as a
// hand calculation gives it.
#include "model/ventilation/gui/system/SystemEditorCooling.h"
#include "model/ventilation/gui/system/SystemEditorWindow.h"
#include "model/ventilation/gui/system/SystemTypeWindow.h"
#include "session/ProjectSession.h"
#include "simulation/project/KD7module.h"
#include "ui/mainwindow/LanguageTable.h"
#include "ui/mainwindow/MainWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <DesktopFixture.h>
#include <LanguageWords.h>
#include <WindowHands.h>
#include <WindowTexts.h>
#include <gtest/gtest.h>

#include <cmath>

namespace kd7 {
namespace {

using test::Press;
using test::Type;

struct SystemEditorCoolingMenu : test::DwellingDesktop {
    SystemTypeWindow* open(int kind) {
        QAction* a = window->item("MNUVkv");
        EXPECT_NE(a, nullptr);
        if (!a) return nullptr;
        a->trigger();
        auto* w = qobject_cast<SystemTypeWindow*>(window->programWindow("V_VAL_I"));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        if (kind > 0) test::Press(*w, ("SYSTEMVAL_" + std::to_string(kind)).c_str());
        // A cooling requirement, so that the cooling part of the editor shows.
        auto* cool = w->findChild<QCheckBox*>("coolon");
        if (cool && cool->isEnabled() && !cool->isChecked()) cool->click();
        return w;
    }
    SystemEditorWindow* editor(SystemTypeWindow& w) {
        Press(w, "WorkMode_0");
        SystemEditorWindow* e = w.systemEditor();
        EXPECT_NE(e, nullptr);
        return e;
    }
    bool shown(QWidget& w, const char* name) {
        auto* c = w.findChild<QWidget*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c && c->isVisible();
    }
    bool ticked(QWidget& w, const char* name) {
        auto* c = w.findChild<QCheckBox*>(name);
        EXPECT_NE(c, nullptr) << name;
        return c && c->isChecked();
    }
    void accept(SystemTypeWindow& w, SystemEditorWindow& e) {
        Press(e, "ok");
        QCoreApplication::processEvents();
        Press(w, "ok");
        QCoreApplication::processEvents();
    }
    void reopen() {
        const auto file = tmp.path() / "Kyla.kd7";
        ASSERT_TRUE(session->SaveAsFile(file));
        // What the file must bring back, cleared in the project open before.
        VentilationState& v = session->project().ventilation;
        v.Bl_FreeCool(1) = 0, v.Bv_FreeCoolTemp(1) = -1, v.Bl_DiffInAirTempProject(1, 1) = 0;
        v.Bl_NightFan2017(1) = 0, v.Bl_Sys3CoolCheck(1) = 0, v.Bv_Sys3CoolPower(1) = 0;
        ASSERT_TRUE(session->OpenFile(file, false));
    }
};

TEST_F(SystemEditorCoolingMenu, TheCavCoolingChoicesReachTheProjectAndSurviveTheFile) {
    SystemTypeWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = editor(*w);
    ASSERT_NE(e, nullptr);
    // A CAV system: cold recovery, the uncooled supply air and the newer
    // night operation; no cooling-power limit, which is water-borne cooling's.
    EXPECT_TRUE(shown(*e, "CoolReGen"));
    EXPECT_TRUE(shown(*e, "DiffrentInAirTemp_1"));
    EXPECT_TRUE(shown(*e, "nightfan_1"));
    EXPECT_FALSE(shown(*e, "BegrCoolMsk"));
    EXPECT_FALSE(shown(*e, "MaxCoolM"));
    // Free cooling belongs to the cooling part: it shows once the CAV system cools.
    if (!ticked(*e, "AC") && !ticked(*e, "STemp")) {
        EXPECT_FALSE(shown(*e, "FreeCooling"));
        Press(*e, shown(*e, "AC") ? "AC" : "STemp");
    }
    ASSERT_TRUE(shown(*e, "FreeCooling"));
    if (ticked(*e, "FreeCooling")) Press(*e, "FreeCooling");
    EXPECT_FALSE(shown(*e, "CTTD"));
    Press(*e, "FreeCooling");
    ASSERT_TRUE(shown(*e, "CTTD"));
    Type(*e, "CTTD", "14");
    // The help beside free cooling and beside the recovery.
    for (const auto& [help, textNr] : {std::pair{"hlp_20", 3310}, std::pair{"hlp_14", 3301}}) {
        const std::string expected = texts->Strings(textNr);
        ASSERT_FALSE(expected.empty());
        Press(*e, help);
        EXPECT_TRUE(ui.saidContaining(expected)) << help;
    }
    const bool recovery = !ticked(*e, "CoolReGen");
    Press(*e, "CoolReGen");
    ASSERT_FALSE(ticked(*e, "DiffrentInAirTemp_1"));
    Press(*e, "DiffrentInAirTemp_1");
    ASSERT_FALSE(ticked(*e, "nightfan_1"));
    Press(*e, "nightfan_1");
    test::Shot(*e, "system-editor-cooling-cav.png");
    accept(*w, *e);

    const VentilationState* v = &session->project().ventilation;
    EXPECT_EQ(v->Bl_FreeCool(1), 1);
    EXPECT_FLOAT_EQ(v->Bv_FreeCoolTemp(1), 14);
    EXPECT_EQ(v->Bv_CoolRegen(1) != 0, recovery);
    EXPECT_EQ(v->Bl_DiffInAirTempProject(1, 1), 1);
    EXPECT_EQ(v->Bl_NightFan2017(1), 1);
    EXPECT_TRUE(session->Changed());
    EXPECT_TRUE(session->project().results.ResultsCurrent);

    reopen();
    v = &session->project().ventilation;
    EXPECT_EQ(v->Bl_FreeCool(1), 1);
    EXPECT_FLOAT_EQ(v->Bv_FreeCoolTemp(1), 14);
    EXPECT_EQ(v->Bv_CoolRegen(1) != 0, recovery);
    EXPECT_EQ(v->Bl_DiffInAirTempProject(1, 1), 1);
    EXPECT_EQ(v->Bl_NightFan2017(1), 1);
    // The editor shows them again.
    w = open(0);
    ASSERT_NE(w, nullptr);
    e = editor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(ticked(*e, "FreeCooling"));
    EXPECT_EQ(e->findChild<QLineEdit*>("CTTD")->text(), "14");
    EXPECT_EQ(ticked(*e, "CoolReGen"), recovery);
    EXPECT_TRUE(ticked(*e, "DiffrentInAirTemp_1"));
    EXPECT_TRUE(ticked(*e, "nightfan_1"));
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

// Water-borne cooling's power limit: a limit below 0 is told with the field
// and its bounds and stores nothing; a sound one reaches the project and the
// file. The CAV night box is not offered and stays off.
TEST_F(SystemEditorCoolingMenu, AWaterBorneCoolingLimitIsCheckedStoredAndFiled) {
    SystemTypeWindow* w = open(3);
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = editor(*w);
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(shown(*e, "nightfan_1"));
    ASSERT_TRUE(shown(*e, "BegrCoolMsk"));
    EXPECT_FALSE(shown(*e, "MaxCoolM"));
    if (ticked(*e, "BegrCoolMsk")) Press(*e, "BegrCoolMsk");
    Press(*e, "BegrCoolMsk");
    ASSERT_TRUE(shown(*e, "MaxCoolM"));
    test::Shot(*e, "system-editor-cooling-water-borne.png");
    const VentilationState before = w->editor().draft();
    Type(*e, "MaxCoolM", "-5");
    const std::size_t told = ui.said().size();
    Press(*e, "ok");
    QCoreApplication::processEvents();
    ASSERT_GT(ui.said().size(), told);
    EXPECT_TRUE(ui.saidContaining("Största kyleffekt"));
    EXPECT_TRUE(ui.saidContaining("100000"));
    EXPECT_TRUE(e->isVisible());
    EXPECT_TRUE(w->editor().draft() == before);

    Type(*e, "MaxCoolM", "12");
    accept(*w, *e);
    const VentilationState* v = &session->project().ventilation;
    EXPECT_EQ(v->Bv_Systemval(1), 3);
    EXPECT_EQ(v->Bl_Sys3CoolCheck(1), 1);
    EXPECT_FLOAT_EQ(v->Bv_Sys3CoolPower(1), 12);
    EXPECT_EQ(v->Bl_NightFan2017(1), 0);
    reopen();
    v = &session->project().ventilation;
    EXPECT_EQ(v->Bl_Sys3CoolCheck(1), 1);
    EXPECT_FLOAT_EQ(v->Bv_Sys3CoolPower(1), 12);
}

// The cooling power the needed flow brings, W/m²: the last run's needed
// flow q (l/s m²) warmed from the supply air Ts to the highest outdoor
// temperature Tu, 30 % added for fans and ducts, less the cold recovery
// η · (Tu − Tmax) at the highest indoor day temperature Tmax:
// q/1000 · 1215.6 · 1.3 · (Tu − Ts − R); 0 while the flow is typed.
TEST_F(SystemEditorCoolingMenu, TheNeededFlowsCoolingPowerIsTheHandCalculationOfTheLastRun) {
    // A run of the CAV system first, so that its needed flow is the CAV's.
    SystemTypeWindow* w = open(1);
    ASSERT_NE(w, nullptr);
    SystemEditorWindow* e = editor(*w);
    ASSERT_NE(e, nullptr);
    accept(*w, *e);
    const KD7module& p = session->project();
    ASSERT_TRUE(p.results.ResultsCurrent);
    const double q = p.run.Bv_SupplyAirFlow_DimRun(1);
    const double tu = p.run.Kv_AirTempMax(0);
    ASSERT_GT(q, 0);

    w = open(0);
    ASSERT_NE(w, nullptr);
    const double tmax = w->findChild<QLineEdit*>("tvarde_1")->text().replace(',', '.').toDouble();
    e = editor(*w);
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(shown(*e, "maxcoolmp"));
    auto* autoFlow = e->findChild<QCheckBox*>("Auto_flow");
    ASSERT_TRUE(autoFlow->isVisible());
    if (!autoFlow->isChecked()) Press(*e, "Auto_flow");
    if (ticked(*e, "CoolReGen")) Press(*e, "CoolReGen");
    Type(*e, "invalue_5", "70");
    const double ts = tu - 10;  // 10 K below the warmest hour
    Type(*e, "invalue_1", QString::number(ts, 'f', 1).replace('.', ','));
    auto power = [&] { return e->findChild<QLabel*>("maxcoolmp")->text().toLong(); };
    const double rise = tu - std::round(ts * 10) / 10;
    EXPECT_EQ(power(), std::lround(q / 1000 * 1215.6 * 1.3 * rise));
    EXPECT_GT(power(), 0);
    // Cold recovery takes 70 % of what the outdoor air lies above the indoor limit.
    Press(*e, "CoolReGen");
    const double r = std::max(0.0, (tu - tmax) * 0.7);
    EXPECT_EQ(power(), std::lround(q / 1000 * 1215.6 * 1.3 * std::max(0.0, rise - r)));
    // A typed full flow brings no computed power.
    Press(*e, "Auto_flow");
    EXPECT_EQ(e->findChild<QLabel*>("maxcoolmp")->text(), "0");
    Press(*e, "Cancel");
    Press(*w, "Cancel");
}

// Forced night cooling runs the fans at night: for every kind but CAV the
// night box is ticked and locked while it is on, its caption saying the night
// operation is part of the system, and free again once it is cleared; CAV's
// night box is left as it was.
TEST_F(SystemEditorCoolingMenu, ForcedNightCoolingLocksTheNightBoxButForCav) {
    for (const int kind : {1, 2, 4}) {
        SCOPED_TRACE(kind);
        SystemTypeWindow* w = open(kind);
        ASSERT_NE(w, nullptr);
        SystemEditorWindow* e = editor(*w);
        ASSERT_NE(e, nullptr);
        auto* night = e->findChild<QCheckBox*>("nightfan_0");
        auto* forced = e->findChild<QCheckBox*>("ANK");
        ASSERT_NE(night, nullptr);
        ASSERT_NE(forced, nullptr);
        ASSERT_TRUE(forced->isVisible());
        if (forced->isChecked()) Press(*e, "ANK");
        // VAV offers forced night cooling with its night operation on; the
        // exhaust-air system's night box starts clear, so the lock ticks it.
        if (kind == 2 && !night->isChecked()) Press(*e, "nightfan_0");
        if (kind == 4 && night->isChecked()) Press(*e, "nightfan_0");
        const bool before = night->isChecked();
        Press(*e, "ANK");
        ASSERT_TRUE(forced->isChecked());
        if (kind == 1) {
            EXPECT_EQ(night->isChecked(), before);
            EXPECT_TRUE(night->isEnabled());
        } else {
            EXPECT_TRUE(night->isChecked());
            EXPECT_FALSE(night->isEnabled());
            EXPECT_EQ(night->text().toStdString(), texts->Strings(3275));
        }
        accept(*w, *e);
        const VentilationState& v = session->project().ventilation;
        EXPECT_EQ(v.Bl_ForcedNightCool(1), 1.0f);
        if (kind != 1) {
            EXPECT_EQ(v.Bv_NightFan(1), 1);
        }

        w = open(0);
        ASSERT_NE(w, nullptr);
        e = editor(*w);
        ASSERT_NE(e, nullptr);
        night = e->findChild<QCheckBox*>("nightfan_0");
        forced = e->findChild<QCheckBox*>("ANK");
        ASSERT_TRUE(forced->isChecked());
        Press(*e, "ANK");
        EXPECT_FALSE(forced->isChecked());
        EXPECT_TRUE(night->isEnabled());
        if (kind != 1) {
            EXPECT_TRUE(night->isChecked());  // clearing unlocks, it does not untick
            EXPECT_EQ(night->text().toStdString(), texts->Strings(3276));
        }
        Press(*e, "Cancel");
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
}

// Forced night cooling's settings come with its box; the box follows what
// the system can run: water-borne cooling never runs it, VAV only with its
// fans on at night. A box that cannot be ticked is stored clear.
TEST_F(SystemEditorCoolingMenu, ForcedNightCoolingAndItsSettingsFollowTheKindAndTheNightBox) {
    struct Row {
        int kind;
        bool night, forced;    // as the project holds them
        bool enabled, ticked;  // the box as the editor opens
    };
    constexpr Row kRows[] = {
        {1, false, false, true, false}, {1, false, true, true, true},   {1, true, true, true, true},
        {2, false, true, false, false}, {2, false, false, false, false}, {2, true, true, true, true},
        {2, true, false, true, false},  {3, true, true, false, false},  {3, false, false, false, false},
        {4, true, true, true, true},    {4, true, false, true, false},
    };
    for (const Row& r : kRows) {
        SCOPED_TRACE(::testing::Message() << "kind " << r.kind << " night " << r.night << " forced " << r.forced);
        SystemTypeWindow* w = open(r.kind);
        ASSERT_NE(w, nullptr);
        Press(*w, "ok");
        QCoreApplication::processEvents();
        VentilationState& v = session->project().ventilation;
        ASSERT_EQ(v.Bv_Systemval(1), r.kind);
        v.Bv_NightFan(1) = r.night ? 1 : 0;
        v.Bl_ForcedNightCool(1) = r.forced ? 1.0f : 0.0f;

        w = open(0);
        ASSERT_NE(w, nullptr);
        SystemEditorWindow* e = editor(*w);
        ASSERT_NE(e, nullptr);
        auto* night = e->findChild<QCheckBox*>("nightfan_0");
        auto* forced = e->findChild<QCheckBox*>("ANK");
        auto* settings = e->findChild<QAbstractButton*>("AktivNattkylaParameter");
        ASSERT_NE(night, nullptr);
        ASSERT_NE(forced, nullptr);
        ASSERT_NE(settings, nullptr);
        ASSERT_TRUE(forced->isVisible());
        EXPECT_EQ(forced->isEnabled(), r.enabled);
        EXPECT_EQ(forced->isChecked(), r.ticked);
        EXPECT_EQ(settings->isVisible(), r.ticked);
        if (r.enabled) {
            Press(*e, "ANK");
            EXPECT_EQ(settings->isVisible(), !r.ticked);
            Press(*e, "ANK");
            EXPECT_EQ(settings->isVisible(), r.ticked);
        }
        if (r.kind == 2 && r.night && !r.ticked) {
            // Clearing VAV's night operation clears and locks the box;
            // ticking it again frees the box.
            Press(*e, "ANK");
            Press(*e, "ANK");
            Press(*e, "nightfan_0");
            EXPECT_FALSE(forced->isEnabled());
            EXPECT_FALSE(forced->isChecked());
            EXPECT_FALSE(settings->isVisible());
            Press(*e, "nightfan_0");
            EXPECT_TRUE(forced->isEnabled());
            EXPECT_FALSE(forced->isChecked());
        }
        if (r.kind == 3 && night->isVisible() && night->isEnabled()) {
            Press(*e, "nightfan_0");
            Press(*e, "nightfan_0");
            EXPECT_FALSE(forced->isEnabled());
        }
        accept(*w, *e);
        EXPECT_EQ(v.Bl_ForcedNightCool(1), r.ticked ? 1.0f : 0.0f);
    }
}

// Without a run there is no highest outdoor temperature: the power is unset.
TEST(SystemEditorCoolingWindow, BeforeARunTheCoolingPowerIsUnset) {
    VentilationState v;
    BuildingInput b;
    v.Bv_Systemval(1) = 1;
    ClimateSystemPresenter editor(v, b, {});
    SystemEditorWindow w(editor, nullptr);
    ASSERT_NE(w.cooling(), nullptr);
    EXPECT_EQ(w.cooling()->CoolingPowerShown(), "–");
}

// Without an upper indoor limit (999) nothing is cooled: no cooling power
// shows; with one it does.
TEST(SystemEditorCoolingWindow, TheCoolingPowerShowsOnlyWithAnUpperIndoorLimit) {
    for (const float limit : {999.0f, 26.0f}) {
        SCOPED_TRACE(limit);
        VentilationState v;
        BuildingInput b;
        v.Bv_Systemval(1) = 1;
        for (int p = 1; p <= 2; ++p) v.Lv_MaxTillatenTemp(1, p) = limit;
        ClimateSystemPresenter editor(v, b, {});
        SystemEditorWindow w(editor, nullptr);
        w.show();
        auto* power = w.findChild<QLabel*>("maxcoolmp");
        ASSERT_NE(power, nullptr);
        EXPECT_EQ(power->isVisible(), limit < 100);
    }
}

// The choices speak the program's language.
struct SystemEditorCoolingLanguage : SystemEditorCoolingMenu, ::testing::WithParamInterface<test::ShownLanguage> {
    SystemEditorCoolingLanguage() {
        languageFile = GetParam() == test::ShownLanguage::English ? "english.cod" : "svenska.cod";
    }
};

TEST_P(SystemEditorCoolingLanguage, TheCoolingChoicesSpeakTheChosenLanguage) {
    for (int kind : {1, 3}) {
        SCOPED_TRACE(kind);
        SystemTypeWindow* w = open(kind);
        ASSERT_NE(w, nullptr);
        SystemEditorWindow* e = editor(*w);
        ASSERT_NE(e, nullptr);
        for (const char* box : {"FreeCooling", "BegrCoolMsk"})
            if (shown(*e, box) && !ticked(*e, box)) Press(*e, box);
        auto* group = e->findChild<QGroupBox*>("CoolingChoices");
        ASSERT_NE(group, nullptr);
        std::vector<test::ShownText> texts = test::WindowTexts(*group, "CoolingChoices");
        for (const char* box : {"DiffrentInAirTemp_1", "nightfan_1"})
            if (shown(*e, box)) texts.push_back({box, e->findChild<QCheckBox*>(box)->text().toStdString()});
        EXPECT_GE(texts.size(), 5u);
        EXPECT_EQ(test::ForeignTexts(texts, GetParam()), std::vector<std::string>{});
        Press(*e, "Cancel");
        QCoreApplication::processEvents();
        Press(*w, "Cancel");
        QCoreApplication::processEvents();
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SystemEditorCoolingLanguage,
                         ::testing::Values(test::ShownLanguage::English, test::ShownLanguage::Swedish),
                         [](const auto& info) {
                             return std::string(info.param == test::ShownLanguage::English ? "English" : "Swedish");
                         });

}  // namespace
}  // namespace kd7
