// The hourly solar-cell model: the sun, the production of a panel, the
// consumers' demand and the priority distribution. Expected values are
// hand calculations (noted beside each), never the model's own output.
#include "climate/ClimateTables.h"
#include "model/regulation/BBR_Class.h"
#include "results/ResultatClass.h"
#include "simulation/project/KD7module.h"
#include "simulation/solarcells/SolarcellDetailedClass.h"
#include "simulation/solarcells/SolarCellsStep.h"
#include "SupplyUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numeric>

namespace kd7 {
namespace {

// Every hour of every day has the same radiation and temperature.
class FlatHours final : public SolarCellHourClimate {
public:
    FlatHours(float direct, float diffuse, float tenths = 0) : direct_(direct), diffuse_(diffuse), temp_(tenths) {}
    float Radiation_Clean(int kind, int, int, int) const override { return kind == 1 ? direct_ : diffuse_; }
    float Temp(int, int, int) const override { return temp_; }

private:
    float direct_, diffuse_, temp_;
};

SolarCellUnitInput Panel(float area = 10, float direction = 0, float tilt = 0) {
    SolarCellUnitInput u;
    u.Position = 1;
    u.SolarArea = area;
    u.Direction = direction;
    u.Inclination = tilt;
    u.DirectFactor = 0.8f;
    u.DiffuseFactor = 0.9f;
    return u;
}

struct Model {
    SolarCellInputs in;
    SolarCellsTables t;
    FlatHours hours{400, 100};
    Model() {
        in.Latitude = 60;
        in.Climate = &hours;
        in.Cells.push_back(Panel());
        t.Allocate(1);
    }
    SolarcellDetailedClass C() { return SolarcellDetailedClass(in, t); }
};

TEST(SolarcellSun, HourAngleAndAltitude) {
    Model m;
    auto c = m.C();
    c.SetLattitude(60);
    c.SetJulianDay(2016, 3, 1);  // day 61
    EXPECT_EQ(c.JulianDay(), 61);
    // 23.45 sin(2π (284 + 61) / 365) = -7.915°
    EXPECT_NEAR(c.Declination(), -7.915, 0.01);
    // At noon the sun stands 90 - 60 + δ = 22.085° high.
    EXPECT_NEAR(c.SolarAltitude(12), 22.085, 0.02);
    EXPECT_FLOAT_EQ(c.HourAngle(), 0.0f);
    EXPECT_FLOAT_EQ(c.SolarAltitude(0), 0.0f);  // below the horizon
    EXPECT_FLOAT_EQ(c.HourAngle(), -180.0f);
}

TEST(SolarcellSun, IncidenceFactorByHand) {
    struct Case {
        float x, c, d, expected;
    } cases[] = {
        {0.0f, 0, 1, 1.0f},          // normal incidence
        {-0.2f, 0, 1, 1.0f},         // below 0 counts as 0
        {1.0f, 0, 1, 0.0f},          // 1 - 8 - 0.25 + 7.25
        {0.5f, 0, 1, 0.917598f},     // 1 - 8·0.5^5.9 - 0.25·0.25 + 7.25·0.5^5.99
        {0.3f, 0, 1, 0.976271f},
        {0.5f, 1, 2, 0.947617f},     // e1 6.6, q 0.125, e2 6.86
    };
    for (const Case& k : cases)
        EXPECT_NEAR(SolarcellDetailedClass::IncidenceFactor(k.x, k.c, k.d), k.expected, 2e-5) << k.x << " " << k.d;
}

TEST(SolarcellCalendar, DaysWeekdaysAndSummer) {
    EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 2016), 29);
    EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 2017), 28);
    EXPECT_EQ(SolarcellDetailedClass::NrOfDays(2, 1900), 29);  // Mod 4 only
    EXPECT_EQ(SolarcellDetailedClass::NrOfDays(4, 2017), 30);
    EXPECT_EQ(SolarcellDetailedClass::Weekday(2016, 1, 1), 6);  // a Friday
    EXPECT_EQ(SolarcellDetailedClass::Weekday(2019, 12, 22), 1);  // a Sunday
    EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(7, 1), 1.0f);
    EXPECT_FLOAT_EQ(SolarcellDetailedClass::GetSummervalue(1, 15), 0.0f);
    EXPECT_NEAR(SolarcellDetailedClass::GetSummervalue(4, 31), 1.0f / 3.0f + 1.0f / 3.0f, 1e-6);  // s = 5: 2/3
}

TEST(SolarcellProduction, NoSolarCellUnitComputesNothing) {
    Model m;
    m.in.Cells.clear();
    SolarCellsTables empty;
    empty.COLLECTED_Pos(6, 1, 12) = 7;  // left by an earlier run
    SolarcellDetailedClass c(m.in, empty);
    c.RunAll();
    EXPECT_EQ(empty.UnitCount, 0);
    EXPECT_TRUE(empty.YearTable.empty());
    EXPECT_FLOAT_EQ(empty.COLLECTED_Pos(6, 1, 12), 7.0f);
}

TEST(SolarcellProduction, NoonOfAHorizontalPanelByHand) {
    Model m;
    auto c = m.C();
    c.GetEnergy(1);
    // θ = altitude 22.085°, x = 0.24539, K = 0.98454;
    // P = (100·0.9 + 400·0.8) · K · 10 m² · 0.79 = 3188.9 W
    EXPECT_NEAR(m.t.COLLECTED_Pos(3, 1, 12), 3188.9, 3.0);
    // The first day's declination serves the whole month.
    EXPECT_FLOAT_EQ(m.t.COLLECTED_Pos(3, 20, 12), m.t.COLLECTED_Pos(3, 1, 12));
}

TEST(SolarcellProduction, AnAngleOf85DegreesOrMoreGivesNothing) {
    Model m;
    // A vertical panel facing north: at noon b = 180°, a = 90° - 22°, θ > 90°.
    m.in.Cells[0] = Panel(10, 180, 90);
    auto c = m.C();
    c.GetEnergy(1);
    EXPECT_FLOAT_EQ(m.t.COLLECTED_Pos(3, 1, 12), 0.0f);
    // Facing south the same panel produces.
    m.in.Cells[0] = Panel(10, 0, 90);
    c.GetEnergy(1);
    EXPECT_GT(m.t.COLLECTED_Pos(3, 1, 12), 0.0f);
}

TEST(SolarcellProduction, AProductionNotAboveTheMinimumIsStoredAsZero) {
    Model m;
    auto c = m.C();
    EXPECT_FLOAT_EQ(c.MinCollected, 1.0f);
    // Hour 0 with a horizontal panel turned to -180°: a = 0, b = 0, θ = 0,
    // K = 1, so P = 0.9 · Gf · A · 0.79 exactly as the step computes it.
    m.in.Cells[0] = Panel(1, -180, 0);
    m.hours = FlatHours(0, 1.0f);
    const float p = (1.0f * 0.9f + 0.0f * 0.8f) * 1.0f * 1.0f * 0.79f;
    c.MinCollected = p;
    c.GetEnergy(1);
    EXPECT_FLOAT_EQ(m.t.COLLECTED_Pos(1, 1, 0), 0.0f);
    c.MinCollected = std::nextafter(p, 0.0f);
    c.GetEnergy(1);
    EXPECT_FLOAT_EQ(m.t.COLLECTED_Pos(1, 1, 0), p);
}

TEST(SolarcellProduction, YearOfTheClimateKindAndFebruaryStopsAt28) {
    struct Case {
        int type, year;
    } cases[] = {{0, 2016}, {1, 2015}, {2, 2016}, {3, 2018}, {4, 2019}};
    for (const Case& k : cases) {
        Model m;
        m.in.YearType = k.type;
        auto c = m.C();
        c.GetEnergy(1);
        EXPECT_EQ(m.t.ThisYear_p, k.year) << k.type;
        EXPECT_GT(m.t.COLLECTED_Pos(2, 28, 12), 0.0f) << k.type;
        EXPECT_FLOAT_EQ(m.t.COLLECTED_Pos(2, 29, 12), 0.0f) << k.type;
    }
    Model m;
    m.in.YearType = 9;
    std::vector<std::string> said;
    m.in.Notice = [&](std::string_view t) { said.emplace_back(t); };
    auto c = m.C();
    c.GetEnergy(1);
    EXPECT_EQ(m.t.ThisYear_p, 0);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0], "In Class:SolarcellDetailedClass:GetEnergy, Year are not defined!");
}

// ---- distribution ----

// One unit, one hour (1 January, noon) with production P kW.
struct OneHour : Model {
    explicit OneHour(float pKW) {
        in.Cells[0].Priority.fill(0);
        t.COLLECTED_Pos.fill(0);
        t.COLLECTED_Pos(1, 1, 12) = pKW * 1000;
    }
    void Need(int k, float kW) { t.EnergiDemand(0, 1, 1, 12, k) = kW; }
    void Prio(int k, int level) { in.Cells[0].Priority[static_cast<std::size_t>(k - 2)] = static_cast<std::int16_t>(level); }
    float Got(int k) const { return t.EnergiDemand(1, 1, 1, 12, k); }
    void Run() {
        auto c = C();
        c.SetPriorytilevels(1);
        c.DistrubEnergy(1);
    }
};

TEST(SolarcellDistribution, EqualSharesWithinALevel) {
    struct Case {
        float p, first, second, exported;
    } cases[] = {
        {2, 1, 1, 0},    // shares of 1: the first is served, the second gets 1
        {3, 1, 2, 0},    // shares of 1.5; the first gives 0.5 back, the second ends at 2
        {10, 1, 3, 6},   // above the whole demand: both served, the rest exported
    };
    for (const Case& k : cases) {
        OneHour h(k.p);
        h.Prio(2, 1);
        h.Prio(3, 1);
        h.Need(2, 1);
        h.Need(3, 3);
        h.Run();
        EXPECT_NEAR(h.Got(2), k.first, 1e-6) << k.p;
        EXPECT_NEAR(h.Got(3), k.second, 1e-6) << k.p;
        EXPECT_NEAR(h.Got(kSolarExport), k.exported, 1e-6) << k.p;
        // Delivered and exported make the production (consumer 96).
        EXPECT_NEAR(h.Got(kSolarTotal), k.p, 1e-5) << k.p;
        EXPECT_NEAR(h.Got(93), k.first, 1e-6);   // property: lighting's property part
        EXPECT_NEAR(h.Got(94), k.second, 1e-6);  // user part
    }
}

TEST(SolarcellDistribution, LevelsInOrderAndNoPriorityGetsNothing) {
    OneHour h(2);
    h.Prio(4, 1);   // machines, property part: first
    h.Prio(10, 2);  // fans: second
    h.Need(4, 1.5f);
    h.Need(10, 3);
    h.Need(5, 9);  // no priority: level 0, never served
    h.Run();
    EXPECT_NEAR(h.Got(4), 1.5, 1e-6);
    EXPECT_NEAR(h.Got(10), 0.5, 1e-6);
    EXPECT_FLOAT_EQ(h.Got(5), 0.0f);
    EXPECT_FLOAT_EQ(h.Got(kSolarExport), 0.0f);
}

TEST(SolarcellDistribution, WithoutElectricHeatingTheHeatingConsumersStayInLevelZero) {
    OneHour h(5);
    h.in.NrOfUnits = 2;
    h.in.ElectricHeating = {false, false, false};
    h.in.Cells[0].UseForRad[1] = 1;
    h.Need(12, 2);
    h.Run();
    const auto& zero = h.t.Levels[1].LevelMember[0];
    for (int k : {12, 37, 62, 13, 38, 63})
        EXPECT_NE(std::find(zero.begin(), zero.end(), k), zero.end()) << k;
    EXPECT_FLOAT_EQ(h.Got(12), 0.0f);
    // With unit 1 electric its radiator heat is served at level 1.
    OneHour e(5);
    e.in.NrOfUnits = 2;
    e.in.ElectricHeating = {false, true, false};
    e.in.Cells[0].UseForRad[1] = 1;
    e.Need(12, 2);
    e.Run();
    EXPECT_NEAR(e.Got(12), 2.0, 1e-6);
    EXPECT_NEAR(e.Got(92), 2.0, 1e-6);
}

TEST(SolarcellDemand, MonthShareInWholeDays) {
    Model m;
    m.in.MonthOperatingOn = true;
    m.in.MonthOperatingInputKind = 0;
    m.in.MonthShare.fill(1);
    m.in.MonthShare(0, 4) = 0.5f;  // April: 30 days
    m.in.Demand = [](int, int, int, int, float) { return 2.0f; };
    auto c = m.C();
    EXPECT_FLOAT_EQ(c.GetPowerValue(2, 0, 4, 15, 30, 4, 0, 1), 2.0f);
    EXPECT_FLOAT_EQ(c.GetPowerValue(2, 0, 4, 16, 30, 4, 0, 1), 0.0f);
    // As a factor instead of days.
    m.in.MonthOperatingInputKind = 1;
    EXPECT_FLOAT_EQ(c.GetPowerValue(2, 0, 4, 16, 30, 4, 0, 1), 1.0f);
}

TEST(SolarcellDemand, WeekendsTakeTheSecondUserDayOnlyWhenSplit) {
    Model m;
    m.in.Demand = [](int, int userDay, int, int, float) { return static_cast<float>(userDay); };
    auto c = m.C();
    EXPECT_FLOAT_EQ(c.GetPowerValue(1, 0, 1, 3, 31, 2, 0, 1), 1.0f);  // Sunday, not split
    m.in.TwoDayTypes = true;
    EXPECT_FLOAT_EQ(c.GetPowerValue(1, 0, 1, 3, 31, 2, 0, 1), 2.0f);
    EXPECT_FLOAT_EQ(c.GetPowerValue(7, 0, 1, 3, 31, 2, 0, 1), 2.0f);  // Saturday
    EXPECT_FLOAT_EQ(c.GetPowerValue(4, 0, 1, 3, 31, 2, 0, 1), 1.0f);  // Wednesday
    EXPECT_FLOAT_EQ(c.GetPowerValue(4, 0, 1, 3, 31, 1, 0, 1), 0.0f);  // consumer 1 unused
}

// The demand's calendar is the year of this run's climate, set before the
// demand is built, never the year an earlier run left behind.
TEST(SolarcellDemand, TheFirstRunsDemandFollowsItsOwnClimateYear) {
    Model m;
    m.in.TwoDayTypes = true;
    m.in.Demand = [](int, int userDay, int, int, float) { return static_cast<float>(userDay); };
    m.in.YearType = 3;  // 2018: 6 January is a Saturday (in 2016 a Wednesday)
    auto c = m.C();
    c.RunAll();
    EXPECT_EQ(m.t.ThisYear_p, 2018);
    EXPECT_FLOAT_EQ(m.t.EnergiDemand(0, 1, 6, 12, 2), 2.0f);
    EXPECT_FLOAT_EQ(m.t.EnergiDemand(0, 1, 8, 12, 2), 1.0f);  // Monday
}

TEST(SolarcellDemand, TemperatureClassIsTwiceTheDayPartMean) {
    Model m;
    m.hours = FlatHours(0, 0, 53);  // 5.3 °C every hour: class 2·5.3 = 10.6 → 11
    int seen = -999;
    m.in.Demand = [&](int, int, int, int t, float) {
        seen = t;
        return 0.0f;
    };
    auto c = m.C();
    c.SetEnergiDemand();
    EXPECT_NEAR(m.t.OutdoorTemp(1, 1, 1), 5.3, 1e-5);
    EXPECT_EQ(seen, 11);
}

TEST(SolarcellYear, DeliveredPlusExportedIsProducedForEachUnit) {
    Model m;
    m.in.Cells.push_back(Panel(25, 30, 35));
    m.in.Cells[1].Position = 3;
    for (auto& u : m.in.Cells) {
        u.Priority = {1, 2, 1, 3, 0, 0, 2, 2, 1};
    }
    // Demand that varies with the hour's part and the summer share (kW).
    m.in.Demand = [](int k, int userDay, int part, int, float summer) {
        return 0.3f * static_cast<float>(k) + 0.5f * static_cast<float>(part) + summer + 0.1f * static_cast<float>(userDay);
    };
    auto c = m.C();
    c.RunAll();
    ASSERT_EQ(m.t.UnitCount, 2);
    EXPECT_EQ(m.t.UnitPosition[2], 3);
    // The last unit's production stays in COLLECTED_Pos.
    double produced = 0;
    for (int mo = 1; mo <= 12; ++mo)
        for (int d = 1; d <= 31; ++d)
            for (int h = 0; h <= 23; ++h) produced += m.t.COLLECTED_Pos(mo, d, h) / 1000.0;
    EXPECT_GT(produced, 100.0);
    const double delivered = m.t.SumYear(2, 95), exported = m.t.SumYear(2, kSolarExport);
    EXPECT_NEAR(delivered + exported, produced, produced * 1e-5);
    EXPECT_NEAR(m.t.SumYear(2, kSolarTotal), produced, produced * 1e-5);
    // The months add up to the year.
    double months = 0;
    for (int mo = 1; mo <= 12; ++mo) months += m.t.SumMonth(2, mo, kSolarTotal);
    EXPECT_NEAR(months, m.t.SumYear(2, kSolarTotal), produced * 1e-5);
    // A unit never delivers more than a consumer needs.
    for (int k = 2; k <= 10; ++k) EXPECT_LE(m.t.SumYear(1, k), m.t.SumYear(0, k) * (1 + 1e-5)) << k;
    // The first unit's row against its own production, computed again.
    c.GetEnergy(1);
    double first = 0;
    for (int mo = 1; mo <= 12; ++mo)
        for (int d = 1; d <= 31; ++d)
            for (int h = 0; h <= 23; ++h) first += m.t.COLLECTED_Pos(mo, d, h) / 1000.0;
    EXPECT_GT(first, 10.0);
    EXPECT_NEAR(m.t.SumYear(1, 95) + m.t.SumYear(1, kSolarExport), first, first * 1e-5);
    EXPECT_NEAR(m.t.SumYear(1, kSolarTotal), first, first * 1e-5);
}

TEST(SolarcellYear, YearTableColumnsAndBlocks) {
    Model m;
    for (int i = 1; i <= 12; ++i) m.in.MonthNames[static_cast<std::size_t>(i)] = "M" + std::to_string(i);
    m.in.NrOfUnits = 1;
    m.in.ElectricHeating = {false, false};
    m.in.Demand = [](int, int, int, int, float) { return 0.25f; };
    auto c = m.C();
    c.RunAll();
    const std::string& text = m.t.YearTable;
    ASSERT_FALSE(text.empty());
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    EXPECT_EQ(lines[0], "Förbrukare\tÅr\tM1\tM2\tM3\tM4\tM5\tM6\tM7\tM8\tM9\tM10\tM11\tM12");
    EXPECT_EQ(lines[1].rfind("Total insamling \t", 0), 0u);
    EXPECT_EQ(lines[2].rfind("behov\t", 0), 0u);
    EXPECT_EQ(lines[3].rfind("Export el\t", 0), 0u);  // no demand line after the export
    EXPECT_EQ(lines[4].rfind("Total insamling till byggnad\t", 0), 0u);
    // label, year, 12 months and the priority: 15 fields.
    EXPECT_EQ(std::count(lines[1].begin(), lines[1].end(), '\t'), 14);
    EXPECT_EQ(std::count(lines[2].begin(), lines[2].end(), '\t'), 13);
    // 19 consumer blocks (18 with a demand line) and three per heating unit.
    EXPECT_EQ(lines.size(), 1u + 19 + 18 + 6);
    EXPECT_EQ(lines.back().rfind("behov\t", 0), 0u);
    EXPECT_EQ(lines[lines.size() - 2].rfind("Uppvärmningsenhet varmvatten 1\t", 0), 0u);
    // A field in the "0.0" form.
    const std::string year = lines[1].substr(17, lines[1].find('\t', 17) - 17);
    ASSERT_NE(year.find('.'), std::string::npos);
    EXPECT_EQ(year.size() - year.find('.'), 2u);
}

TEST(SolarcellFanTable, GapsTakeTheNeighbouringClass) {
    SolarFanTable fan{};
    for (int t = -100; t <= 100; ++t) fan(1, 1, t) = fan(2, 1, t) = fan(1, 2, t) = fan(2, 2, t) = static_cast<float>(t);
    // Day-part hours only in classes -4..4 except 0; night-part in -6..2.
    auto hours = [](int part, int t) {
        if (part == 1) return (t >= -4 && t <= 4 && t != 0) ? 1 : 0;
        if (part == 2) return (t >= -6 && t <= 2) ? 1 : 0;
        return (t >= -6 && t <= 4) ? 1 : 0;
    };
    ClearUnAware(fan, hours);
    EXPECT_FLOAT_EQ(fan(1, 1, -50), -4.0f);
    EXPECT_FLOAT_EQ(fan(2, 1, 60), 4.0f);
    EXPECT_FLOAT_EQ(fan(1, 1, 0), -1.0f);  // no day hours at 0: the class below
    EXPECT_FLOAT_EQ(fan(1, 2, -90), -6.0f);
    EXPECT_FLOAT_EQ(fan(1, 2, 3), 2.0f);
    EXPECT_FLOAT_EQ(fan(1, 2, 1), 1.0f);
}


// The gap filling reads the climate's class hours as the loaders leave them
// (the first column; the whole day is day plus night): day hours in classes
// -4..4 but 0, night hours in -6..2. Without them it would fill nothing and
// a class of the hourly year outside the run's classes would have no fan.
TEST(SolarcellFanTable, GapsFollowTheClimatesClassHours) {
    ClimateTables k;
    for (int v = 1; v <= 5; ++v)
        for (int t = -6; t <= 4; ++t) {
            k.Kl_ClassHours(1, v, t) = static_cast<std::int16_t>(t >= -4 && t != 0 ? 7 : 0);
            k.Kl_ClassHours(2, v, t) = static_cast<std::int16_t>(t <= 2 ? 5 : 0);
        }
    EXPECT_EQ(SolarFanClassHours(k, 1, 3), 7);
    EXPECT_EQ(SolarFanClassHours(k, 2, 3), 0);
    EXPECT_EQ(SolarFanClassHours(k, 0, 1), 12);
    EXPECT_EQ(SolarFanClassHours(k, 0, -6), 5);
    // The step's fan demand over the run's fan power (1000 m²: kW = W/m²)
    // for a set with a solar-cell unit.
    auto p = std::make_unique<KD7module>();
    p->climate.tables = k;
    test::AppendDefaultUnit(p->supply.EnergySupply);
    p->supply.EnergySupply.Unit(p->supply.EnergySupply.UnitNr)->Heater_Nr = 14;
    auto& fan = p->run.Bv_FanElPowerByClass;
    for (int t = -4; t <= 4; ++t) fan(1, 1, t) = fan(2, 1, t) = fan(1, 2, t) = fan(2, 2, t) = 10.0f + t;
    fan(1, 1, 0) = fan(2, 1, 0) = 0;  // the run had no day hours at 0 °C
    const SolarCellsStepInput in{p->supply, p->climate, p->loads, 1000.0f, nullptr, {}, nullptr, {}};
    const SolarCellInputs s = GatherSolarCellInputs(in, p->run, nullptr);
    constexpr int kFans = 10;
    EXPECT_FLOAT_EQ(s.Demand(kFans, 1, 1, 0, 0), 9.0f);    // the class below
    EXPECT_FLOAT_EQ(s.Demand(kFans, 2, 1, 30, 0), 14.0f);  // above the day's range: its top class
    EXPECT_FLOAT_EQ(s.Demand(kFans, 1, 2, 10, 0), 12.0f);  // above the night's range: class 2
    EXPECT_FLOAT_EQ(s.Demand(kFans, 1, 1, 3, 0), 13.0f);   // a class with hours keeps its own
    // The run's table itself stays as the run left it.
    EXPECT_FLOAT_EQ(fan(1, 1, 0), 0.0f);
}

// The lighting and machine loads the cells serve are split into property and
// user parts by the regulation check's property shares, taken from the
// check's input and the year's energies, so a run whose check did not run
// (the run's check left as reset) splits them all the same. 1000 m²: kW =
// W/m²; winter loads 6 W/m² lighting and 4 W/m² machines.
TEST(SolarcellDemand, ThePropertySharesComeFromTheChecksInputAndTheYear) {
    auto p = std::make_unique<KD7module>();
    test::AppendDefaultUnit(p->supply.EnergySupply);
    p->supply.EnergySupply.Unit(p->supply.EnergySupply.UnitNr)->Heater_Nr = 14;
    p->loads.Lv_Load(1, 1, 1, 2, 1) = 6.0f;
    p->loads.Lv_Load(1, 3, 1, 2, 1) = 4.0f;
    ResultatClass& year = p->results.YearResultSet;
    // 8 + 4 MWh of lighting, 3 + 2 MWh of machines in the year.
    year.LightPart()->Ene(1, 8000.0);
    year.LightPart()->Ene(2, 4000.0);
    year.AuxPart()->Ene(1, 3000.0);
    year.AuxPart()->Ene(2, 2000.0);
    BBR_Class& check = p->RegulationCheck;
    struct Case {
        const char* what;
        std::int16_t sort;
        float light, lightShare, machines, machinesShare;
        float propertyLight, propertyMachines;  // kW, by hand
    };
    for (const Case& c : {
             // Shares given in per cent: 40 % of 6, 25 % of 4.
             Case{"shares", 1, 0, 40, 0, 25, 2.4f, 1.0f},
             // Energies given: 3 of 12 MWh is a quarter of 6; 10 of 5 MWh is all of 4.
             Case{"energies", 0, 3, 0, 10, 0, 1.5f, 4.0f},
         }) {
        SCOPED_TRACE(c.what);
        check.Fastighetsel_Sort = c.sort;
        check.Fastighetsel_Belysning = c.light;
        check.Fastighetsel_Belysning_Andel = c.lightShare;
        check.Fastighetsel_Maskiner = c.machines;
        check.Fastighetsel_Maskiner_Andel = c.machinesShare;
        SolarCellsStepInput in{p->supply, p->climate, p->loads, 1000.0f, &year, {}, nullptr, {}};
        in.regulation = &check;
        const SolarCellInputs s = GatherSolarCellInputs(in, p->run, nullptr);
        ASSERT_TRUE(s.Demand);
        EXPECT_NEAR(s.Demand(2, 1, 1, 0, 0), c.propertyLight, 1e-5);
        EXPECT_NEAR(s.Demand(3, 1, 1, 0, 0), 6.0f - c.propertyLight, 1e-5);
        EXPECT_NEAR(s.Demand(4, 1, 1, 0, 0), c.propertyMachines, 1e-5);
        EXPECT_NEAR(s.Demand(5, 1, 1, 0, 0), 4.0f - c.propertyMachines, 1e-5);
    }
}

// The extra electricity users' year energy is spread evenly over the year's
// hours, as the year's result spreads it, and split into its property and
// user parts by the check's extra-electricity share. Users 2 kW × 4380 h and
// 1 kW × 8760 h: 17,520 kWh / 8760 h = 2 kW in every hour, whatever the day
// part, season, user day or class.
TEST(SolarcellDemand, ExtraElectricityIsTheUsersYearEnergyOverTheYearsHoursSplitByItsShare) {
    auto p = std::make_unique<KD7module>();
    test::AppendDefaultUnit(p->supply.EnergySupply);
    p->supply.EnergySupply.Unit(p->supply.EnergySupply.UnitNr)->Heater_Nr = 14;
    p->loads.Bv_Antal_ExtraEl = 2;
    p->loads.Bv_ExtraEl(0) = ExtraElRecord{"pump", 1, 4380, 0, 0, 0, 0, 2.0f};
    p->loads.Bv_ExtraEl(1) = ExtraElRecord{"heater", 1, 8760, 0, 0, 0, 0, 1.0f};
    // A third record beyond the count in use is not a user.
    p->loads.Bv_ExtraEl(2) = ExtraElRecord{"unused", 1, 8760, 0, 0, 0, 0, 50.0f};
    ResultatClass& year = p->results.YearResultSet;
    // 8 + 4 MWh of extra electricity in the year.
    year.ExtraEl()->Ene(1, 8000.0);
    year.ExtraEl()->Ene(2, 4000.0);
    BBR_Class& check = p->RegulationCheck;
    struct Case {
        const char* what;
        std::int16_t sort;
        float entered, share;
        float property;  // kW, by hand
    };
    for (const Case& c : {
             Case{"share given in per cent: 25 % of 2 kW", 1, 0, 25, 0.5f},
             Case{"energy given: 3 of 12 MWh is a quarter of 2 kW", 0, 3, 0, 0.5f},
             Case{"energy given above the year's: all of it", 0, 20, 0, 2.0f},
         }) {
        SCOPED_TRACE(c.what);
        check.Fastighetsel_Sort = c.sort;
        check.Fastighetsel_Extra = c.entered;
        check.Fastighetsel_Extra_Andel = c.share;
        SolarCellsStepInput in{p->supply, p->climate, p->loads, 1000.0f, &year, {}, nullptr, {}};
        in.regulation = &check;
        const SolarCellInputs s = GatherSolarCellInputs(in, p->run, nullptr);
        ASSERT_TRUE(s.Demand);
        for (int part = 1; part <= 2; ++part)
            for (float summer : {0.0f, 1.0f}) {
                EXPECT_NEAR(s.Demand(6, 1, part, 0, summer), c.property, 1e-5);
                EXPECT_NEAR(s.Demand(7, 2, part, -20, summer), 2.0f - c.property, 1e-5);
            }
    }
    // Without a check every part is the user's.
    {
        const SolarCellsStepInput in{p->supply, p->climate, p->loads, 1000.0f, &year, {}, nullptr, {}};
        const SolarCellInputs s = GatherSolarCellInputs(in, p->run, nullptr);
        EXPECT_FLOAT_EQ(s.Demand(6, 1, 1, 0, 0), 0.0f);
        EXPECT_NEAR(s.Demand(7, 1, 1, 0, 0), 2.0f, 1e-5);
    }

    // The year's demand through the hourly model, 2018 (365 days, 8760 h),
    // with monthly operation as factors and the external users run half of
    // July: the share 25 % gives 0.5 kW, July 0.25 kW over its 744 h.
    // Property: 0.5 × (8760 − 744) + 0.25 × 744 = 4008 + 186 = 4194 kWh;
    // user: three times that, 12,582 kWh.
    check.Fastighetsel_Sort = 1;
    check.Fastighetsel_Extra_Andel = 25;
    p->loads.Ll_MonthFlags(1) = 1;
    p->loads.Ll_MonthFlags(2) = 1;
    for (int r = 0; r <= 10; ++r)
        for (int mo = 0; mo <= 12; ++mo) p->loads.Lv_MonthFraction(r, mo) = 1.0f;
    p->loads.Lv_MonthFraction(6, 7) = 0.5f;
    p->climate.standardYear.Kl_SvebyYear = 3;
    SolarCellsStepInput in{p->supply, p->climate, p->loads, 1000.0f, &year, {}, nullptr, {}};
    in.regulation = &check;
    FlatHours hours(0, 0);
    SolarCellInputs s = GatherSolarCellInputs(in, p->run, &hours);
    SolarCellsTables t;
    t.Allocate(static_cast<int>(s.Cells.size()));
    SolarcellDetailedClass c(s, t);
    c.RunAll();
    EXPECT_EQ(t.ThisYear_p, 2018);
    EXPECT_NEAR(t.SumMonth(0, 7, 6), 186.0, 1e-3);
    EXPECT_NEAR(t.SumMonth(0, 1, 6), 0.5 * 744, 1e-3);
    EXPECT_NEAR(t.SumYear(0, 6), 4194.0, 4194.0 * 1e-5);
    EXPECT_NEAR(t.SumYear(0, 7), 12582.0, 12582.0 * 1e-5);
}

}  // namespace
}  // namespace kd7
