// A night setback saves the heat the room loses less at night; how much less
// depends on how far the room can cool in 14 hours. A light building drops to
// the setback at once and saves about the setback's degree-hours times its
// loss factor; a heavy one stays warm most of the night and saves less. The
// balance closes either way: the night's losses and heating both follow the
// temperature the night reaches.
#include "TempDir.h"

#include "QuietSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

void WithSetback(KD7module& p, float storage, float setback) {
    p.building.Lv_MaxStoreEffekt = storage;
    p.building.Bl_StorageInputMode = 0;
    for (int u = 1; u <= 2; ++u)
        p.ventilation.Lv_MinTillatenTemp(u, 2) = p.ventilation.Lv_MinTillatenTemp(u, 1) - setback;
}

struct Figures {
    double heating = 0, openShare = 0;
};

Figures RunWith(ProjectSession& s, float storage, float setback) {
    WithSetback(s.project(), storage, setback);
    const RunOutcome out = s.Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    const CalculationSummary sum = test::SummaryOf(s.project(), "box");
    Figures f;
    if (const SummaryFigure* h = sum.Find("energy", "heating")) f.heating = h->value;
    if (const SummaryFigure* o = sum.Find("balance", "imbalance_share")) f.openShare = o->value;
    return f;
}

// The table over storage and setback on the standard set at Stockholm: the
// saving falls as the storage rises, is never negative, is 0 without a
// setback, and the balance closes in every row.
TEST(ThermalMassSetback, TheSavingFallsAsTheStorageRisesAndTheBalanceCloses) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    const float day = s->project().ventilation.Lv_MinTillatenTemp(1, 1);
    ASSERT_GT(day, 15.0f);
    // Light, medium, heavy, very heavy, and one that does not swing at all.
    const float storages[] = {100000.0f, 500000.0f, 2000000.0f, 10000000.0f, 30000000.0f};
    const float setbacks[] = {0.0f, 2.0f, 4.0f, 8.0f};
    double saving[5][4] = {};
    for (int i = 0; i < 5; ++i) {
        double none = 0;
        for (int j = 0; j < 4; ++j) {
            const Figures f = RunWith(*s, storages[i], setbacks[j]);
            if (j == 0) none = f.heating;
            saving[i][j] = none - f.heating;
            EXPECT_LT(std::abs(f.openShare), 0.5) << storages[i] << " " << setbacks[j];
        }
    }
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(testing::Message() << "storage " << storages[i] << ", setback " << setbacks[j]);
            if (j == 0) { EXPECT_EQ(saving[i][j], 0.0); }
            EXPECT_GE(saving[i][j], -0.05);
            if (i > 0) { EXPECT_LE(saving[i][j], saving[i - 1][j] + 0.05); }
        }
    }
    // A 4 K setback saves something in the light building, and the very
    // heavy one keeps at most 0.8 of that.
    EXPECT_GT(saving[0][2], 1.0);
    EXPECT_LE(saving[3][2], 0.8 * saving[0][2]);
    EXPECT_LE(saving[4][2], 0.8 * saving[0][2]);
}

struct DaySetbackFigures {
    double heating = 0, cooling = 0, openShare = 0;
};

DaySetbackFigures RunWithDayMinimum(ProjectSession& s, float dayMinimum) {
    for (int u = 1; u <= 2; ++u) s.project().ventilation.Lv_MinTillatenTemp(u, 1) = dayMinimum;
    const RunOutcome out = s.Calculate("Recalc");
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    const CalculationSummary sum = test::SummaryOf(s.project(), "box");
    DaySetbackFigures f;
    if (const SummaryFigure* h = sum.Find("energy", "heating")) f.heating = h->value;
    if (const SummaryFigure* c = sum.Find("energy", "cooling")) f.cooling = c->value;
    if (const SummaryFigure* o = sum.Find("balance", "imbalance_share")) f.openShare = o->value;
    return f;
}

// A day whose lowest allowed temperature lies far below the night's (a store
// kept from frost by day, heated at night): the building's store starts the
// day at the night's held temperature and drifts towards the day's free
// temperature, so it lies between the two, and a minimum it never reaches
// changes nothing. The day was put at its minimum in every class, its
// supply air cooled down to it: the standard set at a day minimum of 2 °C
// left the year's balance open by 6.7 % of the losses, and the office at
// 0 °C bought 44.2 kWh/m² of cooling against its 30.7.
TEST(ThermalMassSetback, ADaySetBackFarBelowTheNightFloatsDownFromTheNight) {
    struct Case {
        int kind;
        float low, lower;
    };
    for (const Case k : {Case{KindStandard, 12.0f, 2.0f}, Case{KindOffice, 12.0f, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << "set " << k.kind);
        const auto s = test::QuietSession(3);
        ASSERT_TRUE(test::NewCalculated(*s, k.kind));
        const float night = s->project().ventilation.Lv_MinTillatenTemp(1, 2);
        ASSERT_GE(night, 20.0f);
        const DaySetbackFigures held = RunWithDayMinimum(*s, night);
        const DaySetbackFigures low = RunWithDayMinimum(*s, k.low);
        const RunState& run = s->project().run;
        for (int t = -100; t <= 100; ++t) {
            if (run.Kv_ClassHours(1, t) <= 0) continue;
            const double day = run.ReturnTemp_Room(1, 1, t), free = run.DayCourseRecords(1, t).staticTemp;
            EXPECT_GE(day, std::min<double>(night, free) - 0.05) << "class " << t / 2.0;
            EXPECT_LE(day, std::max<double>(night, free) + 0.05) << "class " << t / 2.0;
            EXPECT_GT(day, k.low + 0.5) << "class " << t / 2.0;
        }
        const DaySetbackFigures lower = RunWithDayMinimum(*s, k.lower);
        EXPECT_LT(std::abs(low.openShare), 1.0);
        EXPECT_LT(std::abs(lower.openShare), 1.0);
        EXPECT_NEAR(lower.heating, low.heating, 0.001 * low.heating);
        EXPECT_NEAR(lower.cooling, low.cooling, 0.001 * low.cooling + 0.01);
        // A day that floats lower saves heat and needs no more cooling than
        // the day held at the night's temperature (a hair for the air).
        EXPECT_LT(low.heating, held.heating);
        EXPECT_LE(low.cooling, held.cooling * 1.01 + 0.01);
    }
}

struct Calc {
    int status = -1;
    std::string out;
};

Calc Kd7calc(const fs::path& dir, const std::string& args) {
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    const std::string cmd = "cd '" + dir.string() + "' && '" + bin.string() + "' " + args + " > out.txt 2> err.txt";
    const int rc = std::system(cmd.c_str());
    Calc c;
    c.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    c.out = ss.str();
    return c;
}

double JsonValue(const std::string& json, const std::string& section, const std::string& key) {
    const std::size_t s = json.find("\"" + section + "\":{");
    if (s == std::string::npos) return -1e9;
    const std::size_t k = json.find("\"" + key + "\":{\"value\":", s);
    if (k == std::string::npos) return -1e9;
    return std::strtod(json.c_str() + k + key.size() + 12, nullptr);
}

// Saved projects run through kd7calc as a user runs them: the light building
// saves about the setback's degree-hours, the heavy one less.
TEST(ThermalMassSetback, Kd7calcOnSavedProjectsSavesLessInTheHeavyBuilding) {
    test::TempDir tmp;
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    // The light building's night loss factor in a cold class, W/m²K, for the
    // hand estimate below: the envelope and the leaks, and the part of the
    // night's ventilation that the heat recovery does not return (the night
    // air runs through the night, and a cooler room leaves less for the
    // exchanger to recover).
    const RunState& run = s->project().run;
    const double recovered = run.Bv_VerkningsgradRun(1) / 100.0;
    ASSERT_GE(recovered, 0.0);
    ASSERT_LE(recovered, 1.0);
    const double nightLoss = run.Bv_LossPerArea(2, 0) + run.Bv_FlowByClass(1, 2, 0) * 1.2156 * (1 - recovered);
    ASSERT_GT(nightLoss, 0.1);
    struct Case {
        const char* file;
        float storage, setback;
    };
    const Case cases[] = {{"light0.kd7", 100000.0f, 0.0f},
                          {"light4.kd7", 100000.0f, 4.0f},
                          {"heavy0.kd7", 10000000.0f, 0.0f},
                          {"heavy4.kd7", 10000000.0f, 4.0f}};
    double heating[4] = {};
    for (int i = 0; i < 4; ++i) {
        WithSetback(s->project(), cases[i].storage, cases[i].setback);
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / cases[i].file)) << cases[i].file;
        const Calc c = Kd7calc(tmp.path(), std::string("--json ") + cases[i].file);
        ASSERT_EQ(c.status, 0) << cases[i].file;
        heating[i] = JsonValue(c.out, "energy", "heating");
        ASSERT_GT(heating[i], 0.0) << cases[i].file << "\n" << c.out.substr(0, 400);
        EXPECT_LT(std::abs(JsonValue(c.out, "balance", "imbalance_share")), 0.5) << cases[i].file;
    }
    const double light = heating[0] - heating[1], heavy = heating[2] - heating[3];
    // Hand estimate of the light limit: 4 K over the 14 night hours of every
    // night that needs heating, times the night's loss factor. Stockholm
    // heats on 200 to 365 nights of the year (kWh/m²).
    const double perNight = 4.0 * 14.0 * nightLoss / 1000.0;
    EXPECT_GT(light, 200 * perNight * 0.7);
    EXPECT_LT(light, 365 * perNight);
    EXPECT_GE(heavy, 0.0);
    EXPECT_LE(heavy, 0.8 * light);
}

// A variable-air-volume night set back to its supply-air temperature has
// nothing for the air to cool, but its fans still run the system's lowest
// flow: the night's flow in the heated classes is the flow it runs without a
// setback, not the bare hygiene flow (which cut the heating by 45 % at 2 K).
TEST(ThermalMassSetback, ASetbackToTheSupplyAirTemperatureKeepsTheNightFlow) {
    const auto s = test::QuietSession(3);
    ASSERT_TRUE(test::NewCalculated(*s, KindStandard));
    ASSERT_EQ(s->project().ventilation.Bv_Systemval(1), 2);
    const int classes[] = {-10, -4, 0, 6};
    float before[4] = {};
    RunWith(*s, 500000.0f, 0.0f);
    for (int i = 0; i < 4; ++i) before[i] = s->project().run.Bv_FlowByClass(1, 2, classes[i]);
    for (float setback : {2.0f, 4.0f}) {
        RunWith(*s, 500000.0f, setback);
        for (int i = 0; i < 4; ++i)
            EXPECT_FLOAT_EQ(s->project().run.Bv_FlowByClass(1, 2, classes[i]), before[i])
                << "setback " << setback << ", class " << classes[i];
    }
}

// The four default sets keep their figures to the last digit. The night's
// temperature reaching the heating balance left them as they were (no
// setback, no change); they were taken again when the built-in year came to
// hold exactly its days' hours, and when the built-in climates got their
// day-to-day weather. The balance before closure was taken again when the
// heat the store carries between the day parts was booked, and when that
// heat took the room's air with the envelope (heating, fans, cooling and
// gains kept every digit).
TEST(ThermalMassSetback, DefaultSetsPrintTheFiguresTheyPrintedBefore) {
    test::TempDir tmp;
    struct Before {
        const char* set;
        double heating, fans, cooling, gains, imbalance;
    };
    // Every digit since the JSON writes each figure as it reads back (taken
    // again then, digits added only: the six printed before are these rounded).
    const Before before[] = {
        {"standard", 63.90796093749999, 46.08634375, 25.6836875, 217.3145625, -0.0103125},
        {"office", 40.80085473632813, 7.75625, 30.682771484375, 148.577359375, -0.008671875},
        {"dwelling", 91.46115625, 10.95, 0, 185.65665625, -1.5625e-05},
        {"school", 54.5327470703125, 29.2, 0, 171.3409375, -3.125e-05}};
    for (const Before& b : before) {
        const Calc c = Kd7calc(tmp.path(), std::string("--json --new ") + b.set + " --save d.kd7");
        ASSERT_EQ(c.status, 0) << b.set;
        EXPECT_EQ(JsonValue(c.out, "energy", "heating"), b.heating) << b.set;
        EXPECT_EQ(JsonValue(c.out, "energy", "fans"), b.fans) << b.set;
        EXPECT_EQ(JsonValue(c.out, "energy", "cooling"), b.cooling) << b.set;
        EXPECT_EQ(JsonValue(c.out, "balance", "gains"), b.gains) << b.set;
        EXPECT_EQ(JsonValue(c.out, "balance", "imbalance"), b.imbalance) << b.set;
    }
}

}  // namespace
}  // namespace kd7
