// A new office with an adjoining part behind 50 m² at U 0.5 W/(m²·K): the
// run takes the part's conductance, 25 W/K, into its balance and still
// passes its invariants; the heat the room loses to the part is made up by
// the heating and booked as a loss of its own (by hand: the degree hours
// between the room and the part); a part whose conductance or temperature
// is no number stops the run with its reason instead of carrying into it.
#include "output/HeatBalanceByClass.h"
#include "results/balance/EnergyBalance.h"
#include "session/HeadlessSession.h"
#include "simulation/driver/Driver.h"
#include "simulation/project/KD7module.h"

#include "JsonFigure.h"
#include "QuietSession.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <regex>
#include <sstream>
#include <string>

namespace kd7 {
namespace {

// The adjoining part's conductance as the pass leaves it.
class AfterAdjoiningStep : public DriverSteps {
public:
    float ua = -1;
    void Run(DriverStep step, RunFrame& f) override {
        DriverSteps::Run(step, f);
        if (step == DriverStep::AdjoiningPartUA) ua = f.run.Bv_UA(7);
    }
};

// The months' heat to the adjoining part as the class loop booked it,
// before the balances reconcile the months with the year.
class MonthsBeforeClosure : public DriverSteps {
public:
    double months = 0, year = 0;
    void Run(DriverStep step, RunFrame& f) override {
        if (step == DriverStep::EnergyBalances) {
            months = 0;
            for (int m = 1; m <= 12; ++m) months += f.results.MonthResultSets(1, m).HeatToAdjoiningPart()->Ene(0);
            year = f.results.YearResultSet.HeatToAdjoiningPart()->Ene(0);
        }
        DriverSteps::Run(step, f);
    }
};

struct Outcome {
    float ua = -1;
    double heating = 0;  // kWh/m²
    double residual = 0;
    double degreeHours = 0;  // Σ hours × (indoor − part), K·h
    bool ok = false;
};

Outcome Calculate(KD7module p, RunContext& ctx, float partTemp) {
    AfterAdjoiningStep steps;
    const RunOutcome out = D____M_A_I_N(p, ctx, {}, &steps);
    Outcome o;
    o.ok = out.ok;
    EXPECT_TRUE(out.ok) << out.step << ": " << out.message;
    o.ua = steps.ua;
    const auto& y = p.results.YearResultSet;
    o.heating = y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
    o.residual = p.results.YearBalanceResidual;
    for (int d = 1; d <= 2; ++d)
        for (int t = -100; t <= 100; ++t)
            o.degreeHours += p.run.Kv_ClassHours(d, t) * (p.run.ReturnTemp_Room(1, d, t) - partTemp);
    return o;
}

TEST(AdjoiningPartRun, ConductanceIsTakenAndTheRunPassesItsInvariants) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    KD7module without = s->project();
    KD7module with = without;
    auto& part = with.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = 10;
    part.Temp(1) = 10;
    const Outcome a = Calculate(without, s->run(), 10);
    const Outcome b = Calculate(with, s->run(), 10);
    EXPECT_FLOAT_EQ(a.ua, 0.0f);
    EXPECT_FLOAT_EQ(b.ua, 25.0f);  // 50 m² × 0.5 W/(m²·K)
    EXPECT_TRUE(a.ok && b.ok);
    EXPECT_TRUE(std::isfinite(b.heating));
    EXPECT_TRUE(std::isfinite(b.residual));
}

// Two parts at the same fixed temperature, cold and large enough that the
// office is held at its lowest allowed temperature in every class and day
// part with either: then the only difference between the runs is the second
// one's extra conductance ΔUA = 200 W/K, and its extra heating is ΔUA × the
// year's degree hours (lowest allowed temperature − part) over the floor
// area, the day part's 10 h and the night's 14 h of each of the 365 days.
// The new office: 21 °C day and night, 600 m²; a part at −5 °C by day and
// −8 °C by night: 200 × (3,650 × 26 + 5,110 × 29) / 600 = 81,030 Wh/m².
TEST(AdjoiningPartRun, TheExtraHeatingOfAColderPartIsItsDegreeHourSum) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module base = s->project();
    const double partTemp[3] = {0, -5, -8};
    auto withPart = [&](float area) {
        KD7module p = base;
        auto& part = p.ventilation.ExternalPart;
        part.Area(6) = area;
        part.Uval(6) = 2.0f;
        part.Temp(0) = static_cast<float>(partTemp[1]);
        part.Temp(1) = static_cast<float>(partTemp[2]);
        return p;
    };
    KD7module one = withPart(400), two = withPart(500);  // 800 and 1,000 W/K
    const RunOutcome a = D____M_A_I_N(one, s->run(), {});
    const RunOutcome b = D____M_A_I_N(two, s->run(), {});
    ASSERT_TRUE(a.ok && b.ok) << a.message << b.message;
    ASSERT_EQ(two.run.Pl_UserDayLast, 1);  // the new office has one user-day type
    const double yearHours[3] = {0, 3650, 5110};
    double hand = 0;
    for (int d = 1; d <= 2; ++d) {
        const double tMin = base.ventilation.Lv_MinTillatenTemp(1, d);
        EXPECT_EQ(tMin, 21.0);
        // Held at its minimum in every class of the climate, in both runs.
        for (int t = -100; t <= 100; ++t) {
            if (!(two.run.Kv_ClassHours(d, t) > 0)) continue;
            EXPECT_FLOAT_EQ(one.run.ReturnTemp_Room(1, d, t), tMin) << d << " " << t;
            EXPECT_FLOAT_EQ(two.run.ReturnTemp_Room(1, d, t), tMin) << d << " " << t;
        }
        hand += 200 * yearHours[d] * (tMin - partTemp[d]) / base.building.Bv_Totalyta;
    }
    EXPECT_NEAR(hand, 81030, 0.5);
    const auto heating = [](const KD7module& p) {
        const auto& y = p.results.YearResultSet;
        return y.HeatRad()->Ene(0) + y.HeatBatt()->Ene(0);
    };
    EXPECT_NEAR(heating(two) - heating(one), hand, 0.005 * hand);
    // The balance books the same heat to the part.
    EXPECT_NEAR(two.results.YearResultSet.HeatToAdjoiningPart()->Ene(0) -
                    one.results.YearResultSet.HeatToAdjoiningPart()->Ene(0),
                hand, 0.005 * hand);
}

// The new office with a part behind 50 m² at U 0.5 W/(m²·K), 10 °C day and
// night (25 W/K): the heat to the part is 25 W/K × the year's degree hours
// (room − 10 °C) over the 600 m², the class hours of each day part scaled
// to its hours of the year; the heating makes up most of it (the gains
// carry some in the classes the office is not heated in), the year and
// every month close with it booked, and the months add up to the year.
TEST(AdjoiningPartRun, TheHeatToAWarmerNeighbourIsBookedAndTheBalanceCloses) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module without = s->project();
    KD7module& p = s->project();
    auto& part = p.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    const RunOutcome out = s->Calculate("adjoining part");
    ASSERT_TRUE(out.ok) << out.step << ": " << out.message;
    ASSERT_TRUE(p.results.ResultsCurrent);
    const ResultatClass& y = p.results.YearResultSet;
    const RunState& r = p.run;
    const double yearHours[3] = {0, 3650, 5110};
    // hand: every class; heated: the classes whose rooms are heated without
    // the part, where the room heating has to make up all of it.
    double hand = 0, heated = 0;
    for (int d = 1; d <= 2; ++d) {
        double hours = 0, degreeHours = 0, heatedDegreeHours = 0;
        for (int t = -100; t <= 100; ++t) {
            const double h = r.Kv_ClassHours(d, t);
            if (!(h > 0)) continue;
            hours += h;
            const double dh = h * (r.ReturnTemp_Room(1, d, t) - 10.0);
            degreeHours += dh;
            // Heated by the radiators or, by day, by the supply air alone.
            if (without.run.Bv_HeatParts(3, d, t) > 0 || without.run.Bv_HeatParts(2, d, t) > 0)
                heatedDegreeHours += dh;
        }
        hand += 25 * degreeHours * yearHours[d] / hours / p.building.Bv_Totalyta;
        heated += 25 * heatedDegreeHours * yearHours[d] / hours / p.building.Bv_Totalyta;
    }
    // About 4.3 kWh/m²: 25 W/K × some 103,000 K·h over 600 m².
    EXPECT_GT(hand, 3500);
    EXPECT_LT(hand, 5000);
    const double booked = y.HeatToAdjoiningPart()->Ene(0);
    EXPECT_NEAR(booked, hand, 0.01 * hand);
    const auto heating = [](const ResultatClass& set) { return set.HeatRad()->Ene(0) + set.HeatBatt()->Ene(0); };
    const double more = heating(y) - heating(without.results.YearResultSet);
    // The part takes 4.3 kWh/m², of which the 2.3 in the heated classes is
    // heating; in the others the room floats a little lower on its gains.
    EXPECT_NEAR(more, heated, 0.01 * heated);
    EXPECT_LT(more, booked);

    // The balance before its closure is open by no more than without the part.
    const double losses = -BalanceLosses(y, 0);
    EXPECT_LT(std::fabs(p.results.YearBalanceResidual),
              std::fabs(without.results.YearBalanceResidual) + 0.002 * losses + 1);
    // Closed: the year, every month, and the months add up to the year.
    EXPECT_NEAR(BalanceGains(y, 0) + BalanceLosses(y, 0), 0.0, 0.001 * losses + 1);
    double months = 0;
    for (int m = 1; m <= 12; ++m) {
        const ResultatClass& ms = p.results.MonthResultSets(1, m);
        months += ms.HeatToAdjoiningPart()->Ene(0);
        EXPECT_NEAR(BalanceGains(ms, 0) + BalanceLosses(ms, 0), 0.0, 0.002 * losses / 12 + 1) << "month " << m;
    }
    EXPECT_NEAR(months, booked, 0.002 * booked);
    // The class loop books each class's heat into its months: they add up
    // to the year before the balances make them.
    KD7module again = p;
    MonthsBeforeClosure steps;
    ASSERT_TRUE(D____M_A_I_N(again, s->run(), {}, &steps).ok);
    EXPECT_NEAR(steps.year, booked, 0.001 * booked);
    EXPECT_NEAR(steps.months, steps.year, 0.005 * steps.year);
}

// The new office's day at 0 °C is held at its 21 °C minimum by the supply
// air alone (its balance temperature lies below the class): the supply air
// carries the part's loss too, 25 W/K × (21 − 10) K over 600 m² = 0.458
// W/m², as much warmer as the day's flow needs, and the day part closes.
TEST(AdjoiningPartRun, ADayHeatedBySupplyAirAloneHeatsForThePart) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module without = s->project();
    KD7module& p = s->project();
    auto& part = p.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    ASSERT_TRUE(s->Calculate("adjoining part").ok);
    ASSERT_TRUE(p.results.ResultsCurrent);
    const int cls = 0, day = 1;
    const RunState& r = p.run;
    ASSERT_FLOAT_EQ(r.ReturnTemp_Room(1, day, cls), 21.0f);
    // No radiator heat in either run: the balance temperature is below 0 °C.
    ASSERT_EQ(without.run.Bv_HeatParts(3, day, cls), 0.0f);
    ASSERT_EQ(r.Bv_HeatParts(3, day, cls), 0.0f);
    ASSERT_LT(r.Lv_BalansTemp(1, day, cls), 0.0f);
    const double hand = 25.0 * (21 - 10) / 600;  // W/m²
    const double secondary = r.Bv_HeatParts(2, day, cls), before = without.run.Bv_HeatParts(2, day, cls);
    ASSERT_GT(before, 0.5);
    EXPECT_NEAR(secondary - before, hand, 0.005);
    // The supply air needed: warmer by the part's loss over the flow's ρ·c.
    const double flow = r.Bv_FlowByClass(1, day, cls);
    ASSERT_GT(flow, 0.1);
    const double rise = hand / (flow * 1.2156);
    EXPECT_NEAR(r.Bv_SupplyAirTempNeed(1, day, cls) - without.run.Bv_SupplyAirTempNeed(1, day, cls), rise,
                0.01 * rise + 1e-4);
    EXPECT_LT(r.Bv_SupplyAirTempNeed(1, day, cls), 21.0f);
    // The day part was open by the part's 0.458 W/m² before the closure.
    EXPECT_NEAR(p.results.BalanceByDayTemp(day, 19, cls), 0.0, 0.005);
}

// kd7calc's JSON carries the heat to the part by name among the year's
// balance items, which still add up to nothing; for a building without such
// a part the item is 0.
TEST(AdjoiningPartRun, Kd7calcCarriesTheHeatToThePartAmongTheBalanceItems) {
    test::TempDir tmp;
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    ASSERT_TRUE(s->SaveAsFile(tmp.path() / "none.kd7"));
    auto& part = s->project().ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    ASSERT_TRUE(s->Calculate("adjoining part").ok);
    const double booked = s->project().results.YearResultSet.HeatToAdjoiningPart()->Ene(0) / 1000;
    ASSERT_GT(booked, 3.0);
    ASSERT_TRUE(s->SaveAsFile(tmp.path() / "part.kd7"));
    const std::filesystem::path bin = std::filesystem::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    auto run = [&](const char* file) {
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + file +
                                " --json > out.json 2> err.txt";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << file;
        std::ifstream in(tmp.path() / "out.json");
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    };
    const std::string none = run("none.kd7");
    ASSERT_NE(none.find("\"heat_to_adjoining_part\""), std::string::npos) << none;
    EXPECT_EQ(test::JsonFigure(none, "heat_to_adjoining_part"), 0.0) << none;
    const std::string json = run("part.kd7");
    EXPECT_NEAR(test::JsonFigure(json, "heat_to_adjoining_part"), -booked, 0.01);
    // Every item of the year's balance, the new one among them, adds up to
    // nothing in the closed year.
    const std::size_t at = json.find("\"balance_items\":{");
    ASSERT_NE(at, std::string::npos);
    const std::string items = json.substr(at, json.find("}}", json.find("\"heat_stored_in_mass\"", at)) - at);
    double sum = 0;
    const std::regex value("\"value\":(-?[0-9.eE+-]+)");
    for (auto it = std::sregex_iterator(items.begin(), items.end(), value); it != std::sregex_iterator(); ++it)
        sum += std::stod((*it)[1].str());
    EXPECT_NEAR(sum, 0.0, 0.2);
}

// The balance by outdoor class of the new office with a part behind 50 m² at
// U 0.5 W/(m²·K) at 10 °C: in the 0 °C class the office is heated and held
// at 21 °C, so by hand 25 W/K × (21 − 10) K / 600 m² = 0.458 W/m² leaves to
// the part, × the class's hours in Wh/m². It has a row of its own; by night
// the storage row holds what it held without the part (the radiator row
// makes up the part's heat), and summed over the classes by their hours the
// row is the year's heat to the part.
TEST(AdjoiningPartRun, TheBalanceByClassShowsThePartsHeatAsARowOfItsOwn) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const KD7module without = s->project();
    KD7module& p = s->project();
    auto& part = p.ventilation.ExternalPart;
    part.Area(6) = 50;
    part.Uval(6) = 0.5f;
    part.Temp(0) = part.Temp(1) = 10;
    ASSERT_TRUE(s->Calculate("adjoining part").ok);
    ASSERT_TRUE(p.results.ResultsCurrent);
    const int cls = 0;
    for (int d = 1; d <= 2; ++d) {
        ASSERT_FLOAT_EQ(p.run.ReturnTemp_Room(1, d, cls), 21.0f) << d;
        ASSERT_GT(p.run.Kv_ClimateClassHours(d, cls), 10) << d;
    }
    const double hand = -25.0 * (21 - 10) / 600;  // W/m²
    EXPECT_NEAR(hand, -0.458, 0.001);
    auto table = [](const KD7module& m, int unit, ClassBalanceMode mode) {
        BalanceViewSettings view;
        view.v = {0, -20, 20, 0, 0, static_cast<float>(unit)};  // 0 °C
        return HeatBalanceByClass(m).TableAtTemperature(view, mode);
    };
    auto number = [](const std::string& cell) { return std::stod(cell); };
    const auto power = table(p, 0, ClassBalanceMode::Normal), before = table(without, 0, ClassBalanceMode::Normal);
    ASSERT_TRUE(power.adjoining);
    ASSERT_FALSE(before.adjoining);
    const auto energy = table(p, 1, ClassBalanceMode::Normal);
    for (int col = 0; col < 2; ++col) {  // day, night
        SCOPED_TRACE(col);
        const double hours = p.run.Kv_ClimateClassHours(col + 1, cls);
        EXPECT_NEAR(number(power.cells[kAdjoiningPartRow][static_cast<std::size_t>(col)]), hand, 0.006);
        EXPECT_NEAR(number(energy.cells[kAdjoiningPartRow][static_cast<std::size_t>(col)]), hand * hours,
                    0.01 * std::fabs(hand) * hours + 0.006);
    }
    // By night the radiators make up the part's heat; storage stays as it
    // was, but for the hundredths the rows' scaling to the closed year moves
    // the envelope rows by (the part's 0.46 would show).
    EXPECT_NEAR(number(power.cells[1][1]) - number(before.cells[1][1]), -hand, 0.02);
    EXPECT_NEAR(number(power.cells[18][1]), number(before.cells[18][1]), 0.06);
    // Over all classes by their hours: the year's heat to the part.
    const auto summed = table(p, 1, ClassBalanceMode::Sum);
    const double year = p.results.YearResultSet.HeatToAdjoiningPart()->Ene(0);
    ASSERT_GT(year, 3500);
    EXPECT_NEAR(number(summed.cells[kAdjoiningPartRow][2]), -year, 0.005 * year);
}

// A project file whose part holds an area or a temperature no part has (a
// hand-edited file; the writer files what the part holds): kd7calc refuses it
// as a file it cannot read, naming the section, the field, the value and the
// bounds, and calculates nothing. Before, the part at 900 °C behind 50 m² at
// U 0.2 gave the office's radiators 771.7 Wh/m² instead of 34,681.5 with the
// part at 10 °C, "current": true, exit 0.
TEST(AdjoiningPartRun, Kd7calcRefusesAFileWhosePartHoldsAValueOutsideItsBounds) {
    test::TempDir tmp;
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const std::filesystem::path bin = std::filesystem::path(KD7_TEST_OUTPUT_DIR).parent_path() / "bin" / "kd7calc";
    struct Case {
        const char* file;
        int surface;
        float area, temp;
        const char* told;
    };
    const Case cases[] = {
        {"area.kd7", 2, -500, 10, "ventilation.ExternalPart.Area(2): the value -500 is outside 0 … 100000 m²."},
        {"hot.kd7", 6, 50, 900, "ventilation.ExternalPart.Temp(0): the value 900 is outside -60 … 60 °C."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto& part = s->project().ventilation.ExternalPart;
        part.Area(c.surface) = c.area;
        part.Temp(0) = part.Temp(1) = c.temp;
        ASSERT_TRUE(s->SaveAsFile(tmp.path() / c.file));
        part = ExternalBuildingPart();
        const std::string cmd = "cd '" + tmp.path().string() + "' && '" + bin.string() + "' " + c.file +
                                " --json > out.json 2> err.txt";
        const int rc = std::system(cmd.c_str());
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << rc;
        std::ifstream in(tmp.path() / "err.txt");
        std::stringstream err;
        err << in.rdbuf();
        EXPECT_NE(err.str().find(std::string("The section \"ExternalPart\", ") + c.told), std::string::npos)
            << err.str();
        EXPECT_EQ(std::filesystem::file_size(tmp.path() / "out.json"), 0u);
    }
}

TEST(AdjoiningPartRun, PartThatIsNoNumberStopsTheRunWithItsReason) {
    const auto s = test::QuietSession();
    ASSERT_TRUE(test::NewCalculated(*s, KindOffice));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* what;
        float area, u, tDay, tNight;
    };
    for (const Case c : {Case{"area NaN", nan, 0.5f, 10, 10}, Case{"U infinite", 50, inf, 10, 10},
                         Case{"area negative", -50, 0.5f, 10, 10}, Case{"night temperature NaN", 50, 0.5f, 10, nan}}) {
        KD7module p = s->project();
        auto& part = p.ventilation.ExternalPart;
        part.Area(6) = c.area;
        part.Uval(6) = c.u;
        part.Temp(0) = c.tDay;
        part.Temp(1) = c.tNight;
        const RunOutcome out = D____M_A_I_N(p, s->run(), {});
        EXPECT_FALSE(out.ok) << c.what;
        EXPECT_EQ(out.step, "AdjoiningPartUA") << c.what;
        EXPECT_NE(out.message.find("W/K"), std::string::npos) << c.what << ": " << out.message;
        EXPECT_FALSE(p.results.ResultsCurrent) << c.what;
    }
}

}  // namespace
}  // namespace kd7
