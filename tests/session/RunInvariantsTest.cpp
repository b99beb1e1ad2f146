// A run whose results break their invariants is a failed run, whatever
// brought it there: not current, with the reason, in the session (and so in
// every window, printout and export that asks whether the results are
// current) and in kd7calc (exit 4, "current":false and the reason in JSON,
// which stays JSON). The faults are planted in the project in memory, past
// every reader's check, so that the run itself must catch them.
#include "base/JsonNumber.h"
#include "output/CalculationSummary.h"
#include "results/balance/EnergyBalance.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/driver/RunInvariants.h"
#include "simulation/project/KD7module.h"
#include "simulation/project/RunOptions.h"

#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <utility>

namespace kd7 {
namespace {

namespace fs = std::filesystem;

struct Planted {
    const char* what;
    std::function<void(KD7module&)> plant;
    const char* told;  // a part of the reason
};

// Each fault planted in the input leaves the results not current with its
// reason; the unchanged office is current.
TEST(RunInvariants, APlantedFaultFailsTheRunWithItsReason) {
    const Planted cases[] = {
        // One solar-curve value far beyond any sun, past the climate reader:
        // cooling of millions of kWh/m².
        {"a solar curve of 10^5",
         [](KD7module& p) {
             for (int set = 0; set <= 2; ++set) p.climate.tables.Kv_SolarTable(set, 1, 2, 4) = 1e5f;
         },
         "Cooling is "},
        // The design outdoor temperature above 40 °C (own choice of 45 °C).
        {"a design outdoor temperature of 45 °C",
         [](KD7module& p) {
             p.supply.DesignPowerSettings.DUTChoice = 1;
             for (int k = 0; k <= 1; ++k) p.supply.DesignPowerSettings.DUTOwn(k, 0) = 45;
         },
         "Design outdoor temperature is 45"},
        // A design indoor temperature far below any: the building needs no
        // heat, but the coil heats the air the recovery cools below the
        // outdoor air, beyond 10,000 W/m².
        {"a design indoor temperature of -90,000 °C",
         [](KD7module& p) {
             p.supply.DesignPowerSettings.IndoorTempAuto = 0;
             p.supply.DesignPowerSettings.IndoorTemp = -90000;
         },
         "Design heating power is "},
    };
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module sound = s->project();
    for (const Planted& c : cases) {
        SCOPED_TRACE(c.what);
        s->project() = sound;
        c.plant(s->project());
        const RunOutcome out = s->Calculate("planted");
        const ResultState& r = s->project().results;
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.step, kInvariantsBrokenStep);
        EXPECT_FALSE(r.ResultsCurrent);
        EXPECT_TRUE(r.InvariantBroken);
        EXPECT_NE(r.NotCurrentReason.find(c.told), std::string::npos) << r.NotCurrentReason;
        // The summary shows none of it as current, and says why.
        const CalculationSummary sum = test::SummaryOf(s->project(), "p");
        EXPECT_FALSE(sum.current);
        EXPECT_EQ(sum.reason, r.NotCurrentReason);
        EXPECT_NE(SummaryJson(sum).find("\"current\":false,\"reason\":\""), std::string::npos);
    }
    s->project() = sound;
    EXPECT_TRUE(s->Calculate("sound").ok);
    EXPECT_TRUE(s->project().results.ResultsCurrent) << s->project().results.NotCurrentReason;
    EXPECT_FALSE(s->project().results.InvariantBroken);
}

// Faults planted in the results of the run's last step, as a fault of the
// calculation itself would leave them: each is caught before the results
// are marked current.
struct PlantAtTheEnd : DriverSteps {
    std::function<void(ResultState&)> plant;
    void Run(DriverStep step, RunFrame& f) override {
        DriverSteps::Run(step, f);
        if (step == DriverStep::SolarCells) plant(f.results);
    }
};

TEST(RunInvariants, AFaultInTheResultsThemselvesFailsTheRun) {
    struct Case {
        const char* what;
        std::function<void(ResultState&)> plant;
        const char* told;
    };
    const Case cases[] = {
        {"a month's figure that is no number",
         [](ResultState& r) { r.MonthResultSets(1, 7).FanPart()->Ene(0, std::nan("")); }, "\"FanPart\" is no number"},
        {"a space heating below nothing",
         [](ResultState& r) { r.YearResultSet.HeatRad()->Ene(0, -60000.0); }, "Space heating"},
        {"a hot water of 10^4 kWh/m²",
         [](ResultState& r) { r.YearResultSet.HotWater()->Ene(0, 1e7); }, "Hot water is 10000 kWh/m²"},
        // A chiller that heats, and one beyond any building's.
        {"a design cooling power below nothing",
         [](ResultState& r) {
             for (int d = 1; d <= 2; ++d) r.YearResultSet.CoolCh()->Eff(d, 50.0);
         },
         "Design cooling power is -50"},
        {"a design cooling power of 20,000 W/m²",
         [](ResultState& r) { r.YearResultSet.CoolCh()->Eff(1, -2e4); }, "Design cooling power is 20000"},
        // A third of the losses gone where the balance books nothing.
        {"a balance open by 30 % of its losses",
         [](ResultState& r) { r.YearBalanceResidual = 0.3f * -BalanceLosses(r.YearResultSet, 0); },
         "energy balance is open"},
    };
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KD7module p = s->project();
        PlantAtTheEnd steps;
        steps.plant = c.plant;
        const RunOutcome out = JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run(), {}, &steps));
        EXPECT_FALSE(out.ok);
        EXPECT_EQ(out.step, kInvariantsBrokenStep);
        EXPECT_FALSE(p.results.ResultsCurrent);
        EXPECT_NE(p.results.NotCurrentReason.find(c.told), std::string::npos) << p.results.NotCurrentReason;
    }
    // A free-heat limit below the warm classes leaves the heat it does not
    // book out of the balance, and only that: the balance is still judged.
    {
        KD7module p = s->project();
        p.record.Pv_FreeSolarTemp = p.record.Pv_OptionLimitA = 0;
        PlantAtTheEnd open;
        open.plant = [](ResultState& r) { r.YearBalanceResidual -= 0.3f * -BalanceLosses(r.YearResultSet, 0); };
        EXPECT_FALSE(JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run(), {}, &open)).ok);
        EXPECT_NE(p.results.NotCurrentReason.find("energy balance is open"), std::string::npos)
            << p.results.NotCurrentReason;
        KD7module q = s->project();
        q.record.Pv_FreeSolarTemp = q.record.Pv_OptionLimitA = 0;
        EXPECT_TRUE(JudgeRun(q, {}, s->run(), D____M_A_I_N(q, s->run())).ok) << q.results.NotCurrentReason;
        EXPECT_GT(q.results.FreeHeatNotBooked, 10000.0f);
    }
    // What the balance leaves open in a sound run: well within the bound.
    KD7module p = s->project();
    PlantAtTheEnd none;
    none.plant = [](ResultState& r) { r.YearBalanceResidual = 0.04f * -BalanceLosses(r.YearResultSet, 0); };
    EXPECT_TRUE(JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run(), {}, &none)).ok) << p.results.NotCurrentReason;
}

// How far the balance may be open: the settings whose warm classes let one
// day part float stay within it at every built-in site (the office with its
// night free to 0 °C leaves the most, 5.4 % at Östersund). A day free to
// 0 °C under a night held at 20 °C floats down from the night and closes
// (0.4 % at Malmö, 0.6 % at Stockholm, 1.1 % at Östersund); while the course
// held such a day at its minimum it left 10 %, 9 % and 7 % open (12 to 18 %
// before the cooling coil's power was cleared by class).
TEST(RunInvariants, TheBalanceIsOpenOnlyAsFarAsSoundSettingsLeaveIt) {
    const struct {
        const char* what;
        int kind;
        std::function<void(KD7module&)> change;
        bool current;
        int currentAtSite = -1;  // the one site where a case otherwise told is within the bound
    } cases[] = {
        {"office, night free to 0 °C", KindOffice,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Lv_MinTillatenTemp(u, 2) = 0;
         },
         true},
        {"standard, lowest allowed 22 °C over a set point of 20 °C", KindStandard,
         [](KD7module& p) { p.ventilation.Lv_MinTillatenTemp(1, 1) = p.ventilation.Lv_MinTillatenTemp(1, 2) = 22; },
         true},
        {"standard, day free to 0 °C under a night at 20 °C", KindStandard,
         [](KD7module& p) {
             for (int u = 1; u <= 2; ++u) p.ventilation.Lv_MinTillatenTemp(u, 1) = 0;
         },
         true},
    };
    for (const int site : {0, 3, 5})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " at site " + std::to_string(site));
            const auto s = test::QuietSession(site);
            ASSERT_TRUE(test::NewCalculated(*s, c.kind));
            KD7module p = s->project();
            c.change(p);
            const RunOutcome out = JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run()));
            const bool current = c.current || site == c.currentAtSite;
            EXPECT_EQ(out.ok, current) << p.results.NotCurrentReason;
            if (!current) {
                EXPECT_NE(p.results.NotCurrentReason.find("energy balance is open"), std::string::npos)
                    << p.results.NotCurrentReason;
                EXPECT_NE(p.results.NotCurrentReason.find("beyond 8 %"), std::string::npos)
                    << p.results.NotCurrentReason;
            }
        }
}

// A project on a climate that holds no hours at all (no climate loaded)
// has its design outdoor temperature at the top of the class range, 50 °C:
// no result.
TEST(RunInvariants, ARunOnAClimateWithoutHoursIsNoResult) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    KD7module p = s->project();
    p.climate.tables = ClimateTables{};
    p.climate.tables.Kl_SiteNr = s->project().climate.tables.Kl_SiteNr;
    const RunOutcome out = JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run()));
    EXPECT_FALSE(out.ok);
    EXPECT_FALSE(p.results.ResultsCurrent);
    EXPECT_NE(p.results.NotCurrentReason.find("Design outdoor temperature"), std::string::npos)
        << p.results.NotCurrentReason;
}

// Operation for part of the year is a current run whatever the days: its
// year is the whole year's scaled by the share of every month's days
// (every day of every month gives the whole year back, no day gives
// nothing), hot water and bought energy with it, and its balance closes.
TEST(RunInvariants, PartYearOperationIsACurrentRunScaledToItsDays) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindDwelling));
    const CalculationSummary whole = test::SummaryOf(s->project(), "whole");
    constexpr float kMonthDays[13] = {365, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    struct Case {
        const char* what;
        int16_t mode;
        float share;  // of every month's days
        double kept;  // of the whole year's figures
    };
    for (const Case& c : {Case{"whole year", 0, 0.5f, 1.0}, Case{"half of every month", 1, 0.5f, 0.5},
                          Case{"every day of every month", 1, 1.0f, 1.0}, Case{"no day", 1, 0.0f, 0.0}}) {
        SCOPED_TRACE(c.what);
        KD7module p = s->project();
        p.results.PartYearMode = c.mode;
        for (int m = 1; m <= 12; ++m) p.results.OperatingDays(m) = kMonthDays[m] * c.share;
        const RunOutcome out = JudgeRun(p, {}, s->run(), D____M_A_I_N(p, s->run()));
        EXPECT_TRUE(out.ok) << p.results.NotCurrentReason;
        EXPECT_TRUE(p.results.ResultsCurrent);
        EXPECT_FALSE(p.results.InvariantBroken);
        const CalculationSummary part = test::SummaryOf(p, "part");
        for (const auto& [section, key] : {std::pair{"energy", "heating"}, {"energy", "hot_water"}, {"energy", "fans"},
                                           {"bought", "district_heating"}, {"bought", "electricity"}}) {
            const SummaryFigure* a = whole.Find(section, key);
            const SummaryFigure* b = part.Find(section, key);
            ASSERT_TRUE(a && b) << key;
            EXPECT_NEAR(b->value, a->value * c.kept, 2e-3) << key;
        }
        const SummaryFigure* open = part.Find("balance", "imbalance");
        ASSERT_TRUE(open);
        EXPECT_NEAR(open->value, 0.0, 0.01);
    }
}

// An office whose equipment gives a hundred times its heat (300 W/m² by
// day, 100 W/m² by night in every room type, as in a hall of servers): at
// the design temperature its gains are far above its losses (27 W/m²
// before gains), so the building needs no heat; its design power is the
// coil's alone, never less, and the run is current.
TEST(RunInvariants, GainsAboveTheLossesAtDesignGiveTheCoilsPowerAlone) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    auto& load = s->project().loads.Lv_Load;
    for (int u = 1; u <= 2; ++u)
        for (int a = 1; a <= 2; ++a)
            for (int b = 1; b <= 2; ++b)
                for (int r = 0; r <= 100; ++r) load(u, 3, a, b, r) *= 100;
    const RunOutcome out = s->Calculate("gains x 100");
    ASSERT_TRUE(out.ok) << out.message;
    ASSERT_TRUE(s->project().results.ResultsCurrent) << s->project().results.NotCurrentReason;
    const CalculationSummary sum = test::SummaryOf(s->project(), "p");
    ASSERT_TRUE(sum.current) << sum.reason;
    const SummaryFigure *power = sum.Find("design", "power"), *building = sum.Find("design", "building"),
                        *coil = sum.Find("design", "coil");
    ASSERT_TRUE(power && building && coil);
    EXPECT_EQ(building->value, 0.0);
    EXPECT_GT(coil->value, 0.0);
    EXPECT_NEAR(power->value, coil->value + building->value, 1e-4);
}

// Settings a field campaign found to leave the year's balance open far
// beyond what sound settings leave (the intake-air curve's switch one
// higher: 14.5 % of the losses in the dwelling, 19.5 % in the office) was a
// failed run with its reason. In the office the windows and leaks were
// reckoned against the intake's air; reckoned against the outdoor air its run
// is current and closes. The dwelling's exhaust-air system started its air
// at the intake's temperature while its rooms got the outdoor air (3.9 % on
// Stockholm, a failed run at 13.7 % on Göteborg); letting the outdoor air in
// through the whole chain, both are current and close.
TEST(RunInvariants, SettingsThatLeaveTheBalanceOpenStayTold) {
    struct Case {
        int kind;
        std::int32_t site;
        Planted planted;
        bool told;
    };
    const Planted curve{"the intake-air curve's switch one higher",
                        [](KD7module& p) { p.ventilation.AirControlOption(1, 1) += 1; }, "energy balance is open"};
    const Case cases[] = {
        {KindOffice, 3, curve, false},
        {KindDwelling, 3, curve, false},
        {KindDwelling, 2, curve, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.kind << " on site " << c.site << ": " << c.planted.what);
        const auto s = test::QuietSession(c.site);
        ASSERT_TRUE(test::NewCalculated(*s, c.kind));
        c.planted.plant(s->project());
        const RunOutcome out = s->Calculate("told");
        if (!c.told) {
            ASSERT_TRUE(out.ok) << out.message;
            ASSERT_TRUE(s->project().results.ResultsCurrent) << s->project().results.NotCurrentReason;
            const CalculationSummary sum = test::SummaryOf(s->project(), "p");
            const SummaryFigure* share = sum.Find("balance", "imbalance_share");
            ASSERT_TRUE(share);
            EXPECT_LT(std::fabs(share->value), 0.5);
            continue;
        }
        EXPECT_FALSE(out.ok);
        EXPECT_FALSE(s->project().results.ResultsCurrent);
        EXPECT_NE(s->project().results.NotCurrentReason.find(c.planted.told), std::string::npos)
            << s->project().results.NotCurrentReason;
    }
}

// The summary's own net, figure by figure: the bounds stand where they are.
TEST(RunInvariants, TheSummaryRefusesFiguresNoBuildingHas) {
    struct Case {
        const char* section;
        const char* key;
        double value;
        bool refused;
    };
    const Case cases[] = {
        {"design", "outdoor_temp", 45, true},   {"design", "outdoor_temp", 39.5, false},
        {"design", "power", 2e4, true},         {"design", "power", -2e4, true},
        {"design", "power", -9000, true},       {"design", "power", -0.1, true},
        {"design", "power", 0, false},          {"design", "power", 9000, false},
        {"energy", "heating", std::nan(""), true},
        {"energy", "heating", 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "." + c.key + " = " + std::to_string(c.value));
        CalculationSummary s;
        s.current = true;
        s.sections.push_back({c.section, c.key, {{c.key, c.key, c.value, ""}}});
        EXPECT_EQ(!ImplausibleSummaryFigure(s).empty(), c.refused);
    }
}

// The JSON writer never writes nan or inf: it refuses the figure by name.
TEST(RunInvariants, TheJsonWriterRefusesAFigureThatIsNoNumber) {
    EXPECT_EQ(JsonNumberText(55.5, "x"), "55.5");
    for (double v : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        try {
            (void)JsonNumberText(v, "regulation.installed_power_kw");
            ADD_FAILURE() << v;
        } catch (const NonFiniteJsonNumber& e) {
            EXPECT_NE(std::string(e.what()).find("regulation.installed_power_kw"), std::string::npos) << e.what();
        }
    }
    CalculationSummary s;
    s.current = true;
    s.sections.push_back({"energy", "Energy", {{"heating", "Heating", std::nan(""), "kWh/m2"}}});
    EXPECT_THROW((void)SummaryJson(s), NonFiniteJsonNumber);
    // What is not current has no figures to write.
    s.current = false;
    s.reason = "r";
    EXPECT_EQ(SummaryJson(s).find("nan"), std::string::npos);
}

std::string ReadText(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// kd7calc on a saved project whose results break an invariant: exit 4, the
// reason on the terminal, and a JSON document with "current":false, the
// reason and no figure (nor nan).
TEST(RunInvariants, Kd7calcEndsWithExitFourAndJsonThatSaysWhy) {
    test::TempDir tmp;
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    s->project().supply.DesignPowerSettings.DUTChoice = 1;
    for (int k = 0; k <= 1; ++k) s->project().supply.DesignPowerSettings.DUTOwn(k, 0) = 45;
    ASSERT_TRUE(s->SaveAsFile(tmp.path() / "hot.kd7"));
    const fs::path bin = fs::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    for (const char* json : {"--json ", ""}) {
        SCOPED_TRACE(json);
        const std::string cmd = "cd '" + tmp.path().string() + "' && HOME='" + tmp.path().string() + "' '" +
                                bin.string() + "' " + json + "hot.kd7 > out.txt 2> err.txt";
        const int rc = std::system(cmd.c_str());
        ASSERT_TRUE(WIFEXITED(rc));
        EXPECT_EQ(WEXITSTATUS(rc), 4);
        const std::string out = ReadText(tmp.path() / "out.txt"), err = ReadText(tmp.path() / "err.txt");
        EXPECT_NE(err.find("Design outdoor temperature is 45"), std::string::npos) << err;
        EXPECT_EQ(out.find("nan"), std::string::npos) << out;
        if (*json) {
            EXPECT_NE(out.find("\"current\":false,\"reason\":\""), std::string::npos) << out;
            EXPECT_NE(out.find("\"sections\":null"), std::string::npos) << out;
            EXPECT_EQ(out.find("\"current\":true"), std::string::npos) << out;
        }
    }
}

}  // namespace
}  // namespace kd7
