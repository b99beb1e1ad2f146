// The transmission loss view against hand sums over a few classes with
// hours: manual mode group by group (positive differences only, a class
// whose day air is warmer than indoors adding nothing to the undamped and
// leakage groups of the day), the fixed group vanishing when the slab's
// temperature equals the indoor one, zeros shown with one decimal, the
// fields filled from a small building and its leakage, program mode with
// and without the weekend weighting, no floor area, and every total the
// day plus the night.
#include "model/envelope/gui/uvalue/TransmissionLoss.h"

#include "simulation/project/KD7module.h"

#include <LanguageFiles.h>
#include <LanguageWords.h>
#include <gtest/gtest.h>

#include <memory>

namespace kd7 {
namespace {

struct Transmission : ::testing::Test {
    std::unique_ptr<KD7module> p = std::make_unique<KD7module>();
    TransmissionLoss view{[this]() -> const KD7module& { return *p; }, '.'};

    // Class t with its day and night outdoor temperature and hours.
    void hours(int t, float oDay, float oNight, float hDay, float hNight) {
        p->run.Kv_ClassTemp(1, t) = oDay;
        p->run.Kv_ClassTemp(2, t) = oNight;
        p->run.Kv_ClimateClassHours(1, t) = hDay;
        p->run.Kv_ClimateClassHours(2, t) = hNight;
    }
    void SetUp() override {
        hours(0, 2, -1, 10, 14);     // 0 °C
        hours(-20, -9, -11, 5, 7);   // -10 °C
        hours(36, 21, 15, 4, 6);     // 18 °C: a warm day part
    }
    void expectTotalsAddUp() {
        for (int g = 0; g < 4; ++g)
            EXPECT_EQ(view.result(TransmissionLoss::Total, g),
                      view.result(TransmissionLoss::Day, g) + view.result(TransmissionLoss::Night, g))
                << g;
    }
};

TEST_F(Transmission, ManualZerosAreShownWithOneDecimal) {
    view.Temp = "20";
    view.UA = {"0", "0", "0", "0", "0"};
    view.calculate();
    for (int row = 0; row <= 2; ++row) {
        for (int g = 0; g < 4; ++g) EXPECT_EQ(view.resultText(row, g), "0.0 kWh/m².år");
        EXPECT_EQ(view.sumText(row), "0.0 kWh/m2");
    }
}

TEST_F(Transmission, ManualModeSumsPositiveDifferencesTimesUaTimesHours) {
    // Tin 20; UA undamped 1, damped 2, fixed 0.5 at 10 °C under the slab, leakage 0.25 (typed with a comma).
    view.Temp = "20";
    view.UA = {"1", "2", "0.5", "10", "0,25"};
    view.calculate();
    using T = TransmissionLoss;
    // Damped, against the class temperature: 20·2·10 + 30·2·5 + 2·2·4 by day, 20·2·14 + 30·2·7 + 2·2·6 by night.
    EXPECT_FLOAT_EQ(view.result(T::Day, T::Damped), 716);
    EXPECT_FLOAT_EQ(view.result(T::Night, T::Damped), 1004);
    // Undamped, against the outdoor air: 18·10 + 29·5 by day (the 21 °C day adds nothing), 21·14 + 31·7 + 5·6 by night.
    EXPECT_FLOAT_EQ(view.result(T::Day, T::Undamped), 325);
    EXPECT_FLOAT_EQ(view.result(T::Night, T::Undamped), 541);
    // Fixed: (20 - 10)·0.5 times all hours of the part.
    EXPECT_FLOAT_EQ(view.result(T::Day, T::Fixed), 95);
    EXPECT_FLOAT_EQ(view.result(T::Night, T::Fixed), 135);
    // Leakage takes the undamped differences.
    EXPECT_FLOAT_EQ(view.result(T::Day, T::Leakage), 81.25f);
    EXPECT_FLOAT_EQ(view.result(T::Night, T::Leakage), 135.25f);
    expectTotalsAddUp();
    EXPECT_FLOAT_EQ(view.result(T::Total, T::Damped), 1720);
    EXPECT_EQ(view.resultText(T::Total, T::Damped), "1.7 kWh/m².år");
    EXPECT_EQ(view.resultText(T::Night, T::Fixed), "0.1 kWh/m².år");
    // 716 + 325 + 95 + 81.25 by day; all of it 3032.5.
    EXPECT_EQ(view.sumText(T::Day), "1.2 kWh/m2");
    EXPECT_EQ(view.sumText(T::Total), "3.0 kWh/m2");

    // The same figures in each language, with that language's unit.
    struct Case {
        const char* file;
        test::ShownLanguage shown;
        const char* damped;
    };
    for (const Case& c : {Case{"english.cod", test::ShownLanguage::English, "1.7 kWh/m².yr"},
                          Case{"svenska.cod", test::ShownLanguage::Swedish, "1.7 kWh/m².år"}}) {
        TransmissionLoss in([this]() -> const KD7module& { return *p; }, '.', test::LanguageFile(c.file));
        in.Temp = view.Temp;
        in.UA = view.UA;
        in.calculate();
        EXPECT_EQ(in.resultText(T::Total, T::Damped), c.damped) << c.file;
        for (int row = 0; row <= 2; ++row)
            for (int g = 0; g < 4; ++g)
                EXPECT_TRUE(test::ForeignWords(in.resultText(row, g), c.shown).empty()) << in.resultText(row, g);
    }
}

TEST_F(Transmission, TheFixedGroupVanishesWhenTheSlabIsAsWarmAsIndoors) {
    view.Temp = "20";
    view.UA = {"0", "0", "3", "20", "0"};
    view.calculate();
    EXPECT_EQ(view.result(TransmissionLoss::Total, TransmissionLoss::Fixed), 0);
    // An empty field counts as 0: the slab at 0 °C.
    view.UA[3] = "";
    view.calculate();
    EXPECT_FLOAT_EQ(view.result(TransmissionLoss::Total, TransmissionLoss::Fixed), 20 * 3 * (19 + 27));
    expectTotalsAddUp();
}

struct SmallBuilding : Transmission {
    void SetUp() override {
        Transmission::SetUp();
        BuildingInput& b = p->building;
        b.Bv_Totalyta = 100;
        b.Bv_Wall(0, 0) = 50, b.Bv_Wall(0, 2) = 0.2f;     // south wall 50 m² at 0.2
        b.Bv_Window(0, 0) = 10, b.Bv_Window(0, 2) = 1.0f;  // with 10 m² of windows at 1.0
        b.Bv_PortArea(0) = 2, b.Bv_PortUVal(0) = 1.5f;     // and a 2 m² door at 1.5
        b.Bv_Roof(0) = 100, b.Bv_Roof(2) = 0.1f;           // roof 100 m² at 0.1
        b.Bv_Roof(3) = 4, b.Bv_Roof(6) = 2.0f;             // with 4 m² of roof windows at 2.0
        b.Bv_Base(0) = 100, b.Bv_Base(2) = 0.2f;           // slab 100 m² at 0.2
        b.Bv_Leaking = 0.1f, b.Bv_Leakfakt = 0, b.Bv_VOLYM = 3600;  // 0.1 air changes of 3600 m³
        p->run.USERDAY_I = 1;
        p->run.GroundSideTemp(0, 1, 0) = 9.5f;
    }
};

TEST_F(SmallBuilding, TheFieldsAreFilledPerSquareMetreFromTheProject) {
    view.fillFromProject();
    // Windows 10·1 + doors 2·1.5 + roof windows 4·2 = 21 W/K.
    EXPECT_EQ(view.UA[0], "0.21");
    // Net south wall (50 - 12)·0.2 + net roof (100 - 4)·0.1 = 17.2 W/K.
    EXPECT_EQ(view.UA[1], "0.17");
    EXPECT_EQ(view.UA[2], "0.20");
    EXPECT_EQ(view.UA[3], "9.5");
    // 0.1 · 3600 m³ / 3600 s · 1215.6 J/m³K = 121.56 W/K.
    EXPECT_EQ(view.UA[4], "1.22");
}

TEST_F(SmallBuilding, ProgramModeWeighsWorkdaysAndWeekendWhenTheRunKeptThemApart) {
    RunState& r = p->run;
    // Only class 0 has hours; 21 °C on workdays, 18 °C at weekends by day, the slab's outside at 10 °C.
    hours(-20, 0, 0, 0, 0);
    hours(36, 0, 0, 0, 0);
    hours(0, 2, -1, 7, 0);
    r.ReturnTemp_Room(1, 1, 0) = 21;
    r.ReturnTemp_Room(2, 1, 0) = 18;
    r.GroundSideTemp(0, 1, 0) = 10;
    view.useProgramData = true;
    // Fields that the program data must not read.
    view.UA = {"99", "99", "99", "99", "99"};
    view.Temp = "99";

    r.Pl_SplitAny = -1;
    view.calculate();
    using T = TransmissionLoss;
    // (5·(21 - 10) + 2·(18 - 10)) / 7 K times 0.2 W/K·m² times 7 h.
    EXPECT_NEAR(view.result(T::Day, T::Fixed), 71 * 0.2, 1e-4);
    // Damped: (5·21 + 2·18)/7 K against 0 °C, times 0.172 and 7 h.
    EXPECT_NEAR(view.result(T::Day, T::Damped), 141 * 0.172, 1e-3);
    // Undamped against the 2 °C day air: (5·19 + 2·16)/7 · 0.21 · 7.
    EXPECT_NEAR(view.result(T::Day, T::Undamped), 127 * 0.21, 1e-3);
    // Leakage at the workdays' 21 °C: 1.2156 W/K·m² on the same differences.
    EXPECT_NEAR(view.result(T::Day, T::Leakage), 127 * 1.2156, 1e-2);
    EXPECT_EQ(view.result(T::Night, T::Fixed), 0);
    expectTotalsAddUp();

    // One user-day type: the workday temperatures alone.
    r.Pl_SplitAny = 0;
    view.calculate();
    EXPECT_NEAR(view.result(T::Day, T::Fixed), 11 * 0.2 * 7, 1e-4);
}

TEST_F(SmallBuilding, NoFloorAreaShowsADashInsteadOfDividing) {
    p->building.Bv_Totalyta = 0;
    view.fillFromProject();
    EXPECT_EQ(view.UA[0], "–");
    EXPECT_EQ(view.UA[3], "9.5");
    view.useProgramData = true;
    view.calculate();
    EXPECT_TRUE(view.noFloorArea());
    EXPECT_EQ(view.resultText(TransmissionLoss::Total, TransmissionLoss::Damped), "–");
    EXPECT_EQ(view.sumText(TransmissionLoss::Day), "–");
    // Manual mode needs no floor area.
    view.useProgramData = false;
    view.UA = {"1", "0", "0", "0", "0"};
    view.Temp = "20";
    view.calculate();
    EXPECT_FALSE(view.noFloorArea());
    EXPECT_FLOAT_EQ(view.result(TransmissionLoss::Day, TransmissionLoss::Undamped), 325);
}

}  // namespace
}  // namespace kd7
